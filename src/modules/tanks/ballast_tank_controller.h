#pragma once
// The state of the ballast tank screen: one BallastTank of a ballast ship,
// loaded from the record the tank list opened the screen with, computed as
// its fields change, and saved, deleted or left from the screen's actions.
//
//   auto *c = ControllerRegistry::instance().put<BallastTankController>(page);
//   c->setRouteArgument(tank);            // while the screen builds
//   c->closeTankScreen = [page] { ... };  // how the screen closes itself
//   // the ready hook then runs loadTankFromArguments()
#include "data/storage.h"
#include "modules/tanks/tank_controller.h"

#include <optional>

namespace orrin {

class BallastTankController : public TankControllerBase {
    Q_OBJECT
public:
    explicit BallastTankController(QObject *parent = nullptr);

    TypedBox<BallastTank> tankBox;
    const TypedBox<BallastTank> &mainBox() const { return tankBox; }

    // The stored record the screen was opened with (its id, key and ship).
    void setRouteArgument(const BallastTank &tank) { routeArgument_ = tank; }
    const std::optional<BallastTank> &routeArgument() const { return routeArgument_; }
    // The route argument's key in its box ("" without one).
    QString routeKey() const;

    QString templateFolder() const override { return QStringLiteral("ballast"); }
    std::optional<double> computeTotalWeight() const override;

    // The ready hook.
    void onReady() override { loadTankFromArguments(); }
    // Takes the route argument's id and key, then fills the state from the
    // record stored under that key: the name, each field that is set (the
    // numbers as their number text and value). False when no record is
    // stored there any longer (the state keeps its start values).
    bool loadTankFromArguments();

    // The record the state describes, for `shipId`, dated now; none when a
    // numeric text does not read as a number.
    std::optional<BallastTank> tankFromState(qint64 shipId) const;
    // Puts tankFromState(shipId) under `key`, replacing the stored tank. A
    // computed field without a result (a zero divisor in a table) is stored
    // without a value, and a toast says so. False, with nothing stored, when
    // a numeric text does not read as a number or the box refuses.
    bool saveTank(qint64 shipId, const QString &key);

    // The save button: validates the form, saves under the route argument's
    // ship and key, refreshes the list total, closes the screen. False when
    // nothing was saved (the screen stays).
    bool onSaveTank();
    // "Delete" of the confirmation: deletes the tank (and compacts the box),
    // refreshes the list total, says so in a toast, closes the screen.
    bool deleteTank();
    // The back button: stores nothing; refreshes the list total, closes the
    // screen and leaves the registry.
    void leaveTankScreen();

private:
    std::optional<BallastTank> routeArgument_;
};

}  // namespace orrin
