#include "reports/report_layout.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <map>
#include <tuple>
#include <numeric>

namespace orrin {

QFont reportFont(const ReportFontFamilies &families, const ReportTextStyle &style) {
    const bool bold = style.face == ReportFace::Bold;
    QFont f(bold ? families.bold : families.regular);
    f.setPointSizeF(style.size);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    // Only the report's own faces may reach the document: no fallback fonts
    // for missing glyphs, and outlines unhinted so the metrics are exact.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

namespace {

struct Measurer {
    const ReportFontFamilies &families;
    QPaintDevice *device;
    double scale;
    ReportPageLayout &page;

    // Cells of the same text, style and width (a column of equal densities)
    // share one layout: it is drawn relative to each cell's corner.
    struct Laid {
        std::shared_ptr<QTextLayout> layout;
        double height;
    };
    mutable std::map<std::tuple<QString, int, double, QRgb, int, double, double>, Laid> laidOut;

    // Lays `text` out in a cell `width` points wide; returns its height in points.
    std::shared_ptr<QTextLayout> layoutText(const ReportText &text, double width, double *height) const {
        const auto key = std::make_tuple(text.text, int(text.style.face), text.style.size, text.style.color.rgba(),
                                         int(text.align), text.lineGap, width);
        if (auto it = laidOut.find(key); it != laidOut.end()) {
            *height = it->second.height;
            return it->second.layout;
        }
        auto layout = newLayout(text, width, height);
        laidOut.emplace(key, Laid{layout, *height});
        return layout;
    }

    std::shared_ptr<QTextLayout> newLayout(const ReportText &text, double width, double *height) const {
        QString s = text.text;
        s.replace(QLatin1Char('\n'), QChar::LineSeparator);
        auto layout = std::make_shared<QTextLayout>(s, reportFont(families, text.style), device);
        QTextOption option(text.align);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        const double lineWidth = std::max(0.0, width) * scale;
        double y = 0.0;
        layout->beginLayout();
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            line.setLineWidth(lineWidth);
            if (line.textStart() > 0 && s.at(line.textStart() - 1) == QChar::LineSeparator)
                y += text.lineGap * scale;
            line.setPosition(QPointF(0.0, y));
            y += line.height();
        }
        layout->endLayout();
        *height = y / scale;
        return layout;
    }

    // The width of `text` on unbroken lines, in points.
    double naturalWidth(const ReportText &text) const {
        QString s = text.text;
        s.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(s, reportFont(families, text.style), device);
        QTextOption option(text.align);
        option.setWrapMode(QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        double widest = 0.0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(1e9);
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout.endLayout();
        // A hair more, so that laying it out again in that width never breaks it.
        return widest / scale + 0.5;
    }

    // The widths of a row's cells across `width`.
    std::vector<double> cellWidths(const ReportRow &r, double width) const {
        std::vector<double> widths(r.cells.size(), 0.0);
        double fittedTotal = 0.0, totalFlex = 0.0;
        std::size_t widest = r.cells.size();
        for (std::size_t i = 0; i < r.cells.size(); ++i) {
            if (!r.cells[i].fitted) {
                totalFlex += std::max(0.0, r.cells[i].flex);
                continue;
            }
            widths[i] = naturalWidth(r.cells[i].text);
            fittedTotal += widths[i];
            if (widest == r.cells.size() || widths[i] > widths[widest]) widest = i;
        }
        if (fittedTotal > width && widest < r.cells.size())
            widths[widest] = std::max(0.0, width - (fittedTotal - widths[widest]));
        double left = width;
        for (std::size_t i = 0; i < r.cells.size(); ++i)
            if (r.cells[i].fitted) left -= widths[i];
        left = std::max(0.0, left);
        for (std::size_t i = 0; i < r.cells.size(); ++i)
            if (!r.cells[i].fitted && totalFlex > 0.0) widths[i] = left * std::max(0.0, r.cells[i].flex) / totalFlex;
        return widths;
    }

    void placeText(const ReportText &text, const QRectF &box, double inkHeight,
                   std::shared_ptr<QTextLayout> layout) const {
        const double top = (text.align & Qt::AlignTop) ? box.top() : box.top() + (box.height() - inkHeight) / 2.0;
        const QRectF ink(box.left(), top, box.width(), inkHeight);
        page.texts.push_back(PlacedText{box, ink, text, std::move(layout)});
    }

    double row(const ReportRow &r, double x, double y, double width) const {
        bool any = false;
        for (const auto &c : r.cells) any = any || c.fitted || c.flex > 0.0;
        if (!any) return 0.0;
        const std::vector<double> widths = cellWidths(r, width);
        struct Measured {
            double left, width, height;
            std::shared_ptr<QTextLayout> layout;
        };
        std::vector<Measured> cells;
        double left = x;
        double height = 0.0;
        for (std::size_t i = 0; i < r.cells.size(); ++i) {
            const ReportCell &c = r.cells[i];
            const double w = widths[i];
            double h = 0.0;
            auto layout = layoutText(c.text, w, &h);
            cells.push_back({left, w, h, std::move(layout)});
            height = std::max(height, h);
            left += w;
        }
        for (size_t i = 0; i < cells.size(); ++i)
            placeText(r.cells[i].text, QRectF(cells[i].left, y, cells[i].width, height), cells[i].height,
                      std::move(cells[i].layout));
        return height;
    }

    double table(const ReportTable &t, double x, double y, double width, std::vector<double> *rowEdgesOut) const {
        const double total = std::accumulate(t.columnWidths.begin(), t.columnWidths.end(), 0.0);
        if (total <= 0.0 || t.rows.empty()) return 0.0;
        std::vector<double> edges{x};
        for (double c : t.columnWidths) edges.push_back(edges.back() + width * std::max(0.0, c) / total);

        const double pad = t.padding;
        double top = y;
        std::vector<double> rowEdges{top};
        for (const auto &r : t.rows) {
            struct Measured {
                double height;
                std::shared_ptr<QTextLayout> layout;
            };
            std::vector<Measured> cells;
            double height = 0.0;
            const size_t n = std::min(r.cells.size(), t.columnWidths.size());
            for (size_t i = 0; i < n; ++i) {
                double h = 0.0;
                auto layout = layoutText(r.cells[i], edges[i + 1] - edges[i] - 2 * pad, &h);
                cells.push_back({h, std::move(layout)});
                height = std::max(height, h);
            }
            const double rowHeight = height + 2 * pad;
            if (r.fill) page.fills.push_back({QRectF(x, top, width, rowHeight), *r.fill});
            for (size_t i = 0; i < n; ++i) {
                const QRectF box(edges[i] + pad, top + pad, edges[i + 1] - edges[i] - 2 * pad, height);
                placeText(r.cells[i], box, cells[i].height, std::move(cells[i].layout));
            }
            top += rowHeight;
            rowEdges.push_back(top);
        }
        for (double ry : rowEdges)
            page.lines.push_back({QPointF(x, ry), QPointF(x + width, ry), ReportTable::kBorder, true});
        for (double cx : edges) page.lines.push_back({QPointF(cx, y), QPointF(cx, top), ReportTable::kBorder, true});
        *rowEdgesOut = std::move(rowEdges);
        return top - y;
    }
};

}  // namespace

ReportPageLayout layoutReportPage(const std::vector<ReportBlock> &blocks, const QRectF &content,
                                  const ReportFontFamilies &families, QPaintDevice *device) {
    ReportPageLayout page;
    page.scale = device->logicalDpiY() / 72.0;
    Measurer m{families, device, page.scale, page};
    double y = content.top();
    const double x = content.left();
    const double w = content.width();
    for (const auto &block : blocks) {
        double h = 0.0;
        std::vector<double> rowEdges;
        if (const auto *gap = std::get_if<ReportGap>(&block)) {
            h = std::max(0.0, gap->height);
        } else if (const auto *rule = std::get_if<ReportRule>(&block)) {
            h = ReportRule::kBand;
            const double mid = y + h / 2.0;
            page.lines.push_back({QPointF(x, mid), QPointF(x + w, mid), rule->thickness});
        } else if (const auto *r = std::get_if<ReportRow>(&block)) {
            h = m.row(*r, x, y, w);
        } else if (const auto *rows = std::get_if<ReportRows>(&block)) {
            for (const auto &line : rows->rows) h += m.row(line, x, y + h, w);
        } else if (const auto *t = std::get_if<ReportTable>(&block)) {
            h = m.table(*t, x, y, w, &rowEdges);
        }
        page.blocks.push_back({QRectF(x, y, w, h), std::move(rowEdges)});
        y += h;
    }
    page.contentBottom = y;
    return page;
}

void paintReportPage(QPainter &painter, const ReportPageLayout &page, const QRectF &clip,
                     const QPointF &deviceOrigin) {
    const double k = page.scale;
    auto toDevice = [&](const QPointF &p) { return (p - deviceOrigin) * k; };
    auto rectToDevice = [&](const QRectF &r) { return QRectF(toDevice(r.topLeft()), r.size() * k); };

    painter.save();
    painter.setClipRect(rectToDevice(clip));
    for (const auto &f : page.fills) painter.fillRect(rectToDevice(f.box), f.color);
    for (const auto &t : page.texts) {
        if (t.text.text.isEmpty()) continue;
        painter.setPen(t.text.style.color);
        t.layout->draw(&painter, toDevice(t.ink.topLeft()));
    }
    for (const auto &l : page.lines) {
        QPen pen(Qt::black, l.thickness * k, Qt::SolidLine, l.squareEnds ? Qt::SquareCap : Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(toDevice(l.from), toDevice(l.to));
    }
    painter.restore();
}

}  // namespace orrin
