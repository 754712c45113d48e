#pragma once
// The ETA page: the UTC correction, the departure date and time, distance
// and speed with the arrival and steaming texts; the "Your Arrival Time?"
// panel with its two moments, distance and required speed; "reset" last.
#include "app/controls/calculator_page.h"
#include "modules/calculators/choice_dropdown.h"
#include "modules/calculators/eta/eta_controller.h"

class QLabel;
class QPushButton;

namespace orrin {

class PanelToggleButton;
class ResultBox;
class TogglePanel;

// The drop-down of the UTC sign, with its prompt: no choice while `utcSign`
// is empty.
class UtcSignSelector : public ChoiceDropdown {
    Q_OBJECT
public:
    explicit UtcSignSelector(EtaCalcController *controller, QWidget *parent = nullptr);
};

// A date row or a time row: its label, the text, a picker button and a now button.
class EtaMomentRow : public QWidget {
    Q_OBJECT
public:
    enum class Part { Date, Time };
    EtaMomentRow(EtaCalcController *controller, EtaMoment moment, Part part, QWidget *parent = nullptr);
    QLabel *valueLabel() const { return value_; }
    QPushButton *pickerButton() const { return picker_; }
    QPushButton *nowButton() const { return now_; }

private:
    QLabel *value_;
    QPushButton *picker_;
    QPushButton *now_;
};

class EtaCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    EtaCalcScreen();
    EtaCalcController *controller() const { return controller_; }
    EtaMomentRow *dateRow(EtaMoment m) const;
    EtaMomentRow *timeRow(EtaMoment m) const;
    QLabel *arrivalText() const { return arrival_; }
    QLabel *steamingText() const { return steaming_; }
    ResultBox *requiredSpeedBox() const { return requiredSpeed_; }
    UtcSignSelector *signSelector() const { return sign_; }
    PanelToggleButton *arrivalToggle() const { return toggle_; }
    TogglePanel *requiredSpeedPanel() const { return panel_; }

private:
    EtaCalcController *controller_;
    UtcSignSelector *sign_;
    QList<EtaMomentRow *> dateRows_, timeRows_;
    QLabel *arrival_, *steaming_;
    ResultBox *requiredSpeed_;
    PanelToggleButton *toggle_;
    TogglePanel *panel_;
};

}  // namespace orrin
