// Every text and outline the shared controls draw, measured on the pixels
// they paint over each surface of both themes: 4.5:1 for texts, 3:1 for
// outlines (WCAG 2).
#include "app/controls/app_bar.h"
#include "app/controls/app_input_field.h"
#include "app/controls/icon_font.h"
#include "app/feedback_screen.h"
#include "app/controls/floating_add_button.h"
#include "app/controls/record_list_model.h"
#include "app/controls/record_list_view.h"
#include "app/forms/form_choice_box.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "modules/tanks/oil_tank_list_screen.h"
#include "modules/tanks/tank_correction_panels.h"
#include "modules/cargo_trimming/cargo_trimming_form_parts.h"
#include "app/controls/tap_card.h"
#include "app/controls/colored_button.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/link_button.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include <QMenu>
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
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace orrin {
namespace {

// One background to measure on. The same colour both paints the host page and serves as the
// reference of the contrast ratio, so the two cannot drift apart; the name only goes into the
// failure trace.
struct Surface {
    const char *name;
    QColor color;
};

// The page, card, dialog and field colours each theme lays controls on.
const Surface kLightSurfaces[] = {{"page", AppColors::white}, {"card", AppColors::cardLight}, {"box", QColor(0xF5, 0xF5, 0xF5)}};
// Both arrays must hold the same number of entries. The test picks one with a conditional
// expression inside a range-based for, and arrays of different lengths would decay to pointers
// there and no longer compile.
const Surface kDarkSurfaces[] = {{"page", AppColors::surfaceDark}, {"card", AppColors::cardDark}, {"field", QColor(0x3C, 0x3F, 0x43)}};

// What to measure: the colour a text is drawn in (thin anti-aliased glyphs
// never show it whole), or the part of the picture an outline is drawn on.
struct Measure {
    // A non-null text makes the test read the colour from the widget's palette; null sends it to
    // `area`. So exactly one of the two is to be set, since calling an empty std::function throws.
    QWidget *text = nullptr;
    // A function and not a rectangle, because the builder runs before the host is resized and
    // shown, when the control has no final position yet. The rectangle is in the host's
    // coordinates.
    std::function<QRect()> area;  // once laid out
};

// One control to measure and the lowest ratio it may have. The builder has to add its control to
// the host's layout and give it the host as parent: the host then sizes it, shows it and deletes
// it.
struct Case {
    const char *what;
    double least;
    // Builds the control inside `host`.
    std::function<Measure(QWidget *host)> build;
};

// The rectangle of `w` in the coordinates of `host`. mapTo() needs `host` to be an ancestor of
// `w`, which holds here since the builders create the controls inside the host.
QRect areaOf(QWidget *w, QWidget *host) { return QRect(w->mapTo(host, QPoint(0, 0)), w->size()); }

// The colour the style draws `w`'s text in.
QColor textColorOf(QWidget *w) {
    // Polishing is what applies a style sheet's colours to the widget, so a palette read before it
    // could still hold the colours from before the style sheet.
    w->ensurePolished();
    // A push button draws its label in the ButtonText role, while a QLabel uses its foreground
    // role. Reading the wrong role would measure a colour that never reaches the screen.
    return w->palette().color(qobject_cast<QPushButton *>(w) ? QPalette::ButtonText : w->foregroundRole());
}

// Each entry is built afresh on three surfaces in two themes, so six times. The builders capture
// nothing and run after the theme is set, so a new entry needs no theme handling of its own.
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
         // The field is still empty, so validating it brings up the required message. The loop
         // below then finds that label by its text, as the field may hold other labels such as its
         // caption.
         f->validate();
         QLabel *message = nullptr;
         for (QLabel *l : f->findChildren<QLabel *>())
             if (l->text() == QLatin1String("Obligatory field")) message = l;
         return Measure{message, {}};
     }},
    {"field outline while it shows its message", 3.0,
     [](QWidget *host) {
         AppInputFieldOptions o;
         // Label and hint are empty, so neither can draw a text near the narrow strip that is
         // measured, and the contrast found there comes from the outline.
         o.label = QString();
         o.hint = QString();
         o.requiredMessage = QStringLiteral("Obligatory field");
         o.maxLines = 1;
         auto *f = new AppInputField(o, host);
         host->layout()->addWidget(f);
         f->validate();
         // The outline's left edge, half way down the box.
         return Measure{nullptr, [f, host] {
                            // The height comes from the line edit and not from the whole field,
                            // because the message is part of the field as well and would pull the
                            // field's middle away from the middle of the box.
                            const QRect box = areaOf(f->lineEdit(), host);
                            // The left edge is the field's own, as the line edit may sit further
                            // in. With the field at x 16 and the box's centre at y 40, the strip
                            // covers columns 16 to 19 and rows 36 to 43.
                            return QRect(areaOf(f, host).left(), box.center().y() - 4, 4, 8);
                        }};
     }},
    {"drop-down message", 4.5,
     [](QWidget *host) {
         auto *box = new FormChoiceBox(QStringLiteral("Make a choice"), host);
         host->layout()->addWidget(box);
         box->setMessage(QStringLiteral("Obligatory field"));
         return Measure{box->messageLabel(), {}};
     }},
    {"drop-down outline while it shows its message", 3.0,
     [](QWidget *host) {
         auto *box = new FormChoiceBox(QStringLiteral("Make a choice"), host);
         host->layout()->addWidget(box);
         box->setMessage(QStringLiteral("Obligatory field"));
         return Measure{nullptr, [box, host] {
                            // Here both coordinates come from the combo box. With its left at 16
                            // and its centre at y 40, the strip covers columns 16 to 18 and rows
                            // 36 to 43, clear of the corners and of the text further in.
                            const QRect combo = areaOf(box->comboBox(), host);
                            return QRect(combo.left(), combo.center().y() - 4, 3, 8);
                        }};
     }},
    {"drop-down caption", 4.5,
     [](QWidget *host) {
         auto *box = new FormChoiceBox(QStringLiteral("Make a choice"), host);
         host->layout()->addWidget(box);
         // The item is added before it is shown as the choice, so the choice names an entry the
         // list really has.
         box->comboBox()->addItems({QStringLiteral("CH 1")});
         box->showChoice(QStringLiteral("CH 1"));
         return Measure{box->caption(), {}};
     }},
    {"drop-down arrow", 3.0,
     [](QWidget *host) {
         auto *box = new FormChoiceBox(QStringLiteral("Make a choice"), host);
         host->layout()->addWidget(box);
         // Evaluated by the test once the host is shown. Computed here at once, the arrow's place
         // would be the one from before the layout ran.
         return Measure{nullptr, [box, host] { return areaOf(box->arrow(), host); }};
     }},
    {"field icon", 3.0,
     [](QWidget *host) {
         AppInputFieldOptions o;
         o.label = QStringLiteral("Name");
         o.hint = QStringLiteral("Name");
         o.maxLines = 1;
         o.prefixIcon = Glyphs::settingsOutline;
         auto *f = new AppInputField(o, host);
         host->layout()->addWidget(f);
         // The icon is looked up by its object name, so a rename in the control has to be repeated
         // here. Only the icon's rectangle is measured, to keep the label's text from lending its
         // contrast.
         QLabel *icon = f->findChild<QLabel *>(QStringLiteral("fieldIcon"));
         return Measure{nullptr, [icon, host] { return areaOf(icon, host); }};
     }},
    {"download link", 4.5,
     [](QWidget *host) {
         // The colour passed in is only what the caller asks for. The test reads the colour the
         // button ends up with in its palette, so one that the button adapts to the dark theme is
         // measured as adapted.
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
                            // The style knows where it puts the round indicator, but needs an
                            // option filled from the widget, with its rectangle and state, to work
                            // it out.
                            QStyleOptionButton opt;
                            opt.initFrom(r);
                            const QRect indicator = r->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, r);
                            // The style answers in the radio button's own coordinates, so the
                            // rectangle is moved into the host's. Taking the indicator alone
                            // leaves out the letter beside it, which would otherwise pass for the
                            // outline.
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

// Fixture for all tests here. GoogleTest makes a new object for each test, so every test starts
// with its own environment, while the theme is a process-wide singleton that has to be put back by
// hand.
class ThemeContrastTest : public ::testing::Test {
protected:
    // Runs also after a failed ASSERT in the test body, and before `env` is destroyed. Without it
    // a test that ends in the dark theme would pass that theme on to the next one.
    void TearDown() override { AppThemes::instance().setMode(ThemeMode::Light); }
    test::ScreenTestEnv env;
};

// Builds every case on every surface, lets the layout settle, then measures in one of two ways: a
// text by the palette colour it is drawn in, anything else by the strongest pixel in its area.
TEST_F(ThemeContrastTest, TextsAndOutlinesOfTheControlsStandOutOnEverySurface) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        // Set before any control is built, so that colours a control reads in its constructor
        // already belong to this theme.
        AppThemes::instance().setMode(mode);
        const bool dark = mode == ThemeMode::Dark;
        for (const Surface &surface : dark ? kDarkSurfaces : kLightSurfaces) {
            for (const Case &c : kCases) {
                // Names the round in a failure, for instance "dark card: field icon". Without it a
                // failed ratio would not tell which of the nested loops it came from.
                SCOPED_TRACE(std::string(dark ? "dark " : "light ") + surface.name + ": " + c.what);
                // A new host for each case, so no control or style sheet is left over from the
                // previous one. The host's children go with it at the end of the round.
                auto host = std::make_unique<QWidget>();
                host->setObjectName(QStringLiteral("surface"));
                host->setAttribute(Qt::WA_StyledBackground);
                // The selector names the host by its object name. A rule for every QWidget would
                // reach the children too and paint the surface's colour over the very controls
                // being measured.
                host->setStyleSheet(QStringLiteral("QWidget#surface { background: %1; }").arg(surface.color.name()));
                auto *lay = new QVBoxLayout(host.get());
                lay->setContentsMargins(16, 16, 16, 16);
                const Measure m = c.build(host.get());
                host->resize(420, host->sizeHint().height() + 20);
                host->show();
                // Lets the pending show, layout and style events run, so that the areas asked for
                // below are the final ones.
                QApplication::processEvents();
                if (m.text) {
                    const QColor drawn = textColorOf(m.text);
                    // The ratio is taken against the surface's own colour, so this way of
                    // measuring fits only texts that stand directly on the surface. The failure
                    // message names the colour that was read.
                    EXPECT_GE(testing::contrastRatio(drawn, surface.color), c.least) << drawn.name().toStdString();
                } else {
                    const QRect area = m.area();
                    // QImage::copy() given a null rectangle copies the whole picture, and some
                    // other part of it could then meet the ratio. An empty area has to stop the
                    // test instead.
                    ASSERT_TRUE(area.isValid());
                    const QImage img = host->grab().toImage().copy(area);
                    // Takes the best pixel of the area and not the average, because the area also
                    // holds background and half-blended edge pixels that are faint by nature.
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
        // The button has no parent, so it is a window of its own and only its own picture is
        // grabbed. The click action is empty, as nothing presses it.
        ColoredButton b(QStringLiteral("INTERPOLATION CALCULATOR"), background, AppColors::white, [] {});
        b.resize(420, 50);
        b.show();
        QApplication::processEvents();
        // Leaves 20 pixels at each side and 12 above and below: 420 - 2 * 20 = 380 and 50 - 2 * 12
        // = 26. Corners and edges, where something other than label and fill may show, stay out of
        // the measurement.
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
        // Returns the button to photograph, which may sit deep inside what was built. It has to be
        // a descendant of the host, as its position is mapped to the host later.
        std::function<QPushButton *(QWidget *host)> build;
    } cases[] = {
        {"the delete dialog's No",
         [](QWidget *host) {
             auto *d = new DeleteConfirmDialog([] {}, host);
             // A QDialog is a window by default. As a plain child it is laid out and painted
             // inside the host, and the host becomes the window that holds the focus and the
             // keyboard flag.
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
            // White in both themes is enough here: the test compares two pictures of the same
            // button with each other, so the colour behind it drops out.
            host->setStyleSheet(QStringLiteral("QWidget#surface { background: #FFFFFF; }"));
            auto *lay = new QVBoxLayout(host.get());
            lay->setContentsMargins(16, 16, 16, 16);
            QPushButton *b = c.build(host.get());
            host->resize(420, host->sizeHint().height() + 20);
            host->show();
            host->activateWindow();
            // A widget only gets hasFocus() in the active window, so without this wait the check
            // on the button's focus below could fail for a reason that has nothing to do with the
            // button.
            ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
            QApplication::processEvents();
            // Qt sets this attribute when a real Tab key moves the focus, not for a setFocus()
            // call. It is set before the first picture, so it is the same in both and cannot
            // itself make a difference between them.
            host->setAttribute(Qt::WA_KeyboardFocusChange);
            // Runs the pending repaints first, then grabs the button's place through the host, so
            // that the page shows behind the button's rounded corners.
            auto shot = [&] {
                QApplication::processEvents();
                return host->grab(QRect(b->mapTo(host.get(), QPoint(0, 0)), b->size())).toImage();
            };
            // Takes the focus off the button in case it already has it, since the first picture
            // must show the unfocused state.
            host->setFocus();
            const QImage plain = shot();
            b->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(b->hasFocus());
            const QImage focused = shot();
            ASSERT_EQ(plain.size(), focused.size());
            // Inside the ring's band (3 pixels in from the edge, and clear of
            // the rounded corners), where the label stands.
            int changedInside = 0;
            // The images are in device pixels while the margins are meant in logical ones. At a
            // scale of 2 the loop skips 6 rows at top and bottom and 32 columns at each side.
            const int k = int(plain.devicePixelRatio());  // pixels per unit (2 at a scale of 2)
            // Counts the pixels in the inner part whose colours differ by a ratio above 1.05.
            // Equal colours give exactly 1, so the small allowance ignores barely visible blending
            // differences but catches a drawn frame.
            for (int y = 3 * k; y < plain.height() - 3 * k; ++y)
                for (int x = 16 * k; x < plain.width() - 16 * k; ++x)
                    if (testing::contrastRatio(plain.pixelColor(x, y), focused.pixelColor(x, y)) > 1.05) ++changedInside;
            // This would also hold if the focus drew nothing at all, so it needs the comparison of
            // the whole pictures that follows.
            EXPECT_EQ(changedInside, 0);
            // ... and the ring shows.
            EXPECT_NE(plain, focused);
        }
    }
}

// The pixels by which `after` differs from `before`: what a state (the
// focus) adds to a control's picture.
QList<QColor> addedPixels(const QImage &before, const QImage &after) {
    // Both pictures must have the same size, since the loops run over the first one's width and
    // height. The list keeps the new colours, repeated for each pixel, and is empty when nothing
    // changed.
    QList<QColor> out;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) out << after.pixelColor(x, y);
    return out;
}

// The highest contrast of `colors` with `background`.
double strongest(const QList<QColor> &colors, const QColor &background) {
    // 1 is the ratio of a colour with itself and the lowest there is. An empty list therefore
    // gives 1 and fails any threshold used here.
    double best = 1.0;
    for (const QColor &c : colors) best = std::max(best, testing::contrastRatio(c, background));
    return best;
}

// A page of the theme's colour holding `content`, shown.
std::unique_ptr<QWidget> pageWith(const std::function<void(QWidget *page)> &content, QSize size = {420, 400}) {
    auto page = std::make_unique<QWidget>();
    page->setObjectName(QStringLiteral("surface"));
    page->setAttribute(Qt::WA_StyledBackground);
    // The colour is read when the page is made, so the theme has to be set before this helper is
    // called. A page does not follow a later change of the theme.
    page->setStyleSheet(QStringLiteral("QWidget#surface { background: %1; }").arg(AppThemes::current().background.name()));
    page->setFocusPolicy(Qt::StrongFocus);  // takes the focus from the control measured
    auto *lay = new QVBoxLayout(page.get());
    lay->setContentsMargins(16, 16, 16, 16);
    // The content is built before the page is sized and shown, so that the first layout already
    // includes it.
    content(page.get());
    page->resize(size);
    page->show();
    // Focus needs an active window (a window system without a window manager
    // activates none by itself).
    page->activateWindow();
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns the page.
    EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
    QApplication::processEvents();
    return page;
}

// A page holding a record list of one card ("Aurora") that slides open to
// its actions.
std::unique_ptr<QWidget> pageWithOneCard(RecordListModel &model, RecordListView *&view, bool capitalLabels) {
    RecordListStyle style;
    style.slideActions = true;
    style.capitalLabels = capitalLabels;
    auto page = pageWith([&](QWidget *p) {
        // Hands the view back through the reference. The page owns the view, but the model stays
        // with the caller and must outlive the page, which is why the tests declare the model
        // first.
        view = new RecordListView(&model, style, p);
        p->layout()->addWidget(view);
    });
    RecordRow row;
    row.key = QStringLiteral("1");
    row.title = QStringLiteral("Aurora");
    // The row comes after the page is shown, so the events are run once more below to lay the card
    // out before anyone asks for its place.
    model.setRows({row});
    QApplication::processEvents();
    return page;
}

// The picture of `part` as it looks on `page`, with the page's background wherever the part paints
// nothing. `part` must be a descendant of `page`. At a scale of 2 the image has twice the part's
// width and height.
QImage shotOf(QWidget *page, QWidget *part) {
    QApplication::processEvents();
    return page->grab(QRect(part->mapTo(page, QPoint(0, 0)), part->size())).toImage();
}

// A record list's card: its keyboard focus ring stands 3:1 on the card and
// on the page; the ring on a slid-open card's "Edit" and "Delete" stands
// 3:1 on the action's own colour.
TEST_F(ThemeContrastTest, TheFocusRingsOfAListCardAndItsActionsStandOut) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        RecordListModel model;
        RecordListView *view = nullptr;
        auto page = pageWithOneCard(model, view, true);
        // The card is made current before the first picture. Done later, the mark of the current
        // card would be counted among the pixels the focus adds.
        view->setCurrentIndex(model.index(0));
        const QColor card = AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight;
        page->setFocus();
        ASSERT_FALSE(view->hasFocus());
        const QImage plain = shotOf(page.get(), view->viewport());
        view->setFocus(Qt::TabFocusReason);
        const QImage focused = shotOf(page.get(), view->viewport());
        const QList<QColor> ring = addedPixels(plain, focused);
        ASSERT_FALSE(ring.isEmpty());
        // This ratio and the next one may be met by different pixels, so a ring of two tones
        // passes when one tone stands out on the card and the other on the page.
        EXPECT_GE(strongest(ring, card), 3.0);
        EXPECT_GE(strongest(ring, AppThemes::current().background), 3.0);

        // The actions have to be open before the table below is filled, because it takes the
        // rectangles of Edit and Delete once, by value.
        view->openActions(0);
        QApplication::processEvents();
        const struct {
            QPushButton *button;
            QRect area;
            QColor color;
        } actions[] = {{view->editButton(), view->editRect(0), AppColors::primaryBlue},
                       {view->deleteButton(), view->deleteRect(0), AppColors::errorRed}};
        for (const auto &a : actions) {
            SCOPED_TRACE(a.button->accessibleName().toStdString());
            // Brings the focus back to the list before each first picture. In the second round the
            // Edit button would otherwise still have it, and the two pictures would differ by more
            // than the Delete button's ring.
            view->setFocus(Qt::TabFocusReason);
            const QImage before = view->viewport()->grab(a.area).toImage();
            a.button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(a.button->hasFocus());
            QApplication::processEvents();
            const QImage after = view->viewport()->grab(a.area).toImage();
            const QList<QColor> added = addedPixels(before, after);
            ASSERT_FALSE(added.isEmpty());
            EXPECT_GE(strongest(added, a.color), 3.0);
        }
    }
}

// The Edit/Delete menu of a list card: its active item's text reads on the
// item's highlight, and its items are in the application's language.
TEST_F(ThemeContrastTest, TheActionsMenuOfACardReadsInBothThemesAndLanguages) {
    for (const char *lang : {"en_EN", "ru_RU"})
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(std::string(lang) + (mode == ThemeMode::Dark ? " dark" : " light"));
        // The language is installed before the menu is made, so that its items are created with
        // the texts of this round.
        Translator::install(QString::fromLatin1(lang), AppTranslations::keys());
        AppThemes::instance().setMode(mode);
        AppThemes::instance().apply();
        RecordListModel model;
        RecordListView *view = nullptr;
        auto page = pageWithOneCard(model, view, false);
        // Returns with the menu still open, so the test can read its items and grab its picture
        // before closing it.
        QMenu *menu = view->showActionsMenu(0, view->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(menu);
        QApplication::processEvents();
        QStringList items;
        for (QAction *a : menu->actions()) items.append(a->text());
        // Compares the order as well as the texts: Edit first, then Delete. The expected texts go
        // through the same translator, so they follow the language of the round.
        EXPECT_EQ(items, QStringList({t("log_book_list_edit"), t("list_action_delete")}));
        // Pulled in by 2 pixels on each side, so that the item's edge is not taken for part of its
        // text or highlight.
        const QRect active = menu->actionGeometry(menu->activeAction()).adjusted(2, 2, -2, -2);
        // Receives the highlight colour found in the picture and is only used to name it when the
        // check fails.
        QColor fill;
        EXPECT_GE(testing::textOnFillContrast(menu->grab().toImage(), active, &fill), 4.5)
            << "on " << fill.name().toStdString();
        menu->close();
        QApplication::processEvents();
    }
    // The fixture restores the theme but not the language, which is shared by the whole process,
    // so English is put back here.
    Translator::install(QStringLiteral("en_EN"), AppTranslations::keys());
}

// The icons of the app bars (the page bars in both themes, the tank list's
// report icon in the application's blue) stand 3:1 on their bar, and so do
// the bars' focus rings.
TEST_F(ThemeContrastTest, AppBarIconsAndTheirFocusRingsStandOnTheBar) {
    constexpr IconGlyph kDelete{0xE872, IconFamily::Material};
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        AppThemes::instance().setMode(mode);
        const struct {
            const char *what;
            std::function<AppBar *(QWidget *page)> build;
        } bars[] = {
            {"primary bar",
             [&](QWidget *page) {
                 auto *bar = new AppBar(QStringLiteral("Feedback"), AppBarStyle::Primary, page);
                 // The callback is empty because the buttons are only focused and photographed,
                 // not pressed.
                 bar->addIconAction(kDelete, QStringLiteral("Delete"), {});
                 page->layout()->addWidget(bar);
                 return bar;
             }},
            {"card bar",
             [&](QWidget *page) {
                 auto *bar = new AppBar(QStringLiteral("Ship"), AppBarStyle::Card, page);
                 bar->addIconAction(kDelete, QStringLiteral("Delete"), {});
                 page->layout()->addWidget(bar);
                 return bar;
             }},
            {"the oil tank list",
             [&](QWidget *page) {
                 auto *list = new OilTankListScreen(page);
                 page->layout()->addWidget(list);
                 // The screen creates its bar itself, so the builder returns that one and the
                 // checks run on the bar as the screen sets it up.
                 return list->appBar();
             }},
        };
        for (const auto &b : bars) {
            SCOPED_TRACE(std::string(mode == ThemeMode::Dark ? "dark " : "light ") + b.what);
            AppBar *bar = nullptr;
            auto page = pageWith([&](QWidget *p) { bar = b.build(p); }, {600, 500});
            const QList<QToolButton *> buttons = bar->findChildren<QToolButton *>();
            // Keeps the loop below from passing on a bar in which no button, or only one, was
            // found.
            ASSERT_GE(buttons.size(), 2);
            for (QToolButton *button : buttons) {
                if (!button->isVisible()) continue;
                SCOPED_TRACE(button->accessibleName().toStdString());
                // Each button starts unfocused. The previous one kept the focus, and its picture
                // was taken with the ring on.
                page->setFocus();
                ASSERT_FALSE(button->hasFocus());
                const QImage plain = shotOf(page.get(), button);
                // Measured while the button has no focus, so that a strong focus ring cannot stand
                // in for a faint icon.
                EXPECT_GE(testing::strongestContrast(plain, bar->background()), 3.0);
                page->setAttribute(Qt::WA_KeyboardFocusChange);
                button->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(button->hasFocus());
                const QList<QColor> ring = addedPixels(plain, shotOf(page.get(), button));
                ASSERT_FALSE(ring.isEmpty());
                EXPECT_GE(strongest(ring, bar->background()), 3.0) << bar->focusRing().name().toStdString() << " on " << bar->background().name().toStdString();
            }
        }
    }
}

// The floating "+": its focus ring stands 3:1 on its blue.
TEST_F(ThemeContrastTest, TheFloatingAddButtonsFocusRingStandsOnItsBlue) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        FloatingAddButton *add = nullptr;
        auto page = pageWith([&](QWidget *p) {
            add = new FloatingAddButton(QStringLiteral("Add ship"), p);
            p->layout()->addWidget(add);
        });
        page->setFocus();
        ASSERT_FALSE(add->hasFocus());
        const QImage plain = shotOf(page.get(), add);
        // Taken before the button gets the focus: the ring must not count for the plus sign.
        EXPECT_GE(testing::strongestContrast(plain, AppColors::primaryBlue), 3.0);  // the plus
        add->setFocus(Qt::TabFocusReason);
        const QList<QColor> ring = addedPixels(plain, shotOf(page.get(), add));
        ASSERT_FALSE(ring.isEmpty());
        EXPECT_GE(strongest(ring, AppColors::primaryBlue), 3.0);
    }
}

// The update download overlay: "Loading: n%" and "Cancel" stand on a panel
// of their own, the dialogs' surface, 4.5:1; the Cancel's focus ring 3:1.
TEST_F(ThemeContrastTest, TheUpdateOverlaysTextsStandOnItsPanel) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        // The overlay calls take no window, so one has to exist before they run; the panel is then
        // looked up inside it.
        auto window = test::makeWindow(800, 600);
        ProgressOverlay::show(QStringLiteral("Downloading the update..."), 0.0);
        ProgressOverlay::update(QStringLiteral("Loading: 10%"), 0.1);
        ProgressOverlay::setCancelAction([] {});
        QApplication::processEvents();
        auto *panel = window->findChild<QWidget *>(QStringLiteral("progressPanel"));
        ASSERT_NE(panel, nullptr);
        auto *status = panel->findChild<QLabel *>(QStringLiteral("progressStatus"));
        auto *cancel = panel->findChild<QPushButton *>(QStringLiteral("progressCancel"));
        ASSERT_NE(status, nullptr);
        ASSERT_NE(cancel, nullptr);
        const QImage img = window->grab().toImage();
        // Pictures are saved only when the variable names a directory. The directory has to exist
        // already, as QImage::save() does not create it.
        if (!qEnvironmentVariableIsEmpty("ORRIN_SCREENSHOT_DIR"))
            img.save(qEnvironmentVariable("ORRIN_SCREENSHOT_DIR") +
                     (mode == ThemeMode::Dark ? "/update-overlay-dark.png" : "/update-overlay-light.png"));
        // In the picture's pixels (twice as many at a scale of 2).
        const qreal k = img.devicePixelRatio();
        // Hides the function of the same name above and differs from it: it gives device pixels of
        // the window's picture. At a scale of 2 a widget at (100, 50) sized 80 by 20 becomes (200,
        // 100) sized 160 by 40.
        auto areaOf = [&](QWidget *w) { return QRect(w->mapTo(window.get(), QPoint(0, 0)) * k, w->size() * k); };
        const QColor surface = DialogHost::surfaceColor();
        // The panel is there: its colour around the texts.
        const QRect p = areaOf(panel);
        // Samples the panel 12 units in from its left edge, and on the next line from its right
        // edge, at half its height. Comparing the names makes a failure print both colours
        // readably.
        EXPECT_EQ(img.pixelColor(p.left() + int(12 * k), p.center().y()).name().toStdString(), surface.name().toStdString());
        EXPECT_EQ(img.pixelColor(p.right() - int(12 * k), p.center().y()).name().toStdString(), surface.name().toStdString());
        EXPECT_GE(testing::strongestContrast(img.copy(areaOf(status)), surface), 4.5);
        // The area is drawn in by 20 units at the sides and 8 above and below before measuring, so
        // that the button's outline or focus ring does not count as its label.
        const QRect c = areaOf(cancel);
        EXPECT_GE(testing::strongestContrast(img.copy(c.adjusted(int(20 * k), int(8 * k), int(-20 * k), int(-8 * k))), surface),
                  4.5);
        // Cancel has the focus (once the window is active): its ring stands out.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The test has not given Cancel the focus: the overlay has to do so itself once its window
        // is active.
        ASSERT_TRUE(cancel->hasFocus());
        cancel->clearFocus();
        // In logical units, since QWidget::grab() takes those, unlike the rectangles cut from the
        // finished image above.
        const QRect place(cancel->mapTo(window.get(), QPoint(0, 0)), cancel->size());
        const QImage unfocused = window->grab(place).toImage();
        cancel->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QList<QColor> ring = addedPixels(unfocused, window->grab(place).toImage());
        ASSERT_FALSE(ring.isEmpty());
        EXPECT_GE(strongest(ring, surface), 3.0);
        // The overlay is reached through static calls, so it is taken down before this round's
        // window goes and the next theme shows it anew.
        ProgressOverlay::hide();
        QApplication::processEvents();
    }
}

// The focus rings the controls paint themselves stand 3:1 on the page and
// on what they are drawn over.
TEST_F(ThemeContrastTest, PaintedFocusRingsStandOnThePageAndTheControl) {
    const struct {
        const char *what;
        std::function<QWidget *(QWidget *page)> build;
        // A function because this table is built once, before the loop over the themes. A plain
        // colour would keep the value of the theme that was set at that moment.
        std::function<QColor()> under;  // what the ring is drawn over, besides the page
    } cases[] = {
        {"tap card", [](QWidget *page) {
             auto *c = new TapCard([] {}, 16, page);
             c->setFixedSize(200, 80);
             return static_cast<QWidget *>(c);
         }, [] { return AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight; }},
        {"tank switch", [](QWidget *page) { return static_cast<QWidget *>(new TankSwitch(QStringLiteral("Auto"), page)); },
         [] { return AppThemes::current().background; }},
        {"cargo trimming switch",
         [](QWidget *page) { return static_cast<QWidget *>(new CargoTrimmingSwitch(page)); },
         [] { return AppThemes::current().background; }},
    };
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        AppThemes::instance().setMode(mode);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(mode == ThemeMode::Dark ? "dark " : "light ") + c.what);
            QWidget *control = nullptr;
            auto page = pageWith([&](QWidget *p) {
                control = c.build(p);
                // Makes sure the control accepts the focus whatever policy it was built with, as
                // the test is about the ring alone.
                control->setFocusPolicy(Qt::StrongFocus);
                p->layout()->addWidget(control);
            });
            page->setFocus();
            ASSERT_FALSE(control->hasFocus());
            const QImage plain = shotOf(page.get(), control);
            control->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(control->hasFocus());
            const QList<QColor> ring = addedPixels(plain, shotOf(page.get(), control));
            ASSERT_FALSE(ring.isEmpty());
            EXPECT_GE(strongest(ring, AppThemes::current().background), 3.0);
            EXPECT_GE(strongest(ring, c.under()), 3.0);
        }
    }
}

// A stowage entry's card: its value (the application's blue) reads 4.5:1 on
// the card and its drag handle stands 3:1.
TEST_F(ThemeContrastTest, AnEntryCardsValueAndHandleStandOnTheCard) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        RecordListModel model;
        RecordListView *view = nullptr;
        RecordListStyle style;
        style.kind = RecordCardKind::Entry;
        // Without a minimum height the card is only as tall as its contents ask for, so the
        // value's line can be found by its distance from the card's top.
        style.minHeight = 0;
        style.reorderable = true;
        auto page = pageWith([&](QWidget *p) {
            view = new RecordListView(&model, style, p);
            p->layout()->addWidget(view);
        });
        RecordRow row;
        row.key = QStringLiteral("1");
        row.title = QStringLiteral("12.5");
        row.subtitle = QStringLiteral("Draft F, m");
        model.setRows({row});
        page->setFocus();
        // The rows were set after the page was shown. shotOf() runs the pending events first, so
        // the card is laid out before the picture and before its rectangles are asked for.
        const QImage img = shotOf(page.get(), view->viewport());
        const qreal k = img.devicePixelRatio();
        // The list answers in logical units of its viewport while the picture has device pixels.
        // At a scale of 2 a point (16, 12) becomes (32, 24), and the sizes double too.
        auto pixels = [k](const QRect &r) { return QRect(r.topLeft() * k, r.size() * k); };
        const QColor card = AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight;
        const QRect box = view->cardRect(0);
        // The value's line: the first, 12 down from the card's top.
        EXPECT_GE(testing::strongestContrast(img.copy(pixels(QRect(box.left() + 16, box.top() + 12, 60, 20))), card), 4.5);
        EXPECT_GE(testing::strongestContrast(img.copy(pixels(view->handleRect(0))), card), 3.0);
    }
}

// The feedback page's information icon, the application's blue, stands 3:1
// on its card in both themes.
TEST_F(ThemeContrastTest, TheFeedbackIntroIconStandsOnItsCard) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        auto window = test::makeWindow(900, 700);
        auto *page = window->navigator()->open<FeedbackScreen>();
        QApplication::processEvents();
        auto *icon = page->findChild<QLabel *>(QStringLiteral("feedbackIntroIcon"));
        ASSERT_NE(icon, nullptr);
        const QImage img = shotOf(window.get(), icon);
        EXPECT_GE(testing::strongestContrast(img, AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight), 3.0);
        // The window and its screens go first, then the controllers they may still use. The next
        // theme then opens the page with nothing left from this round.
        window.reset();
        ControllerRegistry::instance().clear();
    }
}

}  // namespace
}  // namespace orrin
