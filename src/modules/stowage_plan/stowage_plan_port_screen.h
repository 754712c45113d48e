#pragma once
// The page of one stowage plan port: its hold capacities ("Calc") and its
// list of entries ("List"). Opened from the port list with the port record
// and the key it is stored under.
#include "app/controls/calculator_page.h"
#include "data/records/stowage_plan_port.h"

namespace orrin {

class StowagePlanPortScreen : public CalculatorPage {
    Q_OBJECT
public:
    StowagePlanPortScreen(const QString &portKey, const StowagePlanPort &port, QWidget *parent = nullptr);
};

}  // namespace orrin
