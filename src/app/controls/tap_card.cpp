/*
 * Paints a rounded card with an overlay for hover or press and a focus ring, and runs a callback
 * when clicked. Hover, theme and button state only trigger repaints; paintEvent() reads them
 * afresh.
 */
#include "app/controls/tap_card.h"
#include "app/controls/return_press.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QLayout>
#include <QPainter>
#include <QPainterPath>

namespace orrin {

TapCard::TapCard(std::function<void()> onTap, qreal cornerRadius, QWidget *parent)
    : QAbstractButton(parent), onTap_(std::move(onTap)), radius_(cornerRadius) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    pressOnReturn(this);
    // Mouse, Space and Return all end in clicked(), so the action has one entry. onTap_ is read at
    // the click, so a later setOnTap() takes effect, and an empty one does nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onTap_) onTap_();
    });
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
}

QSize TapCard::sizeHint() const { return layout() ? layout()->sizeHint() : QSize(100, 100); }

QSize TapCard::minimumSizeHint() const { return layout() ? layout()->minimumSize() : QSize(0, 0); }

void TapCard::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = AppThemes::isDark();
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius_, radius_);
    p.fillPath(path, dark ? AppColors::cardDark : AppColors::cardLight);
    if (isDown())
        p.fillPath(path, dark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 28));
    else if (underMouse())
        p.fillPath(path, dark ? QColor(255, 255, 255, 18) : QColor(0, 0, 0, 12));
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        p.setPen(QPen(AppThemes::current().focusRing, 2));
        // The 2 pixel pen is centred on its line, so an inset of 1 keeps the ring inside the
        // widget; radius 16 becomes 15 to stay parallel to the edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius_ - 1, radius_ - 1);
    }
}

void TapCard::enterEvent(QEnterEvent *event) {
    update();
    QAbstractButton::enterEvent(event);
}

void TapCard::leaveEvent(QEvent *event) {
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace orrin
