/*
 * Computes the converted stowage factor, the hold capacities and the totals from the typed values
 * alone, without keeping any state. The rounded factor feeds each capacity and the rounded
 * capacities feed their total, so the total matches the figures shown for the single holds.
 */
#include "modules/stowage_plan/stowage_plan_calc.h"

#include "core/rounding.h"

#include <algorithm>

namespace orrin {

namespace {
bool allZero(const StowageHoldWeights &weights) {
    return std::all_of(weights.begin(), weights.end(), [](double w) { return w == 0.0; });
}
}  // namespace

double convertedStowageFactor(double sfFt3PerLt) {
    if (sfFt3PerLt == 0.0) return 0.0;
    return roundTo(sfFt3PerLt * kCubicMetresPerCubicFoot, 3);
}

double holdCapacity(double weightTonnes, double convertedFactor) {
    if (weightTonnes == 0.0) return 0.0;
    return roundTo(weightTonnes / kTonnesPerLongTon * convertedFactor, 3);
}

double totalHoldWeight(const StowageHoldWeights &weights) {
    if (allZero(weights)) return 0.0;
    // The nine added in order from the first (not onto +0.0, which would
    // turn nine -0.0 into 0.0).
    double sum = weights[0];
    for (int i = 1; i < kStowageHoldCount; ++i) sum += weights[i];
    return roundTo(sum, 3);
}

// With a factor of 1.274, nine holds of 100 t give 9 x 125.388 = 1128.492, while 900 t converted
// in one step would give 1128.491.
double totalCapacity(const StowageHoldWeights &weights, double convertedFactor) {
    if (allZero(weights)) return 0.0;
    double sum = holdCapacity(weights[0], convertedFactor);
    for (int i = 1; i < kStowageHoldCount; ++i) sum += holdCapacity(weights[i], convertedFactor);
    return roundTo(sum, 3);
}

StowagePlanResult calcStowagePlan(const StowagePlanInput &input) {
    StowagePlanResult r;
    // Comes first, because the capacities and their total take the rounded factor from the result.
    r.convertedStowageFactor = convertedStowageFactor(input.sfFt3PerLt);
    for (int i = 0; i < kStowageHoldCount; ++i) r.capacities[i] = holdCapacity(input.weights[i], r.convertedStowageFactor);
    r.totalHoldWeight = totalHoldWeight(input.weights);
    r.totalCapacity = totalCapacity(input.weights, r.convertedStowageFactor);
    return r;
}

}  // namespace orrin
