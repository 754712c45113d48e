#pragma once
// The state of the ballast calculator but the tank screen: the ship and tank
// boxes, the ship-name, new-tank-name and report-port fields, the ship whose
// tank list was built last with the total weight of its tanks that the list
// footer shows, and the report date and time. The ship list, the ship
// sheets, the tank list, the add-tank sheet and the report dialog share it;
// the tank screen refreshes the total after its save, delete and back action.
#include <QDate>
#include <QTime>
#include <functional>
#include <optional>
#include <vector>

#include "app/controls/text_field_controller.h"
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "data/storage.h"

namespace orrin {

class BallastController : public Controller {
    Q_OBJECT
public:
    explicit BallastController(QObject *parent = nullptr);

    // "ballastShipBox", the first box: deleteRecord acts on it.
    TypedBox<BallastShip> shipBox;
    TypedBox<BallastTank> tankBox;
    TextFieldController shipNameField;
    TextFieldController newTankNameField;
    TextFieldController reportPortField;
    Observable<qint64> selectedShipId{0};
    ObservableDouble listTotalWeight{0.0};
    // Unset until picked.
    Observable<std::optional<QDate>> reportDate;
    Observable<std::optional<QTime>> reportTime;

    const TypedBox<BallastShip> &mainBox() const { return shipBox; }

    // The start hook (recomputeTotalOnStart): the total of `selectedShipId` (0 at start).
    void onInit() override { recomputeTotalWeight(selectedShipId()); }

    // `listTotalWeight` := the sum of `totalWeight` over the tanks of the
    // ship, in key order; a tank without a total (or with one that is no
    // finite number) adds nothing. Not rounded.
    void recomputeTotalWeight(qint64 shipId);
    // recomputeTotalWeight(selectedShipId).
    void refreshTotalWeight() { recomputeTotalWeight(selectedShipId()); }

    // The ships by ascending id.
    std::vector<BallastShip> ships() const;
    // Stores a new ship named by `shipNameField` (as typed) under a new key
    // and id, then empties the field. False, with nothing stored or emptied,
    // when the name is empty or the box refuses (an error toast says why).
    bool addBallastShip();
    // Replaces the ship under `key` with one named by the field, keeping
    // `id`, re-dated today; empties the field. False as addBallastShip, and
    // when the key no longer holds a ship.
    bool updateBallastShip(const QString &key, qint64 id);

    // The tanks of ship `shipId` by ascending id.
    std::vector<BallastTank> tanksOfShip(qint64 shipId) const;
    bool hasTanks(qint64 shipId) const;
    // Stores a new tank of ship `shipId` named by `newTankNameField` (as
    // typed), every reading unset; empties the field. False as addBallastShip.
    bool addTank(qint64 shipId);

    // "Pick a date" / "yyyy-MM-dd", "Pick a time" / the time of day.
    QString reportDateLabelText() const;
    QString reportTimeLabelText() const;

    // The report dialog's "Download" for ship `shipId`: without a date, a
    // time or a port the error toast "All fields must be filled in!" and
    // false (the dialog stays). Else `closeDialog` runs and the report is
    // started on the next turn of the event loop, not awaited; true. The
    // date, time and port stay for the next report.
    bool downloadTankReport(qint64 shipId, const std::function<void()> &closeDialog = {});
    // Builds and saves the report of the ship's tanks (nothing when the ship
    // has none). Returns the saved path, or an empty text.
    QString generateBallastReport(qint64 shipId, const QString &dateText, const QString &timeText,
                                  const QString &port) const;
};

// `fillShipNameField`: puts `name` into the controller's ship-name field as
// its whole text; an empty name leaves the field as it is.
template <class C>
void fillShipNameField(C &controller, const QString &name) {
    if (!name.isEmpty()) controller.shipNameField.setText(name);
}

}  // namespace orrin
