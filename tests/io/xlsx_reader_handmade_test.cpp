// The reader on workbooks made by hand: what writers rarely produce, and
// damaged or hostile files.
#include "io/xlsx_reader.h"
#include "xlsx_test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace orrin {
namespace {

using test::makeZip;
using test::workbookEntries;
using test::workbookZip;
using test::ZipEntries;

XlsxSheet firstSheet(const QByteArray &zip) {
    const XlsxOpenResult r = XlsxWorkbook::fromBytes(zip);
    EXPECT_TRUE(r) << r.error.toStdString();
    if (!r || r.workbook->sheets().empty()) return {};
    return r.workbook->sheets().front();
}

QString refusal(const QByteArray &zip, const XlsxLimits &limits = {}) {
    const XlsxOpenResult r = XlsxWorkbook::fromBytes(zip, limits);
    EXPECT_FALSE(r) << "the file was accepted";
    EXPECT_FALSE(r.error.isEmpty());
    return r.error;
}

void replaceEntry(ZipEntries &entries, const QString &name, const QByteArray &bytes) {
    for (auto &[n, b] : entries)
        if (n == name) b = bytes;
}

TEST(XlsxHandmade, CellsAndRowsWithoutReferencesFollowTheOneBefore) {
    const XlsxSheet s = firstSheet(workbookZip(
        "<row><c><v>1</v></c><c><v>2</v></c></row>"
        "<row r=\"5\"><c r=\"C5\"><v>3</v></c><c><v>4</v></c></row>"
        "<row><c t=\"inlineStr\"><is><t>x</t></is></c><c r=\"E6\"><v>5</v></c><c><v>6</v></c></row>"));
    struct Expect {
        const char *ref;
        double number;
    } numbers[] = {{"A1", 1}, {"B1", 2}, {"C5", 3}, {"D5", 4}, {"E6", 5}, {"F6", 6}};
    for (const Expect &e : numbers)
        EXPECT_EQ(s.cell(*parseCellReference(QString::fromLatin1(e.ref))), XlsxCellValue::fromNumber(e.number))
            << e.ref;
    EXPECT_EQ(s.cell(5, 0), XlsxCellValue::fromText("x"));
    EXPECT_EQ(s.cells().size(), 7u);
}

TEST(XlsxHandmade, RichTextRunsJoinAndPhoneticRunsAreLeftOut) {
    const XlsxSheet s = firstSheet(workbookZip(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
        "<c r=\"C1\" t=\"s\"><v>2</v></c></row>",
        "<si><r><rPr><b/><sz val=\"11\"/></rPr><t>東京</t></r><r><t xml:space=\"preserve\"> 都</t></r>"
        "<rPh sb=\"0\" eb=\"2\"><t>トウキョウ</t></rPh><phoneticPr fontId=\"1\"/></si>"
        "<si><t>plain</t><rPh sb=\"0\" eb=\"1\"><t>ぷ</t></rPh></si>"
        "<si><t>line_x000D_end _x005F_x0041_</t></si>"));
    EXPECT_EQ(s.cell(0, 0).asText(), QStringLiteral("東京 都"));
    EXPECT_EQ(s.cell(0, 1).asText(), QStringLiteral("plain"));
    EXPECT_EQ(s.cell(0, 2).asText(), QStringLiteral("line\rend _x0041_"));
}

TEST(XlsxHandmade, InlineStringsPlainAndRich) {
    const XlsxSheet s = firstSheet(workbookZip(
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Draft (m)</t></is></c>"
        "<c r=\"B1\" t=\"inlineStr\"><is><r><t>Dis</t></r><r><rPr><i/></rPr><t>placement</t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>x</t></rPh></is></c>"
        "<c r=\"C1\" t=\"inlineStr\"><is><t/></is></c></row>"));
    EXPECT_EQ(s.cell(0, 0), XlsxCellValue::fromText("Draft (m)"));
    EXPECT_EQ(s.cell(0, 1), XlsxCellValue::fromText("Displacement"));
    EXPECT_EQ(s.cell(0, 2), XlsxCellValue::fromText(""));
}

TEST(XlsxHandmade, FormulasBooleansErrorsAndStyledEmptyCells) {
    const XlsxSheet s = firstSheet(workbookZip(
        "<row r=\"1\">"
        "<c r=\"A1\"><f>1+1</f><v>2</v></c>"
        "<c r=\"B1\"><f>A1*2</f><v></v></c>"
        "<c r=\"C1\"><f>A1*3</f></c>"
        "<c r=\"D1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>"
        "<c r=\"E1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
        "<c r=\"F1\" t=\"b\"><v>1</v></c><c r=\"G1\" t=\"b\"><v>0</v></c>"
        "<c r=\"H1\" s=\"3\"/>"
        "<c r=\"I1\" t=\"n\"><v>1.5E-3</v></c>"
        "<c r=\"J1\"><v>oops</v></c>"
        "</row>"));
    EXPECT_EQ(s.cell(0, 0), XlsxCellValue::fromNumber(2));
    EXPECT_TRUE(s.cell(0, 1).isEmpty());
    EXPECT_TRUE(s.cell(0, 2).isEmpty());
    EXPECT_EQ(s.cell(0, 3), XlsxCellValue::fromText("ab"));
    EXPECT_EQ(s.cell(0, 4), XlsxCellValue::fromError("#DIV/0!"));
    EXPECT_EQ(s.cell(0, 5), XlsxCellValue::fromBool(true));
    EXPECT_EQ(s.cell(0, 6), XlsxCellValue::fromBool(false));
    EXPECT_TRUE(s.cell(0, 7).isEmpty());
    EXPECT_EQ(s.cell(0, 8), XlsxCellValue::fromNumber(0.0015));
    EXPECT_EQ(s.cell(0, 9), XlsxCellValue::fromError("oops")) << "a number cell that holds no number";
    EXPECT_EQ(s.columnCount(), 10);
}

TEST(XlsxHandmade, RowsInAnyOrderAndTheLaterOfTwoCellsStands) {
    const XlsxSheet s = firstSheet(workbookZip(
        "<row r=\"3\"><c r=\"A3\"><v>3</v></c></row>"
        "<row r=\"1\"><c r=\"B1\"><v>1</v></c><c r=\"A1\"><v>0</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>33</v></c></row>"));
    ASSERT_EQ(s.cells().size(), 3u);
    EXPECT_EQ(s.cells()[0].column, 0);
    EXPECT_EQ(s.cells()[1].column, 1);
    EXPECT_EQ(s.cell(2, 0).asNumber(), 33);
    EXPECT_EQ(s.rowCells(0).size(), 2u);
}

TEST(XlsxHandmade, FollowsRelationshipTargetsAbsoluteAndRelative) {
    struct Case {
        const char *name;
        const char *rootTarget;      // main document in _rels/.rels
        const char *workbookPart;    // where the workbook lies
        const char *sheetTarget;     // as the workbook's relationship writes it
        const char *sheetPart;       // where the sheet lies
    } cases[] = {
        {"relative", "xl/workbook.xml", "xl/workbook.xml", "worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
        {"absolute", "/xl/workbook.xml", "xl/workbook.xml", "/xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
        {"dot segments", "./book/main.xml", "book/main.xml", "../sheets/./one.xml", "sheets/one.xml"},
        {"percent encoded", "xl/workbook.xml", "xl/workbook.xml", "worksheets/my%20sheet.xml",
         "xl/worksheets/my sheet.xml"},
        {"case of the name", "xl/workbook.xml", "xl/workbook.xml", "Worksheets/Sheet1.XML",
         "xl/worksheets/sheet1.xml"},
    };
    for (const Case &c : cases) {
        const QString wb = QString::fromLatin1(c.workbookPart);
        const QString rels = wb.left(wb.lastIndexOf('/') + 1) + "_rels/" + wb.mid(wb.lastIndexOf('/') + 1) + ".rels";
        const ZipEntries entries = {
            {"_rels/.rels",
             QByteArray("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                        "relationships/officeDocument\" Target=\"") + c.rootTarget + "\"/></Relationships>"},
            {wb,
             "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<sheets><sheet name=\"Only\" sheetId=\"1\" r:id=\"rId7\"/></sheets></workbook>"},
            {rels,
             QByteArray("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                        "relationships/worksheet\" Target=\"") + c.sheetTarget + "\"/></Relationships>"},
            {c.sheetPart, test::worksheetXml("<row r=\"1\"><c r=\"A1\"><v>42</v></c></row>")},
        };
        const XlsxOpenResult r = XlsxWorkbook::fromBytes(makeZip(entries));
        ASSERT_TRUE(r) << c.name << ": " << r.error.toStdString();
        ASSERT_EQ(r.workbook->sheetNames(), QStringList{"Only"}) << c.name;
        EXPECT_EQ(r.workbook->sheets()[0].cell(0, 0).asNumber(), 42) << c.name;
    }
}

TEST(XlsxHandmade, ReadsStrictNamespaces) {
    ZipEntries entries = workbookEntries("<row r=\"1\"><c r=\"A1\"><v>9</v></c></row>");
    replaceEntry(entries, "_rels/.rels",
                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                 "<Relationship Id=\"rId1\" Type=\"http://purl.oclc.org/ooxml/officeDocument/relationships/"
                 "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    replaceEntry(entries, "xl/workbook.xml",
                 "<workbook xmlns=\"http://purl.oclc.org/ooxml/spreadsheetml/main\" "
                 "xmlns:r=\"http://purl.oclc.org/ooxml/officeDocument/relationships\">"
                 "<sheets><sheet name=\"Strict\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    const XlsxSheet s = firstSheet(makeZip(entries));
    EXPECT_EQ(s.name(), QStringLiteral("Strict"));
    EXPECT_EQ(s.cell(0, 0).asNumber(), 9);
}

TEST(XlsxHandmade, WithoutPackageRelationshipsTheUsualWorkbookIsRead) {
    ZipEntries entries = workbookEntries("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    std::erase_if(entries, [](const auto &e) { return e.first == "_rels/.rels"; });
    EXPECT_EQ(firstSheet(makeZip(entries)).cell(0, 0).asNumber(), 1);
}

TEST(XlsxHandmade, RefusesDamagedAndHostileFiles) {
    const QByteArray good = workbookZip("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    ZipEntries noRels = workbookEntries("");
    std::erase_if(noRels, [](const auto &e) { return e.first == "xl/_rels/workbook.xml.rels"; });
    ZipEntries noSheet = workbookEntries("");
    std::erase_if(noSheet, [](const auto &e) { return e.first == "xl/worksheets/sheet1.xml"; });
    ZipEntries escaping = workbookEntries("");
    replaceEntry(escaping, "xl/_rels/workbook.xml.rels",
                 "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"../../../etc/passwd\"/>"
                 "</Relationships>");
    ZipEntries notWorkbook = workbookEntries("");
    replaceEntry(notWorkbook, "xl/workbook.xml", "<document><sheets/></document>");
    ZipEntries badWorkbookXml = workbookEntries("");
    replaceEntry(badWorkbookXml, "xl/workbook.xml", "<workbook><sheets><sheet name=\"a\"</sheets>");
    const QByteArray dtd =
        "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
        "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">]>"
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&lol2;</t></is></c></row>"
        "</sheetData></worksheet>";
    ZipEntries withDtd = workbookEntries("");
    replaceEntry(withDtd, "xl/worksheets/sheet1.xml", dtd);

    struct Case {
        const char *name;
        QByteArray file;
        const char *because;
    } cases[] = {
        {"empty file", QByteArray(), "not an .xlsx"},
        {"text file", "Draft;Displacement\n5.0;12000\n", "not an .xlsx"},
        {"half a zip", good.left(good.size() / 2), ""},
        {"zip without workbook", makeZip({{"hello.txt", "hello"}}), "no workbook"},
        {"no workbook relationships", makeZip(noRels), "workbook.xml.rels is missing"},
        {"sheet part missing", makeZip(noSheet), "sheet1.xml is missing"},
        {"target outside the package", makeZip(escaping), "points outside"},
        {"not a workbook", makeZip(notWorkbook), "not a spreadsheet workbook"},
        {"bad workbook XML", makeZip(badWorkbookXml), "XML error"},
        {"truncated sheet XML", workbookZip("<row r=\"1\"><c r=\"A1\"><v>1</v></c>"), "XML error"},
        {"unclosed element", test::makeZip(workbookEntries("<row r=\"1\"><c r=\"A1\"><v>1</c></row>")), "XML error"},
        {"document type declaration", makeZip(withDtd), "document type declarations"},
        {"column beyond XFD", workbookZip("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"), "XFE1"},
        {"row beyond the sheet", workbookZip("<row r=\"1048577\"><c><v>1</v></c></row>"), "1048577"},
        {"cell reference A0", workbookZip("<row r=\"1\"><c r=\"A0\"><v>1</v></c></row>"), "A0"},
        {"negative row", workbookZip("<row r=\"-3\"><c><v>1</v></c></row>"), "-3"},
        {"cell after XFD without reference",
         workbookZip("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>"), "more columns"},
        {"row after the last without number",
         workbookZip("<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>2</v></c></row>"), "more rows"},
        {"shared string that does not exist",
         workbookZip("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row>", "<si><t>a</t></si>"), "shared string 5"},
        {"elements nested too deeply", workbookZip(QByteArray("<x>").repeated(300) + QByteArray("</x>").repeated(300)),
         "nested too deeply"},
        {"shared string without strings", workbookZip("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"),
         "shared string 0"},
    };
    for (const Case &c : cases) {
        const QString why = refusal(c.file);
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.because))) << c.name << ": " << why.toStdString();
    }
}

TEST(XlsxHandmade, OpenReportsAMissingFile) {
    QTemporaryDir dir;
    const XlsxOpenResult r = XlsxWorkbook::open(dir.filePath("gone.xlsx"));
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error.startsWith("cannot open")) << r.error.toStdString();
}

// A file opened by its path reads as its bytes do, small ones (read in one
// go) and large ones (read where they lie) alike, and a damaged file gives
// the same refusal either way.
TEST(XlsxHandmade, OpenByPathReadsSmallAndLargeFilesAsTheirBytes) {
    const QByteArray sheetData = "<row r=\"1\"><c r=\"A1\"><v>1.25</v></c><c r=\"B1\" t=\"s\"><v>0</v></c></row>"
                                 "<row r=\"3\"><c r=\"C3\"><v>-0.9390000000000001</v></c></row>";
    const ZipEntries small = workbookEntries(sheetData, "<si><t>Draft</t></si>");
    ZipEntries large = small;
    // 40 MiB that do not deflate, in an entry the reader never opens.
    QByteArray noise(40 * 1024 * 1024, Qt::Uninitialized);
    std::mt19937_64 random(11);
    for (qsizetype i = 0; i + 8 <= noise.size(); i += 8) {
        const quint64 word = random();
        std::memcpy(noise.data() + i, &word, 8);
    }
    large.emplace_back("xl/media/noise.bin", noise);

    QTemporaryDir dir;
    for (const ZipEntries *entries : {&small, static_cast<const ZipEntries *>(&large)}) {
        const QByteArray zip = makeZip(*entries);
        const QString path = dir.filePath(QStringLiteral("book.xlsx"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(zip), zip.size());
        f.close();
        const XlsxOpenResult byPath = XlsxWorkbook::open(path);
        ASSERT_TRUE(byPath) << byPath.error.toStdString();
        const XlsxSheet &sheet = byPath.workbook->sheets().at(0);
        ASSERT_EQ(sheet.cells().size(), 3u);
        EXPECT_EQ(sheet.cell(0, 0), XlsxCellValue::fromNumber(1.25));
        EXPECT_EQ(sheet.cell(0, 1), XlsxCellValue::fromText(QStringLiteral("Draft")));
        EXPECT_EQ(sheet.cell(2, 2), XlsxCellValue::fromNumber(-0.9390000000000001));

        // Cut short: the same refusal as from the bytes.
        const QByteArray cut = zip.left(zip.size() - 30);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cut);
        f.close();
        const XlsxOpenResult damaged = XlsxWorkbook::open(path);
        EXPECT_FALSE(damaged);
        EXPECT_EQ(damaged.error, XlsxWorkbook::fromBytes(cut).error);
    }
}

TEST(XlsxHandmade, CapsTheNumberOfCellsEmptyOnesIncluded) {
    QByteArray row = "<row r=\"1\">";
    for (int c = 0; c < 11; ++c) row += "<c s=\"1\"/>";
    row += "</row>";
    XlsxLimits limits;
    limits.maxCells = 10;
    EXPECT_TRUE(refusal(workbookZip(row), limits).contains("too many cells"));
    limits.maxCells = 11;
    EXPECT_TRUE(XlsxWorkbook::fromBytes(workbookZip(row), limits));
}

TEST(XlsxHandmade, CapsTheNumberOfSheetsAndSharedStrings) {
    ZipEntries twoSheets = workbookEntries("");
    replaceEntry(twoSheets, "xl/workbook.xml",
                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                 "<sheet name=\"a\" r:id=\"rId1\"/><sheet name=\"b\" r:id=\"rId1\"/></sheets></workbook>");
    XlsxLimits limits;
    limits.maxSheets = 1;
    EXPECT_TRUE(refusal(makeZip(twoSheets), limits).contains("too many sheets"));

    XlsxLimits few;
    few.maxSharedStrings = 2;
    EXPECT_TRUE(refusal(workbookZip("", "<si><t>a</t></si><si><t>b</t></si><si><t>c</t></si>"), few)
                    .contains("too many strings"));
}

TEST(XlsxHandmade, RefusesAZipBombQuickly) {
    // A sheet that inflates to 80 MiB from well under 1 MiB.
    const QByteArray padding(80 * 1024 * 1024, ' ');
    ZipEntries entries = workbookEntries("");
    replaceEntry(entries, "xl/worksheets/sheet1.xml", test::worksheetXml(padding));
    const QByteArray bomb = makeZip(entries);
    ASSERT_LT(bomb.size(), 1024 * 1024);

    QElapsedTimer timer;
    timer.start();
    const QString honest = refusal(bomb);
    EXPECT_TRUE(honest.contains("too large")) << honest.toStdString();

    // The same bomb declaring a small size is not believed either.
    const QString lying = refusal(test::withDeclaredSize(bomb, "xl/worksheets/sheet1.xml", 1000));
    EXPECT_TRUE(lying.contains("damaged")) << lying.toStdString();
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(XlsxHandmade, CapsWhatIsInflatedPerPartAndInAll) {
    const QByteArray oneMiB(1024 * 1024 - 200, ' ');
    XlsxLimits limits;
    limits.zip.maxPartBytes = 512 * 1024;
    const QString part = refusal(workbookZip(oneMiB), limits);
    EXPECT_TRUE(part.contains("too large")) << part.toStdString();

    // Three sheets of 1 MiB each against a total of 2 MiB.
    ZipEntries entries = workbookEntries(oneMiB);
    replaceEntry(entries, "xl/workbook.xml",
                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                 "<sheet name=\"a\" r:id=\"rId1\"/><sheet name=\"b\" r:id=\"rId1\"/><sheet name=\"c\" r:id=\"rId1\"/>"
                 "</sheets></workbook>");
    XlsxLimits total;
    total.zip.maxTotalBytes = 2 * 1024 * 1024;
    EXPECT_TRUE(refusal(makeZip(entries), total).contains("too large"));
    total.zip.maxTotalBytes = 4 * 1024 * 1024;
    EXPECT_TRUE(XlsxWorkbook::fromBytes(makeZip(entries), total));
}

TEST(XlsxHandmade, DamagedBytesNeverCrashTheReader) {
    QByteArray sheetData;
    for (int r = 1; r <= 40; ++r)
        sheetData += QByteArray("<row r=\"") + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) +
                     "\"><v>" + QByteArray::number(r * 0.1) + "</v></c><c t=\"s\"><v>" +
                     QByteArray::number(r % 2) + "</v></c></row>";
    const QByteArray good = workbookZip(sheetData, "<si><t>a</t></si><si><r><t>b</t></r></si>");
    ASSERT_TRUE(XlsxWorkbook::fromBytes(good));
    // The zip layer warns about seeks past the end of a cut file; expected here.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    std::mt19937 random(20250307);
    for (int i = 0; i < 400; ++i) {
        QByteArray damaged = good;
        if (i % 2 == 0) {
            damaged.truncate(qsizetype(random() % quint32(good.size())));
        } else {
            for (int k = 0; k < 1 + i % 5; ++k)
                damaged[qsizetype(random() % quint32(good.size()))] = char(random());
        }
        const XlsxOpenResult r = XlsxWorkbook::fromBytes(damaged);
        EXPECT_TRUE(r || !r.error.isEmpty()) << "case " << i;
    }
    qInstallMessageHandler(previous);
}

}  // namespace
}  // namespace orrin
