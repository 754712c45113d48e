/*
 * Turns the parts of an .xlsx archive into sheets that can be searched by row and column. Control
 * runs from XlsxWorkbook::open through fromBytes or fromDevice to a reader object that lives for
 * one call and walks the package: root relationships, workbook part, workbook relationships,
 * shared strings, then the sheets one by one. The order matters, since sheets are located through
 * relationship ids and their cells look up the shared strings. Shared strings, the cell budget and
 * the error text are members of the reader, and the first failure ends the whole read. The
 * XlsxSheet constructor then sorts and indexes the cells, which the lookups rely on.
 */
#include "io/xlsx_reader.h"

#include "io/worksheet_parser.h"
#include "io/xlsx_xml.h"

#include <QBuffer>
#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace orrin {

namespace {

// cell() returns a reference, so a miss needs an object that outlives the call.
const XlsxCellValue kEmptyValue;

bool samePlace(const XlsxCell &a, const XlsxCell &b) { return a.row == b.row && a.column == b.column; }

// A strict order: false both ways for two cells at one place. The XlsxSheet constructor uses that
// to notice duplicates as well as disorder.
bool beforeInSheet(const XlsxCell &a, const XlsxCell &b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}

// One entry of a .rels part. The target is kept as written; resolveTarget turns it into a part
// name.
struct Relationship {
    QString id;
    QString type;
    QString target;
    bool external = false;
};

// The relationship part that belongs to a part: "xl/workbook.xml" ->
// "xl/_rels/workbook.xml.rels"; the package itself ("") -> "_rels/.rels".
QString relationshipsPartOf(const QString &part) {
    // Without a slash lastIndexOf gives -1, so the folder is empty and mid(0) takes the whole
    // name.
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash < 0 ? QString() : part.left(slash + 1);
    return dir + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// A relationship target as a part name: an absolute target ("/xl/worksheets/
// sheet1.xml") from the package root, a relative one ("worksheets/sheet1.xml",
// "../media/x.png") from the source part's folder. Empty when it leaves the
// package.
QString resolveTarget(const QString &sourcePart, const QString &target) {
    // Targets are URI references, so "my%20sheet.xml" has to become "my sheet.xml" before it can
    // match an entry name.
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    QString path;
    if (decoded.startsWith(QLatin1Char('/'))) {
        path = decoded;
    } else {
        const qsizetype slash = sourcePart.lastIndexOf(QLatin1Char('/'));
        path = (slash < 0 ? QString() : sourcePart.left(slash + 1)) + decoded;
    }
    // The path is rebuilt segment by segment, so the result has no leading slash. From
    // "xl/workbook.xml" the target "../media/x.png" gives "xl/../media/x.png": "xl" is added, ".."
    // removes it, and "media/x.png" remains. One more ".." would find the list empty and give the
    // empty result.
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

// Appends the relationships to `out` in document order. On an XML error the entries read before it
// stay in `out`, so a caller must drop the list when this returns false.
bool parseRelationships(const QByteArray &bytes, const QString &part, std::vector<Relationship> *out,
                        QString *error) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xlsx::nextToken(xml) != QXmlStreamReader::StartElement) continue;
        if (xml.name() != u"Relationship") continue;
        const QXmlStreamAttributes a = xml.attributes();
        Relationship r;
        r.id = a.value(QLatin1String("Id")).toString();
        r.type = a.value(QLatin1String("Type")).toString();
        r.target = a.value(QLatin1String("Target")).toString();
        // TargetMode is optional, and a missing one compares unequal, which leaves the target
        // internal.
        r.external = a.value(QLatin1String("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0;
        out->push_back(std::move(r));
    }
    if (xml.hasError()) {
        *error = xlsx::xmlErrorText(part, xml.lineNumber(), xml.errorString());
        return false;
    }
    return true;
}

// Compares the end of the type because the transitional and strict forms of the format use
// different namespace addresses with the same last segment. The first match wins. The pointer
// leads into `rels`, so it is valid only while that vector lives unchanged.
const Relationship *findByType(const std::vector<Relationship> &rels, QLatin1String typeSuffix) {
    for (const Relationship &r : rels)
        if (!r.external && r.type.endsWith(typeSuffix)) return &r;
    return nullptr;
}

// External relationships are passed over, so a sheet that points to one is reported as having no
// part. Ids are compared exactly, case included.
const Relationship *findById(const std::vector<Relationship> &rels, const QString &id) {
    for (const Relationship &r : rels)
        if (!r.external && r.id == id) return &r;
    return nullptr;
}

// A tab as the workbook part lists it. The id means nothing until it is looked up in the
// workbook's own relationships.
struct SheetEntry {
    QString name;
    QString relationshipId;
};

}  // namespace

// Reads one workbook; one instance per call.
class XlsxWorkbookReader {
public:
    // The budget starts at the cap and is a member, so it runs down over the whole workbook and
    // not per sheet.
    XlsxWorkbookReader(QIODevice *device, const XlsxLimits &limits)
        : limits_(limits), zip_(device, limits.zip), cellBudget_(limits.maxCells) {}

    // The workbook is moved into the result only after full success. A failure in the third sheet
    // therefore drops the two already read and leaves just the error.
    XlsxOpenResult read() {
        XlsxOpenResult result;
        XlsxWorkbook workbook;
        if (readWorkbook(&workbook)) result.workbook = std::move(workbook);
        else result.error = error_;
        return result;
    }

private:
    // Returns false so that a caller can store the reason and leave in one statement.
    bool fail(QString message) {
        error_ = std::move(message);
        return false;
    }

    // Fetches a part by name and moves the reason into error_ when that fails, so callers need
    // only return false.
    std::optional<QByteArray> part(const QString &name) {
        QString why;
        std::optional<QByteArray> bytes = zip_.read(name, &why);
        if (!bytes) error_ = why;
        return bytes;
    }

    // Each step that returns false has already set error_. Shared strings must be loaded before
    // the first sheet, because readSheet hands the table to the parser by reference.
    bool readWorkbook(XlsxWorkbook *workbook) {
        if (!zip_.open(&error_)) return false;

        // The workbook part is the package's main document.
        QString workbookPart = QStringLiteral("xl/workbook.xml");
        // The conventional name above stands when the root relationships are absent, name no main
        // document, or give a target that does not resolve. A root relationships part that exists
        // but cannot be read is still an error.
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
        // With sheets to locate, the relationships are required and part() reports them missing. A
        // workbook that lists no sheets may do without them.
        if (!entries.empty() || zip_.contains(workbookRels)) {
            const std::optional<QByteArray> bytes = part(workbookRels);
            if (!bytes || !parseRelationships(*bytes, workbookRels, &rels, &error_)) return false;
        }

        // The string table is optional: a workbook may keep its texts inline. A table that is
        // named but absent leaves sharedStrings_ empty, while one that is present and damaged ends
        // the read.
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
            // Builds the XlsxSheet in place, so sorting and indexing happen here, once per sheet,
            // in tab order.
            workbook->sheets_.emplace_back(entry.name, std::move(cells));
        }
        return true;
    }

    // Collects name and relationship id in document order, which is the order of the tabs. The
    // root element is checked first, because a package of another document type can also have a
    // main document.
    bool readSheetList(const QString &workbookPart, std::vector<SheetEntry> *entries) {
        const std::optional<QByteArray> bytes = part(workbookPart);
        if (!bytes) return false;
        QXmlStreamReader xml(*bytes);
        bool rootSeen = false;
        while (!xml.atEnd()) {
            if (xlsx::nextToken(xml) != QXmlStreamReader::StartElement) continue;
            if (!rootSeen) {
                rootSeen = true;
                if (xml.name() != u"workbook")
                    return fail(QStringLiteral("the file is not a spreadsheet workbook"));
                continue;
            }
            if (xml.name() != u"sheet") continue;
            SheetEntry entry;
            // The id attribute is normally written r:id, but the prefix is the file's choice. It
            // is therefore recognised by its local name plus the presence of a namespace, and the
            // plain name attribute by the absence of one.
            for (const QXmlStreamAttribute &a : xml.attributes()) {
                if (a.name() == u"name" && a.namespaceUri().isEmpty()) entry.name = a.value().toString();
                else if (a.name() == u"id" && !a.namespaceUri().isEmpty()) entry.relationshipId = a.value().toString();
            }
            // Checked before the entry is added: with a cap of 1024, the 1025th sheet is refused.
            if (int(entries->size()) >= limits_.maxSheets)
                return fail(QStringLiteral("the workbook has too many sheets (at most %1)").arg(limits_.maxSheets));
            entries->push_back(std::move(entry));
        }
        // An error also makes atEnd() true and so ends the loop. It must be tested here, or a
        // truncated list would pass for a complete one.
        if (xml.hasError()) return fail(xlsx::xmlErrorText(workbookPart, xml.lineNumber(), xml.errorString()));
        if (!rootSeen) return fail(QStringLiteral("%1 is empty").arg(workbookPart));
        return true;
    }

    // Cells refer to a shared string by its position, so each <si> must add exactly one entry,
    // even when its text is empty.
    bool readSharedStrings(const QString &sstPart) {
        const std::optional<QByteArray> bytes = part(sstPart);
        if (!bytes) return false;
        QXmlStreamReader xml(*bytes);
        while (!xml.atEnd()) {
            if (xlsx::nextToken(xml) != QXmlStreamReader::StartElement) continue;
            if (xml.name() != u"si") continue;
            if (qint64(sharedStrings_.size()) >= limits_.maxSharedStrings)
                return fail(QStringLiteral("%1 holds too many strings (at most %2)")
                                .arg(sstPart)
                                .arg(limits_.maxSharedStrings));
            // Leaves the reader on </si>, so the next turn of the loop goes on to the following
            // item.
            sharedStrings_.push_back(xlsx::readRichText(xml));
        }
        if (xml.hasError()) return fail(xlsx::xmlErrorText(sstPart, xml.lineNumber(), xml.errorString()));
        return true;
    }

    // Tries the fast UTF-8 reader first and falls back to the general one only when the encoding
    // differs. A refusal is final and is not retried.
    bool readSheet(const QString &sheetPart, std::vector<XlsxCell> *cells) {
        const std::optional<QByteArray> bytes = part(sheetPart);
        if (!bytes) return false;
        // The context is new for each sheet but refers to the members, so cells counted in one
        // sheet leave less for the next.
        xlsx::WorksheetContext context{sharedStrings_, cellBudget_, limits_.maxCells};
        switch (xlsx::readUtf8Worksheet(*bytes, sheetPart, context, cells, &error_)) {
        case xlsx::WorksheetResult::Read: return true;
        case xlsx::WorksheetResult::Refused: return false;
        case xlsx::WorksheetResult::NotUtf8: break;
        }
        return xlsx::readWorksheet(*bytes, sheetPart, context, cells, &error_);
    }

    XlsxLimits limits_;
    ZipPartReader zip_;
    qint64 cellBudget_;
    std::vector<QString> sharedStrings_;
    QString error_;
};

// Leaves cells_ sorted by row and column, one cell per place, none of them empty. The binary
// searches and the row index depend on this.
XlsxSheet::XlsxSheet(QString name, std::vector<XlsxCell> cells) : name_(std::move(name)), cells_(std::move(cells)) {
    // Writers store cells in order, once each, and rarely an empty one: one
    // pass finds out whether anything is to be done.
    bool ordered = true, empties = false;
    for (size_t i = 0; i < cells_.size(); ++i) {
        empties = empties || cells_[i].value.isEmpty();
        // Two neighbours at the same place also count as unordered, which sends duplicates through
        // the merge below.
        if (i > 0 && !beforeInSheet(cells_[i - 1], cells_[i])) ordered = false;
        columnCount_ = std::max(columnCount_, cells_[i].column + 1);
    }
    if (!ordered) {
        // The sort must be stable: cells at one place keep their order from the file, so the merge
        // can tell which came later.
        std::stable_sort(cells_.begin(), cells_.end(), beforeInSheet);
        // Of two cells at one place the later one stands.
        size_t kept = 0;
        for (size_t i = 0; i < cells_.size(); ++i) {
            if (kept > 0 && samePlace(cells_[kept - 1], cells_[i])) {
                cells_[kept - 1] = std::move(cells_[i]);
            } else {
                // The test avoids moving a cell onto itself while nothing has been dropped yet.
                if (kept != i) cells_[kept] = std::move(cells_[i]);
                ++kept;
            }
        }
        cells_.resize(kept);
    }
    if (empties || !ordered) {
        // Empty cells go only after the merge. If B2 is stored as 5 and later as empty, the empty
        // one wins and B2 vanishes; removing empties first would bring the 5 back.
        std::erase_if(cells_, [](const XlsxCell &c) { return c.value.isEmpty(); });
        // Counted anew, since a removed cell may have been the rightmost one.
        columnCount_ = 0;
        for (const XlsxCell &c : cells_) columnCount_ = std::max(columnCount_, c.column + 1);
    }
    // The cells are sorted, so the last one has the highest row.
    if (!cells_.empty()) rowCount_ = cells_.back().row + 1;
    // A sheet may name a cell as far away as row 1048576: one index entry
    // per row only while the rows are about as many as the cells.
    if (!cells_.empty() && std::size_t(rowCount_) <= 4 * cells_.size() + 1024) {
        // Counts each row's cells one slot further on, then sums up. Cells in rows 0, 0 and 2 give
        // 0, 2, 0, 1 and after summing 0, 2, 2, 3: row 0 is the range 0 to 2, row 1 is empty, row
        // 2 is 2 to 3. A single cell in row 1048576 exceeds the bound of 4 * 1 + 1024 and gets no
        // index.
        rowStarts_.assign(std::size_t(rowCount_) + 1, 0);
        for (const XlsxCell &c : cells_) ++rowStarts_[std::size_t(c.row) + 1];
        for (std::size_t r = 1; r < rowStarts_.size(); ++r) rowStarts_[r] += rowStarts_[r - 1];
    }
}

const XlsxCellValue &XlsxSheet::cell(int row, int column) const {
    const std::span<const XlsxCell> cells = rowCells(row);
    if (cells.empty()) return kEmptyValue;
    // Tables fill their rows without gaps: the cell is then at its offset
    // from the row's first cell.
    const std::size_t offset = std::size_t(std::int64_t(column) - cells.front().column);
    if (offset < cells.size() && cells[offset].column == column) return cells[offset].value;
    // Else by search, the first not left of `column`.
    const auto it = std::lower_bound(cells.begin(), cells.end(), column,
                                     [](const XlsxCell &c, int col) { return c.column < col; });
    if (it == cells.end() || it->column != column) return kEmptyValue;
    return it->value;
}

// The span points into cells_, so it must not outlive the sheet. Rows outside the sheet and rows
// without cells both give an empty span.
std::span<const XlsxCell> XlsxSheet::rowCells(int row) const {
    if (row < 0 || row >= rowCount_) return {};
    if (!rowStarts_.empty())
        return {cells_.data() + rowStarts_[std::size_t(row)], cells_.data() + rowStarts_[std::size_t(row) + 1]};
    const auto first = std::lower_bound(cells_.begin(), cells_.end(), row,
                                        [](const XlsxCell &c, int r) { return c.row < r; });
    const auto last = std::upper_bound(first, cells_.end(), row,
                                       [](int r, const XlsxCell &c) { return r < c.row; });
    return {first, last};
}

// columnCount_ covers every stored cell, so the index stays in range. A row outside the sheet
// still gives columnCount() values, all empty.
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
    // The zip layer reads the archive in many small pieces and seeks between
    // them: a workbook of ordinary size is read in one go and unzipped from
    // memory. A larger file is read where it lies.
    constexpr qint64 kReadWholeUpTo = 32LL * 1024 * 1024;
    const qint64 size = file.size();
    if (size <= kReadWholeUpTo) {
        // One byte more than the size, to notice a file that grew meanwhile.
        QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
        // read() may return less than asked, so it is repeated until the buffer is full, the file
        // ends or an error gives -1.
        qint64 filled = 0, got = 0;
        while (filled < bytes.size() && (got = file.read(bytes.data() + filled, bytes.size() - filled)) > 0)
            filled += got;
        // Filling the extra byte means the file grew. That case, like a read error, goes on to
        // read from the file itself.
        if (got >= 0 && filled <= size) {
            bytes.resize(qsizetype(filled));
            file.close();
            return fromBytes(bytes, limits);
        }
        // The attempt above moved the file position, so it is set back before the zip layer takes
        // over.
        if (!file.seek(0)) {
            XlsxOpenResult result;
            result.error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
            return result;
        }
    }
    return fromDevice(&file, limits);
}

QStringList XlsxWorkbook::sheetNames() const {
    QStringList names;
    for (const XlsxSheet &s : sheets_) names.append(s.name());
    return names;
}

// Names are compared exactly, case included, and the first of equal names wins. The pointer is
// valid while the workbook lives and its sheets stay in place.
const XlsxSheet *XlsxWorkbook::sheet(const QString &name) const {
    for (const XlsxSheet &s : sheets_)
        if (s.name() == name) return &s;
    return nullptr;
}

}  // namespace orrin
