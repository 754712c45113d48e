#pragma once
// The page of one cargo trimming case: the two holds, the remained cargo
// and requested trim, the present drafts, the hydrostatic values (with the
// hold data panel while "Auto data" is on) and the live results of the case;
// save, delete, and the interpolation calculator. The page shows and
// forwards; CargoTrimmingPortController computes and stores.
#include "app/controls/calculator_page.h"
#include "data/records/cargo_trimming_port.h"

#include <QMap>

class QCheckBox;
class QLabel;
class QToolButton;

namespace orrin {

class AppInputField;
class CargoTrimmingHoldChoice;
class CargoTrimmingHoldDataPanel;
class CargoTrimmingPortController;
class ColoredButton;
class ResultBox;

class CargoTrimmingPortScreen : public CalculatorPage {
    Q_OBJECT
public:
    explicit CargoTrimmingPortScreen(const CargoTrimmingPort &port, QWidget *parent = nullptr);

    const CargoTrimmingPort &port() const { return port_; }
    CargoTrimmingPortController *controller() const { return controller_; }

    AppInputField *nameField() const { return name_; }
    // The fourteen numeric fields in screen order, by record field name
    // ("remainedCargo", "fwdLeft", ...).
    AppInputField *numberField(const QString &name) const { return numbers_.value(name); }
    QList<AppInputField *> numberFields() const;
    CargoTrimmingHoldChoice *firstHold() const { return firstHold_; }
    CargoTrimmingHoldChoice *secondHold() const { return secondHold_; }
    QCheckBox *autoDataSwitch() const { return autoData_; }
    CargoTrimmingHoldDataPanel *holdDataPanel() const { return panel_; }
    // The result boxes by their row ("FWD, m", "Trim (present), m",
    // "first hold", "second hold", "FWD Draft, m", "AFT Draft, m").
    ResultBox *result(const QString &row) const { return results_.value(row); }
    ColoredButton *saveButton() const { return save_; }
    ColoredButton *interpolationButton() const { return interpolation_; }
    QToolButton *deleteButton() const { return delete_; }
    // Every control that takes the focus from Tab (a field's editor), in
    // reading order.
    QList<QWidget *> focusOrder() const;

    // Validates the form; when it passes stores the case and closes the page.
    void save();
    void confirmDelete();
    void openInterpolation();

private:
    QWidget *numberRow(const QString &rowLabel, const char *name, const QString &label, const QString &hint);
    QWidget *pairRow(const QString &word, const char *leftName, const QString &leftHint, const char *rightName,
                     const QString &rightHint);
    QWidget *resultRow(const QString &rowLabel, const QString &key, QLabel **labelOut = nullptr);
    AppInputField *makeNumber(const char *name, const QString &label, const QString &hint,
                              const QString &accessibleName);
    void refreshResults();
    // The controls of focusOrder() as they are chained: the fields whole.
    QList<QWidget *> tabChain() const;
    void updateTabOrder();

    CargoTrimmingPort port_;
    CargoTrimmingPortController *controller_;
    AppInputField *name_;
    QMap<QString, AppInputField *> numbers_;
    QList<AppInputField *> numberOrder_;
    CargoTrimmingHoldChoice *firstHold_;
    CargoTrimmingHoldChoice *secondHold_;
    QCheckBox *autoData_;
    CargoTrimmingHoldDataPanel *panel_;
    QMap<QString, ResultBox *> results_;
    QLabel *lcgFirstLabel_ = nullptr;
    QLabel *lcgSecondLabel_ = nullptr;
    QLabel *firstQuantityLabel_ = nullptr;
    QLabel *secondQuantityLabel_ = nullptr;
    ColoredButton *save_;
    ColoredButton *interpolation_;
    QToolButton *delete_;
};

}  // namespace orrin
