#pragma once
// The oil and the ballast tank reports: one A4 page with the vessel, port,
// date and time, a table of the tanks (by ascending id), a row of totals and
// the signature line. Both come in two layouts, chosen by the first tank in
// box order: "Correction to volume" gives the six-column volume layout,
// anything else (or no method) the seven-column sounding layout with the
// corrected sounding.
//
// A value that a tank does not hold (a tank added by name and never saved
// from its tank screen) prints as an empty cell and counts 0 in the sums.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "data/box/typed_box.h"
#include "data/records/ballast_ship.h"
#include "data/records/ballast_tank.h"
#include "data/records/oil.h"
#include "reports/report_document.h"
#include "reports/report_fonts.h"
#include "reports/report_layout.h"
#include "reports/report_saving.h"

namespace orrin {

enum class TankReportLayout { Sounding, Volume };

// The layout a first tank with this method calls for.
TankReportLayout tankReportLayout(const std::optional<QString> &selectInterp);

// The relative column widths of a layout (the totals table uses the same).
std::vector<double> tankReportColumnWidths(TankReportLayout layout);

// One printed row of either report.
struct TankReportLine {
    QString title;
    std::optional<double> sounding;
    std::optional<double> density;
    std::optional<double> trueTrim;
    std::optional<double> correctSounding;
    std::optional<double> volume;
    std::optional<double> weight;
};
TankReportLine tankReportLine(const Oil &tank);          // volume `weightM3`, weight `weight`
TankReportLine tankReportLine(const BallastTank &tank);  // volume `totalVolume`, weight `totalWeight`

// What a page prints besides its rows.
struct TankReportHeading {
    QString title;       // "Oil Report" / "Ballast Report"
    QString vesselName;  // empty for oil
    QString port;
    QString dateText;
    QString timeText;
};

// The page of `lines` (already sorted) with their sums, in one column.
std::vector<ReportBlock> tankReportPage(TankReportLayout layout, const TankReportHeading &heading,
                                        const std::vector<TankReportLine> &lines, double volumeSum, double weightSum);

// The same page in its parts: the heading (title to the gap above the
// table), the table's head row and one row per line, and what follows the
// table (the totals and the signature line).
struct TankReportParts {
    std::vector<ReportBlock> heading;
    std::vector<double> columnWidths;
    ReportTableRow header;
    std::vector<ReportTableRow> rows;
    std::vector<ReportBlock> tail;
};
TankReportParts tankReportParts(TankReportLayout layout, const TankReportHeading &heading,
                                const std::vector<TankReportLine> &lines, double volumeSum, double weightSum);
// A page of rows [firstRow, endRow) under the table's head row, with the
// heading before the table and the tail after it when asked.
std::vector<ReportBlock> tankReportPageBlocks(const TankReportParts &parts, std::size_t firstRow, std::size_t endRow,
                                              bool heading, bool tail);
// How the parts of a report are dealt onto pages: each page holds the
// heading or not, the table's rows [firstRow, endRow) under its head row
// (no table when the range is empty), and the totals and signatures or not.
struct TankReportPageSpan {
    std::size_t firstRow = 0;
    std::size_t endRow = 0;
    bool heading = false;
    bool tail = false;
    bool operator==(const TankReportPageSpan &) const = default;
};
// The heights in points of the parts of a report.
struct TankReportHeights {
    double heading = 0.0;
    double header = 0.0;  // the table's head row
    std::vector<double> rows;
    double tail = 0.0;
};
// A report whose parts fit `pageHeight` is one page. A longer one continues
// its table on further pages, each `pageHeight - footerRoom` tall (the foot
// keeps room for the page number): the heading on the first page only, the
// head row above the rows of every page, as many whole rows on a page as
// fit. The totals and signatures follow the last row; where they do not fit
// after it, they take that row onto the next page with them when the page
// keeps other rows and the two fit there, and go onto a page of their own
// otherwise. Where the heading leaves no room for the first row, the table
// starts on the second page. A part taller than a page has a page to itself
// (and is cut at its foot).
std::vector<TankReportPageSpan> tankReportPageSpans(const TankReportHeights &heights, double pageHeight,
                                                    double footerRoom);

// The pages of a report, dealt by tankReportPageSpans over the content area;
// every part is measured once and placed on its page. A row taller than a
// page under the head row is cut after the last lines that fit and goes on
// in a row of its own on the next page; a heading taller than a page is cut
// at its foot.
std::vector<ReportPageLayout> tankReportPages(const TankReportParts &parts, ReportMeasurer &measurer);

// The table rows of one tank.
ReportTableRow oilReportRowSoundingLayout(const Oil &tank);
ReportTableRow oilReportRowVolumeLayout(const Oil &tank);
ReportTableRow ballastReportRowSoundingLayout(const BallastTank &tank);
ReportTableRow ballastReportRowVolumeLayout(const BallastTank &tank);

// A running sum plus one tank's volume or weight (a missing value adds 0).
double addOilTankVolume(double sum, const Oil &tank);
double addOilTankWeight(double sum, const Oil &tank);
double addBallastTankVolume(double sum, const BallastTank &tank);
double addBallastTankWeight(double sum, const BallastTank &tank);

// The page contents of the four reports; the tanks are sorted by id.
std::vector<ReportBlock> oilReportPageSoundingLayout(const std::vector<Oil> &tanks, const QString &dateText,
                                                     const QString &timeText, const QString &port);
std::vector<ReportBlock> oilReportPageVolumeLayout(const std::vector<Oil> &tanks, const QString &dateText,
                                                   const QString &timeText, const QString &port);
std::vector<ReportBlock> ballastReportPageSoundingLayout(const std::vector<BallastTank> &tanks,
                                                         const QString &shipTitle, const QString &dateText,
                                                         const QString &timeText, const QString &port);
std::vector<ReportBlock> ballastReportPageVolumeLayout(const std::vector<BallastTank> &tanks,
                                                       const QString &shipTitle, const QString &dateText,
                                                       const QString &timeText, const QString &port);

// The PDF bytes of the four reports; `tanks` is sorted by id in place.
// Empty bytes when the document cannot be made.
QByteArray buildOilReportSoundingLayout(std::vector<Oil> &tanks, const QString &dateText, const QString &timeText,
                                        const QString &port, const ReportFontFiles &fonts = ReportFontFiles());
QByteArray buildOilReportVolumeLayout(std::vector<Oil> &tanks, const QString &dateText, const QString &timeText,
                                      const QString &port, const ReportFontFiles &fonts = ReportFontFiles());
QByteArray buildBallastReportSoundingLayout(std::vector<BallastTank> &tanks, const QString &shipTitle,
                                            const QString &dateText, const QString &timeText, const QString &port,
                                            const ReportFontFiles &fonts = ReportFontFiles());
QByteArray buildBallastReportVolumeLayout(std::vector<BallastTank> &tanks, const QString &shipTitle,
                                          const QString &dateText, const QString &timeText, const QString &port,
                                          const ReportFontFiles &fonts = ReportFontFiles());

// The titles of the documents' information: "Oil Report" and
// "Ballast Report – " + the ship's title.
QString oilReportTitle();
QString ballastReportTitle(const QString &shipTitle);

// "oil_report_" + date; "ballast_" + ship title + "_report_" + date (saving
// adds ".pdf" and makes the name safe for the file system).
QString oilReportName(const QString &dateText);
QString ballastReportName(const QString &shipTitle, const QString &dateText);

// The oil report of every tank of `oilBox` (layout from the first in box
// order), saved into the folder the chooser gives. Nothing is built or saved
// when the box holds no tank. Returns the saved file's path, or an empty text.
QString generateOilReport(const std::vector<Oil> &tanks, const QString &dateText, const QString &timeText,
                          const QString &port, const FolderChooser &chooser = {});
QString generateOilReport(const TypedBox<Oil> &oilBox, const QString &dateText, const QString &timeText,
                          const QString &port, const FolderChooser &chooser = {});

// The ballast report of the tanks of ship `shipId`, headed by the first ship
// of that id. Nothing is built or saved when no ship has that id or the ship
// has no tank. Returns the saved file's path, or an empty text.
QString generateBallastReport(const std::vector<BallastShip> &ships, const std::vector<BallastTank> &tanks,
                              qint64 shipId, const QString &dateText, const QString &timeText, const QString &port,
                              const FolderChooser &chooser = {});
QString generateBallastReport(const TypedBox<BallastShip> &shipBox, const TypedBox<BallastTank> &tankBox,
                              qint64 shipId, const QString &dateText, const QString &timeText, const QString &port,
                              const FolderChooser &chooser = {});

}  // namespace orrin
