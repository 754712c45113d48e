#include "modules/stowage_plan/log_book_item_dialog.h"

#include "app/controls/app_combo_box.h"
#include "app/controls/form_validator.h"
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/forms/form_choice_box.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "core/clock.h"
#include "modules/stowage_plan/log_book_items_controller.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orrin {

namespace {
const QString kValueName = QStringLiteral("Value");

// The stored list cannot be read: say so instead of opening a dialog.
bool refuseUnreadable(const LogBookItemsController *controller) {
    if (!controller->listUnreadable()) return false;
    Toasts::error(t("stowage_plan_list_unreadable"));
    return true;
}
}  // namespace

// ---------------------------------------------------------------------------
// The parameter drop-down

LogBookChoiceField::LogBookChoiceField(const QStringList &choices, Observable<QString> *choice, QWidget *parent)
    : FormChoiceBox(t("dropdown_button_form"), parent), choice_(choice) {
    setObjectName(QStringLiteral("logBookChoiceField"));
    AppComboBox *combo = comboBox();
    combo->setObjectName(QStringLiteral("logBookChoice"));
    combo->setAccessibleName(QStringLiteral("Parameter"));
    combo->setMaxVisibleItems(16);
    // The field is the drop-down as far as the focus goes: focus given to the
    // field (when the dialog shows this part again) lands on the drop-down,
    // never on the field's own invisible box.
    setFocusProxy(combo);
    combo->addItems(choices);
    if (!choices.isEmpty()) {
        // "MANUAL INPUT" stands apart: extra-bold, with a line drawn under it
        // (a line, not a separator item: a screen reader would meet an item
        // without a name).
        QFont bold = combo->font();
        bold.setWeight(QFont::ExtraBold);
        combo->setItemData(0, bold, Qt::FontRole);
        combo->setItemData(0, QSize(0, 40), Qt::SizeHintRole);
        combo->markLineBelow(0);
    }
    connect(this, &FormChoiceBox::chosen, this, [this](const QString &text) { choice_->set(text); });
    connect(choice_, &ObservableBase::changed, this, [this] { showChoice(choice_->get()); });
    showChoice(choice_->get());
}

// ---------------------------------------------------------------------------
// The dialogs

LogBookItemDialog::LogBookItemDialog(LogBookItemsController *controller, QWidget *parent)
    : QDialog(parent), controller_(controller), title_(t("log_book_item_add")) {
    build(&controller->addManualText, &controller->addDescText, &controller->addChoice, false);
    // However the dialog closes, the next one starts without a choice or a typed name.
    connect(this, &QDialog::finished, this, [c = controller_] { c->resetAddChoice(); });
}

LogBookItemDialog::LogBookItemDialog(LogBookItemsController *controller, int position, const LogBookItem &item,
                                     QWidget *parent)
    : QDialog(parent), controller_(controller), position_(position), item_(item), title_(t("log_book_list_edit")) {
    controller->prepareEdit(item);
    build(&controller->editManualText, &controller->editDescText, &controller->editChoice,
          controller->editsTypedName(item));
}

void LogBookItemDialog::build(TextFieldController *manual, TextFieldController *desc, Observable<QString> *choice,
                              bool typedOnly) {
    setObjectName(QStringLiteral("logBookItemDialog"));
    setWindowTitle(title_);
    setAccessibleName(title_);
    setMinimumWidth(420);
    choiceValue_ = choice;
    typedOnly_ = typedOnly;
    const bool dark = AppThemes::isDark();
    // DialogHost draws the dialog's rounded panel, its edge and the scrim;
    // the panel takes this colour.
    setProperty("surfaceColor", dark ? AppColors::cardDark : AppColors::white);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    QLabel *heading = makeTextLabel(title_, 18, 800, this, dark ? AppColors::white : AppColors::black);
    heading->setObjectName(QStringLiteral("dialogTitle"));
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);

    first_ = new QStackedWidget(this);
    const QString typedLabel = t("log_book_time_desc");
    AppInputFieldOptions typed;
    typed.label = typedLabel;
    typed.hint = typedLabel;
    typed.textController = manual;
    typedName_ = new AppInputField(typed, first_);
    typedName_->setObjectName(QStringLiteral("logBookTypedName"));
    first_->addWidget(typedName_);
    if (!typedOnly) {
        choice_ = new LogBookChoiceField(controller_->logBookChoices, choice, first_);
        first_->addWidget(choice_);
        connect(choice, &ObservableBase::changed, this, &LogBookItemDialog::showFirstPart);
    }
    column->addWidget(first_);

    AppInputFieldOptions value;
    value.label = t(QString());
    value.hint = t(QString());
    value.requiredMessage = t("validator");
    value.textController = desc;
    value_ = new AppInputField(value, this);
    value_->setObjectName(QStringLiteral("logBookValue"));
    value_->editor()->setAccessibleName(kValueName);
    column->addWidget(value_);

    confirm_ = new ColoredButton(t("+"), AppColors::primaryBlue, AppColors::white, [this] { confirm(); }, this);
    confirm_->setObjectName(QStringLiteral("logBookConfirm"));
    // The button shows "+"; it is named by what it does.
    confirm_->setAccessibleName(isEdit() ? QStringLiteral("Save") : QStringLiteral("Add entry"));
    connect(value_, &AppInputField::returnPressed, this, &LogBookItemDialog::confirm);  // Enter adds or saves
    column->addWidget(confirm_);
    showFirstPart();
}

bool LogBookItemDialog::showsTypedName() const { return first_->currentWidget() == typedName_; }

void LogBookItemDialog::showFirstPart() {
    const bool typed = typedOnly_ || choiceValue_->get() == LogBookItemsController::kManualInput;
    const bool hadFocus = first_->currentWidget() && first_->currentWidget()->isAncestorOf(focusWidget());
    first_->setCurrentWidget(typed ? static_cast<QWidget *>(typedName_) : choice_);
    // The stack is as high as the part it shows.
    for (int i = 0; i < first_->count(); ++i)
        first_->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                         first_->widget(i) == first_->currentWidget() ? QSizePolicy::Preferred
                                                                                      : QSizePolicy::Ignored);
    // Its layout gives it its new height (and the dialog's width, whatever the
    // part shows): resizing it here to its own hint would narrow it.
    first_->updateGeometry();
    if (hadFocus || (typed && !typedOnly_ && isVisible())) first_->currentWidget()->setFocus(Qt::OtherFocusReason);
}

void LogBookItemDialog::confirm() {
    QPointer<LogBookItemDialog> self(this);
    Clock::instance().singleShot(100, this, [self] {
        if (self) self->commit();
    });
}

void LogBookItemDialog::commit() {
    if (!validateFields({value_})) return;
    const bool done = item_ ? controller_->updateLogBookItem(position_, *item_) : controller_->addLogBookItem();
    if (!done)
        Toasts::error(controller_->listUnreadable() ? t("stowage_plan_list_unreadable")
                                                    : QStringLiteral("This entry is no longer in the list."));
    accept();
}

LogBookItemDialog *showAddItemDialog(LogBookItemsController *controller, QWidget *context) {
    if (!controller || refuseUnreadable(controller)) return nullptr;
    auto *dialog = new LogBookItemDialog(controller, context);
    DialogHost::open(dialog);
    return dialog;
}

LogBookItemDialog *showEditItemDialog(LogBookItemsController *controller, int position, const LogBookItem &item,
                                      QWidget *context) {
    if (!controller || refuseUnreadable(controller)) return nullptr;
    auto *dialog = new LogBookItemDialog(controller, position, item, context);
    DialogHost::open(dialog);
    return dialog;
}

}  // namespace orrin
