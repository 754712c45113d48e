#include "io/xlsx_reader.h"

#include "io/cell_to_double.h"

#include <QBuffer>
#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace orrin {

namespace {

const XlsxCellValue kEmptyValue;

bool samePlace(const XlsxCell &a, const XlsxCell &b) { return a.row == b.row && a.column == b.column; }

bool beforeInSheet(const XlsxCell &a, const XlsxCell &b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}

QString xmlErrorText(const QString &part, const QXmlStreamReader &xml) {
    return QStringLiteral("%1: XML error at line %2, column %3: %4")
        .arg(part)
        .arg(xml.lineNumber())
        .arg(xml.columnNumber())
        .arg(xml.errorString());
}

// Reads the next token; a document type declaration is refused, so no
// entity of the file's own is ever expanded.
QXmlStreamReader::TokenType nextToken(QXmlStreamReader &xml) {
    const QXmlStreamReader::TokenType t = xml.readNext();
    if (t == QXmlStreamReader::DTD) {
        xml.raiseError(QStringLiteral("document type declarations are not allowed"));
        return QXmlStreamReader::Invalid;
    }
    return t;
}

// Decodes the "_xHHHH_" escapes that spreadsheet writers use for characters
// XML cannot carry ("_x000D_" is a carriage return, "_x005F_" an underscore).
QString decodeEscapes(QString text) {
    if (!text.contains(QLatin1String("_x"))) return text;
    const auto hexDigit = [](QChar ch) -> int {
        const char16_t u = ch.unicode();
        if (u >= u'0' && u <= u'9') return u - u'0';
        if (u >= u'a' && u <= u'f') return u - u'a' + 10;
        if (u >= u'A' && u <= u'F') return u - u'A' + 10;
        return -1;
    };
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (text[i] == u'_' && i + 6 < n && text[i + 1] == u'x' && text[i + 6] == u'_') {
            int code = 0;
            bool hex = true;
            for (qsizetype k = i + 2; k < i + 6 && hex; ++k) {
                const int d = hexDigit(text[k]);
                hex = d >= 0;
                code = code * 16 + d;
            }
            if (hex) {
                out.append(QChar(char16_t(code)));
                i += 7;
                continue;
            }
        }
        out.append(text[i]);
        ++i;
    }
    return out;
}

// The text of a shared-string item (<si>) or an inline string (<is>): its
// plain <t>, or the <t> of its rich-text runs joined. Phonetic runs (<rPh>)
// and run properties are left out. The reader stands on the start element
// and ends on its end element.
QString readRichText(QXmlStreamReader &xml) {
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType t = nextToken(xml);
        if (t == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (name == u"t") {
                text += xml.readElementText();
            } else if (name == u"r") {
                ++depth;
            } else {
                xml.skipCurrentElement();  // rPh, rPr, phoneticPr, ...
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --depth;
        } else if (t == QXmlStreamReader::Invalid) {
            break;
        }
    }
    return decodeEscapes(std::move(text));
}

std::optional<int> parseIndex(QStringView text) {
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < 0 || v > 0x7fffffff) return std::nullopt;
    return int(v);
}

struct Relationship {
    QString id;
    QString type;
    QString target;
    bool external = false;
};

// The relationship part that belongs to a part: "xl/workbook.xml" ->
// "xl/_rels/workbook.xml.rels"; the package itself ("") -> "_rels/.rels".
QString relationshipsPartOf(const QString &part) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash < 0 ? QString() : part.left(slash + 1);
    return dir + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// A relationship target as a part name: an absolute target ("/xl/worksheets/
// sheet1.xml") from the package root, a relative one ("worksheets/sheet1.xml",
// "../media/x.png") from the source part's folder. Empty when it leaves the
// package.
QString resolveTarget(const QString &sourcePart, const QString &target) {
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    QString path;
    if (decoded.startsWith(QLatin1Char('/'))) {
        path = decoded;
    } else {
        const qsizetype slash = sourcePart.lastIndexOf(QLatin1Char('/'));
        path = (slash < 0 ? QString() : sourcePart.left(slash + 1)) + decoded;
    }
    QStringList parts;
    for (const QString &seg : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (seg == QLatin1String(".")) continue;
        if (seg == QLatin1String("..")) {
            if (parts.isEmpty()) return {};
            parts.removeLast();
            continue;
        }
        parts.append(seg);
    }
    return parts.join(QLatin1Char('/'));
}

bool parseRelationships(const QByteArray &bytes, const QString &part, std::vector<Relationship> *out,
                        QString *error) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (nextToken(xml) != QXmlStreamReader::StartElement) continue;
        if (xml.name() != u"Relationship") continue;
        const QXmlStreamAttributes a = xml.attributes();
        Relationship r;
        r.id = a.value(QLatin1String("Id")).toString();
        r.type = a.value(QLatin1String("Type")).toString();
        r.target = a.value(QLatin1String("Target")).toString();
        r.external = a.value(QLatin1String("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0;
        out->push_back(std::move(r));
    }
    if (xml.hasError()) {
        *error = xmlErrorText(part, xml);
        return false;
    }
    return true;
}

const Relationship *findByType(const std::vector<Relationship> &rels, QLatin1String typeSuffix) {
    for (const Relationship &r : rels)
        if (!r.external && r.type.endsWith(typeSuffix)) return &r;
    return nullptr;
}

const Relationship *findById(const std::vector<Relationship> &rels, const QString &id) {
    for (const Relationship &r : rels)
        if (!r.external && r.id == id) return &r;
    return nullptr;
}

struct SheetEntry {
    QString name;
    QString relationshipId;
};

}  // namespace

// Reads one workbook; one instance per call.
class XlsxWorkbookReader {
public:
    XlsxWorkbookReader(QIODevice *device, const XlsxLimits &limits)
        : limits_(limits), zip_(device, limits.zip), cellBudget_(limits.maxCells) {}

    XlsxOpenResult read() {
        XlsxOpenResult result;
        XlsxWorkbook workbook;
        if (readWorkbook(&workbook)) result.workbook = std::move(workbook);
        else result.error = error_;
        return result;
    }

private:
    bool fail(QString message) {
        error_ = std::move(message);
        return false;
    }

    std::optional<QByteArray> part(const QString &name) {
        QString why;
        std::optional<QByteArray> bytes = zip_.read(name, &why);
        if (!bytes) error_ = why;
        return bytes;
    }

    bool readWorkbook(XlsxWorkbook *workbook) {
        if (!zip_.open(&error_)) return false;

        // The workbook part is the package's main document.
        QString workbookPart = QStringLiteral("xl/workbook.xml");
        const QString rootRels = QStringLiteral("_rels/.rels");
        if (zip_.contains(rootRels)) {
            const std::optional<QByteArray> bytes = part(rootRels);
            std::vector<Relationship> rels;
            if (!bytes || !parseRelationships(*bytes, rootRels, &rels, &error_)) return false;
            if (const Relationship *main = findByType(rels, QLatin1String("/officeDocument"))) {
                const QString resolved = resolveTarget(QString(), main->target);
                if (!resolved.isEmpty()) workbookPart = resolved;
            }
        }
        if (!zip_.contains(workbookPart))
            return fail(QStringLiteral("the file holds no workbook (%1 is missing)").arg(workbookPart));

        std::vector<SheetEntry> entries;
        if (!readSheetList(workbookPart, &entries)) return false;

        const QString workbookRels = relationshipsPartOf(workbookPart);
        std::vector<Relationship> rels;
        if (!entries.empty() || zip_.contains(workbookRels)) {
            const std::optional<QByteArray> bytes = part(workbookRels);
            if (!bytes || !parseRelationships(*bytes, workbookRels, &rels, &error_)) return false;
        }

        if (const Relationship *sst = findByType(rels, QLatin1String("/sharedStrings"))) {
            const QString sstPart = resolveTarget(workbookPart, sst->target);
            if (!sstPart.isEmpty() && zip_.contains(sstPart) && !readSharedStrings(sstPart)) return false;
        }

        for (const SheetEntry &entry : entries) {
            const Relationship *rel = findById(rels, entry.relationshipId);
            if (!rel) return fail(QStringLiteral("sheet \"%1\" has no part in the workbook").arg(entry.name));
            const QString sheetPart = resolveTarget(workbookPart, rel->target);
            if (sheetPart.isEmpty())
                return fail(QStringLiteral("sheet \"%1\" points outside the workbook").arg(entry.name));
            std::vector<XlsxCell> cells;
            if (!readSheet(sheetPart, &cells)) return false;
            workbook->sheets_.emplace_back(entry.name, std::move(cells));
        }
        return true;
    }

    bool readSheetList(const QString &workbookPart, std::vector<SheetEntry> *entries) {
        const std::optional<QByteArray> bytes = part(workbookPart);
        if (!bytes) return false;
        QXmlStreamReader xml(*bytes);
        bool rootSeen = false;
        while (!xml.atEnd()) {
            if (nextToken(xml) != QXmlStreamReader::StartElement) continue;
            if (!rootSeen) {
                rootSeen = true;
                if (xml.name() != u"workbook")
                    return fail(QStringLiteral("the file is not a spreadsheet workbook"));
                continue;
            }
            if (xml.name() != u"sheet") continue;
            SheetEntry entry;
            for (const QXmlStreamAttribute &a : xml.attributes()) {
                if (a.name() == u"name" && a.namespaceUri().isEmpty()) entry.name = a.value().toString();
                else if (a.name() == u"id" && !a.namespaceUri().isEmpty()) entry.relationshipId = a.value().toString();
            }
            if (int(entries->size()) >= limits_.maxSheets)
                return fail(QStringLiteral("the workbook has too many sheets (at most %1)").arg(limits_.maxSheets));
            entries->push_back(std::move(entry));
        }
        if (xml.hasError()) return fail(xmlErrorText(workbookPart, xml));
        if (!rootSeen) return fail(QStringLiteral("%1 is empty").arg(workbookPart));
        return true;
    }

    bool readSharedStrings(const QString &sstPart) {
        const std::optional<QByteArray> bytes = part(sstPart);
        if (!bytes) return false;
        QXmlStreamReader xml(*bytes);
        while (!xml.atEnd()) {
            if (nextToken(xml) != QXmlStreamReader::StartElement) continue;
            if (xml.name() != u"si") continue;
            if (qint64(sharedStrings_.size()) >= limits_.maxSharedStrings)
                return fail(QStringLiteral("%1 holds too many strings (at most %2)")
                                .arg(sstPart)
                                .arg(limits_.maxSharedStrings));
            sharedStrings_.push_back(readRichText(xml));
        }
        if (xml.hasError()) return fail(xmlErrorText(sstPart, xml));
        return true;
    }

    bool readSheet(const QString &sheetPart, std::vector<XlsxCell> *cells) {
        const std::optional<QByteArray> bytes = part(sheetPart);
        if (!bytes) return false;
        QXmlStreamReader xml(*bytes);
        while (!xml.atEnd()) {
            if (nextToken(xml) != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"sheetData" && !readSheetData(xml, sheetPart, cells)) return false;
        }
        if (xml.hasError()) return fail(xmlErrorText(sheetPart, xml));
        return true;
    }

    // Stands on <sheetData>; ends on its end element.
    bool readSheetData(QXmlStreamReader &xml, const QString &sheetPart, std::vector<XlsxCell> *cells) {
        int previousRow = -1;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType t = nextToken(xml);
            if (t == QXmlStreamReader::EndElement || t == QXmlStreamReader::Invalid) return true;
            if (t != QXmlStreamReader::StartElement) continue;
            if (xml.name() != u"row") {
                xml.skipCurrentElement();
                continue;
            }
            // A row without its number follows the one before.
            int row = previousRow + 1;
            const QStringView r = xml.attributes().value(QLatin1String("r"));
            if (!r.isEmpty()) {
                const std::optional<int> n = parseIndex(r);
                if (!n || *n < 1 || *n > kXlsxMaxRows)
                    return fail(QStringLiteral("%1: row number \"%2\" is outside the sheet").arg(sheetPart, r.toString()));
                row = *n - 1;
            }
            if (row >= kXlsxMaxRows) return fail(QStringLiteral("%1: more rows than a sheet can hold").arg(sheetPart));
            previousRow = row;
            if (!readRow(xml, sheetPart, row, cells)) return false;
        }
        return true;
    }

    // Stands on <row>; ends on its end element.
    bool readRow(QXmlStreamReader &xml, const QString &sheetPart, int row, std::vector<XlsxCell> *cells) {
        int previousColumn = -1;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType t = nextToken(xml);
            if (t == QXmlStreamReader::EndElement || t == QXmlStreamReader::Invalid) return true;
            if (t != QXmlStreamReader::StartElement) continue;
            if (xml.name() != u"c") {
                xml.skipCurrentElement();
                continue;
            }
            if (--cellBudget_ < 0)
                return fail(QStringLiteral("the workbook has too many cells (at most %1)").arg(limits_.maxCells));

            XlsxCell cell;
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringView ref = attributes.value(QLatin1String("r"));
            if (!ref.isEmpty()) {
                const std::optional<CellReference> place = parseCellReference(ref);
                if (!place)
                    return fail(QStringLiteral("%1: cell reference \"%2\" is outside the sheet").arg(sheetPart, ref.toString()));
                cell.row = place->row;
                cell.column = place->column;
            } else {
                // A cell without its reference follows the one before in its row.
                cell.row = row;
                cell.column = previousColumn + 1;
                if (cell.column >= kXlsxMaxColumns)
                    return fail(QStringLiteral("%1: more columns than a sheet can hold").arg(sheetPart));
            }
            previousColumn = cell.column;
            const QString type = attributes.value(QLatin1String("t")).toString();
            if (!readCellValue(xml, sheetPart, type, &cell.value)) return false;
            cells->push_back(std::move(cell));
        }
        return true;
    }

    // Stands on <c>; ends on its end element.
    bool readCellValue(QXmlStreamReader &xml, const QString &sheetPart, const QString &type, XlsxCellValue *value) {
        QString v;
        bool hasV = false;
        QString inlineText;
        bool hasInline = false;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType t = nextToken(xml);
            if (t == QXmlStreamReader::EndElement || t == QXmlStreamReader::Invalid) break;
            if (t != QXmlStreamReader::StartElement) continue;
            const QStringView name = xml.name();
            if (name == u"v") {
                v = xml.readElementText();
                hasV = true;
            } else if (name == u"is") {
                inlineText = readRichText(xml);
                hasInline = true;
            } else {
                xml.skipCurrentElement();  // <f>, <extLst>
            }
        }
        if (xml.hasError()) return true;  // reported by the caller's loop

        if (type == u"inlineStr") {
            if (hasInline) *value = XlsxCellValue::fromText(inlineText);
            else if (hasV) *value = XlsxCellValue::fromText(decodeEscapes(v));
            return true;
        }
        if (!hasV || v.isEmpty()) return true;  // empty styled cell, formula without a result
        if (type == u"s") {
            const std::optional<int> index = parseIndex(v);
            if (!index || *index >= int(sharedStrings_.size()))
                return fail(QStringLiteral("%1: shared string %2 does not exist").arg(sheetPart, v));
            *value = XlsxCellValue::fromText(sharedStrings_[size_t(*index)]);
        } else if (type == u"str" || type == u"d") {
            *value = XlsxCellValue::fromText(decodeEscapes(v));
        } else if (type == u"b") {
            const QString b = v.trimmed();
            if (b == u"1" || b == u"true") *value = XlsxCellValue::fromBool(true);
            else if (b == u"0" || b == u"false") *value = XlsxCellValue::fromBool(false);
            else *value = XlsxCellValue::fromError(v);
        } else if (type == u"e") {
            *value = XlsxCellValue::fromError(v);
        } else {
            // "n" or no type: a number. A value that is none is kept as an error.
            const std::optional<double> number = parseSpreadsheetNumber(QStringView(v).trimmed());
            *value = number ? XlsxCellValue::fromNumber(*number) : XlsxCellValue::fromError(v);
        }
        return true;
    }

    XlsxLimits limits_;
    ZipPartReader zip_;
    qint64 cellBudget_;
    std::vector<QString> sharedStrings_;
    QString error_;
};

XlsxSheet::XlsxSheet(QString name, std::vector<XlsxCell> cells) : name_(std::move(name)) {
    if (!std::is_sorted(cells.begin(), cells.end(), beforeInSheet))
        std::stable_sort(cells.begin(), cells.end(), beforeInSheet);
    // Of two cells at one place the later one stands; cells without a value go.
    size_t kept = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (kept > 0 && samePlace(cells_[kept - 1], cells[i])) {
            cells_[kept - 1] = std::move(cells[i]);
        } else {
            cells_.push_back(std::move(cells[i]));
            ++kept;
        }
    }
    std::erase_if(cells_, [](const XlsxCell &c) { return c.value.isEmpty(); });
    cells_.shrink_to_fit();
    for (const XlsxCell &c : cells_) {
        rowCount_ = std::max(rowCount_, c.row + 1);
        columnCount_ = std::max(columnCount_, c.column + 1);
    }
}

const XlsxCellValue &XlsxSheet::cell(int row, int column) const {
    const XlsxCell key{row, column, {}};
    const auto it = std::lower_bound(cells_.begin(), cells_.end(), key, beforeInSheet);
    if (it == cells_.end() || !samePlace(*it, key)) return kEmptyValue;
    return it->value;
}

std::span<const XlsxCell> XlsxSheet::rowCells(int row) const {
    const auto first = std::lower_bound(cells_.begin(), cells_.end(), row,
                                        [](const XlsxCell &c, int r) { return c.row < r; });
    const auto last = std::upper_bound(first, cells_.end(), row,
                                       [](int r, const XlsxCell &c) { return r < c.row; });
    return {first, last};
}

std::vector<XlsxCellValue> XlsxSheet::row(int row) const {
    std::vector<XlsxCellValue> values(static_cast<size_t>(columnCount_));
    for (const XlsxCell &c : rowCells(row)) values[size_t(c.column)] = c.value;
    return values;
}

XlsxOpenResult XlsxWorkbook::fromDevice(QIODevice *device, const XlsxLimits &limits) {
    return XlsxWorkbookReader(device, limits).read();
}

XlsxOpenResult XlsxWorkbook::fromBytes(const QByteArray &bytes, const XlsxLimits &limits) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return fromDevice(&buffer, limits);
}

XlsxOpenResult XlsxWorkbook::open(const QString &path, const XlsxLimits &limits) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        XlsxOpenResult result;
        result.error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return result;
    }
    return fromDevice(&file, limits);
}

QStringList XlsxWorkbook::sheetNames() const {
    QStringList names;
    for (const XlsxSheet &s : sheets_) names.append(s.name());
    return names;
}

const XlsxSheet *XlsxWorkbook::sheet(const QString &name) const {
    for (const XlsxSheet &s : sheets_)
        if (s.name() == name) return &s;
    return nullptr;
}

}  // namespace orrin
