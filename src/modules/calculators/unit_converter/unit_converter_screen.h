#pragma once
// The unit converter page: the result panel, the category, the value and,
// once a category is chosen, the "From" and "To" units; "reset" is fixed at
// the foot.
#include "app/controls/calculator_page.h"

class QLabel;

namespace orrin {

class ChoiceDropdown;
class UnitConverterController;

class UnitConverterScreen : public CalculatorPage {
    Q_OBJECT
public:
    explicit UnitConverterScreen(QWidget *parent = nullptr);
    UnitConverterController *controller() const { return controller_; }
    QLabel *resultText() const { return result_; }
    ChoiceDropdown *categoryDropdown() const { return category_; }
    ChoiceDropdown *fromDropdown() const { return from_; }
    ChoiceDropdown *toDropdown() const { return to_; }
    QWidget *unitPanel() const { return unitPanel_; }

private:
    void refreshResult();
    void refreshUnits();
    UnitConverterController *controller_;
    QWidget *resultPanel_;
    QLabel *result_;
    ChoiceDropdown *category_;
    ChoiceDropdown *from_;
    ChoiceDropdown *to_;
    QWidget *unitPanel_;
};

}  // namespace orrin
