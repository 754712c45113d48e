#include "app/forms/form_choice_box.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>

namespace orrin {

namespace {
const QColor kMessageRed(0xF4, 0x43, 0x36);  // the field messages' red
}

QLabel *formChoiceCaption(const QString &text, QWidget *parent) {
    QLabel *caption = makeTextLabel(text, 12, 400, parent, AppColors::grey);
    caption->setContentsMargins(12, 0, 0, 0);
    caption->setFixedHeight(caption->sizeHint().height());  // keeps its room while empty
    return caption;
}

void styleFormChoiceBox(QComboBox *combo, const QString &placeholder) {
    combo->setPlaceholderText(placeholder);
    combo->setMinimumHeight(52);
    combo->setCursor(Qt::PointingHandCursor);
    combo->setStyleSheet(QStringLiteral("QComboBox { background: transparent; border: 1px solid #BDBDBD;"
                                        " border-radius: 16px; padding: 6px 14px; font-size: 15px; }"
                                        "QComboBox:focus { border: 2px solid %2; }"
                                        "QComboBox[invalid=\"true\"] { border: 2px solid %1; }"
                                        "QComboBox::drop-down { subcontrol-origin: padding;"
                                        " subcontrol-position: center right; width: 36px; border: none; }")
                             .arg(kMessageRed.name(), AppColors::primaryBlue.name()));
}

}  // namespace orrin
