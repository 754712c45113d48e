#pragma once
// A rounded panel in a shade of the theme, repainted when the theme
// switches: the card colour (cardLight, or cardDark), or the grey of the
// tank panels (light grey, or cardDark).
#include <QWidget>

namespace orrin {

enum class PanelShade { Card, Grey };

class ThemedPanel : public QWidget {
    Q_OBJECT
public:
    explicit ThemedPanel(qreal radius = 8, PanelShade shade = PanelShade::Card, QWidget *parent = nullptr);
    QColor color() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal radius_;
    PanelShade shade_;
};

}  // namespace orrin
