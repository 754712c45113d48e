/*
 * Lets the user choose a report's date or time in a dialog and writes the accepted value back to
 * the observable it was opened for. The date picker dresses Qt's calendar in the theme, gives its
 * day cells spoken full dates and filters the view's keys so that a date can be typed. In the time
 * picker the dial holds the time, and the buttons above it pass clicks to the dial and are redrawn
 * from it. Both dialogs build all their widgets first, then style them, and style them again on
 * each theme change. Cancelling leaves the observable as it was, since the value is set on
 * acceptance alone.
 */
#include "reports/report_pickers.h"
#include "app/controls/return_press.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/controls/accessible_overrides.h"
#include "app/controls/icon_font.h"
#include "app/controls/report_labels.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/dialog_body.h"
#include "app/ui/dialogs.h"
#include "core/clock.h"
#include "app/controls/clock_dial.h"

namespace orrin {

namespace {
constexpr IconGlyph kChevronLeft{0xE5CB, IconFamily::Material};
constexpr IconGlyph kChevronRight{0xE5CC, IconFamily::Material};

// The colour is written as #AARRGGBB, so the alpha of the tints reaches the style sheet: an alpha
// of 36 becomes a leading 24.
QString css(const QColor &c) { return c.name(QColor::HexArgb); }

// The day cells of a date picker's calendar, named by their full date in
// the application's language ("Friday, March 7, 2025"), where Qt's own
// cells say the day's number alone. A cell is known by its row and column
// and asks Qt's cell there for everything but its name.
constexpr char kNamedDays[] = "_orrin_named_days";

// No pointer to Qt's cell is kept: it is looked up again for each question, so the answers follow
// the calendar when it turns to another month.
class CalendarDayAccessible : public QAccessibleInterface {
public:
    CalendarDayAccessible(QAccessibleInterface *view, QCalendarWidget *calendar, int row, int column)
        : view_(view), calendar_(calendar), row_(row), column_(column) {}

    QAccessibleInterface *cell() const {
        // Once the calendar is gone the guarded pointer is null and the view is not asked at all.
        // The cast is needed because interface_cast() returns a void pointer.
        auto *table = calendar_ ? static_cast<QAccessibleTableInterface *>(view_->interface_cast(QAccessible::TableInterface)) : nullptr;
        return table ? table->cellAt(row_, column_) : nullptr;
    }
    // The date the cell shows: the day's number in the shown month, or in
    // the month before (first rows) or after (last rows) it.
    QDate date() const {
        QAccessibleInterface *c = cell();
        if (!c) return {};
        bool ok = false;
        // The cell's own name is the only source of the day. A name that is not a number gives an
        // invalid date, and text() then falls back to Qt's name.
        const int day = c->text(QAccessible::Name).toInt(&ok);
        if (!ok) return {};
        // Starting from the 1st keeps addMonths() from shortening the day, as it would when going
        // from the 31st to a shorter month.
        QDate month(calendar_->yearShown(), calendar_->monthShown(), 1);
        // Row 0 holds the day names, so weeks start at row 1. Rows 1 and 2 reach the 14th of the
        // shown month at most, and row 5 starts at the 22nd or later, so a number out of step
        // belongs to a neighbour. For March 2025 with weeks from Sunday, 23 in row 1 is 23
        // February and 5 in row 6 is 5 April.
        if (row_ <= 2 && day > 20) month = month.addMonths(-1);
        else if (row_ >= 5 && day < 15) month = month.addMonths(1);
        return QDate(month.year(), month.month(), day);
    }

    bool isValid() const override { return calendar_ && cell(); }
    // There is no QObject behind a cell, which is why the window is taken from the view and the
    // cell has to be registered by hand in named().
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view_->window(); }
    QAccessibleInterface *parent() const override { return view_; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QDate d = date();
            if (d.isValid()) return appLocale().toString(d, QLocale::LongFormat);
        }
        QAccessibleInterface *c = cell();
        return c ? c->text(t) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        QAccessibleInterface *c = cell();
        return c ? c->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessibleInterface *c = cell();
        return c ? c->state() : QAccessible::State();
    }
    // Handing out the interfaces of Qt's cell keeps row, column and selection answers with Qt;
    // only the name differs.
    void *interface_cast(QAccessible::InterfaceType type) override {
        QAccessibleInterface *c = cell();
        return c ? c->interface_cast(type) : nullptr;
    }

private:
    // Not owned. The view's interface deletes the cells it registered when it goes, so they do not
    // outlive this pointer.
    QAccessibleInterface *view_;
    QPointer<QCalendarWidget> calendar_;
    int row_;
    int column_;
};

// Stands in for the view's interface and swaps each day cell on its way out for a named one. A
// given row and column yields the same object for as long as that object stays registered.
class CalendarViewAccessible : public ForwardingAccessible {
public:
    CalendarViewAccessible(QAccessibleInterface *inner, QCalendarWidget *calendar)
        : ForwardingAccessible(inner), calendar_(calendar) {}
    ~CalendarViewAccessible() override {
        // While the accessibility cache is closing, the ids are left alone. Otherwise the cells
        // are deleted here because they point back to this object; an id already dropped from the
        // cache is skipped.
        if (accessibleCacheClosing()) return;
        for (QAccessible::Id id : std::as_const(days_))
            if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
    }

    // Cells reached by index, by focus or by position all pass through named(), so a client meets
    // the same object whichever way it came.
    QAccessibleInterface *child(int index) const override { return named(ForwardingAccessible::child(index)); }
    QAccessibleInterface *focusChild() const override { return named(ForwardingAccessible::focusChild()); }
    QAccessibleInterface *childAt(int x, int y) const override { return named(ForwardingAccessible::childAt(x, y)); }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // Qt's table knows its own cells only, so a named cell is turned back into the cell it
        // stands for before its index is asked.
        if (auto *day = dynamic_cast<const CalendarDayAccessible *>(child)) return ForwardingAccessible::indexOfChild(day->cell());
        return ForwardingAccessible::indexOfChild(child);
    }

private:
    // The named cell in place of Qt's day cell (the row of day names stays).
    QAccessibleInterface *named(QAccessibleInterface *cell) const {
        QAccessibleTableCellInterface *at = cell ? cell->tableCellInterface() : nullptr;
        // What is not a table cell, and the day names in row 0, go back unchanged, as does
        // everything once the calendar is gone.
        if (!at || at->rowIndex() < 1 || !calendar_) return cell;
        // Row and column packed into one number, unique while there are fewer than 64 columns: row
        // 3, column 2 gives 194.
        const int key = at->rowIndex() * 64 + at->columnIndex();
        // An id may have left the cache since it was stored. Then a new cell is made below and its
        // id replaces the old one under the same key.
        if (const auto it = days_.constFind(key); it != days_.constEnd()) {
            if (QAccessibleInterface *known = QAccessible::accessibleInterface(*it)) return known;
        }
        auto *day = new CalendarDayAccessible(const_cast<CalendarViewAccessible *>(this), calendar_, at->rowIndex(),
                                              at->columnIndex());
        // Registering puts the cell under the cache's management. The id is stored rather than the
        // pointer, so a deleted cell can be recognised.
        days_.insert(key, QAccessible::registerAccessibleInterface(day));
        return day;
    }

    QPointer<QCalendarWidget> calendar_;
    // Mutable because the const lookups fill it as cells are first asked for.
    mutable QHash<int, QAccessible::Id> days_;
};

QAccessibleInterface *calendarViewFactory(const QString &, QObject *object) {
    // Null leaves the object to the other factories. The check on makingQtInterface() lets the
    // request for Qt's own interface below get past this factory instead of coming back to it.
    if (!object || makingQtInterface(object) || !object->property(kNamedDays).toBool()) return nullptr;
    auto *calendar = qobject_cast<QCalendarWidget *>(object->parent());
    if (!calendar) return nullptr;
    QAccessibleInterface *inner = qtAccessibleInterface(object);
    return inner ? new CalendarViewAccessible(inner, calendar) : nullptr;
}

void nameCalendarDays(QCalendarWidget *calendar) {
    // A static initialiser runs once, so the factory is installed a single time however many
    // pickers are opened.
    static const bool installed = [] {
        QAccessible::installFactory(calendarViewFactory);
        return true;
    }();
    Q_UNUSED(installed);
    auto *view = calendar->findChild<QAbstractItemView *>();
    if (!view) return;
    // The mark goes on before the interface is queried, because the factory turns down views
    // without it.
    view->setProperty(kNamedDays, true);
    // One made before (Qt makes one for every accessibility event of the view) gives way.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(view);
    // With the old interface deleted, the next query goes through the factory. One the factory has
    // just made passes the cast and is kept.
    if (iface && !dynamic_cast<CalendarViewAccessible *>(iface)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// The pickers' own few words, in the application's language.
QString said(const char *english, const char *russian) {
    return appSpeaksRussian() ? QString::fromUtf8(russian) : QString::fromUtf8(english);
}

// The theme's blue as a text or outline on the picker's surface.
QColor accent() { return AppThemes::current().readableText(AppColors::primaryBlue); }

QLabel *addTitle(QDialog *dialog, QVBoxLayout *layout, const QString &text) {
    QLabel *title = makeTextLabel(text, 18, 800, dialog);
    title->setObjectName(QStringLiteral("pickerTitle"));
    layout->addWidget(title);
    layout->addSpacing(8);
    return title;
}

QString textButtonSheet() {
    const QColor blue = accent();
    const QColor tint(blue.red(), blue.green(), blue.blue(), 36);
    // The resting border is transparent but as wide as the focus border, so a button does not
    // change size when it gets the focus.
    return QStringLiteral("QPushButton { background: transparent; color: %1; border: 2px solid transparent;"
                          " border-radius: 16px; padding: 6px 16px; font-size: 15px; font-weight: 700; }"
                          "QPushButton:hover { background: %2; }"
                          "QPushButton:pressed { background: %2; }"
                          "QPushButton:focus { border: 2px solid %1; }")
        .arg(css(blue), css(tint));
}

// Cancel and OK as the theme's text buttons, at the right.
void addButtons(QDialog *dialog, QVBoxLayout *layout, QPushButton *&ok, QPushButton *&cancel) {
    // Both pointers are filled in for the caller, whose restyle() uses them, so this has to run
    // before the first restyle().
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    cancel = new QPushButton(said("Cancel", "Отмена"), dialog);
    cancel->setObjectName(QStringLiteral("pickerCancel"));
    ok = new QPushButton(said("OK", "ОК"), dialog);
    ok->setObjectName(QStringLiteral("pickerOk"));
    for (QPushButton *b : {cancel, ok}) {
        b->setMinimumSize(88, 40);
        b->setCursor(Qt::PointingHandCursor);
        b->setAccessibleName(b->text());
        // In a QDialog an auto-default button is clicked by Return pressed elsewhere in the
        // dialog. Turned off, Return on the calendar or the dial stays with that widget.
        b->setAutoDefault(false);
        pressOnReturn(b);
        row->addWidget(b);
    }
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    layout->addSpacing(8);
    layout->addLayout(row);
}

// Digits typed on the calendar make a date in the order of the language's
// short date (day, month, year in Russian; month, day, year in English): two
// digits for the day, two for the month, four for the year. A field not typed
// keeps the shown date's. The date is shown as it is typed and selected once
// it is a date of the range; Return or Enter takes it, Backspace takes back a
// digit, Escape drops what was typed. Qt's own typing is not used: a month
// typed with its leading zero (01 to 09) made its date invalid, and Return
// then took the first date of the range.
class TypedDate : public QObject {
public:
    TypedDate(QCalendarWidget *calendar, QWidget *view, QDialog *dialog)
        : QObject(view), calendar_(calendar), view_(view), dialog_(dialog) {
        // A pattern such as "dd.MM.yyyy" gives the order d, M, y with "." between, and "M/d/yy"
        // gives M, d, y with "/". Only the first appearance of each letter counts, and the first
        // character that is no letter becomes the separator.
        const QString format = appLocale().dateFormat(QLocale::ShortFormat);
        for (QChar c : format) {
            if ((c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) && !order_.contains(c))
                order_.append(c);
            else if (separator_.isNull() && !c.isLetter())
                separator_ = c;
        }
        // A pattern that lacks one of the three fields falls back to day, month, year, since the
        // code below indexes exactly three.
        if (order_.size() != 3) order_ = {QLatin1Char('d'), QLatin1Char('M'), QLatin1Char('y')};
        if (separator_.isNull()) separator_ = QLatin1Char('.');
        calendar->setDateEditEnabled(false);
        label_ = new QLabel(view);
        label_->setObjectName(QStringLiteral("typedDate"));
        label_->setAlignment(Qt::AlignCenter);
        label_->hide();
        // The filter sees a key before the view does. The view is also this object's parent, so
        // the filter and its label go away with it.
        view->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const QString text = k->text();
        // isDigit() accepts the digits of other scripts too; the limit of 128 keeps to 0 to 9.
        // Ctrl and Alt combinations are left to the view.
        if (text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128 &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Remembered at the first digit, because update() moves the selection while typing. It
            // supplies the fields not yet typed and is what Escape goes back to.
            if (digits_.isEmpty()) before_ = calendar_->selectedDate();
            // Two, two and four digits make eight. A ninth is swallowed without effect rather than
            // passed on to the calendar.
            if (digits_.size() < 8) digits_.append(text.at(0));
            update();
            return true;
        }
        // With nothing typed, Backspace, Escape and Return keep their usual meaning, so Escape can
        // still close the dialog.
        if (digits_.isEmpty()) return false;
        switch (k->key()) {
        case Qt::Key_Backspace:
            digits_.chop(1);
            if (digits_.isEmpty()) calendar_->setSelectedDate(before_);
            update();
            return true;
        case Qt::Key_Escape:
            digits_.clear();
            calendar_->setSelectedDate(before_);
            update();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // If the digits make no date of the range, Return is swallowed and the dialog stays
            // open with them, so a half-typed date is not accepted.
            if (const QDate d = date(); d.isValid()) {
                calendar_->setSelectedDate(d);
                digits_.clear();
                update();
                dialog_->accept();
            }
            return true;
        default:
            return false;
        }
    }

private:
    static int width(QChar field) { return field == QLatin1Char('y') ? 4 : 2; }

    // The digits of each field in order; a field not reached is empty.
    QStringList fields() const {
        // With the order M, d, y the digits "03072" split into "03", "07" and "2". mid() past the
        // end gives an empty string, which marks a field not reached.
        QStringList out;
        int at = 0;
        for (QChar f : order_) {
            out.append(digits_.mid(at, width(f)));
            at += width(f);
        }
        return out;
    }

    // The typed date, or an invalid one while it is none of the range.
    QDate date() const {
        // With 15 March 2025 before typing and the order M, d, y, "04" gives 15 April 2025. From
        // 31 March the same "04" means 31 April, which does not exist, so the result is invalid
        // until the day is typed. A year of fewer than four digits is ignored and the old one
        // stands.
        const QStringList typed = fields();
        const QDate base = before_;
        int day = base.day(), month = base.month(), year = base.year();
        for (int i = 0; i < 3; ++i) {
            if (typed[i].isEmpty()) continue;
            const int v = typed[i].toInt();
            if (order_[i] == QLatin1Char('d')) day = v;
            else if (order_[i] == QLatin1Char('M')) month = v;
            else if (typed[i].size() == 4) year = v;
        }
        const QDate d(year, month, day);
        // A real date outside the calendar's range is treated like an impossible one, so it is
        // neither selected while typing nor taken by Return.
        if (!d.isValid() || d < calendar_->minimumDate() || d > calendar_->maximumDate()) return {};
        return d;
    }

    void update() {
        if (digits_.isEmpty()) {
            label_->hide();
            label_->clear();
            view_->setAccessibleDescription(QString());
            return;
        }
        // Missing digits show as underscores: "0307" in the order M, d, y with "/" reads
        // 03/07/____.
        const QStringList typed = fields();
        QStringList parts;
        for (int i = 0; i < 3; ++i)
            parts.append(typed[i] + QString(width(order_[i]) - typed[i].size(), QLatin1Char('_')));
        const QString shown = parts.join(separator_);
        label_->setText(shown);
        label_->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 2px solid %3;"
                                             " border-radius: 6px; padding: 4px 8px; font-size: 16px; }")
                                  .arg(css(DialogHost::surfaceColor()), css(AppThemes::current().text), css(accent())));
        // The label has to take the size of its new text first, because centring it in the view
        // uses its width and height.
        label_->adjustSize();
        label_->move((view_->width() - label_->width()) / 2, (view_->height() - label_->height()) / 2);
        label_->show();
        label_->raise();
        // What a screen reader tells of the calendar while a date is typed.
        view_->setAccessibleDescription(shown);
        // Only the selection moves; before_ stays, so the next digit is worked out from the same
        // starting date and not from a passing one.
        if (const QDate d = date(); d.isValid()) calendar_->setSelectedDate(d);
    }

    // None of these three is owned. The view lies inside the calendar and the calendar inside the
    // dialog, and this object is the view's child.
    QCalendarWidget *calendar_;
    QWidget *view_;
    QDialog *dialog_;
    QLabel *label_ = nullptr;
    QList<QChar> order_;
    QChar separator_;
    QString digits_;
    QDate before_;
};

}  // namespace

ReportDatePickerDialog::ReportDatePickerDialog(const QDate &initial, QWidget *parent)
    : ReportDatePickerDialog(initial, kFirstDate, kLastDate, parent) {}

ReportDatePickerDialog::ReportDatePickerDialog(const QDate &initial, const QDate &first, const QDate &last,
                                               QWidget *parent)
    : QDialog(parent), calendar_(new QCalendarWidget(this)) {
    setObjectName(QStringLiteral("reportDatePicker"));
    const QString title = said("Select date", "Выберите дату");
    setWindowTitle(title);
    setAccessibleName(title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    addTitle(this, layout, title);
    // Month and day names, and the first day of the week, of the language.
    calendar_->setLocale(appLocale());
    calendar_->setFirstDayOfWeek(appLocale().firstDayOfWeek());
    // The range goes in before the selection, as Qt holds the selected date within the range in
    // force.
    calendar_->setDateRange(first, last);
    calendar_->setSelectedDate(initial);
    calendar_->setGridVisible(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar_->setAccessibleName(said("Date", "Дата"));
    nameCalendarDays(calendar_);
    calendar_->setMinimumSize(320, 280);
    // The month arrows: icon-font chevrons instead of the toolkit's bitmaps.
    if (auto *prev = calendar_->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"))) {
        pressOnReturn(prev);
        // A tool button shows its icon alone by default, so the icon is cleared to let the glyph's
        // text appear.
        prev->setIcon(QIcon());
        prev->setText(kChevronLeft.text());
        prev->setAccessibleName(said("Previous month", "Предыдущий месяц"));
    }
    if (auto *next = calendar_->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth"))) {
        pressOnReturn(next);
        next->setIcon(QIcon());
        next->setText(kChevronRight.text());
        next->setAccessibleName(said("Next month", "Следующий месяц"));
    }
    // The calendar scrolls in a window too short for the whole picker; the
    // title and the buttons stay in view.
    auto *body = new DialogBody(this);
    auto *bodyLayout = new QVBoxLayout(body->content());
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(calendar_);
    layout->addWidget(body);
    addButtons(this, layout, ok_, cancel_);
    // Enter or a double click on a day takes it.
    connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);
    restyle();
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &ReportDatePickerDialog::restyle);
    // The typing helper needs no variable: its constructor installs it on the view, which owns it.
    // The view gets the focus so that digits and arrow keys work at once.
    if (auto *view = calendar_->findChild<QAbstractItemView *>()) {
        new TypedDate(calendar_, view, this);
        view->setFocus();
    }
}

void ReportDatePickerDialog::restyle() {
    const ThemeData &th = AppThemes::current();
    const QString text = css(th.text);
    const QString surface = css(DialogHost::surfaceColor());
    const QString blue = css(AppColors::primaryBlue);
    // The plain blue serves as a background under white text, in the bar and the selection. The
    // focus border lies on the surface instead and takes accent(), which is adjusted to be
    // readable there.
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
            "QCalendarWidget QAbstractItemView:focus { border: 2px solid %5; border-radius: 6px; }"
            "QCalendarWidget QAbstractItemView:disabled { color: %4; }"
            "QCalendarWidget QMenu { background: %2; color: %1; }")
            .arg(text, surface, blue, css(AppColors::grey), css(accent())));
    for (const char *name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
        if (auto *b = calendar_->findChild<QToolButton *>(QLatin1String(name))) {
            // A sheet set on the button itself wins over the calendar's, so the arrows keep the
            // icon font and its size of 28 despite the general tool button rule.
            b->setStyleSheet(iconStyleSheet(IconFamily::Material, 28, AppColors::white));
            b->setFixedSize(40, 36);
        }
    // Day names and weekends in the theme's text colour.
    QTextCharFormat days;
    days.setForeground(th.text);
    days.setFontWeight(QFont::Bold);
    calendar_->setHeaderTextFormat(days);
    QTextCharFormat weekend;
    weekend.setForeground(th.text);
    calendar_->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar_->setWeekdayTextFormat(Qt::Sunday, weekend);
    for (QPushButton *b : {ok_, cancel_})
        if (b) b->setStyleSheet(textButtonSheet());
}

// The kind of clock is fixed when the dial is built. The rest of the dialog asks the dial for it,
// so header and dial agree.
ReportTimePickerDialog::ReportTimePickerDialog(const QTime &initial, QWidget *parent)
    : QDialog(parent), dial_(new ClockDial(timeUses24HourClock(), this)) {
    setObjectName(QStringLiteral("reportTimePicker"));
    const QString title = said("Select time", "Выберите время");
    setWindowTitle(title);
    setAccessibleName(title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    addTitle(this, layout, title);

    // The picked time, its hour and minute each a button that picks that part.
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addStretch(1);
    hour_ = new QPushButton(this);
    hour_->setObjectName(QStringLiteral("pickerHour"));
    hour_->setAccessibleName(said("Hour", "Часы"));
    minute_ = new QPushButton(this);
    minute_->setObjectName(QStringLiteral("pickerMinute"));
    minute_->setAccessibleName(said("Minute", "Минуты"));
    // A button group is exclusive by default: checking one of the two unchecks the other.
    auto *parts = new QButtonGroup(this);
    for (QPushButton *b : {hour_, minute_}) {
        // One part of two picked at a time: a radio button, not a check box.
        setAccessibleRole(b, QAccessible::RadioButton);
        b->setCheckable(true);
        b->setAutoDefault(false);
        pressOnReturn(b);
        b->setCursor(Qt::PointingHandCursor);
        parts->addButton(b);
    }
    auto *colon = makeTextLabel(QStringLiteral(":"), 40, 700, this);
    colon->setObjectName(QStringLiteral("pickerColon"));
    header->addWidget(hour_);
    header->addWidget(colon);
    header->addWidget(minute_);
    // On a 24-hour clock the AM and PM buttons are not made, and showTime() and restyle() test for
    // that before using them.
    if (!dial_->uses24HourClock()) {
        auto *halves = new QVBoxLayout;
        halves->setSpacing(4);
        am_ = new QPushButton(QStringLiteral("AM"), this);
        am_->setObjectName(QStringLiteral("pickerAm"));
        pm_ = new QPushButton(QStringLiteral("PM"), this);
        pm_->setObjectName(QStringLiteral("pickerPm"));
        auto *group = new QButtonGroup(this);
        for (QPushButton *b : {am_, pm_}) {
            b->setCheckable(true);
            b->setAutoDefault(false);
            pressOnReturn(b);
            b->setAccessibleName(b->text());
            b->setCursor(Qt::PointingHandCursor);
            group->addButton(b);
            halves->addWidget(b);
        }
        header->addSpacing(8);
        header->addLayout(halves);
        connect(am_, &QPushButton::clicked, dial_, [this] { dial_->setAfternoon(false); });
        connect(pm_, &QPushButton::clicked, dial_, [this] { dial_->setAfternoon(true); });
    }
    header->addStretch(1);
    layout->addLayout(header);
    layout->addSpacing(12);
    // The face takes the room the window leaves it, down to its smallest size.
    layout->addWidget(dial_, 1);
    addButtons(this, layout, ok_, cancel_);

    // A click only tells the dial which part to pick. The checked state follows from showTime(),
    // which reads it back from the dial.
    connect(hour_, &QPushButton::clicked, dial_, [this] { dial_->setPart(ClockDial::Part::Hour); });
    connect(minute_, &QPushButton::clicked, dial_, [this] { dial_->setPart(ClockDial::Part::Minute); });
    connect(dial_, &ClockDial::timeChanged, this, &ReportTimePickerDialog::showTime);
    connect(dial_, &ClockDial::partChanged, this, &ReportTimePickerDialog::showTime);
    connect(dial_, &ClockDial::confirmed, this, &QDialog::accept);
    dial_->setTime(initial);
    // Called directly so that the header is filled even if setting the first time changes nothing
    // on the dial and sends no signal.
    showTime();
    restyle();
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &ReportTimePickerDialog::restyle);
    dial_->setFocus();
}

void ReportTimePickerDialog::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // Done after the base class has handled the event, so the dial has the focus each time the
    // dialog appears.
    dial_->setFocus(Qt::OtherFocusReason);
}

void ReportTimePickerDialog::setTime(const QTime &time) { dial_->setTime(time); }

// Copies the dial's state to the buttons, one way only. setChecked() does not emit clicked(), so
// nothing runs back to the dial from here.
void ReportTimePickerDialog::showTime() {
    const QTime t = dial_->time();
    // On a 12-hour clock 0 and 12 both show as 12, and 13 shows as 1.
    const int shownHour = dial_->uses24HourClock() ? t.hour() : (t.hour() % 12 == 0 ? 12 : t.hour() % 12);
    // The hour is padded to two digits on the 24-hour clock only: nine o'clock is "09" there and
    // "9" on the other. Minutes are padded on both.
    hour_->setText(dial_->uses24HourClock() ? QStringLiteral("%1").arg(shownHour, 2, 10, QLatin1Char('0'))
                                            : QString::number(shownHour));
    minute_->setText(QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')));
    hour_->setChecked(dial_->part() == ClockDial::Part::Hour);
    minute_->setChecked(dial_->part() == ClockDial::Part::Minute);
    if (am_) {
        // Midnight (hour 0) counts as AM and noon (hour 12) as PM.
        am_->setChecked(t.hour() < 12);
        pm_->setChecked(t.hour() >= 12);
    }
}

void ReportTimePickerDialog::restyle() {
    const ThemeData &th = AppThemes::current();
    const QColor blue = accent();
    const QColor tint(blue.red(), blue.green(), blue.blue(), 40);
    const QColor face = th.dark ? QColor(0x3C, 0x3F, 0x43) : AppColors::cardLight;
    // The first arg() call fills places 1 to 4 in one pass, and the second puts the pixel size in
    // the place left over, number 5.
    auto chip = [&](int px) {
        return QStringLiteral("QPushButton { background: %1; color: %2; border: 2px solid transparent; border-radius: 10px;"
                              " font-size: %5px; font-weight: 700; padding: 2px 10px; }"
                              "QPushButton:checked { background: %3; color: %4; }"
                              "QPushButton:focus { border: 2px solid %4; }")
            .arg(css(face), css(th.text), css(tint), css(blue))
            .arg(px);
    };
    hour_->setStyleSheet(chip(40));
    minute_->setStyleSheet(chip(40));
    for (QPushButton *b : {am_, pm_})
        if (b) b->setStyleSheet(chip(14));
    // Used without a null test, unlike the AM and PM buttons, so addButtons() has to come before
    // the first call.
    for (QPushButton *b : {ok_, cancel_}) b->setStyleSheet(textButtonSheet());
    // The dial gets no style sheet here; it is asked to repaint so that it takes up the new theme.
    dial_->update();
}

QTime ReportTimePickerDialog::selectedTime() const {
    const QTime t = dial_->time();
    // Built from hour and minute alone, so seconds do not reach the report: 14:05:37 becomes
    // 14:05:00.
    return QTime(t.hour(), t.minute());
}

void pickReportDate(Observable<std::optional<QDate>> &reportDate, QWidget *context, QWidget *field) {
    // A report without a date opens the picker on today, but the date stays unset unless the
    // dialog is accepted.
    const QDate initial = reportDate.get().value_or(Clock::instance().now().date());
    auto *dialog = new ReportDatePickerDialog(initial, context);
    // The observable may be destroyed while the dialog is open; the guarded pointer is then null
    // and accepting does nothing. It is held by its base class, and the cast below goes back to
    // the very type it was taken from.
    QPointer<ObservableBase> target(&reportDate);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, target] {
        if (target) static_cast<Observable<std::optional<QDate>> *>(target.data())->set(dialog->selectedDate());
    });
    // Without a field to open near, the dialog is placed by the context widget.
    DialogHost::openNear(dialog, field ? field : context);
}

void pickReportTime(Observable<std::optional<QTime>> &reportTime, QWidget *context, QWidget *field) {
    const QTime now = Clock::instance().now().time();
    // An unset time starts at the present hour and minute, with the seconds dropped as in
    // selectedTime().
    const QTime initial = reportTime.get().value_or(QTime(now.hour(), now.minute()));
    auto *dialog = new ReportTimePickerDialog(initial, context);
    // Guarded in the same way as the date: the time is written only if its observable still exists
    // when the dialog is accepted.
    QPointer<ObservableBase> target(&reportTime);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, target] {
        if (target) static_cast<Observable<std::optional<QTime>> *>(target.data())->set(dialog->selectedTime());
    });
    DialogHost::openNear(dialog, field ? field : context);
}

}  // namespace orrin
