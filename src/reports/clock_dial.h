#pragma once
// The clock face of the time picker. The user picks the hour, then the
// minute: a press or drag on the face moves the hand (letting go of an hour
// goes on to the minutes); from the keyboard the arrows move the hand by one,
// digits type the hour and then the minute ("2", "1", "0", "5" is 21:05),
// ":" goes on to the minutes, and Enter goes on to the minutes and then
// confirms.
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
    QSize minimumSizeHint() const override { return {220, 220}; }

signals:
    void timeChanged(const QTime &time);
    void partChanged(Part part);
    // Enter on the minutes: the user is done.
    void confirmed();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void pickAt(const QPointF &p);
    void type(int digit);
    void changeTime(const QTime &t);
    QPointF centre() const;
    qreal radius() const;

    bool use24_;
    QTime time_{0, 0};
    Part part_ = Part::Hour;
    QString typed_;
    bool dragging_ = false;
};

}  // namespace orrin
