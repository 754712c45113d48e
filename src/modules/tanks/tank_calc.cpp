#include "modules/tanks/tank_calc.h"

#include "core/rounding.h"

#include <cmath>
#include <cstring>

namespace orrin {

namespace {

// The oil's density change per °C, as a fraction of the density.
constexpr double kOilExpansionPerDegree = 0.00068;

// a + (b - a) * ((x - xa) / (xb - xa)), the quotient formed first; none
// when the two bounds are equal.
std::optional<double> interpolate(double a, double b, double x, double xa, double xb) {
    const double span = xb - xa;
    if (span == 0.0) return std::nullopt;
    return a + (b - a) * ((x - xa) / span);
}

// x rounded; none for none and for a value that is not a finite number
// (table values near the limits of a double overflow in the arithmetic).
std::optional<double> rounded(std::optional<double> x, int decimals) {
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return roundTo(*x, decimals);
}

}  // namespace

TankMethod tankMethodFromText(const char *utf8) {
    if (!utf8) return TankMethod::None;
    if (std::strcmp(utf8, "Correction to volume") == 0) return TankMethod::CorrectionToVolume;
    if (std::strcmp(utf8, "Correction to sounding") == 0) return TankMethod::CorrectionToSounding;
    return TankMethod::None;
}

std::optional<double> trimGridRowAtTrim(double leftTrim, double rightTrim, double leftValue, double rightValue,
                                        double trueTrim) {
    // An empty row (nothing typed or imported) is 0 at any true trim.
    if (rightTrim == 0.0 && leftTrim == 0.0 && rightValue == 0.0 && leftValue == 0.0) return 0.0;
    if (rightTrim == trueTrim && trueTrim == leftTrim && rightValue == leftValue) return rounded(rightValue, 2);
    // Between the right trim (at the quotient's 0) and the left trim (at 1).
    return rounded(interpolate(rightValue, leftValue, trueTrim, rightTrim, leftTrim), 2);
}

std::optional<double> trimGridFirstRow(const TankTrimGrid &g, double trueTrim) {
    return trimGridRowAtTrim(g.trim1, g.trim3, g.value5, g.value7, trueTrim);
}

std::optional<double> trimGridSecondRow(const TankTrimGrid &g, double trueTrim) {
    return trimGridRowAtTrim(g.trim1, g.trim3, g.value13, g.value15, trueTrim);
}

std::optional<double> trimGridAtSounding(const TankTrimGrid &g, double trueTrim, double sounding) {
    const std::optional<double> first = trimGridFirstRow(g, trueTrim);
    const std::optional<double> second = trimGridSecondRow(g, trueTrim);
    if (g.sounding4 == 0.0 && second == 0.0 && g.sounding12 == 0.0 && g.value5 == 0.0 && g.value13 == 0.0)
        return 0.0;
    if (!first || !second) return std::nullopt;
    if (*first != *second) return rounded(interpolate(*first, *second, sounding, g.sounding4, g.sounding12), 2);
    return rounded(*first, 2);
}

std::optional<double> volumeTrimFirstRow(const TankCalcInput &in) { return trimGridFirstRow(in.volumeTrim, in.trueTrim); }
std::optional<double> volumeTrimSecondRow(const TankCalcInput &in) {
    return trimGridSecondRow(in.volumeTrim, in.trueTrim);
}
std::optional<double> soundingCorrectionFirstRow(const TankCalcInput &in) {
    return trimGridFirstRow(in.soundingCorrection, in.trueTrim);
}
std::optional<double> soundingCorrectionSecondRow(const TankCalcInput &in) {
    return trimGridSecondRow(in.soundingCorrection, in.trueTrim);
}

std::optional<double> volumeFromVolumeTrimTable(const TankCalcInput &in) {
    return trimGridAtSounding(in.volumeTrim, in.trueTrim, in.sounding);
}

std::optional<double> soundingCorrection(const TankCalcInput &in) {
    return trimGridAtSounding(in.soundingCorrection, in.trueTrim, in.sounding);
}

std::optional<double> correctedSounding(const TankCalcInput &in) {
    std::optional<double> c = soundingCorrection(in);
    if (!c) return std::nullopt;
    if (in.correctionInCentimetres) *c /= 100.0;
    return rounded(in.sounding + *c, 2);
}

std::optional<double> volumeFromVolumeTable(const TankCalcInput &in) {
    const std::optional<double> cs = correctedSounding(in);
    if (!cs) return std::nullopt;
    const TankVolumeTable &v = in.volumeTable;
    // An empty table (nothing typed or imported) is 0 at any corrected sounding.
    if (v.sounding1 == 0.0 && v.sounding3 == 0.0 && v.volume4 == 0.0 && v.volume6 == 0.0) return 0.0;
    if (v.sounding1 == *cs && *cs == v.sounding3 && v.volume4 == v.volume6) return rounded(v.volume4, 2);
    return rounded(interpolate(v.volume4, v.volume6, *cs, v.sounding1, v.sounding3), 3);
}

namespace {
// The chosen method's own volume, unrounded beyond what the method gives; 0
// without a method.
std::optional<double> methodVolume(const TankCalcInput &in) {
    switch (in.method) {
    case TankMethod::CorrectionToVolume:
        return volumeFromVolumeTrimTable(in);
    case TankMethod::CorrectionToSounding:
        return volumeFromVolumeTable(in);
    case TankMethod::None:
        break;
    }
    return 0.0;
}
}  // namespace

std::optional<double> computeTotalVolume(const TankCalcInput &in) {
    if (in.method == TankMethod::None) return 0.0;
    return rounded(methodVolume(in), 2);
}

std::optional<double> ballastTotalWeight(const TankCalcInput &in) {
    const std::optional<double> volume = computeTotalVolume(in);
    if (!volume) return std::nullopt;
    return rounded(*volume * in.density, 2);
}

std::optional<double> oilCorrectedDensity(const TankCalcInput &in) {
    return rounded(in.density - in.density * kOilExpansionPerDegree * (in.temp - in.densityBarge), 3);
}

std::optional<double> oilTotalWeight(const TankCalcInput &in) {
    if (in.method == TankMethod::None) return 0.0;
    const std::optional<double> volume = methodVolume(in);
    const std::optional<double> density = oilCorrectedDensity(in);
    if (!volume || !density) return std::nullopt;
    return rounded(*volume * *density, 3);
}

}  // namespace orrin
