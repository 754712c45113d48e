#pragma once
// Propeller slip from two readings of the engine's revolution counter: the
// mean RPM over the steaming time, the speed and distance the propeller
// makes with its pitch, and the slip against the distance run. A 0 input
// counts as not entered and makes the results that need it 0.
#include <optional>

namespace orrin {

struct SlipInputs {
    double pitch = 0.0;            // "Propeller pitch, mm"
    double dailyDistance = 0.0;    // "Daily distance, nm"
    double steamingTime = 0.0;     // "Steaming Time, hrs"
    double counterActual = 0.0;    // "Actual" counter reading
    double counterPrevious = 0.0;  // "Previous" counter reading
};

// (actual - previous) / steaming time / 60, 2 decimals.
double slipRpm(const SlipInputs &in);
// RPM x pitch x 60 / 1852 / 1000, knots, 2 decimals.
double engineSpeed(const SlipInputs &in);
// Engine speed x steaming time, nautical miles, 2 decimals.
double engineDistance(const SlipInputs &in);
// (engine distance - daily distance) / engine distance x 100, 2 decimals;
// 0 while no daily distance is entered; no value while the engine distance
// is 0 and a daily distance is entered (there is no slip to speak of).
std::optional<double> slipPercent(const SlipInputs &in);

}  // namespace orrin
