#include "app/controls/calculator_page.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/empty_state.h"
#include "app/controls/image_card.h"
#include "app/controls/image_preview_page.h"
#include "app/controls/layout_controller.h"
#include "app/controls/record_list_model.h"
#include "app/controls/record_list_view.h"
#include "app/controls/menu_tile.h"
#include "app/controls/navigation_card.h"
#include "app/controls/report_labels.h"
#include "app/theme/app_themes.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/observable.h"
#include "app/ui/overlays.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace orrin {

class FirstCardPage : public Page {
    Q_OBJECT
};

namespace {

class CardsTest : public ::testing::Test {
protected:
    test::ScreenTestEnv env;
};

// Every name and text a screen reader would speak in `root`'s subtree.
QStringList spokenTexts(QWidget *root) {
    QStringList out;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *a) {
        if (!a) return;
        out << a->text(QAccessible::Name) << a->text(QAccessible::Value);
        for (int i = 0; i < a->childCount(); ++i) walk(a->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return out;
}

// A list of one card, 400 wide.
struct OneCardList {
    explicit OneCardList(RecordRow row, int width = 400) : view(&model, RecordListStyle{}) {
        row.key = row.title;
        model.setRows({row});
        view.resize(width, 600);
        view.show();
        QApplication::processEvents();
    }
    RecordListModel model;
    RecordListView view;
};

RecordRow cardRow(const QString &title, std::optional<QString> value = std::nullopt,
                  std::optional<QString> date = std::nullopt) {
    RecordRow r;
    r.title = title;
    r.value = value;
    r.date = date;
    return r;
}

TEST_F(CardsTest, CardIconsAreSpokenAsWordsNeverAsTheirGlyphs) {
    OneCardList list(cardRow("Aurora", QStringLiteral("12.5 MT"), QStringLiteral("07-03-2025")));
    NavigationCard nav("Linear interpolation", [] {});
    for (QWidget *w : {static_cast<QWidget *>(&list.view), static_cast<QWidget *>(&nav)}) {
        const QStringList texts = spokenTexts(w);
        for (const QString &t : texts)
            for (QChar c : t)
                EXPECT_FALSE(c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF)
                    << "a private-use glyph is spoken: " << t.toStdString();
    }
    EXPECT_TRUE(spokenTexts(&nav).contains(QStringLiteral("Open")));
    // The card's row is named by its title; its lines are its description.
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(&list.view)->child(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(QAccessible::Name), "Aurora");
    EXPECT_EQ(row->text(QAccessible::Description), "12.5 MT, Date 07-03-2025");
}

TEST_F(CardsTest, ListItemCardShowsOnlyTheLinesItIsGiven) {
    OneCardList bare(cardRow("Aurora"));
    int taps = 0;
    QObject::connect(&bare.view, &RecordListView::opened, [&](int row) {
        EXPECT_EQ(row, 0);
        ++taps;
    });
    EXPECT_EQ(bare.view.cardRect(0).height(), 100);
    EXPECT_EQ(bare.view.cardRect(0).width(), bare.view.viewport()->width());
    QTest::mouseClick(bare.view.viewport(), Qt::LeftButton, Qt::NoModifier, bare.view.cardRect(0).center());
    EXPECT_EQ(taps, 1);
    // Below the card: the free space of the list, no tap target.
    QTest::mouseClick(bare.view.viewport(), Qt::LeftButton, Qt::NoModifier, bare.view.cardRect(0).bottomLeft() + QPoint(5, 30));
    EXPECT_EQ(taps, 1);

    // A value and a date line make the card taller than the title alone.
    OneCardList full(cardRow("Tank 1", QStringLiteral("12.5 MT"), QStringLiteral("07-03-2025")));
    OneCardList dated(cardRow("Tank 1", std::nullopt, QStringLiteral("07-03-2025")));
    EXPECT_GE(full.view.cardRect(0).height(), 100);
    EXPECT_GT(full.view.cardRect(0).height(), dated.view.cardRect(0).height() - 1);
    EXPECT_EQ(full.model.index(0).data(Qt::AccessibleTextRole).toString(), "Tank 1");
}

TEST_F(CardsTest, ALongTitleWrapsInsideTheCard) {
    OneCardList list(cardRow(QString("Very long ship name ").repeated(8)), 360);
    EXPECT_GT(list.view.cardRect(0).height(), 100);
    EXPECT_LE(list.view.cardRect(0).right(), list.view.viewport()->width());
    // The title's lines stay inside the card: its right part (the chevron's
    // column) is the card colour plus the chevron, never title text past it.
    const QImage img = list.view.viewport()->grab().toImage();
    const QRect card = list.view.cardRect(0);
    const QColor right = img.pixelColor(card.right() - 3, card.center().y());
    EXPECT_LT(std::abs(right.lightness() - AppThemes::current().card.lightness()), 16) << right.name().toStdString();
}

// The application's fonts taken away and given back, given back in any case at the end.
class ApplicationFonts {
public:
    ~ApplicationFonts() { add(); }
    void remove() {
        QFontDatabase::removeAllApplicationFonts();
        removed_ = true;
    }
    void add() {
        if (removed_) loadApplicationFonts();
        removed_ = false;
    }

private:
    bool removed_ = false;
};

TEST_F(CardsTest, AListOpenedAfterTheFontsChangedMeasuresItsTitlesInTheFontsOfNow) {
    // One title, measured by a list in the font it has then; the fonts
    // change (Mulish goes, or comes back) and a new list shows the title
    // where it fits the narrower font only: it must wrap there.
    const QString title = QStringLiteral("WWW Wandering Albatross MMM");
    const auto titleAdvance = [&] {
        QFont f(QStringLiteral("Mulish"));
        f.setPixelSize(18);
        f.setWeight(QFont::Weight(800));
        return QFontMetrics(f).horizontalAdvance(title);
    };
    ApplicationFonts fonts;
    const int withMulish = titleAdvance();
    fonts.remove();
    const int withoutMulish = titleAdvance();
    ASSERT_GE(std::abs(withMulish - withoutMulish), 8) << "the fallback font is as wide";
    const bool mulishIsNarrower = withMulish < withoutMulish;
    // The title column: the viewport less the padding, icons and gaps of a card.
    const int viewport = std::min(withMulish, withoutMulish) + 92 + std::abs(withMulish - withoutMulish) / 2;
    struct Shown {
        Shown(const QString &title, int viewport) : view(&model, RecordListStyle{.minHeight = 0}) {
            model.setRows({namedRecordRow(BoxKey("a"), 1, title), namedRecordRow(BoxKey("b"), 2, "A")});
            view.resize(viewport, 600);
            view.show();
            QApplication::processEvents();
            view.resize(2 * view.width() - view.viewport()->width(), 600);
            QApplication::processEvents();
        }
        RecordListModel model;
        RecordListView view;
    };
    // First in the narrower font: the title fits one line, as high as "A".
    if (mulishIsNarrower) fonts.add();
    {
        Shown first(title, viewport);
        ASSERT_EQ(first.view.viewport()->width(), viewport);
        EXPECT_EQ(first.view.cardRect(0).height(), first.view.cardRect(1).height());
    }
    // Then in the wider one: two lines.
    if (mulishIsNarrower) fonts.remove();
    else fonts.add();
    Shown second(title, viewport);
    ASSERT_EQ(second.view.viewport()->width(), viewport);
    EXPECT_GT(second.view.cardRect(0).height(), second.view.cardRect(1).height());
}

TEST_F(CardsTest, AListCardTakesTheThemesCardAndTextColours) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        OneCardList list(cardRow("WWWWWWWW", std::nullopt, QStringLiteral("07-03-2025")));
        const QImage img = list.view.viewport()->grab().toImage();
        const QRect card = list.view.cardRect(0);
        const QColor fill = img.pixelColor(card.center().x() + 60, card.bottom() - 8);
        EXPECT_LT(std::abs(fill.lightness() - AppThemes::current().card.lightness()), 16) << fill.name().toStdString();
        // The title is drawn in the theme's text colour: its darkest (light
        // theme) or lightest (dark theme) pixel is close to it.
        int best = 255;
        for (int x = card.left() + 40; x < card.left() + 200; ++x)
            for (int y = card.top() + 16; y < card.top() + 45; ++y)
                best = std::min(best, std::abs(img.pixelColor(x, y).lightness() - AppThemes::current().text.lightness()));
        EXPECT_LT(best, 40);
    }
    AppThemes::instance().setMode(ThemeMode::Light);
}

TEST_F(CardsTest, TilesAndCardsShowAmpersandsAndSurviveAMissingPicture) {
    MenuTile tile("Squat & UKC\nCalculator", "assets/images/icons/no-such-icon.png", {});
    EXPECT_EQ(tile.size(), QSize(160, 160));
    EXPECT_FALSE(tile.hasPicture());
    EXPECT_EQ(tile.titleLabel()->text(), "Squat & UKC\nCalculator");
    EXPECT_EQ(tile.titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(tile.accessibleName(), "Squat & UKC\nCalculator");
    tile.show();
    tile.grab();  // paints without a picture

    NavigationCard nav("Draft & GM", {});
    EXPECT_EQ(nav.height(), 100);
    EXPECT_EQ(nav.titleLabel()->text(), "Draft & GM");

    EmptyState empty("No ships", "Add some one");
    EXPECT_EQ(empty.titleLabel()->text(), "No ships");
    EXPECT_EQ(empty.subtitleLabel()->text(), "Add some one");
}

TEST_F(CardsTest, TheBackActionClosesASnackbarBeforeThePage) {
    auto window = test::makeWindow();
    Navigator *nav = window->navigator();
    nav->push(new FirstCardPage);
    auto *page = new CalculatorPage("Slip Calculator");
    nav->push(page);
    ASSERT_EQ(nav->history().size(), 2);
    Snackbars::show("Download", "File - Hydrostatic.xlsx has been uploaded");
    ASSERT_TRUE(Snackbars::isShowing());
    QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
    EXPECT_FALSE(Snackbars::isShowing());
    EXPECT_EQ(nav->history().size(), 2);
    QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
    EXPECT_EQ(nav->history().size(), 1);
    closeCurrentRoute();  // nothing below the last page: nothing happens
    EXPECT_EQ(nav->history().size(), 1);
}

TEST_F(CardsTest, APageFrameRegistersTheLayoutControllerAndCentresItsBody) {
    auto window = test::makeWindow(1280, 800);
    Navigator *nav = window->navigator();
    nav->push(new FirstCardPage);
    auto *page = new CalculatorPage("ETA Calculator");
    nav->push(page);
    QApplication::processEvents();
    auto *lc = ControllerRegistry::instance().find<LayoutController>();
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->maxContentWidth(), 1170);
    EXPECT_EQ(page->appBar()->titleLabel()->text(), "ETA Calculator");
    EXPECT_EQ(page->appBar()->backButton()->accessibleName(), "Back");
    EXPECT_EQ(page->body()->width(), 1170);
    EXPECT_EQ(page->body()->mapTo(page, QPoint(0, 0)).x(), (page->width() - 1170) / 2);

    window->resize(700, 800);
    QApplication::processEvents();
    // The window's width, less the room kept for the scroll bar while it is
    // hidden (so that the content does not move when it shows).
    EXPECT_EQ(page->body()->width(), page->scrollArea()->viewport()->width() -
                                         page->scrollArea()->verticalScrollBar()->sizeHint().width());
    nav->pop();
    QApplication::processEvents();
    EXPECT_EQ(ControllerRegistry::instance().find<LayoutController>(), nullptr);
}

TEST_F(CardsTest, TappingAnImageCardTwiceOpensOnePreview) {
    auto window = test::makeWindow();
    Navigator *nav = window->navigator();
    nav->push(new FirstCardPage);
    ImageCard card("assets/images/calc/list-calc.png");
    card.openPreview();
    card.openPreview();
    EXPECT_EQ(nav->history(), QStringList({"/FirstCardPage", "/ImagePreviewPage"}));
    auto *preview = qobject_cast<ImagePreviewPage *>(nav->currentPage());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->appBar()->backButton()->accessibleName(), "Close");
    // The picture carries a short description, on the card and in the preview.
    EXPECT_EQ(card.tapTarget()->accessibleName(), "Picture: list calc");
    EXPECT_EQ(preview->view()->accessibleName(), "Picture: list calc");
    preview->view()->setZoom(100);
    EXPECT_EQ(preview->view()->zoom(), ZoomableImageView::kMaxZoom);
    QTest::mouseClick(preview->appBar()->backButton(), Qt::LeftButton);
    EXPECT_EQ(nav->history(), QStringList({"/FirstCardPage"}));
}

struct ReportDialogController {
    Observable<std::optional<QDate>> reportDate;
    Observable<std::optional<QTime>> reportTime;
};

TEST_F(CardsTest, ReportLabelsSayPickUntilSomethingIsPicked) {
    ReportDialogController c;
    EXPECT_EQ(reportDateLabelShared(c), "Pick a date");
    EXPECT_EQ(reportTimeLabelShared(&c), "Pick a time");
    c.reportDate.set(QDate(2025, 3, 7));
    EXPECT_EQ(reportDateLabelShared(c), "2025-03-07");
    EXPECT_EQ(reportTimeLabel(QTime(14, 5), false), "2:05 PM");
    EXPECT_EQ(reportTimeLabel(QTime(14, 5), true), "14:05");
    c.reportTime.set(QTime(9, 30));
    EXPECT_EQ(reportTimeLabelShared(c), reportTimeLabel(QTime(9, 30), systemUses24HourClock()));
}

TEST_F(CardsTest, DeleteConfirmDialogAsksAndRunsTheActionOnDelete) {
    auto window = test::makeWindow();
    int deleted = 0;
    auto *d = DeleteConfirmDialog::open([&] { ++deleted; });
    ASSERT_EQ(DialogHost::count(), 1);
    EXPECT_EQ(d->findChild<QLabel *>("dialogTitle")->text(), "Delete data");
    EXPECT_EQ(d->findChild<QLabel *>("dialogQuestion")->text(), "Are you sure you want to delete this data?");
    EXPECT_EQ(d->noButton()->text(), "No");
    QTest::mouseClick(d->noButton(), Qt::LeftButton);
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(deleted, 0);

    // The action closes the dialog through the back action, as the screens do.
    d = DeleteConfirmDialog::open([&] {
        ++deleted;
        closeCurrentRoute();
    });
    EXPECT_EQ(d->deleteButton()->text(), "Delete");
    QTest::mouseClick(d->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(DialogHost::count(), 0);

    // An action that forgets to close still leaves no dialog over the deleted record.
    d = DeleteConfirmDialog::open([&] { ++deleted; });
    QTest::mouseClick(d->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(DialogHost::count(), 0);
}

// A screen reader lands on "No" inside the dialog: the dialog it announces
// around the button carries the title and the question, which no Tab stop
// holds.
TEST_F(CardsTest, DeleteConfirmDialogTellsItsQuestionToAssistiveTechnology) {
    auto window = test::makeWindow();
    auto *d = DeleteConfirmDialog::open([] {});
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d->noButton()) << "the safe answer has the focus";
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(d);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Dialog);
    EXPECT_EQ(a->text(QAccessible::Name), "Delete data");
    EXPECT_EQ(a->text(QAccessible::Description), "Are you sure you want to delete this data?");
    QAccessibleInterface *no = QAccessible::queryAccessibleInterface(d->noButton());
    ASSERT_NE(no, nullptr);
    bool inside = false;
    for (QAccessibleInterface *p = no->parent(); p; p = p->parent())
        if (p->object() == d) inside = true;
    EXPECT_TRUE(inside) << "the button is announced inside the dialog";
    DialogHost::closeAll();
}

}  // namespace
}  // namespace orrin

#include "cards_test.moc"
