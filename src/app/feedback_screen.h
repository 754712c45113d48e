#pragma once
// The feedback page, opened by the home app bar's feedback button: an
// explanatory card, the name, e-mail, topic and message fields, and "Send
// message", in a body centred in a box 1070 wide.
#include "app/controls/calculator_page.h"

class QComboBox;
class QFrame;
class QLabel;

namespace orrin {

class AppInputField;
class ColoredButton;
class FeedbackController;

class FeedbackScreen : public CalculatorPage {
    Q_OBJECT
public:
    static constexpr int kContentWidth = 1070;
    static constexpr int kMessageLimit = 520;
    explicit FeedbackScreen(QWidget *parent = nullptr);

    FeedbackController *controller() const { return controller_; }
    AppInputField *nameInput() const { return name_; }
    AppInputField *emailInput() const { return email_; }
    AppInputField *messageInput() const { return message_; }
    QComboBox *topicBox() const { return topic_; }
    ColoredButton *sendButton() const { return send_; }

    // "Send message": validates every field, then sends.
    void submitFeedback();

private:
    void restyle();
    void showTopic();
    FeedbackController *controller_;
    QFrame *intro_;
    QLabel *introText_;
    QLabel *introIcon_;
    AppInputField *name_;
    AppInputField *email_;
    QComboBox *topic_;
    AppInputField *message_;
    ColoredButton *send_;
};

}  // namespace orrin
