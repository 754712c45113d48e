/*
 * Writes laid-out report pages into a PDF held in memory. buildPagedReportDocument sets up the
 * writer, the fonts and the page layout, then lets the callback lay out its pages against that
 * writer, and finally paints them one by one. The order matters, because text is measured with the
 * loaded fonts and the resolution of the very device that it is drawn on. A step that fails
 * returns empty bytes. buildReportDocument is the special case of a callback that yields one page.
 */
#include "reports/report_document.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace orrin {

namespace {
// A4 is 595 by 842 points, so margins of 20 leave a content area of 555 by 802.
QPageLayout reportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(ReportPage::kMargin, ReportPage::kMargin, ReportPage::kMargin, ReportPage::kMargin),
                       QPageLayout::Point);
}

// "2 / 3", centred at the foot of the content area.
ReportPageLayout pageNumberLayout(int page, int pages, const QRectF &area, ReportMeasurer &measurer) {
    const ReportTextStyle style{ReportFace::Regular, 10.0, Qt::black};
    const ReportText number(QStringLiteral("%1 / %2").arg(page).arg(pages), style, Qt::AlignHCenter);
    // Uses the lower half of the footer room: of the 24 points, the upper 12 stay free between the
    // content and the number.
    const QRectF foot(area.left(), area.bottom() - ReportPage::kFooterRoom / 2.0, area.width(),
                      ReportPage::kFooterRoom / 2.0);
    return measurer.page({ReportRow{{ReportCell{number, 1.0}}}}, foot);
}
}  // namespace

QRectF reportContentArea() { return reportPageLayout().paintRect(QPageLayout::Point); }

QByteArray buildPagedReportDocument(const ReportPagesBuilder &build, const ReportFontFiles &fontFiles,
                                    const QString &title) {
    QByteArray bytes;
    {
        // The inner scope closes the writer and the buffer before `bytes` is returned.
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) return {};

        QPdfWriter writer(&buffer);
        // Viewers show the title in their title bar.
        writer.setTitle(title);
        writer.setCreator(QString::fromLatin1(kReportCreator));

        ReportFonts fonts(fontFiles);
        if (!fonts.ok()) return {};

        const QPageLayout layout = reportPageLayout();
        // Must come before painting begins, so that the first page already has this size and these
        // margins.
        if (!writer.setPageLayout(layout)) return {};
        const QRectF area = layout.paintRect(QPageLayout::Point);

        // The measurer keeps a reference to the families and a pointer to the writer; both are
        // declared earlier and so outlive it.
        ReportMeasurer measurer(fonts.families(), &writer);
        const std::vector<ReportPageLayout> pages = build ? build(measurer) : std::vector<ReportPageLayout>();

        QPainter painter;
        if (!painter.begin(&writer)) return {};
        const int count = int(pages.size());
        // The content of a page of several ends above the room of its number.
        QRectF content = area;
        if (count > 1) content.setBottom(area.bottom() - ReportPage::kFooterRoom);
        for (int i = 0; i < count; ++i) {
            // Beginning to paint has already opened the first page, so a new one is needed from
            // the second on.
            if (i > 0 && !writer.newPage()) return {};
            // The painter's origin lies at the corner inside the margins, while the layouts count
            // from the corner of the paper; passing area.topLeft() removes that difference.
            paintReportPage(painter, pages[std::size_t(i)], content, area.topLeft());
            if (count > 1)
                paintReportPage(painter, pageNumberLayout(i + 1, count, area, measurer), area, area.topLeft());
        }
        if (!painter.end()) return {};
    }
    return bytes;
}

QByteArray buildReportDocument(const ReportPageBuilder &content, const ReportFontFiles &fontFiles,
                               const QString &title) {
    return buildPagedReportDocument(
        [&](ReportMeasurer &measurer) {
            // Exactly one layout is returned, so the footer room is not taken off and no page
            // number is printed.
            return std::vector<ReportPageLayout>{
                measurer.page(content ? content() : std::vector<ReportBlock>(), reportContentArea())};
        },
        fontFiles, title);
}

}  // namespace orrin
