/*
 * Computes engine power as a chain in which each function calls the earlier ones again and works
 * on their rounded results, so rounding in one step carries into the next.
 */
#include "modules/calculators/me_power/me_power_calc.h"

#include "core/rounding.h"

namespace orrin {

double correctedSg(const MePowerInputs &in) {
    if (in.sgAt15 == 0.0 || in.inletTemperature == 0.0 || in.coefficient == 0.0) return 0.0;
    // For 0.98 at 100 degrees with coefficient 0.0007: 0.98 - 85 × 0.0007 = 0.9205.
    return roundTo(in.sgAt15 - (in.inletTemperature - 15.0) * in.coefficient, 4);
}

double oilConsumptionLph(const MePowerInputs &in) {
    if (in.consumptionMtPerDay == 0.0) return 0.0;
    const double sg = correctedSg(in);
    if (sg == 0.0) return 0.0;
    // 24 t a day is 1000 kg an hour; at 0.9205 that gives 1086.37 litres.
    return roundTo(in.consumptionMtPerDay / 24.0 * 1000.0 / sg, 2);
}

double actualLcv(const MePowerInputs &in) {
    if (in.netSpecificEnergy == 0.0) return 0.0;
    return roundTo(in.netSpecificEnergy / 4.187 * 1000.0, 0);
}

double totalBhp(const MePowerInputs &in) {
    if (in.sfoc == 0.0 || in.shopTrialLcv == 0.0) return 0.0;
    return roundTo(oilConsumptionLph(in) * actualLcv(in) * 1000.0 * correctedSg(in) / (in.sfoc * in.shopTrialLcv) /
                       0.7355,
                   0);
}

double totalKw(const MePowerInputs &in) {
    if (in.sfoc == 0.0 || in.shopTrialLcv == 0.0) return 0.0;
    return roundTo(totalBhp(in) * 0.7355, 0);
}

double loadPercent(const MePowerInputs &in) {
    if (in.ratingHp == 0.0) return 0.0;
    // 8000 hp against a rating of 10000 gives 80.0.
    return roundTo(totalBhp(in) / in.ratingHp * 100.0, 1);
}

}  // namespace orrin
