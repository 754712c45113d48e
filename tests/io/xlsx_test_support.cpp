/*
 * Builds .xlsx archives in memory, so that a test can give the reader exact XML and archive bytes.
 * workbookZip joins the two main steps: workbookEntries lays out the parts as name and content
 * pairs, and makeZip packs them. A test can also take the entries, change them and pack them
 * itself, or pass a finished archive through withDeclaredSize. Sheet data and shared strings go
 * into the XML as given, without escaping, so the caller supplies the markup. Archive steps that
 * are found to fail throw std::runtime_error.
 */
#include "xlsx_test_support.h"

#include <QBuffer>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <stdexcept>

namespace orrin::test {

QByteArray makeZip(const ZipEntries &entries) {
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // The inner scope ends the QuaZip before the buffer is read. The central directory is
        // written by close(), so bytes taken earlier would not form a complete archive.
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate)) throw std::runtime_error("cannot create zip");
        for (const auto &[name, bytes] : entries) {
            QuaZipFile file(&zip);
            // Fastest level: fixtures of tens of megabytes stay quick to make.
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, Z_BEST_SPEED))
                throw std::runtime_error("cannot add zip entry");
            file.write(bytes);
            // A zip is written one entry at a time, so this entry has to be closed before the next
            // one opens.
            file.close();
        }
        zip.close();
    }
    return buffer.data();
}

// Works on its own copy of the archive and returns at the first directory entry with this name.
// The entry's local header is left alone, so the two places can then disagree about the size.
QByteArray withDeclaredSize(QByteArray zip, const QString &entryName, quint32 size) {
    const QByteArray signature("PK\x01\x02", 4);
    const QByteArray name = entryName.toUtf8();
    // The four signature bytes can also turn up inside compressed data. Such a hit is dropped by
    // the name comparison below, and the search goes on just after it.
    for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4)) {
        // 46 bytes is the fixed part of a central directory header. With fewer left no whole
        // header can follow, so the search ends in the exception.
        if (at + 46 > zip.size()) break;
        const auto u16 = [&](qsizetype off) {
            // Zip numbers are little-endian: the length 15 of "xl/workbook.xml" is stored as 0F
            // 00. The uchar cast keeps a byte of 0x80 or more from turning negative and spoiling
            // the upper bits.
            return quint16(uchar(zip[at + off])) | quint16(uchar(zip[at + off + 1])) << 8;
        };
        const qsizetype nameLength = u16(28);
        if (zip.mid(at + 46, nameLength) != name) continue;
        // Stores the size lowest byte first: 0x01020304 becomes 04 03 02 01.
        for (int i = 0; i < 4; ++i) zip[at + 24 + i] = char((size >> (8 * i)) & 0xff);
        return zip;
    }
    throw std::runtime_error("entry not in the central directory");
}

QByteArray worksheetXml(const QByteArray &sheetData) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<sheetData>" + sheetData + "</sheetData></worksheet>";
}

ZipEntries workbookEntries(const QByteArray &sheetData, const QByteArray &sharedStrings) {
    ZipEntries entries;
    entries.push_back({"[Content_Types].xml",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"});
    entries.push_back({"_rels/.rels",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                       "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                       "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"});
    entries.push_back({"xl/workbook.xml",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                       "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"});
    // rId1 has to match the r:id of the sheet in xl/workbook.xml. The target is relative to xl/,
    // so it names the part stored as xl/worksheets/sheet1.xml.
    QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    // Tests for null, not for empty: the default argument leaves shared strings out, while an
    // empty but non-null array still gives an <sst> without items. The part itself is added under
    // the same condition further down; the two must stay alike, or the relationship would point to
    // nothing.
    if (!sharedStrings.isNull())
        rels += "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    rels += "</Relationships>";
    entries.push_back({"xl/_rels/workbook.xml.rels", rels});
    entries.push_back({"xl/worksheets/sheet1.xml", worksheetXml(sheetData)});
    if (!sharedStrings.isNull())
        entries.push_back({"xl/sharedStrings.xml",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                           "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
                               sharedStrings + "</sst>"});
    return entries;
}

QByteArray workbookZip(const QByteArray &sheetData, const QByteArray &sharedStrings) {
    return makeZip(workbookEntries(sheetData, sharedStrings));
}

}  // namespace orrin::test
