#pragma once
// A turning arc in primaryBlue: the waiting indicator of pages that are
// not ready yet.
#include <QWidget>

class QVariantAnimation;

namespace orrin {

class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget *parent = nullptr);
    QSize sizeHint() const override { return QSize(44, 44); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QVariantAnimation *spin_;
    qreal angle_ = 0;
};

}  // namespace orrin
