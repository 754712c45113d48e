/*
 * Keeps a hold drop-down and an observable name in step both ways: a pick is written to the
 * observable, and a change made elsewhere is shown in the box.
 */
#include "modules/cargo_trimming/cargo_trimming_hold_choice.h"

#include "app/controls/accessible_overrides.h"
#include "app/controls/app_combo_box.h"
#include "app/forms/choice_validation.h"
#include "app/translations/app_translations.h"

namespace orrin {

CargoTrimmingHoldChoice::CargoTrimmingHoldChoice(const QString &accessibleName, const QStringList &holds,
                                                 Observable<QString> *value, QWidget *parent)
    : FormChoiceBox(t("dropdown_button_form"), parent), value_(value) {
    comboBox()->setAccessibleName(accessibleName);
    comboBox()->addItems(holds);
    connect(this, &FormChoiceBox::chosen, this, [this](const QString &text) {
        value_->set(text);
        // A pick is checked at once only while a message is showing; the value is set first
        // because validate() reads it, not the box.
        if (!message().isEmpty()) validate();
    });
    connect(value_, &ObservableBase::changed, this, [this] { showChoice(value_->get()); });
    // The signal reports later changes only, so the starting value is shown here.
    showChoice(value_->get());
}

bool CargoTrimmingHoldChoice::validate() {
    const std::optional<QString> message = validateChoice(value_->get());
    setMessage(message.value_or(QString()));
    return !message;
}

}  // namespace orrin
