#pragma once
// The button that opens and closes a calculator's panel: it flips `flag`
// and shows its state, errorRed with a white label while the panel is
// closed, cardLight with a black label while it is open.
#include "app/controls/colored_button.h"
#include "app/ui/observable.h"

namespace orrin {

class PanelToggleButton : public ColoredButton {
    Q_OBJECT
public:
    PanelToggleButton(const QString &label, ObservableBool *flag, std::function<void()> toggle,
                      QWidget *parent = nullptr);

private:
    void follow();
    ObservableBool *flag_;
};

// What stands in place of a closed panel: a gap of 10 and a small icon.
QWidget *closedPanelMark();

}  // namespace orrin
