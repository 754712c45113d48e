/*
 * Builds a one-column form whose inputs are bound to the fields of a MePowerCalcController and
 * whose result boxes are computed from that controller. The constructor does all the work: it
 * obtains the controller, takes its numbers() as the list the results depend on, and adds the rows
 * from top to bottom in call order. Each result calls back into the controller, which gathers a
 * fresh MePowerInputs for it, so the page keeps no computed value of its own.
 */
#include "modules/calculators/me_power/me_power_screen.h"

#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/calculators/calculator_form_parts.h"
#include "modules/calculators/me_power/me_power_controller.h"

#include <QLabel>

namespace orrin {

namespace {
constexpr int kMaxLength = 15;
}

MePowerCalcScreen::MePowerCalcScreen(QWidget *parent) : CalculatorPage(t("me_power_title"), {}, parent) {
    MePowerCalcController *c = ControllerRegistry::instance().put<MePowerCalcController>(this);
    controller_ = c;
    // Each result is given this full list and not just the numbers its own formula reads, so a new
    // input also has to be added to numbers().
    const QList<const ObservableBase *> reads = c->numbers();
    auto input = [](CalculatorField &f, const char *label) {
        return calculatorInput(f, QString::fromUtf8(label), kMaxLength);
    };
    // liveResult takes a calculation that may have no value, while these formulas return plain
    // doubles, so each is wrapped in an optional that is always filled. Capturing reads by
    // reference holds only because the helper is used inside this constructor.
    auto result = [&reads](const char *row, std::function<double()> calc, bool red = false) {
        return liveResult(QString::fromUtf8(row), reads, [calc] { return std::optional<double>(calc()); },
                          {.redBorder = red});
    };
    auto heading = [this](const char *text) {
        addToBody(rule());
        addToBody(sectionHeading(t(text)));
        addToBody(rule());
    };

    AppInputField *sg = input(c->sgAt15, "Oil S.G. @15");
    AppInputField *temp = input(c->inletTemperature, "Oil Intel Temp");
    addToBody(sideBySide({sg, temp}));
    AppInputField *coef = input(c->coefficient, "Coefficient factor");
    addToBody(coef);
    addToBody(labelledRow(rowLabel(QStringLiteral("Corrected S.G.")),
                          result("Corrected S.G.", [c] { return c->correctedSg(); })));

    heading("Data");
    AppInputField *sfoc = input(c->sfoc, "SFOC @ 100%, gm/kw.h");
    addToBody(sfoc);
    AppInputField *lcv = input(c->shopTrialLcv, "LCV @ Shop Trial, Kcal/Kg");
    addToBody(lcv);
    AppInputField *mt = input(c->consumption, "mt/day");
    // The input is labelled with its unit alone, so the row label has to say what is measured.
    addToBody(labelledRow(rowLabel(QStringLiteral("Oil Cons, mt/day")), mt));
    addToBody(labelledRow(rowLabel(QStringLiteral("Oil Cons, Ltr/hr")),
                          result("Oil Cons, Ltr/hr", [c] { return c->oilConsumptionLph(); })));

    heading("Actual LCV Calculation, Kcal/Kg");
    AppInputField *nse = input(c->netSpecificEnergy, "Net Specific Energy, MJ/KG");
    addToBody(nse);
    addToBody(labelledRow(rowLabel(QStringLiteral("Actual LCV, Kcal/Kg")),
                          result("Actual LCV, Kcal/Kg", [c] { return c->actualLcv(); })));

    heading("MCR for your RPM?");
    AppInputField *hp = input(c->ratingHp, "HP");
    addToBody(labelledRow(rowLabel(QStringLiteral("MCR @ \"RPM\" ?")), hp));
    addToBody(rule());
    addToBody(labelledRow(rowLabel(QStringLiteral("TOTAL, BHP"), 18),
                          result("TOTAL, BHP", [c] { return c->totalBhp(); })));
    addToBody(labelledRow(rowLabel(QStringLiteral("TOTAL, KW"), 18),
                          result("TOTAL, KW", [c] { return c->totalKw(); })));
    // Red is asked for twice: the colour goes to the label, the final true to the border of the
    // box.
    addToBody(labelledRow(rowLabel(QStringLiteral("LOAD %"), 18, AppColors::errorRed),
                          result("LOAD %", [c] { return c->loadPercent(); }, true)));
    addToBody(rule());
    ColoredButton *reset = resetButton([c] { c->reset(); });
    addToBody(reset);

}

}  // namespace orrin
