#pragma once
// The interpolation menu and its two calculator pages. The linear page is
// also opened from the cargo trimming port screen, through
// buildLinearInterpolationScreen.
#include "app/controls/calculator_page.h"
#include "app/ui/observable.h"

#include <functional>
#include <optional>

namespace orrin {

class InterpolationCalcController;
class NavigationCard;
class ResultBox;
class ResultLinePanel;

class InterpolationCalcScreen : public CalculatorPage {
    Q_OBJECT
public:
    InterpolationCalcScreen();
    NavigationCard *linearCard() const { return linear_; }
    NavigationCard *bilinearCard() const { return bilinear_; }

private:
    NavigationCard *linear_;
    NavigationCard *bilinear_;
};

// What the two calculator pages share: the registered controller, the
// picture at the top and the result shown in its box and its line.
class InterpolationPage : public CalculatorPage {
    Q_OBJECT
public:
    InterpolationCalcController *controller() const { return controller_; }
    ResultBox *resultBox() const { return box_; }
    ResultLinePanel *resultLine() const { return line_; }

protected:
    InterpolationPage(const QString &title, const QString &picture, const QString &pictureDescription);
    // Adds the result line; shows `result` in `box` and in the line
    // ("F(X) = 15.0") whenever one of `reads` changes.
    void followResult(ResultBox *box, const QString &linePrefix, const QList<const ObservableBase *> &reads,
                    std::function<std::optional<double>()> result);

    InterpolationCalcController *controller_;
    ResultBox *box_ = nullptr;
    ResultLinePanel *line_ = nullptr;
};

class LinearInterpolationScreen : public InterpolationPage {
    Q_OBJECT
public:
    LinearInterpolationScreen();
};

class BilinearInterpolationScreen : public InterpolationPage {
    Q_OBJECT
public:
    BilinearInterpolationScreen();
};

}  // namespace orrin
