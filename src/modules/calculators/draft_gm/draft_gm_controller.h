#pragma once
// The state of the draft and GM change page: the ten inputs with their
// texts, the flag of the GM panel, and the four results through the calc.
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "modules/calculators/calculator_field.h"
#include "modules/calculators/draft_gm/draft_gm_calc.h"

#include <QList>

namespace orrin {

class DraftGmCalcController : public Controller {
    Q_OBJECT
public:
    // Draft part.
    CalculatorField presentDraft, presentDisplacement, presentTpc, initialDensity, arrivalDensity;
    // GM panel.
    CalculatorField gmInitialDensity, gmArrivalDensity, averageDraft, keelToMetacentre, presentGm;
    ObservableBool showGmChange{false};

    DraftGmInputs inputs() const;
    double draftCorrection() const;
    double arrivalDraft() const;
    double gmCorrection() const;
    double correctedGm() const;

    void toggleGmChange();
    // Empties every field and sets every number to 0; the GM panel stays as it is.
    void reset();

    QList<const ObservableBase *> draftNumbers() const;
    QList<const ObservableBase *> gmNumbers() const;
};

}  // namespace orrin
