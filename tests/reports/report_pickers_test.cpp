/*
 * Drives the date and time pickers of the report dialog the way a user would, with mouse clicks,
 * keys and the accessibility interface, under a fixed clock. A test opens a picker through the
 * free functions or the report dialog, takes it from the top of DialogHost, and after accepting or
 * rejecting it reads the observable the choice goes to. Other tests drive the clock face alone,
 * without a dialog. Language and theme are application-wide, so tests that change them set them
 * back at the end. The last two place the pickers in small windows and compare rectangles.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QLabel>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QCalendarWidget>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/translations/app_translations.h"
#include "app/controls/clock_dial.h"
#include "reports/report_request_dialog.h"

#include "app/ui/dialogs.h"
#include "core/clock.h"
#include "app/controls/report_labels.h"
#include "reports/report_pickers.h"
#include "app/theme/app_themes.h"
#include "window_shot.h"

#include <QDir>

namespace orrin {
namespace {

// Plays the part of the controller: it owns the two values the pickers write to.
class ReportPickersTest : public ::testing::Test {
protected:
    // The dialogs are held outside the fixture, so one left open by a failed assertion would be on
    // top in the next test. Closing them here also comes before date_ and time_ are destroyed,
    // which open dialogs still refer to.
    void TearDown() override { DialogHost::closeAll(); }
    // Gives null both when no dialog is open and when the top one is of another type. It cannot
    // stop the test itself, as it returns a value, so callers assert on the result.
    template <class Dialog>
    Dialog *openPicker() {
        auto *d = qobject_cast<Dialog *>(DialogHost::top());
        EXPECT_NE(d, nullptr);
        return d;
    }
    // Options of a report dialog over this test's date and time.
    ReportRequestOptions requestOptions() {
        ReportRequestOptions o;
        // The dialog gets pointers to the fixture's members and not copies, so a picked value
        // appears in the test at once.
        o.reportDate = &date_;
        o.reportTime = &time_;
        // Called whenever a label is wanted, so it gives the text of the current value, not of the
        // one at the time the options were made.
        o.dateLabel = [this] { return reportDateLabel(date_.get()); };
        o.timeLabel = [this] { return reportTimeLabel(time_.get()); };
        return o;
    }
    // Every "today" and "now" below comes from here: March 7, 2025, 10:15:30. The half minute
    // shows whether seconds are dropped.
    ScopedManualClock clock_{QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30))};
    // Empty until something is picked. A picker opened on an empty value starts from the clock.
    Observable<std::optional<QDate>> date_;
    Observable<std::optional<QTime>> time_;
};

TEST_F(ReportPickersTest, DatePickerOpensOnTodayWithinTwentyTwentyToTwentyOneHundred) {
    pickReportDate(date_, nullptr);
    auto *picker = openPicker<ReportDatePickerDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectedDate(), QDate(2025, 3, 7));
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2020, 1, 1));
    EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2100, 1, 1));
    // One day outside either end of the range is moved to the nearest day allowed, not ignored.
    picker->calendar()->setSelectedDate(QDate(2019, 12, 31));
    EXPECT_EQ(picker->selectedDate(), QDate(2020, 1, 1));
    picker->calendar()->setSelectedDate(QDate(2100, 1, 2));
    EXPECT_EQ(picker->selectedDate(), QDate(2100, 1, 1));
}

TEST_F(ReportPickersTest, AConfirmedDateIsStoredAndACancelKeepsIt) {
    int changes = 0;
    // Counts the notifications, to show that moving the selection in the open picker stores
    // nothing and that confirming stores once.
    QObject::connect(&date_, &ObservableBase::changed, [&] { ++changes; });
    pickReportDate(date_, nullptr);
    auto *picker = openPicker<ReportDatePickerDialog>();
    ASSERT_NE(picker, nullptr);
    picker->calendar()->setSelectedDate(QDate(2024, 5, 1));
    picker->accept();
    // An optional equals a plain date only if it holds one, so this also checks that something was
    // stored.
    EXPECT_EQ(date_.get(), QDate(2024, 5, 1));
    EXPECT_EQ(changes, 1);

    pickReportDate(date_, nullptr);
    // The first picker was closed by accept(), so the pointer has to be fetched anew.
    picker = openPicker<ReportDatePickerDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectedDate(), QDate(2024, 5, 1));  // opens on the earlier choice
    picker->calendar()->setSelectedDate(QDate(2030, 1, 1));
    // The selection was moved to 2030 first, so a cancel that stored it would be noticed.
    picker->reject();
    EXPECT_EQ(date_.get(), QDate(2024, 5, 1));
    EXPECT_EQ(reportDateLabel(date_.get()), QStringLiteral("2024-05-01"));
}

// Digits typed on the open calendar, in the language's order of the short
// date, then Return: the date typed is taken; a month with its leading zero
// too. A date that is none (or outside the range) leaves the picker open.
TEST_F(ReportPickersTest, ADateTypedInDigitsIsTakenOnReturn) {
    struct Case {
        const char *language;
        const char *digits;
        QDate taken;   // invalid: the picker stays open
        const char *shown;  // the typed date as shown before Return
    };
    // The first languages' digits are month, day, year, the others day, month, year. Where the
    // year is not typed it comes from the clock, so 0704 is July 4, 2025, shown with underscores
    // for the open places. February 30 does not exist, and December 31, 2019 is a real date but
    // before the first one allowed.
    const Case cases[] = {
        {"en_EN", "01152027", QDate(2027, 1, 15), "01/15/2027"},
        {"en_EN", "12252030", QDate(2030, 12, 25), "12/25/2030"},
        {"en_EN", "02292028", QDate(2028, 2, 29), "02/29/2028"},
        {"en_EN", "0704", QDate(2025, 7, 4), "07/04/____"},
        {"en_EN", "02302027", QDate(), "02/30/2027"},
        {"ru_RU", "15012027", QDate(2027, 1, 15), "15.01.2027"},
        {"ru_RU", "01092026", QDate(2026, 9, 1), "01.09.2026"},
        {"ru_RU", "3112", QDate(2025, 12, 31), "31.12.____"},
        {"ru_RU", "31122019", QDate(), "31.12.2019"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.digits);
        // Has to come before the picker is opened, so that it starts in this language.
        Translator::install(QString::fromLatin1(c.language), AppTranslations::keys());
        // Drops the date taken by the case before, so each picker opens on today.
        date_.set(std::nullopt);
        pickReportDate(date_, nullptr);
        auto *picker = openPicker<ReportDatePickerDialog>();
        ASSERT_NE(picker, nullptr);
        // The inner table of QCalendarWidget is what receives the keys of an open calendar, and
        // the typed digits are shown on a label inside it.
        auto *view = picker->calendar()->findChild<QAbstractItemView *>();
        ASSERT_NE(view, nullptr);
        for (const char *d = c.digits; *d; ++d) QTest::keyClick(view, *d);
        auto *typed = view->findChild<QLabel *>(QStringLiteral("typedDate"));
        EXPECT_NE(typed, nullptr);
        if (typed) {
            // isVisibleTo() asks whether the label would be seen with the picker shown, so it does
            // not depend on the state of a window around it.
            EXPECT_TRUE(typed->isVisibleTo(picker));
            EXPECT_EQ(typed->text(), QString::fromLatin1(c.shown));
        }
        QTest::keyClick(view, Qt::Key_Return);
        // An invalid QDate in the table stands for a refused entry.
        if (c.taken.isValid()) {
            EXPECT_EQ(DialogHost::top(), nullptr) << "the picker closes";
            EXPECT_EQ(date_.get(), c.taken);
        } else {
            EXPECT_EQ(DialogHost::top(), picker) << "the picker stays open";
            EXPECT_EQ(date_.get(), std::nullopt);
            // Escape drops what was typed, then closes the picker.
            QTest::keyClick(view, Qt::Key_Escape);
            // The label may be null here, since the check above does not end the test.
            EXPECT_FALSE(typed && typed->isVisibleTo(picker));
            // Dropping the digits also leaves the selection on today, the day the picker opened
            // on.
            EXPECT_EQ(picker->selectedDate(), QDate(2025, 3, 7));
            EXPECT_EQ(DialogHost::top(), picker);
            // With nothing typed any more, the same key now closes the picker, and still no date
            // is stored.
            QTest::keyClick(view, Qt::Key_Escape);
            EXPECT_EQ(DialogHost::top(), nullptr);
            EXPECT_EQ(date_.get(), std::nullopt);
        }
        // Clears up after a failed case, so the next one does not find the old picker on top.
        DialogHost::closeAll();
    }
    // The translator serves the whole application; later tests expect English.
    Translator::install(QStringLiteral("en_EN"), AppTranslations::keys());
}

TEST_F(ReportPickersTest, TimePickerOpensOnTheCurrentTimeAndStoresHourAndMinute) {
    pickReportTime(time_, nullptr);
    auto *picker = openPicker<ReportTimePickerDialog>();
    ASSERT_NE(picker, nullptr);
    // The clock says 10:15:30, so the picker has dropped the seconds.
    EXPECT_EQ(picker->selectedTime(), QTime(10, 15));
    picker->setTime(QTime(15, 5));
    picker->accept();
    EXPECT_EQ(time_.get(), QTime(15, 5));
    // With false as second argument the label is on the 12-hour clock, independent of the system's
    // setting.
    EXPECT_EQ(reportTimeLabel(time_.get(), false), QStringLiteral("3:05 PM"));

    pickReportTime(time_, nullptr);
    picker = openPicker<ReportTimePickerDialog>();
    ASSERT_NE(picker, nullptr);
    // Opens on the stored time now, not on the clock's.
    EXPECT_EQ(picker->selectedTime(), QTime(15, 5));
    picker->setTime(QTime(8, 0));
    picker->reject();
    EXPECT_EQ(time_.get(), QTime(15, 5));
}

TEST_F(ReportPickersTest, APickerOutlivingItsControllerStoresNothing) {
    // On the heap, so that it can be deleted while the picker is open, as happens when a
    // controller goes away first.
    auto *date = new Observable<std::optional<QDate>>();
    pickReportDate(*date, nullptr);
    auto *picker = openPicker<ReportDatePickerDialog>();
    ASSERT_NE(picker, nullptr);
    delete date;
    picker->accept();  // must not touch the deleted value
    // There is no value left to compare: the test passes if accept() returns without a crash.
    SUCCEED();
}

// The pickers speak the application's language: titles, text buttons (no
// stock icons), the dial's name, month and day names, and the week starts on
// the language's first day.
TEST_F(ReportPickersTest, PickersSpeakTheApplicationsLanguage) {
    struct Case {
        const char *language;
        // Expected texts in UTF-8; the month and the first day are those of a calendar open on
        // March 2025.
        const char *dateTitle, *timeTitle, *ok, *cancel, *month, *firstDay, *hour;
    };
    const Case cases[] = {
        {"en_EN", "Select date", "Select time", "OK", "Cancel", "March", "Sun", "Hour"},
        {"ru_RU", "Выберите дату", "Выберите время", "ОК", "Отмена", "март", "пн", "Часы"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        Translator::install(QString::fromLatin1(c.language), AppTranslations::keys());
        pickReportDate(date_, nullptr);
        auto *date = openPicker<ReportDatePickerDialog>();
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->accessibleName(), QString::fromUtf8(c.dateTitle));
        EXPECT_EQ(date->okButton()->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(date->cancelButton()->text(), QString::fromUtf8(c.cancel));
        // Some styles put stock icons on dialog buttons, so each push button in the picker is
        // looked at, not just OK and Cancel.
        for (QPushButton *b : date->findChildren<QPushButton *>()) EXPECT_TRUE(b->icon().isNull()) << b->text().toStdString();
        // This is the name Qt gives the month button inside QCalendarWidget; there is no public
        // accessor for it.
        auto *month = date->calendar()->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
        auto *days = date->calendar()->findChild<QTableView *>();
        ASSERT_NE(days, nullptr);
        // The first row of the calendar's model holds the day names, so its first cell is the day
        // the week starts on.
        EXPECT_EQ(days->model()->index(0, 0).data().toString(), QString::fromUtf8(c.firstDay));
        DialogHost::closeAll();

        pickReportTime(time_, nullptr);
        auto *time = openPicker<ReportTimePickerDialog>();
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->accessibleName(), QString::fromUtf8(c.timeTitle));
        EXPECT_EQ(time->okButton()->text(), QString::fromUtf8(c.ok));
        for (QPushButton *b : time->findChildren<QPushButton *>()) EXPECT_TRUE(b->icon().isNull()) << b->text().toStdString();
        QAccessibleInterface *dial = QAccessible::queryAccessibleInterface(time->dial());
        ASSERT_NE(dial, nullptr);
        EXPECT_EQ(dial->role(), QAccessible::Dial);
        // A new dial is on the hour, so its accessible name is the word for the hour.
        EXPECT_EQ(dial->text(QAccessible::Name), QString::fromUtf8(c.hour));
        DialogHost::closeAll();
    }
    Translator::install(QStringLiteral("en_EN"), AppTranslations::keys());
}

// The time of day in the field and the report: Russian on the 24-hour
// clock, English as the system is set (a ctest entry runs this on a 12-hour
// system too).
TEST_F(ReportPickersTest, TheTimeOfDayFollowsTheLanguage) {
    // English has no fixed answer, so its expected text depends on the machine the test runs on.
    const bool system24 = systemUses24HourClock();
    // Guards the run meant for a 12-hour system: if the locale is not in effect, the test would
    // otherwise pass without having tried that clock.
    if (qgetenv("LC_ALL").startsWith("en_US")) {
        EXPECT_FALSE(system24) << "the 12-hour run needs a 12-hour system";
    }
    const struct {
        const char *language;
        QString expected;
    } cases[] = {{"ru_RU", QStringLiteral("21:05")},
                 {"en_EN", system24 ? QStringLiteral("21:05") : QStringLiteral("9:05 PM")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        Translator::install(QString::fromLatin1(c.language), AppTranslations::keys());
        time_.set(std::nullopt);
        // The field's text is part of the check, so the picker is opened from the dialog here and
        // not by the free function.
        auto *dialog = new ReportRequestDialog(requestOptions());
        DialogHost::open(dialog);
        dialog->pickTime();
        auto *picker = openPicker<ReportTimePickerDialog>();
        ASSERT_NE(picker, nullptr);
        // Typed on the dial: the hour, the minute (on the 12-hour clock, P for
        // the afternoon), Enter.
        const QList<Qt::Key> keys = picker->dial()->uses24HourClock()
                                        ? QList<Qt::Key>{Qt::Key_2, Qt::Key_1, Qt::Key_0, Qt::Key_5}
                                        : QList<Qt::Key>{Qt::Key_9, Qt::Key_0, Qt::Key_5, Qt::Key_P};
        for (Qt::Key k : keys) QTest::keyClick(picker->dial(), k);
        QTest::keyClick(picker->dial(), Qt::Key_Return);
        // Both key sequences mean the same moment: 2 1 0 5 on the 24-hour clock, and 9 0 5 with P
        // on the other, where 9 + 12 = 21.
        EXPECT_EQ(time_.get(), QTime(21, 5));
        // The field gets its text from the timeLabel callback, which uses the same function as the
        // next check.
        EXPECT_EQ(dialog->timeField()->text(), c.expected);
        EXPECT_EQ(reportTimeLabel(time_.get()), c.expected);  // what the report prints
        DialogHost::closeAll();
    }
    Translator::install(QStringLiteral("en_EN"), AppTranslations::keys());
}

// The clock face by mouse: the hour, then (on its own) the minute.
TEST_F(ReportPickersTest, TheDialPicksTheHourThenTheMinuteByMouse) {
    for (bool use24 : {true, false}) {
        SCOPED_TRACE(use24 ? "24-hour" : "12-hour");
        ClockDial dial(use24);
        // positionOf() gives points on the face at its present size, so the dial gets its size
        // before any click.
        dial.resize(dial.sizeHint());
        dial.show();
        dial.setTime(QTime(14, 40));  // an afternoon: the 12-hour face keeps it
        // 21 is on the inner ring of the 24-hour face, 9 of the afternoon on the 12-hour one.
        QTest::mouseClick(&dial, Qt::LeftButton, {}, dial.positionOf(ClockDial::Part::Hour, 21).toPoint());
        EXPECT_EQ(dial.time().hour(), 21);
        // Choosing an hour moves the dial on to the minutes without a further click.
        EXPECT_EQ(dial.part(), ClockDial::Part::Minute);
        QTest::mouseClick(&dial, Qt::LeftButton, {}, dial.positionOf(ClockDial::Part::Minute, 30).toPoint());
        EXPECT_EQ(dial.time(), QTime(21, 30));
        // After the minute there is nothing to go on to, so the dial stays on it.
        EXPECT_EQ(dial.part(), ClockDial::Part::Minute);
        if (use24) {  // the outer ring holds 1 to 12
            // The dial does not go back to the hour by itself. The new hour leaves the minute
            // alone, hence 9:30.
            dial.setPart(ClockDial::Part::Hour);
            QTest::mouseClick(&dial, Qt::LeftButton, {}, dial.positionOf(ClockDial::Part::Hour, 9).toPoint());
            EXPECT_EQ(dial.time(), QTime(9, 30));
        }
    }
}

// The clock face by keyboard and through the accessibility interface.
TEST_F(ReportPickersTest, TheDialByKeyboardAndAssistiveTechnology) {
    // One run: the dial is set to the start time and face, gets the keys in turn, and is compared
    // with the expected time and whether it was confirmed.
    struct Case {
        const char *name;
        bool use24;
        QTime start;
        QList<int> keys;
        QTime expected;
        bool confirmed;
        ClockDial::Part face = ClockDial::Part::Hour;  // shown before the keys
    };
    // Hour and minute move separately: Up on 23 gives 0 and then 1, and Up on minute 59 gives 0
    // with the hour still 9. Typed digits fill the hour first: after 2 a 7 would make 27, so it is
    // refused and 2 stays, while 8 cannot start a two-digit hour, so the 3 after it is already a
    // minute. On the 12-hour face Up from 11 PM gives 12 PM, and a typed 9 in the afternoon is 21.
    const Case cases[] = {
        {"arrows move the hour, wrapping", true, QTime(23, 15), {Qt::Key_Up, Qt::Key_Up}, QTime(1, 15), false},
        {"left and down go back", true, QTime(0, 15), {Qt::Key_Left, Qt::Key_Down}, QTime(22, 15), false},
        {"Enter on the hour's face confirms the time shown", true, QTime(9, 59), {Qt::Key_Return}, QTime(9, 59), true},
        {"Enter on the minute's face confirms too", true, QTime(9, 59), {Qt::Key_Colon, Qt::Key_Up, Qt::Key_Return},
         QTime(9, 0), true},
        {"digits typed on the minute's face are the time, hour first", true, QTime(23, 15),
         {Qt::Key_0, Qt::Key_9, Qt::Key_3, Qt::Key_0}, QTime(9, 30), false, ClockDial::Part::Minute},
        {"12-hour: hhmm on the minute's face", false, QTime(8, 15), {Qt::Key_1, Qt::Key_1, Qt::Key_4, Qt::Key_5},
         QTime(11, 45), false, ClockDial::Part::Minute},
        {"after a colon, digits are the minutes", true, QTime(10, 15), {Qt::Key_Colon, Qt::Key_4, Qt::Key_5},
         QTime(10, 45), false},
        {"a second time typed after a whole one", true, QTime(10, 15),
         {Qt::Key_1, Qt::Key_1, Qt::Key_4, Qt::Key_5, Qt::Key_0, Qt::Key_9, Qt::Key_3, Qt::Key_0}, QTime(9, 30), false},
        {"hour, colon, minutes", true, QTime(10, 15), {Qt::Key_9, Qt::Key_Colon, Qt::Key_3, Qt::Key_0}, QTime(9, 30),
         false},
        {"an arrow ends the typing: digits start a new time", true, QTime(10, 15),
         {Qt::Key_1, Qt::Key_Up, Qt::Key_0, Qt::Key_7, Qt::Key_4, Qt::Key_2}, QTime(7, 42), false},
        {"typed hour and minute", true, QTime(10, 15), {Qt::Key_0, Qt::Key_7, Qt::Key_4, Qt::Key_2}, QTime(7, 42), false},
        {"a first digit above 2 is a whole hour", true, QTime(10, 15), {Qt::Key_8, Qt::Key_3}, QTime(8, 3), false},
        {"an hour past 23 is refused", true, QTime(10, 15), {Qt::Key_2, Qt::Key_7}, QTime(2, 15), false},
        {"colon goes on to the minutes", true, QTime(10, 15), {Qt::Key_Colon, Qt::Key_PageUp}, QTime(10, 20), false},
        {"12-hour: arrows stay in the half", false, QTime(23, 0), {Qt::Key_Up}, QTime(12, 0), false},
        {"12-hour: typed 9 keeps the afternoon", false, QTime(15, 5), {Qt::Key_9}, QTime(21, 5), false},
        {"12-hour: A takes the morning", false, QTime(15, 5), {Qt::Key_A}, QTime(3, 5), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ClockDial dial(c.use24);
        dial.resize(dial.sizeHint());
        dial.show();
        dial.setTime(c.start);
        // Set after the time, so the dial shows the wanted face when the first key arrives.
        dial.setPart(c.face);
        bool confirmed = false;
        QObject::connect(&dial, &ClockDial::confirmed, [&] { confirmed = true; });
        for (int k : c.keys) QTest::keyClick(&dial, Qt::Key(k));
        EXPECT_EQ(dial.time(), c.expected) << dial.time().toString().toStdString();
        EXPECT_EQ(confirmed, c.confirmed);
    }

    // A screen reader sees the part being picked and sets it.
    ClockDial dial(true);
    dial.setTime(QTime(10, 15));
    // The interface belongs to Qt's accessibility cache, so the test does not delete it.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&dial);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->valueInterface(), nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Hour"));
    EXPECT_EQ(a->valueInterface()->currentValue().toInt(), 10);
    // The range is that of the hour on a 24-hour face, 0 to 23.
    EXPECT_EQ(a->valueInterface()->maximumValue().toInt(), 23);
    // Sets the hour alone: 10:15 becomes 18:15.
    a->valueInterface()->setCurrentValue(18);
    EXPECT_EQ(dial.time(), QTime(18, 15));
    dial.setPart(ClockDial::Part::Minute);
    // The same interface follows the dial, so its name and value now refer to the minute.
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Minute"));
    a->valueInterface()->setCurrentValue(45);
    EXPECT_EQ(dial.time(), QTime(18, 45));
}

// Enter in the report dialog's Date or Time field opens its picker, never
// "Download"; a refused "Download" puts the focus on the first field it
// refused.
TEST_F(ReportPickersTest, EnterInTheDateOrTimeFieldOpensItsPicker) {
    QWidget window;
    window.setObjectName(QStringLiteral("appWindow"));
    window.resize(800, 700);
    window.show();
    window.activateWindow();
    // QApplication::focusWidget() is null while no window is active, and the whole test is built
    // on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int downloads = 0;
    TextFieldController port;
    ReportRequestOptions o = requestOptions();
    o.port = &port;
    // Refuses unless date, time and port are all there. The port stays empty throughout, so the
    // dialog is not closed by it and the counter tells how often it was asked.
    o.onDownload = [&](QDialog *d) {
        ++downloads;
        if (date_.get() && time_.get() && !port.text().isEmpty()) d->accept();
    };
    auto *dialog = new ReportRequestDialog(o);
    DialogHost::open(dialog);
    // Lets the opened dialog take the focus before it is checked.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), dialog->dateField()->lineEdit());
    // Qt has two keys for this: Return on the main block and Enter on the number pad.
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        // Keys go to whatever has the focus, as with a real keyboard. That is the field at first
        // and the open picker afterwards.
        QTest::keyClick(QApplication::focusWidget(), enter);
        EXPECT_NE(qobject_cast<ReportDatePickerDialog *>(DialogHost::top()), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the picker closes, the focus comes back
        EXPECT_EQ(DialogHost::top(), dialog);
        EXPECT_EQ(QApplication::focusWidget(), dialog->dateField()->lineEdit());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialog->timeField()->lineEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto *picker = qobject_cast<ReportTimePickerDialog *>(DialogHost::top());
    ASSERT_NE(picker, nullptr);
    // Confirms without touching the dial, so the clock's 10:15 is stored.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the time shown is confirmed
    EXPECT_EQ(DialogHost::top(), dialog);
    EXPECT_EQ(time_.get(), QTime(10, 15));
    // Five openings and closings by key so far have not set off a download.
    EXPECT_EQ(downloads, 0);

    // "Download" refused: no date yet, so the focus goes to Date.
    QTest::mouseClick(dialog->downloadButton(), Qt::LeftButton);
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(QApplication::focusWidget(), dialog->dateField()->lineEdit());
    // The time was picked above, so after this the port is the first field to refuse.
    date_.set(QDate(2025, 3, 7));
    QTest::mouseClick(dialog->downloadButton(), Qt::LeftButton);  // now only the port is missing
    EXPECT_EQ(downloads, 2);
    ASSERT_NE(dialog->portField()->lineEdit(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), dialog->portField()->lineEdit());
    // The dialog holds a pointer to the local port controller and sits over the local window, so
    // it is closed before they go out of scope.
    DialogHost::closeAll();
}

// Small windows (784 x 452 logical pixels is a 1568 x 904 screen at a scale
// factor of 2; 600 x 380): the dial shrinks to the room left, clear of the
// time above it and of Cancel and OK below, and the picker stays in the window.
TEST_F(ReportPickersTest, TheTimePickerFitsASmallWindow) {
    // The sizes depend on the text, so the picker is measured with the application's own fonts.
    loadApplicationFonts();
    for (const QSize size : {QSize(784, 452), QSize(600, 380)})
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        AppThemes::instance().setMode(mode);
        AppThemes::instance().apply();
        QWidget window;
        window.resize(size);
        window.show();
        // Empty and local to the loop, so each picker opens on the clock's time, whatever the
        // round before picked.
        Observable<std::optional<QTime>> time;
        pickReportTime(time, &window);
        auto *picker = openPicker<ReportTimePickerDialog>();
        ASSERT_NE(picker, nullptr);
        // Lets the layout settle, as the rectangles below are read from it.
        QApplication::processEvents();
        // Widgets have different parents, so their rectangles are compared in the coordinates of
        // the window.
        auto inWindow = [&](QWidget *w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
        const QRect dial = inWindow(picker->dial());
        // The clock face is the largest circle in the dial, so its square has the shorter side: a
        // dial of 300 x 220 has a face of 220, centred in it.
        const int face = std::min(dial.width(), dial.height());
        // The dial may shrink, but not below the size it asks for itself.
        EXPECT_GE(face, picker->dial()->minimumSizeHint().width());
        const QRect faceRect(dial.center() - QPoint(face / 2, face / 2), QSize(face, face));
        // The casts give the list a single element type; the pointers are of different button
        // classes.
        for (QWidget *b : {static_cast<QWidget *>(picker->okButton()), static_cast<QWidget *>(picker->cancelButton()),
                           static_cast<QWidget *>(picker->hourButton())}) {
            SCOPED_TRACE(b->objectName().toStdString());
            // Compares with the square around the face, not the whole dial widget, whose empty
            // sides may reach further.
            EXPECT_FALSE(faceRect.intersects(inWindow(b)));
            EXPECT_TRUE(window.rect().contains(inWindow(b)));
        }
        EXPECT_TRUE(window.rect().contains(inWindow(picker)));
        // Its numbers still stand on the face, and a click on one picks it.
        QTest::mouseClick(picker->dial(), Qt::LeftButton, {},
                          picker->dial()->positionOf(ClockDial::Part::Hour, 9).toPoint());
        EXPECT_EQ(picker->dial()->time().hour(), 9);

        // Pictures are saved for a look by eye when the variable names a folder; the checks do not
        // need them.
        const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            const QString name = QStringLiteral("%1/time_picker_%2x%3_scale%4_%5.png")
                                     .arg(dir, QString::number(size.width()), QString::number(size.height()),
                                          QString::number(window.devicePixelRatio()),
                                          mode == ThemeMode::Dark ? "dark" : "light");
            EXPECT_TRUE(testing::windowWithDialogs(&window).save(name));
        }
        // Closes the picker while the window and the value it refers to still exist.
        DialogHost::closeAll();
    }
    // The theme is one object for the whole application and would stay dark for the tests that
    // follow.
    AppThemes::instance().setMode(ThemeMode::Light);
    AppThemes::instance().apply();
}

// The date picker in a window too short for it (600x380, and 784x452: a
// 1568x904 screen at scale 2): it stays inside the window with its title and
// its buttons in view, and its calendar scrolls into view whole.
TEST_F(ReportPickersTest, TheDatePickerScrollsItsCalendarInAShortWindow) {
    // The part of a widget that can be seen: its rectangle cut down by each parent up to the
    // window. A calendar 300 high in a scroll area showing 200 gives a rectangle 200 high.
    auto seenRect = [](QWidget *w) {
        QWidget *window = w->window();
        QRect seen(w->mapTo(window, QPoint(0, 0)), w->size());
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        return seen & window->rect();
    };
    // The same rectangle without the cutting. If the two are equal, the widget is in view as a
    // whole.
    auto whole = [](QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
    for (const QSize &size : {QSize(600, 380), QSize(784, 452)}) {
        SCOPED_TRACE(size.width());
        QWidget window;
        window.setObjectName(QStringLiteral("appWindow"));
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The picker is opened from the report dialog here, so it has to fit in the window with
        // that dialog already open.
        auto *dialog = new ReportRequestDialog(requestOptions());
        DialogHost::open(dialog);
        dialog->pickDate();
        QApplication::processEvents();
        auto *picker = openPicker<ReportDatePickerDialog>();
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(window.rect().contains(picker->geometry()));
        auto *title = picker->findChild<QLabel *>(QStringLiteral("pickerTitle"));
        ASSERT_NE(title, nullptr);
        for (QWidget *w : {static_cast<QWidget *>(title), static_cast<QWidget *>(picker->okButton()),
                           static_cast<QWidget *>(picker->cancelButton())})
            EXPECT_EQ(seenRect(w), whole(w)) << w->objectName().toStdString();
        // The calendar keeps its size and lies under no button; scrolled to
        // either end, that end shows.
        QCalendarWidget *calendar = picker->calendar();
        // A calendar squeezed to fit would fail here; it has to scroll instead.
        EXPECT_GE(calendar->height(), calendar->minimumHeight());
        for (QWidget *w : {static_cast<QWidget *>(title), static_cast<QWidget *>(picker->okButton()),
                           static_cast<QWidget *>(picker->cancelButton())})
            EXPECT_FALSE(seenRect(calendar).intersects(whole(w))) << w->objectName().toStdString();
        // Walks from the calendar to the widget inside the scroll area, to its viewport, to the
        // scroll area. One more widget in between makes the cast give null.
        auto *scroll = qobject_cast<QScrollArea *>(calendar->parentWidget()->parentWidget()->parentWidget());
        ASSERT_NE(scroll, nullptr);
        for (bool end : {false, true}) {
            // Brings the first or the last line of the content into view, with no margin around
            // it.
            scroll->ensureVisible(0, end ? calendar->height() : 0, 0, 0);
            QApplication::processEvents();
            const QRect seen = seenRect(calendar), all = whole(calendar);
            // Each end is compared by its own edge: the visible part must reach the calendar's top
            // at the start and its bottom at the end.
            EXPECT_EQ(end ? seen.bottom() : seen.top(), end ? all.bottom() : all.top());
        }
        DialogHost::closeAll();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace orrin
