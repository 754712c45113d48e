#pragma once
#include "app/ui/controller.h"
namespace orrin {
// Placeholder until the home screen lands.
class MainController : public Controller {
    Q_OBJECT
};
}  // namespace orrin
