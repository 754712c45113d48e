#include "app/controls/text_style.h"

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
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(textStyleSheet(pixelSize, weight, color));
    return l;
}

QString escapeMnemonic(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace orrin
