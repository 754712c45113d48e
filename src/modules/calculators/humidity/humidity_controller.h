#pragma once
// The state of the humidity page: the dry-bulb and wet-bulb readings in
// whole degrees, and the depression and relative humidity through the calc.
#include "app/controls/text_field_controller.h"
#include "app/ui/controller.h"
#include "app/ui/observable.h"

#include <QList>

namespace orrin {

class HumidityCalcController : public Controller {
    Q_OBJECT
public:
    TextFieldController dryText, wetText;
    ObservableInt dry, wet;

    int wetBulbDepression() const;
    int relativeHumidity() const;
    void reset();
    QList<const ObservableBase *> readings() const { return {&dry, &wet}; }
};

}  // namespace orrin
