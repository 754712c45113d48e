#include "reports/report_pickers.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/controls/icon_font.h"
#include "app/controls/report_labels.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/ui/dialogs.h"
#include "core/clock.h"

namespace orrin {

namespace {
constexpr IconGlyph kChevronLeft{0xE5CB, IconFamily::Material};
constexpr IconGlyph kChevronRight{0xE5CC, IconFamily::Material};
constexpr IconGlyph kArrowUp{0xE316, IconFamily::Material};
constexpr IconGlyph kArrowDown{0xE313, IconFamily::Material};

QString css(const QColor &c) { return c.name(QColor::HexArgb); }

QLabel *addTitle(QDialog *dialog, QVBoxLayout *layout, const QString &text) {
    QLabel *title = makeTextLabel(text, 18, 800, dialog);
    title->setObjectName(QStringLiteral("pickerTitle"));
    layout->addWidget(title);
    layout->addSpacing(8);
    return title;
}

// Cancel in the lighter look, OK filled, as the other dialogs' buttons.
QDialogButtonBox *addButtons(QDialog *dialog, QVBoxLayout *layout) {
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    ok->setText(QStringLiteral("OK"));
    cancel->setText(QStringLiteral("Cancel"));
    ok->setProperty("filled", true);
    // An outlined text button: legible in both themes beside the filled OK.
    cancel->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %1;"
                                         " border-radius: 16px; padding: 8px 18px; font-weight: 700; }"
                                         "QPushButton:focus { border: 2px solid %1; }")
                              .arg(css(AppThemes::isDark() ? AppColors::white : AppColors::primaryBlue)));
    for (QPushButton *b : {ok, cancel}) {
        b->setMinimumSize(96, 40);
        b->setCursor(Qt::PointingHandCursor);
        b->setAccessibleName(b->text());
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    return buttons;
}

// A round button showing one icon-font arrow.
QToolButton *arrowButton(const IconGlyph &glyph, const QString &name, QWidget *parent) {
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(glyph.text());
    b->setAccessibleName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRepeat(true);
    b->setFixedSize(44, 36);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QString arrowSheet(const QString &selector) {
    const ThemeData &th = AppThemes::current();
    return QStringLiteral("%1 { %2 color: %3; background: transparent; border: none; border-radius: 18px; }"
                          "%1:hover { background: %4; }"
                          "%1:focus { border: 2px solid %5; }")
        .arg(selector, iconStyleSheet(IconFamily::Material, 30).remove(QLatin1Char('\n')), css(th.text),
             css(QColor(AppColors::primaryBlue.red(), AppColors::primaryBlue.green(), AppColors::primaryBlue.blue(), 40)),
             css(AppColors::primaryBlue));
}
}  // namespace

ReportDatePickerDialog::ReportDatePickerDialog(const QDate &initial, QWidget *parent)
    : ReportDatePickerDialog(initial, kFirstDate, kLastDate, parent) {}

ReportDatePickerDialog::ReportDatePickerDialog(const QDate &initial, const QDate &first, const QDate &last,
                                               QWidget *parent)
    : QDialog(parent), calendar_(new QCalendarWidget(this)) {
    setObjectName(QStringLiteral("reportDatePicker"));
    setWindowTitle(QStringLiteral("Select date"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    addTitle(this, layout, QStringLiteral("Select date"));
    calendar_->setDateRange(first, last);
    calendar_->setSelectedDate(initial);
    calendar_->setGridVisible(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar_->setAccessibleName(QStringLiteral("Date"));
    calendar_->setMinimumSize(320, 280);
    // The month arrows: icon-font chevrons instead of the toolkit's bitmaps.
    if (auto *prev = calendar_->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"))) {
        prev->setIcon(QIcon());
        prev->setText(kChevronLeft.text());
        prev->setAccessibleName(QStringLiteral("Previous month"));
    }
    if (auto *next = calendar_->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth"))) {
        next->setIcon(QIcon());
        next->setText(kChevronRight.text());
        next->setAccessibleName(QStringLiteral("Next month"));
    }
    layout->addWidget(calendar_);
    buttons_ = addButtons(this, layout);
    restyle();
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &ReportDatePickerDialog::restyle);
}

void ReportDatePickerDialog::restyle() {
    const ThemeData &th = AppThemes::current();
    const QString text = css(th.text);
    const QString surface = css(DialogHost::surfaceColor());
    const QString blue = css(AppColors::primaryBlue);
    calendar_->setStyleSheet(
        QStringLiteral(
            "QCalendarWidget QWidget#qt_calendar_navigationbar { background: %3; border-radius: 8px; min-height: 40px; }"
            "QCalendarWidget QToolButton { color: #FFFFFF; background: transparent; border: none;"
            " font-size: 16px; font-weight: 700; padding: 4px 8px; }"
            "QCalendarWidget QToolButton:focus { border: 2px solid #FFFFFF; border-radius: 6px; }"
            "QCalendarWidget QToolButton::menu-indicator { image: none; width: 0px; }"
            "QCalendarWidget QSpinBox { color: #FFFFFF; background: transparent; border: 1px solid #FFFFFF;"
            " font-size: 16px; selection-background-color: #FFFFFF; selection-color: %3; }"
            "QCalendarWidget QAbstractItemView { background: %2; color: %1; font-size: 15px;"
            " selection-background-color: %3; selection-color: #FFFFFF; outline: none; }"
            "QCalendarWidget QAbstractItemView:disabled { color: %4; }"
            "QCalendarWidget QMenu { background: %2; color: %1; }")
            .arg(text, surface, blue, css(AppColors::grey)));
    for (const char *name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
        if (auto *b = calendar_->findChild<QToolButton *>(QLatin1String(name))) {
            b->setStyleSheet(iconStyleSheet(IconFamily::Material, 28, AppColors::white));
            b->setFixedSize(40, 36);
        }
    // Day names and weekends in the theme's text colour, today underlined.
    QTextCharFormat days;
    days.setForeground(th.text);
    days.setFontWeight(QFont::Bold);
    calendar_->setHeaderTextFormat(days);
    QTextCharFormat weekend;
    weekend.setForeground(th.text);
    calendar_->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar_->setWeekdayTextFormat(Qt::Sunday, weekend);
}

ReportTimePickerDialog::ReportTimePickerDialog(const QTime &initial, QWidget *parent)
    : QDialog(parent), edit_(new QTimeEdit(this)) {
    setObjectName(QStringLiteral("reportTimePicker"));
    setWindowTitle(QStringLiteral("Select time"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    addTitle(this, layout, QStringLiteral("Select time"));
    // The same form as the Time field shows: "14:05" or "2:05 PM".
    edit_->setDisplayFormat(reportTimePattern());
    edit_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    edit_->setTime(initial);
    edit_->setWrapping(true);
    edit_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setAccessibleName(QStringLiteral("Time"));
    edit_->setMinimumSize(220, 64);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    hourUp_ = arrowButton(kArrowUp, QStringLiteral("Hour up"), this);
    minuteUp_ = arrowButton(kArrowUp, QStringLiteral("Minute up"), this);
    hourDown_ = arrowButton(kArrowDown, QStringLiteral("Hour down"), this);
    minuteDown_ = arrowButton(kArrowDown, QStringLiteral("Minute down"), this);
    grid->addWidget(hourUp_, 0, 0, Qt::AlignCenter);
    grid->addWidget(minuteUp_, 0, 1, Qt::AlignCenter);
    grid->addWidget(edit_, 1, 0, 1, 2);
    grid->addWidget(hourDown_, 2, 0, Qt::AlignCenter);
    grid->addWidget(minuteDown_, 2, 1, Qt::AlignCenter);
    layout->addLayout(grid);
    auto step = [this](int seconds) { edit_->setTime(edit_->time().addSecs(seconds)); };
    connect(hourUp_, &QToolButton::clicked, this, [step] { step(3600); });
    connect(hourDown_, &QToolButton::clicked, this, [step] { step(-3600); });
    connect(minuteUp_, &QToolButton::clicked, this, [step] { step(60); });
    connect(minuteDown_, &QToolButton::clicked, this, [step] { step(-60); });
    buttons_ = addButtons(this, layout);
    setTabOrder(edit_, buttons_->button(QDialogButtonBox::Cancel));
    restyle();
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &ReportTimePickerDialog::restyle);
    edit_->setFocus();
}

void ReportTimePickerDialog::restyle() {
    const ThemeData &th = AppThemes::current();
    edit_->setStyleSheet(QStringLiteral("QTimeEdit { font-size: 32px; font-weight: 700; color: %1; background: %2;"
                                        " border: 1px solid %3; border-radius: 12px; padding: 6px 12px;"
                                        " selection-background-color: %4; selection-color: #FFFFFF; }"
                                        "QTimeEdit:focus { border: 2px solid %4; }")
                             .arg(css(th.text), css(DialogHost::surfaceColor()), css(QColor(0xBD, 0xBD, 0xBD)),
                                  css(AppColors::primaryBlue)));
    for (QToolButton *b : {hourUp_, hourDown_, minuteUp_, minuteDown_}) b->setStyleSheet(arrowSheet(QStringLiteral("QToolButton")));
}

QTime ReportTimePickerDialog::selectedTime() const {
    const QTime t = edit_->time();
    return QTime(t.hour(), t.minute());
}

void pickReportDate(Observable<std::optional<QDate>> &reportDate, QWidget *context, QWidget *field) {
    const QDate initial = reportDate.get().value_or(Clock::instance().now().date());
    auto *dialog = new ReportDatePickerDialog(initial, context);
    QPointer<ObservableBase> target(&reportDate);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, target] {
        if (target) static_cast<Observable<std::optional<QDate>> *>(target.data())->set(dialog->selectedDate());
    });
    if (field)
        DialogHost::openNear(dialog, field);
    else
        DialogHost::open(dialog);
}

void pickReportTime(Observable<std::optional<QTime>> &reportTime, QWidget *context, QWidget *field) {
    const QTime now = Clock::instance().now().time();
    const QTime initial = reportTime.get().value_or(QTime(now.hour(), now.minute()));
    auto *dialog = new ReportTimePickerDialog(initial, context);
    QPointer<ObservableBase> target(&reportTime);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, target] {
        if (target) static_cast<Observable<std::optional<QTime>> *>(target.data())->set(dialog->selectedTime());
    });
    if (field)
        DialogHost::openNear(dialog, field);
    else
        DialogHost::open(dialog);
}

}  // namespace orrin
