// The application used from the keyboard alone, as a user meets it: the
// keys go to whatever holds the focus (the open list of a drop-down while
// it is shown), on the real screens of the running application.
#include "app/controls/record_list_model.h"
#include "road_test_support.h"

#include "app/controls/app_combo_box.h"
#include "modules/draft_survey/ship_add_screen.h"
#include "modules/draft_survey/ship_controller.h"

#include <QAbstractItemView>

namespace orrin::road {
namespace {

void settleEvents() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Where the window system delivers a key: the open popup's focus, else the
// application's focus widget.
QWidget *keyTarget() {
    if (QWidget *popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget *target = keyTarget();
    ASSERT_NE(target, nullptr) << "nothing takes the key";
    QTest::keyClick(target, Qt::Key(key), mods);
    settleEvents();
}

struct Key {
    int key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

class KeyboardTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // Under a display without a window manager nothing activates the window.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

// ---------------------------------------------------------------------------
// Drop-downs without a choice yet: the first row is taken from the keyboard
// as a stock combo box with a placeholder takes it.

struct OpenListCase {
    const char *name;
    std::vector<Key> keys;
};

const OpenListCase kOpenListCases[] = {
    {"Space, Return", {{Qt::Key_Space}, {Qt::Key_Return}}},
    {"Alt+Down, Return", {{Qt::Key_Down, Qt::AltModifier}, {Qt::Key_Return}}},
    {"Space, Enter", {{Qt::Key_Space}, {Qt::Key_Enter, Qt::KeypadModifier}}},
    {"Space, Home, Return", {{Qt::Key_Space}, {Qt::Key_Home}, {Qt::Key_Return}}},
    {"Space, End, Return", {{Qt::Key_Space}, {Qt::Key_End}, {Qt::Key_Return}}},
    {"Space, Down, Return", {{Qt::Key_Space}, {Qt::Key_Down}, {Qt::Key_Return}}},
    {"Space, Escape", {{Qt::Key_Space}, {Qt::Key_Escape}}},
};

struct ListOutcome {
    int index;
    QString text;
    bool open;
};

ListOutcome runKeys(QComboBox *combo, const std::vector<Key> &keys) {
    combo->setFocus(Qt::TabFocusReason);
    settleEvents();
    for (const Key &k : keys) press(k.key, k.mods);
    ListOutcome out{combo->currentIndex(), combo->currentText(), combo->view()->isVisible()};
    if (out.open) combo->hidePopup();
    settleEvents();
    return out;
}

// A stock combo box with a placeholder and the same items, in the same window.
ListOutcome stockOutcome(QWidget *host, QComboBox *like, const std::vector<Key> &keys) {
    auto *stock = new QComboBox(host);
    stock->setPlaceholderText(QStringLiteral("Choose"));
    for (int i = 0; i < like->count(); ++i) stock->addItem(like->itemText(i));
    stock->setCurrentIndex(-1);
    stock->show();
    const ListOutcome out = runKeys(stock, keys);
    delete stock;
    return out;
}

TEST_F(KeyboardTest, TheFirstRowOfAnUnchosenDropDownIsTakenAsAStockComboBoxTakesIt) {
    reachHome();
    ASSERT_FALSE(HasFatalFailure());
    click(labelled<MenuTile>(page(), t("draft_survey_calc_title")));
    click(labelled<QPushButton>(page(), "Add ship"));
    ASSERT_EQ(pageTitle(), "Add ship");
    for (const OpenListCase &c : kOpenListCases) {
        SCOPED_TRACE(c.name);
        // A fresh form for every case: nothing chosen yet.
        auto *lcf = named<QComboBox>(page(), "lcfReference");
        ASSERT_NE(lcf, nullptr);
        ASSERT_EQ(lcf->currentIndex(), -1);
        const ListOutcome expected = stockOutcome(page(), lcf, c.keys);
        const ListOutcome got = runKeys(lcf, c.keys);
        EXPECT_EQ(got.index, expected.index);
        EXPECT_EQ(got.text, expected.text);
        EXPECT_EQ(got.open, expected.open);
        // What was typed stays while the list is open: the choice goes back to none.
        qobject_cast<DraftSurveyShipAddScreen *>(page())->controller()->fromAFTorMiddle.set(QString());
        settle();
    }
}

TEST_F(KeyboardTest, TheFirstUnitOfTheUnitConverterIsTakenAsAStockComboBoxTakesIt) {
    openTile("unit_converter_calc_title", "/UnitConverterScreen");
    ASSERT_FALSE(HasFatalFailure());
    auto *category = named<QComboBox>(page(), t("dropdown_button_form"));
    ASSERT_NE(category, nullptr);
    for (const OpenListCase &c : kOpenListCases) {
        SCOPED_TRACE(c.name);
        // Temperature offers its units with none chosen.
        const int temperature = category->findText(QStringLiteral("Temperature"));
        ASSERT_GE(temperature, 0);
        category->setCurrentIndex(temperature);
        settle();
        auto *from = named<QComboBox>(page(), t("dropdown_button_from"));
        ASSERT_NE(from, nullptr);
        ASSERT_EQ(from->currentIndex(), -1);
        ASSERT_EQ(from->itemText(0), "Celsius");
        const ListOutcome expected = stockOutcome(page(), from, c.keys);
        const ListOutcome got = runKeys(from, c.keys);
        EXPECT_EQ(got.index, expected.index);
        EXPECT_EQ(got.text, expected.text);
        EXPECT_EQ(got.open, expected.open);
        // The reset button: no category, no units.
        click(named<ColoredButton>(page(), "resetButton"));
    }
}

}  // namespace
}  // namespace orrin::road
