/*
 * Turns tank records into a paged PDF table and saves it. Records are sorted by id and reduced to
 * lines, which tankReportParts arranges as a heading, a header row with data rows, and a tail with
 * totals and signatures. From there tankReportPageBlocks puts a range of rows on one page as
 * blocks, while the PDF route, tankReportPages, measures the parts, cuts rows that are too tall,
 * asks tankReportPageSpans where to break and assembles the pages. The generate functions take the
 * column layout from the first tank and stop before building anything when there are no tanks.
 */
#include "reports/tank_report.h"

#include "core/number_text.h"
#include "core/rounding.h"
#include "data/storage.h"
#include "reports/report_document.h"

#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <utility>

namespace orrin {

namespace {

const QString kVolumeMethod = QStringLiteral("Correction to volume");

const ReportTextStyle kTitle{ReportFace::Regular, 18.0, Qt::black};
const ReportTextStyle kHeading{ReportFace::Bold, 12.0, Qt::black};
const ReportTextStyle kHeaderCell{ReportFace::Bold, 10.0, Qt::black};
const ReportTextStyle kRowCell{ReportFace::Regular, 10.0, Qt::black};
const ReportTextStyle kEmptyTotalCell{ReportFace::Regular, 12.0, Qt::black};
const QColor kHeaderFill(0xE0, 0xE0, 0xE0);
constexpr Qt::Alignment kCellAlign = Qt::AlignLeft | Qt::AlignTop;

ReportText cellText(const QString &text, const ReportTextStyle &style) { return ReportText{text, style, kCellAlign}; }

// A stored value as the tank screens stored it; nothing for a missing one.
QString valueText(const std::optional<double> &v) { return v ? numberQText(*v) : QString(); }

// A sum rounded to two decimals, printed without trailing zeros (30.75, 150.0).
QString sumText(double sum) { return numberQText(roundTo(sum, 2)); }

// The column order here must match lineRow, totalsRow and tankReportColumnWidths: seven columns in
// the Sounding layout, six in the Volume layout, which has no "Correct sounding, m".
ReportTableRow headerRow(TankReportLayout layout) {
    ReportTableRow row;
    row.fill = kHeaderFill;
    QStringList headers{QStringLiteral("Tank"), QStringLiteral("Sounding, m"), QStringLiteral("Density, t/m3"),
                        QStringLiteral("TT, m")};
    if (layout == TankReportLayout::Sounding) headers << QStringLiteral("Correct sounding, m");
    headers << QStringLiteral("T.Volume, m3") << QStringLiteral("T.Weight, mt");
    for (const QString &h : headers) row.cells.push_back(cellText(h, kHeaderCell));
    return row;
}

ReportTableRow lineRow(TankReportLayout layout, const TankReportLine &line) {
    ReportTableRow row;
    row.cells.push_back(cellText(line.title, kRowCell));
    row.cells.push_back(cellText(valueText(line.sounding), kRowCell));
    row.cells.push_back(cellText(valueText(line.density), kRowCell));
    row.cells.push_back(cellText(valueText(line.trueTrim), kRowCell));
    if (layout == TankReportLayout::Sounding) row.cells.push_back(cellText(valueText(line.correctSounding), kRowCell));
    row.cells.push_back(cellText(valueText(line.volume), kRowCell));
    row.cells.push_back(cellText(valueText(line.weight), kRowCell));
    return row;
}

ReportTableRow totalsRow(TankReportLayout layout, double volumeSum, double weightSum) {
    ReportTableRow row;
    row.cells.push_back(cellText(QStringLiteral("Total"), kHeaderCell));
    // The blanks push the sums under the volume and weight columns: 1 + 4 + 2 = 7 cells in the
    // Sounding layout, 1 + 3 + 2 = 6 in the other.
    const int empty = layout == TankReportLayout::Sounding ? 4 : 3;
    for (int i = 0; i < empty; ++i) row.cells.push_back(cellText(QString(), kEmptyTotalCell));
    row.cells.push_back(cellText(sumText(volumeSum), kHeaderCell));
    row.cells.push_back(cellText(sumText(weightSum), kHeaderCell));
    return row;
}

// Takes the tanks by value, so the sort works on a copy and the caller's order is untouched.
template <class Tank>
std::vector<TankReportLine> sortedLines(std::vector<Tank> tanks) {
    sortById(tanks);
    std::vector<TankReportLine> lines;
    lines.reserve(tanks.size());
    for (const Tank &t : tanks) lines.push_back(tankReportLine(t));
    return lines;
}

// Folds the tanks with one of the add functions and does no rounding; sumText rounds the finished
// sum once. Three tanks of 0.004 give 0.012 and print as 0.01, where rounding tank by tank would
// have given 0.
template <class Tank, class Add>
double sumOf(const std::vector<Tank> &tanks, Add add) {
    double sum = 0.0;
    for (const Tank &t : tanks) sum = add(sum, t);
    return sum;
}

// The vessel name is empty for oil, so the heading prints "Name of vessel: " with nothing after
// it.
TankReportHeading oilHeading(const QString &dateText, const QString &timeText, const QString &port) {
    return {QStringLiteral("Oil Report"), QString(), port, dateText, timeText};
}

TankReportHeading ballastHeading(const QString &shipTitle, const QString &dateText, const QString &timeText,
                                 const QString &port) {
    return {QStringLiteral("Ballast Report"), shipTitle, port, dateText, timeText};
}

TankReportParts oilParts(TankReportLayout layout, const std::vector<Oil> &tanks, const QString &dateText,
                         const QString &timeText, const QString &port) {
    return tankReportParts(layout, oilHeading(dateText, timeText, port), sortedLines(tanks),
                           sumOf(tanks, addOilTankVolume), sumOf(tanks, addOilTankWeight));
}

TankReportParts ballastParts(TankReportLayout layout, const std::vector<BallastTank> &tanks, const QString &shipTitle,
                             const QString &dateText, const QString &timeText, const QString &port) {
    return tankReportParts(layout, ballastHeading(shipTitle, dateText, timeText, port), sortedLines(tanks),
                           sumOf(tanks, addBallastTankVolume), sumOf(tanks, addBallastTankWeight));
}

// Puts all rows on one page without measuring them; a long table is split only on the way through
// tankReportPages.
std::vector<ReportBlock> wholePage(const TankReportParts &parts) {
    return tankReportPageBlocks(parts, 0, parts.rows.size(), true, true);
}

std::vector<ReportBlock> oilPage(TankReportLayout layout, const std::vector<Oil> &tanks, const QString &dateText,
                                 const QString &timeText, const QString &port) {
    return wholePage(oilParts(layout, tanks, dateText, timeText, port));
}

// The layout goes in as a callback because the pages can be worked out only with a measurer, which
// the document builder supplies.
QByteArray buildTankReport(const TankReportParts &parts, const QString &title, const ReportFontFiles &fonts) {
    return buildPagedReportDocument([&](ReportMeasurer &measurer) { return tankReportPages(parts, measurer); },
                                    fonts, title);
}

std::vector<ReportBlock> ballastPage(TankReportLayout layout, const std::vector<BallastTank> &tanks,
                                     const QString &shipTitle, const QString &dateText, const QString &timeText,
                                     const QString &port) {
    return wholePage(ballastParts(layout, tanks, shipTitle, dateText, timeText, port));
}

// Within a hair of the foot is on the page.
constexpr double kPageSlack = 0.01;

// A table row cut where its text reaches `textHeight` points: the lines of
// each cell that end within it, and the rest of each cell. Nothing when no
// cell has a line that fits or none has more.
std::optional<std::pair<ReportTableRow, ReportTableRow>> cutRow(const ReportTableRow &row,
                                                                const ReportTableRowLayout &laid,
                                                                double textHeight, double scale) {
    // Both pieces start as copies of the row, so they keep its fill, cell styles and number of
    // cells; just the texts change below.
    ReportTableRow first = row, rest = row;
    bool fits = false, more = false;
    const std::size_t n = std::min(row.cells.size(), laid.texts.size());
    for (std::size_t i = 0; i < n; ++i) {
        const QString &text = row.cells[i].text;
        const QTextLayout *layout = laid.texts[i].layout.get();
        // Starts at the end of the text, so a cell whose lines all fit, or which has no layout,
        // goes whole into the first piece and leaves an empty cell in the rest.
        qsizetype at = text.size();
        for (int k = 0; layout && k < layout->lineCount(); ++k) {
            const QTextLine line = layout->lineAt(k);
            if ((line.y() + line.height()) / scale > textHeight + kPageSlack) {
                at = line.textStart();
                break;
            }
        }
        first.cells[i].text = text.left(at);
        // A newline right before the cut could add an empty line to the first piece, and the cut
        // already separates the two texts.
        if (first.cells[i].text.endsWith(QLatin1Char('\n'))) first.cells[i].text.chop(1);
        rest.cells[i].text = text.mid(at);
        fits = fits || at > 0;
        more = more || at < text.size();
    }
    // `fits` means the rest has lost some text, `more` that the first piece has. Requiring both
    // makes each piece shorter than the row it came from, so the caller's repeated cutting comes
    // to an end.
    if (!fits || !more) return std::nullopt;
    return std::make_pair(std::move(first), std::move(rest));
}

}  // namespace

// Needs the exact method text for the Volume layout; a missing value or any other text gives the
// Sounding layout.
TankReportLayout tankReportLayout(const std::optional<QString> &selectInterp) {
    return selectInterp && *selectInterp == kVolumeMethod ? TankReportLayout::Volume : TankReportLayout::Sounding;
}

// Returns one width per column of headerRow. Both lists add up to 7, so without the "Correct
// sounding, m" column its share goes to the tank's title and the other columns keep theirs.
std::vector<double> tankReportColumnWidths(TankReportLayout layout) {
    if (layout == TankReportLayout::Sounding) return std::vector<double>(7, 1.0);
    return {2.0, 1.0, 1.0, 1.0, 1.0, 1.0};
}

// For oil the volume column is fed from weightM3. The values are given by position and must follow
// the order of TankReportLine's fields; as most of them are numbers, two swapped ones would still
// compile.
TankReportLine tankReportLine(const Oil &t) {
    return {t.title, t.sounding, t.density, t.trueTrim, t.correctSounding, t.weightM3, t.weight};
}

TankReportLine tankReportLine(const BallastTank &t) {
    return {t.title, t.sounding, t.density, t.trueTrim, t.correctSounding, t.totalVolume, t.totalWeight};
}

// Keeps the heading, rows and tail apart so that the paging code can repeat the header row and
// place the tail by itself. The lines keep the order they come in, and the sums are printed as
// given, not worked out from the lines.
TankReportParts tankReportParts(TankReportLayout layout, const TankReportHeading &heading,
                                const std::vector<TankReportLine> &lines, double volumeSum, double weightSum) {
    TankReportParts parts;
    std::vector<ReportBlock> &head = parts.heading;
    head.push_back(ReportRow{{ReportCell{ReportText{heading.title, kTitle, Qt::AlignHCenter}, 1.0}}});
    head.push_back(ReportGap{10});
    head.push_back(ReportRule{1});
    head.push_back(ReportGap{10});

    // The vessel and port block at the left takes the width it needs, the
    // date line ends at the right margin, centred on the block's height, and
    // the room between them is flexible. A name too long for the line wraps
    // inside the block; the date line stays whole.
    const QString block = QStringLiteral("Name of vessel: ") + heading.vesselName + QStringLiteral("\nPort: ") +
                          heading.port;
    const QString date = QStringLiteral("Date: ") + heading.dateText + QStringLiteral(" | ") + heading.timeText;
    head.push_back(ReportRow{{ReportCell{ReportText{block, kHeading, Qt::AlignLeft, 5.0}, 0.0, true},
                              ReportCell{ReportText{QString(), kHeading}, 1.0},
                              ReportCell{ReportText{date, kHeading, Qt::AlignRight}, 0.0, true}}});
    head.push_back(ReportGap{10});
    head.push_back(ReportRule{1});
    head.push_back(ReportGap{20});

    parts.columnWidths = tankReportColumnWidths(layout);
    parts.header = headerRow(layout);
    for (const TankReportLine &line : lines) parts.rows.push_back(lineRow(layout, line));

    std::vector<ReportBlock> &tail = parts.tail;
    tail.push_back(ReportGap{10});
    // The totals are a table of their own, so they can move to another page with the tail. Sharing
    // the column widths keeps the sums lined up under the main table's columns.
    ReportTable totals;
    totals.columnWidths = parts.columnWidths;
    totals.rows.push_back(totalsRow(layout, volumeSum, weightSum));
    tail.push_back(totals);
    tail.push_back(ReportGap{20});
    tail.push_back(ReportRule{1});
    tail.push_back(ReportGap{40});
    // The empty middle cell keeps the two signature lines apart; the shares are 2, 1 and 2.
    tail.push_back(ReportRow{{ReportCell{ReportText{QStringLiteral("Chief Officer ____________"), kHeading}, 2.0},
                              ReportCell{ReportText{QString(), kHeading}, 1.0},
                              ReportCell{ReportText{QStringLiteral("Surveyor ____________"), kHeading}, 2.0}}});
    return parts;
}

// The rows run from firstRow up to but not including endRow, and firstRow <= endRow <= rows.size()
// must hold, as the iterators are not checked. The header row goes in even when the range is
// empty.
std::vector<ReportBlock> tankReportPageBlocks(const TankReportParts &parts, std::size_t firstRow, std::size_t endRow,
                                              bool heading, bool tail) {
    std::vector<ReportBlock> page;
    if (heading) page = parts.heading;
    ReportTable table;
    table.columnWidths = parts.columnWidths;
    table.rows.push_back(parts.header);
    table.rows.insert(table.rows.end(), parts.rows.begin() + std::ptrdiff_t(firstRow),
                      parts.rows.begin() + std::ptrdiff_t(endRow));
    page.push_back(std::move(table));
    if (tail) page.insert(page.end(), parts.tail.begin(), parts.tail.end());
    return page;
}

std::vector<ReportBlock> tankReportPage(TankReportLayout layout, const TankReportHeading &heading,
                                        const std::vector<TankReportLine> &lines, double volumeSum,
                                        double weightSum) {
    const TankReportParts parts = tankReportParts(layout, heading, lines, volumeSum, weightSum);
    return tankReportPageBlocks(parts, 0, parts.rows.size(), true, true);
}

// Plans the page breaks from heights alone. First it tries everything on one page; failing that,
// it fills pages row by row and then finds a place for the tail. The spans follow each other
// without gaps, and the last one carries the tail.
std::vector<TankReportPageSpan> tankReportPageSpans(const TankReportHeights &h, double pageHeight,
                                                    double footerRoom) {
    const std::size_t rowCount = h.rows.size();
    double whole = h.heading + h.tail + (rowCount > 0 ? h.header : 0.0);
    for (double r : h.rows) whole += r;
    // A report that fits on one page may use the full height, footer room included. With a heading
    // of 100, a header of 20, ten rows of 20 and a tail of 150 the whole is 470, which fits a page
    // of 700.
    if (whole <= pageHeight + kPageSlack) return {{0, rowCount, true, true}};

    // Once there are several pages, each gives up the footer room. With a page of 700, a footer of
    // 30, a heading of 100, a header of 20 and forty rows of 20, the first page holds 27 rows (100
    // + 20 + 540 = 660) and the second takes the other 13.
    const double room = pageHeight - footerRoom + kPageSlack;
    std::vector<TankReportPageSpan> pages{{0, 0, true, false}};
    double used = h.heading;
    for (std::size_t row = 0; row < rowCount; ++row) {
        TankReportPageSpan *page = &pages.back();
        const bool empty = page->firstRow == page->endRow && !page->heading;
        // The header row is charged together with the first row on a page, so it is never left
        // standing without a row under it.
        const double need = (page->firstRow == page->endRow ? h.header : 0.0) + h.rows[row];
        // If not even the first row fits below the heading, the heading stays alone on its page.
        // On a new page the row is placed without another test, so one taller than the page still
        // gets its place.
        if (!empty && used + need > room) {
            pages.push_back({row, row, false, false});
            // push_back may move the vector's contents, so the pointer has to be taken again.
            page = &pages.back();
            used = 0.0;
        }
        if (page->firstRow == page->endRow) {
            page->firstRow = row;
            used += h.header;
        }
        page->endRow = row + 1;
        used += h.rows[row];
    }

    TankReportPageSpan &last = pages.back();
    const bool lastHasRows = last.firstRow < last.endRow;
    // The tail stays on the last page if it fits. Otherwise the last row moves over with it,
    // provided another row stays behind and header, row and tail fit together; failing that, the
    // tail gets a page to itself. With room for 670 and 27 rows filling 660, a tail of 150 does
    // not fit, so the spans become rows 0 to 25 and then row 26 with the tail.
    if (used + h.tail <= room || (!lastHasRows && !last.heading)) {
        last.tail = true;
    } else if (last.endRow - last.firstRow > 1 && h.header + h.rows[last.endRow - 1] + h.tail <= room) {
        // `last` refers into `pages`, so the row is given up before push_back, after which the
        // reference may no longer be valid.
        --last.endRow;
        pages.push_back({last.endRow, last.endRow + 1, false, true});
    } else {
        // The empty row range makes tankReportPages leave out the table, header row included.
        pages.push_back({rowCount, rowCount, false, true});
    }
    return pages;
}

// Works in four steps: measure the parts, cut the rows that are too tall, plan the spans from the
// heights, then place the measured pieces. The cutting must come before the planning, since it
// changes the number of rows.
std::vector<ReportPageLayout> tankReportPages(const TankReportParts &parts, ReportMeasurer &measurer) {
    const QRectF area = reportContentArea();
    // Each part measured once, at the top of the content area; a page moves
    // them down to their places.
    const ReportPageLayout heading = measurer.page(parts.heading, area);
    const ReportPageLayout tail = measurer.page(parts.tail, area);
    ReportTable table;
    table.columnWidths = parts.columnWidths;
    table.rows.reserve(parts.rows.size() + 1);
    // Index 0 is the header row, both here and in `rows`, so data row n sits at n + 1. The two
    // lists must stay parallel, because the cutting below reads a row's text from one and its
    // layout from the other.
    table.rows.push_back(parts.header);
    table.rows.insert(table.rows.end(), parts.rows.begin(), parts.rows.end());
    const std::vector<double> columns = reportTableColumnEdges(table.columnWidths, area.left(), area.width());
    std::vector<ReportTableRowLayout> rows = measurer.tableRows(table, area.left(), area.width());

    // A row taller than a page under the head row continues on the next:
    // it is cut after the last lines that fit.
    const double room = area.height() - ReportPage::kFooterRoom;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // The first piece is measured and tested again, as it may still be too tall. The rest is
        // inserted right after it, so the outer loop reaches it next and a row needing three pages
        // is cut twice.
        while (rows.front().height + rows[i].height > room + kPageSlack) {
            // The padding above and below the text comes off as well: with room for 670, a header
            // of 20 and a padding of 4, the text may take 642.
            const double textRoom = room - rows.front().height - 2 * table.padding;
            auto pieces = cutRow(table.rows[i], rows[i], textRoom, measurer.scale());
            if (!pieces) break;
            ReportTable cut;
            cut.columnWidths = table.columnWidths;
            cut.padding = table.padding;
            cut.rows = {pieces->first, pieces->second};
            // The old layout describes the uncut text, so both pieces are laid out anew. `cut`
            // holds copies, which is why the pieces can be moved into the table afterwards.
            std::vector<ReportTableRowLayout> laid = measurer.tableRows(cut, area.left(), area.width());
            table.rows[i] = std::move(pieces->first);
            table.rows.insert(table.rows.begin() + std::ptrdiff_t(i + 1), std::move(pieces->second));
            rows[i] = std::move(laid[0]);
            rows.insert(rows.begin() + std::ptrdiff_t(i + 1), std::move(laid[1]));
        }
    }

    TankReportHeights heights;
    // The parts were measured at the top of the content area, so their bottoms turn into heights
    // once that top is taken off.
    heights.heading = heading.contentBottom - area.top();
    heights.header = rows.empty() ? 0.0 : rows.front().height;
    for (std::size_t i = 1; i < rows.size(); ++i) heights.rows.push_back(rows[i].height);
    heights.tail = tail.contentBottom - area.top();

    std::vector<ReportPageLayout> pages;
    // Row numbers in the spans count the rows after cutting, so a piece of a cut row counts as a
    // row of its own.
    for (const TankReportPageSpan &span : tankReportPageSpans(heights, area.height(), ReportPage::kFooterRoom)) {
        ReportPageLayout page;
        page.scale = measurer.scale();
        page.contentBottom = area.top();
        if (span.heading) appendReportLayout(page, heading, 0.0);
        if (span.firstRow < span.endRow && !rows.empty()) {
            // These pointers lead into `rows`, which must not change size while pages are being
            // assembled. The header comes first, so it is repeated on each page that shows rows.
            std::vector<const ReportTableRowLayout *> shown{&rows.front()};
            for (std::size_t i = span.firstRow; i < span.endRow; ++i) shown.push_back(&rows[i + 1]);
            appendReportTable(page, shown, columns, page.contentBottom);
            page.contentBottom = page.blocks.back().box.bottom();
        }
        // The tail was measured at the top of the area and moves down by the height already used:
        // with the top at 40 and the content ending at 300, by 260.
        if (span.tail) appendReportLayout(page, tail, page.contentBottom - area.top());
        pages.push_back(std::move(page));
    }
    return pages;
}

// The single-row functions go through the same lineRow as the full report, so their cells cannot
// drift apart from it.
ReportTableRow oilReportRowSoundingLayout(const Oil &tank) {
    return lineRow(TankReportLayout::Sounding, tankReportLine(tank));
}
ReportTableRow oilReportRowVolumeLayout(const Oil &tank) {
    return lineRow(TankReportLayout::Volume, tankReportLine(tank));
}
ReportTableRow ballastReportRowSoundingLayout(const BallastTank &tank) {
    return lineRow(TankReportLayout::Sounding, tankReportLine(tank));
}
ReportTableRow ballastReportRowVolumeLayout(const BallastTank &tank) {
    return lineRow(TankReportLayout::Volume, tankReportLine(tank));
}

// A missing value counts as zero in the sums, though its own cell in the table stays blank.
double addOilTankVolume(double sum, const Oil &tank) { return sum + tank.weightM3.value_or(0.0); }
double addOilTankWeight(double sum, const Oil &tank) { return sum + tank.weight.value_or(0.0); }
double addBallastTankVolume(double sum, const BallastTank &tank) { return sum + tank.totalVolume.value_or(0.0); }
double addBallastTankWeight(double sum, const BallastTank &tank) { return sum + tank.totalWeight.value_or(0.0); }

// The page functions leave the caller's tanks as they are, since sortedLines sorts a copy.
std::vector<ReportBlock> oilReportPageSoundingLayout(const std::vector<Oil> &tanks, const QString &dateText,
                                                     const QString &timeText, const QString &port) {
    return oilPage(TankReportLayout::Sounding, tanks, dateText, timeText, port);
}
std::vector<ReportBlock> oilReportPageVolumeLayout(const std::vector<Oil> &tanks, const QString &dateText,
                                                   const QString &timeText, const QString &port) {
    return oilPage(TankReportLayout::Volume, tanks, dateText, timeText, port);
}
std::vector<ReportBlock> ballastReportPageSoundingLayout(const std::vector<BallastTank> &tanks,
                                                         const QString &shipTitle, const QString &dateText,
                                                         const QString &timeText, const QString &port) {
    return ballastPage(TankReportLayout::Sounding, tanks, shipTitle, dateText, timeText, port);
}
std::vector<ReportBlock> ballastReportPageVolumeLayout(const std::vector<BallastTank> &tanks,
                                                       const QString &shipTitle, const QString &dateText,
                                                       const QString &timeText, const QString &port) {
    return ballastPage(TankReportLayout::Volume, tanks, shipTitle, dateText, timeText, port);
}

// Sorts the caller's vector itself, so the new order is visible after the call; the sums are then
// added up in id order too.
QByteArray buildOilReportSoundingLayout(std::vector<Oil> &tanks, const QString &dateText, const QString &timeText,
                                        const QString &port, const ReportFontFiles &fonts) {
    sortById(tanks);
    return buildTankReport(oilParts(TankReportLayout::Sounding, tanks, dateText, timeText, port), oilReportTitle(),
                           fonts);
}
QByteArray buildOilReportVolumeLayout(std::vector<Oil> &tanks, const QString &dateText, const QString &timeText,
                                      const QString &port, const ReportFontFiles &fonts) {
    sortById(tanks);
    return buildTankReport(oilParts(TankReportLayout::Volume, tanks, dateText, timeText, port), oilReportTitle(),
                           fonts);
}
QByteArray buildBallastReportSoundingLayout(std::vector<BallastTank> &tanks, const QString &shipTitle,
                                            const QString &dateText, const QString &timeText, const QString &port,
                                            const ReportFontFiles &fonts) {
    sortById(tanks);
    return buildTankReport(ballastParts(TankReportLayout::Sounding, tanks, shipTitle, dateText, timeText, port),
                           ballastReportTitle(shipTitle), fonts);
}
QByteArray buildBallastReportVolumeLayout(std::vector<BallastTank> &tanks, const QString &shipTitle,
                                          const QString &dateText, const QString &timeText, const QString &port,
                                          const ReportFontFiles &fonts) {
    sortById(tanks);
    return buildTankReport(ballastParts(TankReportLayout::Volume, tanks, shipTitle, dateText, timeText, port),
                           ballastReportTitle(shipTitle), fonts);
}

QString oilReportTitle() { return QStringLiteral("Oil Report"); }
// Names the document as a whole. On the page the heading prints "Ballast Report" and the vessel's
// name apart, from ballastHeading.
QString ballastReportTitle(const QString &shipTitle) {
    return QStringLiteral("Ballast Report \u2013 ") + shipTitle;
}

// Gives the name without an extension; reportFilePath adds ".pdf".
QString oilReportName(const QString &dateText) { return QStringLiteral("oil_report_") + dateText; }

QString ballastReportName(const QString &shipTitle, const QString &dateText) {
    return QStringLiteral("ballast_") + shipTitle + QStringLiteral("_report_") + dateText;
}

// Returns the saved file's path, or an empty text when there are no tanks, no PDF came out or
// nothing was saved. No folder is asked for until the PDF is ready.
QString generateOilReport(const std::vector<Oil> &boxTanks, const QString &dateText, const QString &timeText,
                          const QString &port, const FolderChooser &chooser) {
    if (boxTanks.empty()) return {};
    // The build functions sort in place, hence the copy. The layout is read before that sort, so
    // the first tank in box order, not the one with the lowest id, decides the columns for the
    // whole report.
    std::vector<Oil> tanks = boxTanks;
    const QByteArray bytes = tankReportLayout(tanks.front().selectInterp) == TankReportLayout::Volume
                                 ? buildOilReportVolumeLayout(tanks, dateText, timeText, port)
                                 : buildOilReportSoundingLayout(tanks, dateText, timeText, port);
    if (bytes.isEmpty()) return {};
    return saveReportPdf(oilReportName(dateText), bytes, chooser);
}

QString generateOilReport(const TypedBox<Oil> &oilBox, const QString &dateText, const QString &timeText,
                          const QString &port, const FolderChooser &chooser) {
    return generateOilReport(oilBox.values(), dateText, timeText, port, chooser);
}

QString generateBallastReport(const std::vector<BallastShip> &ships, const std::vector<BallastTank> &boxTanks,
                              qint64 shipId, const QString &dateText, const QString &timeText, const QString &port,
                              const FolderChooser &chooser) {
    const BallastShip *ship = nullptr;
    for (const BallastShip &s : ships)
        if (recordIdEquals(s, shipId)) {
            ship = &s;
            break;
        }
    // An unknown ship ends the run here, and a ship without tanks does so below, both before the
    // user is asked for a folder.
    if (!ship) return {};
    std::vector<BallastTank> tanks;
    for (const BallastTank &t : boxTanks)
        if (isTankOfShip(t, shipId)) tanks.push_back(t);
    if (tanks.empty()) return {};
    // The ship's first tank in box order sets the layout for all its tanks, even if others were
    // stored with a different method.
    const QByteArray bytes = tankReportLayout(tanks.front().selectInterp) == TankReportLayout::Volume
                                 ? buildBallastReportVolumeLayout(tanks, ship->title, dateText, timeText, port)
                                 : buildBallastReportSoundingLayout(tanks, ship->title, dateText, timeText, port);
    if (bytes.isEmpty()) return {};
    // saveReportPdf makes the name safe: a title with separators or ".."
    // can never lead the file out of the chosen folder.
    return saveReportPdf(ballastReportName(ship->title, dateText), bytes, chooser);
}

QString generateBallastReport(const TypedBox<BallastShip> &shipBox, const TypedBox<BallastTank> &tankBox,
                              qint64 shipId, const QString &dateText, const QString &timeText, const QString &port,
                              const FolderChooser &chooser) {
    // What values() returns lasts until the whole call is over, so the pointer to the ship taken
    // inside stays valid.
    return generateBallastReport(shipBox.values(), tankBox.values(), shipId, dateText, timeText, port, chooser);
}

}  // namespace orrin
