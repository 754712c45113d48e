#include "app/controls/link_button.h"
#include "app/controls/return_press.h"

#include "app/controls/text_style.h"
#include "app/theme/app_themes.h"

#include <QPushButton>

namespace orrin {

// The link keeps its colour where it reads well, else a shade of its hue that
// does on the theme's surfaces.
QPushButton *makeLinkButton(const QString &text, const QColor &color, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    pressOnReturn(b);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setAccessibleName(text);
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: 2px solid transparent; outline: none; font-size: 16px;"
                                    " font-weight: 700; padding: 2px 4px; border-radius: 6px; }"
                                    "QPushButton:hover { text-decoration: underline; }"
                                    "QPushButton:focus { border: 2px solid %1; }")
                         .arg(cssColor(AppThemes::current().readableText(color))));
    return b;
}

}  // namespace orrin
