/*
 * Keeps a combo box in step with an observable text, which alone decides the choice shown. A pick
 * in the combo goes to the handler, which may or may not change the observable; refresh() then
 * sets the combo to what the observable holds. Changes made elsewhere arrive at the same refresh()
 * through the changed signal. The observable is held by pointer and must outlive its use here.
 */
#include "modules/calculators/choice_dropdown.h"

#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"

#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orrin {

namespace {
constexpr IconGlyph kArrowDropDown{0xE5C5, IconFamily::Material};
constexpr int kArrowWidth = 44;
}  // namespace

ChoiceComboBox::ChoiceComboBox(const QString &prompt, bool bold, QWidget *parent) : AppComboBox(parent) {
    setAccessibleName(prompt);
    setPlaceholderText(prompt);
    setMinimumHeight(52);
    setCursor(Qt::PointingHandCursor);
    const QString weight = bold ? QStringLiteral(" font-weight: 700;") : QString();
    // The first arg() puts the size in %1, 16 when bold and 15 otherwise. The second puts the
    // weight in both %2 places, the field and its list, and the colour in %3.
    setStyleSheet(QStringLiteral("QComboBox { background: transparent; border: 1px solid #BDBDBD;"
                                 " border-radius: 16px; padding: 6px 14px; font-size: %1px;%2 }"
                                 "QComboBox:focus { border: 2px solid %3; }"
                                 "QComboBox::drop-down { subcontrol-origin: padding;"
                                 " subcontrol-position: center right; width: 36px; border: none; }"
                                 "QComboBox QAbstractItemView {%2 }")
                      .arg(bold ? 16 : 15)
                      .arg(weight, AppColors::primaryBlue.name()));
}

void ChoiceComboBox::paintEvent(QPaintEvent *event) {
    // The base painting comes first, so the arrow lies on top of it and its painter has finished
    // before another opens on this widget.
    QComboBox::paintEvent(event);
    QPainter p(this);
    p.setFont(iconFont(kArrowDropDown.family, 26));
    p.setPen(AppColors::grey);
    // The arrow is centred in the last 44 pixels: in a box 300 wide that strip starts at 256 and
    // the arrow's middle is at 278.
    p.drawText(QRect(width() - kArrowWidth, 0, kArrowWidth, height()), Qt::AlignCenter, kArrowDropDown.text());
}

ChoiceDropdown::ChoiceDropdown(const QString &label, const QStringList &items, Observable<QString> *choice,
                               std::function<void(const QString &)> onChosen, QWidget *parent, Look look)
    : QWidget(parent), label_(label), choice_(choice) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (look == Look::Labelled) {
        // The caption and the field are siblings: a screen reader finds the
        // caption as the field's label.
        caption_ = makeTextLabel(label_, 12, 400, this, AppColors::grey);
        caption_->setContentsMargins(12, 0, 0, 0);
        // Hidden until a choice is shown, keeping its room.
        QSizePolicy keep = caption_->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        caption_->setSizePolicy(keep);
        column->addWidget(caption_);
    }
    combo_ = new ChoiceComboBox(label_, look == Look::Prompted, this);
    combo_->setObjectName(label);
    // The items go in before the signal is connected, so filling the list does not reach the
    // handler.
    combo_->addItems(items);
    if (caption_) caption_->setBuddy(combo_);
    setFocusProxy(combo_);
    column->addWidget(combo_);

    // However the choice changes (click, key, assistive technology), the
    // handler hears it; refresh() sets the index with the signal blocked.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this, onChosen](int index) {
        // An index of -1 means no choice, so there is no item to hand on.
        if (index < 0) return;
        const QString item = combo_->itemText(index);
        if (onChosen) onChosen(item);
        refresh();  // a handler may keep the observable as it was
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
        // Clearing and filling can move the index, which the handler would otherwise take for a
        // choice by the user. The block ends with this scope, before refresh() picks the index for
        // the new list.
        const QSignalBlocker block(combo_);
        combo_->clear();
        combo_->addItems(items);
    }
    refresh();
}

void ChoiceDropdown::refresh() {
    const QString value = choice_->get();
    // findText() gives -1 for a text that is not an item, the same as for an empty one. Case
    // counts, so "Knots" does not select "knots", and among equal items the first is shown.
    const int index = value.isEmpty() ? -1 : combo_->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Comparing first makes repeated calls cheap, as when the handler's change has already brought
    // the combo up to date.
    if (combo_->currentIndex() != index) {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(index);
    }
    if (caption_) caption_->setVisible(index >= 0);
}

}  // namespace orrin
