#pragma once
// The page of a stored draft survey ship: the ship form over the stored
// values, its save, and a delete icon in the app bar that deletes the ship
// at once.
#include "app/controls/calculator_page.h"
#include "data/records/ship.h"

class QToolButton;

namespace orrin {

class DraftSurveyShipEditController;
class ShipForm;

class DraftSurveyShipEditScreen : public CalculatorPage {
    Q_OBJECT
public:
    explicit DraftSurveyShipEditScreen(const Ship &ship, QWidget *parent = nullptr);
    DraftSurveyShipEditController *controller() const { return controller_; }
    ShipForm *form() const { return form_; }
    QToolButton *deleteButton() const { return delete_; }
    // The box key of the ship the page was opened with.
    QString shipKey() const { return key_; }

    // The save button: checks the form, rewrites the ship and closes the page.
    void save();
    // The delete icon: deletes the ship and closes the page.
    void deleteShip();

private:
    DraftSurveyShipEditController *controller_;
    ShipForm *form_;
    QToolButton *delete_;
    QString key_;
};

}  // namespace orrin
