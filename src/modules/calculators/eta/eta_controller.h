#pragma once
// The state of the ETA page: the departure moment, distance, speed and UTC
// correction of the passage, and the panel's two moments and distance for
// the required speed. Every "now" comes from the application clock.
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "modules/calculators/calculator_field.h"
#include "modules/calculators/eta/eta_calc.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTime>
#include <optional>

class QWidget;

namespace orrin {

// The three moments whose date and time rows the page shows.
enum class EtaMoment { Departure, PanelCurrent, PanelArrival };

class EtaCalcController : public Controller {
    Q_OBJECT
public:
    EtaCalcController();

    ObservableBool arrivalMode{false};
    // Where every picker opens; the moment of creation, never changed.
    const QDateTime pickerDefault;
    const QStringList utcSigns{QStringLiteral("+"), QStringLiteral("-")};

    Observable<QDate> departureDate, panelCurrentDate, panelArrivalDate;
    Observable<QTime> departureTime, panelCurrentTime, panelArrivalTime;
    Observable<QString> departureDateText{kDatePlaceholderText}, panelCurrentDateText{kDatePlaceholderText},
        panelArrivalDateText{kDatePlaceholderText};
    Observable<QString> departureTimeText{kTimePlaceholderText}, panelCurrentTimeText{kTimePlaceholderText},
        panelArrivalTimeText{kTimePlaceholderText};

    // "UTC Arrival", "Distance to Go, nm", "Speed, Kn" and the panel's distance.
    CalculatorField utcHours, distance, speed, panelDistance;
    Observable<QString> utcSign;  // "+", "-" or empty

    Observable<QDate> &dateOf(EtaMoment m);
    Observable<QTime> &timeOf(EtaMoment m);
    Observable<QString> &dateTextOf(EtaMoment m);
    Observable<QString> &timeTextOf(EtaMoment m);
    QDateTime momentOf(EtaMoment m) const;

    std::optional<EtaPassage> passage() const;
    QString arrivalTimeText() const;
    QString steamingTimeText() const;
    std::optional<double> requiredSpeed() const;

    // The actions of the date and time rows.
    void setDateNow(EtaMoment m);
    void setTimeNow(EtaMoment m);
    void setChosenDate(EtaMoment m, const QDate &date);
    void setChosenTime(EtaMoment m, const QTime &time);
    // Open the pickers at pickerDefault over `context`; a confirmed choice is
    // written, a cancel changes nothing.
    void chooseDate(EtaMoment m, QWidget *context);
    void chooseTime(EtaMoment m, QWidget *context);

    void toggleArrivalMode();
    // Empties the fields, the numbers and the sign, and puts the placeholders
    // back into the date and time rows; the moments themselves, the picker
    // default and the panel flag stay.
    void reset();

    // What the arrival and steaming texts read, and what the required speed reads.
    QList<const ObservableBase *> passageValues() const;
    QList<const ObservableBase *> requiredSpeedValues() const;

    static inline const QDate kFirstPickableDate{2000, 1, 1};
    static inline const QDate kLastPickableDate{2100, 1, 1};
};

}  // namespace orrin
