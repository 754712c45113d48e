// The two worksheet readers (on Utf8XmlScanner and on QXmlStreamReader)
// give the same cells and refuse the same documents.
#include "io/cell_to_double.h"
#include "io/worksheet_parser.h"
#include "io/xlsx_reader.h"
#include "xlsx_test_support.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

#include <random>

namespace orrin {
namespace {

using xlsx::WorksheetResult;

const std::vector<QString> kSharedStrings = {QStringLiteral("zero"), QStringLiteral("one"),
                                             QStringLiteral("\uFEFF1,5")};

struct Outcome {
    bool notUtf8 = false;  // left to the other reader
    bool read = false;
    std::vector<XlsxCell> cells;
    QString error;
};

Outcome readFast(const QByteArray &xml) {
    qint64 budget = 1000;
    xlsx::WorksheetContext context{kSharedStrings, budget, 1000};
    Outcome o;
    const WorksheetResult r = xlsx::readUtf8Worksheet(xml, "sheet.xml", context, &o.cells, &o.error);
    o.notUtf8 = r == WorksheetResult::NotUtf8;
    o.read = r == WorksheetResult::Read;
    return o;
}

Outcome readQt(const QByteArray &xml) {
    qint64 budget = 1000;
    xlsx::WorksheetContext context{kSharedStrings, budget, 1000};
    Outcome o;
    o.read = xlsx::readWorksheet(xml, "sheet.xml", context, &o.cells, &o.error);
    return o;
}

std::string describe(const Outcome &o) {
    std::string s = o.read ? "read:" : "refused (" + o.error.toStdString() + "):";
    for (const XlsxCell &c : o.cells)
        s += " " + cellReferenceText(c.row, c.column).toStdString() + "=" +
             std::to_string(int(c.value.kind())) + "'" + c.value.toText().toStdString() + "'";
    return s;
}

bool sameOutcome(const Outcome &a, const Outcome &b) {
    if (a.notUtf8 || b.notUtf8) return true;  // the reader gives such a part to QXmlStreamReader
    if (a.read != b.read) return false;
    if (!a.read) return true;  // the cells read before a refusal do not matter
    if (a.cells.size() != b.cells.size()) return false;
    for (size_t i = 0; i < a.cells.size(); ++i)
        if (a.cells[i].row != b.cells[i].row || a.cells[i].column != b.cells[i].column ||
            !(a.cells[i].value == b.cells[i].value))
            return false;
    return true;
}

QByteArray sheet(const QByteArray &sheetData) { return test::worksheetXml(sheetData); }

TEST(WorksheetReaders, AgreeOnValidDocuments) {
    const QByteArray cases[] = {
        sheet("<row r=\"1\"><c r=\"A1\"><v>1.5</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"),
        sheet("<row><c><v>1</v></c><c/><c s=\"2\"></c><c><v>3</v></c></row><row/><row><c><v>4</v></c></row>"),
        sheet("<row r='2'><c r='C2' t='inlineStr'><is><t>a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;</t></is></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&#1055;&#x440;&#x438;</t></is></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\" t=\"str\"><v><![CDATA[<raw> & text]]></v></c></row>"),
        sheet("<row r=\"1\"><!-- a comment --><?pi data?><c r=\"A1\">\n  <v>  7 </v>\n</c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\" xmlns:r=\"urn:x\"><v>2</v></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\"><f t=\"shared\" ref=\"A1:A2\" si=\"0\">B1*2</f><v>4</v></c>"
              "<c r=\"B1\"><extLst><ext><c r=\"Z9\"><v>9</v></c></ext></extLst><v>5</v></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\" t=\"b\"><v>true</v></c><c r=\"B1\" t=\"e\"><v>#N/A</v></c>"
              "<c r=\"C1\" t=\"d\"><v>2025-03-07</v></c><c r=\"D1\" t=\"n\"><v>x</v></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><r><rPr><b/></rPr><t>x</t></r>"
              "<rPh sb=\"0\" eb=\"1\"><t>ignored</t></rPh><r><t xml:space=\"preserve\"> y_x000D_</t></r></is></c></row>"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/"
        "spreadsheetml/2006/main\"><x:sheetData><x:row r=\"1\"><x:c r=\"A1\"><x:v>8</x:v></x:c></x:row>"
        "</x:sheetData></x:worksheet>",
        "\xEF\xBB\xBF<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>\xC3\xA9\xE6\x9D\xB1"
        "\xF0\x9F\x9A\xA2</t></is></c></row></sheetData></worksheet>",
        "<worksheet><sheetPr/><dimension ref=\"A1:XFD1048576\"/><sheetData/><mergeCells/></worksheet>",
        "<worksheet/>",
        sheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row>"),          // refused by both: no string 5
        sheet("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"),               // refused by both: beyond XFD
        sheet("<row r=\"0\"><c><v>1</v></c></row>"),                          // refused by both: row 0
    };
    for (const QByteArray &xml : cases) {
        const Outcome fast = readFast(xml);
        const Outcome qt = readQt(xml);
        EXPECT_FALSE(fast.notUtf8) << xml.toStdString();
        EXPECT_TRUE(sameOutcome(fast, qt)) << xml.toStdString() << "\n  scanner: " << describe(fast)
                                           << "\n  Qt:      " << describe(qt);
    }
    const Outcome decoded = readFast(cases[2]);
    ASSERT_TRUE(decoded.read);
    EXPECT_EQ(decoded.cells[0].value.asText(), QStringLiteral("a & b <c> \"d\" 'e'"));
}

// Line ends in text read as XML reads them, by both readers: CR LF and a
// lone CR are one LF; a CR written as a character reference stays a CR.
TEST(WorksheetReaders, ReadLineEndsInTextAsLineFeeds) {
    const struct {
        QByteArray cell;
        QString text;
    } cases[] = {
        {"t=\"inlineStr\"><is><t>a\r\nb</t></is>", "a\nb"},
        {"t=\"inlineStr\"><is><t>a\rb\r</t></is>", "a\nb\n"},
        {"t=\"inlineStr\"><is><t>a\r\r\nb\n\rc</t></is>", "a\n\nb\n\nc"},
        {"t=\"inlineStr\"><is><t>a\r&amp;\r\nb</t></is>", "a\n&\nb"},
        {"t=\"inlineStr\"><is><t>a&#13;&#10;b&#xD;</t></is>", "a\r\nb\r"},
        {"t=\"inlineStr\"><is><r><t>x\r</t></r><r><t>\ny</t></r></is>", "x\n\ny"},
        {"t=\"str\"><v><![CDATA[a\r\nb\rc]]></v>", "a\nb\nc"},
        {"t=\"str\"><v>line 1\r\nline 2</v>", "line 1\nline 2"},
    };
    for (const auto &c : cases) {
        const QByteArray xml = sheet("<row r=\"1\"><c r=\"A1\" " + c.cell + "</c></row>");
        const Outcome fast = readFast(xml);
        const Outcome qt = readQt(xml);
        ASSERT_TRUE(fast.read && fast.cells.size() == 1) << xml.toStdString() << "\n  " << describe(fast);
        ASSERT_TRUE(qt.read && qt.cells.size() == 1) << xml.toStdString() << "\n  " << describe(qt);
        EXPECT_EQ(fast.cells[0].value.asText(), c.text) << xml.toStdString();
        EXPECT_EQ(qt.cells[0].value.asText(), c.text) << xml.toStdString();
    }
}

// A cell's text may begin with U+FEFF (the character of a byte order mark):
// both readers keep it wherever the text comes from, so "\uFEFF1,5" is the
// same text, and the same non-number, in every kind of cell.
TEST(WorksheetReaders, KeepAU_FEFFThatBeginsAText) {
    const QByteArray bom = "\xEF\xBB\xBF";
    const struct {
        QByteArray cell;  // after <c r="A1"
        XlsxCellValue value;
    } cases[] = {
        {" t=\"inlineStr\"><is><t>" + bom + "1,5</t></is>", XlsxCellValue::fromText(QStringLiteral("\uFEFF1,5"))},
        {" t=\"inlineStr\"><is><t>&#xFEFF;1,5</t></is>", XlsxCellValue::fromText(QStringLiteral("\uFEFF1,5"))},
        {" t=\"inlineStr\"><is><t>" + bom + bom + "2</t></is>", XlsxCellValue::fromText(QStringLiteral("\uFEFF\uFEFF2"))},
        {" t=\"inlineStr\"><is><r><t>" + bom + "1</t></r><r><rPr><b/></rPr><t>" + bom + ",5</t></r></is>",
         XlsxCellValue::fromText(QStringLiteral("\uFEFF1\uFEFF,5"))},
        {" t=\"s\"><v>2</v>", XlsxCellValue::fromText(QStringLiteral("\uFEFF1,5"))},
        {" t=\"str\"><v>" + bom + "1,5</v>", XlsxCellValue::fromText(QStringLiteral("\uFEFF1,5"))},
        {" t=\"str\"><v><![CDATA[" + bom + "1,5]]></v>", XlsxCellValue::fromText(QStringLiteral("\uFEFF1,5"))},
        {"><v>" + bom + "1.5</v>", XlsxCellValue::fromError(QStringLiteral("\uFEFF1.5"))},
        {" t=\"n\"><v>" + bom + "1.5</v>", XlsxCellValue::fromError(QStringLiteral("\uFEFF1.5"))},
        {" t=\"e\"><v>" + bom + "#N/A</v>", XlsxCellValue::fromError(QStringLiteral("\uFEFF#N/A"))},
        {" t=\"b\"><v>" + bom + "1</v>", XlsxCellValue::fromError(QStringLiteral("\uFEFF1"))},
    };
    for (const auto &c : cases) {
        const QByteArray xml = sheet("<row r=\"1\"><c r=\"A1\"" + c.cell + "</c></row>");
        for (const Outcome &o : {readFast(xml), readQt(xml)}) {
            ASSERT_TRUE(o.read && o.cells.size() == 1) << xml.toStdString() << "\n  " << describe(o);
            EXPECT_TRUE(o.cells[0].value == c.value) << xml.toStdString() << "\n  " << describe(o);
            EXPECT_EQ(cellToDouble(o.cells[0].value), std::nullopt) << xml.toStdString();
        }
    }
}

// The same at the workbook: a table whose sheet is in UTF-8 (the scanner)
// and in UTF-16 (QXmlStreamReader) holds the same cells, its shared strings
// read alike, and none of them is a number.
TEST(WorksheetReaders, AWorkbookReadsTextsBeginningWithU_FEFFAlikeInAnyEncoding) {
    const QString bom = QStringLiteral("\uFEFF");
    const QString sheetData =
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + bom + "1,5</t></is></c>"
        "<c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c>"
        "<c r=\"D1\" t=\"str\"><v>" + bom + "2,5</v></c></row>";
    const QByteArray sharedStrings = ("<si><t>" + bom + "1,5</t></si><si><r><t>" + bom + "3</t></r><r><t>" +
                                      bom + ",5</t></r></si>").toUtf8();
    const QString expected[] = {bom + "1,5", bom + "1,5", bom + "3" + bom + ",5", bom + "2,5"};
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const struct {
        const char *name;
        QByteArray xml;
    } forms[] = {
        {"UTF-8", test::worksheetXml(sheetData.toUtf8())},
        {"UTF-16", utf16(QString::fromUtf8(test::worksheetXml(sheetData.toUtf8()))
                             .replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"UTF-16\"")))},
    };
    for (const auto &form : forms) {
        test::ZipEntries entries = test::workbookEntries("", sharedStrings);
        for (auto &[name, bytes] : entries)
            if (name == "xl/worksheets/sheet1.xml") bytes = form.xml;
        const XlsxOpenResult r = XlsxWorkbook::fromBytes(test::makeZip(entries));
        ASSERT_TRUE(r) << form.name << ": " << r.error.toStdString();
        const XlsxSheet &s = r.workbook->sheets().at(0);
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(s.cell(0, column).asText().toStdString(), expected[column].toStdString())
                << form.name << " column " << column;
            EXPECT_EQ(cellToDouble(s.cell(0, column)), std::nullopt) << form.name << " column " << column;
        }
    }
}

TEST(WorksheetReaders, RefuseTheSameMalformedDocuments) {
    const QByteArray cases[] = {
        sheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c>"),  // unclosed row
        sheet("<row r=\"1\"><c r=\"A1\"><v>1</c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\" r=\"B1\"><v>1</v></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\"><v>&bogus;</v></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\"><v>&#0;</v></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\"><v>1 & 2</v></c></row>"),
        sheet("<row r=\"1\"><c r=\"A<1\"><v>1</v></c></row>"),
        sheet("<row r=\"1\"><c r=A1><v>1</v></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\"r=\"B1\"><v>1</v></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><!-- a -- b -->"),
        sheet("<row r=\"1\"><c r=\"A1\"><v>]]></v></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\"><v>\x01</v></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>\xC3</t></is></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>\xED\xA0\x80</t></is></c></row>"),
        sheet("<row r=\"1\"><c r=\"A1\"><v><b/>1</v></c></row>"),
        sheet("<row r=\"1\"><1c/></row>"),
        sheet("") + "<worksheet/>",
        sheet("") + "trailing",
        "leading" + sheet(""),
        "<!DOCTYPE worksheet [<!ENTITY e \"x\">]>" + sheet(""),
        sheet("").replace("<sheetData>", "<?xml version=\"1.0\"?><sheetData>"),
        "",
        "   ",
        "<worksheet",
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>",
    };
    for (const QByteArray &xml : cases) {
        const Outcome fast = readFast(xml);
        const Outcome qt = readQt(xml);
        EXPECT_FALSE(fast.read || fast.notUtf8) << xml.toStdString() << "\n  scanner: " << describe(fast);
        EXPECT_FALSE(qt.read) << xml.toStdString() << "\n  Qt:      " << describe(qt);
    }
}

// Element and attribute names hold the characters XML 1.0 names (its
// NameStartChar and NameChar), ASCII or not, and a prefix's local part is a
// name of its own. QXmlStreamReader checks element names by the older
// letter tables of XML 1.0, which do not know the characters the fifth
// edition added (qtKnows false); it does not check the characters of
// attribute names, so those are held to XML alone.
TEST(WorksheetReaders, ReadNamesAsXmlDefinesThem) {
    const struct {
        QByteArray name;
        bool allowed;
        bool qtKnows = true;
    } cases[] = {
        {"a", true},
        {"_x.y-z9", true},
        {"p:local", true},              // the prefix is declared on the row
        {"\xC3\xA9t\xC3\xA9", true},    // été
        {"\xD0\xA2\xD0\xB0\xD0\xBD\xD0\xBA", true},  // Танк
        {"\xE4\xB8\xAD\xE6\x96\x87", true},          // 中文
        {"a\xC2\xB7", true},            // U+00B7 inside a name
        {"a\xCC\x80", true},            // U+0300, a combining mark, inside
        {"a\xD9\xA0", true},            // U+0660, an Arabic-Indic digit, inside
        {"p:\xC3\xA9", true},
        {"\xCD\xB0", true, false},       // U+0370
        {"\xE2\x81\xB0", true, false},   // U+2070
        {"\xE3\x80\x85", true, false},   // U+3005 as the first character
        {"\xF0\x90\x80\x80", true, false},   // U+10000
        {"\xD9\xA0", true, false},      // U+0660 first: only a digit to the older tables
        {"a\xF0\x90\x80\x80", true, false},
        {"1a", false},
        {"-a", false},
        {".a", false},
        {"\xC2\xB7" "a", false},        // U+00B7 first
        {"\xCC\x80" "a", false},        // U+0300 first
        {"a\xC3\x97" "b", false},       // U+00D7 ×
        {"a\xC3\xB7", false},           // U+00F7 ÷
        {"a\xE3\x80\x80" "b", false},   // U+3000, the ideographic space
        {"a\xCD\xBE", false},           // U+037E, the Greek question mark
        {"a\xE2\x86\x90", false},       // U+2190 ←
        {"a\xEE\x80\x80", false},       // U+E000, private use
        {"a\xEF\xB7\x90", false},       // U+FDD0, not a character
        {"p:1", false},
        {"p:-a", false},
        {"p:\xCC\x80", false},
        {"p:", false},
        {":a", false},
        {"q:a", false},                 // the prefix is not declared
    };
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    for (const auto &c : cases) {
        const QByteArray row = "<row r=\"1\" xmlns:p=\"urn:p\">";
        const QByteArray element = sheet(row + "<" + c.name + ">x</" + c.name + "><c r=\"A1\"><v>1</v></c></row>");
        const QByteArray attribute = sheet(row + "<c r=\"A1\" " + c.name + "=\"x\"><v>1</v></c></row>");
        const std::string what = "name \"" + c.name.toStdString() + "\"";
        EXPECT_EQ(readFast(element).read, c.allowed) << what << " of an element";
        EXPECT_EQ(readFast(attribute).read, c.allowed) << what << " of an attribute";
        EXPECT_EQ(readQt(element).read, c.allowed && c.qtKnows) << what << " of an element, QXmlStreamReader";
        // The workbook with that sheet in UTF-8 (the scanner) and in UTF-16.
        const struct {
            const char *form;
            QByteArray xml;
            bool opens;
        } forms[] = {
            {"UTF-8", element, c.allowed},
            {"UTF-16", utf16(QString::fromUtf8(element).replace(QStringLiteral("encoding=\"UTF-8\""),
                                                                 QStringLiteral("encoding=\"UTF-16\""))),
             c.allowed && c.qtKnows},
        };
        for (const auto &f : forms) {
            test::ZipEntries entries = test::workbookEntries("");
            for (auto &[name, bytes] : entries)
                if (name == "xl/worksheets/sheet1.xml") bytes = f.xml;
            const XlsxOpenResult r = XlsxWorkbook::fromBytes(test::makeZip(entries));
            EXPECT_EQ(bool(r), f.opens) << what << " in " << f.form << ": " << r.error.toStdString();
            if (r) {
                EXPECT_EQ(r.workbook->sheets().at(0).cell(0, 0), XlsxCellValue::fromNumber(1)) << what;
            }
        }
    }
}

// A processing instruction's target is a name without a colon, and not
// "xml" in any case; both readers hold it to that.
TEST(WorksheetReaders, ReadProcessingInstructionTargetsAsXmlDefinesThem) {
    const struct {
        QByteArray target;
        bool allowed;
    } cases[] = {
        {"pi", true},
        {"xml-stylesheet", true},
        {"xmlx", true},
        {"\xC3\xA9t\xC3\xA9", true},
        {"a\xC2\xB7", true},
        {"p:i", false},
        {":pi", false},
        {"pi:", false},
        {"xml", false},
        {"XmL", false},
        {"1pi", false},
        {"-pi", false},
        {"\xC2\xB7", false},
        {"pi\xC3\x97", false},
        {"pi\xE3\x80\x80", false},
        {"pi\xCD\xBE", false},
    };
    for (const auto &c : cases) {
        const QByteArray xml = sheet("<row r=\"1\"><?" + c.target + " data?><c r=\"A1\"><v>1</v></c></row>");
        const std::string what = "target \"" + c.target.toStdString() + "\"";
        EXPECT_EQ(readFast(xml).read, c.allowed) << what;
        EXPECT_EQ(readQt(xml).read, c.allowed) << what << ", QXmlStreamReader";
    }
}

TEST(WorksheetReaders, AgreeOnDamagedDocuments) {
    QByteArray rows;
    for (int r = 1; r <= 12; ++r) {
        const QByteArray n = QByteArray::number(r);
        rows += "<row r=\"" + n + "\" spans=\"1:4\"><c r=\"A" + n + "\"><v>" + QByteArray::number(r * 0.25) +
                "</v></c><c r=\"B" + n + "\" t=\"s\" s=\"1\"><v>" + QByteArray::number(r % 2) + "</v></c>" +
                "<c t=\"inlineStr\"><is><r><t>r&amp;" + n + "</t></r><rPh><t>p</t></rPh></is></c>" +
                "<c r=\"D" + n + "\"><f>A" + n + "*2</f><v>" + QByteArray::number(r * 0.5) + "</v></c></row>";
    }
    rows += "<row r=\"20\"><!-- note --><?pi x?><c r=\"A20\" t=\"str\"><v><![CDATA[a<b]]>&#x41;&lt;</v></c>"
            "<x:c xmlns:x=\"urn:x\" r=\"B20\"><x:v>1</x:v></x:c></row>";
    const QByteArray good = sheet(rows);
    ASSERT_TRUE(readFast(good).read);
    const char pieces[] = "<>/&\"'=;!-x ?[]#";
    std::mt19937 random(7031);
    int disagreements = 0;
    for (int i = 0; i < 4000; ++i) {
        QByteArray xml = good;
        const int edits = 1 + i % 3;
        for (int k = 0; k < edits; ++k) {
            const qsizetype at = qsizetype(random() % quint32(xml.size()));
            switch (random() % 3) {
            case 0: xml.remove(at, 1 + qsizetype(random() % 4)); break;
            case 1: xml.insert(at, pieces[random() % (sizeof pieces - 1)]); break;
            default: xml[at] = pieces[random() % (sizeof pieces - 1)]; break;
            }
        }
        const Outcome fast = readFast(xml);
        const Outcome qt = readQt(xml);
        if (!sameOutcome(fast, qt) && ++disagreements <= 5)
            ADD_FAILURE() << xml.toStdString() << "\n  scanner: " << describe(fast) << "\n  Qt:      " << describe(qt);
    }
    EXPECT_EQ(disagreements, 0);
}

// Text and attribute values are searched in blocks of bytes: a reference,
// a line end, a stray "]]>" or "<" is found at every offset within a block
// and across the end of one.
TEST(WorksheetReaders, AgreeWhereMarkupFallsAtAnyOffset) {
    const QByteArray pieces[] = {"&amp;", "&#x41;", "&bogus;", "&", "]]>", "]", "\r\n", "\r", "<", "\""};
    int cases = 0;
    for (const QByteArray &piece : pieces) {
        for (int at = 0; at <= 40; ++at) {
            const QByteArray value = QByteArray(at, 'x') + piece + QByteArray(40 - at, 'y');
            const QByteArray documents[] = {
                sheet("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>" + value + "</v></c></row>"),
                sheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + value + "</t></is></c></row>"),
                sheet("<row r=\"1\"><c r=\"A1\" note=\"" + value + "\"><v>1</v></c></row>"),
                sheet("<row r=\"1\"><c r=\"A1\" note='" + value + "'><v>1</v></c></row>"),
            };
            for (const QByteArray &xml : documents) {
                const Outcome fast = readFast(xml);
                const Outcome qt = readQt(xml);
                ++cases;
                EXPECT_TRUE(sameOutcome(fast, qt)) << xml.toStdString() << "\n  scanner: " << describe(fast)
                                                   << "\n  Qt:      " << describe(qt);
            }
        }
    }
    EXPECT_EQ(cases, 10 * 41 * 4);
}

TEST(WorksheetReaders, OtherEncodingsAreReadThroughQt) {
    struct Case {
        const char *name;
        QByteArray xml;
    };
    const QString text = QStringLiteral("Tiefgang \u00e9t\u00e9");
    QStringEncoder latin1(QStringEncoder::Latin1);
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QString document = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"%1\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\">"
        "<is><t>%2</t></is></c></row></sheetData></worksheet>");
    const Case cases[] = {
        {"ISO-8859-1", latin1(document.arg("ISO-8859-1", text))},
        {"UTF-16", utf16(document.arg("UTF-16", text))},
    };
    for (const Case &c : cases) {
        test::ZipEntries entries = test::workbookEntries("");
        for (auto &[name, bytes] : entries)
            if (name == "xl/worksheets/sheet1.xml") bytes = c.xml;
        const XlsxOpenResult r = XlsxWorkbook::fromBytes(test::makeZip(entries));
        ASSERT_TRUE(r) << c.name << ": " << r.error.toStdString();
        EXPECT_EQ(r.workbook->sheets().at(0).cell(0, 0).asText(), text) << c.name;
    }
}

}  // namespace
}  // namespace orrin
