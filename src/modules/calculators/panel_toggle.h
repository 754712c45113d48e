#pragma once
// The panel toggles of the calculators: a button named after its panel
// that flips an observable flag (errorRed with a white label while the
// panel is closed, cardLight with a black label while it is open), and the
// panel, which shows a small gap and an icon while closed and its content
// while open. Closing a panel keeps what was typed into it.
#include "app/controls/colored_button.h"
#include "app/ui/observable.h"

#include <QWidget>

class QLabel;

namespace orrin {

class PanelToggleButton : public ColoredButton {
    Q_OBJECT
public:
    PanelToggleButton(const QString &label, ObservableBool *open, std::function<void()> onToggle,
                      QWidget *parent = nullptr);

private:
    void follow();
    ObservableBool *open_;
};

// What stands in place of a closed panel: a gap of `gap` above a small icon.
QWidget *closedPanelMark(int gap = 10, QWidget *parent = nullptr);

class TogglePanel : public QWidget {
    Q_OBJECT
public:
    // `closedGap`: the space above the icon while closed.
    TogglePanel(ObservableBool *open, QWidget *content, int closedGap, QWidget *parent = nullptr);
    QWidget *content() const { return content_; }
    QWidget *closedPart() const { return closed_; }

private:
    void follow();
    ObservableBool *open_;
    QWidget *content_;
    QWidget *closed_;
};

}  // namespace orrin
