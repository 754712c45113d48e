#pragma once
// A report document: A4 portrait pages with 20 pt margins whose content is
// a column of blocks, written with the two report faces and turned into the
// bytes of a PDF file. Its document information carries the report's title
// and the application's name as its creator.
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "reports/report_fonts.h"
#include "reports/report_layout.h"

namespace orrin {

struct ReportPage {
    static constexpr double kMargin = 20.0;
    // Room kept at the foot of every page of a report of several pages for
    // its page number ("1 / 3").
    static constexpr double kFooterRoom = 24.0;
};

// The creator named in every report's document information.
inline constexpr const char *kReportCreator = "Keelbook Orrin";

// Builds the page's blocks once the fonts are loaded.
using ReportPageBuilder = std::function<std::vector<ReportBlock>()>;

// Builds the laid-out pages once the fonts are loaded, measuring on the
// document's device with `measurer` (pages of blocks from the top of
// reportContentArea()); a report that does not fit one page splits its
// content itself.
using ReportPagesBuilder = std::function<std::vector<ReportPageLayout>(ReportMeasurer &measurer)>;

// The PDF bytes of the one page (content taller than the page is cut), or
// empty bytes when a font cannot be loaded or the document cannot be written.
QByteArray buildReportDocument(const ReportPageBuilder &content, const ReportFontFiles &fonts = ReportFontFiles(),
                               const QString &title = QString());

// The PDF bytes of the pages; when there is more than one, each page's foot
// carries its number and the count ("2 / 3").
QByteArray buildPagedReportDocument(const ReportPagesBuilder &pages, const ReportFontFiles &fonts = ReportFontFiles(),
                                    const QString &title = QString());

// The content area of the page in points from the page's top-left corner.
QRectF reportContentArea();

}  // namespace orrin
