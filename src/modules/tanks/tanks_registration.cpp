/*
 * Registers the ballast ship list and the oil tank list as page types when called.
 */
#include "modules/tanks/tanks_registration.h"

#include "app/calculator_pages.h"
#include "modules/tanks/ballast_ship_list_screen.h"
#include "modules/tanks/oil_tank_list_screen.h"

namespace orrin {

void registerTankPages() {
    registerPageType<BallastShipListScreen>();
    registerPageType<OilTankListScreen>();
}

}  // namespace orrin
