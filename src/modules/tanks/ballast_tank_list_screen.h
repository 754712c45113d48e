#pragma once
// The ballast tanks of one ship by ascending id, rebuilt whenever
// "ballastTankBox" changes, with their total weight in the footer. A card
// opens the tank screen; the add button opens the add-tank sheet; the report
// icon asks for the report's date, time and port ("You have no tanks! Add
// some one." while the ship has none).
#include "modules/tanks/tank_list_page.h"
#include "app/controls/name_form_sheet.h"
#include "reports/report_request_dialog.h"

namespace orrin {

class BallastController;

class BallastTankListScreen : public TankListPage {
    Q_OBJECT
public:
    explicit BallastTankListScreen(qint64 shipId, QWidget *parent = nullptr);
    qint64 shipId() const { return shipId_; }
    BallastController *controller() const { return controller_; }

    void rebuild();
    // `requestTankReport`: the refusal toast, or the report dialog.
    void requestTankReport();

protected:
    void onAdd() override;
    void openTank(const RecordRow &row) override;
    void onReport() override { requestTankReport(); }

private:
    qint64 shipId_;
    BallastController *controller_;
};

// "Add tank": one name field and "Save tank"; stores a new tank of the ship.
class BallastTankAddForm : public NameFormSheet {
    Q_OBJECT
public:
    explicit BallastTankAddForm(qint64 shipId, QWidget *parent = nullptr);
    ~BallastTankAddForm() override;
    qint64 shipId() const { return shipId_; }

protected:
    bool store() override;

private:
    BallastTankAddForm(qint64 shipId, BallastController *controller, QWidget *parent);
    qint64 shipId_;
    BallastController *controller_;
};

// "Download PDF Report" of a ship's tanks: Date, Time, Port and "Download"
// (BallastController::downloadTankReport).
class BallastTankReportDialog : public ReportRequestDialog {
    Q_OBJECT
public:
    BallastTankReportDialog(qint64 shipId, BallastController *controller, QWidget *parent = nullptr);
};

// `showTankReportDialog`: registers BallastController (or takes the
// registered one) and opens the report dialog of ship `shipId`.
BallastTankReportDialog *showTankReportDialog(qint64 shipId, QWidget *context = nullptr);

}  // namespace orrin
