/*
 * Builds the ship's form with its three results, and below it a panel that can be opened for the
 * clearance calculation. The toggle button and the panel share the controller's showUkc flag: a
 * click calls toggleUkcPanel(), the flag changes, and both widgets follow it without knowing each
 * other. The panel's inputs and results are built in the constructor even while it is closed, so
 * opening it only changes visibility.
 */
#include "modules/calculators/squat_ukc/squat_ukc_screen.h"

#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/calculators/calculator_form_parts.h"
#include "modules/calculators/panel_toggle.h"
#include "modules/calculators/squat_ukc/squat_ukc_controller.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

SquatUkcCalcScreen::SquatUkcCalcScreen(QWidget *parent) : CalculatorPage(t("squat_and_ukc_title"), {}, parent) {
    SquatUkcCalcController *c = ControllerRegistry::instance().put<SquatUkcCalcController>(this);
    controller_ = c;
    const QList<const ObservableBase *> reads = c->numbers();
    auto input = [](CalculatorField &f, const char *label) { return calculatorInput(f, QString::fromUtf8(label)); };
    // One string serves as the row label and as the name of the result, and red applies to both
    // the label and the border.
    auto resultRow = [&reads](const char *row, std::function<double()> calc, bool red = false) {
        const QString name = QString::fromUtf8(row);
        return labelledRow(rowLabel(name, 16, red ? AppColors::errorRed : QColor()),
                           liveResult(name, reads, [calc] { return std::optional<double>(calc()); },
                                      {.redBorder = red}));
    };

    AppInputField *displ = input(c->displacement, "Displ, m3");
    AppInputField *length = input(c->length, "Length, m");
    addToBody(sideBySide({displ, length}));
    AppInputField *breadth = input(c->breadth, "Breadth, m");
    AppInputField *draft = input(c->draft, "Draft, m");
    addToBody(sideBySide({breadth, draft}));
    AppInputField *speed = input(c->speed, "Speed, kn");
    addToBody(speed);
    addToBody(resultRow("Cb", [c] { return c->blockCoefficient(); }));
    addToBody(resultRow("Squat (confined)", [c] { return c->squatConfined(); }));
    addToBody(resultRow("Squat (open)", [c] { return c->squatOpen(); }));
    toggle_ = new PanelToggleButton(QStringLiteral("UKC CALCULATION"), &c->showUkc, [c] { c->toggleUkcPanel(); });
    toggle_->setObjectName(QStringLiteral("ukcToggle"));
    addToBody(toggle_);

    // Has no parent yet; the TogglePanel created below adopts it.
    auto *content = new QWidget;
    QVBoxLayout *panel = calculatorColumn(content);
    AppInputField *maxDraft = input(c->maxDraft, "Max Draft, m");
    // May stay empty: while it is 0, the squat in this panel is computed from "Speed, kn".
    AppInputField *transit = calculatorInput(c->transitSpeed, QStringLiteral("Transit speed, kn"), {}, QString());
    panel->addWidget(sideBySide({maxDraft, transit}));
    AppInputField *depth = input(c->channelDepth, "Channel Depth, m");
    panel->addWidget(depth);
    panel->addWidget(resultRow("Squat, m", [c] { return c->ukcSquat(); }));
    panel->addWidget(resultRow("Deepest Nav. Draft, m", [c] { return c->deepestNavDraft(); }));
    panel->addWidget(resultRow("UKC, m", [c] { return c->underKeelClearance(); }, true));
    panel_ = new TogglePanel(&c->showUkc, content, 10, body());
    panel_->setObjectName(QStringLiteral("ukcPanel"));
    addToBody(panel_);

    ColoredButton *reset = resetButton([c] { c->reset(); });
    // The footer lies outside the scrolled rows added with addToBody. Reset leaves showUkc alone,
    // so an open panel stays open.
    setFooter(reset);
}

// Returns the content inside the TogglePanel, not the TogglePanel itself.
QWidget *SquatUkcCalcScreen::ukcPanel() const { return panel_->content(); }
// Within this class the name hides the free function closedPanelMark(), which builds such a mark.
QWidget *SquatUkcCalcScreen::closedPanelMark() const { return panel_->closedPart(); }

}  // namespace orrin
