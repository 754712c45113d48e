// The road of one draft survey, driven through the application's own widgets
// as a user would: the real root from the splash to the home screen, the
// draft survey tile, a ship and a port added through their forms, the
// initial and the final survey typed step by step, the report dialog with
// its date picker, the folder chooser, and the saved PDF read back with
// pdftotext. Also the road of each spreadsheet template: downloaded through
// its form, imported from the downloads folder, applied in its calculation.
//
// This program links the application as keelbook-orrin does (orrin_shell
// and nothing else of ours), so the resources it finds are the executable's.
#include "app/ui/picked_files.h"
#include "io/cell_to_double.h"
#include "io/numeric_columns.h"
#include "io/xlsx_reader.h"
#include "modules/cargo_trimming/cargo_trimming_port_card.h"
#include "modules/draft_survey/hydrostatic_table.h"
#include "modules/tanks/tank_table_import.h"
#include "road_test_support.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <ostream>

namespace orrin {
namespace {
using namespace road;

// The worked example of the initial survey (ship: LBP 100, light ship 4500,
// "From AFT", forward mark 2.0 behind FP, midship mark on MP, aft mark 3.0
// forward of AP).
const Texts kInitialDrafts = {
    {"fwdLeft", "5"},         {"fwdRight", "5.02"}, {"midLeft", "5.50"},  {"midRight", "5.52"},
    {"aftLeft", "6.00"},      {"aftRight", "6.04"}, {"densityOfWater", "1.015"},
    {"fuelOil", "100"},       {"lubOil", "5"},      {"dieselOil", "20"},  {"ballast", "1500"},
    {"freshOfWater", "150"},
};
const Texts kInitialTable = {
    {"draft1", "5.5"},  {"draft3", "5.6"},  {"displ1", "9000"}, {"displ3", "9180"},  {"tpc1", "18.0"},
    {"tpc3", "18.2"},   {"lcf1", "48.5"},   {"lcf3", "48.4"},   {"mtcOne1", "6.0"},  {"mtcOne3", "6.1"},
    {"mtcOne4", "200"}, {"mtcOne6", "202"}, {"mtcTwo1", "5.0"}, {"mtcTwo3", "5.1"},  {"mtcTwo4", "190"},
    {"mtcTwo6", "192"},
};

// The same ship loaded at the same port: deeper drafts, less ballast.
const Texts kFinalDrafts = {
    {"fwdLeft", "7.00"},      {"fwdRight", "7.02"}, {"midLeft", "7.30"},  {"midRight", "7.32"},
    {"aftLeft", "7.60"},      {"aftRight", "7.64"}, {"densityOfWater", "1.020"},
    {"fuelOil", "90"},        {"lubOil", "5"},      {"dieselOil", "18"},  {"ballast", "300"},
    {"freshOfWater", "140"},
};
const Texts kFinalTable = {
    {"draft1", "7.3"},  {"draft3", "7.4"},  {"displ1", "12000"}, {"displ3", "12190"}, {"tpc1", "19.0"},
    {"tpc3", "19.2"},   {"lcf1", "47.9"},   {"lcf3", "47.8"},    {"mtcOne1", "7.8"},  {"mtcOne3", "7.9"},
    {"mtcOne4", "215"}, {"mtcOne6", "217"}, {"mtcTwo1", "6.8"},  {"mtcTwo3", "6.9"},  {"mtcTwo4", "208"},
    {"mtcTwo6", "210"},
};

const QString kShipName = QStringLiteral("Orrin Star");
const QString kPortName = QStringLiteral("Troms\u00F8");  // typed one character at a time
const QDate kToday(2025, 3, 7);
const QDate kReportDate(2025, 3, 14);  // a week after today: one row down in the calendar

class DraftSurveyRoadTest : public RoadTest {
protected:
    static QPushButton *stepButton(const char *name) { return named<QPushButton>(page(), QString::fromLatin1(name)); }

    // One survey from the menu: the drafts step, "Next", the hydrostatics
    // step, "Next", the results checked, "Save"; back on the menu.
    void fillSurvey(const QString &card, const Texts &drafts, const Shown &draftResults, const Texts &table,
                    const Shown &tableResults, const Shown &results) {
        QWidget *menu = page();
        click(labelled<NavigationCard>(menu, card));
        QWidget *screen = page();
        ASSERT_NE(screen, menu) << card.toStdString() << " did not open";
        typeAll(screen, drafts);
        expectShown(screen, draftResults);
        click(stepButton("surveyNextButton"));
        typeAll(screen, table);
        expectShown(screen, tableResults);
        click(stepButton("surveyNextButton"));
        expectShown(screen, results);
        click(stepButton("surveySaveButton"));
        ASSERT_EQ(page(), menu) << card.toStdString() << " did not close after the save";
    }

    // The ship form's fields but the workbook: the reference ship ("From
    // AFT", dF 2 behind FP, dM 0 on MP, dA 3 in front of AP).
    void typeShip(QWidget *shipForm) {
        type(named<AppInputField>(shipForm, "shipTitle"), kShipName);
        type(named<AppInputField>(shipForm, "lightShip"), "4500");
        type(named<AppInputField>(shipForm, "lbp"), "100");
        auto *lcf = named<QComboBox>(shipForm, "lcfReference");
        ASSERT_NE(lcf, nullptr);
        QTest::keyClick(lcf, Qt::Key_Down);
        settle();
        const struct {
            const char *field, *distance, *position;
        } marks[] = {{"dF", "2", "Behind FP"}, {"dM", "0", "Exact on MP"}, {"dA", "3", "Front of AP"}};
        for (const auto &m : marks) {
            type(named<AppInputField>(shipForm, m.field), m.distance);
            click(named<QRadioButton>(shipForm, m.position));
        }
    }

public:
    // ---- the roads of the spreadsheet templates -------------------------
    // Each takes the template from its download action into the downloads
    // folder, imports that very file through its form (the file dialog
    // answered with the downloaded path) and applies it in its calculation.

    // The downloaded file holds the resource's bytes; the snackbar names it.
    QString expectDownloaded(const char *resourcePath, const QString &fileName) {
        const QString path = QDir(downloads.path()).filePath(fileName);
        QFile resource(QStringLiteral(":/") + QString::fromLatin1(resourcePath));
        EXPECT_TRUE(resource.open(QIODevice::ReadOnly)) << resourcePath << " is not among the resources";
        const QByteArray bytes = resource.readAll();
        EXPECT_FALSE(bytes.isEmpty());
        QFile written(path);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly)) << "the download wrote no " << fileName.toStdString() << " ("
                                                       << Snackbars::title().toStdString() << ": "
                                                       << Snackbars::message().toStdString() << ")";
        EXPECT_EQ(written.readAll(), bytes);
        EXPECT_EQ(Snackbars::title(), "Download");
        return path;
    }

    // Hydrostatic.xlsx: the ship form's download and upload, the ship saved,
    // an initial survey of it, "APPLY" on the hydrostatics step.
    void hydrostaticRoad(const char *resource) {
        reachHome();
        if (HasFatalFailure()) return;
        click(labelled<MenuTile>(page(), t("draft_survey_calc_title")));
        click(labelled<QPushButton>(page(), "Add ship"));
        QWidget *shipForm = page();
        ASSERT_EQ(pageTitle(), "Add ship");
        typeShip(shipForm);
        if (HasFatalFailure()) return;

        click(named<QPushButton>(shipForm, "downloadHydrostatic"));
        const QString downloaded = expectDownloaded(resource, "Hydrostatic.xlsx");
        if (HasFailure()) return;
        const HydrostaticTable table = readHydrostaticTable(downloaded);
        ASSERT_TRUE(table) << table.error.toStdString();
        ASSERT_GE(table.rows.size(), 2u);

        int asked = 0;
        ScopedXlsxFilePicker picker([&asked, downloaded](QWidget *) {
            ++asked;
            return downloaded;
        });
        click(named<QPushButton>(shipForm, "uploadHydrostatic"));
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(named(shipForm, "hydrostaticLoaded")) << "the form shows the workbook as loaded";
        click(named<QPushButton>(shipForm, "saveShip"));
        ASSERT_EQ(route(), "/DraftSurveyShipListScreen");

        click(listCard(page(), kShipName));
        click(labelled<QPushButton>(page(), "Add port"));
        QDialog *sheet = DialogHost::top();
        ASSERT_NE(sheet, nullptr);
        type(named<AppInputField>(sheet, "portTitle"), QStringLiteral("Narvik"));
        click(named<QPushButton>(sheet, "savePort"));
        click(listCard(page(), QStringLiteral("Narvik")));
        ASSERT_EQ(route(), "/DraftSurveyMenuScreen");

        // Drafts whose mean of means lies inside the template's rows.
        const double first = table.rows.front().draft, last = table.rows.back().draft;
        const QString draft = QString::number((first + last) / 2, 'f', 2);
        click(labelled<NavigationCard>(page(), "Initial Survey"));
        QWidget *screen = page();
        for (const char *name : {"fwdLeft", "fwdRight", "midLeft", "midRight", "aftLeft", "aftRight"})
            type(named<AppInputField>(screen, QString::fromLatin1(name)), draft);
        type(named<AppInputField>(screen, "densityOfWater"), "1.025");
        click(stepButton("surveyNextButton"));
        click(named<ColoredButton>(screen, "hydrostaticApplyButton"));
        EXPECT_EQ(Snackbars::title(), "Success") << Snackbars::message().toStdString();

        // The rows around MMM came from the downloaded file.
        const QString mmmText = shown(screen, "MMM, m");
        const std::optional<DraftBracket> around = bracketDraft(table.rows, mmmText.toDouble());
        ASSERT_TRUE(around) << "MMM " << mmmText.toStdString();
        EXPECT_EQ(named<AppInputField>(screen, "draft1")->text().toDouble(), around->lower.draft);
        EXPECT_EQ(named<AppInputField>(screen, "draft3")->text().toDouble(), around->upper.draft);
        EXPECT_EQ(named<AppInputField>(screen, "displ1")->text().toDouble(), around->lower.displacement);
        EXPECT_EQ(named<AppInputField>(screen, "displ3")->text().toDouble(), around->upper.displacement);
        EXPECT_EQ(named<AppInputField>(screen, "tpc1")->text().toDouble(), around->lower.tpc);
        EXPECT_EQ(named<AppInputField>(screen, "lcf3")->text().toDouble(), around->upper.lcf);
    }

    // The template's two links, found by the names that tell them apart.
    static QPushButton *downloadLink(QWidget *screen, const QString &file) {
        return labelled<QPushButton>(screen, t("download") + file);
    }
    static QPushButton *uploadLink(QWidget *screen, const QString &file) {
        return labelled<QPushButton>(screen, t("upload") + file);
    }
    // The upload link answered with the downloaded file: the dialog asked once.
    static void upload(QWidget *screen, const QString &file, const QString &downloaded) {
        int asked = 0;
        ScopedXlsxFilePicker picker([&asked, downloaded](QWidget *) {
            ++asked;
            return downloaded;
        });
        click(uploadLink(screen, file));
        EXPECT_EQ(asked, 1);
    }
    static double cell(TankPanelBase *panel, const QString &name) {
        AppInputField *f = panel->cellField(name);
        EXPECT_NE(f, nullptr) << name.toStdString();
        return f ? f->text().toDouble() : -1e300;
    }
    // A result that lies within the values it was interpolated from.
    static void expectWithin(QWidget *screen, const QString &row, std::initializer_list<double> from) {
        const QString text = shown(screen, row);
        bool ok = false;
        const double v = text.toDouble(&ok);
        ASSERT_TRUE(ok) << row.toStdString() << " shows " << text.toStdString();
        EXPECT_GE(v, std::min(from) - 1e-9) << row.toStdString();
        EXPECT_LE(v, std::max(from) + 1e-9) << row.toStdString();
    }

    // A tank template (assets/files/<ballast|oil>/<kind>.xlsx): a tank of a
    // ballast ship or of the oil list, its method, "Auto data", the
    // template's download and upload, the apply, and the cells it filled.
    void tankRoad(const char *resource) {
        const QFileInfo info(QString::fromLatin1(resource));
        const bool ballast = info.path().endsWith(QLatin1String("/ballast"));
        const std::optional<TankTableKind> kind = tankTableKindFromText(info.completeBaseName());
        ASSERT_TRUE(kind) << resource;
        const QString file = info.fileName();
        // The links read the file's name with a space: "Volume Trim.xlsx".
        const QString link = QString(file).replace(QLatin1Char('_'), QLatin1Char(' '));
        if (ballast) {
            openTile("ballast_calc_title", "/BallastShipListScreen");
            if (HasFatalFailure()) return;
            addInSheet(t("ballast_calc_ship_add"), "shipName", "Aurora");
            click(card("Aurora"));
            ASSERT_EQ(route(), "/BallastTankListScreen");
            addInSheet(t("ballast_calc_tank_add"), "tankName", "FPT");
        } else {
            openTile("oil_calc_title", "/OilTankListScreen");
            if (HasFatalFailure()) return;
            addInSheet(t("oil_calc_tank_add"), "tankName", "FPT");
        }
        if (HasFatalFailure()) return;
        TankScreenBase *screen = openTank("FPT");
        ASSERT_NE(screen, nullptr);
        const bool byVolume = *kind == TankTableKind::VolumeTrim;
        chooseMethod(screen, byVolume ? 1 : 2);
        TankPanelBase *panel = byVolume ? static_cast<TankPanelBase *>(screen->correctionPanels()->volumeTrimPanel())
                                        : screen->correctionPanels()->soundingCorrectionPanel();
        ASSERT_TRUE(panel->isVisible()) << "the method shows its panel";
        const QString downloadName = t("download") + link;
        EXPECT_TRUE(visibleChildren<QPushButton>(screen, [&](QPushButton *b) {
                        return b->accessibleName() == downloadName;
                    }).isEmpty())
            << "the file block waits for \"Auto data\"";
        click(labelled<QCheckBox>(screen, "Auto data"));

        click(downloadLink(screen, link));
        const QString downloaded = expectDownloaded(resource, file);
        if (HasFailure()) return;
        const TankTable table = readTankTable(downloaded, *kind);
        ASSERT_TRUE(table) << table.error.toStdString();
        ASSERT_GE(table.soundings.size(), 3u);

        // A sounding between two rows in the middle of the template, a trim
        // between two of its middle trims (the volume table has none).
        const std::size_t row = table.soundings.size() / 2 - 1;
        const QString sounding = QString::number((table.soundings[row] + table.soundings[row + 1]) / 2, 'f', 3);
        QString trim = QStringLiteral("0.5");
        if (*kind != TankTableKind::Volume) {
            ASSERT_GE(table.trims.size(), 3u);
            const std::size_t column = table.trims.size() / 2 - 1;
            trim = QString::number((table.trims[column] + table.trims[column + 1]) / 2, 'f', 3);
        }
        type(fieldLabelled(screen, ballast ? "Sounding, m" : "Sound, M"), sounding);
        type(fieldLabelled(screen, ballast ? "True trim, m" : "True Trim, m"), trim);

        upload(screen, link, downloaded);
        const QString kindText = tankTableKindText(*kind);
        EXPECT_TRUE(named(screen, "loaded" + kindText)) << "the block shows the workbook as loaded";
        Snackbars::closeShowing();
        click(named<QPushButton>(screen, "apply" + kindText));
        EXPECT_FALSE(Snackbars::isShowing()) << Snackbars::message().toStdString();

        if (*kind == TankTableKind::Volume) {
            // The rows around the corrected sounding (no correction typed: the sounding itself).
            const QString corrected = shown(screen, "Corrected sounding, m");
            const std::optional<TableBracket> rows = frameInList(table.soundings, corrected.toDouble());
            ASSERT_TRUE(rows) << "corrected sounding " << corrected.toStdString();
            EXPECT_FALSE(rows->exact());
            const std::vector<double> &volumes = table.values.at(0);
            EXPECT_NEAR(cell(panel, "interpTwoTwo1"), table.soundings[rows->lower], 1e-9);
            EXPECT_NEAR(cell(panel, "interpTwoTwo3"), table.soundings[rows->upper], 1e-9);
            EXPECT_NEAR(cell(panel, "interpTwoTwo4"), volumes[rows->lower], 1e-9);
            EXPECT_NEAR(cell(panel, "interpTwoTwo6"), volumes[rows->upper], 1e-9);
            expectWithin(screen, ballast ? "Total Volume, m³" : "Weight, m³",
                         {volumes[rows->lower], volumes[rows->upper]});
            return;
        }
        // The two rows around the sounding and the two columns around the trim.
        const std::optional<TableBracket> rows = frameInList(table.soundings, sounding.toDouble());
        const std::optional<TableBracket> columns = frameInList(table.trims, trim.toDouble());
        ASSERT_TRUE(rows && columns);
        EXPECT_FALSE(rows->exact() || columns->exact());
        const QString grid = byVolume ? QStringLiteral("interpOne") : QStringLiteral("interpTwoOne");
        const auto &v = table.values;
        const double lowLeft = v.at(columns->lower).at(rows->lower), lowRight = v.at(columns->upper).at(rows->lower);
        const double highLeft = v.at(columns->lower).at(rows->upper), highRight = v.at(columns->upper).at(rows->upper);
        EXPECT_NEAR(cell(panel, grid + "1"), table.trims[columns->lower], 1e-9);
        EXPECT_NEAR(cell(panel, grid + "3"), table.trims[columns->upper], 1e-9);
        EXPECT_NEAR(cell(panel, grid + "4"), table.soundings[rows->lower], 1e-9);
        EXPECT_NEAR(cell(panel, grid + "12"), table.soundings[rows->upper], 1e-9);
        EXPECT_NEAR(cell(panel, grid + "5"), lowLeft, 1e-9);
        EXPECT_NEAR(cell(panel, grid + "7"), lowRight, 1e-9);
        EXPECT_NEAR(cell(panel, grid + "13"), highLeft, 1e-9);
        EXPECT_NEAR(cell(panel, grid + "15"), highRight, 1e-9);
        if (byVolume)
            expectWithin(screen, ballast ? "Total Volume, m³" : "Weight, m³",
                         {lowLeft, lowRight, highLeft, highRight});
        else
            expectWithin(screen, "Correction at the true trim", {lowLeft, lowRight, highLeft, highRight});
    }

    // Data.xlsx: a cargo trimming case with two holds, "Auto data", the
    // download and upload, the apply at the mean midship draft, and the LCGs,
    // LCF, TPC and MTC it filled.
    void holdDataRoad(const char *resource) {
        openTile("cargo_trimming_calc_title", "/CargoTrimmingShipListScreen");
        if (HasFatalFailure()) return;
        addInSheet("Add ship", "nameField", "Orrin Star", "saveName");
        click(card("Orrin Star"));
        ASSERT_EQ(route(), "/CargoTrimmingPortListScreen");
        addInSheet("Add port", "nameField", "Santos", "saveName");
        click(listCard(page(), "Santos"));
        advance(100);
        ASSERT_EQ(route(), "/CargoTrimmingPortScreen");
        QWidget *screen = page();
        auto *first = labelled<QComboBox>(screen, "First hold");
        auto *second = labelled<QComboBox>(screen, "Second hold");
        pressDown(first, 7);
        pressDown(second, 3);
        ASSERT_EQ(first->currentText(), "CH 7");
        ASSERT_EQ(second->currentText(), "CH 3");

        const QString file = QFileInfo(QString::fromLatin1(resource)).fileName();
        click(labelled<QCheckBox>(screen, "Auto data"));
        click(downloadLink(screen, file));
        const QString downloaded = expectDownloaded(resource, file);
        if (HasFailure()) return;
        const XlsxOpenResult opened = XlsxWorkbook::open(downloaded);
        ASSERT_TRUE(opened) << opened.error.toStdString();
        ASSERT_FALSE(opened.workbook->sheets().empty());
        const XlsxSheet &sheet = opened.workbook->sheets().front();
        // Row 2: the LCG of "CH 1" in E2 to "CH 9" in M2; from row 2 down
        // columns A to D: draft, LCF, TPC, MTC.
        const std::optional<double> lcg7 = cellToDouble(sheet.cell(1, 4 + 6));
        const std::optional<double> lcg3 = cellToDouble(sheet.cell(1, 4 + 2));
        ASSERT_TRUE(lcg7 && lcg3);
        const std::vector<std::vector<double>> columns = numericColumns(sheet, 1);
        ASSERT_GE(columns.size(), 4u);
        ASSERT_GE(columns[0].size(), 3u);
        // MID L and MID R on two rows of the table: the mean lies halfway.
        const std::size_t row = columns[0].size() / 2 - 1;
        type(fieldLabelled(screen, "MID, L"), QString::number(columns[0][row]));
        type(fieldLabelled(screen, "MID, R"), QString::number(columns[0][row + 1]));

        upload(screen, file, downloaded);
        EXPECT_TRUE(named(screen, "holdDataLoaded")) << "the panel shows the workbook as loaded";
        Snackbars::closeShowing();
        click(named<QPushButton>(screen, "applyHoldData"));
        EXPECT_FALSE(Snackbars::isShowing()) << Snackbars::message().toStdString();

        auto filled = [&](const char *label) {
            AppInputField *f = fieldLabelled(screen, QString::fromUtf8(label));
            return f ? f->text().toDouble() : -1e300;
        };
        EXPECT_NEAR(filled("LCG, m CH 7, m"), *lcg7, 1e-9);
        EXPECT_NEAR(filled("LCG, m CH 3, m"), *lcg3, 1e-9);
        // Halfway between the two rows, to two decimals.
        auto halfway = [&](std::size_t column) { return (columns[column][row] + columns[column][row + 1]) / 2; };
        EXPECT_NEAR(filled("LCF, m, FM midel, m"), halfway(1), 0.0051);
        EXPECT_NEAR(filled("TPC, mt, For average MID"), halfway(2), 0.0051);
        EXPECT_NEAR(filled("MTC, For average MID"), halfway(3), 0.0051);
    }
};

TEST_F(DraftSurveyRoadTest, FromTheHomeTileToTheSavedPdf) {
    // Splash for 3 s, then the home page, whose body waits 2 s more.
    EXPECT_EQ(route(), "/splash");
    advance(2999);
    EXPECT_EQ(route(), "/splash");
    advance(1);
    ASSERT_EQ(route(), "/main");
    auto *home = qobject_cast<HomeScreen *>(page());
    ASSERT_NE(home, nullptr);
    home->controller()->setInternetCheck(std::make_unique<OfflineCheck>());
    EXPECT_FALSE(home->isShowingReady());
    advance(MainController::kReadyDelayMs);
    ASSERT_TRUE(home->isShowingReady());
    snap("road-1-home");

    // The draft survey tile opens the ship list, empty at first.
    click(labelled<MenuTile>(home, t("draft_survey_calc_title")));
    ASSERT_EQ(route(), "/DraftSurveyShipListScreen");
    EXPECT_EQ(pageTitle(), "Choose ship");
    EXPECT_EQ(visibleCardCount(page()), 0);

    // A ship through the add form.
    click(labelled<QPushButton>(page(), "Add ship"));
    ASSERT_EQ(pageTitle(), "Add ship");
    QWidget *shipForm = page();
    type(named<AppInputField>(shipForm, "shipTitle"), kShipName);
    type(named<AppInputField>(shipForm, "lightShip"), "4500");
    type(named<AppInputField>(shipForm, "lbp"), "100");
    auto *lcf = named<QComboBox>(shipForm, "lcfReference");
    ASSERT_NE(lcf, nullptr);
    QTest::keyClick(lcf, Qt::Key_Down);
    settle();
    EXPECT_EQ(lcf->currentText(), "From AFT");
    const struct {
        const char *field, *distance, *position;
    } marks[] = {{"dF", "2", "Behind FP"}, {"dM", "0", "Exact on MP"}, {"dA", "3", "Front of AP"}};
    for (const auto &m : marks) {
        type(named<AppInputField>(shipForm, m.field), m.distance);
        auto *choice = named<QRadioButton>(shipForm, m.position);
        click(choice);
        if (choice) {
            EXPECT_TRUE(choice->isChecked()) << m.position;
        }
    }
    snap("road-2-ship-form");
    click(named<QPushButton>(shipForm, "saveShip"));
    ASSERT_EQ(route(), "/DraftSurveyShipListScreen") << "the add page closes after the save";
    const ListCard shipCard = listCard(page(), kShipName);
    ASSERT_TRUE(shipCard);
    EXPECT_EQ(shipCard.record()->date, "07-03-2025");

    // The ship's port list; a port through the add sheet.
    click(shipCard);
    ASSERT_EQ(route(), "/DraftSurveyPortListScreen");
    EXPECT_EQ(pageTitle(), "Choose port");
    click(labelled<QPushButton>(page(), "Add port"));
    QDialog *sheet = DialogHost::top();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->objectName(), "portFormSheet");
    type(named<AppInputField>(sheet, "portTitle"), kPortName);
    snap("road-3-port-sheet", sheet);
    click(named<QPushButton>(sheet, "savePort"));
    EXPECT_EQ(DialogHost::top(), nullptr) << "the sheet closes after the save";

    // The port's menu: no report before an initial survey exists.
    click(listCard(page(), kPortName));
    ASSERT_EQ(route(), "/DraftSurveyMenuScreen");
    EXPECT_EQ(pageTitle(), kPortName);
    auto *reportButton = page()->findChild<QPushButton *>("downloadReportButton");
    ASSERT_NE(reportButton, nullptr);
    EXPECT_FALSE(reportButton->isVisible());

    fillSurvey("Initial Survey", kInitialDrafts,
               {{"FP, m", "4.989"}, {"MP, m", "5.51"}, {"AP, m", "6.052"}, {"T. TRIM, m", "1.063"},
                {"TOTAL, mt", "1775.0"}},
               kInitialTable, {{"MMM, m", "5.513"}, {"DISPL", "9023.4"}},
               {{"Displ Corr for trim, mt", "9057.99"}, {"Displ Corr for density, mt", "8969.619"},
                {"Net Displ, mt", "7194.619"}, {"Constant, mt", "2695"}});
    if (HasFatalFailure()) return;
    EXPECT_TRUE(reportButton->isVisible()) << "the saved initial survey offers the report";
    snap("road-4-menu");

    // The final survey's cargo: its net displacement less the saved initial one.
    const QString initialNet = QStringLiteral("7194.619");
    const QString finalNet = QStringLiteral("11438.227");
    const QString cargo = QString::fromStdString(fixedText(finalNet.toDouble() - initialNet.toDouble(), 2));
    ASSERT_EQ(cargo, "4243.61");
    fillSurvey("Final Survey", kFinalDrafts,
               {{"FP, m", "6.997"}, {"MP, m", "7.31"}, {"AP, m", "7.639"}, {"T. TRIM, m", "0.642"},
                {"TOTAL", "553.0"}},
               kFinalTable, {{"MMM, m", "7.312"}, {"DISPL", "12022.8"}},
               {{"Displ Corr for trim, mt", "12050.008"}, {"Displ Corr for density, mt", "11991.227"},
                {"Net Displ, mt", "11438.227"}, {"Cargo", "4243.61"}});
    if (HasFatalFailure()) return;

    // The report dialog: "Download" without a date is refused and the dialog stays.
    click(reportButton);
    QDialog *dialog = DialogHost::top();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->accessibleName(), "Download PDF Report");
    AppInputField *dateField = fieldLabelled(dialog, "Date");
    ASSERT_NE(dateField, nullptr);
    EXPECT_EQ(dateField->text(), "Pick a date");
    AppInputField *timeField = fieldLabelled(dialog, "Time");
    ASSERT_NE(timeField, nullptr);
    EXPECT_EQ(timeField->text(), "Pick a time");
    click(labelled<ColoredButton>(dialog, "Download"));
    EXPECT_EQ(Toasts::last(), "The date field must be filled in!");
    ASSERT_EQ(DialogHost::top(), dialog);

    // The date picker opens on today; one row down is a week later.
    click(dateField->lineEdit());
    QDialog *picker = DialogHost::top();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker, dialog);
    auto *calendar = picker->findChild<QCalendarWidget *>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate().toString(Qt::ISODate), kToday.toString(Qt::ISODate));
    auto *days = calendar->findChild<QTableView *>();
    ASSERT_NE(days, nullptr);
    QTest::keyClick(days, Qt::Key_Down);
    settle();
    EXPECT_EQ(calendar->selectedDate().toString(Qt::ISODate), kReportDate.toString(Qt::ISODate));
    auto *ok = labelled<QPushButton>(picker, "OK");
    ASSERT_NE(ok, nullptr);
    click(ok);
    ASSERT_EQ(DialogHost::top(), dialog) << "the picker closes on OK";
    const QString dateText = kReportDate.toString("yyyy-MM-dd");
    EXPECT_EQ(dateField->text(), dateText);
    snap("road-5-report-dialog", dialog);

    // "Download": the dialog closes, the report is built and the folder is asked for.
    int asked = 0;
    const QString folder = reports.path();
    ScopedReportFolderChooser chooser([&asked, folder] {
        ++asked;
        return folder;
    });
    Toasts::clearAll();
    click(labelled<ColoredButton>(dialog, "Download"));
    settle();
    EXPECT_EQ(DialogHost::top(), nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Toasts::last(), "The file was successfully saved");
    EXPECT_TRUE(Toasts::showing().contains("The file was successfully saved"));
    advance(2000);
    EXPECT_FALSE(Toasts::showing().contains("The file was successfully saved")) << "the toast closes after 2 s";

    const QString fileName = "draft_survey_report_" + dateText + ".pdf";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{fileName});
    const QString path = QDir(folder).filePath(fileName);
    ASSERT_TRUE(QFileInfo::exists(path));

    // The page, top to bottom: initial survey in the first column, final in the second.
    const QStringList words = wordsOf(pdfText(path));
    ASSERT_FALSE(words.isEmpty());
    const QStringList printed = {
        "DRAFT SURVEY REPORT",
        "Name of vessel: " + kShipName + " Date: " + dateText + " | Pick a time",
        "Port of: " + kPortName + " Light Ship: 4500.0",
        "Initial Survey Final Survey",
        "Forward draft Mean 5.01 7.01",
        "Correction -0.021 -0.013",
        "Corrected 4.989 6.997",
        "Aft draft Mean 6.02 7.62",
        "Correction 0.032 0.019",
        "Corrected 6.052 7.639",
        "Mid draft Mean 5.51 7.31",
        "Correction 0.0 0.0",
        "Corrected 5.51 7.31",
        "T.Trim 1.063 0.642",
        "MMM 5.513 7.312",
        "Displacement 9023.4 12022.8",
        "Trim Correction T.Trim 1.063 0.642",
        "TPC 18.03 19.02",
        "LCF 48.49 47.89",
        "MTC2-MTC1 10.0 7.0",
        "LBP 100.0 100.0",
        "Density of water 1.015 1.02",
        "Displacement corrected for Trim 9057.99 12050.008",
        "Displacement corrected for Density 8969.619 11991.227",
        "Total Deductible Weight Ballast 1500.0 300.0",
        "Fresh of Water 150.0 140.0",
        "Fuel Oil 100.0 90.0",
        "Diesel Oil 20.0 18.0",
        "Others 0.0 0.0",
        "Net Displacement " + initialNet + " " + finalNet,
        "Constants 2695",
        "Total Cargo " + cargo,
        "MASTER / CH.OFF _______",
        "SURVEYOR _______",
    };
    const QString missing = firstMissingInOrder(words, printed);
    EXPECT_TRUE(missing.isEmpty()) << "not found in order: " << missing.toStdString() << "\n"
                                   << words.join(' ').toStdString();

    // The printed cargo is the printed final net displacement less the initial one.
    const QStringList nets = wordsAfter(words, "Net Displacement", 2);
    ASSERT_EQ(nets.size(), 2);
    EXPECT_EQ(wordsAfter(words, "Total Cargo", 1),
              QStringList{QString::fromStdString(fixedText(nets[1].toDouble() - nets[0].toDouble(), 2))});
}

// Every template the application hands out, on its road, each in an
// application started afresh. A template that joins the application adds its
// road here (the list of all of them, which the executable is checked
// against, is ORRIN_TEMPLATE_NAMES in src/io/CMakeLists.txt).
struct TemplateRoad {
    const char *resource;  // under ":/"
    void (DraftSurveyRoadTest::*drive)(const char *resource);
};

void PrintTo(const TemplateRoad &road, std::ostream *os) { *os << road.resource; }

class TemplateRoadTest : public DraftSurveyRoadTest, public ::testing::WithParamInterface<TemplateRoad> {};

TEST_P(TemplateRoadTest, DownloadedImportedAndApplied) { (this->*GetParam().drive)(GetParam().resource); }

INSTANTIATE_TEST_SUITE_P(Templates, TemplateRoadTest,
                         ::testing::Values(
                             TemplateRoad{"assets/files/Hydrostatic.xlsx", &DraftSurveyRoadTest::hydrostaticRoad},
                             TemplateRoad{"assets/files/ballast/Volume_Trim.xlsx", &DraftSurveyRoadTest::tankRoad},
                             TemplateRoad{"assets/files/ballast/Sounding.xlsx", &DraftSurveyRoadTest::tankRoad},
                             TemplateRoad{"assets/files/ballast/Volume.xlsx", &DraftSurveyRoadTest::tankRoad},
                             TemplateRoad{"assets/files/oil/Volume_Trim.xlsx", &DraftSurveyRoadTest::tankRoad},
                             TemplateRoad{"assets/files/oil/Sounding.xlsx", &DraftSurveyRoadTest::tankRoad},
                             TemplateRoad{"assets/files/oil/Volume.xlsx", &DraftSurveyRoadTest::tankRoad},
                             TemplateRoad{"assets/files/cargo_trimming/Data.xlsx",
                                          &DraftSurveyRoadTest::holdDataRoad}),
                         [](const ::testing::TestParamInfo<TemplateRoad> &info) {
                             // The path under assets/files without ".xlsx": "Hydrostatic", "oil_Volume_Trim".
                             QString path = QString::fromLatin1(info.param.resource);
                             path = path.mid(path.indexOf(QLatin1String("files/")) + 6);
                             std::string name = path.left(path.lastIndexOf(QLatin1Char('.'))).toStdString();
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace orrin
