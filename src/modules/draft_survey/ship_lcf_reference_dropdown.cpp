#include "modules/draft_survey/ship_lcf_reference_dropdown.h"

#include "app/controls/accessible_overrides.h"
#include "app/controls/app_combo_box.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/forms/form_choice_box.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "modules/draft_survey/ship_form_controller.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orrin {

namespace {
const QColor kMessageRed(0xF4, 0x43, 0x36);
}

ShipLcfReferenceDropdown::ShipLcfReferenceDropdown(ShipFormController *controller, QWidget *parent)
    : QWidget(parent), controller_(controller), label_(t("dropdown_button_form")) {
    setObjectName(QStringLiteral("lcfReferenceDropdown"));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    caption_ = formChoiceCaption(label_, this);
    col->addWidget(caption_);

    combo_ = new AppComboBox(this);
    combo_->setObjectName(QStringLiteral("lcfReference"));
    // Named by what it asks, as the header strip above it reads.
    combo_->setAccessibleName(QStringLiteral("LCF in hydrostatic tables"));
    styleFormChoiceBox(combo_, label_);
    combo_->addItems(controller->lcfReferenceChoices);
    caption_->setBuddy(combo_);
    // The drop-down arrow sits over the field's end; clicks go through to the field.
    auto *holder = new QWidget(this);
    auto *stack = new QGridLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(combo_, 0, 0);
    QLabel *arrow = makeIconLabel(IconGlyph{0xE5C5, IconFamily::Material}, 26, AppColors::grey, holder);  // arrow_drop_down
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow->setFixedSize(44, 28);
    stack->addWidget(arrow, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    stack->setColumnStretch(0, 1);
    arrow->raise();
    col->addWidget(holder);

    error_ = makeTextLabel(QString(), 12, 400, this, kMessageRed);
    error_->setObjectName(QStringLiteral("fieldError"));
    error_->setContentsMargins(15, 0, 0, 0);
    col->addWidget(error_);

    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) controller_->fromAFTorMiddle.set(combo_->itemText(index));
    });
    connect(&controller->fromAFTorMiddle, &ObservableBase::changed, this, &ShipLcfReferenceDropdown::refresh);
    connect(&controller->lcfReferenceError, &ObservableBase::changed, this, &ShipLcfReferenceDropdown::refresh);
    refresh();
}

void ShipLcfReferenceDropdown::refresh() {
    const QString value = controller_->fromAFTorMiddle();
    {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(value.isEmpty() ? -1 : combo_->findText(value));
    }
    // The label floats above once a value is shown; before, the placeholder says it.
    caption_->setText(combo_->currentIndex() >= 0 ? label_ : QString());
    const QString message = controller_->lcfReferenceError();
    error_->setText(message);
    error_->setVisible(!message.isEmpty());
    setAccessibleRefusal(combo_, message);
    const bool invalid = !message.isEmpty();
    if (combo_->property("invalid").toBool() != invalid) {
        combo_->setProperty("invalid", invalid);
        combo_->style()->unpolish(combo_);
        combo_->style()->polish(combo_);
    }
}

}  // namespace orrin
