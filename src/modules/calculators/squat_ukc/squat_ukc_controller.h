#pragma once
// The state of the squat and UKC page: the ship's inputs, the UKC panel's
// inputs and whether that panel is open.
#include "app/ui/controller.h"
#include "modules/calculators/calculator_field.h"
#include "modules/calculators/squat_ukc/squat_ukc_calc.h"

#include <QList>

namespace orrin {

class SquatUkcCalcController : public Controller {
    Q_OBJECT
public:
    CalculatorField displacement;  // "Displ, m3"
    CalculatorField length;        // "Length, m"
    CalculatorField breadth;       // "Breadth, m"
    CalculatorField draft;         // "Draft, m"
    CalculatorField speed;         // "Speed, kn"
    CalculatorField maxDraft;      // "Max Draft, m"
    CalculatorField transitSpeed;  // "Transit speed, kn"
    CalculatorField channelDepth;  // "Channel Depth, m"
    ObservableBool showUkc{false};

    SquatUkcInputs inputs() const;
    double blockCoefficient() const { return orrin::blockCoefficient(inputs()); }
    double squatConfined() const { return orrin::squatConfined(inputs()); }
    double squatOpen() const { return orrin::squatOpen(inputs()); }
    double ukcSquat() const { return orrin::ukcSquat(inputs()); }
    double deepestNavDraft() const { return orrin::deepestNavDraft(inputs()); }
    double underKeelClearance() const { return orrin::underKeelClearance(inputs()); }

    QList<const ObservableBase *> numbers() const;
    void toggleUkcPanel() { showUkc.set(!showUkc.get()); }
    // Empties the five fields of the ship, then the three of the panel;
    // the panel stays open or closed.
    void reset();
};

}  // namespace orrin
