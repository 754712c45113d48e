#pragma once
// An explanatory picture: a box in the card colour (radius 4, padding 8)
// holding the picture 200 high and centred; a tap opens ImagePreviewPage
// with the same picture (once: not while that page is current).
#include <QWidget>

class QLabel;

namespace orrin {

// A short description of the picture at `imagePath` for assistive
// technology, from its file name: "assets/images/calc/list-calc.png" gives
// "Picture: list calc".
QString pictureDescription(const QString &imagePath);

class ImageCard : public QWidget {
    Q_OBJECT
public:
    // The tap target is named by pictureDescription(imagePath).
    explicit ImageCard(const QString &imagePath, QWidget *parent = nullptr);
    QString imagePath() const { return imagePath_; }
    // Opens the preview page; what a tap does.
    void openPreview();
    QWidget *tapTarget() const { return tap_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString imagePath_;
    QWidget *tap_;
};

}  // namespace orrin
