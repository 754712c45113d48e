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
#include "app/controls/app_input_field.h"
#include "app/controls/calculator_page.h"
#include "app/controls/colored_button.h"
#include "app/controls/list_item_card.h"
#include "app/controls/menu_tile.h"
#include "app/controls/navigation_card.h"
#include "app/controls/result_box.h"
#include "app/home_screen.h"
#include "app/internet_check_service.h"
#include "app/main_controller.h"
#include "app/root_app.h"
#include "app/start_up.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "app/ui/picked_files.h"
#include "core/clock.h"
#include "core/paths.h"
#include "core/rounding.h"
#include "data/box/box_database.h"
#include "data/settings_service.h"
#include "data/storage.h"
#include "modules/draft_survey/hydrostatic_table.h"
#include "reports/report_saving.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <memory>
#include <utility>
#include <vector>

namespace orrin {
namespace {

using Texts = std::vector<std::pair<const char *, const char *>>;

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

// Rows of a result step and the texts they show.
using Shown = std::vector<std::pair<const char *, const char *>>;

const QString kShipName = QStringLiteral("Orrin Star");
const QString kPortName = QStringLiteral("Troms\u00F8");  // typed one character at a time
const QDate kToday(2025, 3, 7);
const QDate kReportDate(2025, 3, 14);  // a week after today: one row down in the calendar

// Answers at once that the internet is out of reach: the test never probes the network.
class OfflineCheck : public InternetCheckService {
public:
    void isConnected(QObject *, std::function<void(bool)> done) override { done(false); }
};

template <class W>
QList<W *> visibleChildren(QWidget *root, const std::function<bool(W *)> &match) {
    QList<W *> out;
    if (!root) return out;
    for (W *w : root->findChildren<W *>())
        if (w->isVisible() && match(w)) out << w;
    return out;
}

// The one visible widget under `root` with this object name.
template <class W = QWidget>
W *named(QWidget *root, const QString &name) {
    const QList<W *> found = visibleChildren<W>(root, [&](W *w) { return w->objectName() == name; });
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " visible widgets named " << name.toStdString();
        return nullptr;
    }
    return found.first();
}

// The one visible widget under `root` with this accessible name.
template <class W = QWidget>
W *labelled(QWidget *root, const QString &name) {
    const QList<W *> found = visibleChildren<W>(root, [&](W *w) { return w->accessibleName() == name; });
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " visible widgets called " << name.toStdString();
        return nullptr;
    }
    return found.first();
}

// The input field whose editor carries this accessible name (its label).
AppInputField *fieldLabelled(QWidget *root, const QString &label) {
    const QList<AppInputField *> found = visibleChildren<AppInputField>(
        root, [&](AppInputField *f) { return f->editor()->accessibleName() == label; });
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " visible fields labelled " << label.toStdString();
        return nullptr;
    }
    return found.first();
}

// Whitespace-separated words of `text`.
QStringList wordsOf(const QString &text) { return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Finds each entry of `lines` (a run of words that must stand together) in
// `words`, each after the one before. Returns the first entry not found.
QString firstMissingInOrder(const QStringList &words, const QStringList &lines) {
    qsizetype at = 0;
    for (const QString &line : lines) {
        const QStringList run = wordsOf(line);
        bool found = false;
        for (qsizetype i = at; i + run.size() <= words.size() && !found; ++i) {
            if (words.mid(i, run.size()) == run) {
                at = i + run.size();
                found = true;
            }
        }
        if (!found) return line;
    }
    return {};
}

// The words that follow the run `label` in `words` (as many as asked).
QStringList wordsAfter(const QStringList &words, const QString &label, int count) {
    const QStringList run = wordsOf(label);
    for (qsizetype i = 0; i + run.size() <= words.size(); ++i)
        if (words.mid(i, run.size()) == run) return words.mid(i + run.size(), count);
    return {};
}

class DraftSurveyRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(documents.isValid());
        ASSERT_TRUE(reports.isValid());
        closeAllRecordBoxes();
        setDocumentsDir(documents.path());
        setDownloadsDir(downloads.path());
        // The executable's own fonts.
        ASSERT_TRUE(loadApplicationFonts());
        // The start-up of the application, in its order, on a fresh documents folder.
        registerModules();
        StartUpSteps steps;
        steps.openSettings = [this] { return initSettingsStore(documents.path()); };
        steps.openRecordDatabase = [] { return registerStorage(); };
        steps.startRoot = [this] {
            window.reset(RootApp::build(false));
            window->show();
        };
        steps.reportFailure = [](const QString &why) { ADD_FAILURE() << why.toStdString(); };
        ASSERT_TRUE(runStartUp(steps));
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }
    void TearDown() override {
        DialogHost::closeAll();
        window.reset();
        settle();
        ControllerRegistry::instance().clear();
        Toasts::clearAll();
        closeAllRecordBoxes();
        SettingsStore::instance().close();
        Translator::clear();
        setDownloadsDir(QString());
    }

    // Lets queued work run: ready hooks, rebuilt parts, deferred deletes.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void advance(int ms) {
        clock->advance(ms);
        settle();
    }
    // With ORRIN_SCREENSHOT_DIR set, keeps a picture of `w` (the window by default).
    void snap(const char *name, QWidget *w = nullptr) {
        const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        (w ? w : window.get())->grab().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    }
    static Page *page() { return Navigator::instance() ? Navigator::instance()->currentPage() : nullptr; }
    static QString route() { return Navigator::instance() ? Navigator::instance()->currentRoute() : QString(); }
    static QString pageTitle() {
        auto *p = qobject_cast<CalculatorPage *>(page());
        return p ? p->title() : QString();
    }

    static void click(QWidget *w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        settle();
    }
    // Replaces the field's text by typing it; characters beyond ASCII go one by one.
    static void type(AppInputField *field, const QString &text) {
        ASSERT_NE(field, nullptr);
        QWidget *edit = field->editor();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // select all
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80)
                QTest::keyClicks(edit, QString(ch));
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        settle();
        EXPECT_EQ(field->text(), text) << field->objectName().toStdString();
    }
    static void typeAll(QWidget *screen, const Texts &texts) {
        for (const auto &[name, text] : texts)
            type(named<AppInputField>(screen, QString::fromLatin1(name)), QString::fromLatin1(text));
    }
    static QString shown(QWidget *screen, const QString &row) {
        ResultBox *box = labelled<ResultBox>(screen, row);
        return box ? box->shownText() : QString();
    }
    static void expectShown(QWidget *screen, const Shown &rows) {
        for (const auto &[row, text] : rows) EXPECT_EQ(shown(screen, QString::fromUtf8(row)), text) << row;
    }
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

    static QString pdfText(const QString &path) {
        QProcess p;
        p.start(QStringLiteral(ORRIN_PDFTOTEXT), {QStringLiteral("-raw"), path, QStringLiteral("-")});
        if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            ADD_FAILURE() << "pdftotext failed: " << p.errorString().toStdString() << " "
                          << p.readAllStandardError().toStdString();
            return {};
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // From the splash to the home screen, ready.
    void reachHome() {
        advance(3000);
        ASSERT_EQ(route(), "/main");
        auto *home = qobject_cast<HomeScreen *>(page());
        ASSERT_NE(home, nullptr);
        home->controller()->setInternetCheck(std::make_unique<OfflineCheck>());
        advance(MainController::kReadyDelayMs);
        ASSERT_TRUE(home->isShowingReady());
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

        click(labelled<ListItemCard>(page(), kShipName));
        click(labelled<QPushButton>(page(), "Add port"));
        QDialog *sheet = DialogHost::top();
        ASSERT_NE(sheet, nullptr);
        type(named<AppInputField>(sheet, "portTitle"), QStringLiteral("Narvik"));
        click(named<QPushButton>(sheet, "savePort"));
        click(labelled<ListItemCard>(page(), QStringLiteral("Narvik")));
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

    ScopedManualClock clock{QDateTime(kToday, QTime(10, 15, 30))};
    QTemporaryDir documents;
    QTemporaryDir reports;
    QTemporaryDir downloads;
    std::unique_ptr<AppWindow> window;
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
    EXPECT_EQ(visibleChildren<ListItemCard>(page(), [](ListItemCard *) { return true; }).size(), 0);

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
    auto *shipCard = labelled<ListItemCard>(page(), kShipName);
    ASSERT_NE(shipCard, nullptr);
    EXPECT_EQ(shipCard->createdText(), "07-03-2025");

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
    click(labelled<ListItemCard>(page(), kPortName));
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
    auto *buttons = picker->findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    click(buttons->button(QDialogButtonBox::Ok));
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
                         ::testing::Values(TemplateRoad{"assets/files/Hydrostatic.xlsx",
                                                        &DraftSurveyRoadTest::hydrostaticRoad}),
                         [](const ::testing::TestParamInfo<TemplateRoad> &info) {
                             std::string name = QFileInfo(QString::fromLatin1(info.param.resource))
                                                    .completeBaseName()
                                                    .toStdString();
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace orrin
