// The application used from the keyboard alone, as a user meets it: the
// keys go to whatever holds the focus (the open list of a drop-down while
// it is shown), on the real screens of the running application.
#include "app/controls/record_list_model.h"
#include "road_test_support.h"

#include "app/calculator_pages.h"
#include "app/controls/app_bar.h"
#include "app/controls/app_combo_box.h"
#include "data/records/initial_survey.h"
#include "data/records/ship.h"
#include "data/records/stowage_plan_port.h"
#include "modules/draft_survey/draft_survey_menu_screen.h"
#include "modules/stowage_plan/stowage_plan_port_screen.h"
#include "reports/report_pickers.h"
#include "reports/report_request_dialog.h"
#include "modules/draft_survey/ship_add_screen.h"
#include "modules/draft_survey/ship_controller.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QToolButton>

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

// ---------------------------------------------------------------------------
// Return and Enter press the focused button, once.

constexpr qint64 kShipId = 6032025090000100;
constexpr qint64 kPortId = 7032025101530250;

// Back to the home page, with no dialog open.
void goHome() {
    DialogHost::closeAll();
    settleEvents();
    Navigator *nav = Navigator::instance();
    while (nav->history().size() > 1 && nav->pop()) settleEvents();
}

// A stored ship and, for the survey menu, a stored initial survey of its port.
void storeShipAndSurvey() {
    Ship ship;
    ship.id = kShipId;
    ship.title = QStringLiteral("Aurora");
    ship.lbp = 100;
    ship.lightShip = 4500;
    ship.fromAFTorMiddle = QStringLiteral("From AFT");
    ASSERT_TRUE(recordBox<Ship>().put(BoxKey(QStringLiteral("aurora")), ship));
    InitialSurvey survey;
    survey.portId = kPortId;
    survey.netDispl = 1;
    if (recordBox<InitialSurvey>().length() == 0) {
        ASSERT_TRUE(recordBox<InitialSurvey>().add(survey));
    }
}

DraftSurveyMenuScreen *openSurveyMenu() {
    storeShipAndSurvey();
    auto *menu = Navigator::instance()->open<DraftSurveyMenuScreen>(kShipId, kPortId, QStringLiteral("Rotterdam"));
    settleEvents();
    return menu;
}

QAbstractButton *visibleButton(QWidget *root, const QString &name) {
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->isVisible() && (b->accessibleName() == name || b->objectName() == name)) return b;
    return nullptr;
}

// Opens the report dialog of the survey menu and, with `time`, the time
// picker from it, else the date picker.
QDialog *openPicker(bool time) {
    DraftSurveyMenuScreen *menu = openSurveyMenu();
    if (!menu) return nullptr;
    menu->reportButton()->click();
    settleEvents();
    auto *request = qobject_cast<ReportRequestDialog *>(DialogHost::top());
    if (!request) return nullptr;
    AppInputField *field = time ? request->timeField() : request->dateField();
    QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
    settleEvents();
    return DialogHost::top() != request ? DialogHost::top() : nullptr;
}

struct ReturnCase {
    const char *screen;
    const char *control;
    // From the home page to the screen; returns the control.
    std::function<QAbstractButton *()> reach;
    // What the press did (empty: the click alone is checked).
    std::function<void()> check;
};

QWidget *current() { return Navigator::instance()->currentPage(); }

// A stowage port, stored, opened on its list tab.
StowagePlanPortScreen *openStowageList() {
    StowagePlanPort port;
    port.id = kPortId;
    port.shipId = kShipId;
    port.title = QStringLiteral("Rotterdam");
    port.created = QStringLiteral("07-03-2025");
    const QString key = QStringLiteral("07032025101530250");
    EXPECT_TRUE(recordBox<StowagePlanPort>().put(BoxKey(key), port).ok());
    auto *screen = new StowagePlanPortScreen(key, port);
    Navigator::instance()->push(screen);
    settleEvents();
    screen->tabButton(1)->click();
    settleEvents();
    return screen;
}

// Opens the page of type `page` and finds its button `name` there.
QAbstractButton *buttonOnPage(const char *page, const char *name) {
    openPageByName(QString::fromLatin1(page));
    settleEvents();
    return visibleButton(current(), QString::fromLatin1(name));
}
QString currentRoute() { return Navigator::instance()->currentRoute(); }

const std::vector<ReturnCase> &returnCases() {
    static const std::vector<ReturnCase> cases = {
        {"home", "Feedback", [] { return visibleButton(current(), "Feedback"); },
         [] { EXPECT_EQ(currentRoute(), "/FeedbackScreen"); }},
        {"home", "Switch theme", [] { return visibleButton(current(), "Switch theme"); }, {}},
        {"home", "the first tile", [] { return static_cast<QAbstractButton *>(current()->findChild<MenuTile *>()); },
         [] { EXPECT_EQ(currentRoute(), "/DraftSurveyShipListScreen"); }},
        {"ship list", "Back", [] { return buttonOnPage("DraftSurveyShipListScreen", "Back"); },
         [] { EXPECT_EQ(currentRoute(), "/main"); }},
        {"ship list", "Add ship", [] { return buttonOnPage("DraftSurveyShipListScreen", "Add ship"); },
         [] { EXPECT_EQ(currentRoute(), "/DraftSurveyShipAddScreen"); }},
        {"add ship", "Save ship",
         [] {
             buttonOnPage("DraftSurveyShipListScreen", "Add ship")->click();
             settleEvents();
             return visibleButton(current(), "saveShip");
         },
         // An empty form stays, with its messages.
         [] { EXPECT_EQ(currentRoute(), "/DraftSurveyShipAddScreen"); }},
        {"oil tanks", "Download PDF Report", [] { return buttonOnPage("OilTankListScreen", "tankReport"); }, {}},
        {"survey menu", "Initial Survey card",
         [] {
             DraftSurveyMenuScreen *menu = openSurveyMenu();
             return menu ? static_cast<QAbstractButton *>(menu->initialSurveyCard()) : nullptr;
         },
         [] { EXPECT_EQ(currentRoute(), "/InitialSurveyScreen"); }},
        {"survey menu", "Download PDF Report",
         [] {
             DraftSurveyMenuScreen *menu = openSurveyMenu();
             return menu ? static_cast<QAbstractButton *>(menu->reportButton()) : nullptr;
         },
         [] { EXPECT_NE(qobject_cast<ReportRequestDialog *>(DialogHost::top()), nullptr); }},
        {"initial survey", "Next",
         [] {
             DraftSurveyMenuScreen *menu = openSurveyMenu();
             if (!menu) return static_cast<QAbstractButton *>(nullptr);
             menu->initialSurveyCard()->click();
             settleEvents();
             return visibleButton(current(), "surveyNextButton");
         },
         [] { EXPECT_NE(visibleButton(current(), "surveyBackButton"), nullptr) << "the second step shows"; }},
        {"stowage port", "Add item",
         [] { return static_cast<QAbstractButton *>(openStowageList()->addButton()); },
         [] { EXPECT_NE(DialogHost::top(), nullptr) << "the entry dialog opens"; }},
        // A dialog's own button takes Return itself: still one press.
        {"stowage entry dialog", "Add entry",
         [] {
             openStowageList()->addButton()->click();
             settleEvents();
             return DialogHost::top() ? visibleButton(DialogHost::top(), "Add entry") : nullptr;
         },
         {}},
        {"date picker", "OK",
         [] {
             auto *picker = qobject_cast<ReportDatePickerDialog *>(openPicker(false));
             return picker ? static_cast<QAbstractButton *>(picker->okButton()) : nullptr;
         },
         [] {
             auto *request = qobject_cast<ReportRequestDialog *>(DialogHost::top());
             ASSERT_NE(request, nullptr) << "the picker closes";
             EXPECT_EQ(request->dateField()->text(), "2025-03-07");  // the test clock's today
         }},
        {"time picker", "OK",
         [] {
             auto *picker = qobject_cast<ReportTimePickerDialog *>(openPicker(true));
             return picker ? static_cast<QAbstractButton *>(picker->okButton()) : nullptr;
         },
         [] {
             auto *request = qobject_cast<ReportRequestDialog *>(DialogHost::top());
             ASSERT_NE(request, nullptr) << "the picker closes";
             EXPECT_NE(request->timeField()->text(), "Pick a time");
         }},
    };
    return cases;
}

TEST_F(KeyboardTest, ReturnAndEnterPressTheFocusedButtonOnce) {
    reachHome();
    ASSERT_FALSE(HasFatalFailure());
    const Key keys[] = {{Qt::Key_Return}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const ReturnCase &c : returnCases()) {
        for (const Key &k : keys) {
            SCOPED_TRACE(std::string(c.screen) + " / " + c.control + (k.key == Qt::Key_Return ? " / Return" : " / Enter"));
            goHome();
            QAbstractButton *button = c.reach();
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isVisible());
            button->setFocus(Qt::TabFocusReason);
            settleEvents();
            ASSERT_EQ(QApplication::focusWidget(), button);
            int clicks = 0;
            QPointer<QAbstractButton> pressed(button);
            const QMetaObject::Connection counting =
                QObject::connect(button, &QAbstractButton::clicked, button, [&clicks] { ++clicks; });
            press(k.key, k.mods);
            EXPECT_EQ(clicks, 1);
            // A held key repeats: the press is not run again.
            if (pressed && pressed->hasFocus()) {
                QKeyEvent repeat(QEvent::KeyPress, k.key, k.mods, QString(), true);
                QApplication::sendEvent(pressed, &repeat);
                settleEvents();
                EXPECT_EQ(clicks, 1) << "after a repeated key";
            }
            if (c.check) c.check();
            if (pressed) QObject::disconnect(counting);
        }
    }
}

// ---------------------------------------------------------------------------
// A record added to a long list is shown, as the list's current row.

TEST_F(KeyboardTest, AShipAddedToALongListIsShownAsTheCurrentRow) {
    // 32 ships stored, the list in a small window.
    for (int i = 0; i < 32; ++i) {
        Ship ship;
        ship.id = kShipId + i;
        ship.title = QStringLiteral("Ship %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        ship.created = QStringLiteral("07-03-2025");
        ASSERT_TRUE(recordBox<Ship>().put(BoxKey(QStringLiteral("ship%1").arg(i)), ship));
    }
    window->resize(640, 480);
    reachHome();
    ASSERT_FALSE(HasFatalFailure());
    openPageByName(QStringLiteral("DraftSurveyShipListScreen"));
    settle();
    auto *view = current()->findChild<RecordListView *>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->model()->rowCount(), 32);
    ASSERT_EQ(view->verticalScrollBar()->value(), 0);

    // The 33rd ship, typed into the add page and saved with Return.
    QAbstractButton *add = visibleButton(current(), "Add ship");
    ASSERT_NE(add, nullptr);
    add->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_EQ(currentRoute(), "/DraftSurveyShipAddScreen");
    QWidget *form = current();
    type(named<AppInputField>(form, "shipTitle"), "Zephyr");
    type(named<AppInputField>(form, "lightShip"), "4500");
    type(named<AppInputField>(form, "lbp"), "100");
    auto *lcf = named<QComboBox>(form, "lcfReference");
    ASSERT_NE(lcf, nullptr);
    lcf->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    for (const char *mark : {"dF", "dM", "dA"}) type(named<AppInputField>(form, mark), "0");
    for (const char *exact : {"Exact on FP", "Exact on MP", "Exact on AP"}) click(named<QRadioButton>(form, exact));
    QAbstractButton *save = visibleButton(form, "saveShip");
    ASSERT_NE(save, nullptr);
    save->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_EQ(currentRoute(), "/DraftSurveyShipListScreen") << "the add page closes after the save";
    settle();

    ASSERT_EQ(view->model()->rowCount(), 33);
    const int row = view->recordModel()->titles().indexOf("Zephyr");
    ASSERT_GE(row, 0);
    EXPECT_EQ(view->currentIndex().row(), row);
    const QRect shown = view->visualRect(view->model()->index(row, 0));
    EXPECT_TRUE(view->viewport()->rect().contains(shown))
        << "row at " << shown.y() << ".." << shown.bottom() << " in a viewport of " << view->viewport()->height();
    // A screen reader's focus follows: the new card is the list's focused row.
    view->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->focusChild(), nullptr);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "Zephyr");
}

}  // namespace
}  // namespace orrin::road
