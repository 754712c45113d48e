// The tank table import on workbooks written by a second library (out of
// process): the rows and trim columns that frame the sounding and the true
// trim land in the grid cells; a workbook that breaks the layout, or a value
// outside the table, fills no cell and says why.
#include "app/ui/overlays.h"
#include "app/ui/picked_files.h"
#include "modules/tanks/ballast_tank_controller.h"
#include "modules/tanks/oil_tank_controller.h"
#include "tank_test_support.h"
#include "test_files.h"
#include "xlsx_fixture.h"

#include "io/cell_to_double.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace orrin {
namespace {

using testing::FixtureSheet;
using testing::XlsxFixture;
using test::typeInto;

// The text of A3 in the trim sheets. A3 has to be something other than a number: the refusal case
// "a number in A3" puts -0.5 there.
const QString kHeading = QStringLiteral("Sounding \\ Trim");

// Soundings 1.0, 1.5, 2.0 with volumes 10, 20, 30.
FixtureSheet volumeSheet() {
    // The first two rows are headings, so the numbers start in row 3 of the sheet: the sounding
    // 1.5 is in A4 and its volume 20 in B4. The reasons quoted in kRefusals depend on these
    // positions.
    return {{QStringLiteral("Volume table")},
            {QStringLiteral("Sounding (m)"), QStringLiteral("Volume (m3)")},
            {1.0, 10.0},
            {1.5, 20.0},
            {2.0, 30.0}};
}

// Trims 0.0, 0.5, 1.0 in B3 to D3 under a heading in A3; soundings 1.0, 1.5,
// 2.0; each value tells its column (1 B, 2 C, 3 D) and its row: 21 is C at 1.0.
FixtureSheet trimSheet() {
    // Row indexes count from 0 while cell names count from 1, so index 2 here is row 3, the trims.
    // Soundings run down column A from A4. A change of layout here shifts the cell names expected
    // in kRefusals.
    return {{QStringLiteral("Sounding correction")},
            {QStringLiteral("m")},
            {kHeading, 0.0, 0.5, 1.0},
            {1.0, 11.0, 21.0, 31.0},
            {1.5, 12.0, 22.0, 32.0},
            {2.0, 13.0, 23.0, 33.0}};
}

// Declared ahead of its definition because the negative zero test uses it before the refusal
// helpers appear.
FixtureSheet withCell(FixtureSheet rows, std::size_t row, std::size_t col, testing::FixtureCell cell);

// Writes a workbook to the test's temporary folder, lets a controller apply it and reads the
// filled cells back as text lists. The controller is a member, so it is constructed before SetUp
// opens the record database, and each test starts with a new one.
class TankImportTest : public test::TankStorageTest {
protected:
    // A second call with the default name in one test writes to the same path. The write is
    // checked with EXPECT because gtest's ASSERT macros need a function that returns void.
    QString book(const FixtureSheet &sheet, const QString &name = QStringLiteral("book.xlsx")) {
        const QString file = path(name);
        EXPECT_TRUE(XlsxFixture().rows(sheet, QStringLiteral("Table")).write(file));
        return file;
    }
    QString book(const XlsxFixture &fixture, const QString &name) {
        const QString file = path(name);
        EXPECT_TRUE(fixture.write(file));
        return file;
    }
    // Compares what the user sees, not the number behind it, so the lists also pin the formatting:
    // a volume of 20 has to show as "20.0".
    static QStringList texts(const std::vector<TankInput *> &cells) {
        QStringList out;
        for (TankInput *c : cells) out << c->text.text();
        return out;
    }
    // Listed as left trim, right trim, then for each framing row its sounding and its values under
    // the left and the right trim. Expected lists in the tests follow this order, not the gaps in
    // the cell numbers.
    static QStringList soundingGrid(TankControllerBase &c) {
        return texts({&c.interpTwoOne1, &c.interpTwoOne3, &c.interpTwoOne4, &c.interpTwoOne5, &c.interpTwoOne7,
                      &c.interpTwoOne12, &c.interpTwoOne13, &c.interpTwoOne15});
    }
    // The same order as soundingGrid, so both grids can be checked against lists of the same
    // shape.
    static QStringList volumeTrimGrid(TankControllerBase &c) {
        return texts({&c.interpOne1, &c.interpOne3, &c.interpOne4, &c.interpOne5, &c.interpOne7, &c.interpOne12,
                      &c.interpOne13, &c.interpOne15});
    }
    // The two framing soundings come first, then their two volumes: 1.5, 2.0, 20.0, 30.0 for a
    // sounding of 1.7.
    static QStringList volumeTable(TankControllerBase &c) {
        return texts({&c.interpTwoTwo1, &c.interpTwoTwo3, &c.interpTwoTwo4, &c.interpTwoTwo6});
    }
    BallastTankController c;
};

TEST_F(TankImportTest, VolumeTableFramesTheCorrectedSounding) {
    c.fileUrlVolume.set(book(volumeSheet()));
    // No correction is entered yet, so 1.7 itself is framed, by the rows 1.5 and 2.0.
    typeInto(c.sounding, "1.7");
    ASSERT_TRUE(c.applyVolumeTable());
    EXPECT_EQ(volumeTable(c), QStringList({"1.5", "2.0", "20.0", "30.0"}));
    EXPECT_EQ(c.interpTwoTwo4.value(), 20.0);
    EXPECT_FALSE(Snackbars::isShowing()) << "a good apply shows nothing";
    // The parsed table keeps whole columns, soundings first and then volumes, not just the two
    // rows that frame the sounding.
    EXPECT_EQ(c.parsedVolumeTable(), (TankControllerBase::ParsedTable{{1.0, 1.5, 2.0}, {10, 20, 30}}));

    typeInto(c.sounding, "1.5");
    ASSERT_TRUE(c.applyVolumeTable());
    EXPECT_EQ(volumeTable(c), QStringList({"1.5", "1.5", "20.0", "20.0"})) << "an exact sounding";
    // Both framing rows are the same here, so the span between them is zero. The interpolation
    // still has to give the row's own volume and not divide by that span.
    EXPECT_EQ(c.volumeFromVolumeTable(), 20.0);

    // The corrected sounding, not the sounding: 1.65 + 5 cm.
    typeInto(c.sounding, "1.65");
    // The corrections typed next are in this unit, so 5 adds 0.05 m to the sounding.
    c.unit.set(TankControllerBase::kUnitCentimetres);
    // Four equal corners make the correction 5 wherever the sounding and the trim lie in the grid,
    // so the result does not depend on the frame typed below.
    for (TankInput *in : {&c.interpTwoOne5, &c.interpTwoOne7, &c.interpTwoOne13, &c.interpTwoOne15})
        typeInto(*in, "5");
    // The left trim and the first framing sounding are still 0. A 1 in the right trim and in the
    // second framing sounding gives both interpolations a span that is not zero.
    typeInto(c.interpTwoOne3, "1");
    typeInto(c.interpTwoOne12, "1");
    ASSERT_EQ(c.correctedSounding(), 1.7);
    ASSERT_TRUE(c.applyVolumeTable());
    EXPECT_EQ(volumeTable(c), QStringList({"1.5", "2.0", "20.0", "30.0"}));
}

TEST_F(TankImportTest, SoundingTableFramesTheTrueTrimByColumn) {
    c.fileUrlSounding.set(book(trimSheet()));
    typeInto(c.sounding, "1.2");
    typeInto(c.trueTrim, "0.7");
    ASSERT_TRUE(c.applySoundingTable());
    // Left trim 0.5 from column C, right trim 1.0 from column D, rows 1.0 and 1.5.
    EXPECT_EQ(soundingGrid(c), QStringList({"0.5", "1.0", "1.0", "21.0", "31.0", "1.5", "22.0", "32.0"}));

    typeInto(c.trueTrim, "0.5");
    // Applied again over the filled grid: the new frame replaces the old one, so the right trim
    // 1.0 and its column D values must be gone.
    ASSERT_TRUE(c.applySoundingTable());
    EXPECT_EQ(soundingGrid(c), QStringList({"0.5", "0.5", "1.0", "21.0", "21.0", "1.5", "22.0", "22.0"}))
        << "an exact trim reads column C for both sides";

    // 2.0 has no row below it and 0.0 is the first trim column. An exact match frames itself on
    // both sides, so the edges of the table need no neighbour.
    typeInto(c.sounding, "2.0");
    typeInto(c.trueTrim, "0.0");
    ASSERT_TRUE(c.applySoundingTable());
    EXPECT_EQ(soundingGrid(c), QStringList({"0.0", "0.0", "2.0", "13.0", "13.0", "2.0", "13.0", "13.0"}))
        << "the last row and the first trim, both exact";
    // With both spans zero the correction is the single cell B6, read without any interpolation.
    EXPECT_EQ(c.soundingCorrection(), 13.0);
}

TEST_F(TankImportTest, VolumeTrimTableFillsItsOwnGrid) {
    OilTankController oil;
    oil.fileUrlVolumeTrim.set(book(trimSheet()));
    typeInto(oil.sounding, "1.75");
    typeInto(oil.trueTrim, "0.25");
    ASSERT_TRUE(oil.applyVolumeTrimTable());
    // 1.75 lies between the rows 1.5 and 2.0, and 0.25 between the trims 0.0 in column B and 0.5
    // in column C.
    EXPECT_EQ(volumeTrimGrid(oil), QStringList({"0.0", "0.5", "1.5", "12.0", "22.0", "2.0", "13.0", "23.0"}));
    // A null QString equals an empty one in Qt, so eight null strings stand for eight blank cells.
    EXPECT_EQ(soundingGrid(oil), QStringList(8, QString())) << "the other grid is untouched";
    // Halfway between the trims the rows give (12 + 22) / 2 = 17 and (13 + 23) / 2 = 18, and
    // halfway between the soundings that is 17.5. These numbers are exact in binary, so they can
    // be compared for equality.
    EXPECT_EQ(oil.volumeFromVolumeTrimTable(), 17.5);
    // The soundings of column A and the three trim columns B to D.
    EXPECT_EQ(oil.parsedVolumeTrimTable().size(), 4u);
}

TEST_F(TankImportTest, DecimalCommasAndBlanksAroundNumbersAreRead) {
    // The empty second row keeps the first sounding in row 3. The texts have to give 1.0, 1.25 and
    // 2.5 for the soundings and 12.5 for the middle volume, whether written with a comma, a point
    // or surrounding blanks.
    c.fileUrlVolume.set(book(FixtureSheet{{QStringLiteral("Volume")},
                                          {},
                                          {QStringLiteral("1,0"), 10.0},
                                          {QStringLiteral("1,25"), QStringLiteral(" 12,5 ")},
                                          {QStringLiteral(" 2.5 "), 25.0}}));
    // Equal to the text "1,25" once that is parsed, so the same row is expected on both sides.
    typeInto(c.sounding, "1.25");
    ASSERT_TRUE(c.applyVolumeTable());
    EXPECT_EQ(volumeTable(c), QStringList({"1.25", "1.25", "12.5", "12.5"}));
}

TEST_F(TankImportTest, ANegativeZeroInTheWorkbookShowsAsZero) {
    // Corrections of -0 under the trim 0.5, as a number and as a text.
    c.fileUrlSounding.set(book(withCell(withCell(trimSheet(), 3, 2, -0.0), 4, 2, QStringLiteral("-0"))));
    // The sounding lies between 1.0 and 1.5 and the trim matches column C exactly, so all four
    // values of the grid come from the two altered cells C4 and C5.
    typeInto(c.sounding, "1.25");
    typeInto(c.trueTrim, "0.5");
    ASSERT_TRUE(c.applySoundingTable());
    EXPECT_EQ(soundingGrid(c), QStringList({"0.5", "0.5", "1.0", "0.0", "0.0", "1.5", "0.0", "0.0"}));
    // -0.0 compares equal to 0.0, so only the sign bit can tell whether the number behind the text
    // was cleaned as well.
    EXPECT_FALSE(std::signbit(c.interpTwoOne5.value()));
}

// ---------------------------------------------------------------------------
// Refusals: nothing filled, the "Error" snackbar with the reason.

struct Refusal {
    // Printed in failure messages only. The name of the test instance is made from the case's
    // index.
    const char *name;
    TankTableKind kind;
    // Called in the test body, so filling this static array builds no workbook.
    std::function<XlsxFixture()> workbook;
    // Typed into the controller before the apply. The volume cases give 0 for the true trim.
    double sounding, trueTrim;
    // Searched for within the message, so a case may give just the start of a reason, as "the
    // sounding 0.5 is outside the table" does without the range.
    const char *reason;  // part of the snackbar's message
};

// Returns the fixture and not a file, so a case can chain another rows() call to add a second
// sheet.
XlsxFixture sheetOf(FixtureSheet rows) { return XlsxFixture().rows(rows, QStringLiteral("Table")); }

// Row and column count from 0, so (4, 2) is C5. The sheet is taken by value: the caller's rows
// stay as they are and calls can be nested. A position outside the sheet grows it with empty
// cells: (5, 1) on the five rows of volumeSheet adds row 6 with a value in B6 and nothing in A6.
FixtureSheet withCell(FixtureSheet rows, std::size_t row, std::size_t col, testing::FixtureCell cell) {
    if (rows.size() <= row) rows.resize(row + 1);
    if (rows[row].size() <= col) rows[row].resize(col + 1);
    rows[row][col] = cell;
    return rows;
}

// Some cases break a part of the table that the typed values do not need, because the whole layout
// has to hold. D6 is missing for the sounding 2.0 although 1.2 is framed by 1.0 and 1.5, and D3
// falls to 0.2 although the trim 0.1 lies between columns B and C.
const Refusal kRefusals[] = {
    {"sounding above the table", TankTableKind::Sounding, [] { return sheetOf(trimSheet()); }, 2.5, 0.7,
     "the sounding 2.5 is outside the table (1.0 to 2.0)"},
    {"sounding below the table", TankTableKind::VolumeTrim, [] { return sheetOf(trimSheet()); }, 0.5, 0.7,
     "the sounding 0.5 is outside the table"},
    {"true trim outside the trims", TankTableKind::Sounding, [] { return sheetOf(trimSheet()); }, 1.2, 1.5,
     "the true trim 1.5 is outside the table's trims (0.0 to 1.0)"},
    {"corrected sounding outside", TankTableKind::Volume, [] { return sheetOf(volumeSheet()); }, 0.9, 0,
     "the corrected sounding 0.9 is outside the table (1.0 to 2.0)"},
    {"a value missing in the middle of a column", TankTableKind::Sounding,
     [] { return sheetOf(withCell(trimSheet(), 4, 2, std::monostate{})); }, 1.2, 0.7,
     "cell C5 holds no value under the trim 0.5 for the sounding 1.5"},
    {"a column that ends early", TankTableKind::Sounding,
     [] { return sheetOf(withCell(trimSheet(), 5, 3, std::monostate{})); }, 1.2, 0.7, "cell D6 holds no value"},
    {"a value without its sounding", TankTableKind::Volume,
     [] { return sheetOf(withCell(volumeSheet(), 5, 1, 40.0)); }, 1.7, 0, "cell A6 holds no sounding"},
    {"a volume missing", TankTableKind::Volume,
     [] { return sheetOf(withCell(volumeSheet(), 3, 1, QStringLiteral("n/a"))); }, 1.7, 0,
     "cell B4 holds no volume for the sounding 1.5"},
    {"no volume column", TankTableKind::Volume,
     [] { return sheetOf({{}, {}, {1.0}, {1.5}, {2.0}}); }, 1.7, 0, "no volume column"},
    {"soundings that do not rise", TankTableKind::Volume,
     [] { return sheetOf(withCell(volumeSheet(), 4, 0, 1.2)); }, 1.7, 0, "cell A5: the soundings do not rise"},
    {"trims that do not rise", TankTableKind::VolumeTrim,
     [] { return sheetOf(withCell(trimSheet(), 2, 3, 0.2)); }, 1.2, 0.1, "cell D3: the trims do not rise"},
    {"a number in A3", TankTableKind::Sounding, [] { return sheetOf(withCell(trimSheet(), 2, 0, -0.5)); }, 1.2,
     0.7, "cell A3 holds a number"},
    {"no trims", TankTableKind::Sounding,
     [] { return sheetOf({{}, {}, {kHeading, QStringLiteral("trim")}, {1.0, 2.0}}); }, 1.0, 0,
     "no trims in B3 to L3"},
    {"a workbook without numbers", TankTableKind::Volume,
     [] { return sheetOf({{QStringLiteral("Volume")}, {}, {QStringLiteral("one"), QStringLiteral("two")}}); },
     1.0, 0, "the first sheet holds no numbers"},
    {"the second sheet frames no trim", TankTableKind::Sounding,
     [] {
         // The second sheet alone would frame the trim 1.7 between 1.5 and 2.0. The expected
         // reason quotes the range 0.0 to 1.0, that of the first sheet, so framing must not go on
         // to later sheets.
         return sheetOf(trimSheet()).rows({{}, {}, {kHeading, 1.5, 2.0}, {1.0, 41.0, 51.0}, {2.0, 42.0, 52.0}},
                                          QStringLiteral("More"));
     },
     1.2, 1.7, "the true trim 1.7 is outside the table's trims (0.0 to 1.0)"},
};

class TankImportRefusalTest : public TankImportTest, public ::testing::WithParamInterface<Refusal> {};

// Fills the cells of the table's own grid with a marker, applies the faulty workbook and checks
// that every listed cell still holds what it held before.
TEST_P(TankImportRefusalTest, FillsNothingAndSaysWhy) {
    const Refusal &r = GetParam();
    c.fileUrl(r.kind).set(book(r.workbook(), QStringLiteral("refused.xlsx")));
    typeInto(c.sounding, QString::number(r.sounding));
    typeInto(c.trueTrim, QString::number(r.trueTrim));
    // The cells of the applied table hold earlier values; the others stay empty.
    const char *prefix = r.kind == TankTableKind::Volume ? "interpTwoTwo"
                         : r.kind == TankTableKind::Sounding ? "interpTwoOne" : "interpOne";
    // The character after the prefix must be a digit, so interpTwoOne12 belongs to "interpTwoOne"
    // and a name that goes on with a letter does not.
    auto ofKind = [prefix](const char *name) {
        const QString n = QString::fromLatin1(name);
        return n.startsWith(QLatin1String(prefix)) && n.mid(int(qstrlen(prefix)))[0].isDigit();
    };
    // New cells are empty, so without the 7 a refusal that clears the grid would look like one
    // that leaves it alone. In a volume case the correction cells stay blank, so the corrected
    // sounding is the typed one, such as 0.9.
    for (const auto &cell : c.tableCells())
        if (ofKind(cell.name)) typeInto(*cell.input, "7");

    const TankApplyResult result = r.kind == TankTableKind::Volume       ? c.applyVolumeTable()
                                   : r.kind == TankTableKind::Sounding ? c.applySoundingTable()
                                                                        : c.applyVolumeTrimTable();
    EXPECT_FALSE(result) << r.name;
    for (const auto &cell : c.tableCells()) {
        // Text and number are separate properties of an input, so each is checked. The text stays
        // "7" as typed and does not become "7.0".
        EXPECT_EQ(cell.input->text.text(), ofKind(cell.name) ? "7" : "") << r.name << ": " << cell.name;
        EXPECT_EQ(cell.input->value(), ofKind(cell.name) ? 7.0 : 0.0) << r.name << ": " << cell.name;
    }
    // SetUp closed any snackbar left showing, so this one comes from the refused apply.
    EXPECT_TRUE(Snackbars::isShowing());
    EXPECT_EQ(Snackbars::title(), "Error");
    EXPECT_EQ(Snackbars::kind(), MessageKind::Error);
    EXPECT_TRUE(Snackbars::message().startsWith("Check your details - ")) << Snackbars::message().toStdString();
    EXPECT_TRUE(Snackbars::message().contains(QString::fromUtf8(r.reason)))
        << r.name << ": " << Snackbars::message().toStdString();
}

// gtest accepts only letters, digits and underscores in these names, and the case names contain
// spaces. The index starts at 0, so inserting a case renames those after it.
INSTANTIATE_TEST_SUITE_P(Cases, TankImportRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(TankImportTest, AFileThatIsGoneOrNotAWorkbookIsRefused) {
    // path() only joins the name to the temporary folder and creates nothing, so no such file
    // exists.
    c.fileUrlVolume.set(path("gone.xlsx"));
    EXPECT_FALSE(c.applyVolumeTable());
    EXPECT_TRUE(Snackbars::message().contains("cannot be found")) << Snackbars::message().toStdString();

    // The file exists this time but its content is no zip archive, so the refusal has to come from
    // opening the workbook.
    testing::writeFile(path("text.xlsx"), "not a zip");
    c.fileUrlSounding.set(path("text.xlsx"));
    EXPECT_FALSE(c.applySoundingTable());
    EXPECT_EQ(Snackbars::title(), "Error");

    EXPECT_FALSE(c.applyVolumeTrimTable()) << "no file uploaded (NONE)";
    EXPECT_EQ(Snackbars::title(), "Error");
}

TEST_F(TankImportTest, ParsedTableHoldsEverySheetsColumns) {
    // The second sheet adds its sounding column and one trim column to the parsed table, while the
    // grid is still framed from the first: 0.7 lies between its trims 0.5 and 1.0.
    c.fileUrlSounding.set(book(sheetOf(trimSheet()).rows({{}, {}, {kHeading, 1.5}, {1.0, 41.0}},
                                                          QStringLiteral("More")),
                               QStringLiteral("two.xlsx")));
    typeInto(c.sounding, "1.2");
    typeInto(c.trueTrim, "0.7");
    ASSERT_TRUE(c.applySoundingTable());
    EXPECT_EQ(c.parsedSoundingTable().size(), 6u) << "four columns of the first sheet, two of the second";
}

// ---------------------------------------------------------------------------
// Pick and the templates

TEST_F(TankImportTest, PickKeepsACopyOrChangesNothing) {
    const QString picked = book(volumeSheet(), QStringLiteral("Volume.xlsx"));
    QString answer;
    // The picker captures answer by reference, so assigning the variable decides what the next
    // pick returns.
    ScopedXlsxFilePicker picker([&](QWidget *) { return answer; });

    c.pickTableFile("Volume");  // cancelled
    EXPECT_EQ(c.fileUrlVolume(), "NONE");
    EXPECT_FALSE(c.fileUploadedVolume());

    answer = picked;
    // A real file is ready as the answer by now, so the unknown kind is the only reason left for
    // nothing to change.
    c.pickTableFile("Shape");  // no such kind
    EXPECT_EQ(c.fileUrlVolume(), "NONE");

    c.pickTableFile("Volume");
    // The digits before the name are the day, month, year and time of the fixture's clock, which
    // is held still.
    EXPECT_EQ(c.fileUrlVolume(), documents() + "/07032025101530_Volume.xlsx");
    EXPECT_TRUE(c.fileUploadedVolume());
    EXPECT_FALSE(c.fileUploadedSounding());
    EXPECT_EQ(testing::readAll(c.fileUrlVolume()), testing::readAll(picked));

    // The same file picked again: a second copy, the first one kept.
    c.pickTableFile("Volume");
    // The clock has not moved, so the second copy gets the same stamp and needs the (1) to avoid
    // the first one.
    EXPECT_EQ(c.fileUrlVolume(), documents() + "/07032025101530_Volume (1).xlsx");
    EXPECT_TRUE(QFile::exists(documents() + "/07032025101530_Volume.xlsx"));

    // The copy deleted after the pick: the apply says so.
    QFile::remove(c.fileUrlVolume());
    // A sounding the table could frame, so the missing file is what stops the apply.
    typeInto(c.sounding, "1.7");
    EXPECT_FALSE(c.applyVolumeTable());
    EXPECT_EQ(Snackbars::title(), "Error");
}

// The templates' example figures: every number of every sheet of the six
// is a plain finite number, none a negative zero (which a spreadsheet writes
// as "-0" and the grid would show as "-0.0").
TEST_F(TankImportTest, TemplatesHoldNoNegativeZero) {
    BallastTankController ballast;
    OilTankController oil;
    for (TankControllerBase *tank : std::initializer_list<TankControllerBase *>{&ballast, &oil})
        for (const char *kind : {"Volume_Trim", "Sounding", "Volume"}) {
            SCOPED_TRACE(tank->templateFolder().toStdString() + " " + kind);
            const XlsxOpenResult wb = XlsxWorkbook::fromBytes(testing::readAll(tank->templateResource(kind)));
            // Ends the test here on failure, because the loop below goes through the workbook
            // pointer.
            ASSERT_TRUE(wb) << wb.error.toStdString();
            int numbers = 0;
            for (const XlsxSheet &sheet : wb.workbook->sheets())
                for (const XlsxCell &cell : sheet.cells())
                    if (const std::optional<double> v = cellToDouble(cell.value)) {
                        ++numbers;
                        // The comparison with 0.0 is true for both zeros, and the sign bit then
                        // singles out the negative one.
                        EXPECT_FALSE(*v == 0.0 && std::signbit(*v)) << "cell row " << cell.row << " column " << cell.column;
                    }
            // Guards the loop itself: a template from which no number is read would otherwise pass
            // without a single check.
            EXPECT_GT(numbers, 40);
        }
}

// Each of the six templates, downloaded from the resources, picked and
// applied back: the tanks of the templates are 2.0 m (ballast) and 3.0 m
// (oil) deep, in steps of 0.1 m, under the trims -1.0 to 4.0.
TEST_F(TankImportTest, EveryTemplateDownloadsAndAppliesBack) {
    BallastTankController ballast;
    OilTankController oil;
    QString answer;
    ScopedXlsxFilePicker picker([&](QWidget *) { return answer; });
    for (TankControllerBase *tank : std::initializer_list<TankControllerBase *>{&ballast, &oil}) {
        // Ballast has to come first in the list: its downloads take the plain names, which is why
        // the oil copies are expected with (1).
        const bool second = tank == &oil;
        typeInto(tank->sounding, "1.23");
        typeInto(tank->trueTrim, "0.7");
        // "Sounding" has to be applied before "Volume", because the volume table frames the
        // corrected sounding and so needs the correction grid filled first.
        for (const char *kind : {"Volume_Trim", "Sounding", "Volume"}) {
            SCOPED_TRACE(tank->templateFolder().toStdString() + " " + kind);
            const QString resource = tank->templateResource(QString::fromLatin1(kind));
            const QByteArray bytes = testing::readAll(resource);
            ASSERT_FALSE(bytes.isEmpty()) << resource.toStdString();

            tank->downloadTableTemplate(QString::fromLatin1(kind));
            // Ballast and oil templates share their names: the oil copy takes the next one.
            const QString name = QString::fromLatin1(kind) + (second ? " (1).xlsx" : ".xlsx");
            EXPECT_EQ(testing::readAll(downloads() + "/" + name), bytes);
            EXPECT_EQ(Snackbars::title(), "Download");
            EXPECT_EQ(Snackbars::message(), "File - " + name + " has been uploaded\n" + QDir::toNativeSeparators(downloads()));

            answer = downloads() + "/" + name;
            tank->pickTableFile(QString::fromLatin1(kind));
            ASSERT_TRUE(tank->fileUploaded(*tankTableKindFromText(QString::fromLatin1(kind)))());
            // The download left its own notice showing. It has to go before the apply, or the
            // check that a good apply shows nothing would fail.
            Snackbars::closeShowing();
            const TankApplyResult r = QString::fromLatin1(kind) == "Volume" ? tank->applyVolumeTable()
                                      : QString::fromLatin1(kind) == "Sounding" ? tank->applySoundingTable()
                                                                                : tank->applyVolumeTrimTable();
            EXPECT_TRUE(r) << r.error.toStdString();
            EXPECT_FALSE(Snackbars::isShowing());
        }
        // In steps of 0.1 m the sounding 1.23 is framed by 1.2 and 1.3, and the trim 0.7 by 0.5
        // and 1.0.
        EXPECT_EQ(volumeTrimGrid(*tank).mid(0, 3), QStringList({"0.5", "1.0", "1.2"}));
        EXPECT_EQ(tank->interpOne12.text.text(), "1.3");
        EXPECT_EQ(tank->interpTwoOne1.text.text(), "0.5");
        EXPECT_EQ(tank->interpTwoOne4.text.text(), "1.2");
        // The volume table framed the corrected sounding of the applied correction.
        ASSERT_TRUE(tank->correctedSounding());
        // The margin of 1e-9 allows the corrected sounding to equal a framing row and absorbs
        // rounding.
        EXPECT_LT(tank->interpTwoTwo1.value(), *tank->correctedSounding() + 1e-9);
        EXPECT_GT(tank->interpTwoTwo3.value(), *tank->correctedSounding() - 1e-9);
        EXPECT_GT(tank->interpOne5.value(), 0.0);
        EXPECT_GT(tank->interpTwoTwo4.value(), 0.0);
    }
}

}  // namespace
}  // namespace orrin
