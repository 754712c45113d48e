/*
 * Passes the two current readings to the humidity formulas on every call, and on reset empties
 * both texts and sets both numbers to 0.
 */
#include "modules/calculators/humidity/humidity_controller.h"

#include "modules/calculators/humidity/humidity_calc.h"

namespace orrin {

int HumidityCalcController::wetBulbDepression() const { return orrin::wetBulbDepression(dry(), wet()); }
int HumidityCalcController::relativeHumidity() const { return orrin::relativeHumidity(dry(), wet()); }

void HumidityCalcController::reset() {
    dryText.clear();
    wetText.clear();
    dry.set(0);
    wet.set(0);
}

}  // namespace orrin
