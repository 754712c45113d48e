#include "modules/cargo_trimming/cargo_trimming_form_parts.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace orrin {

CargoTrimmingShadedBox::CargoTrimmingShadedBox(QWidget *parent) : QWidget(parent) {
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
}

QWidget *cargoTrimmingSectionTitle(const QString &text, QWidget *parent) {
    auto *box = new CargoTrimmingShadedBox(parent);
    box->setObjectName(QStringLiteral("sectionTitle"));
    auto *lay = new QHBoxLayout(box);
    lay->setContentsMargins(12, 10, 12, 10);
    QLabel *label = makeTextLabel(text, 16, 800, box);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    lay->addWidget(label);
    return box;
}

void CargoTrimmingShadedBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(path, AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight);
}

QPushButton *cargoTrimmingTextButton(const QString &text, const QColor &color, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setAccessibleName(text);
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; font-size: 16px;"
                                    " font-weight: 700; padding: 4px 6px; border-radius: 6px; }"
                                    "QPushButton:hover { text-decoration: underline; }"
                                    "QPushButton:focus { border: 2px solid %1; }")
                         .arg(cssColor(color)));
    return b;
}

}  // namespace orrin
