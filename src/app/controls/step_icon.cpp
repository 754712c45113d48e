/*
 * Draws a step's circle and triangle from fade_, which runs from 0 (circle only) to 1 (triangle
 * only), and from an animated fill colour. setState() stores the new state and starts the
 * animations from the values now on screen; each tick stores its value and asks for a repaint.
 * paintEvent() derives both opacities from fade_, so the shapes cannot drift apart in time.
 */
#include "app/controls/step_icon.h"

#include "app/controls/icon_font.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>

namespace orrin {

namespace {
constexpr qreal kTriangleSide = 24.0;
// The height of an equilateral triangle with side 24: 24 * sqrt(3) / 2.
constexpr qreal kTriangleHeight = 20.7846;

// The interval curves of the cross-fade: the part of [0, 1] in [begin, end],
// eased.
qreal interval(qreal t, qreal begin, qreal end) {
    // For the range 0 to 0.6, t = 0.3 is half way and is eased from 0.5. Outside the range the
    // result is held at 0 or 1.
    if (t <= begin) return 0;
    if (t >= end) return 1;
    return stepperEasing().valueForProgress((t - begin) / (end - begin));
}
}  // namespace

QEasingCurve stepperEasing() {
    QEasingCurve c(QEasingCurve::BezierSpline);
    // The curve starts at (0, 0) by itself; the last point has to be (1, 1) so that the easing
    // ends at full progress.
    c.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return c;
}

StepIcon::StepIcon(int index, StepState state, bool active, QWidget *parent)
    : QWidget(parent), index_(index), state_(state), previous_(state), active_(active) {
    setFixedSize(24, 24);
    // Fade and colour are set directly, so a new icon appears in its final look without an
    // animation.
    fade_ = state == StepState::error ? 1.0 : 0.0;
    circleColor_ = targetCircleColor();
    fadeAnim_ = new QVariantAnimation(this);
    fadeAnim_->setDuration(kStepperAnimationMs);
    connect(fadeAnim_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        fade_ = v.toReal();
        update();
    });
    colorAnim_ = new QVariantAnimation(this);
    colorAnim_->setDuration(kStepperAnimationMs);
    colorAnim_->setEasingCurve(stepperEasing());
    connect(colorAnim_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        circleColor_ = v.value<QColor>();
        update();
    });
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, [this] {
        // A running colour animation heads for a colour of the old theme and would overwrite the
        // new one, so it is stopped first.
        colorAnim_->stop();
        circleColor_ = targetCircleColor();
        update();
    });
}

void StepIcon::setState(StepState state, StepState previous, bool active) {
    // The colour on screen, perhaps in the middle of an animation, so that a new animation goes on
    // from there without a jump.
    const QColor fromColor = circleColor_;
    state_ = state;
    previous_ = previous;
    active_ = active;
    const qreal target = state == StepState::error ? 1.0 : 0.0;
    if (state != previous && fade_ != target) {
        // Linear here: each shape's own interval curve eases it.
        fadeAnim_->stop();
        fadeAnim_->setStartValue(fade_);
        fadeAnim_->setEndValue(target);
        fadeAnim_->start();
    } else if (!isCrossFading()) {
        // Reached with no fade running, for example when both states are error but the icon still
        // shows the circle: the shape then switches at once.
        fade_ = target;
    }
    const QColor to = targetCircleColor();
    if (to != fromColor) {
        colorAnim_->stop();
        colorAnim_->setStartValue(fromColor);
        colorAnim_->setEndValue(to);
        colorAnim_->start();
    }
    update();
}

void StepIcon::finishAnimations() {
    if (fadeAnim_->state() == QAbstractAnimation::Running) fadeAnim_->setCurrentTime(fadeAnim_->duration());
    if (colorAnim_->state() == QAbstractAnimation::Running) colorAnim_->setCurrentTime(colorAnim_->duration());
    // Set here as well, so that the final look does not depend on an animation having run.
    fade_ = state_ == StepState::error ? 1.0 : 0.0;
    circleColor_ = targetCircleColor();
    update();
}

bool StepIcon::isCrossFading() const { return fadeAnim_->state() == QAbstractAnimation::Running; }

// The circle is gone at 0.6 and the triangle begins at 0.4, so both show in between. On the way
// back to the circle fade_ falls and the same ranges run in reverse.
qreal StepIcon::circleOpacity() const { return 1.0 - interval(fade_, 0.0, 0.6); }
qreal StepIcon::triangleOpacity() const { return interval(fade_, 0.4, 1.0); }

bool StepIcon::symbolIsIcon(StepState s) const { return s == StepState::editing || s == StepState::complete; }

QString StepIcon::symbolFor(StepState s) const {
    switch (s) {
    case StepState::editing: return Glyphs::edit.text();
    case StepState::complete: return Glyphs::check.text();
    case StepState::error: return QStringLiteral("!");
    case StepState::indexed:
    case StepState::disabled: break;
    }
    // The index counts from 0, so step 0 shows "1".
    return QString::number(index_ + 1);
}

QString StepIcon::circleSymbol() const {
    // While the circle leaves for the triangle it keeps the old symbol.
    if (state_ == StepState::error) return symbolFor(previous_ == StepState::error ? StepState::indexed : previous_);
    return symbolFor(state_);
}

QColor StepIcon::targetCircleColor() const {
    if (AppThemes::isDark()) return active_ ? AppColors::cardLight : AppColors::cardDark;
    return active_ ? AppColors::primaryBlue : QColor(0, 0, 0, 0x61);
}

// Reports the colour the circle is heading for; painting uses circleColor_, which may still be on
// its way.
QColor StepIcon::circleColor() const { return targetCircleColor(); }

QColor StepIcon::symbolColor() const {
    if (AppThemes::isDark() && active_) return QColor(0, 0, 0, 0xDD);
    return AppColors::white;
}

QColor StepIcon::triangleColor() { return AppThemes::isDark() ? QColor(0xEF, 0x53, 0x50) : QColor(0xF4, 0x43, 0x36); }

void StepIcon::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal co = circleOpacity();
    const qreal to = triangleOpacity();
    if (co > 0) {
        p.setOpacity(co);
        p.setPen(Qt::NoPen);
        p.setBrush(circleColor_);
        p.drawEllipse(QRectF(0, 0, 24, 24));
        // Has to follow the choice in circleSymbol(), or a glyph would be drawn in the text font.
        // If the previous state is error too, this gives the text font, which suits the number
        // shown then.
        const StepState shown = state_ == StepState::error ? previous_ : state_;
        QFont f;
        if (symbolIsIcon(shown)) {
            f = iconFont(IconFamily::Material, 18);
        } else {
            f = QFont(QStringLiteral("Mulish"));
            f.setPixelSize(12);
        }
        p.setFont(f);
        p.setPen(symbolColor());
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, circleSymbol());
    }
    if (to > 0) {
        // Replaces the circle's opacity; the two do not multiply.
        p.setOpacity(to);
        const qreal top = (24 - kTriangleHeight) / 2;
        QPainterPath tri;
        tri.moveTo(kTriangleSide / 2, top);
        tri.lineTo(kTriangleSide, top + kTriangleHeight);
        tri.lineTo(0, top + kTriangleHeight);
        tri.closeSubpath();
        p.fillPath(tri, triangleColor());
        QFont f(QStringLiteral("Mulish"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(AppColors::white);
        // Aligned at 80 % of the way from the triangle's centre to its bottom.
        const QFontMetricsF fm(f);
        const qreal textH = fm.height();
        // 0.8 of the way from centre to bottom is (1 + 0.8) / 2 = 0.9 of the free height. A text
        // 15 high would start at about 1.6 + 5.8 * 0.9 = 6.8.
        const qreal y = top + (kTriangleHeight - textH) * 0.9;
        p.drawText(QRectF(0, y, kTriangleSide, textH), Qt::AlignHCenter | Qt::AlignVCenter, triangleSymbol());
    }
}

}  // namespace orrin
