#pragma once
// The ship form of the add and the edit page: name, light ship and LBP, the
// LCF reference, the three draft marks with their positions, the
// hydrostatic setup block and the save button. It shows a
// ShipFormController's state and forwards what the user does to it.
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace orrin {

class AppInputField;
class ColoredButton;
class ShipFormController;
class ShipLcfReferenceDropdown;
class ShipMarkPositionChoice;
enum class MarkSite;

class ShipForm : public QWidget {
    Q_OBJECT
public:
    // `onSave` runs when the save button is pressed.
    ShipForm(ShipFormController *controller, std::function<void()> onSave, QWidget *parent = nullptr);

    // Runs every check of the form and shows the messages; true when it passes.
    bool validate();

    AppInputField *titleField() const { return title_; }
    AppInputField *lightShipField() const { return lightShip_; }
    AppInputField *lbpField() const { return lbp_; }
    AppInputField *markField(MarkSite site) const;
    ShipMarkPositionChoice *markPositions(MarkSite site) const;
    ShipLcfReferenceDropdown *lcfReference() const { return lcf_; }
    QLabel *lbpErrorLabel() const { return lbpError_; }
    QPushButton *downloadButton() const { return download_; }
    QPushButton *uploadButton() const { return upload_; }
    // The green mark shown while a workbook is loaded.
    QLabel *loadedMark() const { return loaded_; }
    ColoredButton *saveButton() const { return save_; }

private:
    QWidget *buildHydrostaticSetup();
    ShipFormController *controller_;
    AppInputField *title_;
    AppInputField *lightShip_;
    AppInputField *lbp_;
    QLabel *lbpError_;
    ShipLcfReferenceDropdown *lcf_;
    AppInputField *marks_[3];
    ShipMarkPositionChoice *positions_[3];
    QPushButton *download_ = nullptr;
    QPushButton *upload_ = nullptr;
    QLabel *loaded_ = nullptr;
    ColoredButton *save_;
};

}  // namespace orrin
