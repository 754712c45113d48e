#include "modules/cargo_trimming/cargo_trimming_hold_choice.h"

#include "app/controls/app_combo_box.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "modules/draft_survey/ship_choice_validation.h"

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
    caption_ = makeTextLabel(label_, 12, 400, this, AppColors::grey);
    caption_->setContentsMargins(12, 0, 0, 0);
    caption_->setFixedHeight(caption_->sizeHint().height());
    col->addWidget(caption_);

    combo_ = new AppComboBox(this);
    combo_->setAccessibleName(accessibleName);
    combo_->setPlaceholderText(label_);
    combo_->setMinimumHeight(52);
    combo_->setCursor(Qt::PointingHandCursor);
    combo_->setStyleSheet(QStringLiteral("QComboBox { background: transparent; border: 1px solid #BDBDBD;"
                                         " border-radius: 16px; padding: 6px 14px; font-size: 15px; }"
                                         "QComboBox:focus { border: 2px solid %2; }"
                                         "QComboBox[invalid=\"true\"] { border: 2px solid %1; }"
                                         "QComboBox::drop-down { subcontrol-origin: padding;"
                                         " subcontrol-position: center right; width: 36px; border: none; }")
                              .arg(kMessageRed.name(), AppColors::primaryBlue.name()));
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
