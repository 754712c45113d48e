// The cargo trimming port screen driven as a user would: a new case, the
// worked case typed, saved, shown on its card, reopened with equal results
// and deleted; the refusals of the save; Tab order and accessible names.
#include "accessible_texts.h"
#include "record_list_driver.h"
#include "ship_port_pages_fixture.h"
#include "tab_walk.h"

#include "app/controls/colored_button.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/empty_state.h"
#include "app/controls/result_box.h"
#include "app/ui/dialogs.h"
#include "data/box/box_database.h"
#include "app/ui/controller_registry.h"
#include "app/ui/overlays.h"
#include "modules/cargo_trimming/cargo_trimming_hold_choice.h"
#include "modules/cargo_trimming/cargo_trimming_hold_data_panel.h"
#include "modules/cargo_trimming/cargo_trimming_lists.h"
#include "modules/cargo_trimming/cargo_trimming_port_card.h"
#include "modules/cargo_trimming/cargo_trimming_port_controller.h"
#include "modules/cargo_trimming/cargo_trimming_port_screen.h"
#include "modules/calculators/calculators_registration.h"
#include "modules/calculators/interpolation/interpolation_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAccessibleActionInterface>
#include <QScrollArea>
#include <QScrollBar>
#include "user_input.h"
#include <QLabel>
#include <QToolButton>
#include <QSet>
#include <QTest>

namespace orrin::test {
namespace {

// The worked case: field, text.
const QList<QPair<QString, QString>> kWorkedCase{
    {"remainedCargo", "1000"}, {"requestedTrim", "1"}, {"lbp", "180"},   {"fwdLeft", "7.98"},
    {"fwdRight", "8.02"},      {"midLeft", "8.2"},     {"midRight", "8.2"}, {"aftLeft", "8.48"},
    {"aftRight", "8.52"},      {"lcgFirst", "30"},     {"lcgSecond", "-10"}, {"lcf", "2"},
    {"tpc", "50"},             {"mtc", "200"}};

// Helpers that go through the real list and screen: add a case, open it by tapping its row, choose
// holds and type fields. The pointers they return belong to the navigation, so a screen pointer is
// not to be used once its page is closed.
class CargoTrimmingPortScreenTest : public ShipPortPagesTest {
protected:
    // The port list of ship 42 with one case added through its sheet.
    CargoTrimmingPortListScreen *listWithOneCase() {
        auto *list = nav()->open<CargoTrimmingPortListScreen>(42);
        // The name has to be in the field before addPort, which creates the case from it.
        list->controller()->portNameField.setText("Santos");
        EXPECT_TRUE(list->controller()->addPort(42));
        settle();
        return list;
    }
    CargoTrimmingPortScreen *openCase(CargoTrimmingPortListScreen *list) {
        tapRow(list->listView(), 0);
        (**clock_).advance(100);
        settle();  // the controller loads after the first frame
        // Gives null when the tap opened some other page, so callers check the result before using
        // it.
        return qobject_cast<CargoTrimmingPortScreen *>(nav()->currentPage());
    }
    static void choose(CargoTrimmingHoldChoice *choice, const QString &hold) {
        QComboBox *combo = choice->comboBox();
        // A name that is not in the list gives index -1, which clears the choice instead of
        // failing; spell the hold as the list does.
        combo->setCurrentIndex(combo->findText(hold));
    }
    // Results are looked up by a fixed row key. "first hold" stays the key even when the row is
    // labelled with the chosen hold, such as "CH 7, MT".
    static QString shown(CargoTrimmingPortScreen *s, const QString &row) { return s->result(row)->shownText(); }
    void typeWorkedCase(CargoTrimmingPortScreen *s) {
        choose(s->firstHold(), "CH 7");
        choose(s->secondHold(), "CH 3");
        // typeInto replaces the text already there, so the helper also works on a case that has
        // values, and single fields can be retyped later.
        for (const auto &[name, text] : kWorkedCase) typeInto(s->numberField(name), text);
    }
};

TEST_F(CargoTrimmingPortScreenTest, NewCaseOpensWithItsNameAndNothingElse) {
    CargoTrimmingPortScreen *s = openCase(listWithOneCase());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title(), "Santos");
    EXPECT_EQ(s->nameField()->text(), "Santos");
    EXPECT_EQ(s->firstHold()->comboBox()->currentIndex(), -1);
    EXPECT_EQ(s->secondHold()->comboBox()->currentIndex(), -1);
    // Inputs that were not entered are blank, while the results below read 0.0. The quantities
    // show 0.0 and not a dash even with both LCGs missing, because without cargo there is nothing
    // to split.
    for (AppInputField *f : s->numberFields()) EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();
    for (const char *row : {"FWD, m", "MID, m", "AFT, m", "Trim (present), m", "first hold", "second hold",
                            "FWD Draft, m", "AFT Draft, m"})
        EXPECT_EQ(shown(s, row), "0.0") << row;
    EXPECT_FALSE(s->autoDataSwitch()->isChecked());
    EXPECT_FALSE(s->holdDataPanel()->isVisible());
}

TEST_F(CargoTrimmingPortScreenTest, WorkedCaseSavedShowsOnItsCardAndReopensEqual) {
    CargoTrimmingPortListScreen *list = listWithOneCase();
    CargoTrimmingPortScreen *s = openCase(list);
    ASSERT_TRUE(s);
    typeWorkedCase(s);
    const QMap<QString, QString> expected{{"FWD, m", "8.0"},        {"MID, m", "8.2"},        {"AFT, m", "8.5"},
                                          {"Trim (present), m", "0.5"}, {"first hold", "550.0"}, {"second hold", "450.0"},
                                          {"FWD Draft, m", "7.944"},  {"AFT Draft, m", "8.944"}};
    for (auto it = expected.begin(); it != expected.end(); ++it) EXPECT_EQ(shown(s, it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(s->findChildren<QLabel *>("rowLabel").size() >= 2, true);
    // The accessible name follows the choice: the row is announced by the hold it loads, not by
    // its place.
    EXPECT_EQ(s->result("first hold")->accessibleName(), "CH 7, MT");

    // Requested trim 0: the split that reaches the even keel.
    typeInto(s->numberField("requestedTrim"), "0");
    EXPECT_EQ(shown(s, "first hold"), "50.0");
    EXPECT_EQ(shown(s, "second hold"), "950.0");
    EXPECT_EQ(shown(s, "FWD Draft, m"), "8.456");
    // Puts the worked case back, since the card and the reopened screen are compared with its
    // results.
    typeInto(s->numberField("requestedTrim"), "1");

    QTest::mouseClick(s->saveButton(), Qt::LeftButton);
    settle();
    // Compares the page itself: the save must return to the list it came from, not open a new one.
    ASSERT_EQ(nav()->currentPage(), list) << "the save closes the screen";
    ASSERT_EQ(list->rowCount(), 1);
    // The card keeps a fixed order: first hold and its quantity, second hold and its quantity,
    // then the forward and aft drafts.
    EXPECT_EQ(list->listModel()->row(0).results, (QStringList{"CH 7", "550.0", "CH 3", "450.0", "7.944", "8.944"}));

    CargoTrimmingPortScreen *again = openCase(list);
    ASSERT_TRUE(again);
    for (const auto &[name, text] : kWorkedCase) {
        const QString stored = again->numberField(name)->text();
        // Compared as numbers because a reopened field is formatted anew: "180" was typed and
        // "180.0" comes back.
        EXPECT_EQ(stored.toDouble(), text.toDouble()) << name.toStdString();
    }
    EXPECT_EQ(again->numberField("lbp")->text(), "180.0");
    EXPECT_EQ(again->firstHold()->comboBox()->currentText(), "CH 7");
    EXPECT_EQ(again->secondHold()->comboBox()->currentText(), "CH 3");
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(shown(again, it.key()), it.value()) << it.key().toStdString();

    // Delete: asked, then gone from the list.
    QTest::mouseClick(again->deleteButton(), Qt::LeftButton);
    auto *dialog = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_TRUE(dialog);
    // The delete button on the screen just opens the question; the case is removed when the
    // dialog's own button is clicked.
    dialog->deleteButton()->click();
    settle();
    EXPECT_EQ(nav()->currentPage(), list);
    EXPECT_EQ(Toasts::last(), "Your data has been successfully deleted!");
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_TRUE(list->emptyState()->isVisible());
}

// Every field of the stored case, as the box holds it and as it reads back
// after the record database is opened again.
TEST_F(CargoTrimmingPortScreenTest, CaseIsStoredFieldByFieldUnderItsKeyAndReadsBackAfterARestart) {
    CargoTrimmingPortListScreen *list = listWithOneCase();
    TypedBox<CargoTrimmingPort> box = recordBox<CargoTrimmingPort>();
    ASSERT_EQ(box.values().size(), 1u);
    const CargoTrimmingPort added = box.values().front();
    ASSERT_TRUE(added.storedKey);
    // Copied out because the key is used twice more: to find the saved case and to find it again
    // after the database has been reopened.
    const BoxKey key = *added.storedKey;
    // The new case: hold names empty, the four results 0.0, nothing else.
    EXPECT_EQ(added.shipId, 42);
    EXPECT_EQ(added.chChoiceFirst, QString());
    EXPECT_EQ(added.chChoiceSecond, QString());
    // The results start as 0.0 while the inputs below start without a value, so a blank field can
    // be told from an entered 0 when the case is opened.
    for (auto field : {&CargoTrimmingPort::chFirst, &CargoTrimmingPort::chSecond, &CargoTrimmingPort::fwdDraft,
                       &CargoTrimmingPort::aftDraft})
        EXPECT_EQ(added.*field, 0.0);
    for (auto field : {&CargoTrimmingPort::remainedCargo, &CargoTrimmingPort::requestedTrim, &CargoTrimmingPort::lbp,
                       &CargoTrimmingPort::fwdLeft, &CargoTrimmingPort::fwdRight, &CargoTrimmingPort::midLeft,
                       &CargoTrimmingPort::midRight, &CargoTrimmingPort::aftLeft, &CargoTrimmingPort::aftRight,
                       &CargoTrimmingPort::lcgFirst, &CargoTrimmingPort::lcgSecond, &CargoTrimmingPort::lcf,
                       &CargoTrimmingPort::tpc, &CargoTrimmingPort::mtc})
        EXPECT_FALSE(added.*field);
    EXPECT_FALSE(added.autoData || added.fileUrlData || added.fileUploadedData);

    CargoTrimmingPortScreen *s = openCase(list);
    ASSERT_TRUE(s);
    typeWorkedCase(s);
    // Turns auto data on without picking a file. This is stored as it is: the flag true, the
    // upload flag false and the file path as "NONE".
    QTest::mouseClick(s->autoDataSwitch(), Qt::LeftButton);
    (**clock_).setNow(QDateTime(QDate(2025, 3, 9), QTime(8, 0)));
    QTest::mouseClick(s->saveButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(nav()->currentPage(), list);

    ASSERT_EQ(box.values().size(), 1u) << "the save replaces the case under its key";
    CargoTrimmingPort expected;
    // The id is taken from the added case: a save must keep it and the key, and change just the
    // contents.
    expected.id = added.id;
    expected.shipId = 42;
    expected.title = "Santos";
    expected.chChoiceFirst = "CH 7";
    expected.chChoiceSecond = "CH 3";
    expected.remainedCargo = 1000;
    expected.requestedTrim = 1;
    expected.lbp = 180;
    expected.fwdLeft = 7.98;
    expected.fwdRight = 8.02;
    expected.midLeft = 8.2;
    expected.midRight = 8.2;
    expected.aftLeft = 8.48;
    expected.aftRight = 8.52;
    expected.lcgFirst = 30;
    expected.lcgSecond = -10;
    expected.lcf = 2;
    expected.tpc = 50;
    expected.mtc = 200;
    expected.chFirst = 550.0;
    expected.chSecond = 450.0;
    expected.fwdDraft = 7.944;
    expected.aftDraft = 8.944;
    // The date is that of the test clock at the moment of the save, written day first. The clock
    // is therefore set before the save button is clicked.
    expected.created = "09-03-2025";
    expected.autoData = true;
    expected.fileUrlData = "NONE";
    expected.fileUploadedData = false;
    // Compares the whole record at once, so a field saved under the wrong name or left out shows
    // up even if the screen would hide it.
    const std::optional<CargoTrimmingPort> saved = box.get(key);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, expected) << saved->toString().toStdString();

    // Imitates a restart, from the outside in: dialogs, window and controllers go before the boxes
    // close, as the controllers work on those records. After this the list and screen pointers are
    // dangling; just the key and the expected record are still used.
    DialogHost::closeAll();
    window_.reset();
    settle();
    ControllerRegistry::instance().clear();
    closeAllRecordBoxes();
    // Both calls return an error text, empty on success. The storage has to be registered again
    // after the database is opened and before a box is asked for.
    ASSERT_EQ(initRecordDatabase(), QString());
    ASSERT_EQ(registerStorage(), QString());
    // Takes a fresh box, since the one used above belongs to the database that was closed.
    const std::optional<CargoTrimmingPort> reread = recordBox<CargoTrimmingPort>().get(key);
    ASSERT_TRUE(reread);
    EXPECT_EQ(*reread, expected) << reread->toString().toStdString();
}

TEST_F(CargoTrimmingPortScreenTest, SaveRefusesAnEmptyOrUnreadableField) {
    CargoTrimmingPortListScreen *list = listWithOneCase();
    CargoTrimmingPortScreen *s = openCase(list);
    typeWorkedCase(s);
    // Besides the blank field this covers "-" and ".", the beginnings of a number that do not yet
    // make one. They must be refused and not stored as 0.
    for (const QString &text : {QString(), QStringLiteral("-"), QStringLiteral(".")}) {
        typeInto(s->numberField("tpc"), text);
        QTest::mouseClick(s->saveButton(), Qt::LeftButton);
        settle();
        EXPECT_EQ(nav()->currentPage(), s) << text.toStdString();
        EXPECT_EQ(s->numberField("tpc")->errorText(), "Obligatory field") << text.toStdString();
        // The error marks the offending field alone, and the others keep their text as typed:
        // "200" is not reformatted to "200.0" by a refused save.
        EXPECT_EQ(s->numberField("mtc")->errorText(), QString());
        EXPECT_EQ(s->numberField("mtc")->text(), "200");
    }
    // The stored case is untouched by the refused saves.
    auto *controller = s->controller();
    // Reads the record and not the screen: tpc had no value when the case was added and must still
    // have none, so nothing was written before the check failed.
    EXPECT_FALSE(controller->portRecords.get(BoxKey(controller->recordKey()))->tpc);
}

TEST_F(CargoTrimmingPortScreenTest, NoHoldChosenIsRefusedTheSameHoldTwiceIsNot) {
    CargoTrimmingPortListScreen *list = listWithOneCase();
    CargoTrimmingPortScreen *s = openCase(list);
    // All the numbers are in place, so the missing holds are the one reason left for the refusal.
    for (const auto &[name, text] : kWorkedCase) typeInto(s->numberField(name), text);
    QTest::mouseClick(s->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(nav()->currentPage(), s);
    EXPECT_EQ(s->firstHold()->errorText(), "Obligatory field");
    EXPECT_EQ(s->secondHold()->errorText(), "Obligatory field");
    // The same hold in both: equal LCGs give no split, which shows as none.
    choose(s->firstHold(), "CH 2");
    choose(s->secondHold(), "CH 2");
    // Choosing a hold by hand does not fill in its LCG, so the second one is typed to match the
    // first at 30. The span is then 0 and the split has no value.
    typeInto(s->numberField("lcgSecond"), "30");
    EXPECT_FALSE(s->result("first hold")->hasValue());
    EXPECT_EQ(shown(s, "first hold"), "—");
    // A result without a value does not block the save; the obligatory fields are the inputs.
    QTest::mouseClick(s->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(nav()->currentPage(), list);
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_TRUE(list->listModel()->row(0).results.isEmpty()) << "a case without a split shows no results block";
}

TEST_F(CargoTrimmingPortScreenTest, BackDiscardsAndTheTitleKeepsTheOpenedName) {
    CargoTrimmingPortListScreen *list = listWithOneCase();
    CargoTrimmingPortScreen *s = openCase(list);
    typeInto(s->nameField(), "Santos 2");
    // The title shows the name the case was opened with and does not follow the typing, which may
    // still be discarded.
    EXPECT_EQ(s->title(), "Santos");
    typeInto(s->numberField("lbp"), "180");
    // Leaves without saving. The name and LBP typed above must both be gone when the case is
    // opened again.
    closeCurrentRoute();
    settle();
    CargoTrimmingPortScreen *again = openCase(list);
    EXPECT_EQ(again->nameField()->text(), "Santos");
    EXPECT_EQ(again->numberField("lbp")->text(), QString());
}

TEST_F(CargoTrimmingPortScreenTest, InterpolationButtonOpensTheLinearCalculatorAboveTheCase) {
    // The calculators' pages, as the application registers them at start.
    registerCalculatorPages();
    CargoTrimmingPortScreen *s = openCase(listWithOneCase());
    // An unsaved text serves as a marker: it survives if the calculator is put on top of the case,
    // and is lost if the case is closed and loaded again.
    s->controller()->remainedCargo.text.setText(QStringLiteral("1234"));
    EXPECT_EQ(s->interpolationButton()->label(), "INTERPOLATION CALCULATOR");
    QTest::mouseClick(s->interpolationButton(), Qt::LeftButton);
    settle();
    EXPECT_NE(qobject_cast<LinearInterpolationScreen *>(nav()->currentPage()), nullptr);
    // Going back returns to the case as it was.
    nav()->pop();
    settle();
    EXPECT_EQ(nav()->currentPage(), s);
    EXPECT_EQ(s->controller()->remainedCargo.text.text(), QStringLiteral("1234"));
}

TEST_F(CargoTrimmingPortScreenTest, TabWalksTheFormInReadingOrder) {
    CargoTrimmingPortScreen *s = openCase(listWithOneCase());
    for (bool autoData : {false, true}) {
        // Both flags are set together, since the apply button appears only with a file uploaded.
        // The form then has three stops more, 23 instead of 20.
        s->controller()->autoData.set(autoData);
        s->controller()->fileUploadedData.set(autoData);
        settle();
        // Keyboard focus needs an active window; without one QApplication::focusWidget() can be
        // null and the key presses have no target.
        window_->activateWindow();
        const QList<QWidget *> order = s->focusOrder();
        ASSERT_EQ(order.size(), autoData ? 23 : 20);
        // After the form, the app bar, then round to the name: no other stop, none without a name.
        EXPECT_EQ(testing::tabWalk(s, order.front()).mid(order.size()), QStringList({"Back", "Delete"}));
        order.front()->setFocus(Qt::TabFocusReason);
        for (int i = 1; i < order.size(); ++i) {
            // The key goes to whatever has the focus at that moment, as with a real keyboard. The
            // first wrong stop ends the test, because each later one would be off as well.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), order[i])
                << "stop " << i << " after " << order[i - 1]->accessibleName().toStdString();
        }
    }
}

TEST_F(CargoTrimmingPortScreenTest, EveryInputIsNamedByItsLabels) {
    CargoTrimmingPortScreen *s = openCase(listWithOneCase());
    // No two inputs or results share a name, before the holds are chosen too.
    auto expectNamesUnique = [s](const char *when) {
        QStringList names;
        for (AppInputField *f : s->numberFields()) names << f->lineEdit()->accessibleName();
        for (ResultBox *box : s->findChildren<ResultBox *>()) names << box->accessibleName();
        names << s->firstHold()->comboBox()->accessibleName() << s->secondHold()->comboBox()->accessibleName();
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size())
            << when << ": " << names.join(" | ").toStdString();
    };
    expectNamesUnique("no hold chosen");
    EXPECT_EQ(s->result("second hold")->accessibleName(), "Second hold, MT");
    // Chooses one hold only, so the table below covers both forms: the first LCG is named after
    // "CH 1" and the second still after its place.
    choose(s->firstHold(), "CH 1");
    expectNamesUnique("one hold chosen");
    const QMap<QString, QString> names{
        {"remainedCargo", "Remained Cargo, mt"}, {"requestedTrim", "Requested Trim, m"}, {"lbp", "LBP, m"},
        {"fwdLeft", "FWD, L"},   {"fwdRight", "FWD, R"},   {"midLeft", "MID, L"},  {"midRight", "MID, R"},
        {"aftLeft", "AFT, L"},   {"aftRight", "AFT, R"},   {"lcgFirst", "LCG, m CH 1, m"},
        {"lcgSecond", "LCG, m second hold, m"}, {"lcf", "LCF, m, FM midel, m"}, {"tpc", "TPC, mt, For average MID"},
        {"mtc", "MTC, For average MID"}};
    for (auto it = names.begin(); it != names.end(); ++it)
        EXPECT_EQ(s->numberField(it.key())->lineEdit()->accessibleName(), it.value()) << it.key().toStdString();
    EXPECT_EQ(s->nameField()->editor()->accessibleName(), "Name port");
    EXPECT_EQ(s->firstHold()->comboBox()->accessibleName(), "First hold");
    EXPECT_EQ(s->autoDataSwitch()->accessibleName(), "Auto data");
    // The two links show the same file name; each is named after its row.
    EXPECT_EQ(s->holdDataPanel()->downloadButton()->accessibleName(), "Download (Example) - Data.xlsx");
    EXPECT_EQ(s->holdDataPanel()->uploadButton()->accessibleName(), "Upload - Data.xlsx");
    EXPECT_EQ(s->result("Trim (present), m")->accessibleName(), "Trim (present), m");
    EXPECT_EQ(s->deleteButton()->accessibleName(), "Delete");
    // Icons are named by what they show, never by their private-use glyph.
    for (QLabel *label : s->findChildren<QLabel *>()) {
        // Hidden labels are skipped, as they are not announced. A visible one without an
        // accessible name is judged by its text, which is what would be read out instead.
        if (!label->isVisible()) continue;
        const QString name = label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        for (QChar ch : name) EXPECT_FALSE(ch.category() == QChar::Other_PrivateUse) << label->objectName().toStdString();
    }
}

}  // namespace
}  // namespace orrin::test

namespace orrin::test {
namespace {

// The hold drop-downs as a user meets them: a wheel over an unfocused one
// scrolls the form and keeps the hold; assistive technology hears the
// drop-down's name and its hold as the value; the quantity rows name the
// hold by its place until one is chosen.
TEST_F(CargoTrimmingPortScreenTest, HoldChoicesKeepTheirHoldUnderTheWheelAndSayWhatTheyAre) {
    CargoTrimmingPortScreen *s = openCase(listWithOneCase());
    ASSERT_TRUE(s);
    auto rowLabels = [s] {
        QStringList out;
        // Picks out the quantity rows by their ending. The result is compared as an ordered list,
        // so the first hold's label has to come before the second's among the children.
        for (QLabel *l : s->findChildren<QLabel *>())
            if (l->text().endsWith(", MT")) out << l->text();
        return out;
    };
    EXPECT_EQ(rowLabels(), (QStringList{"First hold, MT", "Second hold, MT"}));
    QComboBox *first = s->firstHold()->comboBox();
    choose(s->firstHold(), "CH 3");
    EXPECT_EQ(rowLabels(), (QStringList{"CH 3, MT", "Second hold, MT"}));
    EXPECT_EQ(testing::accessibleNameOf(first), "First hold");
    EXPECT_EQ(testing::accessibleValueOf(first), "CH 3");

    // Moves the focus away from the drop-downs, as the rule is about a wheel turned over one that
    // is not focused.
    s->nameField()->setFocus();
    QScrollBar *bar = s->scrollArea()->verticalScrollBar();
    // If the form fitted the window there would be nothing to scroll, and the last check could not
    // tell a forwarded wheel from a swallowed one.
    ASSERT_GT(bar->maximum(), 0);
    const int before = bar->value();
    testing::turnWheel(first, 1);
    // The second drop-down has no choice yet, so this also shows that the wheel does not make a
    // first one.
    testing::turnWheel(s->secondHold()->comboBox(), 1);
    EXPECT_EQ(s->controller()->chChoiceFirst(), "CH 3");
    EXPECT_EQ(s->controller()->chChoiceSecond(), "");
    EXPECT_GT(bar->value(), before) << "the form scrolled instead";

    // Through assistive technology: the focus, then the keys.
    ASSERT_TRUE(testing::runAccessibleAction(first, QAccessibleActionInterface::setFocusAction()));
    EXPECT_TRUE(first->hasFocus());
    // With the focus the keys do change the hold: one step down from CH 3 is CH 4, and the
    // controller takes it over at once.
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_EQ(s->controller()->chChoiceFirst(), "CH 4");
}

}  // namespace
}  // namespace orrin::test

namespace orrin::test {
namespace {

// In Russian assistive technology hears the case screen's own names in
// Russian: the hold drop-downs, the "Auto data" switch and the app bar's
// "Delete"; the shown labels stay as they are.
TEST_F(CargoTrimmingPortScreenTest, InRussianTheAccessibleTextsAreRussian) {
    // Installed before the case is opened, so that the screen is built with the Russian texts from
    // the start.
    Translator::install(QStringLiteral("ru_RU"), AppTranslations::keys());
    CargoTrimmingPortScreen *s = openCase(listWithOneCase());
    ASSERT_TRUE(s);
    // The helper returns the English texts it still finds, so an empty list means that none of the
    // listed ones is left.
    EXPECT_EQ(englishAccessibleTexts(s, kFormerlyEnglishAccessibleTexts), QStringList());
    const struct {
        QWidget *control;
        const char *key;
    } named[] = {{s->firstHold()->comboBox(), "cargo_trimming_first_hold"},
                 {s->secondHold()->comboBox(), "cargo_trimming_second_hold"},
                 {s->autoDataSwitch(), "auto_data"},
                 {s->deleteButton(), "list_action_delete"}};
    for (const auto &n : named) {
        SCOPED_TRACE(n.key);
        // The first check ties the control to its key. The second makes sure that the key has a
        // Russian text of its own; if t() returned the English one, the first check would pass all
        // the same.
        EXPECT_EQ(testing::accessibleNameOf(n.control), t(n.key));
        EXPECT_NE(t(n.key), englishTranslations().value(QString::fromLatin1(n.key)));
    }
}

}  // namespace
}  // namespace orrin::test
