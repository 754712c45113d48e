#pragma once
// The state of the list page: the drafts amidships on both sides and the
// breadth, and the angle of list through the calc.
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "modules/calculators/calculator_field.h"

#include <QList>

namespace orrin {

class ListCalcController : public Controller {
    Q_OBJECT
public:
    CalculatorField portDraft, starboardDraft, breadth;

    double listAngle() const;
    void reset();
    QList<const ObservableBase *> numbers() const { return numbersOf({&portDraft, &starboardDraft, &breadth}); }
};

}  // namespace orrin
