/*
 * Turns colours, sizes and weights into style sheet text for labels and radio buttons. The
 * functions keep no state, so a sheet built from theme colours has to be built again after a theme
 * change.
 */
#include "app/controls/text_style.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QLabel>

namespace orrin {

QString cssColor(const QColor &c) {
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QString textStyleSheet(int pixelSize, int weight, const QColor &color) {
    QString css = QStringLiteral("font-size: %1px; font-weight: %2; background: transparent;").arg(pixelSize).arg(weight);
    if (color.isValid()) css += QStringLiteral(" color: %1;").arg(cssColor(color));
    return css;
}

QLabel *makeTextLabel(const QString &text, int pixelSize, int weight, QWidget *parent, const QColor &color) {
    auto *l = new QLabel(text, parent);
    // Without this, QLabel would guess the format and could render markup in the text.
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(textStyleSheet(pixelSize, weight, color));
    return l;
}

// Apply it once only: "A & B" becomes "A && B", and a second pass would make a button show two
// signs.
QString escapeMnemonic(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

QString radioButtonStyleSheet() {
    // The transparent 2 pixel border reserves the room for the focus ring, so gaining the focus
    // changes only a colour and moves nothing.
    return QStringLiteral(
               "QRadioButton { font-size: 16px; font-weight: 700; spacing: 10px; background: transparent;"
               " border: 2px solid transparent; border-radius: 8px; padding: 0px 6px; }"
               "QRadioButton::indicator { width: 18px; height: 18px; border-radius: 10px; border: 2px solid %1; }"
               "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5,"
               " fx:0.5, fy:0.5, stop:0 %1, stop:0.55 %1, stop:0.6 transparent, stop:1 transparent); }"
               // A ring around the focused choice, like the outline of a focused field.
               "QRadioButton:focus { outline: none; border-color: %1; }")
        .arg(AppThemes::current().choiceOutline.name());
}

}  // namespace orrin
