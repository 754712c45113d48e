#include "modules/tanks/tanks_registration.h"

#include "app/calculator_pages.h"

namespace orrin {

void registerTankPages() {}

}  // namespace orrin
