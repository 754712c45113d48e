/*
 * Makes the stowage plan ship list available as a registered page type.
 */
#include "modules/stowage_plan/stowage_plan_registration.h"

#include "app/calculator_pages.h"
#include "modules/stowage_plan/stowage_plan_lists.h"

namespace orrin {

void registerStowagePlanPages() { registerPageType<StowagePlanShipListScreen>(); }

}  // namespace orrin
