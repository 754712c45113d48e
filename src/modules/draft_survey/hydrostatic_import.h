#pragma once
// The hydrostatic table workbook of a draft survey ship: its template, the
// pick of a filled-in copy on the ship forms, and the apply on the
// hydrostatics step of a survey, which fills the sixteen table cells with
// the rows that bracket MMM, MMM + 0.5 and MMM - 0.5.
#include <QString>
#include <optional>
#include <vector>

#include "app/controls/text_field_controller.h"
#include "app/ui/observable.h"
#include "app/ui/picked_files.h"
#include "modules/draft_survey/hydrostatic_table.h"

class QWidget;

namespace orrin {

class SurveyControllerBase;

// ---------------------------------------------------------------------------
// Template

// The resource of the empty template and its file name in the downloads folder.
inline constexpr const char *kHydrostaticTemplateResource = ":/assets/files/Hydrostatic.xlsx";
inline constexpr const char *kHydrostaticFileName = "Hydrostatic.xlsx";

// Writes the template into the downloads folder, under "Hydrostatic.xlsx" or,
// when a file of that name is there, the next free name ("Hydrostatic (1).xlsx"),
// and tells the user in a snackbar which file it wrote. No downloads folder:
// nothing happens. A failed write shows the error snackbar.
void downloadHydrostaticTemplate();

// ---------------------------------------------------------------------------
// Pick

// The ship forms' pick (pickAndCopyXlsxFile): on success sets the
// controller's `urlFile` to the copy's path and `hydrostaticFileLoaded` to
// true; else changes nothing.
template <class ShipFormController>
void pickHydrostaticFile(ShipFormController &controller, QWidget *parent = nullptr) {
    if (const std::optional<QString> copy = pickAndCopyXlsxFile(parent)) {
        controller.urlFile.set(*copy);
        controller.hydrostaticFileLoaded.set(true);
    }
}

// ---------------------------------------------------------------------------
// Apply

// One input cell of a survey: its text field and its observable number.
struct HydrostaticCell {
    TextFieldController *text = nullptr;
    ObservableDouble *number = nullptr;
    // Sets the number, then the text (its number text, "8.0" for 8).
    void fill(double value) const;
};

// The sixteen cells that the table fills, named after the survey fields.
struct HydrostaticCells {
    HydrostaticCell draft1, draft3, displ1, displ3, tpc1, tpc3, lcf1, lcf3;
    HydrostaticCell mtcOne1, mtcOne3, mtcOne4, mtcOne6;
    HydrostaticCell mtcTwo1, mtcTwo3, mtcTwo4, mtcTwo6;
};

// The drafts the table is entered with: the survey's MMM and MMM +/- 0.5,
// each rounded to 3 decimals; none while the survey cannot compute them.
struct HydrostaticDrafts {
    std::optional<double> mmm, mmmPlusHalf, mmmMinusHalf;
};

// The table as five columns (draft, displacement, TPC, LCF, MTC), the form
// a survey keeps in its `hydrostaticColumns`.
std::vector<std::vector<double>> hydrostaticColumnsOf(const std::vector<HydrostaticRow> &rows);

struct HydrostaticApplyResult {
    QString error;                      // empty when every block was filled
    std::vector<HydrostaticRow> rows;   // the rows read, also after a later failure
    explicit operator bool() const { return error.isEmpty(); }
};

// Reads the table at `path` and fills the cells block by block: DRAFT,
// DISPL, TPC and LCF from the rows around MMM, the MTC 1 cells from those
// around MMM + 0.5, the MTC 2 cells from those around MMM - 0.5. A block
// whose draft lies outside the table is not filled, nor are the blocks
// after it, and the result names the failure; blocks before it stay filled.
// A table that cannot be read fills nothing. Shows nothing.
HydrostaticApplyResult fillHydrostaticCells(const QString &path, const HydrostaticDrafts &drafts,
                                            const HydrostaticCells &cells);

// fillHydrostaticCells, then the snackbar: "Success" / "Data applied
// successfully", or "Error" / "Check your details - " + the failure.
HydrostaticApplyResult applyHydrostaticTable(const QString &path, const HydrostaticDrafts &drafts,
                                             const HydrostaticCells &cells);

// The "apply" of a survey's hydrostatics step (initial or final): the table
// at the survey's `urlFile`, entered with its MMM and MMM +/- 0.5 (each
// rounded to 3 decimals), into its sixteen cells; `hydrostaticColumns` is
// emptied and then holds the columns of the table read.
HydrostaticApplyResult applyHydrostaticTable(SurveyControllerBase &survey);

}  // namespace orrin
