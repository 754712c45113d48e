#include "modules/cargo_trimming/cargo_trimming_registration.h"

#include "app/calculator_pages.h"

namespace orrin {

void registerCargoTrimmingPages() {}

}  // namespace orrin
