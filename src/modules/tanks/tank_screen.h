#pragma once
// What the ballast and the oil tank screens share: the page with its back
// and delete icons, the form column bound to the controller's tank form key,
// and the rows built from the controller's text fields and results. The two
// screens place their items; every figure comes from the controller.
#include "app/controls/calculator_page.h"

#include <QList>
#include <functional>
#include <optional>

class QToolButton;

namespace orrin {

class AppInputField;
class ColoredButton;
class ResultBox;
class TankControllerBase;
class TankCorrectionPanels;
struct TankInput;

class TankScreenBase : public CalculatorPage {
    Q_OBJECT
public:
    QToolButton *deleteButton() const { return delete_; }
    AppInputField *nameField() const { return name_; }
    ColoredButton *saveButton() const { return save_; }
    TankCorrectionPanels *correctionPanels() const { return panels_; }
    // The result box of the row `label` ("Total Volume, m³"), or nullptr.
    ResultBox *resultBox(const QString &label) const;
    // Every input of the form's own rows, top to bottom, left to right.
    QList<AppInputField *> inputs() const { return inputs_; }

protected:
    explicit TankScreenBase(const QString &title, QWidget *parent);
    // Wires the page to `controller`: back, delete, the form key, closing.
    void attach(TankControllerBase *controller, std::function<void()> onBack, std::function<void()> onDelete);

    QWidget *form() const { return form_; }
    void addItem(QWidget *item);
    AppInputField *nameInput(TankControllerBase *controller);
    AppInputField *numericInput(const QString &label, const QString &hint, TankInput &input);
    // Two inputs side by side, 16 apart, equal widths.
    void addPair(AppInputField *left, AppInputField *right);
    // A label (bold or regular 16) and a result box 54 high, each half the
    // width, 16 apart; the box shows `value` again after every input change.
    void addResultRow(const QString &label, bool boldLabel, std::function<std::optional<double>()> value,
                      std::optional<QColor> border = std::nullopt);
    void addPanels(TankCorrectionPanels *panels);
    void addDivider();
    void addSaveButton(std::function<void()> onSave);

private:
    void refreshResults();
    TankControllerBase *controller_ = nullptr;
    QWidget *form_;
    QToolButton *delete_ = nullptr;
    AppInputField *name_ = nullptr;
    ColoredButton *save_ = nullptr;
    TankCorrectionPanels *panels_ = nullptr;
    QList<AppInputField *> inputs_;
    struct Result {
        QString label;
        ResultBox *box;
        std::function<std::optional<double>()> value;
    };
    QList<Result> results_;
};

}  // namespace orrin
