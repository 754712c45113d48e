#pragma once
// A report document: one A4 portrait page with 20 pt margins whose content is
// a column of blocks, written with the two report faces and turned into the
// bytes of a PDF file.
#include <QByteArray>
#include <QRectF>
#include <functional>
#include <vector>

#include "reports/report_fonts.h"
#include "reports/report_layout.h"

namespace orrin {

struct ReportPage {
    static constexpr double kMargin = 20.0;
};

// Builds the page's blocks once the fonts are loaded.
using ReportPageBuilder = std::function<std::vector<ReportBlock>()>;

// The PDF bytes of the page, or empty bytes when a font cannot be loaded or
// the document cannot be written.
QByteArray buildReportDocument(const ReportPageBuilder &content, const ReportFontFiles &fonts = ReportFontFiles());

// The content area of the page in points from the page's top-left corner.
QRectF reportContentArea();

}  // namespace orrin
