#pragma once
// The state of one cargo trimming case on its port screen: the fifteen
// inputs (text as typed, and for the numbers the observable value the
// formulas read), the two hold choices, the hold data import state, and the
// record being edited. Every result is computed from the current numbers on
// each call; nothing is cached.
#include "app/controls/text_field_controller.h"
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "data/storage.h"
#include "modules/cargo_trimming/cargo_trimming_calc.h"

#include <QStringList>
#include <optional>

namespace orrin {

// One numeric input: its text and the number read from it (0 while empty).
struct CargoTrimmingNumber {
    TextFieldController text;
    ObservableDouble value;
    // Sets both from a stored value (its shortest text, "8.0" for 8).
    void fill(double v);
};

class CargoTrimmingPortController : public Controller {
    Q_OBJECT
public:
    explicit CargoTrimmingPortController(QObject *parent = nullptr);

    TypedBox<CargoTrimmingPort> portRecords;
    TypedBox<CargoTrimmingPort> &mainBox() { return portRecords; }

    // "CH 1" .. "CH 9".
    const QStringList holdChoices;
    Observable<QString> chChoiceFirst;
    Observable<QString> chChoiceSecond;

    TextFieldController titleText;
    CargoTrimmingNumber remainedCargo, requestedTrim, lbp;
    CargoTrimmingNumber fwdLeft, fwdRight, midLeft, midRight, aftLeft, aftRight;
    CargoTrimmingNumber lcgFirst, lcgSecond, lcf, tpc, mtc;

    ObservableBool autoData{false};
    Observable<QString> fileUrlData{QStringLiteral("NONE")};
    ObservableBool fileUploadedData{false};
    Observable<HoldDataColumns> tableColumns;
    ObservableDouble exactDraft{0.0}, lowerDraft{0.0}, upperDraft{0.0};

    Observable<qint64> recordId{0};
    Observable<QString> recordKey;

    // The fourteen numeric inputs in screen order, with their record fields.
    struct NumberField {
        CargoTrimmingNumber *input;
        std::optional<double> CargoTrimmingPort::*field;
    };
    QList<NumberField> numberFields();

    CargoTrimmingInputs inputs() const;
    double meanFwdDraft() const;
    double meanMidDraft() const;
    double meanAftDraft() const;
    double presentTrim() const;
    double trimChange() const;
    std::optional<double> sinkage() const;
    std::optional<double> finalAftDraft() const;
    std::optional<double> finalFwdDraft() const;
    double lcgSpan() const;
    double firstHoldArm() const;
    double secondHoldArm() const;
    std::optional<double> firstHoldQuantity() const;
    std::optional<double> secondHoldQuantity() const;

    // Fills the controller from the record under `recordKey`; nothing when
    // there is none. Runs once, after the screen's first frame.
    void loadCargoTrimmingPort();

    // The record to save: the name and the fourteen numbers read from their
    // texts, the holds, the four results now, today's `created` and the
    // import state; `id` from `recordId`, `shipId` as given. None when a
    // numeric text is empty or does not read as a number, or no hold is
    // chosen.
    std::optional<CargoTrimmingPort> recordToSave(qint64 shipId) const;
    // Puts recordToSave under `recordKey`, replacing the stored case.
    BoxStatus saveCargoTrimmingPort(qint64 shipId);
    // Deletes the case under `recordKey` and compacts the box.
    BoxStatus deleteCargoTrimmingPort();

signals:
    // Any number, hold choice or import value changed.
    void inputsChanged();

protected:
    void onReady() override;

private:
    bool loaded_ = false;
};

}  // namespace orrin
