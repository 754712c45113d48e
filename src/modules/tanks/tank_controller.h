#pragma once
// What the ballast and the oil tank controllers share: the text fields and
// observables of one tank being edited (the inputs, the method, the unit,
// the twenty table cells, the three table files), the calculation read from
// them, and the template download, file pick and table apply of the three
// table kinds.
//
// The screen (and its correction panels) show this state and write the
// user's edits into it; every figure is computed again from the observables
// each time it is read (tank_calc), nothing is cached.
#include "app/controls/text_field_controller.h"
#include "app/forms/form_key.h"
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "modules/tanks/tank_calc.h"
#include "modules/tanks/tank_table_import.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace orrin {

// One numeric input: the text of its field and the number that the field's
// binding keeps equal to that text (0.0 for an empty text).
struct TankInput {
    TextFieldController text;
    ObservableDouble value{0.0};

    // A stored or imported number shown: its number text ("2.0" for 2) and the value.
    void load(double v);
};

// The handle of the tank form. The screen attaches its form widget; the save
// validates through it (every AppInputField in sight shows its message; the
// fields of a hidden correction panel are not asked). With no widget
// attached the controller checks its required texts itself.
class TankFormKey : public FormKey {
public:
    bool validate() const;
};

// What an apply did: empty error when it filled its cells.
struct TankApplyResult {
    QString error;
    explicit operator bool() const { return error.isEmpty(); }
};

class TankControllerBase : public Controller {
    Q_OBJECT
public:
    static inline const QString kNone = QStringLiteral("NONE");
    static inline const QString kCorrectionToVolume = QStringLiteral("Correction to volume");
    static inline const QString kCorrectionToSounding = QStringLiteral("Correction to sounding");
    static inline const QString kUnitMetres = QStringLiteral("Unit-M");
    static inline const QString kUnitCentimetres = QStringLiteral("Unit-CM");

    explicit TankControllerBase(QObject *parent = nullptr);

    TankFormKey tankFormKey;
    TextFieldController titleText;
    TankInput sounding, density, trueTrim;

    Observable<QString> selectInterp;  // "" while no method is chosen
    ObservableBool autoVolumeTrim{false};
    ObservableBool autoSoundingVolume{false};
    Observable<QString> unit{kNone};
    const QStringList methodChoices{kCorrectionToVolume, kCorrectionToSounding};

    // The volume-by-trim grid, the sounding-correction grid, the volume table.
    TankInput interpOne1, interpOne3, interpOne4, interpOne5, interpOne7, interpOne12, interpOne13, interpOne15;
    TankInput interpTwoOne1, interpTwoOne3, interpTwoOne4, interpTwoOne5, interpTwoOne7, interpTwoOne12,
        interpTwoOne13, interpTwoOne15;
    TankInput interpTwoTwo1, interpTwoTwo3, interpTwoTwo4, interpTwoTwo6;

    Observable<qint64> id{0};
    Observable<QString> tankKey;

    Observable<QString> fileUrlVolumeTrim{kNone}, fileUrlSounding{kNone}, fileUrlVolume{kNone};
    ObservableBool fileUploadedVolumeTrim{false}, fileUploadedSounding{false}, fileUploadedVolume{false};
    using ParsedTable = std::vector<std::vector<double>>;
    Observable<ParsedTable> parsedVolumeTrimTable, parsedSoundingTable, parsedVolumeTable;

    // The twenty cells by record field name, in the record's order.
    struct NamedCell {
        const char *name;
        TankInput *input;
    };
    const std::array<NamedCell, 20> &tableCells() const { return cells_; }
    TankInput *cell(const QString &name) const;

    Observable<QString> &fileUrl(TankTableKind kind);
    ObservableBool &fileUploaded(TankTableKind kind);
    Observable<ParsedTable> &parsedTable(TankTableKind kind);

    // ---- the calculation (tank_calc) on the observables --------------------
    virtual TankCalcInput calcInput() const;
    std::optional<double> volumeTrimFirstRow() const;
    std::optional<double> volumeTrimSecondRow() const;
    std::optional<double> volumeFromVolumeTrimTable() const;
    std::optional<double> soundingCorrectionFirstRow() const;
    std::optional<double> soundingCorrectionSecondRow() const;
    std::optional<double> soundingCorrection() const;
    std::optional<double> correctedSounding() const;
    std::optional<double> volumeFromVolumeTable() const;
    std::optional<double> computeTotalVolume() const;
    // Ballast: volume x density, 2 decimals; oil: the method's volume x the
    // corrected density, 3 decimals.
    virtual std::optional<double> computeTotalWeight() const = 0;

    // ---- the table files -------------------------------------------------
    // "ballast" or "oil": the folder of this calculator's templates.
    virtual QString templateFolder() const = 0;
    // ":/assets/files/<folder>/<kind>.xlsx"
    QString templateResource(const QString &tableKind) const;

    // Writes the kind's template into the downloads folder ("Volume.xlsx",
    // or the next free name, "Volume (1).xlsx": nothing there is replaced)
    // and says which file in the snackbar. No downloads folder: nothing
    // happens. A failed write shows the error snackbar.
    void downloadTableTemplate(const QString &tableKind);
    // Lets the user pick an .xlsx file and keeps a copy in the documents
    // folder; the kind's path becomes the copy's and its uploaded flag true.
    // Cancelled: nothing changes. A failed copy shows the error snackbar.
    void pickTableFile(const QString &tableKind, QWidget *parent = nullptr);

    // Read the kind's workbook at its stored path and fill the grid's cells
    // (number and text) with the rows and columns that frame the value: the
    // corrected sounding (Volume), the sounding as entered and the true trim
    // (Sounding, Volume_Trim). The parsed table is emptied, then holds the
    // workbook's columns. A file that cannot be read, a workbook that breaks
    // the layout, or a value outside the table fills no cell and shows the
    // "Error" snackbar with the reason. A good apply shows nothing.
    TankApplyResult applyVolumeTable();
    TankApplyResult applySoundingTable();
    TankApplyResult applyVolumeTrimTable();

    // ---- closing the screen ---------------------------------------------
    // How this controller's screen is closed after a save, a delete or the
    // back action; the screen sets it (closing its own page, not a snackbar
    // on top). Empty: nothing is closed.
    std::function<void()> closeTankScreen;

signals:
    // Any input of the calculation changed (a number, the method, the unit,
    // a cell): every shown result is to be read again.
    void calcInputsChanged();

protected:
    // Loads what both records hold into the state (a null field keeps its start value).
    template <class R>
    void loadCommonFields(const R &record);
    // Copies the state into the fields both records hold.
    template <class R>
    void storeCommonFields(R &record) const;
    // The required text fields and their texts read as numbers; none when
    // one does not read as a number.
    bool requiredTextsFilled(const std::vector<const TextFieldController *> &required) const;
    void watchCalcInput(ObservableBase &o);
    void closeScreen();

private:
    void fillCell(TankInput &cell, double v);
    TankApplyResult applyTrimTable(TankTableKind kind);
    std::array<NamedCell, 20> cells_;
};

// The number of a numeric text field as saved; none for an empty text or
// one that does not read as a number.
std::optional<double> tankNumberOf(const TextFieldController &text);

template <class R>
void TankControllerBase::loadCommonFields(const R &r) {
    if (r.selectInterp) selectInterp.set(*r.selectInterp);
    if (r.autoVolumeTrim) autoVolumeTrim.set(*r.autoVolumeTrim);
    if (r.autoSoundingVolume) autoSoundingVolume.set(*r.autoSoundingVolume);
    if (r.unit) unit.set(*r.unit);
    if (r.fileUrlVolumeTrim) fileUrlVolumeTrim.set(*r.fileUrlVolumeTrim);
    if (r.fileUrlSounding) fileUrlSounding.set(*r.fileUrlSounding);
    if (r.fileUrlVolume) fileUrlVolume.set(*r.fileUrlVolume);
    if (r.fileUploadedVolumeTrim) fileUploadedVolumeTrim.set(*r.fileUploadedVolumeTrim);
    if (r.fileUploadedSounding) fileUploadedSounding.set(*r.fileUploadedSounding);
    if (r.fileUploadedVolume) fileUploadedVolume.set(*r.fileUploadedVolume);
    const std::optional<double> R::*fields[20] = {
        &R::interpOne1,     &R::interpOne3,     &R::interpOne4,     &R::interpOne5,     &R::interpOne7,
        &R::interpOne12,    &R::interpOne13,    &R::interpOne15,    &R::interpTwoOne1,  &R::interpTwoOne3,
        &R::interpTwoOne4,  &R::interpTwoOne5,  &R::interpTwoOne7,  &R::interpTwoOne12, &R::interpTwoOne13,
        &R::interpTwoOne15, &R::interpTwoTwo1,  &R::interpTwoTwo3,  &R::interpTwoTwo4,  &R::interpTwoTwo6};
    for (std::size_t i = 0; i < 20; ++i)
        if (const std::optional<double> &v = r.*fields[i]) cells_[i].input->load(*v);
}

template <class R>
void TankControllerBase::storeCommonFields(R &r) const {
    r.selectInterp = selectInterp();
    r.autoVolumeTrim = autoVolumeTrim();
    r.autoSoundingVolume = autoSoundingVolume();
    r.unit = unit();
    r.fileUrlVolumeTrim = fileUrlVolumeTrim();
    r.fileUrlSounding = fileUrlSounding();
    r.fileUrlVolume = fileUrlVolume();
    r.fileUploadedVolumeTrim = fileUploadedVolumeTrim();
    r.fileUploadedSounding = fileUploadedSounding();
    r.fileUploadedVolume = fileUploadedVolume();
    std::optional<double> R::*fields[20] = {
        &R::interpOne1,     &R::interpOne3,     &R::interpOne4,     &R::interpOne5,     &R::interpOne7,
        &R::interpOne12,    &R::interpOne13,    &R::interpOne15,    &R::interpTwoOne1,  &R::interpTwoOne3,
        &R::interpTwoOne4,  &R::interpTwoOne5,  &R::interpTwoOne7,  &R::interpTwoOne12, &R::interpTwoOne13,
        &R::interpTwoOne15, &R::interpTwoTwo1,  &R::interpTwoTwo3,  &R::interpTwoTwo4,  &R::interpTwoTwo6};
    for (std::size_t i = 0; i < 20; ++i) r.*fields[i] = cells_[i].input->value();
}

}  // namespace orrin
