#include "modules/calculators/calculators_registration.h"

#include "app/calculator_pages.h"

namespace orrin {

void registerCalculatorPages() {}

}  // namespace orrin
