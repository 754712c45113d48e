#include "modules/calculators/calculators_registration.h"

#include "app/calculator_pages.h"
#include "modules/calculators/me_power_calc_screen.h"
#include "modules/calculators/slip_calc_screen.h"
#include "modules/calculators/squat_ukc_calc_screen.h"
#include "modules/calculators/unit_converter_calc_screen.h"
#include "modules/calculators/draft_gm_screen.h"
#include "modules/calculators/eta_screen.h"
#include "modules/calculators/humidity_screen.h"
#include "modules/calculators/interpolation_screen.h"
#include "modules/calculators/linear_interpolation_route.h"
#include "modules/calculators/list_screen.h"

namespace orrin {

void registerCalculatorPages() {
    registerPageType<MePowerCalcScreen>();
    registerPageType<SquatUkcCalcScreen>();
    registerPageType<SlipCalcScreen>();
    registerPageType<UnitConverterScreen>();
    registerPageType<DraftGmCalcScreen>();
    registerPageType<EtaCalcScreen>();
    registerPageType<HumidityCalcScreen>();
    registerPageType<ListCalcScreen>();
    registerPageType<InterpolationCalcScreen>();
    // Opened by name from other tools (the cargo trimming screen).
    setPageFactory(QString::fromLatin1(kLinearInterpolationPage), &buildLinearInterpolationScreen);
}

}  // namespace orrin
