#include "modules/stowage_plan/stowage_plan_registration.h"

#include "app/calculator_pages.h"

namespace orrin {

void registerStowagePlanPages() {}

}  // namespace orrin
