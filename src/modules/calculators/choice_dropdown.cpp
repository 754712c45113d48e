#include "modules/calculators/choice_dropdown.h"

#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace orrin {

ChoiceDropdown::ChoiceDropdown(const QString &label, const QStringList &items, Observable<QString> *choice,
                               std::function<void(const QString &)> onChosen, QWidget *parent)
    : QWidget(parent), label_(label), choice_(choice) {
    // The caption and the field are siblings: a screen reader finds the
    // caption as the field's label.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    caption_ = makeTextLabel(label_, 12, 400, this, AppColors::grey);
    caption_->setContentsMargins(12, 0, 0, 0);
    caption_->setFixedHeight(caption_->sizeHint().height());  // keeps its room while empty
    grid->addWidget(caption_, 0, 0);

    combo_ = new QComboBox(this);
    combo_->setObjectName(label);
    combo_->setAccessibleName(label_);
    combo_->setPlaceholderText(label_);
    combo_->setMinimumHeight(52);
    combo_->setCursor(Qt::PointingHandCursor);
    combo_->setStyleSheet(QStringLiteral("QComboBox { background: transparent; border: 1px solid #BDBDBD;"
                                         " border-radius: 16px; padding: 6px 14px; font-size: 15px; }"
                                         "QComboBox:focus { border: 2px solid %1; }"
                                         "QComboBox::drop-down { subcontrol-origin: padding;"
                                         " subcontrol-position: center right; width: 36px; border: none; }")
                              .arg(AppColors::primaryBlue.name()));
    combo_->addItems(items);
    caption_->setBuddy(combo_);
    setFocusProxy(combo_);
    grid->addWidget(combo_, 1, 0);
    // The arrow sits over the field's end; clicks go through to the field.
    QLabel *arrow = makeIconLabel(IconGlyph{0xE5C5, IconFamily::Material}, 26, AppColors::grey, this);  // arrow_drop_down
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow->setFixedSize(44, 28);
    grid->addWidget(arrow, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    arrow->raise();

    connect(combo_, &QComboBox::activated, this, [this, onChosen](int index) {
        const QString item = combo_->itemText(index);
        if (onChosen) onChosen(item);
        refresh();  // the same choice again may leave the observable unchanged
    });
    connect(choice_, &ObservableBase::changed, this, &ChoiceDropdown::refresh);
    refresh();
}

QStringList ChoiceDropdown::items() const {
    QStringList out;
    for (int i = 0; i < combo_->count(); ++i) out << combo_->itemText(i);
    return out;
}

void ChoiceDropdown::setItems(const QStringList &items) {
    if (items == this->items()) {
        refresh();
        return;
    }
    {
        const QSignalBlocker block(combo_);
        combo_->clear();
        combo_->addItems(items);
    }
    refresh();
}

void ChoiceDropdown::refresh() {
    const QString value = choice_->get();
    const int index = value.isEmpty() ? -1 : combo_->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (combo_->currentIndex() != index) {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(index);
    }
    caption_->setText(index >= 0 ? label_ : QString());
}

}  // namespace orrin
