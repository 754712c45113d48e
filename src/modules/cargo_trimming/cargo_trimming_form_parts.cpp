/*
 * Builds the shaded title box and draws the switch, which keeps the state and clicks of QCheckBox
 * but replaces its whole look.
 */
#include "modules/cargo_trimming/cargo_trimming_form_parts.h"

#include "app/controls/accessible_overrides.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPushButton>

namespace orrin {

QWidget *cargoTrimmingSectionTitle(const QString &text, QWidget *parent) {
    auto *box = new CargoTrimmingShadedBox(parent);
    box->setObjectName(QStringLiteral("sectionTitle"));
    auto *lay = new QHBoxLayout(box);
    lay->setContentsMargins(12, 10, 12, 10);
    QLabel *label = makeTextLabel(text, 16, 800, box);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    lay->addWidget(label);
    return box;
}

CargoTrimmingSwitch::CargoTrimmingSwitch(QWidget *parent) : QCheckBox(parent) {
    // Drawn over all of its box: that is where assistive technology points.
    setAccessibleRectWhole(this);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

// Sizes follow from the widget's box. At 52 by 32 the track is 44 by 20 and the knob 16 across,
// with its left edge at 6 when off and at 30 when on, 2 pixels inside the track either way.
void CargoTrimmingSwitch::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(4, 6, width() - 8, height() - 12);
    if (hasFocus()) {
        p.setPen(QPen(AppThemes::current().focusRing, 2));
        p.setBrush(Qt::NoBrush);
        // The ring lies 3 pixels outside the track and its pen is 2 wide, so it just fits the 4
        // pixel side margins; a narrower margin would clip it.
        p.drawRoundedRect(track.adjusted(-3, -3, 3, 3), (track.height() + 6) / 2, (track.height() + 6) / 2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? AppColors::primaryBlue : QColor(0xBD, 0xBD, 0xBD));
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal d = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - d : track.left() + 2;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, d, d));
}

}  // namespace orrin
