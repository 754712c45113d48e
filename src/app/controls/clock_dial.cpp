/*
 * Draws a clock face and turns mouse, keyboard and assistive input into changes of one QTime.
 * Input handlers compute a candidate time and pass it to changeTime(), which stores it, repaints
 * and signals; part_ says which face is shown and which half of the time a gesture or arrow edits.
 * positionOf() maps a value to a point and pickAt() maps a point back, so both rely on the same
 * ring distances. typed_ and typing_ hold a time being typed: other ways of editing mostly reset
 * them, while showPart() leaves them alone so that typing can switch faces midway.
 */
#include "app/controls/clock_dial.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace orrin {

namespace {

// Applies at full size; paintEvent() multiplies it by scale().
constexpr qreal kKnob = 18;  // radius of the knob at the hand's end

// What assistive technology sees of the dial: a dial whose value is the part
// being picked.
class DialAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit DialAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Dial) {}
    // The cast holds because dialFactory() makes this object just for the class name
    // orrin::ClockDial.
    ClockDial *dial() const { return static_cast<ClockDial *>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: return dial()->partName();
        case QAccessible::Value: return QString::number(dial()->partValue());
        case QAccessible::Description:
            return appSpeaksRussian()
                       ? QStringLiteral("Стрелки двигают стрелку, цифры вводят время (часы, затем минуты), "
                                        "Enter подтверждает")
                       : QStringLiteral("Arrows move the hand, digits type the time (hours, then minutes), "
                                        "Enter confirms");
        default: break;
        }
        return QAccessibleWidget::text(t);
    }
    // The explicit cast matters: with two base classes the value interface sits at another address
    // than the object, and the caller gets a bare void pointer.
    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return dial()->partValue(); }
    // Out-of-range requests are clamped by setPartValue(), and the change is signalled like one
    // made with the mouse.
    void setCurrentValue(const QVariant &value) override { dial()->setPartValue(value.toInt()); }
    QVariant maximumValue() const override { return dial()->partMaximum(); }
    QVariant minimumValue() const override { return dial()->partMinimum(); }
    QVariant minimumStepSize() const override { return 1; }
};

// Qt offers objects of many classes to an installed factory; a null result passes the object on to
// the other factories.
QAccessibleInterface *dialFactory(const QString &className, QObject *object) {
    if (className == QLatin1String("orrin::ClockDial") && object && object->isWidgetType())
        return new DialAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

QColor faceColor() { return AppThemes::isDark() ? QColor(0x3C, 0x3F, 0x43) : AppColors::cardLight; }

// Black or white, whichever reads better on `background`.
QColor textOn(const QColor &background) {
    // A tie goes to black.
    return contrastRatio(AppColors::black, background) >= contrastRatio(AppColors::white, background) ? AppColors::black
                                                                                                      : AppColors::white;
}

}  // namespace

ClockDial::ClockDial(bool use24HourClock, QWidget *parent) : QWidget(parent), use24_(use24HourClock) {
    // A function-local static runs its initializer once, so the factory is installed with the
    // first dial and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(dialFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("clockDial"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
}

// Seconds are dropped, so times compare by hour and minute. An invalid time has hour and minute
// -1, gives an invalid QTime again and is ignored by changeTime(), though the typed digits are
// still discarded.
void ClockDial::setTime(const QTime &time) {
    typed_.clear();
    typing_ = Typing::None;
    changeTime(QTime(time.hour(), time.minute()));
}

// The one place that assigns time_ after construction. Invalid and unchanged times return early,
// so a drag within the same minute emits nothing. time_ is set before the notifications because
// partValue() and the listeners read the new value.
void ClockDial::changeTime(const QTime &t) {
    if (!t.isValid() || t == time_) return;
    time_ = t;
    update();
    QAccessibleValueChangeEvent event(this, partValue());
    QAccessible::updateAccessibility(&event);
    emit timeChanged(time_);
}

// Unlike showPart(), this ends typing: a digit typed afterwards starts a new time at the hour.
void ClockDial::setPart(Part part) {
    typed_.clear();
    typing_ = Typing::None;
    showPart(part);
}

// Switching the face changes both the accessible name and the value, so both are announced, after
// part_ is set because partName() and partValue() depend on it.
void ClockDial::showPart(Part part) {
    if (part == part_) return;
    part_ = part;
    update();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleValueChangeEvent value(this, partValue());
    QAccessible::updateAccessibility(&value);
    emit partChanged(part_);
}

// Keeps the position on the 12-hour ring and swaps the half: 9:30 with pm gives 9 % 12 + 12 =
// 21:30, and 12:15 without pm gives 0:15.
void ClockDial::setAfternoon(bool pm) {
    const int h = time_.hour() % 12 + (pm ? 12 : 0);
    changeTime(QTime(h, time_.minute()));
}

int ClockDial::partValue() const { return part_ == Part::Hour ? time_.hour() : time_.minute(); }
int ClockDial::partMinimum() const { return 0; }
// The hour runs to 23 on the 12-hour clock too, since partValue() reports the hour of the day and
// not the number on the label.
int ClockDial::partMaximum() const { return part_ == Part::Hour ? 23 : 59; }

// Values are clamped and not wrapped: 75 minutes becomes 59, and the hour is untouched.
void ClockDial::setPartValue(int value) {
    if (part_ == Part::Hour)
        changeTime(QTime(std::clamp(value, 0, 23), time_.minute()));
    else
        changeTime(QTime(time_.hour(), std::clamp(value, 0, 59)));
}

QString ClockDial::partName() const {
    if (appSpeaksRussian()) return part_ == Part::Hour ? QStringLiteral("Часы") : QStringLiteral("Минуты");
    return part_ == Part::Hour ? QStringLiteral("Hour") : QStringLiteral("Minute");
}

QPointF ClockDial::centre() const { return QRectF(rect()).center(); }

// Half the shorter side, less a margin of 2 pixels, so the face stays round in a box that is not
// square.
qreal ClockDial::radius() const { return std::min(width(), height()) / 2.0 - 2; }

// The full radius is 272 / 2 - 2 = 134. A dial of 150 has radius 73 and scale 73 / 134, about
// 0.54; a dial larger than 272 keeps scale 1, so labels and knob stop growing while the face goes
// on.
qreal ClockDial::scale() const {
    const qreal full = sizeHint().width() / 2.0 - 2;
    return std::clamp(radius() / full, 0.5, 1.0);
}

// At full size the rings lie at 134 - 24 = 110 and 134 - 62 = 72 from the centre. On the 24-hour
// clock 15 gets (15 % 12) * 30 = 90 degrees on the inner ring, that is, at three o'clock.
QPointF ClockDial::positionOf(Part part, int value) const {
    const qreal outer = radius() - 24 * scale();
    const qreal inner = radius() - 62 * scale();
    qreal angle;  // clockwise from twelve o'clock
    qreal r = outer;
    if (part == Part::Hour) {
        angle = (value % 12) * 30.0;
        if (use24_ && (value == 0 || value > 12)) r = inner;
    } else {
        angle = value * 6.0;
    }
    const qreal rad = qDegreesToRadians(angle);
    // Sine goes with x and negative cosine with y because the angle starts at twelve and widget y
    // grows downwards.
    return centre() + QPointF(r * std::sin(rad), -r * std::cos(rad));
}

// The inverse of positionOf(). Distance from the centre matters just for the 24-hour rings, so a
// drag may leave the face and still turn the hand.
void ClockDial::pickAt(const QPointF &p) {
    const QPointF d = p - centre();
    // The swapped arguments measure clockwise from twelve o'clock. atan2 answers between -180 and
    // 180, so the left half is shifted up: nine o'clock comes as -90 and becomes 270.
    qreal angle = qRadiansToDegrees(std::atan2(d.x(), -d.y()));
    if (angle < 0) angle += 360;
    if (part_ == Part::Hour) {
        // The remainder closes the circle: 350 degrees rounds to 12 and becomes index 0. The
        // minutes do the same with 60.
        const int index = int(std::lround(angle / 30.0)) % 12;
        int hour;
        if (use24_) {
            const qreal between = radius() - 43 * scale();  // half way from the inner ring to the outer one
            const bool inner = std::hypot(d.x(), d.y()) < between;
            // At three o'clock the inner ring gives 15 and the outer 3; at the top the inner ring
            // gives 0 and the outer 12.
            hour = inner ? (index == 0 ? 0 : index + 12) : (index == 0 ? 12 : index);
        } else {
            // The half of the day comes from the current time: at 14:00 a press at three o'clock
            // gives 3 + 12 = 15.
            hour = index + (time_.hour() >= 12 ? 12 : 0);
        }
        changeTime(QTime(hour, time_.minute()));
    } else {
        changeTime(QTime(time_.hour(), int(std::lround(angle / 6.0)) % 60));
    }
}

void ClockDial::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    setFocus(Qt::MouseFocusReason);
    typed_.clear();
    typing_ = Typing::None;
    dragging_ = true;
    pickAt(e->position());
}

void ClockDial::mouseMoveEvent(QMouseEvent *e) {
    // The button state is checked as well, so a drag whose release never arrived does not go on
    // with the button up.
    if (dragging_ && (e->buttons() & Qt::LeftButton)) pickAt(e->position());
}

void ClockDial::mouseReleaseEvent(QMouseEvent *e) {
    if (!dragging_ || e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
    dragging_ = false;
    // The last position is taken before the face changes; after setPart() the same point would be
    // read as a minute.
    pickAt(e->position());
    if (part_ == Part::Hour) setPart(Part::Minute);  // the hour is picked: on to the minutes
}

// Typed digits are the time, hour first, whichever face is shown: the first
// digit of a time brings the hour's face back, a whole hour goes on to the
// minutes, and a whole minute ends the time (the next digit starts another).
void ClockDial::type(int digit) {
    // On the 24-hour clock "2105" runs so: "2" shows hour 2 and waits, "21" is whole and opens the
    // minutes, "0" shows minute 0 and "05" gives 21:05 and ends the typing.
    if (typing_ == Typing::None) {
        typing_ = Typing::Hour;
        typed_.clear();
        showPart(Part::Hour);
    }
    typed_ += QChar(u'0' + digit);
    const int v = typed_.toInt();
    if (typing_ == Typing::Hour) {
        // No hour has two digits starting above this, so "7" is taken at once as 7 o'clock and the
        // next digit is a minute.
        const int firstMax = use24_ ? 2 : 1;  // a first digit above this is a whole hour
        const bool whole = typed_.size() == 2 || v > firstMax;
        const bool valid = use24_ ? v <= 23 : (v >= 1 && v <= 12);
        const int pm = time_.hour() >= 12 ? 12 : 0;
        // v % 12 turns a typed 12 into 0 before the half is added: 12 in the afternoon is 0 + 12 =
        // 12, and in the morning 0.
        const int hour = use24_ ? v : v % 12 + pm;
        if (whole) {
            typed_.clear();
            // A pair such as "25" is dropped, and the next digit starts again at the hour.
            if (!valid) {
                typing_ = Typing::None;
                return;
            }
            changeTime(QTime(hour, time_.minute()));
            showPart(Part::Minute);
            typing_ = Typing::Minute;
        } else if (valid || use24_) {
            changeTime(QTime(hour, time_.minute()));
        }
    } else {
        // A first digit above 5 cannot start a two-digit minute, so "7" means minute 7 and
        // completes the time.
        const bool whole = typed_.size() == 2 || v > 5;
        if (v <= 59) changeTime(QTime(time_.hour(), v));
        if (whole) {
            typed_.clear();
            typing_ = Typing::None;
        }
    }
}

void ClockDial::keyPressEvent(QKeyEvent *e) {
    const int key = e->key();
    // Adding a full turn before the remainder keeps it from going negative: minute 0 less 1 is (0
    // - 1 + 60) % 60 = 59. A minute that wraps does not carry into the hour.
    auto step = [this](int delta) {
        typed_.clear();
        typing_ = Typing::None;
        if (part_ == Part::Minute) {
            changeTime(QTime(time_.hour(), (time_.minute() + delta + 60) % 60));
        } else if (use24_) {
            changeTime(QTime((time_.hour() + delta + 24) % 24, time_.minute()));
        } else {  // within its half of the day
            const int pm = time_.hour() >= 12 ? 12 : 0;
            // At 23:00 a step forward gives (11 + 1 + 12) % 12 + 12 = 12, so the hand passes from
            // 11 to 12 without changing AM or PM.
            changeTime(QTime((time_.hour() % 12 + delta + 12) % 12 + pm, time_.minute()));
        }
    };
    if (key == Qt::Key_Up || key == Qt::Key_Right) {
        step(1);
    } else if (key == Qt::Key_Down || key == Qt::Key_Left) {
        step(-1);
    } else if (key == Qt::Key_PageUp) {
        step(part_ == Part::Minute ? 5 : 1);
    } else if (key == Qt::Key_PageDown) {
        step(part_ == Part::Minute ? -5 : -1);
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        type(key - Qt::Key_0);
    } else if (key == Qt::Key_Colon || key == Qt::Key_Period) {
        // An hour typed so far has already been applied, so only its digits are cleared. typing_
        // is set to Minute so that the next digit does not go back to the hour.
        typed_.clear();
        showPart(Part::Minute);
        typing_ = Typing::Minute;
    } else if (key == Qt::Key_Backspace) {
        // Drops the pending digits, not the time they have already set.
        typed_.clear();
        typing_ = Typing::None;
    } else if (!use24_ && (key == Qt::Key_A || key == Qt::Key_P)) {
        setAfternoon(key == Qt::Key_P);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        typed_.clear();
        typing_ = Typing::None;
        emit confirmed();
    } else {
        // Returns before accept(): the base class ignores the event, which lets a parent such as a
        // dialog handle the key.
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

// A half-typed time is not continued when the focus returns; what it has set so far stays.
void ClockDial::focusOutEvent(QFocusEvent *e) {
    typed_.clear();
    typing_ = Typing::None;
    QWidget::focusOutEvent(e);
}

void ClockDial::paintEvent(QPaintEvent *) {
    const ThemeData &th = AppThemes::current();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = centre();
    const qreal r = radius();
    p.setPen(hasFocus() ? QPen(th.choiceOutline, 2) : Qt::NoPen);
    p.setBrush(faceColor());
    p.drawEllipse(c, r - 1, r - 1);

    // The hand and its knob under the labels.
    const QColor hand = th.choiceOutline;
    // The hand ends where the label of the chosen value stands, so the knob painted here becomes
    // that label's background.
    const QPointF end = positionOf(part_, partValue());
    p.setPen(QPen(hand, 2));
    p.drawLine(c, end);
    p.setPen(Qt::NoPen);
    p.setBrush(hand);
    p.drawEllipse(c, 4, 4);
    const qreal knob = kKnob * scale();
    p.drawEllipse(end, knob, knob);
    if (part_ == Part::Minute && partValue() % 5 != 0) {  // between two labels: a dot marks it
        p.setBrush(textOn(hand));
        p.drawEllipse(end, 3, 3);
    }

    // The text box is as large as the knob and centred on the same point, so the chosen number
    // sits in the middle of it. The font does not go below 8 pixels however small the dial is.
    auto label = [&](int value, const QString &text, int px) {
        QFont f = font();
        f.setPixelSize(std::max(8, int(std::lround(px * scale()))));
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        const QPointF at = positionOf(part_, value);
        const bool chosen = value == partValue();
        p.setPen(chosen ? textOn(hand) : th.text);
        p.drawText(QRectF(at.x() - knob, at.y() - knob, 2 * knob, 2 * knob), Qt::AlignCenter, text);
    };
    if (part_ == Part::Hour) {
        const int pm = time_.hour() >= 12 ? 12 : 0;
        // On the 12-hour clock the label's value needs the half of the day to match partValue():
        // at 15:00 the label "3" stands for 3 + 12 = 15 and is drawn as chosen, and "12" stands
        // for 12.
        for (int h = 1; h <= 12; ++h) label(use24_ ? h : h % 12 + pm, QString::number(h), 16);
        // The last inner label is 24 % 24 = 0, written "00".
        if (use24_)
            for (int h = 13; h <= 24; ++h)
                label(h % 24, h == 24 ? QStringLiteral("00") : QString::number(h), 13);
    } else {
        for (int m = 0; m < 60; m += 5) label(m, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')), 16);
    }
}

}  // namespace orrin
