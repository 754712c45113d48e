#include "modules/calculators/calculators_registration.h"

#include "app/calculator_pages.h"
#include "modules/calculators/me_power_calc_screen.h"
#include "modules/calculators/slip_calc_screen.h"
#include "modules/calculators/squat_ukc_calc_screen.h"
#include "modules/calculators/unit_converter_calc_screen.h"

namespace orrin {

void registerCalculatorPages() {
    registerPageType<MePowerCalcScreen>();
    registerPageType<SquatUkcCalcScreen>();
    registerPageType<SlipCalcScreen>();
    registerPageType<UnitConverterScreen>();
}

}  // namespace orrin
