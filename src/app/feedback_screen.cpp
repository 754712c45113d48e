#include "app/feedback_screen.h"

namespace orrin {

namespace {
PageFrameOptions feedbackFrame() {
    PageFrameOptions o;
    o.contentWidth = FeedbackScreen::kContentWidth;
    return o;
}
}  // namespace

FeedbackScreen::FeedbackScreen(QWidget *parent) : CalculatorPage(QStringLiteral("Feedback"), feedbackFrame(), parent) {
    setObjectName(QStringLiteral("feedbackScreen"));
}

}  // namespace orrin
