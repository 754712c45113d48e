#pragma once
// Small widgets of the cargo trimming screen: the shaded section title, the
// "Auto data" switch and the red or blue text button of the file rows.
#include "app/controls/themed_panel.h"

#include <QCheckBox>
#include <QColor>
#include <QWidget>

class QPushButton;

namespace orrin {

// A box in the card colour of the theme, corner radius 8.
class CargoTrimmingShadedBox : public ThemedPanel {
    Q_OBJECT
public:
    explicit CargoTrimmingShadedBox(QWidget *parent = nullptr) : ThemedPanel(8, PanelShade::Card, parent) {}
};

// A full-width shaded box with a centred bold title.
QWidget *cargoTrimmingSectionTitle(const QString &text, QWidget *parent = nullptr);

// An on/off switch: a rounded track (primaryBlue when on, grey when off)
// with a white knob; a ring of the theme's focus colour while it has the focus. It is a
// check box to assistive technology, as a two-state toggle is.
class CargoTrimmingSwitch : public QCheckBox {
    Q_OBJECT
public:
    explicit CargoTrimmingSwitch(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {52, 32}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

}  // namespace orrin
