/*
 * Binds the drop-down to the controller in both directions: a chosen item is written to
 * fromAFTorMiddle, and the change that follows comes back through refresh. The box therefore shows
 * what the controller holds, whether the user or other code set it.
 */
#include "modules/draft_survey/ship_lcf_reference_dropdown.h"

#include "app/controls/accessible_overrides.h"
#include "app/controls/app_combo_box.h"
#include "app/translations/app_translations.h"
#include "modules/draft_survey/ship_form_controller.h"

namespace orrin {

ShipLcfReferenceDropdown::ShipLcfReferenceDropdown(ShipFormController *controller, QWidget *parent)
    : FormChoiceBox(t("dropdown_button_form"), parent), controller_(controller) {
    setObjectName(QStringLiteral("lcfReferenceDropdown"));
    comboBox()->setObjectName(QStringLiteral("lcfReference"));
    // Named by what it asks, as the header strip above it reads.
    comboBox()->setAccessibleName(QStringLiteral("LCF in hydrostatic tables"));
    comboBox()->addItems(controller->lcfReferenceChoices);
    connect(this, &FormChoiceBox::chosen, this, [this](const QString &text) { controller_->fromAFTorMiddle.set(text); });
    connect(&controller->fromAFTorMiddle, &ObservableBase::changed, this, &ShipLcfReferenceDropdown::refresh);
    connect(&controller->lcfReferenceError, &ObservableBase::changed, this, &ShipLcfReferenceDropdown::refresh);
    // The connections report later changes only, so the state the controller already has is drawn
    // once here, after the items exist.
    refresh();
}

void ShipLcfReferenceDropdown::refresh() {
    showChoice(controller_->fromAFTorMiddle());
    setMessage(controller_->lcfReferenceError());
}

}  // namespace orrin
