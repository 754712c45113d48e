/*
 * A fixed-size button that paints itself completely and is positioned by its owner through
 * place(), not by a layout.
 */
#include "app/controls/floating_add_button.h"

#include "app/controls/icon_font.h"
#include "app/controls/return_press.h"
#include "app/theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>

namespace orrin {

namespace {
constexpr IconGlyph kAddGlyph{0xE145, IconFamily::Material};  // "add"
constexpr qreal kRadius = 16;
}  // namespace

FloatingAddButton::FloatingAddButton(const QString &accessibleName, QWidget *parent)
    : QPushButton(kAddGlyph.text(), parent) {
    // The button's text is an icon font character, so this name is what assistive technology gets
    // instead.
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSize, kSize);
    setFocusPolicy(Qt::StrongFocus);
    pressOnReturn(this);
}

// `bottom` is in the parent's coordinates: with a parent 400 wide and bottom 600, the button goes
// to (328, 528). Nothing here follows a resize, so the owner has to call it again.
void FloatingAddButton::place(int bottom) {
    if (!parentWidget()) return;
    move(parentWidget()->width() - kSize - kMargin, bottom - kSize - kMargin);
    raise();
}

void FloatingAddButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.fillPath(box, isDown() ? AppColors::primaryBlue.darker(115) : AppColors::primaryBlue);
    p.setFont(iconFont(kAddGlyph.family, 28));
    p.setPen(AppColors::white);
    p.drawText(rect(), Qt::AlignCenter, kAddGlyph.text());
    if (hasFocus()) {
        p.setPen(QPen(AppColors::white, 2));
        p.setBrush(Qt::NoBrush);
        // The inset of 4 is also taken off the radius, 16 to 12, so the ring's corners run
        // parallel to the button's.
        p.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), kRadius - 4, kRadius - 4);
    }
}

}  // namespace orrin
