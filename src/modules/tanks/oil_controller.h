#pragma once
// The state of the oil calculator but the tank screen: the oil box, the
// new-tank-name and report-port fields, the total weight of all oil tanks
// that the list footer shows, and the report date and time. The oil tank
// list, its add-tank sheet and its report dialog share it; the oil tank
// screen refreshes the total after its save, delete and back action.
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

class OilController : public Controller {
    Q_OBJECT
public:
    explicit OilController(QObject *parent = nullptr);

    // "oilBox", the first box: deleteRecord acts on it.
    TypedBox<Oil> oilBox;
    TextFieldController newTankNameField;
    TextFieldController reportPortField;
    ObservableDouble listTotalWeight{0.0};
    // Unset until picked.
    Observable<std::optional<QDate>> reportDate;
    Observable<std::optional<QTime>> reportTime;

    const TypedBox<Oil> &mainBox() const { return oilBox; }

    // The start hook: the stored total from the first build.
    void onInit() override { recomputeTotalWeight(); }

    // `listTotalWeight` := the sum of `weight` over every oil tank, in key
    // order; a tank without a weight (or with one that is no finite number)
    // adds nothing. Not rounded.
    void recomputeTotalWeight();
    void refreshTotalWeight() { recomputeTotalWeight(); }

    // Every oil tank by ascending id.
    std::vector<Oil> tanks() const;
    bool hasOilTanks() const;
    // Stores a new tank named by `newTankNameField` (as typed), every reading
    // unset; empties the field. False, with nothing stored or emptied, when
    // the name is empty or the box refuses (an error toast says why).
    bool addTank();

    // "Pick a date" / "yyyy-MM-dd", "Pick a time" / the time of day.
    QString reportDateLabel() const;
    QString reportTimeLabel() const;

    // The report dialog's "Download": without a date, a time or a port the
    // error toast "All fields must be filled in!" and false (the dialog
    // stays). Else `closeDialog` runs and the report is started on the next
    // turn of the event loop, not awaited; true. The date, time and port
    // stay for the next report.
    bool downloadTankReport(const std::function<void()> &closeDialog = {});
    // Builds and saves the report of every oil tank (nothing when there is
    // none). Returns the saved path, or an empty text.
    QString generateOilReport(const QString &dateText, const QString &timeText, const QString &port) const;
};

}  // namespace orrin
