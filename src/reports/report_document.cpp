#include "reports/report_document.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace orrin {

namespace {
QPageLayout reportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(ReportPage::kMargin, ReportPage::kMargin, ReportPage::kMargin, ReportPage::kMargin),
                       QPageLayout::Point);
}
}  // namespace

QRectF reportContentArea() { return reportPageLayout().paintRect(QPageLayout::Point); }

QByteArray buildReportDocument(const ReportPageBuilder &content, const ReportFontFiles &fontFiles) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) return {};

        QPdfWriter writer(&buffer);
        // No document information: no title, author, subject or keywords.
        writer.setTitle(QString());
        writer.setCreator(QString());

        ReportFonts fonts(fontFiles);
        if (!fonts.ok()) return {};

        const std::vector<ReportBlock> blocks = content ? content() : std::vector<ReportBlock>();

        const QPageLayout layout = reportPageLayout();
        if (!writer.setPageLayout(layout)) return {};
        const QRectF area = layout.paintRect(QPageLayout::Point);

        QPainter painter;
        if (!painter.begin(&writer)) return {};
        {
            const ReportPageLayout page = layoutReportPage(blocks, area, fonts.families(), &writer);
            paintReportPage(painter, page, area, area.topLeft());
        }
        if (!painter.end()) return {};
    }
    return bytes;
}

}  // namespace orrin
