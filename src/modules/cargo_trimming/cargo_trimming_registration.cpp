/*
 * Registers one page type, the ship list screen, through the shared registerPageType template.
 */
#include "modules/cargo_trimming/cargo_trimming_registration.h"

#include "app/calculator_pages.h"
#include "modules/cargo_trimming/cargo_trimming_lists.h"

namespace orrin {

void registerCargoTrimmingPages() { registerPageType<CargoTrimmingShipListScreen>(); }

}  // namespace orrin
