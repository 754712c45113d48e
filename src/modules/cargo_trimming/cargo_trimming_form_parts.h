#pragma once
// Small pieces of the cargo trimming screen: the shaded section title and
// the red or blue text button of the file rows.
#include <QColor>
#include <QWidget>

class QPushButton;

namespace orrin {

// A box in the card colour of the theme, corner radius 8.
class CargoTrimmingShadedBox : public QWidget {
    Q_OBJECT
public:
    explicit CargoTrimmingShadedBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A full-width shaded box with a centred bold title.
QWidget *cargoTrimmingSectionTitle(const QString &text, QWidget *parent = nullptr);

// A flat button whose bold text is its only mark, in `color`.
QPushButton *cargoTrimmingTextButton(const QString &text, const QColor &color, QWidget *parent);

}  // namespace orrin
