/*
 * Places report blocks on a page and paints the result. ReportMeasurer::page walks the blocks
 * downwards and records texts, fills, lines and block boxes in a ReportPageLayout; paintReportPage
 * later draws that record. Positions are kept in points from the corner of the paper, while the
 * text layouts inside work in device units, and `scale` converts between the two. Tables are
 * measured as separate rows starting at height 0 and then shifted into place, so their rows can be
 * distributed freely. Measuring and painting must therefore use devices of the same resolution.
 */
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

// Widths and heights pass between these methods in points; only the code that talks to QTextLayout
// multiplies or divides by `scale`.
struct ReportMeasurer::Impl {
    // A reference, not a copy: the families given to the constructor must outlive the measurer.
    const ReportFontFamilies &families;
    QPaintDevice *device;
    // Device units per point, for instance 1200 / 72 = 16.67 on a device of 1200 dpi.
    double scale;

    // Cells of the same text, style and width (a column of equal densities)
    // share one layout: it is drawn relative to each cell's corner.
    struct Laid {
        std::shared_ptr<QTextLayout> layout;
        double height;
    };
    // Entries stay for the life of the measurer. Pages share ownership of the layouts, so a page
    // remains drawable after the measurer is gone.
    std::map<std::tuple<QString, int, double, QRgb, int, double, double>, Laid> laidOut;

    // Lays `text` out in a cell `width` points wide; returns its height in points.
    std::shared_ptr<QTextLayout> layoutText(const ReportText &text, double width, double *height) {
        // The key has to name everything that newLayout reads from the text, plus the width. A new
        // property that affects the layout must join it, or two different cells would share one
        // layout.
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
        // QTextLayout starts a new line at a line separator, not at a newline character. The
        // replacement is one character for one, so positions in the text do not change.
        s.replace(QLatin1Char('\n'), QChar::LineSeparator);
        auto layout = std::make_shared<QTextLayout>(s, reportFont(families, text.style), device);
        QTextOption option(text.align);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        // A cell can be narrower than its padding, which makes the width negative; it is then laid
        // out in a width of 0.
        const double lineWidth = std::max(0.0, width) * scale;
        double y = 0.0;
        layout->beginLayout();
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            line.setLineWidth(lineWidth);
            // The extra gap belongs to explicit line breaks, not to wrapped lines. In
            // "Displacement\ncorrected for Trim" the second line starts at index 13 and the
            // separator sits at 12, so the gap is added; a line that begins after an ordinary wrap
            // gets none.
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
        // Repeats the setup of newLayout with wrapping turned off, so the same font and design
        // metrics apply to both measurements.
        QString s = text.text;
        s.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(s, reportFont(families, text.style), device);
        QTextOption option(text.align);
        option.setWrapMode(QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        double widest = 0.0;
        layout.beginLayout();
        // Explicit breaks still split the text here, and the widest of the resulting lines counts.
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
        // Fitted cells take their natural width first and the flexible ones share what is left.
        // Across 300 points, a fitted cell of 60 leaves 240, which cells of flex 1 and 2 divide
        // into 80 and 160.
        std::vector<double> widths(r.cells.size(), 0.0);
        double fittedTotal = 0.0, totalFlex = 0.0;
        // The cell count serves as the mark for "no fitted cell seen yet", since it is not a valid
        // index.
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
        // When the fitted cells do not fit, the widest one alone gives way and its text wraps.
        // Across 100 points, cells of 70 and 50 exceed the width by 20, so the 70 becomes 50. It
        // does not go below 0, so a row whose other fitted cells are already too wide still runs
        // over the edge.
        if (fittedTotal > width && widest < r.cells.size())
            widths[widest] = std::max(0.0, width - (fittedTotal - widths[widest]));
        double left = width;
        for (std::size_t i = 0; i < r.cells.size(); ++i)
            if (r.cells[i].fitted) left -= widths[i];
        left = std::max(0.0, left);
        // The test of totalFlex avoids a division by zero; flexible cells then keep a width of 0.
        for (std::size_t i = 0; i < r.cells.size(); ++i)
            if (!r.cells[i].fitted && totalFlex > 0.0) widths[i] = left * std::max(0.0, r.cells[i].flex) / totalFlex;
        return widths;
    }

    // Centres the text vertically unless it asks for the top: text 12 high in a box of 30 starts 9
    // below the box's top. The horizontal alignment is not handled here, as it is part of the
    // layout's own text option.
    static PlacedText placedText(const ReportText &text, const QRectF &box, double inkHeight,
                                 std::shared_ptr<QTextLayout> layout) {
        const double top = (text.align & Qt::AlignTop) ? box.top() : box.top() + (box.height() - inkHeight) / 2.0;
        const QRectF ink(box.left(), top, box.width(), inkHeight);
        return PlacedText{box, ink, text, std::move(layout)};
    }

    // Works in two passes, because the height of the row is that of its tallest cell and the
    // vertical placement of every cell depends on it.
    double row(ReportPageLayout &page, const ReportRow &r, double x, double y, double width) {
        // A row without a fitted cell or a positive flex has no width to give out; it takes no
        // height and places no texts.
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
            page.texts.push_back(placedText(r.cells[i].text, QRectF(cells[i].left, y, cells[i].width, height),
                                            cells[i].height, std::move(cells[i].layout)));
        return height;
    }

    // Lays the rows out as if each one began at height 0, with x already final. appendReportTable
    // moves them down to their place, so the same row can be put on whichever page has room for
    // it.
    std::vector<ReportTableRowLayout> tableRows(const ReportTable &t, const std::vector<double> &edges) {
        std::vector<ReportTableRowLayout> out;
        if (edges.size() < 2) return out;
        const double x = edges.front(), width = edges.back() - edges.front();
        const double pad = t.padding;
        out.reserve(t.rows.size());
        for (const auto &r : t.rows) {
            struct Measured {
                double height;
                std::shared_ptr<QTextLayout> layout;
            };
            std::vector<Measured> cells;
            double height = 0.0;
            // Cells beyond the last column are dropped, and a short row leaves its remaining
            // columns blank.
            const size_t n = std::min(r.cells.size(), t.columnWidths.size());
            for (size_t i = 0; i < n; ++i) {
                double h = 0.0;
                // Padding is taken off both sides: a column from 100 to 160 with a padding of 4
                // leaves 52 for the text.
                auto layout = layoutText(r.cells[i], edges[i + 1] - edges[i] - 2 * pad, &h);
                cells.push_back({h, std::move(layout)});
                height = std::max(height, h);
            }
            ReportTableRowLayout laid;
            laid.height = height + 2 * pad;
            // The fill covers the padding as well, so neighbouring rows with a fill meet without a
            // gap.
            if (r.fill) laid.fills.push_back({QRectF(x, 0.0, width, laid.height), *r.fill});
            for (size_t i = 0; i < n; ++i) {
                const QRectF box(edges[i] + pad, pad, edges[i + 1] - edges[i] - 2 * pad, height);
                laid.texts.push_back(placedText(r.cells[i], box, cells[i].height, std::move(cells[i].layout)));
            }
            out.push_back(std::move(laid));
        }
        return out;
    }

    double table(ReportPageLayout &page, const ReportTable &t, double x, double y, double width) {
        const double total = std::accumulate(t.columnWidths.begin(), t.columnWidths.end(), 0.0);
        // An empty table still records a block of height 0, which keeps page.blocks in step with
        // the list of input blocks, one entry for each.
        if (total <= 0.0 || t.rows.empty()) {
            page.blocks.push_back({QRectF(x, y, width, 0.0), {}});
            return 0.0;
        }
        const std::vector<double> edges = reportTableColumnEdges(t.columnWidths, x, width);
        const std::vector<ReportTableRowLayout> rows = tableRows(t, edges);
        std::vector<const ReportTableRowLayout *> order;
        // These are pointers into `rows`, which must stay unchanged until appendReportTable has
        // copied from them.
        for (const auto &r : rows) order.push_back(&r);
        appendReportTable(page, order, edges, y);
        // The last block is the one that appendReportTable has just added.
        return page.blocks.back().box.height();
    }
};

namespace {

// Shifting the two rectangles is enough: the shared layout is drawn relative to the ink's corner
// and holds no page position.
PlacedText movedDown(PlacedText t, double dy) {
    t.box.translate(0.0, dy);
    t.ink.translate(0.0, dy);
    return t;
}

}  // namespace

ReportMeasurer::ReportMeasurer(const ReportFontFamilies &families, QPaintDevice *device)
    : d_(new Impl{families, device, device->logicalDpiY() / 72.0, {}}) {}

ReportMeasurer::~ReportMeasurer() = default;

double ReportMeasurer::scale() const { return d_->scale; }

// Measures without placing anything on a page, for callers that decide themselves where the rows
// go. The result is empty when the column widths add up to nothing.
std::vector<ReportTableRowLayout> ReportMeasurer::tableRows(const ReportTable &table, double left, double width) {
    const double total = std::accumulate(table.columnWidths.begin(), table.columnWidths.end(), 0.0);
    if (total <= 0.0) return {};
    return d_->tableRows(table, reportTableColumnEdges(table.columnWidths, left, width));
}

// The widths are proportions, not points. Widths of 1 and 3 from left 20 across 200 give the edges
// 20, 70 and 220. Without a positive total only the left edge is returned, which the table code
// takes as having no columns.
std::vector<double> reportTableColumnEdges(const std::vector<double> &columnWidths, double left, double width) {
    const double total = std::accumulate(columnWidths.begin(), columnWidths.end(), 0.0);
    std::vector<double> edges{left};
    if (total <= 0.0) return edges;
    for (double c : columnWidths) edges.push_back(edges.back() + width * std::max(0.0, c) / total);
    return edges;
}

// Expects at least one edge, since front() and back() are read before the size is tested;
// reportTableColumnEdges meets that in each case.
void appendReportTable(ReportPageLayout &page, const std::vector<const ReportTableRowLayout *> &rows,
                       const std::vector<double> &edges, double y) {
    const double x = edges.front(), width = edges.back() - edges.front();
    if (rows.empty() || edges.size() < 2) {
        page.blocks.push_back({QRectF(x, y, width, 0.0), {}});
        return;
    }
    double top = y;
    // Holds one edge more than there are rows: rows of 15 and 20 from y 100 give 100, 115 and 135.
    std::vector<double> rowEdges{top};
    for (const ReportTableRowLayout *r : rows) {
        for (const PlacedFill &f : r->fills) page.fills.push_back({f.box.translated(0.0, top), f.color});
        for (const PlacedText &t : r->texts) page.texts.push_back(movedDown(t, top));
        top += r->height;
        rowEdges.push_back(top);
    }
    // Drawing along the edges gives neighbouring rows one shared border instead of two on top of
    // each other. The same holds for the columns below, and the square ends close the outer
    // corners.
    for (double ry : rowEdges)
        page.lines.push_back({QPointF(x, ry), QPointF(x + width, ry), ReportTable::kBorder, true});
    for (double cx : edges) page.lines.push_back({QPointF(cx, y), QPointF(cx, top), ReportTable::kBorder, true});
    page.blocks.push_back({QRectF(x, y, width, top - y), std::move(rowEdges)});
}

// Copies a part onto a page, moved down by `dy`. page.scale is left as it is, so both layouts must
// have been measured at the same scale. The bottom of the content is taken from this part and not
// from the lowest one so far, so parts belong in order from top to bottom.
void appendReportLayout(ReportPageLayout &page, const ReportPageLayout &part, double dy) {
    for (const PlacedFill &f : part.fills) page.fills.push_back({f.box.translated(0.0, dy), f.color});
    for (const PlacedText &t : part.texts) page.texts.push_back(movedDown(t, dy));
    for (const PlacedLine &l : part.lines)
        page.lines.push_back({l.from + QPointF(0.0, dy), l.to + QPointF(0.0, dy), l.thickness, l.squareEnds});
    for (const PlacedBlock &b : part.blocks) {
        PlacedBlock moved{b.box.translated(0.0, dy), b.rowEdges};
        // Row edges are positions on the page, not offsets within the block, so they have to move
        // along with the box.
        for (double &e : moved.rowEdges) e += dy;
        page.blocks.push_back(std::move(moved));
    }
    page.contentBottom = part.contentBottom + dy;
}

// Keeps a running `y` and does not check it against the foot of the content area. Blocks that are
// too tall are placed all the same; contentBottom then lies below content.bottom(), and
// paintReportPage cuts what sticks out.
ReportPageLayout ReportMeasurer::page(const std::vector<ReportBlock> &blocks, const QRectF &content) {
    ReportPageLayout page;
    page.scale = d_->scale;
    double y = content.top();
    const double x = content.left();
    const double w = content.width();
    for (const auto &block : blocks) {
        if (const auto *t = std::get_if<ReportTable>(&block)) {
            // The table records its own block with its row edges, so the shared code at the end of
            // the loop is skipped to avoid a second entry.
            y += d_->table(page, *t, x, y, w);
            continue;
        }
        double h = 0.0;
        if (const auto *gap = std::get_if<ReportGap>(&block)) {
            h = std::max(0.0, gap->height);
        } else if (const auto *rule = std::get_if<ReportRule>(&block)) {
            // The band is the same for thin and thick rules, and the line runs through its middle,
            // so a change of thickness does not move the blocks below.
            h = ReportRule::kBand;
            const double mid = y + h / 2.0;
            page.lines.push_back({QPointF(x, mid), QPointF(x + w, mid), rule->thickness});
        } else if (const auto *r = std::get_if<ReportRow>(&block)) {
            h = d_->row(page, *r, x, y, w);
        } else if (const auto *rows = std::get_if<ReportRows>(&block)) {
            // Each row starts where the heights so far end, and the whole group becomes a single
            // block.
            for (const auto &line : rows->rows) h += d_->row(page, line, x, y + h, w);
        }
        page.blocks.push_back({QRectF(x, y, w, h), {}});
        y += h;
    }
    page.contentBottom = y;
    return page;
}

// For a single page with no need to keep the measurer: the page holds shared ownership of its
// layouts after the measurer is destroyed.
ReportPageLayout layoutReportPage(const std::vector<ReportBlock> &blocks, const QRectF &content,
                                  const ReportFontFamilies &families, QPaintDevice *device) {
    ReportMeasurer measurer(families, device);
    return measurer.page(blocks, content);
}

void paintReportPage(QPainter &painter, const ReportPageLayout &page, const QRectF &clip,
                     const QPointF &deviceOrigin) {
    const double k = page.scale;
    // The origin is subtracted before scaling. With an origin of (20, 20) and a scale of 10, the
    // point (20, 35) lands at (0, 150).
    auto toDevice = [&](const QPointF &p) { return (p - deviceOrigin) * k; };
    auto rectToDevice = [&](const QRectF &r) { return QRectF(toDevice(r.topLeft()), r.size() * k); };

    painter.save();
    painter.setClipRect(rectToDevice(clip));
    // Fills go first so that texts and borders are painted over them.
    for (const auto &f : page.fills) painter.fillRect(rectToDevice(f.box), f.color);
    for (const auto &t : page.texts) {
        if (t.text.text.isEmpty()) continue;
        painter.setPen(t.text.style.color);
        const QPointF origin = toDevice(t.ink.topLeft());
        // Text that ends above the foot is drawn in one go; the rest needs a decision line by
        // line.
        if (t.ink.bottom() <= clip.bottom()) {
            t.layout->draw(&painter, origin);
            continue;
        }
        // Lines whose baseline is below the foot would be cut by the clip
        // but still be in the document's text: leave them out.
        const double foot = (clip.bottom() - t.ink.top()) * k;
        for (int i = 0; i < t.layout->lineCount(); ++i) {
            const QTextLine line = t.layout->lineAt(i);
            // Lines run downwards, so the first baseline below the foot ends the loop. With the
            // foot at 100, a line at 90 with an ascent of 15 has its baseline at 105 and is left
            // out.
            if (line.y() + line.ascent() > foot) break;
            line.draw(&painter, origin);
        }
    }
    for (const auto &l : page.lines) {
        // A square cap extends the line by half its thickness at both ends, which fills the
        // corners of table borders; a flat cap keeps rules exactly as wide as the content.
        QPen pen(Qt::black, l.thickness * k, Qt::SolidLine, l.squareEnds ? Qt::SquareCap : Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(toDevice(l.from), toDevice(l.to));
    }
    painter.restore();
}

}  // namespace orrin
