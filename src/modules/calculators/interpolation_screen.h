/*
 * Declares a menu page that holds two navigation cards, and two independent calculator pages that
 * each keep a pointer to their controller, result box and result line. The calculator pages share
 * no base beyond CalculatorPage, so a change to how results are shown has to be made in both.
 */
#pragma once
// The interpolation menu and its two calculator pages. The linear page is
// also opened from the cargo trimming port screen, through
// buildLinearInterpolationScreen.
#include "app/controls/calculator_page.h"

namespace orrin {

// Forward declarations are enough here, since the classes below hold and return only pointers to
// these types.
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

class LinearInterpolationScreen : public CalculatorPage {
    Q_OBJECT
public:
    LinearInterpolationScreen();
    InterpolationCalcController *controller() const { return controller_; }
    ResultBox *resultBox() const { return box_; }
    ResultLinePanel *resultLine() const { return line_; }

private:
    // These pointers have no initial value and are set in the constructor body, so code running
    // earlier in construction must not read them.
    InterpolationCalcController *controller_;
    ResultBox *box_;
    ResultLinePanel *line_;
};

class BilinearInterpolationScreen : public CalculatorPage {
    Q_OBJECT
public:
    BilinearInterpolationScreen();
    InterpolationCalcController *controller() const { return controller_; }
    ResultBox *resultBox() const { return box_; }
    ResultLinePanel *resultLine() const { return line_; }

private:
    InterpolationCalcController *controller_;
    ResultBox *box_;
    ResultLinePanel *line_;
};

}  // namespace orrin
