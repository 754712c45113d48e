#pragma once
// The date and time pickers of the report dialogs. Each opens over the
// current screen, returns at once and stores the user's choice in the given
// observable when the user confirms; a cancel keeps the earlier value.
#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QTime>
#include <QTimeEdit>

#include "app/ui/observable.h"

#include <optional>

namespace orrin {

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

private:
    QCalendarWidget *calendar_;
};

class ReportTimePickerDialog : public QDialog {
    Q_OBJECT
public:
    ReportTimePickerDialog(const QTime &initial, QWidget *parent = nullptr);
    QTimeEdit *timeEdit() const { return edit_; }
    QTime selectedTime() const;

private:
    QTimeEdit *edit_;
};

// Opens the date picker on `reportDate` (today while it holds no date), with
// 1 January 2020 to 1 January 2100 selectable; a confirmed date is stored.
void pickReportDate(Observable<std::optional<QDate>> &reportDate, QWidget *context);

// Opens the time picker on `reportTime` (the current time of day while it
// holds none); a confirmed hour and minute are stored.
void pickReportTime(Observable<std::optional<QTime>> &reportTime, QWidget *context);

}  // namespace orrin
