/*
 * Lays out the form of one ballast tank and ties its widgets to a BallastTankController. The
 * inputs work on the controller's fields, the result rows ask its compute methods, and the back,
 * delete and save actions call it. A new controller must receive the record while the page is
 * being built, because its ready hook loads from it.
 */
#include "modules/tanks/ballast_tank_screen.h"

#include "app/controls/app_input_field.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/ui/controller_registry.h"
#include "modules/tanks/ballast_tank_controller.h"
#include "modules/tanks/tank_correction_panels.h"

#include <QLabel>

namespace orrin {

namespace {
// "TRIM CORRECTION" across the full width, bold and centred.
QLabel *headerStrip(QWidget *parent) {
    QLabel *strip = makeTextLabel(QStringLiteral("TRIM CORRECTION"), 16, 700, parent);
    strip->setObjectName(QStringLiteral("trimCorrectionHeader"));
    strip->setAlignment(Qt::AlignCenter);
    strip->setMinimumHeight(40);
    strip->setAttribute(Qt::WA_StyledBackground);
    // The colour is chosen once, when the strip is built.
    const QColor band = AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight;
    // setStyleSheet replaces the whole sheet, so the existing one is put in front to keep what the
    // label already had.
    strip->setStyleSheet(strip->styleSheet() + QStringLiteral(" background: %1; border-radius: 8px;").arg(cssColor(band)));
    return strip;
}
}  // namespace

BallastTankScreen::BallastTankScreen(const BallastTank &tank, QWidget *parent)
    : TankScreenBase(tank.title, parent), tank_(tank) {
    auto &registry = ControllerRegistry::instance();
    // Has to be asked before put(), after which the type is registered in either case.
    const bool fresh = !registry.isRegistered<BallastTankController>();
    controller_ = registry.put<BallastTankController>(this);
    if (fresh) controller_->setRouteArgument(tank_);
    BallastTankController *c = controller_;
    attach(c, [c] { c->leaveTankScreen(); }, [c] { c->deleteTank(); });

    addItem(nameInput(c));
    addItem(numericInput(QStringLiteral("Sounding, m"), QStringLiteral("Sounding, m"), c->sounding));
    // Built left to right: the order of building is the order of Tab.
    AppInputField *density = numericInput(QStringLiteral("Density, t / m³"), QStringLiteral("Density, t / m³"), c->density);
    // Density is built in a statement of its own because C++ does not fix the order in which
    // function arguments are evaluated.
    addPair(density, numericInput(QStringLiteral("True trim, m"), QStringLiteral("True trim, m"), c->trueTrim));
    addItem(headerStrip(form()));
    addPanels(new TankCorrectionPanels(c, TankPanelLabels::ballast(), form()));
    addDivider();
    // The rows take functions rather than numbers, so a result can be computed again after an
    // input changes.
    addResultRow(QStringLiteral("Total Volume, m³"), true, [c] { return c->computeTotalVolume(); });
    addResultRow(QStringLiteral("Total Weight, MT"), true, [c] { return c->computeTotalWeight(); });
    addDivider();
    addSaveButton([c] { c->onSaveTank(); });
}

}  // namespace orrin
