#include "app/controls/colored_button.h"
#include "app/controls/return_press.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"

namespace orrin {

ColoredButton::ColoredButton(const QString &label, const QColor &backgroundColor, const QColor &textColor,
                             std::function<void()> onPressed, QWidget *parent)
    : QPushButton(parent), background_(backgroundColor), text_(textColor) {
    setObjectName(QStringLiteral("coloredButton"));
    setFixedHeight(50);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setLabel(label);
    restyle();
    pressOnReturn(this);
    if (onPressed) connect(this, &QPushButton::clicked, this, [fn = std::move(onPressed)] { fn(); });
}

void ColoredButton::setLabel(const QString &label) {
    label_ = label;
    setText(escapeMnemonic(label));
    setAccessibleName(label);
}

void ColoredButton::setColors(const QColor &backgroundColor, const QColor &textColor) {
    background_ = backgroundColor;
    text_ = textColor;
    restyle();
}

void ColoredButton::restyle() {
    // A label that would look disabled on its background (white on a light
    // blue, under 3:1) takes black or white, whichever reads better. The
    // label is large and bold; white on the reds and blues (3.7:1 and more)
    // is kept as the screens ask for it.
    if (contrastRatio(text_, background_) < 3.0)
        text_ = contrastRatio(AppColors::black, background_) >= contrastRatio(AppColors::white, background_) ? AppColors::black
                                                                                                            : AppColors::white;
    const QString bg = cssColor(background_);
    const QString pressed = cssColor(background_.darker(115));
    const QString hover = cssColor(background_.lighter(108));
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; outline: none; border-radius: 16px;"
                                 " font-size: 18px; font-weight: 600; padding: 0px 16px; }"
                                 "QPushButton:hover { background: %3; }"
                                 "QPushButton:pressed { background: %4; }"
                                 "QPushButton:focus { border: 2px solid %5; }")
                      .arg(bg, cssColor(text_), hover, pressed, cssColor(text_.lighter(100))));
}

}  // namespace orrin
