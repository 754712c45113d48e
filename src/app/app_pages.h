#pragma once
// The route table: "/splash" and "/main" with their bindings.
#include "app/ui/navigator.h"

namespace orrin {
const QList<RouteDef> &appPages();
}
