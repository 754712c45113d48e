#pragma once
// The clock face of the time picker. The user picks the hour, then the
// minute: a press or drag on the face moves the hand (letting go of an hour
// goes on to the minutes); from the keyboard the arrows move the hand by one,
// digits type the time, hour first, whichever face is shown ("2", "1", "0",
// "5" is 21:05, and so is "21:05"), ":" goes on to the minutes, and Enter
// confirms the time shown.
//
// The face shrinks with the room it is given (down to minimumSizeHint()):
// rings, knob and numbers keep their proportions.
//
// On the 24-hour clock the hours 1 to 12 stand on the outer ring and 13 to
// 23 and 00 on the inner one; on the 12-hour clock one ring holds 12 and 1
// to 11 and the time keeps its half of the day (AM or PM). Assistive
// technology sees a dial named after the part being picked ("Hour" or
// "Minute") whose value is that part, and can set it.
#include <QTime>
#include <QWidget>

namespace orrin {

class ClockDial : public QWidget {
    Q_OBJECT
public:
    enum class Part { Hour, Minute };

    explicit ClockDial(bool use24HourClock, QWidget *parent = nullptr);

    QTime time() const { return time_; }
    void setTime(const QTime &time);
    Part part() const { return part_; }
    void setPart(Part part);
    bool uses24HourClock() const { return use24_; }
    // The afternoon half of the day (12-hour clock).
    void setAfternoon(bool pm);

    // The centre of the label of `value` (an hour 0 to 23, or a minute) on
    // the face of `part`, in the dial's coordinates.
    QPointF positionOf(Part part, int value) const;

    // The value of the part being picked and its range, for the accessibility
    // interface.
    int partValue() const;
    int partMinimum() const;
    int partMaximum() const;
    void setPartValue(int value);
    QString partName() const;

    QSize sizeHint() const override { return {272, 272}; }
    QSize minimumSizeHint() const override { return {150, 150}; }

signals:
    void timeChanged(const QTime &time);
    void partChanged(Part part);
    // Enter: the user is done with the time shown.
    void confirmed();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    // What typed digits stand for: nothing yet, the hour, or the minute.
    enum class Typing { None, Hour, Minute };

    void pickAt(const QPointF &p);
    void type(int digit);
    // Shows `part`'s face without ending what is being typed.
    void showPart(Part part);
    // Sizes on the face, in proportion to its radius (1 at the full size).
    qreal scale() const;
    void changeTime(const QTime &t);
    QPointF centre() const;
    qreal radius() const;

    bool use24_;
    QTime time_{0, 0};
    Part part_ = Part::Hour;
    QString typed_;
    Typing typing_ = Typing::None;
    bool dragging_ = false;
};

}  // namespace orrin
