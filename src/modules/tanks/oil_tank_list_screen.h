#pragma once
// Every oil tank of "oilBox" by ascending id, rebuilt whenever the box
// changes, with their total weight in the footer. A card opens the oil tank
// screen; the add button opens the add-tank sheet; the report icon asks for
// the report's date, time and port ("You have no tanks! Add some one."
// while there is none).
#include "modules/tanks/tank_list_page.h"
#include "app/controls/name_form_sheet.h"
#include "reports/report_request_dialog.h"

namespace orrin {

class OilController;

class OilTankListScreen : public TankListPage {
    Q_OBJECT
public:
    explicit OilTankListScreen(QWidget *parent = nullptr);
    OilController *controller() const { return controller_; }

    void rebuild();
    void requestTankReport();

protected:
    void onAdd() override;
    void openTank(const RecordRow &row) override;
    void onReport() override { requestTankReport(); }

private:
    OilController *controller_;
};

// "Add tank": one name field and "Save tank"; stores a new oil tank.
class OilTankAddForm : public NameFormSheet {
    Q_OBJECT
public:
    explicit OilTankAddForm(QWidget *parent = nullptr);
    ~OilTankAddForm() override;

protected:
    bool store() override;

private:
    OilTankAddForm(OilController *controller, QWidget *parent);
    OilController *controller_;
};

// "Download PDF Report" of the oil tanks: Date, Time, Port and "Download"
// (OilController::downloadTankReport).
class OilTankReportDialog : public ReportRequestDialog {
    Q_OBJECT
public:
    explicit OilTankReportDialog(OilController *controller, QWidget *parent = nullptr);
};

// Registers OilController (or takes the registered one) and opens the oil report dialog.
OilTankReportDialog *showOilTankReportDialog(QWidget *context = nullptr);

}  // namespace orrin
