/*
 * Lays out the feedback form and ties it to a FeedbackController, which holds what is typed and
 * does the sending. The text fields get pointers to the controller's text controllers, while the
 * topic box is synchronised by hand in both directions: a pick goes into selectedTopic, and a
 * change of selectedTopic comes back through showTopic(). The button leads to submitFeedback(),
 * which validates and then starts the send; isSending disables the button meanwhile. Colours that
 * depend on the theme are set in restyle(), at construction and again on every theme switch.
 */
#include "app/feedback_screen.h"

#include "app/controls/app_combo_box.h"
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/focus_chain.h"
#include "app/controls/form_validator.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/feedback_controller.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/ui/controller_registry.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orrin {

namespace {

constexpr IconGlyph kInfo{0xEB00, IconFamily::Eva};
constexpr IconGlyph kPerson{0xEB57, IconFamily::Eva};
constexpr IconGlyph kEmail{0xEABA, IconFamily::Eva};
constexpr IconGlyph kMessage{0xEB23, IconFamily::Eva};

const QString kIntro = QStringLiteral(
    "If you have any questions or suggestions, or encounter any difficulties using our program,\n"
    "please select the topic of your request from the list below and write your message in the feedback form.");

// A required text field whose label is also its hint.
AppInputFieldOptions fieldOptions(const QString &label, TextFieldController *text, const IconGlyph &icon) {
    AppInputFieldOptions o;
    o.label = label;
    o.hint = label;
    o.requiredMessage = QStringLiteral("Required field");
    o.textController = text;
    o.prefixIcon = icon;
    return o;
}

PageFrameOptions feedbackFrame() {
    PageFrameOptions o;
    o.contentWidth = FeedbackScreen::kContentWidth;
    // No automatic gap between items: the constructor adds its own, 32 after the card and before
    // the button, 16 between the fields.
    o.spacing = 0;
    return o;
}

}  // namespace

FeedbackScreen::FeedbackScreen(QWidget *parent) : CalculatorPage(QStringLiteral("Feedback"), feedbackFrame(), parent) {
    setObjectName(QStringLiteral("feedbackScreen"));
    // Registered with this screen as its owner. It has to come before the fields, whose options
    // take the addresses of its text controllers.
    controller_ = ControllerRegistry::instance().put<FeedbackController>(this);

    intro_ = new QFrame(body());
    intro_->setObjectName(QStringLiteral("feedbackIntro"));
    auto *introCol = new QVBoxLayout(intro_);
    introCol->setContentsMargins(16, 16, 16, 16);
    introCol->setSpacing(8);
    introIcon_ = makeIconLabel(kInfo, 28, AppColors::primaryBlue, intro_);
    introIcon_->setObjectName(QStringLiteral("feedbackIntroIcon"));
    introIcon_->setAlignment(Qt::AlignCenter);
    introIcon_->setAccessibleName(QStringLiteral("Information"));
    introCol->addWidget(introIcon_, 0, Qt::AlignHCenter);
    introText_ = makeTextLabel(kIntro, 16, 600, intro_);
    introText_->setObjectName(QStringLiteral("feedbackIntroText"));
    introText_->setAlignment(Qt::AlignCenter);
    introText_->setWordWrap(true);
    introCol->addWidget(introText_);
    addToBody(intro_);
    bodyLayout()->addSpacing(32);

    AppInputFieldOptions nameOptions = fieldOptions(QStringLiteral("Name"), &controller_->nameField, kPerson);
    nameOptions.keepOuterBlanks = true;  // the sender's display name, as typed
    name_ = new AppInputField(nameOptions, body());
    name_->setObjectName(QStringLiteral("feedbackName"));
    addToBody(name_);
    bodyLayout()->addSpacing(16);

    AppInputFieldOptions emailOptions = fieldOptions(QStringLiteral("Email"), &controller_->emailField, kEmail);
    emailOptions.keyboardKind = KeyboardKind::Email;
    email_ = new AppInputField(emailOptions, body());
    email_->setObjectName(QStringLiteral("feedbackEmail"));
    addToBody(email_);
    bodyLayout()->addSpacing(16);

    auto *topicBlock = new QWidget(body());
    auto *topicCol = new QVBoxLayout(topicBlock);
    topicCol->setContentsMargins(0, 0, 0, 0);
    topicCol->setSpacing(4);
    auto *topicLabel = makeTextLabel(QStringLiteral("Subject"), 14, 600, topicBlock, AppColors::grey);
    topicCol->addWidget(topicLabel);
    topic_ = new AppComboBox(topicBlock);
    topic_->setObjectName(QStringLiteral("feedbackTopic"));
    topic_->setAccessibleName(QStringLiteral("Subject"));
    topicLabel->setBuddy(topic_);
    topic_->addItems(controller_->topics);
    topic_->setMinimumHeight(56);
    topic_->setStyleSheet(QStringLiteral(
        "QComboBox#feedbackTopic { border: 1px solid #9E9E9E; border-radius: 16px; padding: 18px 12px; }"
        "QComboBox#feedbackTopic:focus { border: 1px solid %1; }"
        "QComboBox#feedbackTopic::drop-down { subcontrol-origin: padding; subcontrol-position: center right;"
        " width: 36px; border: none; background: transparent; }"
        "QComboBox#feedbackTopic::down-arrow { image: url(:/assets/images/icons/chevron-down.svg); width: 16px; height: 16px; }")
                              .arg(cssColor(AppColors::primaryBlue)));
    topicCol->addWidget(topic_);
    addToBody(topicBlock);
    bodyLayout()->addSpacing(16);
    // Connected only after addItems(), so an index the box picks for itself while it is being
    // filled does not land in selectedTopic. The range check drops -1, which the box reports when
    // its choice is cleared.
    connect(topic_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < controller_->topics.size()) controller_->selectedTopic.set(controller_->topics[index]);
    });
    // The way back: when finish() empties selectedTopic after a sent mail, the box loses its
    // choice too.
    connect(&controller_->selectedTopic, &ObservableBase::changed, this, &FeedbackScreen::showTopic);
    // The signal tells of later changes only, so the starting state is shown by hand; with an
    // empty selectedTopic this also undoes a first item chosen by the box.
    showTopic();

    AppInputFieldOptions messageOptions = fieldOptions(QStringLiteral("Message"), &controller_->messageField, kMessage);
    messageOptions.maxLength = FeedbackScreen::kMessageLimit;
    messageOptions.maxLines = 12;
    message_ = new AppInputField(messageOptions, body());
    message_->setObjectName(QStringLiteral("feedbackMessage"));
    addToBody(message_);
    bodyLayout()->addSpacing(32);

    send_ = new ColoredButton(QStringLiteral("Send message"), AppColors::primaryBlue, AppColors::white,
                              [this] { submitFeedback(); }, body());
    send_->setObjectName(QStringLiteral("feedbackSend"));
    addToBody(send_);
    bodyLayout()->addStretch(1);
    // The controller lowers isSending whether the mail went or failed, so the button comes back in
    // both cases.
    connect(&controller_->isSending, &ObservableBase::changed, this,
            [this] { send_->setEnabled(!controller_->isSending.get()); });
    send_->setEnabled(!controller_->isSending.get());

    // Follows the order on the page, and needs all five widgets to exist already.
    chainTabOrder({name_, email_, topic_, message_, send_});

    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &FeedbackScreen::restyle);
    restyle();
}

void FeedbackScreen::showTopic() {
    // The list position doubles as the box index, because the box was filled from the same list:
    // "Collaboration" gives 2, while an empty or unknown topic gives -1.
    const int i = int(controller_->topics.indexOf(controller_->selectedTopic.get()));
    // Without the blocker, setting the index would run the handler above and write the topic back
    // into selectedTopic while its own change is still being handled.
    const QSignalBlocker block(topic_);
    topic_->setCurrentIndex(i);  // -1: no topic shown
}

void FeedbackScreen::submitFeedback() {
    // One field that fails is enough to stop here, before anything is sent.
    if (!validateFields({name_, email_, message_})) return;
    // The result is not needed: false means a send is already running, and the outcome of a
    // started one is shown by the controller's finish().
    controller_->sendFeedbackMail(controller_->nameField.text(), controller_->selectedTopic.get());
}

void FeedbackScreen::restyle() {
    const bool dark = AppThemes::isDark();
    // The object name in the selector matters: QLabel is a QFrame as well, so a plain QFrame rule
    // would also give the labels inside the card a background and rounded corners.
    intro_->setStyleSheet(QStringLiteral("QFrame#feedbackIntro { background: %1; border-radius: 16px; }")
                              .arg(cssColor(dark ? AppColors::cardDark : AppColors::cardLight)));
    introText_->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(dark ? AppColors::white : AppColors::black)));
    // The application's blue, lighter on the dark card.
    introIcon_->setStyleSheet(iconStyleSheet(kInfo.family, 28, AppThemes::current().readableOutline(AppColors::primaryBlue)));
}

}  // namespace orrin
