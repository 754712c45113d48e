#include "modules/cargo_trimming/cargo_trimming_hold_choice.h"

#include "app/controls/accessible_overrides.h"
#include "app/controls/app_combo_box.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/forms/form_choice_box.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "app/forms/choice_validation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace orrin {

namespace {
const QColor kMessageRed(0xF4, 0x43, 0x36);
}

CargoTrimmingHoldChoice::CargoTrimmingHoldChoice(const QString &accessibleName, const QStringList &holds,
                                                 Observable<QString> *value, QWidget *parent)
    : QWidget(parent), value_(value), label_(t("dropdown_button_form")) {
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    caption_ = formChoiceCaption(label_, this);
    col->addWidget(caption_);

    combo_ = new AppComboBox(this);
    combo_->setAccessibleName(accessibleName);
    styleFormChoiceBox(combo_, label_);
    combo_->addItems(holds);
    auto *holder = new QWidget(this);
    auto *stack = new QGridLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(combo_, 0, 0);
    QLabel *arrow = makeIconLabel(IconGlyph{0xE5C5, IconFamily::Material}, 26, AppColors::grey, holder);
    arrow->setAccessibleName(QStringLiteral("Open the list"));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow->setFixedSize(44, 28);
    stack->addWidget(arrow, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    arrow->raise();
    col->addWidget(holder);

    error_ = makeTextLabel(QString(), 12, 400, this, kMessageRed);
    error_->setObjectName(QStringLiteral("fieldError"));
    error_->setContentsMargins(15, 0, 0, 0);
    error_->hide();
    col->addWidget(error_);

    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        value_->set(combo_->itemText(index));
        if (!error_->text().isEmpty()) validate();
    });
    connect(value_, &ObservableBase::changed, this, &CargoTrimmingHoldChoice::refresh);
    refresh();
}

QString CargoTrimmingHoldChoice::errorText() const { return error_->text(); }

bool CargoTrimmingHoldChoice::validate() {
    const std::optional<QString> message = validateChoice(value_->get());
    error_->setText(message.value_or(QString()));
    error_->setVisible(message.has_value());
    setAccessibleRefusal(combo_, message.value_or(QString()));
    if (combo_->property("invalid").toBool() != message.has_value()) {
        combo_->setProperty("invalid", message.has_value());
        combo_->style()->unpolish(combo_);
        combo_->style()->polish(combo_);
    }
    return !message;
}

void CargoTrimmingHoldChoice::refresh() {
    const QString v = value_->get();
    {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(v.isEmpty() ? -1 : combo_->findText(v));
    }
    caption_->setText(combo_->currentIndex() >= 0 ? label_ : QString());
}

}  // namespace orrin
