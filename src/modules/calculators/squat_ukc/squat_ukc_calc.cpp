/*
 * Computes squat from the block coefficient and the square of the speed, then builds draft and
 * clearance on it, each step using the rounded result before it.
 */
#include "modules/calculators/squat_ukc/squat_ukc_calc.h"

#include "core/rounding.h"

namespace orrin {

namespace {

double confinedSquatAt(const SquatUkcInputs &in, double speed) {
    if (speed == 0.0) return 0.0;
    return roundTo(blockCoefficient(in) * 2.0 * (speed * speed) / 100.0, 2);
}

}  // namespace

double blockCoefficient(const SquatUkcInputs &in) {
    if (in.displacement == 0.0 || in.length == 0.0 || in.breadth == 0.0 || in.draft == 0.0) return 0.0;
    return roundTo(in.displacement / ((in.length * in.breadth) * in.draft), 4);
}

double squatConfined(const SquatUkcInputs &in) { return confinedSquatAt(in, in.speed); }

double squatOpen(const SquatUkcInputs &in) {
    if (in.speed == 0.0) return 0.0;
    return roundTo(blockCoefficient(in) * (in.speed * in.speed) / 100.0, 2);
}

// With Cb 0.8 and speed 12 the confined squat is 2.3; a transit speed of 8 gives 1.02 here
// instead. A maximum draft of 10 then makes 11.02, and a depth of 13 leaves 1.98.
double ukcSquat(const SquatUkcInputs &in) {
    return roundTo(confinedSquatAt(in, in.transitSpeed != 0.0 ? in.transitSpeed : in.speed), 2);
}

double deepestNavDraft(const SquatUkcInputs &in) {
    if (in.maxDraft == 0.0) return 0.0;
    return roundTo(in.maxDraft + ukcSquat(in), 2);
}

double underKeelClearance(const SquatUkcInputs &in) {
    if (in.channelDepth == 0.0) return 0.0;
    return roundTo(in.channelDepth - deepestNavDraft(in), 2);
}

}  // namespace orrin
