#include "reports/report_pickers.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QVBoxLayout>

#include "app/ui/dialogs.h"
#include "core/clock.h"

namespace orrin {

namespace {
QDialogButtonBox *addButtons(QDialog *dialog, QVBoxLayout *layout) {
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return buttons;
}
}  // namespace

ReportDatePickerDialog::ReportDatePickerDialog(const QDate &initial, QWidget *parent)
    : ReportDatePickerDialog(initial, kFirstDate, kLastDate, parent) {}

ReportDatePickerDialog::ReportDatePickerDialog(const QDate &initial, const QDate &first, const QDate &last,
                                               QWidget *parent)
    : QDialog(parent), calendar_(new QCalendarWidget(this)) {
    setObjectName(QStringLiteral("reportDatePicker"));
    auto *layout = new QVBoxLayout(this);
    calendar_->setDateRange(first, last);
    calendar_->setSelectedDate(initial);
    calendar_->setGridVisible(false);
    calendar_->setAccessibleName(QStringLiteral("Date"));
    layout->addWidget(calendar_);
    addButtons(this, layout);
}

ReportTimePickerDialog::ReportTimePickerDialog(const QTime &initial, QWidget *parent)
    : QDialog(parent), edit_(new QTimeEdit(this)) {
    setObjectName(QStringLiteral("reportTimePicker"));
    auto *layout = new QVBoxLayout(this);
    edit_->setDisplayFormat(QStringLiteral("h:mm AP"));
    edit_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    edit_->setTime(initial);
    edit_->setAccessibleName(QStringLiteral("Time"));
    layout->addWidget(edit_);
    addButtons(this, layout);
}

QTime ReportTimePickerDialog::selectedTime() const {
    const QTime t = edit_->time();
    return QTime(t.hour(), t.minute());
}

void pickReportDate(Observable<std::optional<QDate>> &reportDate, QWidget *context) {
    const QDate initial = reportDate.get().value_or(Clock::instance().now().date());
    auto *dialog = new ReportDatePickerDialog(initial, context);
    QPointer<ObservableBase> target(&reportDate);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, target] {
        if (target) static_cast<Observable<std::optional<QDate>> *>(target.data())->set(dialog->selectedDate());
    });
    DialogHost::open(dialog);
}

void pickReportTime(Observable<std::optional<QTime>> &reportTime, QWidget *context) {
    const QTime now = Clock::instance().now().time();
    const QTime initial = reportTime.get().value_or(QTime(now.hour(), now.minute()));
    auto *dialog = new ReportTimePickerDialog(initial, context);
    QPointer<ObservableBase> target(&reportTime);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, target] {
        if (target) static_cast<Observable<std::optional<QTime>> *>(target.data())->set(dialog->selectedTime());
    });
    DialogHost::open(dialog);
}

}  // namespace orrin
