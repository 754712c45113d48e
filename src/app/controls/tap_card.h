#pragma once
// A card that is one tap target: a rounded box in the card colour of the
// theme (cardDark when dark, cardLight otherwise) whose whole surface runs
// its action. The base of MenuTile and NavigationCard (the record lists
// paint their cards: RecordCardDelegate).
#include <QAbstractButton>
#include <functional>

namespace orrin {

class TapCard : public QAbstractButton {
    Q_OBJECT
public:
    explicit TapCard(std::function<void()> onTap, qreal cornerRadius = 16, QWidget *parent = nullptr);
    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::function<void()> onTap_;
    qreal radius_;
};

}  // namespace orrin
