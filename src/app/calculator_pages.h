#pragma once
// The pages the home tiles open, by page type name ("EtaCalcScreen"). Each
// name has a builder; until a calculator module sets its own, a placeholder
// page of that name (app bar, back button and title, empty body) stands in.
// The start-up wiring sets the real builders:
//
//   registerPageType<DraftSurveyShipListScreen>();
//   // or: setPageFactory("DraftSurveyShipListScreen", [] { return new DraftSurveyShipListScreen; });
//
// The placeholders live in orrin::placeholder so that they never clash with
// a module's class of the same name; their routes ("/EtaCalcScreen") are
// the same.
#include "app/controls/calculator_page.h"

#include <QStringList>
#include <functional>

namespace orrin {

using PageFactory = std::function<Page *()>;

// Sets the builder of the page named `pageName` (an empty factory restores
// the placeholder).
void setPageFactory(const QString &pageName, PageFactory factory);
template <class P>
void registerPageType() {
    setPageFactory(Page::routeNameOf(P::staticMetaObject).mid(1), [] { return static_cast<Page *>(new P); });
}
// The builder in use for `pageName` (a placeholder's when none was set);
// empty for a name that is not a page of the home tiles and was never set.
PageFactory pageFactory(const QString &pageName);
// True when a module set the builder.
bool hasPageFactory(const QString &pageName);

// Opens the page above the current one on the root navigator, unless its
// route ("/" + pageName) is the current one. Returns true when it opened.
bool openPageByName(const QString &pageName);

// The linear interpolation page, opened by the interpolation menu and by the
// cargo trimming screen; the calculators set its builder
// (buildLinearInterpolationScreen).
inline constexpr const char *kLinearInterpolationPage = "LinearInterpolationScreen";

// The fourteen pages of the home tiles, in tile order.
QStringList calculatorPageNames();

namespace placeholder {

class DraftSurveyShipListScreen : public CalculatorPage {
    Q_OBJECT
public:
    DraftSurveyShipListScreen();
};
class CargoTrimmingShipListScreen : public CalculatorPage {
    Q_OBJECT
public:
    CargoTrimmingShipListScreen();
};
class BallastShipListScreen : public CalculatorPage {
    Q_OBJECT
public:
    BallastShipListScreen();
};
class OilTankListScreen : public CalculatorPage {
    Q_OBJECT
public:
    OilTankListScreen();
};
class EtaCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    EtaCalcScreen();
};
class StowagePlanShipListScreen : public CalculatorPage {
    Q_OBJECT
public:
    StowagePlanShipListScreen();
};
class SlipCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    SlipCalcScreen();
};
class InterpolationCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    InterpolationCalcScreen();
};
class UnitConverterScreen : public CalculatorPage {
    Q_OBJECT
public:
    UnitConverterScreen();
};
class ListCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    ListCalcScreen();
};
class HumidityCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    HumidityCalcScreen();
};
class MePowerCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    MePowerCalcScreen();
};
class SquatUkcCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    SquatUkcCalcScreen();
};
class DraftGmCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    DraftGmCalcScreen();
};

}  // namespace placeholder
}  // namespace orrin
