#pragma once
// Text styles of labels. The application style sheet sets the text family
// and colour of every widget, so sizes, weights and fixed colours are given
// to a label through its own style sheet, which wins over the application's.
#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace orrin {

// A colour as style sheet text: "rgba(29, 100, 194, 255)".
QString cssColor(const QColor &color);

// "font-size: 16px; font-weight: 800; color: rgba(...);" (colour left out when invalid).
QString textStyleSheet(int pixelSize, int weight, const QColor &color = QColor());
// A plain-text label ("&" shows as itself) in the given style.
QLabel *makeTextLabel(const QString &text, int pixelSize, int weight, QWidget *parent, const QColor &color = QColor());

// Text for a QAbstractButton or an action: "&" doubled, so "Squat & UKC"
// shows its "&" instead of underlining the next letter.
QString escapeMnemonic(QString text);

// The radio buttons of the forms: bold 16 labels and a primaryBlue indicator,
// drawn by the sheet (the Fusion indicator does not show under the
// application's style sheet), and a primaryBlue ring around the focused one.
QString radioButtonStyleSheet();

}  // namespace orrin
