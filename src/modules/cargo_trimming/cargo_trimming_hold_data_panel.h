#pragma once
// The hold data panel of the cargo trimming screen, shown while "Auto data"
// is on: the template download, the pick of a filled-in file with its green
// mark, and, once a file is picked, the apply button.
#include <QWidget>

class QLabel;
class QPushButton;

namespace orrin {

class CargoTrimmingPortController;
class ColoredButton;

class CargoTrimmingHoldDataPanel : public QWidget {
    Q_OBJECT
public:
    explicit CargoTrimmingHoldDataPanel(CargoTrimmingPortController *controller, QWidget *parent = nullptr);
    QPushButton *downloadButton() const { return download_; }
    QPushButton *uploadButton() const { return upload_; }
    QLabel *loadedMark() const { return loaded_; }
    ColoredButton *applyButton() const { return apply_; }

private:
    void follow();
    CargoTrimmingPortController *controller_;
    QPushButton *download_;
    QPushButton *upload_;
    QLabel *loaded_;
    ColoredButton *apply_;
};

}  // namespace orrin
