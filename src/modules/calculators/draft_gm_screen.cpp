/*
 * Builds the whole page in its constructor, from small helpers that turn a table of rows into
 * labelled input fields. Typed numbers go straight into the controller's observables. Two
 * followValues callbacks, one for the draft part and one for the GM part, read the controller's
 * results back into the result boxes. The controller has to exist before the first row, because
 * the rows hold addresses of its fields.
 */
#include "modules/calculators/draft_gm_screen.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/text_style.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/calculators/calculator_form_parts.h"
#include "modules/calculators/draft_gm_controller.h"
#include "modules/calculators/panel_toggle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

namespace {

// Plain aggregate, filled by position in the tables below, so reordering the members would shift
// the texts. The last two pointers are borrowed from the controller and must stay valid for as
// long as the field built from them.
struct InputRow {
    const char *rowLabel;
    const char *fieldLabel;
    const char *hint;
    ObservableDouble *number;
    TextFieldController *text;
};

AppInputField *inputField(const InputRow &r) {
    AppInputFieldOptions o;
    o.label = QString::fromUtf8(r.fieldLabel);
    o.hint = QString::fromUtf8(r.hint);
    o.isNumeric = true;
    o.boundNumber = r.number;
    o.textController = r.text;
    o.keyboardKind = KeyboardKind::Number;
    return new AppInputField(o);
}

// The list order is the order on the page. The texts are read as UTF-8 because labels such as
// "t/m³" and "GM₀" hold characters beyond ASCII.
void addRows(QVBoxLayout *column, const std::initializer_list<InputRow> &rows) {
    for (const InputRow &r : rows) column->addWidget(labelledRow(QString::fromUtf8(r.rowLabel), inputField(r)));
}

// The label serves twice, as the row's caption and as the box's own label; the box is returned so
// that a callback can fill it later.
ResultBox *addResultRow(QVBoxLayout *column, const QString &label) {
    ResultBox *box = calculatorResultBox(label);
    column->addWidget(labelledRow(label, box));
    return box;
}

QVBoxLayout *columnOf(QWidget *w) {
    auto *lay = new QVBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(16);
    return lay;
}

}  // namespace

DraftGmCalcScreen::DraftGmCalcScreen() : CalculatorPage(t("draft_and_gm_change_title")) {
    auto *c = ControllerRegistry::instance().put<DraftGmCalcController>(this);
    controller_ = c;

    QLabel *subtitle = makeTextLabel(t("draft_and_gm_change_desc"), 16, 700, body());
    subtitle->setAlignment(Qt::AlignCenter);
    addToBody(subtitle);

    auto *draftPart = new QWidget(body());
    QVBoxLayout *draft = columnOf(draftPart);
    addRows(draft, {
                       {"Draft, m", "Present Draft", "Present Draft", &c->presentDraft, &c->presentDraftText},
                       {"Displ, mt", "Present Displ", "Present Displ", &c->presentDisplacement,
                        &c->presentDisplacementText},
                       {"TPC, mt", "Present TPC", "Present TPC", &c->presentTpc, &c->presentTpcText},
                       {"P1, t/m³", "Initial Density", "Initial Density", &c->initialDensity, &c->initialDensityText},
                       {"P2, t/m³", "Upon Arrive Density", "Upon Arrive Density", &c->arrivalDensity,
                        &c->arrivalDensityText},
                   });
    ResultBox *correction = addResultRow(draft, QStringLiteral("Draft Correction"));
    ResultBox *arrival = addResultRow(draft, QStringLiteral("Arrival Draft, m"));
    addToBody(draftPart);
    // A number that the two results depend on but draftNumbers() leaves out would leave the boxes
    // showing an old result after an edit.
    followValues(this, c->draftNumbers(), [c, correction, arrival] {
        correction->setValue(c->draftCorrection());
        arrival->setValue(c->arrivalDraft());
    });

    // The button and the panel further down are given the same showGmChange flag, so they need no
    // link to each other.
    gmToggle_ = new PanelToggleButton(QStringLiteral("GM CHANGE"), &c->showGmChange, [c] { c->toggleGmChange(); });
    gmToggle_->setObjectName(QStringLiteral("gmChangeToggle"));
    addToBody(gmToggle_);

    // Made without a parent; it is handed to the TogglePanel once its rows are in place.
    auto *gmContent = new QWidget;
    QVBoxLayout *gm = columnOf(gmContent);
    // The densities here are bound to gmInitialDensity and gmArrivalDensity, separate fields from
    // those of the draft part despite the same labels.
    addRows(gm, {
                    {"P1, t/m³", "Initial Density", "Initial Density", &c->gmInitialDensity, &c->gmInitialDensityText},
                    {"P2, t/m³", "Upon Arrive Density", "Upon Arrive Density", &c->gmArrivalDensity,
                     &c->gmArrivalDensityText},
                    {"MMM", "Average Draft", "Average Draft", &c->averageDraft, &c->averageDraftText},
                    {"KM", "Keel to Metacentre", "", &c->keelToMetacentre, &c->keelToMetacentreText},
                    {"GM₀", "Present GM", "Present GM", &c->presentGm, &c->presentGmText},
                });
    ResultBox *gmCorrection = addResultRow(gm, QStringLiteral("GM Correction"));
    ResultBox *gmCorrected = addResultRow(gm, QStringLiteral("GM Corrected"));
    followValues(this, c->gmNumbers(), [c, gmCorrection, gmCorrected] {
        gmCorrection->setValue(c->gmCorrection());
        gmCorrected->setValue(c->correctedGm());
    });
    gmPanel_ = new TogglePanel(&c->showGmChange, gmContent, 10, body());
    gmPanel_->setObjectName(QStringLiteral("gmChangePanel"));
    addToBody(gmPanel_);

    setFooter(resetButton([c] { c->reset(); }));
}

}  // namespace orrin
