/*
 * Ties each calculator page to the app's page lookup, by page class for nine of them and by a text
 * key with a builder function for linear interpolation.
 */
#include "modules/calculators/calculators_registration.h"

#include "app/calculator_pages.h"
#include "modules/calculators/me_power/me_power_screen.h"
#include "modules/calculators/slip/slip_screen.h"
#include "modules/calculators/squat_ukc/squat_ukc_screen.h"
#include "modules/calculators/unit_converter/unit_converter_screen.h"
#include "modules/calculators/draft_gm/draft_gm_screen.h"
#include "modules/calculators/eta/eta_screen.h"
#include "modules/calculators/humidity/humidity_screen.h"
#include "modules/calculators/interpolation/interpolation_screen.h"
#include "modules/calculators/interpolation/linear_interpolation_route.h"
#include "modules/calculators/list/list_screen.h"

namespace orrin {

void registerCalculatorPages() {
    // The page class is a template argument, so a new page needs its header included above as well
    // as a line here.
    registerPageType<MePowerCalcScreen>();
    registerPageType<SquatUkcCalcScreen>();
    registerPageType<SlipCalcScreen>();
    registerPageType<UnitConverterScreen>();
    registerPageType<DraftGmCalcScreen>();
    registerPageType<EtaCalcScreen>();
    registerPageType<HumidityCalcScreen>();
    registerPageType<ListCalcScreen>();
    // This page and the one registered by name below are separate entries; changing one leaves the
    // other as it is.
    registerPageType<InterpolationCalcScreen>();
    // Opened by name from other tools (the cargo trimming screen).
    setPageFactory(QString::fromLatin1(kLinearInterpolationPage), &buildLinearInterpolationScreen);
}

}  // namespace orrin
