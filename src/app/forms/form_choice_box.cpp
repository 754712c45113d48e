/*
 * Stacks a caption, a combo box with an arrow laid over it, and an error message, and keeps the
 * three in step. A change of index in the combo box updates the caption and is passed on as
 * chosen(); showChoice() sets the index silently and so updates the caption itself. setMessage()
 * switches the error outline through a dynamic property that the style sheet from restyle()
 * selects on.
 */
#include "app/forms/form_choice_box.h"

#include "app/controls/accessible_overrides.h"
#include "app/controls/app_combo_box.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace orrin {

namespace {
constexpr IconGlyph kArrowGlyph{0xE5C5, IconFamily::Material};  // arrow_drop_down
}

FormChoiceBox::FormChoiceBox(const QString &label, QWidget *parent) : QWidget(parent), label_(label) {
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    caption_ = makeTextLabel(label_, 12, 400, this);
    caption_->setContentsMargins(12, 0, 0, 0);
    // Has to be measured here, while the label is still in it: showCaption() below empties the
    // text, as nothing is chosen yet.
    caption_->setFixedHeight(caption_->sizeHint().height());  // keeps its room while empty
    col->addWidget(caption_);

    combo_ = new AppComboBox(this);
    combo_->setPlaceholderText(label_);
    combo_->setMinimumHeight(52);
    combo_->setCursor(Qt::PointingHandCursor);
    caption_->setBuddy(combo_);
    // The arrow sits over the box's end; clicks go through to the box.
    auto *holder = new QWidget(this);
    auto *stack = new QGridLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(combo_, 0, 0);
    arrow_ = makeIconLabel(kArrowGlyph, 26, AppColors::grey, holder);
    QLabel *arrow = arrow_;
    arrow->setObjectName(QStringLiteral("choiceArrow"));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow->setFixedSize(44, 28);
    // Put in the same grid cell as the combo box, so the two overlap; raise() below then keeps the
    // arrow on top.
    stack->addWidget(arrow, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    stack->setColumnStretch(0, 1);
    arrow->raise();
    col->addWidget(holder);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("fieldError"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setContentsMargins(15, 0, 0, 0);
    message_->hide();
    col->addWidget(message_);

    // Clearing the choice (-1) empties the caption but emits nothing, so a listener of chosen()
    // always gets the text of a real item.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        showCaption();
        if (index >= 0) emit chosen(combo_->itemText(index));
    });
    restyle();
    showCaption();
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &FormChoiceBox::restyle);
}

void FormChoiceBox::restyle() {
    const ThemeData &theme = AppThemes::current();
    // The right padding keeps the shown choice clear of the arrow.
    combo_->setStyleSheet(QStringLiteral("QComboBox { background: transparent; border: 1px solid #BDBDBD;"
                                         " border-radius: 16px; padding: 6px 40px 6px 14px; font-size: 15px; }"
                                         "QComboBox:focus { border: 2px solid %2; }"
                                         "QComboBox[invalid=\"true\"] { border: 2px solid %1; }"
                                         "QComboBox::drop-down { subcontrol-origin: padding;"
                                         " subcontrol-position: center right; width: 36px; border: none; }")
                              .arg(cssColor(theme.errorOutline), cssColor(theme.choiceOutline)));
    message_->setStyleSheet(textStyleSheet(12, 400, theme.messageText));
    // Grey, in the shade of it that reads on the theme's surfaces.
    caption_->setStyleSheet(textStyleSheet(12, 400, theme.readableText(AppColors::grey)));
    arrow_->setStyleSheet(iconStyleSheet(kArrowGlyph.family, 26, theme.readableOutline(AppColors::grey)));
}

void FormChoiceBox::showCaption() { caption_->setText(combo_->currentIndex() >= 0 ? label_ : QString()); }

void FormChoiceBox::showChoice(const QString &choice) {
    {
        const QSignalBlocker block(combo_);
        // findText() gives -1 for a text not in the list, which clears the box just as an empty
        // choice does.
        combo_->setCurrentIndex(choice.isEmpty() ? -1 : combo_->findText(choice));
    }
    // The blocked signal did not run the handler that normally does this.
    showCaption();
}

void FormChoiceBox::setMessage(const QString &message) {
    message_->setText(message);
    message_->setVisible(!message.isEmpty());
    // Assistive technology hears the refusal on the drop-down itself.
    setAccessibleRefusal(combo_, message);
    const bool invalid = !message.isEmpty();
    // A style sheet does not notice a changed property by itself, so the style is taken off and
    // put on again. That is done only when the state flips; replacing one message by another
    // leaves the outline alone.
    if (combo_->property("invalid").toBool() != invalid) {
        combo_->setProperty("invalid", invalid);
        combo_->style()->unpolish(combo_);
        combo_->style()->polish(combo_);
    }
}

QString FormChoiceBox::message() const { return message_->text(); }

}  // namespace orrin
