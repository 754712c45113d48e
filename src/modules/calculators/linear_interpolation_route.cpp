/*
 * Returns nullptr on every call, so callers must test the result.
 */
#include "modules/calculators/linear_interpolation_route.h"

namespace orrin {

Page *buildLinearInterpolationScreen() { return nullptr; }

}  // namespace orrin
