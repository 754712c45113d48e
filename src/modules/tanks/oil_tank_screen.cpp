/*
 * Lays out the oil tank page from top to bottom and wires it to an OilTankController. The input
 * fields write into the controller's observables, and the result rows are callbacks that ask it
 * for a figure.
 */
#include "modules/tanks/oil_tank_screen.h"

#include "app/controls/app_input_field.h"
#include "app/theme/app_colors.h"
#include "app/ui/controller_registry.h"
#include "modules/tanks/oil_tank_controller.h"
#include "modules/tanks/tank_correction_panels.h"

namespace orrin {

OilTankScreen::OilTankScreen(const Oil &tank, QWidget *parent) : TankScreenBase(tank.title, parent), tank_(tank) {
    auto &registry = ControllerRegistry::instance();
    // Asked before put, which registers the controller; only a newly registered one is given the
    // tank.
    const bool fresh = !registry.isRegistered<OilTankController>();
    controller_ = registry.put<OilTankController>(this);
    if (fresh) controller_->setRouteArgument(tank_);
    OilTankController *c = controller_;
    attach(c, [c] { c->leaveTankScreen(); }, [c] { c->deleteTank(); });

    addItem(nameInput(c));
    // Built left to right: the order of building is the order of Tab.
    AppInputField *trim = numericInput(QStringLiteral("True Trim, m"), QString(), c->trueTrim);
    // C++ leaves the order of evaluating call arguments open, so the left field is built in its
    // own statement first.
    addPair(trim, numericInput(QStringLiteral("Density @°C"), QStringLiteral("Density @°C"), c->densityBarge));
    addItem(numericInput(QStringLiteral("Sound, M"), QString(), c->sounding));
    AppInputField *density = numericInput(QStringLiteral("Density"), QStringLiteral("Density"), c->density);
    addPair(density, numericInput(QStringLiteral("Temp °C"), QStringLiteral("Temp °C"), c->temp));
    addResultRow(QStringLiteral("Corr Temp"), false, [c] { return c->correctedDensity(); });
    addResultRow(QStringLiteral("Weight, m³"), false, [c] { return c->computeTotalVolume(); });
    // Uses the method's own volume, so 100.004 at 0.9 gives 90.004, though the row above shows
    // 100.00.
    addResultRow(QStringLiteral("Weight, MT"), false, [c] { return c->computeTotalWeight(); }, AppColors::errorRed);
    addPanels(new TankCorrectionPanels(c, TankPanelLabels::oil(), form()));
    addSaveButton([c] { c->onSaveTank(); });
}

}  // namespace orrin
