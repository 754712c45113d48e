// The spreadsheet templates that the application hands out, read back from
// its resources: each follows the layout its import needs.
#include "io/cell_to_double.h"
#include "io/numeric_columns.h"
#include "io/xlsx_reader.h"

#include <QFile>
#include <gtest/gtest.h>

namespace orrin {
namespace {

// Loads a workbook from the application's resources. Failures are recorded with EXPECT, as the
// function must return something, and an empty workbook is then handed back.
XlsxWorkbook templateWorkbook(const QString &asset) {
    QFile f(QStringLiteral(":/") + asset);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << asset.toStdString() << " is not among the resources";
    XlsxOpenResult r = XlsxWorkbook::fromBytes(f.readAll());
    EXPECT_TRUE(r) << asset.toStdString() << ": " << r.error.toStdString();
    return r ? *r.workbook : XlsxWorkbook();
}

// Equal neighbours fail too. A list with fewer than two values passes, so its size needs a check
// of its own.
void expectRising(const std::vector<double> &values, const std::string &what) {
    for (size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i - 1], values[i]) << what << " at " << i;
}

TEST(Templates, HydrostaticTableHasAHeaderAndFiveColumns) {
    const XlsxWorkbook wb = templateWorkbook("assets/files/Hydrostatic.xlsx");
    ASSERT_EQ(wb.sheets().size(), 1u);
    const XlsxSheet &s = wb.sheets()[0];
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(s.cell(0, c).kind(), XlsxCellValue::Kind::Text);
        // Being text is not enough for a header: a text cell such as "5" would still be read as a
        // number.
        EXPECT_FALSE(cellToDouble(s.cell(0, c)).has_value());
    }
    const auto columns = numericColumns(s, 1);
    ASSERT_EQ(columns.size(), 5u);
    // A missing cell would shorten its column and move the later values up. Equal lengths let
    // index i mean the same row in the columns compared below.
    for (const auto &column : columns) ASSERT_EQ(column.size(), columns[0].size());
    ASSERT_GE(columns[0].size(), 10u);
    EXPECT_EQ(columns[0].front(), 5.0);
    EXPECT_EQ(columns[0].back(), 6.0);
    expectRising(columns[0], "drafts");
    for (size_t i = 1; i < columns[0].size(); ++i) {
        // 0.1 m more draft takes about 10 cm times the mean TPC of the step.
        const double step = columns[1][i] - columns[1][i - 1];
        // With TPC values of 20 and 21 at the ends of a step, the expected gain is 10 * 41 / 2 =
        // 205, and the tolerance of 1% is 2.05.
        const double expected = 10 * (columns[2][i] + columns[2][i - 1]) / 2;
        EXPECT_NEAR(step, expected, 0.01 * expected) << "row " << i;
    }
}

class TankTemplates : public ::testing::TestWithParam<const char *> {};

TEST_P(TankTemplates, VolumeTableHasSoundingsAndVolumesFromRow3) {
    const QString folder = QString::fromLatin1(GetParam());
    // The sheet is copied because the workbook is a temporary that is gone after this statement.
    const XlsxSheet s = templateWorkbook("assets/files/" + folder + "/Volume.xlsx").sheets().at(0);
    // Index 2 is row 3 as a spreadsheet shows it.
    const auto columns = numericColumns(s, 2);
    ASSERT_EQ(columns.size(), 2u);
    ASSERT_EQ(columns[0].size(), columns[1].size());
    ASSERT_GE(columns[0].size(), 3u);
    expectRising(columns[0], "soundings");
    expectRising(columns[1], "volumes");
    EXPECT_TRUE(numericColumns(s, 0) == columns) << "rows 1 and 2 hold headings only";
}

TEST_P(TankTemplates, TrimTablesHaveTrimsInRow3AndAColumnPerTrim) {
    for (const char *kind : {"Sounding", "Volume_Trim"}) {
        const QString asset = "assets/files/" + QString::fromLatin1(GetParam()) + "/" + kind + ".xlsx";
        const XlsxSheet s = templateWorkbook(asset).sheets().at(0);
        EXPECT_FALSE(cellToDouble(s.cell(2, 0)).has_value()) << kind << ": A3 is a heading";
        std::vector<double> trims;
        // Twelve cells: the heading in column A, then eleven trims.
        for (int c = 0; c < 12; ++c)
            if (const auto t = cellToDouble(s.cell(2, c))) trims.push_back(*t);
        ASSERT_EQ(trims.size(), 11u) << kind;
        expectRising(trims, std::string(kind) + " trims");
        const auto columns = numericColumns(s, 3);
        // One column more than there are trims, for the soundings at the front.
        ASSERT_EQ(columns.size(), trims.size() + 1) << kind;
        for (const auto &column : columns) EXPECT_EQ(column.size(), columns[0].size()) << kind;
        expectRising(columns[0], std::string(kind) + " soundings");
    }
}

// The values are folder names, so each test above runs once for ballast and once for oil.
INSTANTIATE_TEST_SUITE_P(BallastAndOil, TankTemplates, ::testing::Values("ballast", "oil"));

TEST(Templates, HoldDataHasLcgsInRow2AndTheTableInColumnsAToD) {
    const XlsxSheet s = templateWorkbook("assets/files/cargo_trimming/Data.xlsx").sheets().at(0);
    for (int c = 0; c < 13; ++c) EXPECT_FALSE(cellToDouble(s.cell(0, c)).has_value()) << "header column " << c;
    for (int hold = 0; hold < 9; ++hold) {
        // The holds follow the four table columns: "CH 1" is at index 4 and "CH 9" at index 12.
        EXPECT_EQ(s.cell(0, 4 + hold).asText(), QStringLiteral("CH %1").arg(hold + 1));
        EXPECT_TRUE(cellToDouble(s.cell(1, 4 + hold)).has_value()) << "LCG of CH " << hold + 1;
    }
    const auto columns = numericColumns(s, 1);
    // Reading from row 2 takes in the LCGs, so each of the nine hold columns has a number and is
    // counted beside the four of the table. Only those four must be equally long.
    ASSERT_EQ(columns.size(), 13u);
    for (int c = 0; c < 4; ++c) ASSERT_EQ(columns[c].size(), columns[0].size());
    ASSERT_GE(columns[0].size(), 2u);
    expectRising(columns[0], "drafts");
    for (double lcf : columns[1]) EXPECT_NE(lcf, 0.0) << "an LCF of 0 is not interpolated";
}

}  // namespace
}  // namespace orrin
