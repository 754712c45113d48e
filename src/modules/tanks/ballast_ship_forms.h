#pragma once
// The bottom sheets of the ballast ships: "Add ship" stores a new ship, the
// edit sheet renames a stored one (its field filled with the ship's name at
// every build). Both work on the registered BallastController's ship-name
// field; without one, the sheet registers its own, released when it goes.
#include "app/controls/name_form_sheet.h"
#include "data/records/ballast_ship.h"

namespace orrin {

class BallastController;

class BallastShipSheet : public NameFormSheet {
    Q_OBJECT
public:
    ~BallastShipSheet() override;
    BallastController *controller() const { return controller_; }

protected:
    BallastShipSheet(const QString &buttonText, QWidget *parent);

private:
    BallastShipSheet(const QString &buttonText, BallastController *controller, QWidget *parent);
    BallastController *controller_;
};

class BallastShipAddForm : public BallastShipSheet {
    Q_OBJECT
public:
    explicit BallastShipAddForm(QWidget *parent = nullptr);

protected:
    bool store() override;
};

class BallastShipEditForm : public BallastShipSheet {
    Q_OBJECT
public:
    explicit BallastShipEditForm(const BallastShip &ship, QWidget *parent = nullptr);
    const BallastShip &ship() const { return ship_; }

protected:
    bool store() override;

private:
    BallastShip ship_;
};

}  // namespace orrin
