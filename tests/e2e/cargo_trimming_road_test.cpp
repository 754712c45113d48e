// The road of one cargo trimming case, driven through the application's own
// widgets on the executable's own resources: the home tile, a ship and a
// port added in their sheets, the case typed with the hold data template
// downloaded, picked and applied, the save, and the results on the port's card.
#include "app/controls/app_input_field.h"
#include "app/controls/calculator_page.h"
#include "app/controls/list_item_card.h"
#include "app/controls/menu_tile.h"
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
#include "data/box/box_database.h"
#include "data/settings_service.h"
#include "data/storage.h"
#include "modules/cargo_trimming/cargo_trimming_port_card.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace orrin {
namespace {

class OfflineCheck : public InternetCheckService {
public:
    void isConnected(QObject *, std::function<void(bool)> done) override { done(false); }
};

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The one visible widget under `root` whose accessible name (or, with
// `byObjectName`, object name) is `name`.
template <class W>
W *find(QWidget *root, const QString &name, bool byObjectName = false) {
    QList<W *> found;
    if (root)
        for (W *w : root->findChildren<W *>())
            if (w->isVisible() && (byObjectName ? w->objectName() : w->accessibleName()) == name) found << w;
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " visible widgets called " << name.toStdString();
        return nullptr;
    }
    return found.first();
}

AppInputField *fieldLabelled(QWidget *root, const QString &label) {
    if (root)
        for (AppInputField *f : root->findChildren<AppInputField *>())
            if (f->isVisible() && f->editor()->accessibleName() == label) return f;
    ADD_FAILURE() << "no field labelled " << label.toStdString();
    return nullptr;
}

void click(QWidget *w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
}

void type(AppInputField *field, const QString &text) {
    ASSERT_NE(field, nullptr);
    QWidget *edit = field->editor();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // select all
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    settle();
}

Page *page() { return Navigator::instance() ? Navigator::instance()->currentPage() : nullptr; }
QString route() { return Navigator::instance() ? Navigator::instance()->currentRoute() : QString(); }

class CargoTrimmingRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(documents.isValid());
        closeAllRecordBoxes();
        setDocumentsDir(documents.path());
        setDownloadsDir(documents.filePath("Downloads"));
        loadApplicationFonts();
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
    void advance(int ms) {
        clock->advance(ms);
        settle();
    }
    // Types a name into the open sheet and saves it.
    void saveSheet(const QString &name) {
        QDialog *sheet = DialogHost::top();
        ASSERT_NE(sheet, nullptr);
        type(sheet->findChild<AppInputField *>(), name);
        click(find<QPushButton>(sheet, QStringLiteral("saveName"), true));
        EXPECT_EQ(DialogHost::count(), 0);
    }

    ScopedManualClock clock{QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30))};
    QTemporaryDir documents;
    std::unique_ptr<AppWindow> window;
};

TEST_F(CargoTrimmingRoadTest, FromTheHomeTileToTheResultsOnTheCard) {
    advance(3000);
    ASSERT_EQ(route(), "/main");
    auto *home = qobject_cast<HomeScreen *>(page());
    ASSERT_NE(home, nullptr);
    home->controller()->setInternetCheck(std::make_unique<OfflineCheck>());
    advance(MainController::kReadyDelayMs);

    click(find<MenuTile>(home, t("cargo_trimming_calc_title")));
    ASSERT_EQ(route(), "/CargoTrimmingShipListScreen");
    click(find<QPushButton>(page(), "Add ship"));
    saveSheet("Orrin Star");
    click(find<ListItemCard>(page(), "Orrin Star"));
    ASSERT_EQ(route(), "/CargoTrimmingPortListScreen");
    click(find<QPushButton>(page(), "Add port"));
    saveSheet("Santos");
    QWidget *ports = page();
    click(find<CargoTrimmingPortCard>(ports, "Santos"));
    advance(100);
    ASSERT_EQ(route(), "/CargoTrimmingPortScreen");
    QWidget *screen = page();

    // The holds by keyboard: CH 7 first, CH 3 second.
    auto chooseByKeys = [&](const QString &name, int downs) {
        QComboBox *combo = find<QComboBox>(screen, name);
        ASSERT_NE(combo, nullptr);
        combo->setFocus();
        for (int i = 0; i < downs; ++i) QTest::keyClick(combo, Qt::Key_Down);
        settle();
    };
    chooseByKeys("First hold", 7);
    chooseByKeys("Second hold", 3);
    const QList<QPair<QString, QString>> typed{
        {"Remained Cargo, mt", "5000"}, {"Requested Trim, m", "1"}, {"LBP, m", "180"},
        {"FWD, L", "10.98"},            {"FWD, R", "11.02"},        {"MID, L", "11.2"},
        {"MID, R", "11.3"},             {"AFT, L", "11.48"},        {"AFT, R", "11.52"}};
    for (const auto &[label, text] : typed) type(fieldLabelled(screen, label), text);

    // The hold data: the template of the executable, downloaded, picked, applied.
    click(find<QCheckBox>(screen, "Auto data"));
    click(find<QPushButton>(screen, "downloadHoldData", true));
    const QString downloaded = documents.filePath("Downloads/Data.xlsx");
    ASSERT_TRUE(QFile::exists(downloaded)) << Snackbars::message().toStdString();
    EXPECT_EQ(Snackbars::message(), "File - Data.xlsx has been uploaded");
    ScopedXlsxFilePicker picker([&](QWidget *) { return downloaded; });
    click(find<QPushButton>(screen, "uploadHoldData", true));
    click(find<QPushButton>(screen, "applyHoldData", true));
    EXPECT_EQ(fieldLabelled(screen, "LCG, m CH 7, m")->text(), "44.0");
    EXPECT_EQ(fieldLabelled(screen, "LCG, m CH 3, m")->text(), "-60.0");
    EXPECT_EQ(fieldLabelled(screen, "LCF, m, FM midel, m")->text(), "-4.7");
    EXPECT_EQ(fieldLabelled(screen, "TPC, mt, For average MID")->text(), "118.35");
    EXPECT_EQ(fieldLabelled(screen, "MTC, For average MID")->text(), "1810.0");
    EXPECT_EQ(find<ResultBox>(screen, "CH 7, MT")->shownText(), "3528.85");
    EXPECT_EQ(find<ResultBox>(screen, "CH 3, MT")->shownText(), "1471.15");
    EXPECT_EQ(find<ResultBox>(screen, "FWD Draft, m")->shownText(), "11.185");
    EXPECT_EQ(find<ResultBox>(screen, "AFT Draft, m")->shownText(), "12.185");

    click(find<QPushButton>(screen, "savePort", true));
    ASSERT_EQ(page(), ports);
    auto *card = find<CargoTrimmingPortCard>(ports, "Santos");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->resultTexts(), (QStringList{"CH 7", "3528.85", "CH 3", "1471.15", "11.185", "12.185"}));
}

}  // namespace
}  // namespace orrin
