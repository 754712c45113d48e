// The roads of the ballast and the oil calculator, driven through the
// application's own widgets as a user would: the home tile, a ship (ballast)
// added in its sheet, two tanks added, one filled by typing its table and one
// from workbooks written by a second library out of process, the list total,
// the report dialog with its pickers and refusals, the folder chooser, and the
// saved PDF read back with pdftotext.
#include "app/controls/menu_tile.h"
#include "app/ui/picked_files.h"
#include "modules/tanks/tank_correction_panels.h"
#include "modules/tanks/tank_list_page.h"
#include "modules/tanks/tank_screen.h"
#include "road_test_support.h"
#include "xlsx_fixture.h"

#include <QLabel>
#include <QTimeEdit>
#include <QToolButton>

namespace orrin {
namespace {
using namespace road;

// Exercises both tank calculators end to end, following each expected number from its input table
// through the tank screen, the list card and the footer into the text of the PDF. The class adds
// list, upload and report helpers to the start-up, manual clock and temporary folders of RoadTest;
// the two tests supply the tables and the expected figures. A step begins on the page the previous
// one left open, so the order is fixed: tanks are added, filled and saved, then fillReportDialog()
// readies the dialog and download() presses its button. Toasts and the dialog stack are shared by
// the whole application, which is why helpers clear or check them between steps.
class TankRoadTest : public RoadTest {
protected:
    // Expects the texts to stand exactly as typed, since type() compares them afterwards. A
    // missing cell ends only this helper: the calling test runs on and reports the wrong totals as
    // well.
    static void typeCells(TankPanelBase *panel, const Texts &cells) {
        for (const auto &[name, text] : cells) {
            AppInputField *f = panel->cellField(QString::fromLatin1(name));
            ASSERT_NE(f, nullptr) << name;
            type(f, QString::fromLatin1(text));
        }
    }
    // Picks `workbook` through the file block's upload link and applies it.
    void uploadAndApply(QWidget *screen, const QString &kind, const QString &workbook) {
        // The picker stands in for the file dialog only while this object lives, so it must exist
        // before the upload click and outlast it. named() sees only visible buttons, so the caller
        // has to bring the right panel into view first.
        ScopedXlsxFilePicker picker([workbook](QWidget *) { return workbook; });
        click(named<QPushButton>(screen, "upload" + kind));
        click(named<QPushButton>(screen, "apply" + kind));
        // A snackbar showing here counts as a failed upload, and its text goes into the test's
        // message.
        EXPECT_FALSE(Snackbars::isShowing()) << Snackbars::message().toStdString();
    }
    // Gives an empty string when another page is on top, so a comparison with a total fails
    // instead of crashing.
    static QString footerTotal() {
        auto *list = qobject_cast<TankListPage *>(page());
        return list ? list->totalLabel()->text() : QString();
    }
    // The report dialog: refused while empty, then today, now and the port.
    // Returns the date and time texts the dialog shows.
    std::pair<QString, QString> fillReportDialog(const QString &port) {
        // Google Test's ASSERT macros need a void function, so this one pairs EXPECT with an early
        // return. After such a failure the caller gets two empty texts and carries on.
        auto *list = qobject_cast<TankListPage *>(page());
        EXPECT_NE(list, nullptr);
        if (!list) return {};
        click(list->reportButton());
        QDialog *dialog = DialogHost::top();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return {};
        EXPECT_EQ(dialog->accessibleName(), "Download PDF Report");
        AppInputField *date = fieldLabelled(dialog, "Date");
        AppInputField *time = fieldLabelled(dialog, "Time");
        AppInputField *portField = fieldLabelled(dialog, "Port");
        if (!date || !time || !portField) return {};
        EXPECT_EQ(date->text(), "Pick a date");
        EXPECT_EQ(time->text(), "Pick a time");
        click(labelled<ColoredButton>(dialog, "Download"));
        EXPECT_EQ(Toasts::last(), "All fields must be filled in!");
        // A refusal must leave the same dialog on top, because the fields found above are used
        // again below.
        EXPECT_EQ(DialogHost::top(), dialog);

        // The pickers open on today and now; OK keeps them.
        for (AppInputField *field : {date, time}) {
            click(field->lineEdit());
            QDialog *picker = DialogHost::top();
            // The picker has to be a second dialog above the report dialog. If none opened, top()
            // would still be the report dialog, and the search for OK would run in the wrong
            // place.
            EXPECT_NE(picker, dialog);
            if (!picker || picker == dialog) return {};
            click(labelled<QPushButton>(picker, "OK"));
            EXPECT_EQ(DialogHost::top(), dialog);
        }
        // This is the date of the fixture's manual clock, so the result doesn't depend on the day
        // the test is run.
        EXPECT_EQ(date->text(), "2025-03-07");
        EXPECT_NE(time->text(), "Pick a time");
        // Both refusals use the same words. Without clearing, the toast left by the first one
        // would satisfy the next check even if the second click did nothing.
        Toasts::clearAll();
        click(labelled<ColoredButton>(dialog, "Download"));
        EXPECT_EQ(Toasts::last(), "All fields must be filled in!") << "the port is still empty";
        EXPECT_EQ(DialogHost::top(), dialog);
        type(portField, port);
        snap(qPrintable(dialog->objectName()), dialog);
        // The texts are handed back so that the test can look for exactly what the dialog showed
        // in the PDF and in the reopened dialog.
        return {date->text(), time->text()};
    }
    // "Download": the dialog closes, the folder is asked for, the file is saved.
    QString download(const QString &fileName) {
        int asked = 0;
        const QString folder = reports.path();
        // Replaces the folder question for this scope and counts the calls, so that asking twice,
        // or not at all, fails the test. It has to be in place before the click.
        ScopedReportFolderChooser chooser([&asked, folder] {
            ++asked;
            return folder;
        });
        Toasts::clearAll();
        click(labelled<ColoredButton>(DialogHost::top(), "Download"));
        settle();
        EXPECT_EQ(DialogHost::top(), nullptr);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(Toasts::last(), "The file was successfully saved");
        // The whole folder is compared, so a stray extra file fails too. It also means one
        // download per test: a second report under another name would break this check.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{fileName});
        return QDir(folder).filePath(fileName);
    }
    // Workbooks go into the documents folder, not the reports folder, where download() expects the
    // PDF to be the only file.
    QString workbook(const QString &name, const testing::FixtureSheet &rows) {
        const QString path = QDir(documents.path()).filePath(name);
        EXPECT_TRUE(testing::XlsxFixture().rows(rows).write(path)) << name.toStdString();
        return path;
    }
};

// The typed volume-by-trim grid of both roads: trims 0.0 and 1.0; at
// sounding 1.0 volumes 100 and 110, at 2.0 volumes 200 and 220. At trim 0.5
// and sounding 1.5: 157.5 m³.
const Texts kTypedGrid = {{"interpOne1", "0"},   {"interpOne3", "1"},   {"interpOne4", "1"},
                          {"interpOne5", "100"}, {"interpOne7", "110"}, {"interpOne12", "2"},
                          {"interpOne13", "200"}, {"interpOne15", "220"}};

TEST_F(TankRoadTest, BallastFromTheHomeTileToTheSavedPdf) {
    openTile("ballast_calc_title", "/BallastShipListScreen");
    EXPECT_EQ(pageTitle(), "Choose ship");
    addInSheet(t("ballast_calc_ship_add"), "shipName", "Aurora");
    click(card("Aurora"));
    ASSERT_EQ(route(), "/BallastTankListScreen");
    EXPECT_EQ(footerTotal(), "0.00");
    addInSheet(t("ballast_calc_tank_add"), "tankName", "FPT");
    addInSheet(t("ballast_calc_tank_add"), "tankName", "APT");
    ASSERT_TRUE(card("FPT"));
    // A tank that was never calculated has no value at all, which is different from a value of
    // zero; the footer still reads 0.00.
    EXPECT_FALSE(card("FPT").record()->value);
    EXPECT_EQ(footerTotal(), "0.00");
    snap("ballast-tank-list");

    // The first tank typed: "Correction to volume" and its grid.
    TankScreenBase *fpt = openTank("FPT");
    ASSERT_NE(fpt, nullptr);
    EXPECT_EQ(pageTitle(), "FPT");
    EXPECT_EQ(fpt->resultBox("Total Volume, m³")->shownText(), "0.0");
    type(fieldLabelled(fpt, "Sounding, m"), "1.5");
    type(fieldLabelled(fpt, "Density, t / m³"), "1.0");
    type(fieldLabelled(fpt, "True trim, m"), "0.5");
    chooseMethod(fpt, 1);
    typeCells(fpt->correctionPanels()->volumeTrimPanel(), kTypedGrid);
    EXPECT_EQ(fpt->resultBox("Total Volume, m³")->shownText(), "157.5");
    // The density is 1.0, so weight and volume show the same figure; the second tank tells the two
    // apart.
    EXPECT_EQ(fpt->resultBox("Total Weight, MT")->shownText(), "157.5");
    snap("ballast-tank-screen");
    click(fpt->saveButton());
    ASSERT_EQ(route(), "/BallastTankListScreen");
    EXPECT_EQ(card("FPT").record()->value.value_or(""), "157.5 MT");
    EXPECT_EQ(footerTotal(), "157.50");

    // The second from a volume-by-trim workbook: trims in B3 and C3, soundings from A4.
    const QString table = workbook("Volume_Trim.xlsx", {{}, {},
                                                        {QStringLiteral("Trim"), 0.0, 1.0},
                                                        {1.0, 40.0, 44.0},
                                                        {2.0, 60.0, 64.0},
                                                        {3.0, 80.0, 84.0}});
    TankScreenBase *apt = openTank("APT");
    ASSERT_NE(apt, nullptr);
    type(fieldLabelled(apt, "Sounding, m"), "1.5");
    type(fieldLabelled(apt, "Density, t / m³"), "1.025");
    type(fieldLabelled(apt, "True trim, m"), "0.5");
    chooseMethod(apt, 1);
    click(apt->correctionPanels()->volumeTrimPanel()->autoDataSwitch());
    uploadAndApply(apt, "Volume_Trim", table);
    // The table has three soundings, and 1.5 lies between the first two. The cell for sounding 2.0
    // and trim 1.0 must therefore show 64.0, not 84.0 from the last row.
    EXPECT_EQ(apt->correctionPanels()->volumeTrimPanel()->cellField("interpOne15")->text(), "64.0");
    // Halfway between the trims the volumes are 42 at sounding 1.0 and 62 at 2.0; halfway between
    // those is 52.0. Times the density 1.025, that gives 53.3.
    EXPECT_EQ(apt->resultBox("Total Volume, m³")->shownText(), "52.0");
    EXPECT_EQ(apt->resultBox("Total Weight, MT")->shownText(), "53.3");
    click(apt->saveButton());
    ASSERT_EQ(route(), "/BallastTankListScreen");
    EXPECT_EQ(card("APT").record()->value.value_or(""), "53.3 MT");
    // 157.5 + 53.3 = 210.8, which the footer writes with two decimals and the PDF as 210.8.
    EXPECT_EQ(footerTotal(), "210.80");

    const auto [dateText, timeText] = fillReportDialog("Novorossiysk");
    const QString path = download("ballast_Aurora_report_2025-03-07.pdf");
    // Compatibility normalization turns a superscript three into a plain 3, which is why the
    // expected headings say m3 while the screen says m³.
    const QStringList words = wordsOf(pdfText(path).normalized(QString::NormalizationForm_KC));
    // Each entry must follow the one before it, so the list also checks the order of the tanks.
    // The total row adds volumes, 157.5 + 52.0 = 209.5, and weights separately.
    const QString missing = firstMissingInOrder(
        words, {"Ballast Report", "Name of vessel: Aurora", "Port: Novorossiysk",
                "Date: " + dateText + " | " + timeText, "Tank Sounding, m Density, t/m3 TT, m",
                "T.Volume, m3 T.Weight, mt", "FPT 1.5 1.0 0.5 157.5 157.5", "APT 1.5 1.025 0.5 52.0 53.3",
                "Total 209.5 210.8", "Chief Officer ____________ Surveyor ____________"});
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.toStdString() << "\n"
                                   << words.join(' ').toStdString();
    EXPECT_FALSE(words.join(' ').contains("Correct sounding")) << "the first tank sets the volume layout";

    // The dialog opens again with the same date, time and port.
    click(qobject_cast<TankListPage *>(page())->reportButton());
    ASSERT_NE(DialogHost::top(), nullptr);
    EXPECT_EQ(fieldLabelled(DialogHost::top(), "Date")->text(), dateText);
    EXPECT_EQ(fieldLabelled(DialogHost::top(), "Time")->text(), timeText);
    EXPECT_EQ(fieldLabelled(DialogHost::top(), "Port")->text(), "Novorossiysk");
}

TEST_F(TankRoadTest, OilFromTheHomeTileToTheSavedPdf) {
    openTile("oil_calc_title", "/OilTankListScreen");
    EXPECT_EQ(pageTitle(), "Tanks");
    EXPECT_EQ(footerTotal(), "0.00");
    // With no tanks in the list the button only raises a toast, so this has to run before the
    // first tank is added.
    click(qobject_cast<TankListPage *>(page())->reportButton());
    EXPECT_EQ(Toasts::last(), "You have no tanks! Add some one.");
    EXPECT_EQ(DialogHost::top(), nullptr);
    addInSheet(t("oil_calc_tank_add"), "tankName", "HFO 1");
    addInSheet(t("oil_calc_tank_add"), "tankName", "MDO 2");

    // The first typed: the volume-by-trim grid, densities at 15 °C.
    TankScreenBase *hfo = openTank("HFO 1");
    ASSERT_NE(hfo, nullptr);
    type(fieldLabelled(hfo, "True Trim, m"), "0.5");
    type(fieldLabelled(hfo, "Density @°C"), "15");
    type(fieldLabelled(hfo, "Sound, M"), "1.5");
    type(fieldLabelled(hfo, "Density"), "0.9");
    type(fieldLabelled(hfo, "Temp °C"), "15");
    // Both temperatures are 15, so the density comes through uncorrected.
    EXPECT_EQ(hfo->resultBox("Corr Temp")->shownText(), "0.9");
    EXPECT_EQ(hfo->resultBox("Weight, MT")->shownText(), "0.0");
    chooseMethod(hfo, 1);
    typeCells(hfo->correctionPanels()->volumeTrimPanel(), kTypedGrid);
    EXPECT_EQ(hfo->resultBox("Weight, m³")->shownText(), "157.5");
    // 157.5 m³ times the density 0.9. The weight stayed at 0.0 until the grid supplied a volume.
    EXPECT_EQ(hfo->resultBox("Weight, MT")->shownText(), "141.75");
    snap("oil-tank-screen");
    click(hfo->saveButton());
    ASSERT_EQ(route(), "/OilTankListScreen");
    EXPECT_EQ(footerTotal(), "141.75");

    // The second from two workbooks: the sounding correction in centimetres,
    // then the volume table at the corrected sounding.
    const QString sounding = workbook("Sounding.xlsx", {{}, {},
                                                        {QStringLiteral("Trim"), 0.0, 1.0},
                                                        {1.0, 2.0, 4.0},
                                                        {2.0, 2.0, 4.0}});
    const QString volume = workbook("Volume.xlsx", {{}, {}, {1.0, 100.0}, {2.0, 200.0}, {3.0, 300.0}});
    TankScreenBase *mdo = openTank("MDO 2");
    ASSERT_NE(mdo, nullptr);
    type(fieldLabelled(mdo, "True Trim, m"), "0.5");
    type(fieldLabelled(mdo, "Density @°C"), "15");
    type(fieldLabelled(mdo, "Sound, M"), "1.5");
    type(fieldLabelled(mdo, "Density"), "0.85");
    type(fieldLabelled(mdo, "Temp °C"), "25");
    EXPECT_EQ(mdo->resultBox("Corr Temp")->shownText(), "0.844");
    chooseMethod(mdo, 2);
    TankSoundingCorrectionPanel *panel = mdo->correctionPanels()->soundingCorrectionPanel();
    // The workbook holds corrections of 2 and 4, meant as centimetres; the unit decides how far
    // they move a sounding given in metres.
    click(panel->centimetresRadio());
    click(panel->autoDataSwitch());
    uploadAndApply(mdo, "Sounding", sounding);
    uploadAndApply(mdo, "Volume", volume);
    EXPECT_EQ(panel->cellField("interpTwoTwo6")->text(), "200.0");
    // At trim 0.5 the correction is 3 cm at both soundings, so 1.5 m becomes 1.53 m. The volume
    // table then gives 100 + 0.53 × 100 = 153.0.
    EXPECT_EQ(mdo->resultBox("Weight, m³")->shownText(), "153.0");
    // Uses the corrected density, not the typed 0.85: 153.0 × 0.844 = 129.132.
    EXPECT_EQ(mdo->resultBox("Weight, MT")->shownText(), "129.132");
    click(mdo->saveButton());
    ASSERT_EQ(route(), "/OilTankListScreen");
    EXPECT_EQ(card("MDO 2").record()->value.value_or(""), "129.132 MT");
    // 141.75 + 129.132 = 270.882, shown with two decimals.
    EXPECT_EQ(footerTotal(), "270.88");
    snap("oil-tank-list");

    const auto [dateText, timeText] = fillReportDialog("Tuapse");
    const QString path = download("oil_report_2025-03-07.pdf");
    const QStringList words = wordsOf(pdfText(path).normalized(QString::NormalizationForm_KC));
    // No ship is chosen on this road, so "Port:" must come straight after "Name of vessel:"; any
    // name printed between them would break that run of words.
    const QString missing = firstMissingInOrder(
        words, {"Oil Report", "Name of vessel: Port: Tuapse", "Date: " + dateText + " | " + timeText,
                "HFO 1 1.5 0.9 0.5 157.5 141.75", "MDO 2 1.5 0.85 0.5 153.0 129.132", "Total 310.5 270.88",
                "Chief Officer ____________ Surveyor ____________"});
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.toStdString() << "\n"
                                   << words.join(' ').toStdString();
}

}  // namespace
}  // namespace orrin
