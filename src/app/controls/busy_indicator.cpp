/*
 * Draws a rotating three-quarter arc. A looping animation feeds an angle to the paint code, and
 * the show and hide events start and stop it, so a hidden indicator requests no repaints.
 */
#include "app/controls/busy_indicator.h"

#include "app/theme/app_colors.h"

#include <QPainter>
#include <QVariantAnimation>

namespace orrin {

BusyIndicator::BusyIndicator(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("waitingIndicator"));
    setAccessibleName(QStringLiteral("Loading"));
    setFixedSize(44, 44);
    spin_ = new QVariantAnimation(this);
    spin_->setStartValue(0.0);
    spin_->setEndValue(360.0);
    spin_->setDuration(1000);
    spin_->setLoopCount(-1);
    connect(spin_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        angle_ = v.toReal();
        update();
    });
}

void BusyIndicator::showEvent(QShowEvent *event) {
    spin_->start();
    QWidget::showEvent(event);
}

void BusyIndicator::hideEvent(QHideEvent *event) {
    spin_->stop();
    QWidget::hideEvent(event);
}

void BusyIndicator::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(AppColors::primaryBlue, 4);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // The 4 px inset keeps the 4 px stroke and its round caps inside the widget.
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise, so the minus sign turns
    // the arc clockwise: at 90 degrees it starts at -1440.
    p.drawArc(r, int(-angle_ * 16), 270 * 16);
}

}  // namespace orrin
