// The draft and GM change page and the ETA page, driven through their widgets.
#include "calculator_pages_fixture.h"

#include "app/controls/result_box.h"
#include "app/theme/app_colors.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "modules/calculators/draft_gm/draft_gm_screen.h"
#include "modules/calculators/eta/eta_screen.h"
#include "modules/calculators/panel_toggle.h"
#include "reports/report_pickers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace orrin::test {
namespace {

// Looks a result box up by its object name, which on these pages is the same as its row caption,
// and returns the text it shows. A missing box gives a "<no box ...>" text instead of a null
// dereference, so a renamed row fails as a readable mismatch that names the row.
QString boxText(QWidget *page, const QString &row) {
    auto *box = page->findChild<ResultBox *>(row);
    return box ? box->shownText() : QStringLiteral("<no box %1>").arg(row);
}

// Types one field at a time and reads the boxes in between, so the order matters: several
// expectations pin what the page shows while its inputs are still incomplete. The draft part is
// finished first, then the GM panel is opened and filled.
TEST_F(CalculatorPagesTest, DraftGmTypedInputsShowTheResults) {
    auto *s = openTile<DraftGmCalcScreen>(QStringLiteral("DraftGmCalcScreen"));
    ASSERT_TRUE(s);
    // A fresh page shows 0.0 in its four result rows, including the two GM rows whose panel is
    // still closed.
    EXPECT_EQ(s->title(), QStringLiteral("Draft and GM change"));
    for (const char *row : {"Draft Correction", "Arrival Draft, m", "GM Correction", "GM Corrected"})
        EXPECT_EQ(boxText(s, QString::fromUtf8(row)), QStringLiteral("0.0")) << row;

    typeInto(field(s, QStringLiteral("Present Draft")), QStringLiteral("10"));
    // The present draft alone is enough for an arrival draft: with no displacement, TPC or
    // densities the correction counts as 0, so 10 shows as 10.0.
    EXPECT_EQ(boxText(s, QStringLiteral("Arrival Draft, m")), QStringLiteral("10.0"));
    typeInto(field(s, QStringLiteral("Present Displ")), QStringLiteral("20000"));
    typeInto(field(s, QStringLiteral("Present TPC")), QStringLiteral("30"));
    // Typed with a decimal comma on purpose. The field rewrites it to a point, which the check of
    // its text below confirms, and the results then use it as 1.025.
    typeInto(field(s, QStringLiteral("Initial Density")), QStringLiteral("1,025"));
    typeInto(field(s, QStringLiteral("Upon Arrive Density")), QStringLiteral("1.000"));
    EXPECT_EQ(field(s, QStringLiteral("Initial Density"))->text(), QStringLiteral("1.025"));
    // 20000 t over 30 t/cm is 666.67, times the density drop of 0.025 gives 16.67 cm, or 0.17 m to
    // two decimals. Going into lighter water the ship sinks deeper, so 10 becomes 10.17.
    EXPECT_EQ(boxText(s, QStringLiteral("Draft Correction")), QStringLiteral("0.17"));
    EXPECT_EQ(boxText(s, QStringLiteral("Arrival Draft, m")), QStringLiteral("10.17"));

    // The GM panel is closed: red toggle, no GM fields.
    EXPECT_FALSE(field(s, QStringLiteral("Average Draft"))->isVisible());
    // The toggle's colours carry the state of the panel: red with white text while closed, the
    // light card colour with black text while open. Both are checked on each side of the click.
    EXPECT_EQ(s->gmToggle()->backgroundColor(), AppColors::errorRed);
    EXPECT_EQ(s->gmToggle()->textColor(), AppColors::white);
    click(s->gmToggle());
    EXPECT_TRUE(field(s, QStringLiteral("Average Draft"))->isVisible());
    EXPECT_EQ(s->gmToggle()->backgroundColor(), AppColors::cardLight);
    EXPECT_EQ(s->gmToggle()->textColor(), AppColors::black);
    // Its own densities start empty: the draft part's do not fill them.
    EXPECT_EQ(field(s, QStringLiteral("Initial Density"), 1)->text(), QString());
    // Still 0.0 although the draft part holds both densities by now, which confirms that the GM
    // part reads only its own pair.
    EXPECT_EQ(boxText(s, QStringLiteral("GM Correction")), QStringLiteral("0.0"));

    // The two density captions occur twice on the page. Index 1 picks the GM panel's field, while
    // a call without an index reaches the draft part's, as the checks above rely on.
    typeInto(field(s, QStringLiteral("Initial Density"), 1), QStringLiteral("1.025"));
    typeInto(field(s, QStringLiteral("Upon Arrive Density"), 1), QStringLiteral("1.000"));
    typeInto(field(s, QStringLiteral("Average Draft")), QStringLiteral("8.0"));
    typeInto(field(s, QStringLiteral("Keel to Metacentre")), QStringLiteral("9.5"));
    // The 1.5 m between 9.5 and 8.0, times the density change of 0.025, is 0.0375, shown as 0.04.
    // The sign is negative because the arrival water is the lighter one.
    EXPECT_EQ(boxText(s, QStringLiteral("GM Correction")), QStringLiteral("-0.04"));
    // The correction alone must not pass for a GM: while Present GM is empty the corrected value
    // stays 0.0 rather than showing -0.04.
    EXPECT_EQ(boxText(s, QStringLiteral("GM Corrected")), QStringLiteral("0.0"));
    typeInto(field(s, QStringLiteral("Present GM")), QStringLiteral("1.2"));
    EXPECT_EQ(boxText(s, QStringLiteral("GM Corrected")), QStringLiteral("1.16"));
    // Into heavier water the GM grows.
    typeInto(field(s, QStringLiteral("Initial Density"), 1), QStringLiteral("1.000"));
    // With the densities swapped the same 0.0375 is added instead of subtracted: 1.2 + 0.0375 =
    // 1.2375, shown as 1.24.
    typeInto(field(s, QStringLiteral("Upon Arrive Density"), 1), QStringLiteral("1.025"));
    EXPECT_EQ(boxText(s, QStringLiteral("GM Correction")), QStringLiteral("0.04"));
    EXPECT_EQ(boxText(s, QStringLiteral("GM Corrected")), QStringLiteral("1.24"));

    // Closing the panel keeps its values.
    click(s->gmToggle());
    EXPECT_FALSE(field(s, QStringLiteral("Average Draft"))->isVisible());
    click(s->gmToggle());
    // The text comes back as typed, "8.0", so closing hides the fields and neither clears nor
    // reformats them.
    EXPECT_EQ(field(s, QStringLiteral("Average Draft"))->text(), QStringLiteral("8.0"));
    EXPECT_EQ(boxText(s, QStringLiteral("GM Corrected")), QStringLiteral("1.24"));

    // Equal densities: no correction, shown as 0.0 (not -0.0), and the present GM.
    typeInto(field(s, QStringLiteral("Upon Arrive Density"), 1), QStringLiteral("1.000"));
    EXPECT_EQ(boxText(s, QStringLiteral("GM Correction")), QStringLiteral("0.0"));
    EXPECT_EQ(boxText(s, QStringLiteral("GM Corrected")), QStringLiteral("1.2"));
}

// Checks both halves of a reset: the inputs and results go back to empty, but the panel's open
// state is not an input and survives.
TEST_F(CalculatorPagesTest, DraftGmResetEmptiesEveryFieldAndKeepsTheOpenPanelOpen) {
    auto *s = openTile<DraftGmCalcScreen>(QStringLiteral("DraftGmCalcScreen"));
    ASSERT_TRUE(s);
    // The panel has to be open before the reset, otherwise the visibility check at the end would
    // have nothing to preserve.
    click(s->gmToggle());
    for (AppInputField *f : s->findChildren<AppInputField *>()) typeInto(f, QStringLiteral("1.1"));
    // The loop gave both draft densities the same 1.1, which means no correction. A different
    // arrival density makes the draft part hold a real one before the reset.
    typeInto(field(s, QStringLiteral("Upon Arrive Density")), QStringLiteral("1.0"));
    // Guards the test itself: if the results were already 0.0 here, finding 0.0 after the reset
    // would prove nothing.
    ASSERT_NE(boxText(s, QStringLiteral("Arrival Draft, m")), QStringLiteral("0.0"));
    auto *reset = s->findChild<QPushButton *>(QStringLiteral("resetButton"));
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->text(), QStringLiteral("Reset"));
    click(reset);
    for (AppInputField *f : s->findChildren<AppInputField *>()) EXPECT_EQ(f->text(), QString()) << f->label().toStdString();
    for (const char *row : {"Draft Correction", "Arrival Draft, m", "GM Correction", "GM Corrected"})
        EXPECT_EQ(boxText(s, QString::fromUtf8(row)), QStringLiteral("0.0")) << row;
    EXPECT_TRUE(field(s, QStringLiteral("Average Draft"))->isVisible());
    EXPECT_EQ(s->gmToggle()->backgroundColor(), AppColors::cardLight);
    // Typing again after the reset starts from nothing.
    typeInto(field(s, QStringLiteral("Present Draft")), QStringLiteral("7"));
    // 7.0 exactly, with no trace of the earlier displacement, TPC or densities, so the reset
    // cleared the values behind the fields as well as their texts.
    EXPECT_EQ(boxText(s, QStringLiteral("Arrival Draft, m")), QStringLiteral("7.0"));
}

// Adds the ETA page's gestures to the shared fixture: opening the page, choosing the sign by
// keyboard, and picking a date or time through the real dialogs. The helpers that change something
// end in settle(), so a caller can read the labels straight afterwards.
class EtaPageTest : public CalculatorPagesTest {
protected:
    // Uses EXPECT_TRUE because a fatal ASSERT can only be used in a function returning void. Each
    // test therefore repeats the check as ASSERT_TRUE before it uses the pointer.
    EtaCalcScreen *open() {
        auto *s = openTile<EtaCalcScreen>(QStringLiteral("EtaCalcScreen"));
        EXPECT_TRUE(s);
        return s;
    }
    // Works only from a combo box with no choice yet, as the key presses count from index -1.
    // Called on a page where a sign is already chosen, the same presses would start from that
    // sign.
    static void chooseSign(EtaCalcScreen *s, const QString &sign) {
        QComboBox *combo = s->signSelector()->comboBox();
        combo->setFocus();
        // Down from no choice picks "+", once more "-".
        QTest::keyClick(combo, Qt::Key_Down);
        if (sign == QLatin1String("-")) QTest::keyClick(combo, Qt::Key_Down);
        settle();
    }
    // Drives the whole dialog path: click, take the topmost dialog, set the date, accept. The
    // ASSERT ends only this helper, not the calling test, so after a failure the caller goes on
    // and its own label checks fail too.
    static void pickDate(QPushButton *button, const QDate &date) {
        click(button);
        auto *dialog = qobject_cast<ReportDatePickerDialog *>(DialogHost::top());
        ASSERT_TRUE(dialog);
        dialog->calendar()->setSelectedDate(date);
        dialog->accept();
        settle();
    }
    static void pickTime(QPushButton *button, const QTime &time) {
        click(button);
        // The cast gives null when the topmost dialog is of another type, so a button wired to the
        // date picker is caught here.
        auto *dialog = qobject_cast<ReportTimePickerDialog *>(DialogHost::top());
        ASSERT_TRUE(dialog);
        dialog->setTime(time);
        dialog->accept();
        settle();
    }
};

TEST_F(EtaPageTest, PassageToTheNearestMinuteAndTheCorrectionOnTheArrivalOnly) {
    EtaCalcScreen *s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title(), QStringLiteral("ETA Calculator"));
    // Placeholders stand wherever there is no value yet. The same texts return later for unusable
    // input and after a reset.
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("00.00.0000 | 00:00"));
    EXPECT_EQ(s->steamingText()->text(), QStringLiteral("0 d / 0 hr / 0 m"));
    EXPECT_EQ(s->dateRow(EtaMoment::Departure)->valueLabel()->text(), QStringLiteral("00.00.0000"));
    EXPECT_EQ(s->timeRow(EtaMoment::Departure)->valueLabel()->text(), QStringLiteral("00:00"));

    // Counted from the moment the page opened (27.12.2026 08:00), although the rows show placeholders.
    typeInto(field(s, QStringLiteral("Distance to Go, nm")), QStringLiteral("100"));
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("00.00.0000 | 00:00"));
    typeInto(field(s, QStringLiteral("Speed, Kn")), QStringLiteral("12"));
    // 100 nm at 12 kn is 8.333 h, or 8 h 20 min, added to 08:00.
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("27.12.2026 | 16:20"));
    EXPECT_EQ(s->steamingText()->text(), QStringLiteral("0 d / 8 hr / 20 m"));

    typeInto(field(s, QStringLiteral("UTC Arrival")), QStringLiteral("3"));
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("27.12.2026 | 19:20"));  // no sign counts as "+"
    chooseSign(s, QStringLiteral("-"));
    EXPECT_EQ(s->controller()->utcSign(), QStringLiteral("-"));
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("27.12.2026 | 13:20"));
    // The UTC correction moves only the clock reading of the arrival. The passage itself stays 8 h
    // 20 min whatever the sign.
    EXPECT_EQ(s->steamingText()->text(), QStringLiteral("0 d / 8 hr / 20 m"));
    typeInto(field(s, QStringLiteral("UTC Arrival")), QStringLiteral(".5"));
    // ".5" without a leading zero is read as half an hour, and the minus chosen before still
    // applies: 16:20 less 30 minutes is 15:50.
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("27.12.2026 | 15:50"));
    // The field takes no third character.
    typeInto(field(s, QStringLiteral("UTC Arrival")), QStringLiteral("123"));
    EXPECT_EQ(field(s, QStringLiteral("UTC Arrival"))->text(), QStringLiteral("12"));

    // An empty correction counts as 0 even with "-" still chosen, so the arrival below is plain
    // departure plus passage: 30 h after 27.12. 08:00 is 28.12. 14:00.
    typeInto(field(s, QStringLiteral("UTC Arrival")), QString());
    typeInto(field(s, QStringLiteral("Distance to Go, nm")), QStringLiteral("300"));
    typeInto(field(s, QStringLiteral("Speed, Kn")), QStringLiteral("10"));
    EXPECT_EQ(s->steamingText()->text(), QStringLiteral("1 d / 6 hr / 0 m"));
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("28.12.2026 | 14:00"));

    // An exact half minute rounds up: 0.3 nm at 12 kn is 1.5 min.
    typeInto(field(s, QStringLiteral("Distance to Go, nm")), QStringLiteral("0.3"));
    typeInto(field(s, QStringLiteral("Speed, Kn")), QStringLiteral("12"));
    EXPECT_EQ(s->steamingText()->text(), QStringLiteral("0 d / 0 hr / 2 m"));
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("27.12.2026 | 08:02"));
    // Puts a usable distance back, so that the negative speed alone is what brings the
    // placeholders.
    typeInto(field(s, QStringLiteral("Distance to Go, nm")), QStringLiteral("300"));

    typeInto(field(s, QStringLiteral("Speed, Kn")), QStringLiteral("-10"));
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("00.00.0000 | 00:00"));
    EXPECT_EQ(s->steamingText()->text(), QStringLiteral("0 d / 0 hr / 0 m"));
    // No number text of a passage too long for a date.
    typeInto(field(s, QStringLiteral("Distance to Go, nm")), QStringLiteral("99999999"));
    // The pair makes about 1e15 hours, over a hundred billion years. The arrival falls back to its
    // placeholder instead of showing an overflowed date.
    typeInto(field(s, QStringLiteral("Speed, Kn")), QStringLiteral(".0000001"));
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("00.00.0000 | 00:00"));
}

TEST_F(EtaPageTest, NowButtonsAndPickersWriteTheirTexts) {
    EtaCalcScreen *s = open();
    ASSERT_TRUE(s);
    typeInto(field(s, QStringLiteral("Distance to Go, nm")), QStringLiteral("17.5"));
    typeInto(field(s, QStringLiteral("Speed, Kn")), QStringLiteral("10"));

    (**clock_).setNow(QDateTime(QDate(2026, 3, 5), QTime(9, 5, 40)));
    // Each now button writes only its own half of the departure, so both are needed to move it to
    // the new clock time.
    click(s->dateRow(EtaMoment::Departure)->nowButton());
    click(s->timeRow(EtaMoment::Departure)->nowButton());
    EXPECT_EQ(s->dateRow(EtaMoment::Departure)->valueLabel()->text(), QStringLiteral("05.03.2026"));
    EXPECT_EQ(s->timeRow(EtaMoment::Departure)->valueLabel()->text(), QStringLiteral("09:05"));
    // 17.5 nm at 10 kn is 1 h 45 min, and 09:05 plus that is 10:50. The 40 seconds of the clock
    // are not rounded up in either text.
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("05.03.2026 | 10:50"));

    // The date picker opens at the moment of creation, from 2000 to 2100.
    click(s->dateRow(EtaMoment::Departure)->pickerButton());
    // Opened by hand instead of through pickDate, because the dialog's starting state has to be
    // read before anything is chosen.
    auto *dialog = qobject_cast<ReportDatePickerDialog *>(DialogHost::top());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->selectedDate(), QDate(2026, 12, 27));
    EXPECT_EQ(dialog->calendar()->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(dialog->calendar()->maximumDate(), QDate(2100, 1, 1));
    // Cancelling must leave the departure alone, although the dialog had another date selected
    // than the one the row shows.
    dialog->reject();
    settle();
    EXPECT_EQ(s->dateRow(EtaMoment::Departure)->valueLabel()->text(), QStringLiteral("05.03.2026"));

    pickDate(s->dateRow(EtaMoment::Departure)->pickerButton(), QDate(2026, 12, 27));
    EXPECT_EQ(s->dateRow(EtaMoment::Departure)->valueLabel()->text(), QStringLiteral("27.12.2026"));
    pickTime(s->timeRow(EtaMoment::Departure)->pickerButton(), QTime(23, 30));
    // Asks only that some text is shown. The chosen value itself is pinned by the arrival below.
    EXPECT_FALSE(s->timeRow(EtaMoment::Departure)->valueLabel()->text().isEmpty());
    // 23:30 plus 1 h 45 min passes midnight, so the date has to move on along with the time.
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("28.12.2026 | 01:15"));
}

TEST_F(EtaPageTest, RequiredSpeedOnTheRealTimeLeftAndResetKeepsThePanelOpen) {
    EtaCalcScreen *s = open();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->requiredSpeedPanel()->content()->isVisible());
    click(s->arrivalToggle());
    ASSERT_TRUE(s->requiredSpeedPanel()->content()->isVisible());
    // Without a distance the box shows a plain 0.0. The dash and the warning come only once a
    // distance meets a time span of zero.
    EXPECT_EQ(s->requiredSpeedBox()->shownText(), QStringLiteral("0.0"));

    AppInputField *panelDistance = field(s, QStringLiteral("Distance to Go, nm"), 1);
    typeInto(panelDistance, QStringLiteral("300"));
    // Both moments are the moment of creation: no speed to show.
    EXPECT_TRUE(s->requiredSpeedBox()->isWarning());
    EXPECT_EQ(s->requiredSpeedBox()->shownText(), QStringLiteral("—"));

    pickDate(s->dateRow(EtaMoment::PanelArrival)->pickerButton(), QDate(2026, 12, 28));
    pickTime(s->timeRow(EtaMoment::PanelArrival)->pickerButton(), QTime(9, 30));
    EXPECT_EQ(s->dateRow(EtaMoment::PanelArrival)->valueLabel()->text(), QStringLiteral("28.12.2026"));
    // From 27.12. 08:00 to 28.12. 09:30 is 25.5 h, and 300 / 25.5 = 11.76. The panel's current
    // moment was never picked, so it still is the moment of creation.
    EXPECT_EQ(s->requiredSpeedBox()->shownText(), QStringLiteral("11.76"));

    pickDate(s->dateRow(EtaMoment::PanelArrival)->pickerButton(), QDate(2026, 12, 27));
    pickTime(s->timeRow(EtaMoment::PanelArrival)->pickerButton(), QTime(5, 30));
    typeInto(panelDistance, QStringLiteral("50"));
    // An arrival before the current moment is not refused: 05:30 lies 2.5 h before 08:00, and 50 /
    // -2.5 gives -20.0.
    EXPECT_EQ(s->requiredSpeedBox()->shownText(), QStringLiteral("-20.0"));

    // Fills the main part as well, so the reset below has texts, a sign and a departure to clear
    // there too.
    typeInto(field(s, QStringLiteral("Distance to Go, nm")), QStringLiteral("100"));
    typeInto(field(s, QStringLiteral("Speed, Kn")), QStringLiteral("12"));
    typeInto(field(s, QStringLiteral("UTC Arrival")), QStringLiteral("3"));
    chooseSign(s, QStringLiteral("+"));
    click(s->dateRow(EtaMoment::Departure)->nowButton());

    auto *reset = s->findChild<QPushButton *>(QStringLiteral("resetButton"));
    ASSERT_TRUE(reset);
    click(reset);
    for (AppInputField *f : s->findChildren<AppInputField *>()) EXPECT_EQ(f->text(), QString()) << f->label().toStdString();
    // Index -1 is a combo box without a choice, so the sign is really unset and not merely put
    // back to "+".
    EXPECT_EQ(s->signSelector()->comboBox()->currentIndex(), -1);
    for (EtaMoment m : {EtaMoment::Departure, EtaMoment::PanelCurrent, EtaMoment::PanelArrival}) {
        EXPECT_EQ(s->dateRow(m)->valueLabel()->text(), QStringLiteral("00.00.0000"));
        EXPECT_EQ(s->timeRow(m)->valueLabel()->text(), QStringLiteral("00:00"));
    }
    EXPECT_EQ(s->arrivalText()->text(), QStringLiteral("00.00.0000 | 00:00"));
    EXPECT_EQ(s->steamingText()->text(), QStringLiteral("0 d / 0 hr / 0 m"));
    // With the panel's distance emptied the box goes back to 0.0, neither the old -20.0 nor the
    // dash.
    EXPECT_EQ(s->requiredSpeedBox()->shownText(), QStringLiteral("0.0"));
    EXPECT_TRUE(s->requiredSpeedPanel()->content()->isVisible());
    // The moments chosen before the reset still count.
    typeInto(panelDistance, QStringLiteral("50"));
    // The rows show placeholders again, yet 50 nm gives the same -20.0 as before the reset: the
    // reset clears the texts of the moments and not the moments themselves.
    EXPECT_EQ(s->requiredSpeedBox()->shownText(), QStringLiteral("-20.0"));
}

}  // namespace
}  // namespace orrin::test
