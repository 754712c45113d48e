// The road of one cargo trimming case, driven through the application's own
// widgets on the executable's own resources: the home tile, a ship and a
// port added in their sheets, the case typed with the hold data template
// downloaded, picked and applied, the save, and the results on the port's card.
#include "app/ui/picked_files.h"
#include "modules/cargo_trimming/cargo_trimming_port_card.h"
#include "road_test_support.h"

#include <QCheckBox>
#include <QFile>

namespace orrin {
namespace {
using namespace road;

using CargoTrimmingRoadTest = RoadTest;

TEST_F(CargoTrimmingRoadTest, FromTheHomeTileToTheResultsOnTheCard) {
    openTile("cargo_trimming_calc_title", "/CargoTrimmingShipListScreen");
    if (HasFatalFailure()) return;
    addInSheet("Add ship", "nameField", "Orrin Star", "saveName");
    click(card("Orrin Star"));
    ASSERT_EQ(route(), "/CargoTrimmingPortListScreen");
    addInSheet("Add port", "nameField", "Santos", "saveName");
    QWidget *ports = page();
    click(listCard(ports, "Santos"));
    advance(100);
    ASSERT_EQ(route(), "/CargoTrimmingPortScreen");
    QWidget *screen = page();

    // The holds by keyboard: CH 7 first, CH 3 second.
    pressDown(labelled<QComboBox>(screen, "First hold"), 7);
    pressDown(labelled<QComboBox>(screen, "Second hold"), 3);
    const QList<QPair<QString, QString>> typed{
        {"Remained Cargo, mt", "5000"}, {"Requested Trim, m", "1"}, {"LBP, m", "180"},
        {"FWD, L", "10.98"},            {"FWD, R", "11.02"},        {"MID, L", "11.2"},
        {"MID, R", "11.3"},             {"AFT, L", "11.48"},        {"AFT, R", "11.52"}};
    for (const auto &[label, text] : typed) type(fieldLabelled(screen, label), text);

    // The hold data: the template of the executable, downloaded, picked, applied.
    click(labelled<QCheckBox>(screen, "Auto data"));
    click(labelled<QPushButton>(screen, "Download (Example) - Data.xlsx"));
    const QString downloaded = QDir(downloads.path()).filePath("Data.xlsx");
    ASSERT_TRUE(QFile::exists(downloaded)) << Snackbars::message().toStdString();
    EXPECT_EQ(Snackbars::message(), "File - Data.xlsx has been uploaded\n" + QDir::toNativeSeparators(downloads.path()));
    ScopedXlsxFilePicker picker([&](QWidget *) { return downloaded; });
    click(labelled<QPushButton>(screen, "Upload - Data.xlsx"));
    click(named<QPushButton>(screen, "applyHoldData"));
    EXPECT_EQ(fieldLabelled(screen, "LCG, m CH 7, m")->text(), "44.0");
    EXPECT_EQ(fieldLabelled(screen, "LCG, m CH 3, m")->text(), "-60.0");
    EXPECT_EQ(fieldLabelled(screen, "LCF, m, FM midel, m")->text(), "-4.7");
    EXPECT_EQ(fieldLabelled(screen, "TPC, mt, For average MID")->text(), "118.35");
    EXPECT_EQ(fieldLabelled(screen, "MTC, For average MID")->text(), "1810.0");
    EXPECT_EQ(labelled<ResultBox>(screen, "CH 7, MT")->shownText(), "3528.85");
    EXPECT_EQ(labelled<ResultBox>(screen, "CH 3, MT")->shownText(), "1471.15");
    EXPECT_EQ(labelled<ResultBox>(screen, "FWD Draft, m")->shownText(), "11.185");
    EXPECT_EQ(labelled<ResultBox>(screen, "AFT Draft, m")->shownText(), "12.185");

    click(named<QPushButton>(screen, "savePort"));
    ASSERT_EQ(page(), ports);
    const ListCard portCard = listCard(ports, "Santos");
    ASSERT_TRUE(portCard);
    EXPECT_EQ(portCard.record()->results, (QStringList{"CH 7", "3528.85", "CH 3", "1471.15", "11.185", "12.185"}));
    // A screen reader hears the results too.
    EXPECT_TRUE(portCard.accessible->text(QAccessible::Description).contains("CH 7 - 3528.85"));
}

}  // namespace
}  // namespace orrin
