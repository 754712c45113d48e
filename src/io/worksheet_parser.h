#pragma once
// Reading one worksheet part (xl/worksheets/sheetN.xml) into its cells: the
// inner step of the .xlsx reader. Two readers give the same cells: one on
// Utf8XmlScanner for parts in UTF-8 (what every writer produces, and ten
// times faster), one on QXmlStreamReader for any other encoding.
#include "io/xlsx_reader.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace orrin::xlsx {

struct WorksheetContext {
    const std::vector<QString> &sharedStrings;
    qint64 &cellBudget;  // cell elements the workbook may still hold; each <c> takes one
    qint64 maxCells;     // the workbook's cap, for the message
};

enum class WorksheetResult { Read, Refused, NotUtf8 };

// Appends the cells of the part to `cells`; Refused with a reason in
// `error`, or NotUtf8 (nothing read) for a part in another encoding.
WorksheetResult readUtf8Worksheet(const QByteArray &xml, const QString &part, WorksheetContext &context,
                                  std::vector<XlsxCell> *cells, QString *error);

// The same for a part in any encoding; false with a reason in `error`.
bool readWorksheet(const QByteArray &xml, const QString &part, WorksheetContext &context,
                   std::vector<XlsxCell> *cells, QString *error);

}  // namespace orrin::xlsx
