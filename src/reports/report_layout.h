#pragma once
// The page content of a report: a column of blocks (gaps, rules, rows of
// flexible cells, bordered tables) laid out from the top of the content area.
// A page is first measured into a list of positioned items, in points, and
// then painted; measuring needs only the paint device (for font metrics), so
// the geometry can be checked without producing a PDF.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QPaintDevice;
class QPainter;
class QTextLayout;

namespace orrin {

enum class ReportFace { Regular, Bold };

// What a text does not set is the page's default style: regular face, 12 pt, black.
struct ReportTextStyle {
    ReportFace face = ReportFace::Regular;
    double size = 12.0;
    QColor color = Qt::black;
};

// A text inside its cell. It starts at the left edge (or the given alignment)
// and wraps onto further lines when wider than the cell; "\n" breaks a line.
// Vertically it is centred in its cell unless the alignment says Qt::AlignTop.
struct ReportText {
    ReportText() = default;
    ReportText(QString t, ReportTextStyle s = {}, Qt::Alignment a = Qt::AlignLeft, double gap = 0.0)
        : text(std::move(t)), style(std::move(s)), align(a), lineGap(gap) {}
    QString text;
    ReportTextStyle style;
    Qt::Alignment align = Qt::AlignLeft;
    // Extra room in points before each line that follows a "\n".
    double lineGap = 0.0;
};

// A slot of a row. A flexible slot's share of the width left by the fitted
// ones is flex / sum of flexes. A fitted slot takes the width its text needs
// on unbroken lines; when the fitted slots need more than the row has, the
// widest of them takes what the others leave and wraps.
struct ReportCell {
    ReportText text;
    double flex = 1.0;
    bool fitted = false;
};

// A line of cells, each centred vertically on the line's height (the tallest cell).
struct ReportRow {
    std::vector<ReportCell> cells;
};

// Lines stacked with no room between them (a block of a grid).
struct ReportRows {
    std::vector<ReportRow> rows;
};

// Empty room of a fixed height.
struct ReportGap {
    double height = 0.0;
};

// A black line across the whole width, centred in a band of fixed height.
struct ReportRule {
    double thickness = 1.0;
    static constexpr double kBand = 16.0;
};

struct ReportTableRow {
    std::vector<ReportText> cells;
    std::optional<QColor> fill;
};

// A table with 1 pt black borders around and between its cells. Column
// widths are relative; every cell has `padding` of inner space on each side.
struct ReportTable {
    std::vector<double> columnWidths;
    std::vector<ReportTableRow> rows;
    double padding = 4.0;
    static constexpr double kBorder = 1.0;
};

using ReportBlock = std::variant<ReportGap, ReportRule, ReportRow, ReportRows, ReportTable>;

// The two faces a report writes with, already registered with the font database.
struct ReportFontFamilies {
    QString regular;
    QString bold;
};

QFont reportFont(const ReportFontFamilies &families, const ReportTextStyle &style);

// One positioned thing to paint. Rectangles are in points from the page's top-left corner.
struct PlacedText {
    QRectF box;          // the cell the text was laid out in
    QRectF ink;          // where its lines are (inside box)
    ReportText text;
    std::shared_ptr<QTextLayout> layout;  // lines at device scale, relative to ink.topLeft()
};
struct PlacedLine {
    QPointF from;
    QPointF to;
    double thickness = 1.0;
    bool squareEnds = false;  // table borders close their corners
};
struct PlacedFill {
    QRectF box;
    QColor color;
};

struct PlacedBlock {
    QRectF box;                    // the room the block takes in the column
    std::vector<double> rowEdges;  // a table: the top of each row, then its bottom
};

struct ReportPageLayout {
    std::vector<PlacedFill> fills;
    std::vector<PlacedText> texts;
    std::vector<PlacedLine> lines;
    std::vector<PlacedBlock> blocks;  // one per block, in order
    double contentBottom = 0.0;       // bottom of the last block
    double scale = 1.0;               // device pixels per point
};

// Measures `blocks` into the content area `content` (points). `device` gives
// the font metrics; its resolution decides the scale of the text layouts.
ReportPageLayout layoutReportPage(const std::vector<ReportBlock> &blocks, const QRectF &content,
                                  const ReportFontFamilies &families, QPaintDevice *device);

// One row of a table measured on its own, from the row's top edge at y = 0:
// its height (inner space included) and what it paints but its borders.
struct ReportTableRowLayout {
    double height = 0.0;
    std::vector<PlacedFill> fills;
    std::vector<PlacedText> texts;
};

// Measures for one document: cells of the same text, style and width share
// one text layout across every page and part it measures.
class ReportMeasurer {
public:
    ReportMeasurer(const ReportFontFamilies &families, QPaintDevice *device);
    ~ReportMeasurer();
    ReportMeasurer(const ReportMeasurer &) = delete;
    ReportMeasurer &operator=(const ReportMeasurer &) = delete;

    // As layoutReportPage.
    ReportPageLayout page(const std::vector<ReportBlock> &blocks, const QRectF &content);
    // Each row of `table` laid across `width` points from `left`.
    std::vector<ReportTableRowLayout> tableRows(const ReportTable &table, double left, double width);
    double scale() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The edges of a table's columns across `width` points from `left`.
std::vector<double> reportTableColumnEdges(const std::vector<double> &columnWidths, double left, double width);

// Appends measured rows to `page` as one table whose top is at `top`: the
// rows' fills and texts moved down to their places, the borders around and
// between the cells, and its block with the row edges.
void appendReportTable(ReportPageLayout &page, const std::vector<const ReportTableRowLayout *> &rows,
                       const std::vector<double> &columnEdges, double top);

// Appends everything of `part` to `page`, moved down by `dy` points; the
// page's content bottom becomes the part's.
void appendReportLayout(ReportPageLayout &page, const ReportPageLayout &part, double dy);

// Paints a measured page onto `painter`, whose device is the one the page was
// measured for and whose coordinates are device pixels with (0, 0) at the page
// point `deviceOrigin` (the top-left corner of a printer's paint area).
// Nothing outside `clip` (points) is painted: a page too tall for its area is
// cut, not continued, and of a text that reaches past the clip's foot only
// the lines whose baseline is above it are written.
void paintReportPage(QPainter &painter, const ReportPageLayout &page, const QRectF &clip,
                     const QPointF &deviceOrigin = QPointF());

}  // namespace orrin
