// The "Calc" tab of a stowage plan port: the capacities as typed, the
// pickers, save and reopen, refused saves, the delete, Tab order and names.
#include "stowage_port_fixture.h"

#include "app/controls/colored_button.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/report_labels.h"
#include "app/controls/result_box.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "data/log_book_item.h"
#include "data/settings_service.h"
#include "modules/stowage_plan/log_book_items_controller.h"
#include "modules/stowage_plan/stowage_plan_calc_tab.h"
#include "modules/stowage_plan/stowage_plan_port_controller.h"
#include "reports/report_pickers.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace orrin::test {
namespace {

using StowageCalcTabTest = StowagePortTest;

// Covers the converted factor, the nine capacities and both totals, so it suits only states in
// which all of them read the same.
void expectAllResults(StowagePlanCalcTab *tab, const QString &text) {
    EXPECT_EQ(tab->convertedSfBox()->shownText(), text);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(tab->capacityBox(i)->shownText(), text) << "CH " << i + 1;
    EXPECT_EQ(tab->totalWeightBox()->shownText(), text);
    EXPECT_EQ(tab->totalCapacityBox()->shownText(), text);
}

// A port that was never filled in shows blank inputs, while the results already read "0.0". The
// add button follows the tab: it is hidden on tab 0 and visible on tab 1.
TEST_F(StowageCalcTabTest, ANewPortShowsItsNameEmptyFieldsAndZeroResults) {
    storeNewPort();
    StowagePlanPortScreen *s = openPort();
    ASSERT_TRUE(s);
    StowagePlanCalcTab *tab = s->calcTab();
    EXPECT_EQ(s->appBar()->title(), "Rotterdam");
    EXPECT_EQ(tab->nameField()->text(), "Rotterdam");
    EXPECT_EQ(tab->sfField()->text(), "");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(tab->weightField(i)->text(), "");
    EXPECT_EQ(tab->dateButton()->label(), "Date");
    EXPECT_EQ(tab->timeButton()->label(), "Time");
    expectAllResults(tab, "0.0");
    EXPECT_EQ(s->tabIndex(), 0);
    EXPECT_TRUE(s->tabButton(0)->isChecked());
    EXPECT_FALSE(s->addButton()->isVisible());
    click(s->tabButton(1));
    EXPECT_EQ(s->tabIndex(), 1);
    EXPECT_TRUE(s->addButton()->isVisible());
    click(s->tabButton(0));
    EXPECT_FALSE(s->addButton()->isVisible());
}

// Runs the numbers of the calculation tests through the real fields, so it also covers reading the
// typed text and formatting the results. The results are read without a save, because they follow
// each edit.
TEST_F(StowageCalcTabTest, CapacitiesTakeTheWeightsInLongTons) {
    storeNewPort();
    StowagePlanCalcTab *tab = openPort()->calcTab();
    typeInto(tab->sfField(), "45");
    EXPECT_EQ(tab->convertedSfBox()->shownText(), "1.274");
    typeInto(tab->weightField(0), "100");
    typeInto(tab->weightField(1), "250,5");  // the comma is typed as a point
    typeInto(tab->weightField(3), "1000");
    typeInto(tab->weightField(8), "33.3");
    EXPECT_EQ(tab->weightField(1)->text(), "250.5");
    EXPECT_EQ(tab->capacityBox(0)->shownText(), "125.388");  // not 127.4
    EXPECT_EQ(tab->capacityBox(1)->shownText(), "314.097");
    // Hold 3 was left blank and counts as 0 in its own capacity and in both totals.
    EXPECT_EQ(tab->capacityBox(2)->shownText(), "0.0");
    EXPECT_EQ(tab->capacityBox(3)->shownText(), "1253.879");
    EXPECT_EQ(tab->capacityBox(8)->shownText(), "41.754");
    EXPECT_EQ(tab->totalWeightBox()->shownText(), "1383.8");
    EXPECT_EQ(tab->totalCapacityBox()->shownText(), "1735.118");

    // No factor: no capacities, the weights still add up.
    typeInto(tab->sfField(), "");
    EXPECT_EQ(tab->convertedSfBox()->shownText(), "0.0");
    EXPECT_EQ(tab->capacityBox(0)->shownText(), "0.0");
    EXPECT_EQ(tab->totalCapacityBox()->shownText(), "0.0");
    // The weight total does not use the factor, so clearing the factor leaves it unchanged.
    EXPECT_EQ(tab->totalWeightBox()->shownText(), "1383.8");
}

// The totals add the nine values in hold order from the first: capacities
// that are each -0.0 total -0.0, with its sign.
TEST_F(StowageCalcTabTest, TotalsAddTheNineValuesFromTheFirst) {
    storeNewPort();
    StowagePlanCalcTab *tab = openPort()->calcTab();
    typeInto(tab->sfField(), "45");
    // Each capacity comes to about -0.000125, which rounds to zero at three decimals but keeps its
    // minus sign.
    for (int i = 0; i < 9; ++i) typeInto(tab->weightField(i), "-0.0001");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(tab->capacityBox(i)->shownText(), "-0.0") << "CH " << i + 1;
    // A sum started from 0.0 would lose the sign, since 0.0 + -0.0 is 0.0. Starting from the first
    // capacity keeps it.
    EXPECT_EQ(tab->totalCapacityBox()->shownText(), "-0.0");
    // Nine times -0.0001 is -0.0009, shown as -0.001 at three decimals.
    EXPECT_EQ(tab->totalWeightBox()->shownText(), "-0.001");
}

// Follows one port through both pickers, the fields, the save and a second opening. The clock is
// moved just before the save, which lets the later checks tell the time of the save and of the
// second opening from that of the first.
TEST_F(StowageCalcTabTest, SavedPortOpensAgainWithItsValues) {
    storeNewPort();
    StowagePlanPortScreen *s = openPort();
    StowagePlanCalcTab *tab = s->calcTab();
    // Copied now because the page and its controller are gone after the save.
    const QDateTime opened = s->controller()->openedAt;

    click(tab->dateButton());
    auto *datePicker = qobject_cast<ReportDatePickerDialog *>(DialogHost::top());
    ASSERT_TRUE(datePicker);
    // No date has been chosen yet, so the picker starts at the day the page was opened.
    EXPECT_EQ(datePicker->selectedDate(), opened.date());
    EXPECT_EQ(datePicker->calendar()->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(datePicker->calendar()->maximumDate(), QDate(2100, 1, 1));
    datePicker->calendar()->setSelectedDate(QDate(2024, 3, 5));
    datePicker->accept();
    settle();
    // Day, month and year are written without leading zeros, and the same text is later expected
    // in the record.
    EXPECT_EQ(tab->dateButton()->label(), "5.3.2024");

    click(tab->timeButton());
    auto *timePicker = qobject_cast<ReportTimePickerDialog *>(DialogHost::top());
    ASSERT_TRUE(timePicker);
    // The seconds are dropped from the opening time because the picker is compared to the minute.
    EXPECT_EQ(timePicker->selectedTime(), QTime(opened.time().hour(), opened.time().minute()));
    timePicker->setTime(QTime(21, 5));
    timePicker->accept();
    settle();
    // The expected text comes from the shared label function, so the test does not fix a time
    // format of its own.
    const QString timeText = reportTimeLabel(QTime(21, 5));
    EXPECT_EQ(tab->timeButton()->label(), timeText);

    typeInto(tab->nameField(), "Rotterdam Botlek");
    EXPECT_EQ(s->appBar()->title(), "Rotterdam");  // the name the page opened with
    typeInto(tab->sfField(), "45");
    typeInto(tab->weightField(0), "100");
    // A negative weight is accepted, stored and totalled like any other.
    typeInto(tab->weightField(4), "-12.5");
    (*clock_)->setNow(QDateTime(QDate(2025, 3, 9), QTime(8, 0)));
    click(tab->saveButton());
    // A successful save closes the page by itself, so s and tab must not be used again until they
    // are reassigned below.
    EXPECT_EQ(current(), nullptr);  // the page closed

    const std::optional<StowagePlanPort> stored = storedPort();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->id, kPortId);
    EXPECT_EQ(stored->shipId, kShipId);
    EXPECT_EQ(stored->title, "Rotterdam Botlek");
    EXPECT_EQ(stored->dateToPort, QString("5.3.2024"));
    EXPECT_EQ(stored->timeToPort, timeText);
    EXPECT_EQ(stored->sfft3, 45.0);
    EXPECT_EQ(stored->ch1Weight, 100.0);
    EXPECT_EQ(stored->ch2Weight, 0.0);  // empty fields store 0
    EXPECT_EQ(stored->ch5Weight, -12.5);
    EXPECT_EQ(stored->ch9Weight, 0.0);
    // The creation date is that of the clock at the save, 9 March 2025, written day-month-year
    // with leading zeros, unlike the port date above.
    EXPECT_EQ(stored->created, "09-03-2025");

    s = openPort();
    tab = s->calcTab();
    EXPECT_EQ(s->appBar()->title(), "Rotterdam Botlek");
    // Stored numbers come back with a decimal, so "45" reads "45.0". A hold left blank was saved
    // as 0 and now reads "0.0", where a new port shows an empty field.
    EXPECT_EQ(tab->sfField()->text(), "45.0");
    EXPECT_EQ(tab->weightField(0)->text(), "100.0");
    EXPECT_EQ(tab->weightField(1)->text(), "0.0");
    EXPECT_EQ(tab->weightField(4)->text(), "-12.5");
    EXPECT_EQ(tab->dateButton()->label(), "5.3.2024");
    EXPECT_EQ(tab->timeButton()->label(), timeText);
    EXPECT_EQ(tab->capacityBox(0)->shownText(), "125.388");
    // 100 - 12.5 = 87.5, with the other seven holds at 0.
    EXPECT_EQ(tab->totalWeightBox()->shownText(), "87.5");
    // The pickers start at this opening, not at the stored date.
    click(tab->dateButton());
    auto *again = qobject_cast<ReportDatePickerDialog *>(DialogHost::top());
    ASSERT_TRUE(again);
    // The clock was moved before the save, so this opening falls on 9 March 2025, while the button
    // still shows 5.3.2024.
    EXPECT_EQ(again->selectedDate(), QDate(2025, 3, 9));
    again->reject();
    settle();
    EXPECT_EQ(tab->dateButton()->label(), "5.3.2024");  // a cancel keeps the date
}

TEST_F(StowageCalcTabTest, WithoutDateOrTimeTheButtonsReadDateAndTimeAgain) {
    storeNewPort();
    StowagePlanCalcTab *tab = openPort()->calcTab();
    // The factor has to be typed because the save is refused without it. The weights, date and
    // time may stay untouched.
    typeInto(tab->sfField(), "50");
    click(tab->saveButton());
    const std::optional<StowagePlanPort> stored = storedPort();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->dateToPort, QString());
    EXPECT_EQ(stored->timeToPort, QString());
    tab = openPort()->calcTab();
    EXPECT_EQ(tab->dateButton()->label(), "Date");
    EXPECT_EQ(tab->timeButton()->label(), "Time");
    EXPECT_EQ(tab->convertedSfBox()->shownText(), "1.415");
}

// Name and factor are obligatory. A blank weight is allowed, but a weight text that is no number,
// such as "-", refuses the save too.
TEST_F(StowageCalcTabTest, AnEmptyOrUnreadableNumberRefusesTheSave) {
    const StowagePlanPort before = storeNewPort();
    const struct {
        const char *field;  // "name", "sf" or a hold number
        const char *text;
    } cases[] = {{"name", ""}, {"sf", ""}, {"sf", "-"}, {"sf", "."}, {"1", "-"}, {"9", "-."}};
    for (const auto &c : cases) {
        StowagePlanPortScreen *s = openPort();
        ASSERT_TRUE(s);
        StowagePlanCalcTab *tab = s->calcTab();
        // The factor and one weight are valid first, so the one field spoiled below is the only
        // reason for the refusal.
        typeInto(tab->sfField(), "45");
        typeInto(tab->weightField(0), "100");
        const QString which = QString::fromLatin1(c.field);
        // Hold numbers count from 1 and field indexes from 0, so "9" picks weightField(8).
        AppInputField *field = which == "name" ? tab->nameField()
                               : which == "sf" ? tab->sfField()
                                               : tab->weightField(which.toInt() - 1);
        typeInto(field, QString::fromLatin1(c.text));
        click(tab->saveButton());
        EXPECT_EQ(current(), s) << c.field << " '" << c.text << "'";  // still open
        EXPECT_EQ(field->errorText(), "Obligatory field") << c.field << " '" << c.text << "'";
        // The whole record is compared, so a partial write, such as the weight of 100 without the
        // bad field, would show up.
        EXPECT_EQ(*storedPort(), before);
        // The refused page is still open and has to go before the next case opens its own, with no
        // error left on it.
        closeCurrentRoute();
        settle();
    }
}

// Two ports with a list each show that the delete reaches just the one on the open page. The
// dialog is first answered with No, which must change nothing, and then confirmed.
TEST_F(StowageCalcTabTest, DeletingThePortRemovesItAndItsEntryList) {
    storeNewPort();
    storeNewPort("08032025101530250", "Antwerp");
    LogBookItem entry;
    entry.id = 70320253003;
    entry.portId = kPortId;
    entry.select = "Trim, m";
    entry.desc = "0.5";
    entry.created = QDateTime(QDate(2025, 3, 7), QTime(10, 0));
    writeLogBookList(QString::fromLatin1(kPortKey), {entry});
    // The same entry goes into both lists. The list is found by the key it is written under, so
    // the entry's portId plays no part in the checks below.
    writeLogBookList("08032025101530250", {entry});

    StowagePlanPortScreen *s = openPort();
    click(s->deleteAction());
    auto *confirm = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_TRUE(confirm);
    click(confirm->noButton());
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(current(), s);
    EXPECT_TRUE(storedPort());

    click(s->deleteAction());
    // The second click opens a new dialog, so the pointer is fetched again instead of reusing the
    // one that was closed.
    confirm = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_TRUE(confirm);
    click(confirm->deleteButton());
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(Toasts::last(), "Your data has been successfully deleted!");
    EXPECT_FALSE(storedPort());
    // The setting itself must be gone; a list that was merely emptied would still be defined.
    EXPECT_TRUE(SettingsService().read("07032025101530250-sp-list").isUndefined());
    // The other port keeps its record and its list.
    EXPECT_TRUE(storedPort("08032025101530250"));
    EXPECT_EQ(loadLogBookList("08032025101530250").items.size(), 1);

    // A port later stored under the same key starts with no entries.
    storeNewPort();
    s = openPort();
    EXPECT_TRUE(s->itemsController()->logBookItems().isEmpty());
    // An absent list counts as an empty one, not as a failed read.
    EXPECT_FALSE(s->itemsController()->listUnreadable());
}

// A controller that outlived its page could hand the typed 45 to the next opening. The test
// therefore looks for both controllers after the close and then checks that the reopened field is
// blank.
TEST_F(StowageCalcTabTest, ClosingThePageDropsItsControllers) {
    storeNewPort();
    StowagePlanPortScreen *s = openPort();
    typeInto(s->calcTab()->sfField(), "45");
    closeCurrentRoute();  // back without saving
    settle();
    EXPECT_FALSE(findController<StowagePlanPortController>());
    EXPECT_FALSE(findController<LogBookItemsController>());
    s = openPort();
    EXPECT_EQ(s->calcTab()->sfField()->text(), "");
    // Going back without saving left the record without a factor.
    EXPECT_FALSE(storedPort()->sfft3);
}

// Compares the real focus chain with the expected order. The result boxes are not in the list, so
// Tab has to pass over them.
TEST_F(StowageCalcTabTest, TabRunsThroughTheFormInReadingOrder) {
    storeNewPort();
    StowagePlanPortScreen *s = openPort();
    window_->activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // keys would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    StowagePlanCalcTab *tab = s->calcTab();
    QList<QWidget *> expected{s->appBar()->backButton(), s->deleteAction(), tab->nameField()->editor(),
                              tab->dateButton(), tab->timeButton(), tab->sfField()->editor()};
    for (int i = 0; i < 9; ++i) expected.append(tab->weightField(i)->editor());
    expected.append({tab->saveButton(), s->tabButton(0), s->tabButton(1)});
    // Starting from a known widget makes the first entry of both lists the same.
    s->appBar()->backButton()->setFocus(Qt::TabFocusReason);
    QList<QWidget *> seen{QApplication::focusWidget()};
    // The 18 stops take 18 presses, one more than needed to reach the last, so seen ends up with
    // 19 entries and its last one shows where the chain wraps.
    for (int i = 1; i < expected.size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.append(QApplication::focusWidget());
    }
    // Used only for the failure message: it lists class and object name for each stop, or "null"
    // where nothing had the focus.
    auto names = [](const QList<QWidget *> &ws) {
        QStringList out;
        for (QWidget *w : ws) out << (w ? QString("%1/%2").arg(w->metaObject()->className(), w->objectName()) : "null");
        return out.join(" ").toStdString();
    };
    EXPECT_EQ(seen.mid(0, expected.size()), expected) << names(seen);
    EXPECT_EQ(seen.last(), expected.first());  // and round again, never stuck in the grid
}

// Names looked up with t() change with the language, while those given as literals must read the
// same in both.
TEST_F(StowageCalcTabTest, InputsAndResultsAreNamedByTheirLabels) {
    for (const char *lang : {"en_EN", "ru_RU"}) {
        Translator::install(QString::fromLatin1(lang), AppTranslations::keys());
        storeNewPort();
        StowagePlanPortScreen *s = openPort();
        StowagePlanCalcTab *tab = s->calcTab();
        EXPECT_EQ(tab->nameField()->editor()->accessibleName(), t("title_port_form"));
        EXPECT_EQ(tab->dateButton()->accessibleName(), t("stowage_plan_calc_port_date"));
        EXPECT_EQ(tab->timeButton()->accessibleName(), t("stowage_plan_calc_port_time"));
        EXPECT_EQ(tab->sfField()->editor()->accessibleName(), "SF (FT³/LT)");
        EXPECT_EQ(tab->convertedSfBox()->accessibleName(), "SF (MT³/LT)");
        for (int i = 0; i < 9; ++i) {
            // The hold number is part of the name, counted from 1, so the nine weight fields can
            // be told apart without seeing the grid.
            EXPECT_EQ(tab->weightField(i)->editor()->accessibleName(), QString("CH %1, Weight (MT)").arg(i + 1));
            EXPECT_EQ(tab->capacityBox(i)->accessibleName(), QString("CH %1, Capacity (M³)").arg(i + 1));
        }
        EXPECT_EQ(tab->totalWeightBox()->accessibleName(), "Total, MT");
        EXPECT_EQ(tab->totalCapacityBox()->accessibleName(), "Total, M³");
        EXPECT_EQ(tab->saveButton()->accessibleName(), t("save"));
        EXPECT_EQ(s->tabButton(0)->accessibleName(), "Calc");
        EXPECT_EQ(s->tabButton(1)->accessibleName(), "List");
        EXPECT_EQ(s->deleteAction()->accessibleName(), t("list_action_delete"));
        EXPECT_EQ(s->addButton()->accessibleName(), t("log_book_item_add"));
        // The page is closed before the next pass, so each one builds its widgets under its own
        // language.
        closeCurrentRoute();
        settle();
    }
    // Russian is still installed after the loop. The checks above compare t() with t() and would
    // pass even if the language never changed, so one real translation is compared here.
    EXPECT_EQ(t("title_port_form"), QString::fromUtf8("Название порта"));
}

}  // namespace
}  // namespace orrin::test
