#pragma once
// The state of the oil tank screen: one Oil tank, loaded from the record the
// oil tank list opened the screen with, computed as its fields change, and
// saved, deleted or left from the screen's actions. The twin of
// BallastTankController, with the temperature correction of the density.
#include "data/storage.h"
#include "modules/tanks/tank_controller.h"

#include <optional>

namespace orrin {

class OilTankController : public TankControllerBase {
    Q_OBJECT
public:
    explicit OilTankController(QObject *parent = nullptr);

    TypedBox<Oil> tankBox;
    const TypedBox<Oil> &mainBox() const { return tankBox; }

    // The tank temperature and the temperature at which the density holds, °C.
    TankInput densityBarge, temp;

    void setRouteArgument(const Oil &tank) { routeArgument_ = tank; }
    const std::optional<Oil> &routeArgument() const { return routeArgument_; }
    QString routeKey() const;

    QString templateFolder() const override { return QStringLiteral("oil"); }
    TankCalcInput calcInput() const override;
    // The density at the tank temperature, 3 decimals.
    std::optional<double> correctedDensity() const;
    std::optional<double> computeTotalWeight() const override;

    void onReady() override { loadTankFromArguments(); }
    bool loadTankFromArguments();

    std::optional<Oil> tankFromState() const;
    // As BallastTankController::saveTank, without the ship.
    bool saveTank(const QString &key);
    bool onSaveTank();
    bool deleteTank();
    void leaveTankScreen();

private:
    std::optional<Oil> routeArgument_;
};

}  // namespace orrin
