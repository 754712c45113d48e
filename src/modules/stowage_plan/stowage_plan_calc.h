#pragma once
// The hold capacities of a stowage plan port: pure functions, no widgets.
//
// The stowage factor is typed in cubic feet per long ton and the hold
// weights in metric tonnes. The factor is shown in cubic metres per long ton
// (x 0.02831, rounded to 3 decimals); a hold's capacity is its weight in
// long tons (t / 1.016047) times that rounded factor, rounded to 3 decimals.
//   SF 45 ft3/LT -> 1.274 m3/LT; 100 t -> 125.388 m3
// Zero means "not entered": a factor of 0 or a weight of 0 gives 0.
#include <array>

namespace orrin {

inline constexpr int kStowageHoldCount = 9;
inline constexpr double kCubicMetresPerCubicFoot = 0.02831;
inline constexpr double kTonnesPerLongTon = 1.016047;

using StowageHoldWeights = std::array<double, kStowageHoldCount>;

struct StowagePlanInput {
    double sfFt3PerLt = 0.0;       // stowage factor, ft3/LT
    StowageHoldWeights weights{};  // CH 1 to CH 9, t
};

struct StowagePlanResult {
    double convertedStowageFactor = 0.0;  // m3/LT
    StowageHoldWeights capacities{};      // CH 1 to CH 9, m3
    double totalHoldWeight = 0.0;         // t
    double totalCapacity = 0.0;           // m3
};

// 0 when the factor is 0, else sf x 0.02831 rounded to 3 decimals.
double convertedStowageFactor(double sfFt3PerLt);
// 0 when the weight is 0, else weight / 1.016047 x the converted factor,
// rounded to 3 decimals.
double holdCapacity(double weightTonnes, double convertedFactor);
// 0 when every weight is 0, else the weights added in hold order, rounded to 3 decimals.
double totalHoldWeight(const StowageHoldWeights &weights);
// 0 when every weight is 0, else the rounded capacities added in hold order,
// rounded to 3 decimals.
double totalCapacity(const StowageHoldWeights &weights, double convertedFactor);

StowagePlanResult calcStowagePlan(const StowagePlanInput &input);

}  // namespace orrin
