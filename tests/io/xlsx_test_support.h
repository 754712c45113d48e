#pragma once
// Workbooks made by hand, for what spreadsheet writers do not produce.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace orrin::test {

using ZipEntries = std::vector<std::pair<QString, QByteArray>>;

// A zip archive of these entries, deflated in the given order.
QByteArray makeZip(const ZipEntries &entries);

// Rewrites the uncompressed size that the zip's central directory declares
// for one entry (a lying archive); the data stays as it is.
QByteArray withDeclaredSize(QByteArray zip, const QString &entryName, quint32 size);

// The parts of a one-sheet workbook ("Sheet1") whose sheet holds `sheetData`
// (the inside of <sheetData>) and, when given, these shared strings (the
// inside of <sst>).
ZipEntries workbookEntries(const QByteArray &sheetData, const QByteArray &sharedStrings = {});

QByteArray workbookZip(const QByteArray &sheetData, const QByteArray &sharedStrings = {});

// A worksheet part with this <sheetData> content.
QByteArray worksheetXml(const QByteArray &sheetData);

}  // namespace orrin::test
