/*
 * Chains the slip formulas, each rounding to 2 decimals before the next one uses it, so the
 * results agree with the figures shown.
 */
#include "modules/calculators/slip/slip_calc.h"

#include "core/rounding.h"

namespace orrin {

double slipRpm(const SlipInputs &in) {
    if (in.counterActual == 0.0 || in.counterPrevious == 0.0 || in.steamingTime == 0.0) return 0.0;
    return roundTo((in.counterActual - in.counterPrevious) / in.steamingTime / 60.0, 2);
}

double engineSpeed(const SlipInputs &in) {
    if (in.pitch == 0.0) return 0.0;
    return roundTo(slipRpm(in) * in.pitch * 60.0 / 1852.0 / 1000.0, 2);
}

double engineDistance(const SlipInputs &in) {
    if (in.steamingTime == 0.0) return 0.0;
    return roundTo(engineSpeed(in) * in.steamingTime, 2);
}

std::optional<double> slipPercent(const SlipInputs &in) {
    if (in.dailyDistance == 0.0) return 0.0;
    const double distance = engineDistance(in);
    if (distance == 0.0) return std::nullopt;
    return roundTo((distance - in.dailyDistance) / distance * 100.0, 2);
}

}  // namespace orrin
