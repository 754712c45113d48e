/*
 * Lists the stored oil tanks as cards and supplies the sheet that adds one and the dialog that
 * requests their report. The registered OilController is the link between them: the sheet types
 * into its name field, the dialog fills its report fields, and the page reads its tanks. The page
 * listens to the box, so a tank stored from the sheet appears without a direct call.
 */
#include "modules/tanks/oil_tank_list_screen.h"

#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "modules/tanks/oil_controller.h"
#include "modules/tanks/oil_tank_screen.h"

namespace orrin {

// put() sits in the base class arguments because the footer needs a pointer to listTotalWeight,
// and `controller_` is not set until the body runs.
OilTankListScreen::OilTankListScreen(QWidget *parent)
    : TankListPage(t("oil_calc_tanks"), t("empty_title_oil"), t("empty_subtitle_oil"), t("oil_calc_tank_add"),
                   &ControllerRegistry::instance().put<OilController>(this)->listTotalWeight, parent) {
    controller_ = findController<OilController>();
    // The box may offer no listenable; the page then shows just the rows built below.
    if (BoxListenable *l = controller_->oilBox.listenable())
        connect(l, &BoxListenable::changed, this, &OilTankListScreen::rebuild);
    rebuild();
}

// Replaces the rows only. The footer follows listTotalWeight, which this method leaves alone.
void OilTankListScreen::rebuild() {
    std::vector<RecordRow> rows;
    for (const Oil &tank : controller_->tanks()) rows.push_back(tankRow(tank.storedKey, tank.id, tank.title, tank.weight, tank.created));
    showRows(std::move(rows));
}

void OilTankListScreen::openTank(const RecordRow &row) {
    if (!row.boxKey) return;
    // Read again by key, so the screen opens with the tank as it is stored now rather than as the
    // row showed it.
    const std::optional<Oil> tank = controller_->oilBox.get(*row.boxKey);
    // The tank screen above the list, with the record.
    if (!tank) return;
    if (Navigator *nav = Navigator::instance()) nav->open<OilTankScreen>(*tank);
}

// The sheet's parent is the window, not this page.
void OilTankListScreen::onAdd() { DialogHost::openSheet(new OilTankAddForm(window())); }

void OilTankListScreen::requestTankReport() {
    // Asked before the dialog opens, so nobody fills in a date, time and port for an empty list.
    if (!controller_->hasOilTanks()) {
        Toasts::error(QStringLiteral("You have no tanks! Add some one."));
        return;
    }
    showOilTankReportDialog(window());
}

// ---------------------------------------------------------------------------

namespace {
// The sheet and OilController::addTank share one text field through `text`, which is why the
// controller has to stay alive as long as the sheet.
NameFormSheetOptions addTankSheet(OilController *controller) {
    NameFormSheetOptions o;
    o.title = t("oil_calc_tank_add");
    o.fieldLabel = t("title_tank_form");
    o.buttonText = t("oil_calc_tank_save");
    o.text = &controller->newTankNameField;
    o.sheetName = QStringLiteral("oilTankAddSheet");
    o.fieldName = QStringLiteral("tankName");
    o.buttonName = QStringLiteral("saveTank");
    return o;
}
}  // namespace

// Delegation gets the controller registered first; the base class can then be built from options
// that point into it.
OilTankAddForm::OilTankAddForm(QWidget *parent)
    : OilTankAddForm(ControllerRegistry::instance().put<OilController>(this), parent) {}

OilTankAddForm::OilTankAddForm(OilController *controller, QWidget *parent)
    : NameFormSheet(addTankSheet(controller), parent), controller_(controller) {}

// Ends the ownership that the public constructor took with put(this).
OilTankAddForm::~OilTankAddForm() { ControllerRegistry::instance().releaseOwner(this); }

// False when the name is empty or the box refuses; the typed name then stays in the field.
bool OilTankAddForm::store() { return controller_->addTank(); }

// ---------------------------------------------------------------------------

namespace {
ReportRequestOptions oilReportRequest(OilController *controller) {
    ReportRequestOptions o;
    o.reportDate = &controller->reportDate;
    o.reportTime = &controller->reportTime;
    o.dateLabel = [controller] { return controller->reportDateLabel(); };
    o.timeLabel = [controller] { return controller->reportTimeLabel(); };
    o.port = &controller->reportPortField;
    // accept() is handed over as a callback. With a missing date, time or port downloadTankReport
    // returns before calling it, so the dialog stays open for correction.
    o.onDownload = [controller](QDialog *dialog) { controller->downloadTankReport([dialog] { dialog->accept(); }); };
    o.objectName = QStringLiteral("oilReportDialog");
    o.boldTitle = true;
    return o;
}
}  // namespace

OilTankReportDialog::OilTankReportDialog(OilController *controller, QWidget *parent)
    : ReportRequestDialog(oilReportRequest(controller), parent) {}

// Registers the controller before building the dialog, whose options take addresses inside it.
OilTankReportDialog *showOilTankReportDialog(QWidget *context) {
    auto *controller = ControllerRegistry::instance().put<OilController>(context);
    auto *dialog = new OilTankReportDialog(controller, context);
    DialogHost::open(dialog);
    return dialog;
}

}  // namespace orrin
