#pragma once
// The date and time pickers of the report dialogs. Each opens beside its
// field (DialogHost::openNear; centred over `context` without a field),
// returns at once and stores the user's choice in the given observable when
// the user confirms; a cancel keeps the earlier value. Both are drawn in the
// theme (Mulish, the theme's colours, icon-font arrows) and the time picker
// shows the time in the same form as the field (reportTimePattern).
#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QTime>
#include <QTimeEdit>

#include "app/ui/observable.h"

#include <optional>

class QDialogButtonBox;
class QToolButton;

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
    QDialogButtonBox *buttons() const { return buttons_; }

private:
    void restyle();
    QCalendarWidget *calendar_;
    QDialogButtonBox *buttons_;
};

class ReportTimePickerDialog : public QDialog {
    Q_OBJECT
public:
    ReportTimePickerDialog(const QTime &initial, QWidget *parent = nullptr);
    QTimeEdit *timeEdit() const { return edit_; }
    QTime selectedTime() const;
    QDialogButtonBox *buttons() const { return buttons_; }
    // The arrows that step the hours and the minutes up and down.
    QToolButton *hourUp() const { return hourUp_; }
    QToolButton *hourDown() const { return hourDown_; }
    QToolButton *minuteUp() const { return minuteUp_; }
    QToolButton *minuteDown() const { return minuteDown_; }

private:
    void restyle();
    QTimeEdit *edit_;
    QDialogButtonBox *buttons_;
    QToolButton *hourUp_, *hourDown_, *minuteUp_, *minuteDown_;
};

// Opens the date picker on `reportDate` (today while it holds no date), with
// 1 January 2020 to 1 January 2100 selectable; a confirmed date is stored.
// It opens beside `field` when one is given.
void pickReportDate(Observable<std::optional<QDate>> &reportDate, QWidget *context, QWidget *field = nullptr);

// Opens the time picker on `reportTime` (the current time of day while it
// holds none); a confirmed hour and minute are stored.
void pickReportTime(Observable<std::optional<QTime>> &reportTime, QWidget *context, QWidget *field = nullptr);

}  // namespace orrin
