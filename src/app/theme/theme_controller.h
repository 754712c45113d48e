#pragma once
// Switches the theme of the running application and stores the choice
// under "isDarkMode".
#include "app/ui/controller.h"
#include "app/ui/observable.h"

namespace orrin {

class ThemeController : public Controller {
    Q_OBJECT
public:
    ObservableBool darkMode{false};

    // The stored flag (false when absent or not a flag); also sets darkMode.
    bool loadDarkMode();
    void saveDarkMode(bool value);
    // Moves to the mode opposite to the stored flag and stores the new flag.
    void toggleTheme();
};

}  // namespace orrin
