#pragma once
// Closing a ship or port page after its save or delete: the page itself is
// closed (not a snackbar or a dialog that happens to be on top).
#include "app/ui/navigator.h"

namespace orrin {

inline void closeOwnPage(const Page *page) {
    Navigator *nav = Navigator::instance();
    if (nav && nav->currentPage() == page) nav->pop();
}

}  // namespace orrin
