/*
 * Fills a rounded panel with a colour looked up on each paint, so a theme switch needs no stored
 * colour changed, only the repaint that the constructor wires up.
 */
#include "app/controls/themed_panel.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QPainter>
#include <QPainterPath>

namespace orrin {

ThemedPanel::ThemedPanel(qreal radius, PanelShade shade, QWidget *parent)
    : QWidget(parent), radius_(radius), shade_(shade) {
    // update() is overloaded, so the form without arguments has to be picked by hand.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
}

QColor ThemedPanel::color() const {
    if (AppThemes::isDark()) return AppColors::cardDark;
    return shade_ == PanelShade::Card ? AppColors::cardLight : QColor(0xEE, 0xEE, 0xEE);
}

void ThemedPanel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius_, radius_);
    p.fillPath(path, color());
}

}  // namespace orrin
