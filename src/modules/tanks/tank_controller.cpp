/*
 * Holds the editing state shared by the tank controllers and turns it into results and filled
 * table cells. Each calculation takes a fresh calcInput snapshot of the observables and passes it
 * to the free functions of the same name in tank_calc. A picked workbook is copied and its path
 * stored; a later apply reads it, frames the current values and loads the cells. Loaded cells
 * change watched values, which leads to calcInputsChanged and so to results being read again. The
 * volume table depends on the corrected sounding, so the sounding correction has to be in place
 * before it is applied.
 */
#include "modules/tanks/tank_controller.h"

#include "app/controls/app_input_field.h"
#include "app/controls/form_validator.h"
#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "app/ui/template_download_notice.h"
#include "app/ui/picked_files.h"
#include "core/number_text.h"
#include "io/picked_file_copy.h"
#include "io/template_download.h"

#include <QDebug>
#include <QFileInfo>

namespace orrin {

namespace {

// Also reports a failed copy in pickTableFile; the log gets the bare reason, the snackbar the
// translated text with the reason appended.
void showApplyError(const QString &description) {
    qWarning().noquote() << description;
    Snackbars::show(t("apply_error"), t("apply_error_desc") + QStringLiteral(" - ") + description,
                    MessageKind::Error);
}

// The console line of an apply whose workbook holds no usable numbers.
const char *emptyTableLine(TankTableKind kind) {
    switch (kind) {
    case TankTableKind::VolumeTrim:
        return "fileVolumeTrimData is empty or does not contain valid data.";
    case TankTableKind::Sounding:
        return "fileSoundingData is empty or does not contain valid data.";
    case TankTableKind::Volume:
        break;
    }
    return "fileVolumeData is empty or does not contain valid data.";
}

}  // namespace

// Sets both halves, since calculations read the value while the field shows the text; only the
// value is watched for recalculation.
void TankInput::load(double v) {
    value.set(v);
    text.setText(numberQText(v));
}

bool TankFormKey::validate() const {
    // Without a form, detachedCheck decides; if that is not set either, the form counts as valid.
    if (!form_) return !detachedCheck || detachedCheck();
    // The fields in sight: the correction panel of the method not chosen is
    // hidden, and a cell left unreadable there ("-") must not refuse the save
    // with its message out of sight. Such a cell is stored as its number (0.0).
    QList<AppInputField *> shown;
    // isVisibleTo asks whether a field would show if the form did, so a form that is itself not on
    // screen still has its fields checked.
    for (AppInputField *f : form_->findChildren<AppInputField *>())
        if (f->isVisibleTo(form_)) shown.append(f);
    return validateFields(shown);
}

// Works from the text because TankInput::value is 0.0 for an empty field and cannot tell it from a
// typed 0.
std::optional<double> tankNumberOf(const TextFieldController &text) { return parseNumber(text.text()); }

// The order of cells_ must match the member lists in loadCommonFields and storeCommonFields, which
// pair with it by index. A swapped entry would still compile but move numbers into the wrong
// record field.
TankControllerBase::TankControllerBase(QObject *parent)
    : Controller(parent),
      cells_{{{"interpOne1", &interpOne1},         {"interpOne3", &interpOne3},
              {"interpOne4", &interpOne4},         {"interpOne5", &interpOne5},
              {"interpOne7", &interpOne7},         {"interpOne12", &interpOne12},
              {"interpOne13", &interpOne13},       {"interpOne15", &interpOne15},
              {"interpTwoOne1", &interpTwoOne1},   {"interpTwoOne3", &interpTwoOne3},
              {"interpTwoOne4", &interpTwoOne4},   {"interpTwoOne5", &interpTwoOne5},
              {"interpTwoOne7", &interpTwoOne7},   {"interpTwoOne12", &interpTwoOne12},
              {"interpTwoOne13", &interpTwoOne13}, {"interpTwoOne15", &interpTwoOne15},
              {"interpTwoTwo1", &interpTwoTwo1},   {"interpTwoTwo3", &interpTwoTwo3},
              {"interpTwoTwo4", &interpTwoTwo4},   {"interpTwoTwo6", &interpTwoTwo6}}} {
    // An input left out of these calls can change without the shown results being read again.
    for (TankInput *in : {&sounding, &density, &trueTrim}) watchCalcInput(in->value);
    for (const NamedCell &c : cells_) watchCalcInput(c.input->value);
    watchCalcInput(selectInterp);
    watchCalcInput(unit);
}

void TankControllerBase::watchCalcInput(ObservableBase &o) {
    connect(&o, &ObservableBase::changed, this, &TankControllerBase::calcInputsChanged);
}

// Exact, case-sensitive match; an unknown name gives null, so callers must check.
TankInput *TankControllerBase::cell(const QString &name) const {
    for (const NamedCell &c : cells_)
        if (name == QLatin1String(c.name)) return c.input;
    return nullptr;
}

// Returns the member itself, so setting through the reference changes the controller's state.
// Volume leaves the switch and is served by the final return, as in the two lookups below.
Observable<QString> &TankControllerBase::fileUrl(TankTableKind kind) {
    switch (kind) {
    case TankTableKind::VolumeTrim:
        return fileUrlVolumeTrim;
    case TankTableKind::Sounding:
        return fileUrlSounding;
    case TankTableKind::Volume:
        break;
    }
    return fileUrlVolume;
}

ObservableBool &TankControllerBase::fileUploaded(TankTableKind kind) {
    switch (kind) {
    case TankTableKind::VolumeTrim:
        return fileUploadedVolumeTrim;
    case TankTableKind::Sounding:
        return fileUploadedSounding;
    case TankTableKind::Volume:
        break;
    }
    return fileUploadedVolume;
}

Observable<TankControllerBase::ParsedTable> &TankControllerBase::parsedTable(TankTableKind kind) {
    switch (kind) {
    case TankTableKind::VolumeTrim:
        return parsedVolumeTrimTable;
    case TankTableKind::Sounding:
        return parsedSoundingTable;
    case TankTableKind::Volume:
        break;
    }
    return parsedVolumeTable;
}

// ---------------------------------------------------------------------------
// Calculation

TankCalcInput TankControllerBase::calcInput() const {
    // temp and densityBarge stay 0 here; the method is virtual so that a derived controller can
    // add inputs of its own.
    TankCalcInput in;
    in.sounding = sounding.value();
    in.trueTrim = trueTrim.value();
    in.density = density.value();
    // Any text but the two method names, the empty one included, becomes None, for which the total
    // volume is 0.
    in.method = tankMethodFromText(selectInterp().toUtf8().constData());
    // Every other unit text, "NONE" included, means metres: a correction of 12 adds 0.12 m with
    // "Unit-CM", otherwise 12 m.
    in.correctionInCentimetres = unit() == kUnitCentimetres;
    // Filled by position, all doubles: the order must follow the struct's fields, as a swap would
    // compile unnoticed.
    in.volumeTrim = TankTrimGrid{interpOne1.value(),  interpOne3.value(),  interpOne4.value(),  interpOne5.value(),
                                 interpOne7.value(),  interpOne12.value(), interpOne13.value(), interpOne15.value()};
    in.soundingCorrection =
        TankTrimGrid{interpTwoOne1.value(),  interpTwoOne3.value(),  interpTwoOne4.value(),  interpTwoOne5.value(),
                     interpTwoOne7.value(),  interpTwoOne12.value(), interpTwoOne13.value(), interpTwoOne15.value()};
    in.volumeTable = TankVolumeTable{interpTwoTwo1.value(), interpTwoTwo3.value(), interpTwoTwo4.value(),
                                     interpTwoTwo6.value()};
    return in;
}

// The orrin:: prefix is needed: inside the class the plain name finds this member, which hides the
// free function.
std::optional<double> TankControllerBase::volumeTrimFirstRow() const { return orrin::volumeTrimFirstRow(calcInput()); }
std::optional<double> TankControllerBase::volumeTrimSecondRow() const {
    return orrin::volumeTrimSecondRow(calcInput());
}
std::optional<double> TankControllerBase::volumeFromVolumeTrimTable() const {
    return orrin::volumeFromVolumeTrimTable(calcInput());
}
std::optional<double> TankControllerBase::soundingCorrectionFirstRow() const {
    return orrin::soundingCorrectionFirstRow(calcInput());
}
std::optional<double> TankControllerBase::soundingCorrectionSecondRow() const {
    return orrin::soundingCorrectionSecondRow(calcInput());
}
std::optional<double> TankControllerBase::soundingCorrection() const { return orrin::soundingCorrection(calcInput()); }
std::optional<double> TankControllerBase::correctedSounding() const { return orrin::correctedSounding(calcInput()); }
std::optional<double> TankControllerBase::volumeFromVolumeTable() const {
    return orrin::volumeFromVolumeTable(calcInput());
}
std::optional<double> TankControllerBase::computeTotalVolume() const { return orrin::computeTotalVolume(calcInput()); }

// ---------------------------------------------------------------------------
// Table files

QString TankControllerBase::templateResource(const QString &tableKind) const {
    return QStringLiteral(":/assets/files/%1/%2.xlsx").arg(templateFolder(), tableKind);
}

void TankControllerBase::downloadTableTemplate(const QString &tableKind) {
    downloadTemplateWithNotice(templateResource(tableKind), tableKind + QStringLiteral(".xlsx"));
}

void TankControllerBase::pickTableFile(const QString &tableKind, QWidget *parent) {
    // Resolved before the dialog opens, so an unknown kind never asks the user for a file.
    const std::optional<TankTableKind> kind = tankTableKindFromText(tableKind);
    if (!kind) {
        qWarning("NO PATH LINK");
        return;
    }
    const QString picked = pickXlsxFile(parent);
    if (picked.isEmpty()) return;
    const PickedFileCopy copy = copyPickedFileToDocuments(picked);
    if (!copy) {
        showApplyError(copy.error);
        return;
    }
    // The path goes in before the flag, so whoever reacts to the flag finds the new path. The
    // cells stay as they are until an apply.
    fileUrl(*kind).set(copy.path);
    fileUploaded(*kind).set(true);
}

void TankControllerBase::fillCell(TankInput &cell, double v) {
    // A workbook's "-0" is a zero: shown as "0.0", not "-0.0".
    cell.load(v == 0.0 ? 0.0 : v);
}

// The rows are framed around the corrected sounding: 2.00 m entered with a 5 cm correction looks
// up 2.05.
TankApplyResult TankControllerBase::applyVolumeTable() {
    const TankTableKind kind = TankTableKind::Volume;
    parsedVolumeTable.set({});
    TankTable table = readTankTable(fileUrlVolume(), kind);
    // The columns are moved out, so from here on they are to be read from parsedVolumeTable, not
    // from table. The same holds in applyTrimTable.
    parsedVolumeTable.set(std::move(table.parsedColumns));
    // Only logs; whether the apply fails is decided by the framing below.
    if (parsedVolumeTable().empty()) qWarning("%s", emptyTableLine(kind));
    TankApplyResult result;
    const std::optional<double> cs = correctedSounding();
    // Raised only for a table that was read, so a bad file is reported with its own error instead.
    if (table && !cs) {
        result.error = QStringLiteral("the corrected sounding cannot be computed from the sounding correction");
        showApplyError(result.error);
        return result;
    }
    // The 0.0 can stand in only when the table itself failed, as a good table without a corrected
    // sounding has returned above.
    const TankTableFill<TankVolumeTable> fill = frameVolumeTable(table, cs.value_or(0.0));
    if (!fill) {
        result.error = fill.error;
        showApplyError(result.error);
        return result;
    }
    // Reached only after every check has passed, so a failed apply leaves the old cells whole.
    fillCell(interpTwoTwo1, fill.cells->sounding1);
    fillCell(interpTwoTwo3, fill.cells->sounding3);
    fillCell(interpTwoTwo4, fill.cells->volume4);
    fillCell(interpTwoTwo6, fill.cells->volume6);
    return result;
}

TankApplyResult TankControllerBase::applyTrimTable(TankTableKind kind) {
    Observable<ParsedTable> &parsed = parsedTable(kind);
    parsed.set({});
    TankTable table = readTankTable(fileUrl(kind)(), kind);
    parsed.set(std::move(table.parsedColumns));
    if (parsed().empty()) qWarning("%s", emptyTableLine(kind));
    TankApplyResult result;
    // Frames by the sounding as entered, not the corrected one, since this grid may be what
    // supplies the correction.
    const TankTableFill<TankTrimGrid> fill = frameTrimTable(table, sounding.value(), trueTrim.value());
    if (!fill) {
        result.error = fill.error;
        showApplyError(result.error);
        return result;
    }
    const TankTrimGrid &g = *fill.cells;
    // Both kinds share one grid layout; the flag picks which set of eight cells receives it.
    const bool volumes = kind == TankTableKind::VolumeTrim;
    fillCell(volumes ? interpOne1 : interpTwoOne1, g.trim1);
    fillCell(volumes ? interpOne3 : interpTwoOne3, g.trim3);
    fillCell(volumes ? interpOne4 : interpTwoOne4, g.sounding4);
    fillCell(volumes ? interpOne12 : interpTwoOne12, g.sounding12);
    fillCell(volumes ? interpOne5 : interpTwoOne5, g.value5);
    fillCell(volumes ? interpOne13 : interpTwoOne13, g.value13);
    fillCell(volumes ? interpOne7 : interpTwoOne7, g.value7);
    fillCell(volumes ? interpOne15 : interpTwoOne15, g.value15);
    return result;
}

TankApplyResult TankControllerBase::applySoundingTable() { return applyTrimTable(TankTableKind::Sounding); }
TankApplyResult TankControllerBase::applyVolumeTrimTable() { return applyTrimTable(TankTableKind::VolumeTrim); }

// ---------------------------------------------------------------------------
// Saving

bool TankControllerBase::requiredTextsFilled(const std::vector<const TextFieldController *> &required) const {
    // Tests for empty text only: "-" counts as filled, and an empty list gives true. Whether a
    // text reads as a number is for tankNumberOf to tell.
    for (const TextFieldController *f : required)
        if (f->text().isEmpty()) return false;
    return true;
}

void TankControllerBase::closeScreen() {
    // Calling an empty std::function throws, hence the test; with no screen set, nothing happens.
    if (closeTankScreen) closeTankScreen();
}

}  // namespace orrin
