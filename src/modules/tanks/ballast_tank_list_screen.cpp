/*
 * Shows one ship's ballast tanks as cards and provides the add-tank sheet and the report dialog
 * reached from that page. All three work on the registered BallastController, which holds the box,
 * the new tank's name, the report fields and the total weight. A change in the box signals the
 * page to build its rows again, so the sheet stores a tank without calling the list.
 */
#include "modules/tanks/ballast_tank_list_screen.h"

#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "modules/tanks/ballast_controller.h"
#include "modules/tanks/ballast_tank_screen.h"

namespace orrin {

// The controller is registered inside the base class arguments because the base needs the address
// of listTotalWeight before any member of this class exists.
BallastTankListScreen::BallastTankListScreen(qint64 shipId, QWidget *parent)
    : TankListPage(t("ballast_calc_tank"), t("empty_title_tank"), t("empty_subtitle_tank"), t("ballast_calc_tank_add"),
                   &ControllerRegistry::instance().put<BallastController>(this)->listTotalWeight, parent),
      shipId_(shipId) {
    // Found without a null test, since the base class arguments above have just registered it.
    controller_ = findController<BallastController>();
    controller_->selectedShipId.set(shipId_);
    // Without a listenable the page keeps the rows of the first build. With one, Qt drops the
    // connection when the page is destroyed.
    if (BoxListenable *l = controller_->tankBox.listenable())
        connect(l, &BoxListenable::changed, this, &BallastTankListScreen::rebuild);
    // The signal reports later changes only, so the first rows need their own call.
    rebuild();
}

// Builds every row anew. The signal covers the whole box, so a change to another ship's tank also
// lands here, and tanksOfShip picks out this ship's.
void BallastTankListScreen::rebuild() {
    std::vector<RecordRow> rows;
    for (const BallastTank &tank : controller_->tanksOfShip(shipId_)) rows.push_back(tankRow(tank.storedKey, tank.id, tank.title, tank.totalWeight, tank.created));
    showRows(std::move(rows));
}

// A row carries a key and display values, not the record, so the tank is read from the box again.
// A row without a key, or one whose tank has gone meanwhile, opens nothing.
void BallastTankListScreen::openTank(const RecordRow &row) {
    if (!row.boxKey) return;
    const std::optional<BallastTank> tank = controller_->tankBox.get(*row.boxKey);
    // The tank screen above the list, with the record.
    if (!tank) return;
    if (Navigator *nav = Navigator::instance()) nav->open<BallastTankScreen>(*tank);
}

void BallastTankListScreen::onAdd() { DialogHost::openSheet(new BallastTankAddForm(shipId_, window())); }

void BallastTankListScreen::requestTankReport() {
    if (!controller_->hasTanks(shipId_)) {
        Toasts::error(QStringLiteral("You have no tanks! Add some one."));
        return;
    }
    showTankReportDialog(shipId_, window());
}

// ---------------------------------------------------------------------------

namespace {
// `text` points at the controller's own field: the sheet edits it in place, and store() need not
// pass the name on. The controller must therefore outlive the sheet.
NameFormSheetOptions addTankSheet(BallastController *controller) {
    NameFormSheetOptions o;
    o.title = t("ballast_calc_tank_add");
    o.fieldLabel = t("title_tank_form");
    o.buttonText = t("ballast_calc_tank_save");
    o.text = &controller->newTankNameField;
    o.sheetName = QStringLiteral("ballastTankAddSheet");
    o.fieldName = QStringLiteral("tankName");
    o.buttonName = QStringLiteral("saveTank");
    return o;
}
}  // namespace

// Registers the controller with this sheet as owner, then delegates, because the base class needs
// options built from that controller.
BallastTankAddForm::BallastTankAddForm(qint64 shipId, QWidget *parent)
    : BallastTankAddForm(shipId, ControllerRegistry::instance().put<BallastController>(this), parent) {}

BallastTankAddForm::BallastTankAddForm(qint64 shipId, BallastController *controller, QWidget *parent)
    : NameFormSheet(addTankSheet(controller), parent), shipId_(shipId), controller_(controller) {}

// Counterpart of the put() in the public constructor: the registry must not keep a destroyed sheet
// as an owner.
BallastTankAddForm::~BallastTankAddForm() { ControllerRegistry::instance().releaseOwner(this); }

bool BallastTankAddForm::store() { return controller_->addTank(shipId_); }

// ---------------------------------------------------------------------------

namespace {
// The options hold pointers into the controller, so what is picked or typed lands there directly.
ReportRequestOptions ballastReportRequest(qint64 shipId, BallastController *controller) {
    ReportRequestOptions o;
    o.reportDate = &controller->reportDate;
    o.reportTime = &controller->reportTime;
    o.dateLabel = [controller] { return controller->reportDateLabelText(); };
    o.timeLabel = [controller] { return controller->reportTimeLabelText(); };
    o.port = &controller->reportPortField;
    o.onDownload = [shipId, controller](QDialog *dialog) {
        // The dialog does not close at the click; accept() runs when downloadTankReport calls this
        // callback.
        controller->downloadTankReport(shipId, [dialog] { dialog->accept(); });
    };
    o.objectName = QStringLiteral("ballastReportDialog");
    o.boldTitle = true;
    return o;
}
}  // namespace

BallastTankReportDialog::BallastTankReportDialog(qint64 shipId, BallastController *controller, QWidget *parent)
    : ReportRequestDialog(ballastReportRequest(shipId, controller), parent) {}

// `context` serves both as the controller's owner in the registry and as the dialog's parent.
BallastTankReportDialog *showTankReportDialog(qint64 shipId, QWidget *context) {
    auto *controller = ControllerRegistry::instance().put<BallastController>(context);
    auto *dialog = new BallastTankReportDialog(shipId, controller, context);
    DialogHost::open(dialog);
    return dialog;
}

}  // namespace orrin
