#pragma once
// The feedback page, opened by the home app bar's feedback button: its app
// bar ("Feedback", back button) over a body centred in a box 1070 wide.
#include "app/controls/calculator_page.h"

namespace orrin {

class FeedbackScreen : public CalculatorPage {
    Q_OBJECT
public:
    static constexpr int kContentWidth = 1070;
    explicit FeedbackScreen(QWidget *parent = nullptr);
};

}  // namespace orrin
