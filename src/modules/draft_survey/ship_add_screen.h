#pragma once
// The page of a new draft survey ship. It works on the registered
// DraftSurveyShipController (the ship list's), so what was typed stays while
// the list is open.
#include "app/controls/calculator_page.h"

namespace orrin {

class DraftSurveyShipController;
class ShipForm;

class DraftSurveyShipAddScreen : public CalculatorPage {
    Q_OBJECT
public:
    explicit DraftSurveyShipAddScreen(QWidget *parent = nullptr);
    DraftSurveyShipController *controller() const { return controller_; }
    ShipForm *form() const { return form_; }

    // The save button: checks the form, adds the ship and closes the page.
    void save();

private:
    DraftSurveyShipController *controller_;
    ShipForm *form_;
};

}  // namespace orrin
