#pragma once
// The "Calc" tab of a stowage port: the port name, the arrival date and
// time buttons, the stowage factor with its value in m3/LT, the nine hold
// rows (weight typed, capacity shown), the totals and "save". It shows the
// controller's state and forwards the buttons; it computes nothing.
#include <QScrollArea>
#include <array>
#include <functional>

class QLabel;

namespace orrin {

class AppInputField;
class ColoredButton;
class ResultBox;
class StowagePlanPortController;

struct StowagePlanCalcTabActions {
    std::function<void()> pickDate;
    std::function<void()> pickTime;
    std::function<void()> save;
};

class StowagePlanCalcTab : public QScrollArea {
    Q_OBJECT
public:
    StowagePlanCalcTab(StowagePlanPortController *controller, StowagePlanCalcTabActions actions,
                       QWidget *parent = nullptr);

    AppInputField *nameField() const { return name_; }
    ColoredButton *dateButton() const { return date_; }
    ColoredButton *timeButton() const { return time_; }
    AppInputField *sfField() const { return sf_; }
    ResultBox *convertedSfBox() const { return convertedSf_; }
    AppInputField *weightField(int hold) const { return weights_.at(hold); }
    ResultBox *capacityBox(int hold) const { return capacities_.at(hold); }
    ResultBox *totalWeightBox() const { return totalWeight_; }
    ResultBox *totalCapacityBox() const { return totalCapacity_; }
    ColoredButton *saveButton() const { return save_; }
    // The inputs in reading order (the Tab order of the tab), fields whole
    // as chainTabOrder moves them.
    QList<QWidget *> tabStops() const;

private:
    void showResults();
    void showArrival();
    StowagePlanPortController *controller_;
    AppInputField *name_;
    ColoredButton *date_;
    ColoredButton *time_;
    AppInputField *sf_;
    ResultBox *convertedSf_;
    std::array<AppInputField *, 9> weights_{};
    std::array<ResultBox *, 9> capacities_{};
    ResultBox *totalWeight_;
    ResultBox *totalCapacity_;
    ColoredButton *save_;
};

}  // namespace orrin
