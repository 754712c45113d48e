#pragma once
// The hold data workbook of a cargo trimming case ("Data.xlsx"): its
// template, the pick of a filled-in copy, and the apply, which takes the two
// chosen holds' LCGs from row 2 of the first sheet (E2 for "CH 1" to M2 for
// "CH 9") and LCF, TPC and MTC at the mean midship draft from the table of
// columns A to D.
#include <QString>

class QWidget;

namespace orrin {

class CargoTrimmingPortController;

inline constexpr const char *kHoldDataTemplateResource = ":/assets/files/cargo_trimming/Data.xlsx";
inline constexpr const char *kHoldDataFileName = "Data.xlsx";

// Writes the template into the downloads folder as "Data.xlsx", or under the
// next free name when that one is taken (a file there is never replaced),
// and names the file written in the download snackbar. No downloads folder:
// nothing happens; a failed write shows the error snackbar.
void downloadTrimmingTemplate(CargoTrimmingPortController &controller);

// Lets the user pick an .xlsx file and copies it into the documents folder;
// `fileUrlData` then names the copy and `fileUploadedData` is set. A cancel
// changes nothing.
void pickTrimmingDataFile(CargoTrimmingPortController &controller, QWidget *parent = nullptr);

// Reads the workbook at `fileUrlData` into the controller: the hold LCGs,
// `tableColumns`, the look-up drafts and LCF, TPC and MTC. Returns why it
// stopped ("" on success); what it set before that stays set. Shows nothing.
QString fillTrimmingData(CargoTrimmingPortController &controller);

// fillTrimmingData; a failure shows the error snackbar ("Error", "Check your
// details - " and why).
void applyTrimmingData(CargoTrimmingPortController &controller);

}  // namespace orrin
