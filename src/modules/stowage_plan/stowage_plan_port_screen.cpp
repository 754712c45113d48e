#include "modules/stowage_plan/stowage_plan_port_screen.h"

namespace orrin {

StowagePlanPortScreen::StowagePlanPortScreen(const QString &portKey, const StowagePlanPort &port, QWidget *parent)
    : CalculatorPage(port.title, {}, parent) {}

}  // namespace orrin
