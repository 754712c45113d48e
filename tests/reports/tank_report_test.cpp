/*
 * Makes oil and ballast tank reports and checks them at three levels: the finished PDF read back
 * with poppler's tools, the page layout measured without writing a file, and the arithmetic that
 * deals rows onto pages. TankReportTest gives each test its own temporary folder, which the
 * generators get through a callback; the fixtures derived from it add parameter sets, long reports
 * and page-edge measurements. The fixed readings of oilTank and ballastTank reappear as literal
 * text in the expectations, so both must change together.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <random>

#include "app/ui/overlays.h"
#include "report_test_support.h"
#include "reports/report_document.h"
#include "reports/tank_report.h"

namespace orrin {
namespace {

using test::pdfText;
using test::TextMode;

// The date is expected in the date line and in the file names; the time and the port only in the
// heading.
const QString kDate = QStringLiteral("2024-05-01");
const QString kTime = QStringLiteral("3:05 PM");
const QString kPort = QStringLiteral("Novorossiysk");
// The two methods a tank stores in these tests. A report takes the volume layout when its first
// tank holds kVolume, and the sounding layout for kSounding or no method.
const QString kVolume = QStringLiteral("Correction to volume");
const QString kSounding = QStringLiteral("Correction to sounding");

// The readings are the same for each oil tank, so its row reads "1.25 0.85 0.5", then "1.3" in the
// sounding layout, then volume and weight. A volume or weight of nullopt is a value that was not
// stored: its cell stays empty and the sum gets nothing.
Oil oilTank(qint64 id, const QString &title, std::optional<QString> method, std::optional<double> volume,
            std::optional<double> weight) {
    Oil t;
    t.id = id;
    t.title = title;
    t.selectInterp = std::move(method);
    t.sounding = 1.25;
    t.density = 0.85;
    t.trueTrim = 0.5;
    t.correctSounding = 1.3;
    t.weightM3 = volume;
    t.weight = weight;
    return t;
}

// The readings differ from the oil ones (2.0, 1.025, 1.5 and 2.05), so a row from the wrong kind
// of report cannot match. shipId ties the tank to a ship; a tank of a ship that was not chosen
// stays out of the report.
BallastTank ballastTank(qint64 id, qint64 shipId, const QString &title, std::optional<QString> method,
                        std::optional<double> volume, std::optional<double> weight) {
    BallastTank t;
    t.id = id;
    t.shipId = shipId;
    t.title = title;
    t.selectInterp = std::move(method);
    t.sounding = 2.0;
    t.density = 1.025;
    t.trueTrim = 1.5;
    t.correctSounding = 2.05;
    t.totalVolume = volume;
    t.totalWeight = weight;
    return t;
}

BallastShip ship(qint64 id, const QString &title) {
    BallastShip s;
    s.id = id;
    s.title = title;
    return s;
}

// GoogleTest builds a new fixture for each test, so the folder and the count of folder requests
// start fresh. The members are protected because the test bodies and the fixtures below are
// derived classes.
class TankReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, which would otherwise work
        // with a folder that does not exist.
        ASSERT_TRUE(dir_.isValid());
        // With the variable set, to whatever value, the folder outlives the test and its path is
        // logged, so the PDFs can be opened by hand.
        if (qEnvironmentVariableIsSet("ORRIN_KEEP_TEST_FILES")) {
            dir_.setAutoRemove(false);
            qInfo("report files in %s", qPrintable(dir_.path()));
        }
        // The last toast is shared by the whole process; a message left by an earlier test would
        // fail the check that expects none.
        Toasts::clearAll();
    }
    // Plays the user's choice of a folder and counts each call in asked_. The callback captures
    // the fixture by pointer, so it must not be called after the test has ended.
    FolderChooser folder() {
        return [this] {
            ++asked_;
            return dir_.path();
        };
    }
    QString oilReport(const std::vector<Oil> &tanks) {
        const QString path = generateOilReport(tanks, kDate, kTime, kPort, folder());
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that has to return one. After an empty path the tools give empty text, and the
        // later checks on content fail as well.
        EXPECT_FALSE(path.isEmpty());
        return path;
    }
    QString ballastReport(const std::vector<BallastShip> &ships, const std::vector<BallastTank> &tanks,
                          qint64 shipId) {
        const QString path = generateBallastReport(ships, tanks, shipId, kDate, kTime, kPort, folder());
        EXPECT_FALSE(path.isEmpty());
        return path;
    }
    // The text as read back, ligatures ("fi" of "Officer") spelled out.
    static QString raw(const QString &path) {
        // simplified() turns line breaks and runs of spaces into one space, so an expected string
        // may run across cells and lines, as "Total 30.75 150.0" does.
        return pdfText(path, TextMode::Raw).normalized(QString::NormalizationForm_KC).simplified();
    }

    // Deleted with its contents when the fixture goes, unless SetUp switched that off.
    QTemporaryDir dir_;
    int asked_ = 0;
};

// Both reports, both layouts: the page of two tanks, 10.5 and 20.25 m3,
// 100.0 and 50.0 t.
struct PageCase {
    // Ends the test's name, as in ".../OilSounding", so it may hold only letters, digits and
    // underscores and must differ from the other cases.
    const char *name;
    bool ballast;
    bool volumeLayout;
};

class TankReportPageTest : public TankReportTest, public ::testing::WithParamInterface<PageCase> {
protected:
    // The record with id 2 comes first in the vector while the row of id 1 is expected first, so
    // the order by id is really tested. The sums are 10.5 + 20.25 = 30.75 and 100.0 + 50.0 =
    // 150.0.
    QString build() {
        const PageCase c = GetParam();
        const std::optional<QString> method = c.volumeLayout ? kVolume : kSounding;
        if (c.ballast)
            return ballastReport({ship(7, QStringLiteral("Aurora"))},
                                 {ballastTank(2, 7, QStringLiteral("FPT"), method, 10.5, 100.0),
                                  ballastTank(1, 7, QStringLiteral("WBT 1 P"), method, 20.25, 50.0)},
                                 7);
        return oilReport({oilTank(2, QStringLiteral("HFO 1"), method, 10.5, 100.0),
                          oilTank(1, QStringLiteral("MDO 2"), method, 20.25, 50.0)});
    }
};

TEST_P(TankReportPageTest, IsOneA4PageWithTheTwoMulishFacesEmbedded) {
    const QString path = build();
    const QString info = test::pdfInfo(path);
    // The line end in the pattern keeps a count of 10 or 12 pages from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << qPrintable(info);
    QStringList names;
    for (const auto &f : test::pdfFonts(path)) {
        EXPECT_TRUE(f.embedded) << qPrintable(f.name);
        names << f.name;
    }
    // The sort makes the comparison independent of the order in which pdffonts lists the fonts.
    // Duplicates stay in: each face must be listed once, and a fallback font for a missing glyph
    // would show up as a third name.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Mulish-Bold"), QStringLiteral("Mulish-Regular")}));
}

TEST_P(TankReportPageTest, PrintsHeadingColumnsRowsByIdTotalsAndSignatures) {
    const PageCase c = GetParam();
    const QString text = raw(build());
    // An oil report belongs to no ship, so only the label is expected there.
    QStringList expected{c.ballast ? QStringLiteral("Ballast Report") : QStringLiteral("Oil Report"),
                         c.ballast ? QStringLiteral("Name of vessel: Aurora") : QStringLiteral("Name of vessel:"),
                         QStringLiteral("Port: Novorossiysk"), QStringLiteral("Date: 2024-05-01 | 3:05 PM"),
                         QStringLiteral("Tank"), QStringLiteral("Sounding, m"), QStringLiteral("Density, t/m3"),
                         QStringLiteral("TT, m")};
    if (!c.volumeLayout) expected << QStringLiteral("Correct sounding, m");
    expected << QStringLiteral("T.Volume, m3") << QStringLiteral("T.Weight, mt");
    // Row of id 1 first, whatever the order of the records.
    const QString first = c.ballast ? QStringLiteral("WBT 1 P") : QStringLiteral("MDO 2");
    const QString second = c.ballast ? QStringLiteral("FPT") : QStringLiteral("HFO 1");
    const QString readings = c.ballast ? QStringLiteral("2.0 1.025 1.5") : QStringLiteral("1.25 0.85 0.5");
    const QString corrected = c.ballast ? QStringLiteral(" 2.05") : QStringLiteral(" 1.3");
    const QString middle = readings + (c.volumeLayout ? QString() : corrected);
    // Each row is one string, so its cells must follow each other with nothing between; gaps are
    // allowed only between the strings of the list. In the ballast sounding case the first row is
    // "WBT 1 P 2.0 1.025 1.5 2.05 20.25 50.0".
    expected << first + QLatin1Char(' ') + middle + QStringLiteral(" 20.25 50.0")
             << second + QLatin1Char(' ') + middle + QStringLiteral(" 10.5 100.0")
             << QStringLiteral("Total 30.75 150.0") << QStringLiteral("Chief Officer ____________")
             << QStringLiteral("Surveyor ____________");
    QString missing;
    EXPECT_TRUE(test::containsInOrder(text, expected, &missing))
        << "missing in order: " << qPrintable(missing) << "\n" << qPrintable(text);
    // The ordered search would pass over an extra column head, so its absence from the volume
    // layout needs a check of its own.
    EXPECT_EQ(text.contains(QStringLiteral("Correct sounding")), !c.volumeLayout);
}

// Compares the left edges of words, in points, with shares of the content area. pdftotext splits
// at spaces, so a column head is looked up by its first word, comma included, such as "Sounding,".
TEST_P(TankReportPageTest, ColumnsTakeTheirSharesOfTheWidthInBothTables) {
    const PageCase c = GetParam();
    const auto words = test::pdfWords(build());
    const QRectF area = reportContentArea();
    const double seventh = area.width() / 7;
    const double pad = 4.0;
    // -1.0 lies left of the page, so a missing word also fails the comparison that uses it, and no
    // null pointer is dereferenced.
    auto leftOf = [&](const QString &w, size_t from = 0) {
        const auto *found = test::findWord(words, w, from);
        EXPECT_NE(found, nullptr) << qPrintable(w);
        return found ? found->box.left() : -1.0;
    };
    // The sounding layout has seven equal columns; in the volume layout "Tank"
    // takes two sevenths and the others one each.
    const double tank = c.volumeLayout ? 2 : 1;
    EXPECT_NEAR(leftOf(QStringLiteral("Tank")), area.left() + pad, 1.0);
    EXPECT_NEAR(leftOf(QStringLiteral("Sounding,")), area.left() + tank * seventh + pad, 1.0);
    // The volume column starts at five sevenths in both layouts: after five single columns in one,
    // after the double "Tank" column and three single ones in the other.
    EXPECT_NEAR(leftOf(QStringLiteral("T.Volume,")), area.left() + 5 * seventh + pad, 1.0);
    EXPECT_NEAR(leftOf(QStringLiteral("T.Weight,")), area.left() + 6 * seventh + pad, 1.0);
    EXPECT_NEAR(leftOf(QStringLiteral("Total")), area.left() + pad, 1.0);
    // Neither sum appears in a row of tanks, so these words come from the totals table, which must
    // line up with the main one.
    EXPECT_NEAR(leftOf(QStringLiteral("30.75")), area.left() + 5 * seventh + pad, 1.0);
    EXPECT_NEAR(leftOf(QStringLiteral("150.0")), area.left() + 6 * seventh + pad, 1.0);
    // The date line ends at the right margin; the signatures start their slots.
    const auto *time = test::findWord(words, QStringLiteral("PM"));
    ASSERT_NE(time, nullptr);
    // "PM" ends kTime and with it the whole date line, so its right edge is the end of that line.
    EXPECT_NEAR(time->box.right(), area.right(), 1.5);
    EXPECT_NEAR(leftOf(QStringLiteral("Chief")), area.left(), 1.0);
    EXPECT_NEAR(leftOf(QStringLiteral("Surveyor")), area.left() + area.width() * 3 / 5, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    BothReportsBothLayouts, TankReportPageTest,
    ::testing::Values(PageCase{"OilSounding", false, false}, PageCase{"OilVolume", false, true},
                      PageCase{"BallastSounding", true, false}, PageCase{"BallastVolume", true, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The first tank of the vector has id 9, the second id 1. The rows are sorted by id, so a layout
// chosen after the sorting would come from the second tank and be wrong in each of the cases.
TEST_F(TankReportTest, TheLayoutFollowsTheFirstTankInBoxOrderNotTheLowestId) {
    struct Case {
        std::optional<QString> first, second;
        bool volume;
    };
    const Case cases[] = {
        {kVolume, kSounding, true},
        {kSounding, kVolume, false},
        {std::nullopt, kVolume, false},  // no stored method: the sounding layout
        {QString(), kVolume, false},
    };
    for (const Case &c : cases) {
        // The first in box order has the higher id.
        const QString oil = raw(oilReport({oilTank(9, QStringLiteral("A"), c.first, 1.0, 1.0),
                                           oilTank(1, QStringLiteral("B"), c.second, 1.0, 1.0)}));
        // The head "Correct sounding" belongs to the sounding layout alone, so its presence tells
        // the two layouts apart.
        EXPECT_EQ(oil.contains(QStringLiteral("Correct sounding")), !c.volume) << qPrintable(oil);
        const QString ballast = raw(ballastReport({ship(3, QStringLiteral("Aurora"))},
                                                  {ballastTank(9, 3, QStringLiteral("A"), c.first, 1.0, 1.0),
                                                   ballastTank(1, 3, QStringLiteral("B"), c.second, 1.0, 1.0)},
                                                  3));
        EXPECT_EQ(ballast.contains(QStringLiteral("Correct sounding")), !c.volume) << qPrintable(ballast);
    }
}

TEST_F(TankReportTest, BallastReportListsOnlyTheChosenShipsTanks) {
    const std::vector<BallastShip> ships{ship(3, QStringLiteral("Borealis")), ship(4, QStringLiteral("Aurora"))};
    // The other ship's tank comes first in the box: it neither prints nor
    // sets the layout, nor counts in the sums.
    const std::vector<BallastTank> tanks{ballastTank(1, 3, QStringLiteral("Other FPT"), kVolume, 500.0, 900.0),
                                         ballastTank(5, 4, QStringLiteral("APT"), kSounding, 10.5, 100.0),
                                         ballastTank(6, 4, QStringLiteral("DB 2"), kSounding, 20.25, 50.0)};
    // Ship 4 gives 10.5 + 20.25 = 30.75 and 100 + 50 = 150. Counting the tank of ship 3 would give
    // 530.75 and 1050, and its method, first in the vector, would drop the corrected sounding
    // column.
    const QString text = raw(ballastReport(ships, tanks, 4));
    EXPECT_TRUE(text.contains(QStringLiteral("Name of vessel: Aurora"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("Other FPT")));
    EXPECT_TRUE(text.contains(QStringLiteral("Correct sounding")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total 30.75 150.0"))) << qPrintable(text);
}

TEST_F(TankReportTest, ATankWithoutValuesPrintsEmptyCellsAndCountsZero) {
    // Only id and title are set; the other fields keep their defaults, as for a tank that has a
    // name but no readings.
    Oil bare;
    bare.id = 3;
    bare.title = QStringLiteral("Added by name");
    const QString path = oilReport({oilTank(1, QStringLiteral("HFO 1"), kSounding, 10.5, 100.0), bare});
    const QString text = raw(path);
    // Empty cells leave no text, so after simplified() the bare tank's title is followed directly
    // by "Total", and the sums equal the values of the first tank.
    EXPECT_TRUE(text.contains(QStringLiteral("HFO 1 1.25 0.85 0.5 1.3 10.5 100.0 Added by name Total 10.5 100.0")))
        << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("NaN")));
}

TEST_F(TankReportTest, SumsAreRoundedToTwoDecimalsAndPrintedWithoutTrailingZeros) {
    struct Case {
        double a, b;
        const char *sum;
    };
    // 0.1 + 0.2 is 0.30000000000000004 as a double and must print as 0.3. 100.004 loses its third
    // decimal but keeps one zero, "100.0". The double nearest to 1.005 lies just below it, so
    // rounding gives 1.0 and not 1.01.
    const Case cases[] = {{0.1, 0.2, "0.3"}, {52.25, 52.25, "104.5"}, {100.004, 0.0, "100.0"}, {1.005, 0.0, "1.0"}};
    for (const Case &c : cases) {
        const QString text = raw(oilReport({oilTank(1, QStringLiteral("A"), kVolume, c.a, c.a),
                                            oilTank(2, QStringLiteral("B"), kVolume, c.b, c.b)}));
        // Each tank has the same number as volume and weight, and arg() replaces both %1 marks, so
        // one string checks both sums.
        EXPECT_TRUE(text.contains(QStringLiteral("Total %1 %1").arg(QString::fromUtf8(c.sum)))) << qPrintable(text);
    }
}

TEST_F(TankReportTest, FileNamesCarryTheDateAndTheShipsTitle) {
    const QString oil = oilReport({oilTank(1, QStringLiteral("A"), kVolume, 1.0, 1.0)});
    // The oil name holds only the date; the ballast name below also has the ship's title, between
    // "ballast_" and "_report".
    EXPECT_EQ(QFileInfo(oil).fileName(), QStringLiteral("oil_report_2024-05-01.pdf"));
    const QString ballast = ballastReport({ship(3, QStringLiteral("Aurora"))},
                                          {ballastTank(1, 3, QStringLiteral("A"), kVolume, 1.0, 1.0)}, 3);
    EXPECT_EQ(QFileInfo(ballast).fileName(), QStringLiteral("ballast_Aurora_report_2024-05-01.pdf"));
    EXPECT_EQ(QFileInfo(ballast).absolutePath(), QFileInfo(dir_.path()).absoluteFilePath());
    EXPECT_EQ(Toasts::last(), QStringLiteral("The file was successfully saved"));
}

TEST_F(TankReportTest, AShipTitleCannotLeadTheFileOutOfTheChosenFolder) {
    // The chosen folder lies one level down, so a file that climbs out by one step lands in dir_,
    // where the listing at the end of the test finds it.
    QDir(dir_.path()).mkdir(QStringLiteral("picked"));
    const QString picked = QDir(dir_.path()).filePath(QStringLiteral("picked"));
    // Steps upwards in both slash styles, characters that Windows does not allow in file names,
    // and the bare name of the parent folder.
    for (const QString &title : {QStringLiteral("../../outside/evil"), QStringLiteral("..\\..\\evil"),
                                 QStringLiteral("a:b*c?\"<>|"), QStringLiteral("..")}) {
        const QString path = generateBallastReport({ship(3, title)},
                                                   {ballastTank(1, 3, QStringLiteral("A"), kVolume, 1.0, 1.0)}, 3,
                                                   kDate, kTime, kPort, [&] { return picked; });
        ASSERT_FALSE(path.isEmpty()) << qPrintable(title);
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(picked).absoluteFilePath()) << qPrintable(title);
        const QString name = QFileInfo(path).fileName();
        EXPECT_TRUE(name.startsWith(QStringLiteral("ballast_"))) << qPrintable(name);
        EXPECT_FALSE(name.contains(QStringLiteral(".."))) << qPrintable(name);
        EXPECT_FALSE(name.contains(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")))) << qPrintable(name);
        // The name of vessel still prints as typed.
        EXPECT_TRUE(raw(path).contains(QStringLiteral("Name of vessel: ") + title)) << qPrintable(raw(path));
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"picked"});
}

TEST_F(TankReportTest, NoTankOrNoShipMakesNoReportAndAsksForNoFolder) {
    EXPECT_TRUE(generateOilReport(std::vector<Oil>{}, kDate, kTime, kPort, folder()).isEmpty());
    // The one tank belongs to ship 9 while the only ship is 3: asking for 3 finds a ship without
    // tanks, asking for 9 finds tanks without a ship.
    const std::vector<BallastTank> otherShipsTank{ballastTank(1, 9, QStringLiteral("A"), kVolume, 1.0, 1.0)};
    EXPECT_TRUE(generateBallastReport({ship(3, QStringLiteral("Aurora"))}, otherShipsTank, 3, kDate, kTime, kPort,
                                      folder())
                    .isEmpty());
    EXPECT_TRUE(generateBallastReport({ship(3, QStringLiteral("Aurora"))}, otherShipsTank, 9, kDate, kTime, kPort,
                                      folder())
                    .isEmpty());  // tanks of an id that no ship has
    // The check for something to print has to come before the question for a folder, or the user
    // would choose one for a file that is not made.
    EXPECT_EQ(asked_, 0);
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
    EXPECT_TRUE(Toasts::last().isEmpty());
}

// Calls the builders directly, without a PDF. The oil tank lacks a weight and the ballast tank a
// volume, so the missing value is met in both sum steps.
TEST_F(TankReportTest, TheRowBuildersAndSumStepsOfEachReport) {
    const Oil oil = oilTank(1, QStringLiteral("HFO"), kSounding, 10.5, std::nullopt);
    EXPECT_EQ(oilReportRowSoundingLayout(oil).cells.size(), 7u);
    EXPECT_EQ(oilReportRowVolumeLayout(oil).cells.size(), 6u);
    // Cell 4 is the corrected sounding, the column that the volume layout lacks; without it the
    // weight moves from index 6 to index 5.
    EXPECT_EQ(oilReportRowSoundingLayout(oil).cells[4].text, QStringLiteral("1.3"));
    EXPECT_EQ(oilReportRowVolumeLayout(oil).cells[5].text, QString());  // no weight stored
    // 1.0 + 10.5 = 11.5, while the missing weight leaves its running sum at 1.0.
    EXPECT_DOUBLE_EQ(addOilTankVolume(1.0, oil), 11.5);
    EXPECT_DOUBLE_EQ(addOilTankWeight(1.0, oil), 1.0);
    const BallastTank tank = ballastTank(1, 3, QStringLiteral("FPT"), kSounding, std::nullopt, 50.0);
    EXPECT_EQ(ballastReportRowSoundingLayout(tank).cells.size(), 7u);
    EXPECT_EQ(ballastReportRowVolumeLayout(tank).cells[0].text, QStringLiteral("FPT"));
    EXPECT_DOUBLE_EQ(addBallastTankVolume(2.0, tank), 2.0);
    EXPECT_DOUBLE_EQ(addBallastTankWeight(2.0, tank), 52.0);
}

// ---- reports longer than a page ----

struct LongCase {
    const char *name;
    bool ballast;
    bool volumeLayout;
    // Titles number the tanks with three digits and the expected rows rely on that width, so this
    // stays below 1000. It must not be a multiple of 7 either, because of the step in build().
    int tanks;
    int titleLength;  // characters of each tank's title (long ones wrap in their cell)
};

class LongTankReportTest : public TankReportTest, public ::testing::WithParamInterface<LongCase> {
protected:
    // The padding with zeros keeps one title from being the start of another: "Tank1" would also
    // be found in "Tank10", but "Tank001" is not found in "Tank010". Filler comes in steps of five
    // characters, so a length of 60 gives 7 + 11 x 5 = 62.
    static QString title(int i, int length) {
        QString t = QStringLiteral("Tank%1").arg(i, 3, 10, QLatin1Char('0'));
        while (t.size() < length) t += QStringLiteral(" side");
        return t;
    }
    QString build() {
        const LongCase c = GetParam();
        const std::optional<QString> method = c.volumeLayout ? kVolume : kSounding;
        std::vector<Oil> oil;
        std::vector<BallastTank> ballast;
        // Stored out of id order: the rows still come by id.
        for (int n = 0; n < c.tanks; ++n) {
            // Steps of 7 visit each id once as long as the count shares no factor with 7: for 40
            // tanks the ids run 1, 8, 15, 22, 29, 36, 3 and so on. With a multiple of 7 some ids
            // would repeat and others be left out.
            const int i = (n * 7) % c.tanks + 1;
            if (c.ballast)
                ballast.push_back(ballastTank(i, 7, title(i, c.titleLength), method, 10.0 + i, 100.0 + i));
            else
                oil.push_back(oilTank(i, title(i, c.titleLength), method, 10.0 + i, 100.0 + i));
        }
        return c.ballast ? ballastReport({ship(7, QStringLiteral("Aurora"))}, ballast, 7) : oilReport(oil);
    }
    static int pageCount(const QString &path) {
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(test::pdfInfo(path));
        // 0 for unreadable output makes the caller's check for at least two pages fail.
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    // -f and -l with the same number limit the output to one page. The text is cleaned as in
    // raw(), so the expected strings have the same form for both.
    static QString pageText(const QString &path, int page) {
        return test::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                                            QStringLiteral("-l"), QString::number(page),
                                                            QStringLiteral("-raw"), path, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC)
            .simplified();
    }
};

TEST_P(LongTankReportTest, ContinuesTheTableOnFurtherPagesWithEveryTankTheTotalsAndTheSignatures) {
    const LongCase c = GetParam();
    const QString path = build();
    const int pages = pageCount(path);
    ASSERT_GE(pages, 2) << qPrintable(test::pdfInfo(path));
    // The heads are one string, so it also fixes their order and leaves no place for another head
    // between them.
    const QString head = c.volumeLayout ? QStringLiteral("Tank Sounding, m Density, t/m3 TT, m T.Volume, m3")
                                        : QStringLiteral("Tank Sounding, m Density, t/m3 TT, m Correct sounding, m");
    const QString readings = c.ballast ? QStringLiteral("2.0 1.025 1.5") : QStringLiteral("1.25 0.85 0.5");
    const QString corrected = c.volumeLayout ? QString() : (c.ballast ? QStringLiteral(" 2.05") : QStringLiteral(" 1.3"));
    // Added up from the rows as they are found in the PDF, to be compared with the printed totals
    // at the end.
    double volume = 0, weight = 0;
    int next = 1;  // the tank expected next
    for (int page = 1; page <= pages; ++page) {
        const QString text = pageText(path, page);
        SCOPED_TRACE(qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text.left(300))));
        // The heading on the first page only; the column heads on every page.
        EXPECT_EQ(text.contains(QStringLiteral("Name of vessel")), page == 1);
        EXPECT_EQ(text.contains(QStringLiteral("Port: Novorossiysk")), page == 1);
        EXPECT_TRUE(text.contains(head));
        EXPECT_TRUE(text.contains(QStringLiteral("%1 / %2").arg(page).arg(pages)));
        // Whole rows, in id order, continuing where the page before stopped.
        const int first = next;
        // Stops at the first title that is not on this page; that tank is then expected on the
        // next one. A tank missing from the report holds `next` back for good, which the count
        // after the loop shows.
        while (next <= c.tanks && text.contains(QStringLiteral("Tank%1").arg(next, 3, 10, QLatin1Char('0')))) {
            const QString row = QStringLiteral("Tank%1").arg(next, 3, 10, QLatin1Char('0'));
            const QString values = readings + corrected + QStringLiteral(" %1.0 %2.0").arg(10 + next).arg(100 + next);
            // The part [a-z ]* takes the filler words of long titles, on however many lines they
            // stand. For ballast tank 1 the values are "2.0 1.025 1.5 2.05 11.0 101.0".
            EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(row) + QStringLiteral("[a-z ]* ") +
                                                         QRegularExpression::escape(values))))
                << "the row of tank " << next << " is not whole on one page";
            volume += 10 + next, weight += 100 + next;
            ++next;
        }
        EXPECT_GT(next, first) << "a page without tank rows";
        // The totals and the signatures follow the last row, on the last page.
        const bool last = page == pages;
        // Comparing with `last` checks both directions: present on the last page, absent from the
        // pages before it.
        EXPECT_EQ(text.contains(QStringLiteral("Total")), last);
        EXPECT_EQ(text.contains(QStringLiteral("Chief Officer ____________")), last);
        EXPECT_EQ(text.contains(QStringLiteral("Surveyor ____________")), last);
    }
    EXPECT_EQ(next, c.tanks + 1) << "tanks missing from the report";
    QString missing;
    const QString lastPage = pageText(path, pages);
    // For 40 tanks the sums are 40 x 10 + 820 = 1220 and 40 x 100 + 820 = 4820. arg() prints a
    // whole double without a fraction, so the pattern adds the ".0" itself.
    EXPECT_TRUE(test::containsInOrder(
        lastPage,
        {QStringLiteral("Tank%1").arg(c.tanks, 3, 10, QLatin1Char('0')),
         QStringLiteral("Total %1.0 %2.0").arg(volume).arg(weight), QStringLiteral("Chief Officer"),
         QStringLiteral("Surveyor")},
        &missing))
        << qPrintable(missing);
}

TEST_P(LongTankReportTest, EveryPageIsA4WithTheTwoFacesAndTheDocumentNamesItsReport) {
    const LongCase c = GetParam();
    const QString path = build();
    const QString info = test::pdfInfo(path);
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << qPrintable(info);
    // The line end closes the match, so nothing may follow the title; a ballast report has the
    // ship's name after an en dash. The run of spaces is pdfinfo's own padding after the label.
    EXPECT_TRUE(info.contains(c.ballast ? QStringLiteral("Title:           Ballast Report \u2013 Aurora\n")
                                        : QStringLiteral("Title:           Oil Report\n")))
        << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("Creator:         Keelbook Orrin\n"))) << qPrintable(info);
    QStringList names;
    for (const auto &f : test::pdfFonts(path)) names << f.name;
    // Only the set of faces counts here, so a face that pdffonts lists more than once is accepted.
    names.removeDuplicates();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Mulish-Bold"), QStringLiteral("Mulish-Regular")}));
}

// Seven characters are the bare "Tank001", so only the last case has filler words in its titles.
INSTANTIATE_TEST_SUITE_P(
    Tanks, LongTankReportTest,
    ::testing::Values(LongCase{"Ballast40", true, false, 40, 7}, LongCase{"Oil40", false, false, 40, 7},
                      LongCase{"BallastVolume40", true, true, 40, 7},
                      LongCase{"Oil200LongTitles", false, true, 200, 60}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TankReportTest, AReportThatFitsItsPageHasOnePageAndNoPageNumber) {
    const QString path = ballastReport({ship(7, QStringLiteral("Aurora"))},
                                       {ballastTank(1, 7, QStringLiteral("FPT"), kSounding, 10.5, 100.0),
                                        ballastTank(2, 7, QStringLiteral("WBT 1 P"), kSounding, 20.25, 50.0),
                                        ballastTank(3, 7, QStringLiteral("WBT 1 S"), kSounding, 20.25, 50.0)},
                                       7);
    const QString info = test::pdfInfo(path);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << qPrintable(info);
    // Page numbers belong to reports of several pages. The word borders keep the pattern from
    // matching inside longer numbers.
    EXPECT_FALSE(raw(path).contains(QRegularExpression(QStringLiteral("\\b1 / 1\\b"))));
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Ballast Report \u2013 Aurora\n"))) << qPrintable(info);
}

TEST_F(TankReportTest, TheHeadingGivesTheVesselTheWidthItNeedsAndKeepsTheDateWholeAtTheRightMargin) {
    const QRectF area = reportContentArea();
    struct Case {
        const char *name;
        QString ship;
        // True when the last word of the name stands on the line of "Name of vessel:", false when
        // it has wrapped below it.
        bool vesselOnOneLine;
    };
    // Today's name fits beside the date although it is longer than three
    // fifths of the line; a name longer than the line wraps in its block.
    const Case cases[] = {
        {"short", QStringLiteral("Aurora"), true},
        {"wider than three fifths", QStringLiteral("MV Northern Star Pacific Carrier Lines Co Ltd"), true},
        {"longer than the line", QStringLiteral("MV Northern Star Pacific Carrier of the Baltic and White Sea Lines"),
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            ballastReport({ship(7, c.ship)}, {ballastTank(1, 7, QStringLiteral("FPT"), kSounding, 1.0, 2.0)}, 7);
        const auto words = test::pdfWords(path);
        const auto *name = test::findWord(words, QStringLiteral("Name"));
        const auto *port = test::findWord(words, QStringLiteral("Port:"));
        const auto *date = test::findWord(words, QStringLiteral("Date:"));
        const auto *pm = test::findWord(words, QStringLiteral("PM"));
        // Takes the last word, "Ltd" for the second ship. It must not occur earlier on the page,
        // since findWord returns the first match.
        const QString lastWord = c.ship.section(QLatin1Char(' '), -1);
        const auto *shipEnd = test::findWord(words, lastWord);
        // Fatal, since the checks below dereference all five pointers.
        ASSERT_TRUE(name && port && date && pm && shipEnd);
        // The date line: one line ending at the right margin, beside the block.
        EXPECT_NEAR(date->box.center().y(), pm->box.center().y(), 1.0);
        EXPECT_NEAR(pm->box.right(), area.right(), 1.5);
        // The end of the name has to stay left of the date, however long the name is; half a point
        // allows for rounding in the boxes.
        EXPECT_LT(shipEnd->box.right(), date->box.left() + 0.5);
        EXPECT_NEAR(name->box.left(), area.left(), 1.0);
        // The vessel's name on the line of "Name of vessel:", or wrapped onto
        // more lines above "Port:".
        EXPECT_EQ(std::abs(shipEnd->box.center().y() - name->box.center().y()) < 1.0, c.vesselOnOneLine);
        EXPECT_LT(shipEnd->box.bottom(), port->box.top() + 0.5);
    }
}


// ---- pages at their edges ----

namespace edges {

// Page 100 pt tall with 10 pt kept at the foot of a page of several: 90 pt
// for the content of each.
constexpr double kPage = 100.0;
// Kept free only when there are several pages: a single page may use the full 100.
constexpr double kFoot = 10.0;

// The arguments come in another order than the struct's members, so that the totals and the column
// heads can have defaults, 15 and 5.
TankReportHeights heights(double heading, std::vector<double> rows, double tail = 15.0, double header = 5.0) {
    return {heading, header, std::move(rows), tail};
}

std::vector<double> times(int n, double height) { return std::vector<double>(std::size_t(n), height); }

// Joins two runs of rows, as in times(13, 5) + times(1, 75). Lookup by argument type would search
// namespace std only, so a caller outside needs `using namespace edges`.
std::vector<double> operator+(std::vector<double> a, const std::vector<double> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes spans as "[0,5 heading] [5,6 tail] " for the failure messages; the second number is one
// past the last row.
std::string describe(const std::vector<TankReportPageSpan> &pages) {
    std::string s;
    for (const auto &p : pages)
        s += "[" + std::to_string(p.firstRow) + "," + std::to_string(p.endRow) + (p.heading ? " heading" : "") +
             (p.tail ? " tail" : "") + "] ";
    return s;
}

}  // namespace edges

// Besides the sums, the cases fix a preference: when the totals do not fit after the last row,
// that row moves with them to the new page. The totals stand alone when the row is the only one on
// its page, or when row and totals together are more than a page holds.
TEST(TankReportPageSpansTest, DealsThePartsOntoPagesAtEachEdge) {
    using namespace edges;
    using Span = TankReportPageSpan;
    struct Case {
        const char *name;
        TankReportHeights h;
        // Each span reads {firstRow, endRow, heading, tail}. Equal row numbers mean a page without
        // rows, such as {14, 14, false, true} for totals alone.
        std::vector<Span> pages;
    };
    const Case cases[] = {
        // 20 + 5 + 60 + 15 = 100: one page, without room for a page number.
        {"fits its page exactly", heights(20, times(6, 10)), {{0, 6, true, true}}},
        {"fits with room to spare", heights(20, times(2, 10)), {{0, 2, true, true}}},
        // A hair over: pages of 90; the rows fit the first, the totals take
        // the last row onto the second.
        {"a hair over one page", heights(20, times(5, 10) + times(1, 10.5)),
         {{0, 5, true, false}, {5, 6, false, true}}},
        // 20 + 5 + 13 x 5 = 90: the first page is full.
        {"rows fill the first page exactly", heights(20, times(13, 5)), {{0, 12, true, false}, {12, 13, false, true}}},
        {"one row over a full first page", heights(20, times(14, 5)), {{0, 13, true, false}, {13, 14, false, true}}},
        // The second page: 5 + 14 x 5 + 15 = 90 exactly.
        {"the last page filled exactly with the totals", heights(20, times(13, 5) + times(14, 5)),
         {{0, 13, true, false}, {13, 27, false, true}}},
        {"one row short of filling the last page", heights(20, times(13, 5) + times(13, 5)),
         {{0, 13, true, false}, {13, 26, false, true}}},
        {"one row more than the last page takes with the totals", heights(20, times(13, 5) + times(15, 5)),
         {{0, 13, true, false}, {13, 27, false, false}, {27, 28, false, true}}},
        // 5 + 75 + 15 = 95: the one row of the last page leaves no room for
        // the totals, which go onto a page of their own.
        {"the last page's one row leaves no room for the totals", heights(20, times(13, 5) + times(1, 75)),
         {{0, 13, true, false}, {13, 14, false, false}, {14, 14, false, true}}},
        {"the first page's one row leaves no room for the totals", heights(20, {62}),
         {{0, 1, true, false}, {1, 1, false, true}}},
        // Two rows on the last page, but the last of them and the totals are
        // more than a page: the totals go alone.
        {"the last row and the totals are taller than a page", heights(20, times(13, 5) + times(1, 5) + times(1, 75)),
         {{0, 13, true, false}, {13, 15, false, false}, {15, 15, false, true}}},
        // 80 + 5 + 10 > 90: the table starts on the second page.
        {"the heading leaves no room for the first row", heights(80, {10, 10}),
         {{0, 0, true, false}, {0, 2, false, true}}},
        {"a heading taller than a page", heights(150, {10}), {{0, 0, true, false}, {0, 1, false, true}}},
        {"a row taller than a page", heights(20, {10, 200, 10}),
         {{0, 1, true, false}, {1, 2, false, false}, {2, 3, false, true}}},
        {"no rows", heights(20, {}), {{0, 0, true, true}}},
    };
    for (const Case &c : cases) {
        const auto pages = tankReportPageSpans(c.h, kPage, kFoot);
        EXPECT_EQ(pages, c.pages) << c.name << ": " << describe(pages);
    }
}

// Whatever the heights: every row once and in order, the heading on the
// first page and the totals on the last only, and no page over its room
// unless one part alone is taller than a page.
TEST(TankReportPageSpansTest, EveryRowOnceInOrderAndNoPageOverItsRoom) {
    using namespace edges;
    // The fixed seed repeats the same heights on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20240501);
    // These heights, and the 70 used below, stay under the 90 of a page even with the column heads
    // added. Each part therefore fits on a page by itself, and the limit checked below needs no
    // exception.
    std::uniform_real_distribution<double> rowHeight(2.0, 40.0), headingHeight(10.0, 60.0);
    for (int run = 0; run < 2000; ++run) {
        TankReportHeights h = heights(headingHeight(random), {}, run % 3 == 0 ? 30.0 : 15.0);
        const int rows = int(random() % 60);
        // In every seventh run the rows 4, 13, 22 and so on are 70 high. With 5 for the column
        // heads that leaves 15 of 90: exactly enough for the usual totals, but not for the 30 of
        // every third run.
        for (int i = 0; i < rows; ++i) h.rows.push_back(run % 7 == 0 && i % 9 == 4 ? 70.0 : rowHeight(random));
        const auto pages = tankReportPageSpans(h, kPage, kFoot);
        SCOPED_TRACE(describe(pages));
        ASSERT_FALSE(pages.empty());
        std::size_t next = 0;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const TankReportPageSpan &p = pages[i];
            EXPECT_EQ(p.heading, i == 0);
            EXPECT_EQ(p.tail, i + 1 == pages.size());
            // A page with only the heading or only the totals has no rows, so its row numbers are
            // not compared.
            if (p.firstRow < p.endRow) {
                EXPECT_EQ(p.firstRow, next);
                next = p.endRow;
            }
            double used = (p.heading ? h.heading : 0.0) + (p.tail ? h.tail : 0.0);
            // The column heads are repeated on each page that has rows and take their height
            // there; a page without rows has none.
            if (p.firstRow < p.endRow) used += h.header;
            for (std::size_t r = p.firstRow; r < p.endRow; ++r) used += h.rows[r];
            // One page has the full 100; with several, each gives up 10 for its number. The 0.01
            // in the check absorbs the rounding of the added heights.
            const double room = pages.size() == 1 ? kPage : kPage - kFoot;
            EXPECT_LE(used, room + 0.01) << "page " << i;
            // A page is never left without content.
            EXPECT_TRUE(p.heading || p.tail || p.firstRow < p.endRow) << "page " << i;
        }
        // Together with the check of firstRow this shows that no row is skipped or dealt twice:
        // each run of rows starts where the one before ended, and the last ends at the final row.
        EXPECT_EQ(next, h.rows.size());
    }
}

// Reports built to hit the edges of their pages, read back with pdftotext:
// every word inside the page's margins and, on a report of several pages,
// above the room kept for the page number, which closes each page.
class TankReportEdgeTest : public TankReportTest {
protected:
    // The writer and its buffer are here to give ReportMeasurer a device to measure for; the PDFs
    // that are read back come from build().
    TankReportEdgeTest() : writer_(&buffer_) { buffer_.open(QIODevice::WriteOnly); }

    static BallastTank tank(int id, const QString &title) {
        return ballastTank(id, 7, title, kSounding, 10.0 + id, 100.0 + id);
    }
    // Ids count up from 1 in the order of the titles, so rows sorted by id keep that order.
    static std::vector<BallastTank> tanks(const QStringList &titles) {
        std::vector<BallastTank> out;
        for (int i = 0; i < titles.size(); ++i) out.push_back(tank(i + 1, titles[i]));
        return out;
    }
    static QStringList shortTitles(int n) {
        QStringList titles;
        for (int i = 1; i <= n; ++i) titles << QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
        return titles;
    }
    TankReportParts parts(const QStringList &titles, const QString &port = kPort) {
        std::vector<TankReportLine> lines;
        for (const BallastTank &t : tanks(titles)) lines.push_back(tankReportLine(t));
        // The sums are passed as 0.0, since the tests take page counts, boxes and heights from
        // this layout and not the printed totals.
        return tankReportParts(TankReportLayout::Sounding,
                               {QStringLiteral("Ballast Report"), QStringLiteral("Aurora"), port, kDate, kTime}, lines,
                               0.0, 0.0);
    }
    // The pages as laid out, each checked to end above its foot.
    std::vector<ReportPageLayout> layout(const QStringList &titles, const QString &port = kPort) {
        EXPECT_TRUE(fonts_.ok());
        ReportMeasurer measurer(fonts_.families(), &writer_);
        return tankReportPages(parts(titles, port), measurer);
    }
    // Measures a table of one row with the report's own column widths, so the lines onto which the
    // title wraps are counted.
    double rowHeight(const QString &title) {
        ReportMeasurer measurer(fonts_.families(), &writer_);
        ReportTable table;
        table.columnWidths = tankReportColumnWidths(TankReportLayout::Sounding);
        table.rows.push_back(ballastReportRowSoundingLayout(tank(1, title)));
        return measurer.tableRows(table, area_.left(), area_.width()).front().height;
    }
    // The largest count of short rows that makes `pages` pages.
    int mostRowsOn(int pages) {
        // Tries one row more at a time until the page count passes `pages`, so it relies on more
        // rows not making fewer pages. Each try lays out the whole report again. The answer is at
        // least 1, since the search starts there.
        int n = 1;
        while (int(layout(shortTitles(n + 1)).size()) <= pages) ++n;
        return n;
    }
    QString build(const QStringList &titles, const QString &port = kPort) {
        std::vector<BallastTank> list = tanks(titles);
        const QByteArray bytes = buildBallastReportSoundingLayout(list, QStringLiteral("Aurora"), kDate, kTime, port);
        EXPECT_FALSE(bytes.isEmpty());
        // The counter gives each file of a test its own name: edge_1.pdf, edge_2.pdf and so on.
        return test::writePdf(dir_.path(), QStringLiteral("edge_%1.pdf").arg(++built_), bytes);
    }

    // Every page's words inside its margins; every row whole, once, in
    // order; the totals and signatures on the last page.
    void expectInsideTheMargins(const QString &path, const QStringList &titles, int pages) {
        const auto words = test::pdfPageWords(path);
        // ASSERT leaves only this helper, and the calling test goes on. The indexing of `words`
        // below depends on the count being right.
        ASSERT_EQ(int(words.size()), pages);
        const double foot = pages > 1 ? area_.bottom() - ReportPage::kFooterRoom : area_.bottom();
        int next = 0;
        for (int i = 0; i < pages; ++i) {
            SCOPED_TRACE(i + 1);
            // A copy, because the words of the page number are taken out before the margins are
            // checked.
            std::vector<test::PdfWord> page = words[std::size_t(i)];
            if (pages > 1) {
                // The page number "2 / 3" stands in the room below the foot.
                const QStringList number{QString::number(i + 1), QStringLiteral("/"), QString::number(pages)};
                // Looks for three neighbouring words such as "2", "/", "3" whose first lies below
                // the foot; the position rules out the same words in a title. Comparing at + 3
                // with the size, and not at with size - 3, keeps the unsigned numbers from
                // wrapping on a page of fewer than three words.
                std::size_t at = 0;
                while (at + 3 <= page.size() &&
                       !(page[at].text == number[0] && page[at + 1].text == number[1] &&
                         page[at + 2].text == number[2] && page[at].box.top() >= foot - 0.5))
                    ++at;
                ASSERT_LE(at + 3, page.size()) << "no page number below the foot";
                page.erase(page.begin() + std::ptrdiff_t(at), page.begin() + std::ptrdiff_t(at + 3));
            }
            for (const auto &w : page) {
                EXPECT_GE(w.box.left(), area_.left() - 0.5) << qPrintable(w.text);
                EXPECT_LE(w.box.right(), area_.right() + 0.5) << qPrintable(w.text);
                EXPECT_GE(w.box.top(), area_.top() - 0.5) << qPrintable(w.text);
                EXPECT_LE(w.box.bottom(), foot + 0.5) << qPrintable(w.text) << " below the foot";
            }
            // Counts rows by the first word of each title. `next` is kept from page to page, so a
            // title that is missing or out of order holds it back and the count at the end falls
            // short.
            for (const auto &w : page)
                if (next < titles.size() && w.text == titles[next].section(QLatin1Char(' '), 0, 0)) ++next;
            const bool hasTotal = test::findWord(page, QStringLiteral("Total")) != nullptr;
            EXPECT_EQ(hasTotal, i + 1 == pages);
            EXPECT_EQ(test::findWord(page, QStringLiteral("Surveyor")) != nullptr, i + 1 == pages);
        }
        EXPECT_EQ(next, titles.size()) << "rows missing";
    }

    // Declared before writer_, which points to it: members are built in this order and destroyed
    // in reverse, so the buffer outlives the writer.
    QBuffer buffer_;
    QPdfWriter writer_;
    ReportFonts fonts_;
    const QRectF area_ = reportContentArea();
    int built_ = 0;
};

// The row counts are found by measuring and not written down, so the cases stay at the page edges
// when fonts or spacing change. The PDF from build() must then have the number of pages that
// layout() found.
TEST_F(TankReportEdgeTest, RowCountsAtTheFootOfEachPage) {
    const int onePage = mostRowsOn(1);
    const int twoPages = mostRowsOn(2);
    ASSERT_GT(twoPages, onePage);
    struct Case {
        const char *name;
        int rows;
        int pages;
    };
    const Case cases[] = {
        {"one page, one row short of full", onePage - 1, 1},
        {"one page filled", onePage, 1},
        {"one row over one page", onePage + 1, 2},
        {"the second page one row short of full", twoPages - 1, 2},
        {"the second page filled", twoPages, 2},
        {"one row over two pages", twoPages + 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList titles = shortTitles(c.rows);
        expectInsideTheMargins(build(titles), titles, c.pages);
    }
}

TEST_F(TankReportEdgeTest, ALastRowThatLeavesNoRoomForTheTotalsSendsThemToAPageOfTheirOwn) {
    // A name wrapping onto as many lines as leave the row on its page but
    // not the totals and signatures after it.
    const double header = rowHeight(QStringLiteral("Tank"));
    // The report will have several pages, so the room for the number is taken off the height.
    const double room = area_.height() - ReportPage::kFooterRoom;
    const auto single = layout({QStringLiteral("T001")});
    ASSERT_EQ(single.size(), 1u);
    // parts({}) is asked only for its count of heading blocks, which is the index of the first
    // block after the heading. What lies between the bottom of that block and the end of the
    // content is the height of the totals and signatures.
    const double tail = single.front().contentBottom - single.front().blocks[parts({}).heading.size()].box.bottom();
    QString tall = QStringLiteral("T002");
    while (header + rowHeight(tall) + tail <= room) tall += QStringLiteral(" wrap");
    // The loop stopped at the first length where the row and the totals no longer fit together.
    // The row must still fit without them, which holds as long as one more line adds less than the
    // totals need.
    ASSERT_LE(header + rowHeight(tall), room);
    const QStringList titles{QStringLiteral("T001"), tall};
    const auto pages = layout(titles);
    ASSERT_EQ(pages.size(), 3u);
    for (const auto &page : pages) EXPECT_LE(page.contentBottom, area_.bottom() - ReportPage::kFooterRoom + 0.01);
    expectInsideTheMargins(build(titles), titles, 3);
}

TEST_F(TankReportEdgeTest, LongNamesWrappingOntoManyLines) {
    // The count of added words is 5 + (i * 7) % 30: 12 for the first title, 19 for the second, 5
    // for the thirtieth. It takes each value from 5 to 34 once, so rows of many heights meet the
    // page ends.
    QStringList titles;
    for (int i = 1; i <= 30; ++i)
        titles << QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')) +
                      QString(QStringLiteral(" wing")).repeated(5 + (i * 7) % 30);
    const auto pages = layout(titles);
    ASSERT_GE(pages.size(), 3u);
    for (const auto &page : pages) EXPECT_LE(page.contentBottom, area_.bottom() - ReportPage::kFooterRoom + 0.01);
    expectInsideTheMargins(build(titles), titles, int(pages.size()));
}

TEST_F(TankReportEdgeTest, ARowTallerThanAPageContinuesOnTheNextPages) {
    // 320 words make one row higher than a page, which a break between rows cannot solve: the row
    // itself has to be split.
    QStringList words;
    for (int i = 1; i <= 320; ++i) words << QStringLiteral("w%1").arg(i);
    const QStringList titles{QStringLiteral("T001"), QStringLiteral("T002 ") + words.join(QLatin1Char(' ')),
                             QStringLiteral("T003")};
    const auto pages = layout(titles);
    ASSERT_GE(pages.size(), 3u);
    for (const auto &page : pages) EXPECT_LE(page.contentBottom, area_.bottom() - ReportPage::kFooterRoom + 0.01);
    const QString path = build(titles);
    // This counts a title by its first word alone, so the parts of T002 on later pages are not
    // taken for new rows.
    expectInsideTheMargins(path, titles, int(pages.size()));
    // Every word of the name once, in order, over the pages.
    int next = 0;
    // `next` is the index of the word expected: if w57 were lost at a page break, it would stay at
    // 56 and the comparison after the loop would fail.
    for (const auto &page : test::pdfPageWords(path))
        for (const auto &w : page)
            if (next < words.size() && w.text == words[next]) ++next;
    EXPECT_EQ(next, words.size());
}

TEST_F(TankReportEdgeTest, AHeadingTallerThanThePageIsCutAtItsFootAndTheTableFollows) {
    // 900 words make the heading higher than the page. Its overflow gets no page of its own, so
    // two pages are expected: the heading, then the table with its three rows.
    const QString port = QString(QStringLiteral("Harbour ")).repeated(900).trimmed();
    const QStringList titles = shortTitles(3);
    const auto pages = layout(titles, port);
    ASSERT_EQ(pages.size(), 2u);
    const QString path = build(titles, port);
    expectInsideTheMargins(path, titles, 2);
    const auto words = test::pdfPageWords(path);
    EXPECT_NE(test::findWord(words[0], QStringLiteral("Harbour")), nullptr);
    EXPECT_NE(test::findWord(words[1], QStringLiteral("Tank")), nullptr);
}

}  // namespace
}  // namespace orrin
