/*
 * Builds the page from top to bottom and connects it to its controller. The controller comes
 * first, because inputs bind to its fields and the result lambdas keep a pointer to it. Typing
 * changes a field's number, and that recalculates the two results of the same part, draft or GM.
 * The toggle button and the panel share one flag: a press flips it through the controller.
 */
#include "modules/calculators/draft_gm/draft_gm_screen.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/text_style.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/calculators/calculator_form_parts.h"
#include "modules/calculators/draft_gm/draft_gm_controller.h"
#include "modules/calculators/panel_toggle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

namespace {

// One line of the input tables below. `field` points into the controller, and the char pointers
// are meant for UTF-8 literals, since texts such as "t/m³" go through fromUtf8().
struct InputRow {
    const char *rowLabel;
    const char *fieldLabel;
    CalculatorField *field;
    std::optional<QString> hint = {};  // the field label when absent
    // What assistive technology calls the field when its label is not unique
    // on the page; absent: the label.
    const char *accessibleName = nullptr;
};

// Rows appear on the page in the order of the list.
void addRows(QVBoxLayout *column, const std::initializer_list<InputRow> &rows) {
    for (const InputRow &r : rows) {
        AppInputField *input = calculatorInput(*r.field, QString::fromUtf8(r.fieldLabel), {}, r.hint);
        if (r.accessibleName) input->editor()->setAccessibleName(QString::fromUtf8(r.accessibleName));
        column->addWidget(labelledRow(QString::fromUtf8(r.rowLabel), input));
    }
}

void addResultRow(QVBoxLayout *column, const QString &label, const QList<const ObservableBase *> &reads,
                  std::function<double()> calc) {
    // The optional is filled on every call, so the 0.0 that the calc returns for inputs not
    // entered is shown as a number; the placeholder is left for values that are not finite.
    // `label` serves as both the caption and the box's name.
    column->addWidget(labelledRow(label, liveResult(label, reads, [calc] { return std::optional<double>(calc()); })));
}

}  // namespace

DraftGmCalcScreen::DraftGmCalcScreen() : CalculatorPage(t("draft_and_gm_change_title")) {
    auto *c = ControllerRegistry::instance().put<DraftGmCalcController>(this);
    controller_ = c;

    QLabel *subtitle = makeTextLabel(t("draft_and_gm_change_desc"), 16, 700, body());
    subtitle->setAlignment(Qt::AlignCenter);
    addToBody(subtitle);

    auto *draftPart = new QWidget(body());
    QVBoxLayout *draft = calculatorColumn(draftPart);
    addRows(draft, {
                       {"Draft, m", "Present Draft", &c->presentDraft},
                       {"Displ, mt", "Present Displ", &c->presentDisplacement},
                       {"TPC, mt", "Present TPC", &c->presentTpc},
                       {"P1, t/m³", "Initial Density", &c->initialDensity},
                       {"P2, t/m³", "Upon Arrive Density", &c->arrivalDensity},
                   });
    // Both results share the list, since the arrival draft contains the correction and so depends
    // on all five numbers. A change of the present draft alone recalculates the correction to the
    // same value.
    const QList<const ObservableBase *> draftNumbers = c->draftNumbers();
    addResultRow(draft, QStringLiteral("Draft Correction"), draftNumbers, [c] { return c->draftCorrection(); });
    addResultRow(draft, QStringLiteral("Arrival Draft, m"), draftNumbers, [c] { return c->arrivalDraft(); });
    addToBody(draftPart);

    gmToggle_ = new PanelToggleButton(QStringLiteral("GM CHANGE"), &c->showGmChange, [c] { c->toggleGmChange(); });
    gmToggle_->setObjectName(QStringLiteral("gmChangeToggle"));
    addToBody(gmToggle_);

    // The GM rows are built whatever the flag says, so their results keep following the inputs
    // while the panel is closed.
    auto *gmContent = new QWidget;
    QVBoxLayout *gm = calculatorColumn(gmContent);
    addRows(gm, {
                    // The GM panel's own densities, told apart from the draft part's by its section.
                    {"P1, t/m³", "Initial Density", &c->gmInitialDensity, {}, "GM change, Initial Density"},
                    {"P2, t/m³", "Upon Arrive Density", &c->gmArrivalDensity, {}, "GM change, Upon Arrive Density"},
                    {"MMM", "Average Draft", &c->averageDraft},
                    {"KM", "Keel to Metacentre", &c->keelToMetacentre, QString()},
                    {"GM₀", "Present GM", &c->presentGm},
                });
    const QList<const ObservableBase *> gmNumbers = c->gmNumbers();
    // With densities 1.025 to 1.000, KM 9 and average draft 8, the correction is -0.025 / 1.025 ×
    // 1, rounded to -0.02; a present GM of 1.5 then gives 1.48 in the row below.
    addResultRow(gm, QStringLiteral("GM Correction"), gmNumbers, [c] { return c->gmCorrection(); });
    addResultRow(gm, QStringLiteral("GM Corrected"), gmNumbers, [c] { return c->correctedGm(); });
    gmPanel_ = new TogglePanel(&c->showGmChange, gmContent, 10, body());
    gmPanel_->setObjectName(QStringLiteral("gmChangePanel"));
    addToBody(gmPanel_);

    // The button touches the controller alone; the result boxes follow through the observables. GM
    // fields are emptied too, even with their panel closed.
    setFooter(resetButton([c] { c->reset(); }));
}

}  // namespace orrin
