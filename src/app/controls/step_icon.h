#pragma once
// The icon of one step of the stepped form: a circle with the step's
// number, a pencil or a check mark, or a red triangle with "!" for an error
// step. When the state changes to or from an error the two shapes
// cross-fade (200 ms); the shape that leaves keeps its old symbol.
#include <QColor>
#include <QEasingCurve>
#include <QWidget>

class QVariantAnimation;

namespace orrin {

enum class StepState { indexed, editing, complete, disabled, error };

// The easing of the stepper's animations: cubic Bezier (0.4, 0.0), (0.2, 1.0).
QEasingCurve stepperEasing();
constexpr int kStepperAnimationMs = 200;

class StepIcon : public QWidget {
    Q_OBJECT
public:
    StepIcon(int index, StepState state, bool active, QWidget *parent = nullptr);

    // Moves to `state`; `previous` is the state of the previous description.
    void setState(StepState state, StepState previous, bool active);
    StepState state() const { return state_; }
    StepState previousState() const { return previous_; }
    bool isActive() const { return active_; }
    int index() const { return index_; }

    // What the icon shows once its animations have ended.
    bool showsTriangle() const { return state_ == StepState::error; }
    // The symbol of each shape now ("1", "!", the pencil or check glyph).
    QString circleSymbol() const;
    QString triangleSymbol() const { return QStringLiteral("!"); }
    // Opacities of the two shapes at this moment of the cross-fade.
    qreal circleOpacity() const;
    qreal triangleOpacity() const;
    bool isCrossFading() const;
    // Fill of the circle and colour of its symbol for the state in effect.
    QColor circleColor() const;
    QColor symbolColor() const;
    static QColor triangleColor();
    // Jumps to the end of the running animations.
    void finishAnimations();

    QSize sizeHint() const override { return QSize(24, 24); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor targetCircleColor() const;
    QString symbolFor(StepState s) const;
    bool symbolIsIcon(StepState s) const;
    int index_;
    StepState state_;
    StepState previous_;
    bool active_;
    qreal fade_ = 0;  // 0: circle, 1: triangle
    QColor circleColor_;
    QVariantAnimation *fadeAnim_;
    QVariantAnimation *colorAnim_;
};

}  // namespace orrin
