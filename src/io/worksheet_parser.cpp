/*
 * Turns the XML of one worksheet into a flat list of cells whose rows and columns count from 0.
 * Two readers walk the same path, sheetData to row to c, one on Utf8XmlScanner and one on
 * QXmlStreamReader, and both hand what they find to a SheetBuilder, which places each cell and
 * works out its value. The builder needs its calls in document order: startRow, then for each cell
 * startCell and finishCell. A false result inside the readers means that the builder refused and
 * has set the error text; malformed XML stays recorded in the parser, and the two entry functions
 * at the end turn it into a message.
 */
#include "io/worksheet_parser.h"

#include "io/cell_to_double.h"
#include "io/utf8_xml_scanner.h"
#include "io/xlsx_xml.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace orrin::xlsx {

namespace {

// "B12" as writers write it (capital letters, then digits without a leading
// zero), inside the sheet; false for anything else, which is left to
// parseCellReference.
bool plainReference(std::string_view r, int *cellRow, int *cellColumn) {
    // Works in one pass without allocating: "B12" gives column 2 and row 12, stored as column 1
    // and row 11. The outputs are written only on success.
    const size_t n = r.size();
    size_t i = 0;
    int column = 0;
    while (i < n && i < 3 && r[i] >= 'A' && r[i] <= 'Z') column = column * 26 + (r[i++] - 'A' + 1);
    // `i == n` is tested before r[i] is read, so "AB" without digits stays in bounds. Refusing a
    // leading 0 also keeps out row 0, and at most 7 digits means that `row` cannot overflow an int
    // below. A fourth letter, as in "ABCD1", stops the letter loop and then fails the digit test.
    if (i == 0 || i == n || r[i] == '0' || n - i > 7 || column > kXlsxMaxColumns) return false;
    int row = 0;
    for (; i < n; ++i) {
        if (r[i] < '0' || r[i] > '9') return false;
        row = row * 10 + (r[i] - '0');
    }
    if (row > kXlsxMaxRows) return false;
    *cellRow = row - 1;
    *cellColumn = column - 1;
    return true;
}

// What both readers share: the places of cells and rows, and the value of a
// cell from its type, its <v> and its inline string.
class SheetBuilder {
public:
    // `part` and `context` are kept as references and `cells` and `error` as pointers, so all four
    // must outlive the builder.
    SheetBuilder(const QString &part, WorksheetContext &context, std::vector<XlsxCell> *cells, QString *error)
        : part_(part), context_(context), cells_(cells), error_(error) {}

    // A <row>; `r` is its number, or null when not written. (Pointers
    // rather than optionals: these run once per cell.)
    bool startRow(const std::string_view *r) {
        // previousRow_ starts at -1, so a first row without a number gets index 0. After a row
        // numbered 5 (index 4), the next one without a number gets index 5.
        int row = previousRow_ + 1;  // a row without its number follows the one before
        if (r) {
            const std::optional<int> n = parseIndex(*r);
            if (!n || *n < 1 || *n > kXlsxMaxRows)
                return fail(QStringLiteral("%1: row number \"%2\" is outside the sheet").arg(part_, textFromUtf8(*r)));
            row = *n - 1;
        }
        // Only a row without a number can fail here, when it follows the last row of the sheet; a
        // written number was checked above.
        if (row >= kXlsxMaxRows) return fail(QStringLiteral("%1: more rows than a sheet can hold").arg(part_));
        previousRow_ = row;
        row_ = row;
        // Column counting starts anew in each row: the first cell without a reference lands in
        // column 0.
        previousColumn_ = -1;
        return true;
    }

    // A <c>; `r` is its reference, or null when not written.
    bool startCell(const std::string_view *r) {
        // The budget lives in the context, so it runs on across all sheets read with the same one.
        // Every <c> takes from it, even one that turns out empty. With 2 left, two cells pass (1,
        // then 0) and the third makes it -1 and is refused.
        if (--context_.cellBudget < 0)
            return fail(QStringLiteral("the workbook has too many cells (at most %1)").arg(context_.maxCells));
        if (r && !r->empty()) {
            // The quick form covers ordinary references; only what it refuses goes through the
            // general parser, so a false here is not yet an error.
            if (!plainReference(*r, &cellRow_, &cellColumn_)) {
                const std::optional<CellReference> place = parseCellReference(*r);
                if (!place)
                    return fail(
                        QStringLiteral("%1: cell reference \"%2\" is outside the sheet").arg(part_, textFromUtf8(*r)));
                // The row comes from the reference itself and is not compared with the row of the
                // enclosing <row>.
                cellRow_ = place->row;
                cellColumn_ = place->column;
            }
        } else {
            // A cell without its reference follows the one before in its row.
            cellRow_ = row_;
            cellColumn_ = previousColumn_ + 1;
            if (cellColumn_ >= kXlsxMaxColumns)
                return fail(QStringLiteral("%1: more columns than a sheet can hold").arg(part_));
        }
        // Set for both cases, so a cell without a reference also continues after one that has it:
        // after "C4" (column 2) comes column 3.
        previousColumn_ = cellColumn_;
        return true;
    }

    // The end of the <c> begun last: its type, its <v> and its <is>.
    // `v` is null without a <v>.
    bool finishCell(std::string_view type, const std::string_view *v, const std::optional<QString> &inlineText) {
        // A value that does not parse here is not yet an error: it falls through to the last
        // branch below, which trims white space and tries again.
        if (type.empty() && v && !v->empty()) {
            // The common case first: a number.
            double number;
            if (parseSpreadsheetNumber(*v, &number)) {
                addCell(XlsxCellValue::fromNumber(number));
                return true;
            }
        }
        // Stays as constructed when there is nothing to show. The cell is still added, so empty
        // cells appear in the list too.
        XlsxCellValue value;
        // Tested before the check for a missing <v>, because an inline string normally has its
        // text in <is> and no <v> at all. When both are there, <is> wins.
        if (type == "inlineStr") {
            if (inlineText) value = XlsxCellValue::fromText(*inlineText);
            else if (v) value = XlsxCellValue::fromText(decodeEscapes(textFromUtf8(*v)));
        } else if (!v || v->empty()) {
            // an empty styled cell, or a formula without a cached result
        } else if (type == "s") {
            // The value is an index from 0 into the shared strings. The cast to size_t also makes
            // a negative index fail the range check, as it becomes a huge number.
            const std::optional<int> index = parseIndex(*v);
            if (!index || size_t(*index) >= context_.sharedStrings.size())
                return fail(QStringLiteral("%1: shared string %2 does not exist").arg(part_, textFromUtf8(*v)));
            value = XlsxCellValue::fromText(context_.sharedStrings[size_t(*index)]);
        } else if (type == "str" || type == "d") {
            value = XlsxCellValue::fromText(decodeEscapes(textFromUtf8(*v)));
        } else if (type == "b") {
            // Trimmed for the comparison only; a value that is neither true nor false is kept as
            // an error with its text as written.
            const QString b = textFromUtf8(*v).trimmed();
            if (b == u"1" || b == u"true") value = XlsxCellValue::fromBool(true);
            else if (b == u"0" || b == u"false") value = XlsxCellValue::fromBool(false);
            else value = XlsxCellValue::fromError(textFromUtf8(*v));
        } else if (type == "e") {
            value = XlsxCellValue::fromError(textFromUtf8(*v));
        } else {
            // "n" or no type: a number; a value that is none is kept as an error.
            std::string_view digits = *v;
            while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\n' || digits.front() == '\t' ||
                                       digits.front() == '\r'))
                digits.remove_prefix(1);
            while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\n' || digits.back() == '\t' ||
                                       digits.back() == '\r'))
                digits.remove_suffix(1);
            const std::optional<double> number = parseSpreadsheetNumber(digits);
            value = number ? XlsxCellValue::fromNumber(*number) : XlsxCellValue::fromError(textFromUtf8(*v));
        }
        // Reached by every branch that did not refuse, so each accepted cell adds exactly one
        // entry.
        addCell(std::move(value));
        return true;
    }

private:
    void addCell(XlsxCellValue value) {
        // Takes the place that startCell stored, so a cell's children must be read before the next
        // startCell.
        XlsxCell &cell = cells_->emplace_back();
        cell.row = cellRow_;
        cell.column = cellColumn_;
        cell.value = std::move(value);
    }

    // Returns false so that callers can set the message and leave in one statement.
    bool fail(const QString &message) {
        *error_ = message;
        return false;
    }

    const QString &part_;
    WorksheetContext &context_;
    std::vector<XlsxCell> *cells_;
    QString *error_;
    // Index of the row begun last; -1 makes the first row without a number index 0.
    int previousRow_ = -1;
    int row_ = 0;
    int previousColumn_ = -1;
    int cellRow_ = 0;  // of the <c> begun last
    int cellColumn_ = 0;
};

// ---- On Utf8XmlScanner ---------------------------------------------------

using Token = Utf8XmlScanner::Token;

// Expects the scanner on the start of <is> and leaves it on the matching end, joining the text of
// all <t> in order. `depth` counts <is> and the open <r> elements; <t> and skipped elements
// consume their own end tags and so never change it. For <is><r><t>a</t></r><r><t>b</t></r></is>
// it goes 1, 2, 1, 2, 1, 0 and the result is "ab".
QString scannerRichText(Utf8XmlScanner &xml) {
    std::string text;
    int depth = 1;
    while (depth > 0) {
        const Token t = xml.next();
        if (t == Token::StartElement) {
            if (xml.name() == "t") {
                if (!xml.readElementText(text)) break;
            } else if (xml.name() == "r") {
                ++depth;
            } else {
                xml.skipElement();
            }
        } else if (t == Token::EndElement) {
            --depth;
        } else if (t == Token::Invalid || t == Token::EndOfDocument) {
            // On an XML error the text gathered so far is returned; the caller must ask the
            // scanner for the error before using it.
            break;
        }
    }
    return decodeEscapes(textFromUtf8(text));
}

// Each method starts on the start tag of its element and consumes it up to its end tag. That is
// why an EndElement seen in one of the loops belongs to the element the loop is reading, and why
// unknown children must be skipped whole.
class ScannerSheetReader {
public:
    ScannerSheetReader(Utf8XmlScanner &xml, SheetBuilder &builder) : xml_(xml), builder_(builder) {}

    // False when the builder refused; XML errors stay in the scanner.
    bool read() {
        // Reads on after </sheetData> to the end of the document, so that malformed XML behind the
        // cells is found as well.
        for (;;) {
            const Token t = xml_.next();
            if (t == Token::EndOfDocument || t == Token::Invalid) return true;
            if (t == Token::StartElement && xml_.name() == "sheetData" && !readSheetData()) return false;
        }
    }

private:
    bool readSheetData() {
        for (;;) {
            const Token t = xml_.next();
            // Invalid returns true because the builder did not refuse. The outer loops then rely
            // on next() reporting Invalid again to come to their end.
            if (t == Token::EndElement || t == Token::Invalid) return true;
            if (t != Token::StartElement) continue;
            if (xml_.name() != "row") {
                xml_.skipElement();
                continue;
            }
            std::string_view r;
            // startRow must come first, since the cells that readRow reads take their place from
            // it. A null pointer tells the builder that the attribute is missing.
            if (!builder_.startRow(xml_.attribute("r", attributeBuffer_, &r) ? &r : nullptr) || !readRow())
                return false;
        }
    }

    bool readRow() {
        for (;;) {
            const Token t = xml_.next();
            if (t == Token::EndElement || t == Token::Invalid) return true;
            if (t != Token::StartElement) continue;
            if (xml_.name() != "c") {
                xml_.skipElement();
                continue;
            }
            std::string_view r;
            if (!builder_.startCell(xml_.attribute("r", attributeBuffer_, &r) ? &r : nullptr)) return false;
            // Into the document, or into a buffer of its own: the view
            // outlives the reading of the cell's children.
            std::string_view type;
            // Must be read before readCell moves the scanner off the start tag. Without the
            // attribute the type stays empty, which finishCell treats as a number.
            xml_.attribute("t", typeBuffer_, &type);
            if (!readCell(type)) return false;
        }
    }

    bool readCell(std::string_view type) {
        std::string_view value;
        bool hasValue = false;
        std::optional<QString> inlineText;
        for (;;) {
            const Token t = xml_.next();
            if (t == Token::EndElement) break;
            if (t == Token::Invalid) return true;
            if (t != Token::StartElement) continue;
            if (xml_.name() == "v") {
                // `value` may point into value_, so that buffer must stay unchanged until
                // finishCell has used it.
                if (!xml_.readElementText(&value, value_)) return true;
                hasValue = true;
            } else if (xml_.name() == "is") {
                inlineText = scannerRichText(xml_);
                if (xml_.hasError()) return true;
            } else {
                xml_.skipElement();  // <f>, <extLst>
            }
        }
        // Reached only at the end tag of the cell; after an XML error the returns above leave
        // without adding it.
        return builder_.finishCell(type, hasValue ? &value : nullptr, inlineText);
    }

    Utf8XmlScanner &xml_;
    SheetBuilder &builder_;
    std::string attributeBuffer_;
    // Separate from attributeBuffer_, because the type is still needed after the cell's children
    // have been read.
    std::string typeBuffer_;
    std::string value_;
};

// ---- On QXmlStreamReader -------------------------------------------------

class QtSheetReader {
public:
    QtSheetReader(QXmlStreamReader &xml, SheetBuilder &builder) : xml_(xml), builder_(builder) {}

    bool read() {
        // atEnd() is also true after an error, so malformed XML ends each of these loops without a
        // test of its own.
        while (!xml_.atEnd()) {
            if (nextToken(xml_) != QXmlStreamReader::StartElement) continue;
            if (xml_.name() == u"sheetData" && !readSheetData()) return false;
        }
        return true;
    }

private:
    static std::optional<std::string_view> attribute(const QXmlStreamAttributes &a, const char *name,
                                                     std::string &buffer) {
        if (!a.hasAttribute(QLatin1String(name))) return std::nullopt;
        // QXmlStreamReader gives UTF-16, while the builder takes UTF-8. The returned view points
        // into `buffer`, which must live as long as the view is used.
        buffer = a.value(QLatin1String(name)).toString().toStdString();
        return std::string_view(buffer);
    }

    bool readSheetData() {
        while (!xml_.atEnd()) {
            const QXmlStreamReader::TokenType t = nextToken(xml_);
            if (t == QXmlStreamReader::EndElement || t == QXmlStreamReader::Invalid) return true;
            if (t != QXmlStreamReader::StartElement) continue;
            if (xml_.name() != u"row") {
                xml_.skipCurrentElement();
                continue;
            }
            std::string r;
            const std::optional<std::string_view> number = attribute(xml_.attributes(), "r", r);
            if (!builder_.startRow(number ? &*number : nullptr) || !readRow()) return false;
        }
        return true;
    }

    bool readRow() {
        while (!xml_.atEnd()) {
            const QXmlStreamReader::TokenType t = nextToken(xml_);
            if (t == QXmlStreamReader::EndElement || t == QXmlStreamReader::Invalid) return true;
            if (t != QXmlStreamReader::StartElement) continue;
            if (xml_.name() != u"c") {
                xml_.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes attributes = xml_.attributes();
            // Two buffers, as `type` has to last through readCell.
            std::string r, type;
            const std::optional<std::string_view> reference = attribute(attributes, "r", r);
            if (!builder_.startCell(reference ? &*reference : nullptr)) return false;
            attribute(attributes, "t", type);
            if (!readCell(type)) return false;
        }
        return true;
    }

    bool readCell(const std::string &type) {
        std::optional<std::string> value;
        std::optional<QString> inlineText;
        while (!xml_.atEnd()) {
            const QXmlStreamReader::TokenType t = nextToken(xml_);
            if (t == QXmlStreamReader::EndElement) break;
            if (t == QXmlStreamReader::Invalid) return true;
            if (t != QXmlStreamReader::StartElement) continue;
            if (xml_.name() == u"v") {
                // A child element inside <v> makes readElementText raise an error, which ends the
                // loop through atEnd().
                value = xml_.readElementText().toStdString();
            } else if (xml_.name() == u"is") {
                inlineText = readRichText(xml_);
            } else {
                xml_.skipCurrentElement();  // <f>, <extLst>
            }
        }
        if (xml_.hasError()) return true;  // reported by the caller
        // The builder wants a pointer to a view, so the view needs a name here; `value` itself
        // tells a missing <v> from an empty one.
        const std::string_view text = value ? std::string_view(*value) : std::string_view();
        return builder_.finishCell(type, value ? &text : nullptr, inlineText);
    }

    QXmlStreamReader &xml_;
    SheetBuilder &builder_;
};

}  // namespace

// NotUtf8 is returned before the cells, the budget or the error text are touched, so the same
// arguments can then go to readWorksheet. After Refused, the cells added before the failure are
// still in `cells`.
WorksheetResult readUtf8Worksheet(const QByteArray &xml, const QString &part, WorksheetContext &context,
                                  std::vector<XlsxCell> *cells, QString *error) {
    Utf8XmlScanner scanner(xml);
    if (!scanner.isUtf8()) return WorksheetResult::NotUtf8;
    // A stored cell takes at least 20 bytes of XML ("<c><v>1</v></c>" and its row).
    cells->reserve(cells->size() + size_t(std::min<qint64>(context.cellBudget, xml.size() / 24)));
    SheetBuilder builder(part, context, cells, error);
    // A refusal by the builder has already filled *error, so it is returned before the scanner is
    // asked for its own error.
    if (!ScannerSheetReader(scanner, builder).read()) return WorksheetResult::Refused;
    if (scanner.hasError()) {
        *error = xmlErrorText(part, scanner.lineNumber(), scanner.errorString());
        return WorksheetResult::Refused;
    }
    return WorksheetResult::Read;
}

// The route that does not depend on UTF-8, as QXmlStreamReader detects the encoding itself. It
// follows the same rules through the same builder, and false covers both a refusal and malformed
// XML, with *error set in either case.
bool readWorksheet(const QByteArray &xml, const QString &part, WorksheetContext &context,
                   std::vector<XlsxCell> *cells, QString *error) {
    QXmlStreamReader reader(xml);
    SheetBuilder builder(part, context, cells, error);
    if (!QtSheetReader(reader, builder).read()) return false;
    if (reader.hasError()) {
        *error = xmlErrorText(part, reader.lineNumber(), reader.errorString());
        return false;
    }
    return true;
}

}  // namespace orrin::xlsx
