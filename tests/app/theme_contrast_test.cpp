// Every text and outline the shared controls draw, measured on the pixels
// they paint over each surface of both themes: 4.5:1 for texts, 3:1 for
// outlines (WCAG 2).
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/link_button.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app_test_support.h"
#include "contrast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace orrin {
namespace {

struct Surface {
    const char *name;
    QColor color;
};

// The page, card, dialog and field colours each theme lays controls on.
const Surface kLightSurfaces[] = {{"page", AppColors::white}, {"card", AppColors::cardLight}, {"box", QColor(0xF5, 0xF5, 0xF5)}};
const Surface kDarkSurfaces[] = {{"page", AppColors::surfaceDark}, {"card", AppColors::cardDark}, {"field", QColor(0x3C, 0x3F, 0x43)}};

// What to measure: the colour a text is drawn in (thin anti-aliased glyphs
// never show it whole), or the part of the picture an outline is drawn on.
struct Measure {
    QWidget *text = nullptr;
    std::function<QRect()> area;  // once laid out
};

struct Case {
    const char *what;
    double least;
    // Builds the control inside `host`.
    std::function<Measure(QWidget *host)> build;
};

QRect areaOf(QWidget *w, QWidget *host) { return QRect(w->mapTo(host, QPoint(0, 0)), w->size()); }

// The colour the style draws `w`'s text in.
QColor textColorOf(QWidget *w) {
    w->ensurePolished();
    return w->palette().color(qobject_cast<QPushButton *>(w) ? QPalette::ButtonText : w->foregroundRole());
}

const Case kCases[] = {
    {"field message", 4.5,
     [](QWidget *host) {
         AppInputFieldOptions o;
         o.label = QStringLiteral("Name");
         o.hint = QStringLiteral("Name");
         o.requiredMessage = QStringLiteral("Obligatory field");
         o.maxLines = 1;
         auto *f = new AppInputField(o, host);
         host->layout()->addWidget(f);
         f->validate();
         QLabel *message = nullptr;
         for (QLabel *l : f->findChildren<QLabel *>())
             if (l->text() == QLatin1String("Obligatory field")) message = l;
         return Measure{message, {}};
     }},
    {"field outline while it shows its message", 3.0,
     [](QWidget *host) {
         AppInputFieldOptions o;
         o.label = QString();
         o.hint = QString();
         o.requiredMessage = QStringLiteral("Obligatory field");
         o.maxLines = 1;
         auto *f = new AppInputField(o, host);
         host->layout()->addWidget(f);
         f->validate();
         // The outline's left edge, half way down the box.
         return Measure{nullptr, [f, host] {
                            const QRect box = areaOf(f->lineEdit(), host);
                            return QRect(areaOf(f, host).left(), box.center().y() - 4, 4, 8);
                        }};
     }},
    {"download link", 4.5,
     [](QWidget *host) {
         auto *b = makeLinkButton(QStringLiteral("Sounding.xlsx"), AppColors::errorRed, host);
         host->layout()->addWidget(b);
         return Measure{b, {}};
     }},
    {"upload link", 4.5,
     [](QWidget *host) {
         auto *b = makeLinkButton(QStringLiteral("Sounding.xlsx"), AppColors::primaryBlue, host);
         host->layout()->addWidget(b);
         return Measure{b, {}};
     }},
    {"radio outline", 3.0,
     [](QWidget *host) {
         auto *r = new QRadioButton(QStringLiteral("M"), host);
         r->setStyleSheet(radioButtonStyleSheet());
         host->layout()->addWidget(r);
         return Measure{nullptr, [r, host] {
                            QStyleOptionButton opt;
                            opt.initFrom(r);
                            const QRect indicator = r->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, r);
                            return indicator.translated(r->mapTo(host, QPoint(0, 0)));
                        }};
     }},
    {"body text", 4.5,
     [](QWidget *host) {
         auto *l = makeTextLabel(QStringLiteral("Sounding"), 16, 700, host);
         host->layout()->addWidget(l);
         return Measure{l, {}};
     }},
};

class ThemeContrastTest : public ::testing::Test {
protected:
    void TearDown() override { AppThemes::instance().setMode(ThemeMode::Light); }
    test::ScreenTestEnv env;
};

TEST_F(ThemeContrastTest, TextsAndOutlinesOfTheControlsStandOutOnEverySurface) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        AppThemes::instance().setMode(mode);
        const bool dark = mode == ThemeMode::Dark;
        for (const Surface &surface : dark ? kDarkSurfaces : kLightSurfaces) {
            for (const Case &c : kCases) {
                SCOPED_TRACE(std::string(dark ? "dark " : "light ") + surface.name + ": " + c.what);
                auto host = std::make_unique<QWidget>();
                host->setObjectName(QStringLiteral("surface"));
                host->setAttribute(Qt::WA_StyledBackground);
                host->setStyleSheet(QStringLiteral("QWidget#surface { background: %1; }").arg(surface.color.name()));
                auto *lay = new QVBoxLayout(host.get());
                lay->setContentsMargins(16, 16, 16, 16);
                const Measure m = c.build(host.get());
                host->resize(420, host->sizeHint().height() + 20);
                host->show();
                QApplication::processEvents();
                if (m.text) {
                    const QColor drawn = textColorOf(m.text);
                    EXPECT_GE(testing::contrastRatio(drawn, surface.color), c.least) << drawn.name().toStdString();
                } else {
                    const QRect area = m.area();
                    ASSERT_TRUE(area.isValid());
                    const QImage img = host->grab().toImage().copy(area);
                    EXPECT_GE(testing::strongestContrast(img, surface.color), c.least);
                }
            }
        }
    }
}

// A filled button's label reads on its background, white on light blue too
// (the label is large and bold: 3:1 at least, 4.5:1 where a colour is chosen
// for it).
TEST_F(ThemeContrastTest, AButtonLabelReadsOnItsBackground) {
    const struct {
        QColor background;
        double least;
    } cases[] = {{AppColors::accentBlue, 4.5}, {AppColors::primaryBlue, 4.5}, {AppColors::errorRed, 3.0}};
    for (const auto &[background, least] : cases) {
        SCOPED_TRACE(background.name().toStdString());
        ColoredButton b(QStringLiteral("INTERPOLATION CALCULATOR"), background, AppColors::white, [] {});
        b.resize(420, 50);
        b.show();
        QApplication::processEvents();
        const QImage img = b.grab().toImage().copy(QRect(20, 12, 380, 26));
        EXPECT_GE(testing::strongestContrast(img, background), least);
    }
}

// A focused rounded button shows the theme's ring at its edge alone: no
// square frame of the style inside it, around its label (the style draws one
// once the focus came by keyboard, which sets the window's flag for it).
TEST_F(ThemeContrastTest, AFocusedRoundedButtonChangesOnlyAtItsEdge) {
    const struct {
        const char *what;
        std::function<QPushButton *(QWidget *host)> build;
    } cases[] = {
        {"the delete dialog's No",
         [](QWidget *host) {
             auto *d = new DeleteConfirmDialog([] {}, host);
             d->setWindowFlags(Qt::Widget);
             host->layout()->addWidget(d);
             return d->noButton();
         }},
        {"the delete dialog's Delete",
         [](QWidget *host) {
             auto *d = new DeleteConfirmDialog([] {}, host);
             d->setWindowFlags(Qt::Widget);
             host->layout()->addWidget(d);
             return d->deleteButton();
         }},
        {"the template download link",
         [](QWidget *host) {
             auto *b = makeLinkButton(QStringLiteral("Hydrostatic.xlsx"), AppColors::errorRed, host);
             host->layout()->addWidget(b);
             return b;
         }},
    };
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        AppThemes::instance().setMode(mode);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(mode == ThemeMode::Dark ? "dark: " : "light: ") + c.what);
            auto host = std::make_unique<QWidget>();
            host->setObjectName(QStringLiteral("surface"));
            host->setAttribute(Qt::WA_StyledBackground);
            host->setStyleSheet(QStringLiteral("QWidget#surface { background: #FFFFFF; }"));
            auto *lay = new QVBoxLayout(host.get());
            lay->setContentsMargins(16, 16, 16, 16);
            QPushButton *b = c.build(host.get());
            host->resize(420, host->sizeHint().height() + 20);
            host->show();
            QApplication::processEvents();
            host->setAttribute(Qt::WA_KeyboardFocusChange);
            auto shot = [&] {
                QApplication::processEvents();
                return host->grab(QRect(b->mapTo(host.get(), QPoint(0, 0)), b->size())).toImage();
            };
            host->setFocus();
            const QImage plain = shot();
            b->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(b->hasFocus());
            const QImage focused = shot();
            ASSERT_EQ(plain.size(), focused.size());
            // Inside the ring's band (3 pixels in from the edge, and clear of
            // the rounded corners), where the label stands.
            int changedInside = 0;
            for (int y = 3; y < plain.height() - 3; ++y)
                for (int x = 16; x < plain.width() - 16; ++x)
                    if (testing::contrastRatio(plain.pixelColor(x, y), focused.pixelColor(x, y)) > 1.05) ++changedInside;
            EXPECT_EQ(changedInside, 0);
            // ... and the ring shows.
            EXPECT_NE(plain, focused);
        }
    }
}

}  // namespace
}  // namespace orrin
