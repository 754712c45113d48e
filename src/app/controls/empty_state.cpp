/*
 * Stacks two wrapped labels between equal stretches, so they stay vertically centred as the height
 * changes. The subtitle's colour depends on the theme, so restyle() runs once the labels exist and
 * again on themeChanged.
 */
#include "app/controls/empty_state.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

EmptyState::EmptyState(const QString &title, const QString &subtitle, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("emptyState"));
    auto *col = new QVBoxLayout(this);
    col->addStretch(1);
    title_ = makeTextLabel(title, 28, 200, this);
    title_->setObjectName(QStringLiteral("emptyTitle"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    subtitle_ = makeTextLabel(subtitle, 18, 600, this);
    subtitle_->setObjectName(QStringLiteral("emptySubtitle"));
    subtitle_->setAlignment(Qt::AlignCenter);
    subtitle_->setWordWrap(true);
    col->addWidget(title_);
    col->addWidget(subtitle_);
    col->addStretch(1);
    restyle();
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &EmptyState::restyle);
}

// setStyleSheet replaces the whole sheet, so size 18 and weight 600 are given again with the
// colour and must match those in the constructor.
void EmptyState::restyle() {
    subtitle_->setStyleSheet(textStyleSheet(18, 600, AppThemes::isDark() ? AppColors::white : QColor(0x42, 0x42, 0x42)));
}

}  // namespace orrin
