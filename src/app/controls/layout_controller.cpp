/*
 * Gives the pages one content width, taken from the registered controller or else from its
 * constant.
 */
#include "app/controls/layout_controller.h"

#include "app/ui/controller_registry.h"

namespace orrin {

void LayoutController::onInit() {
    if (maxContentWidth_ == 0) maxContentWidth_ = kMaxContentWidth;
}

int sharedMaxContentWidth() {
    auto *c = ControllerRegistry::instance().find<LayoutController>();
    // A controller that has not started still reports 0, which would leave no room for content, so
    // it counts as absent.
    return c && c->maxContentWidth() > 0 ? c->maxContentWidth() : LayoutController::kMaxContentWidth;
}

}  // namespace orrin
