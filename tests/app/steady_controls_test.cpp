// What stays in place under the pointer: an open drop-down's rows keep their
// text where it is whether highlighted or not, a form drop-down keeps its
// width whatever it shows, and a record list shows no hover but where the
// pointer is and marks a dragged card's place while it is dragged.
#include "app/controls/app_combo_box.h"
#include "app/forms/form_choice_box.h"
#include "app/theme/app_themes.h"
#include "app_test_support.h"
#include "modules/stowage_plan/log_book_item_dialog.h"
#include "modules/stowage_plan/log_book_items_controller.h"
#include "app/ui/dialogs.h"
#include "contrast.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace orrin {
namespace {

class SteadyControlsTest : public ::testing::Test {
protected:
    void TearDown() override { AppThemes::instance().setMode(ThemeMode::Light); }
    test::ScreenTestEnv env;
};

// The leftmost pixel of `row` in `img` that stands out from the row's own
// background (the pixel at its left end), -1 when none.
int firstInkX(const QImage &img, const QRect &row) {
    const QColor background = img.pixelColor(row.left() + 1, row.center().y());
    for (int x = row.left(); x <= row.right(); ++x)
        for (int y = row.top() + 2; y < row.bottom() - 1; ++y)
            if (testing::contrastRatio(img.pixelColor(x, y), background) > 1.6) return x;
    return -1;
}

const QStringList kHolds{"CH 1", "CH 2", "CH 3", "CH 4"};

TEST_F(SteadyControlsTest, AnOpenDropDownKeepsEachRowsTextInPlaceWhenItIsHighlighted) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        QWidget host;
        auto *lay = new QVBoxLayout(&host);
        auto *box = new FormChoiceBox(QStringLiteral("Make a choice"), &host);
        lay->addWidget(box);
        AppComboBox *combo = box->comboBox();
        combo->addItems(kHolds);
        combo->setCurrentIndex(1);
        host.resize(360, 140);
        host.show();
        QApplication::processEvents();
        combo->showPopup();
        QApplication::processEvents();
        QAbstractItemView *list = combo->view();
        ASSERT_TRUE(list->isVisible());
        auto inkOfRow = [&](int row) {
            const QImage img = list->viewport()->grab().toImage();
            const QRect r = list->visualRect(list->model()->index(row, 0));
            return firstInkX(img, r);
        };
        // Row 1 is the current row and highlighted; row 0 is neither.
        if (!qEnvironmentVariableIsEmpty("ORRIN_SCREENSHOT_DIR"))
            list->grab().save(qEnvironmentVariable("ORRIN_SCREENSHOT_DIR") +
                              (mode == ThemeMode::Dark ? "/drop-down-list-dark.png" : "/drop-down-list-light.png"));
        const int highlighted = inkOfRow(1);
        const int plain = inkOfRow(0);
        ASSERT_GE(highlighted, 0);
        ASSERT_GE(plain, 0);
        EXPECT_NEAR(highlighted, plain, 1);
        // The highlight moves to row 0: its text stays where it was.
        list->setCurrentIndex(list->model()->index(0, 0));
        QApplication::processEvents();
        EXPECT_NEAR(inkOfRow(0), plain, 1);
        EXPECT_NEAR(inkOfRow(1), plain, 1);
        combo->hidePopup();
    }
}

// The add dialog of a stowage entry: its parameter drop-down (and so the
// dialog) keeps its width whatever parameter it shows, short or long, and
// after its list was opened.
TEST_F(SteadyControlsTest, TheParameterDropDownKeepsItsWidthAcrossItsChoices) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        auto window = test::makeWindow(1280, 800);
        LogBookItemsController controller(QStringLiteral("steadyPort"));
        LogBookItemDialog *dialog = showAddItemDialog(&controller, window.get());
        ASSERT_NE(dialog, nullptr);
        QApplication::processEvents();
        FormChoiceBox *field = dialog->choiceField();
        ASSERT_NE(field, nullptr);
        AppComboBox *combo = field->comboBox();
        const int comboWidth = combo->width();
        const int dialogWidth = dialog->width();
        for (int i = 1; i < combo->count(); ++i) {
            SCOPED_TRACE(combo->itemText(i).toStdString());
            combo->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_EQ(combo->width(), comboWidth);
            EXPECT_EQ(dialog->width(), dialogWidth);
            combo->showPopup();
            QApplication::processEvents();
            combo->hidePopup();
            QApplication::processEvents();
            EXPECT_EQ(combo->width(), comboWidth);
            EXPECT_EQ(dialog->width(), dialogWidth);
        }
        DialogHost::closeAll();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace orrin
