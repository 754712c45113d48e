#pragma once
// The content width the pages share: every page registers a
// LayoutController when it is built (the registered one stays in use) and
// centres its content in a box maxContentWidth wide; a narrower window
// narrows the box.
#include "app/ui/controller.h"

namespace orrin {

class LayoutController : public Controller {
    Q_OBJECT
public:
    static constexpr int kMaxContentWidth = 1170;
    // 0 until the controller has started.
    int maxContentWidth() const { return maxContentWidth_; }
    // Sets maxContentWidth to 1170, once.
    void onInit() override;

private:
    int maxContentWidth_ = 0;
};

// The registered LayoutController's width, or 1170 when none is registered.
int sharedMaxContentWidth();

}  // namespace orrin
