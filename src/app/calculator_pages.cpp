/*
 * Finds the builder for a page name in two layers: a map filled at run time, then a fixed list of
 * placeholders. Opening a page goes through this lookup, builds the page and pushes it on the
 * navigator.
 */
#include "app/calculator_pages.h"

#include "app/translations/app_translations.h"
#include "app/ui/navigator.h"

#include <QHash>

namespace orrin {

namespace placeholder {
// The title key is looked up whenever a page is constructed, not when the list of builders is
// made.
DraftSurveyShipListScreen::DraftSurveyShipListScreen() : CalculatorPage(t("draft_survey_calc_ship")) {}
CargoTrimmingShipListScreen::CargoTrimmingShipListScreen() : CalculatorPage(t("cargo_timming_calc_ship")) {}
BallastShipListScreen::BallastShipListScreen() : CalculatorPage(t("ballast_calc_ship")) {}
OilTankListScreen::OilTankListScreen() : CalculatorPage(t("oil_calc_tanks")) {}
EtaCalcScreen::EtaCalcScreen() : CalculatorPage(t("eta_title")) {}
StowagePlanShipListScreen::StowagePlanShipListScreen() : CalculatorPage(t("stowage_plan_calc_ship")) {}
SlipCalcScreen::SlipCalcScreen() : CalculatorPage(t("slip_title")) {}
InterpolationCalcScreen::InterpolationCalcScreen() : CalculatorPage(t("interpolation_title")) {}
UnitConverterScreen::UnitConverterScreen() : CalculatorPage(t("unit_converter_title")) {}
ListCalcScreen::ListCalcScreen() : CalculatorPage(t("list_title")) {}
HumidityCalcScreen::HumidityCalcScreen() : CalculatorPage(t("humidity_title")) {}
MePowerCalcScreen::MePowerCalcScreen() : CalculatorPage(t("me_power_title")) {}
SquatUkcCalcScreen::SquatUkcCalcScreen() : CalculatorPage(t("squat_and_ukc_title")) {}
DraftGmCalcScreen::DraftGmCalcScreen() : CalculatorPage(t("draft_and_gm_change_title")) {}
}  // namespace placeholder

namespace {

template <class P>
std::pair<QString, PageFactory> placeholderOf() {
    // The lookup key is the route without its slash: "/EtaCalcScreen" gives "EtaCalcScreen". P
    // needs its own Q_OBJECT, or its meta object would be the base class's and the key wrong.
    return {Page::routeNameOf(P::staticMetaObject).mid(1), [] { return static_cast<Page *>(new P); }};
}

// In tile order.
const QList<std::pair<QString, PageFactory>> &placeholders() {
    static const QList<std::pair<QString, PageFactory>> list = {
        placeholderOf<placeholder::DraftSurveyShipListScreen>(),
        placeholderOf<placeholder::CargoTrimmingShipListScreen>(),
        placeholderOf<placeholder::BallastShipListScreen>(),
        placeholderOf<placeholder::OilTankListScreen>(),
        placeholderOf<placeholder::EtaCalcScreen>(),
        placeholderOf<placeholder::StowagePlanShipListScreen>(),
        placeholderOf<placeholder::SlipCalcScreen>(),
        placeholderOf<placeholder::InterpolationCalcScreen>(),
        placeholderOf<placeholder::UnitConverterScreen>(),
        placeholderOf<placeholder::ListCalcScreen>(),
        placeholderOf<placeholder::HumidityCalcScreen>(),
        placeholderOf<placeholder::MePowerCalcScreen>(),
        placeholderOf<placeholder::SquatUkcCalcScreen>(),
        placeholderOf<placeholder::DraftGmCalcScreen>(),
    };
    return list;
}

// A local static exists from its first use, so a builder can be set even during static
// initialisation.
QHash<QString, PageFactory> &factories() {
    static QHash<QString, PageFactory> map;
    return map;
}

}  // namespace

void setPageFactory(const QString &pageName, PageFactory factory) {
    // A second builder for the same name replaces the first. Empty ones are never stored, so an
    // entry in the map can always be called.
    if (factory)
        factories().insert(pageName, std::move(factory));
    else
        factories().remove(pageName);
}

bool hasPageFactory(const QString &pageName) { return factories().contains(pageName); }

PageFactory pageFactory(const QString &pageName) {
    if (auto it = factories().constFind(pageName); it != factories().constEnd()) return *it;
    // Reached only when no builder was set. A name outside the tiles, such as
    // "LinearInterpolationScreen", matches nothing here and gives an empty factory, which callers
    // must test before calling.
    for (const auto &[name, make] : placeholders())
        if (name == pageName) return make;
    return {};
}

bool openPageByName(const QString &pageName) {
    Navigator *nav = Navigator::instance();
    if (!nav) return false;
    // Checked before the page is built: building registers its controllers.
    if (nav->currentRoute() == QLatin1Char('/') + pageName) return false;
    // This is a copy, so a page that sets builders while it is being constructed cannot invalidate
    // it.
    const PageFactory make = pageFactory(pageName);
    if (!make) return false;
    return nav->push(make());
}

QStringList calculatorPageNames() {
    QStringList out;
    // Names come from the placeholders alone, so setting real builders changes neither the names
    // nor their order.
    for (const auto &entry : placeholders()) out << entry.first;
    return out;
}

}  // namespace orrin
