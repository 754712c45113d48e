/*
 * Makes a new page on each call, without giving it a parent.
 */
#include "modules/calculators/interpolation/linear_interpolation_route.h"

#include "modules/calculators/interpolation/interpolation_screen.h"

namespace orrin {

Page *buildLinearInterpolationScreen() { return new LinearInterpolationScreen; }

}  // namespace orrin
