#pragma once
// The date and time pickers of the report dialogs and of the screens that
// ask for a date or a time of day. Each opens centred over what opened it
// (DialogHost::openNear), returns at once and stores the user's choice in
// the given observable when the user confirms; a cancel keeps the earlier
// value. Both are drawn in the theme (Mulish, the theme's colours, icon-font
// arrows, text buttons) and speak the application's language: titles,
// buttons, month and day names. The time picker is a clock face (ClockDial)
// under the picked time, shown in the same form as the field
// (reportTimePattern).
#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QTime>

#include "app/ui/observable.h"

#include <optional>

class QPushButton;

namespace orrin {

class ClockDial;

class ReportDatePickerDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QDate kFirstDate{2020, 1, 1};
    static inline const QDate kLastDate{2100, 1, 1};

    ReportDatePickerDialog(const QDate &initial, QWidget *parent = nullptr);
    // A picker with its own selectable range.
    ReportDatePickerDialog(const QDate &initial, const QDate &first, const QDate &last, QWidget *parent = nullptr);
    QCalendarWidget *calendar() const { return calendar_; }
    QDate selectedDate() const { return calendar_->selectedDate(); }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }

private:
    void restyle();
    QCalendarWidget *calendar_;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
};

class ReportTimePickerDialog : public QDialog {
    Q_OBJECT
public:
    ReportTimePickerDialog(const QTime &initial, QWidget *parent = nullptr);
    ClockDial *dial() const { return dial_; }
    QTime selectedTime() const;
    void setTime(const QTime &time);
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }
    // The picked hour and minute above the dial; a click picks that part.
    QPushButton *hourButton() const { return hour_; }
    QPushButton *minuteButton() const { return minute_; }
    // The halves of the day on the 12-hour clock (nullptr on the 24-hour one).
    QPushButton *amButton() const { return am_; }
    QPushButton *pmButton() const { return pm_; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    void showTime();
    void restyle();
    ClockDial *dial_;
    QPushButton *hour_, *minute_;
    QPushButton *am_ = nullptr, *pm_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
};

// Opens the date picker on `reportDate` (today while it holds no date), with
// 1 January 2020 to 1 January 2100 selectable; a confirmed date is stored.
// It opens centred over the dialog that holds `field` when one is given.
void pickReportDate(Observable<std::optional<QDate>> &reportDate, QWidget *context, QWidget *field = nullptr);

// Opens the time picker on `reportTime` (the current time of day while it
// holds none); a confirmed hour and minute are stored.
void pickReportTime(Observable<std::optional<QTime>> &reportTime, QWidget *context, QWidget *field = nullptr);

}  // namespace orrin
