/*
 * Lays the title and an arrow icon out in one row on top of TapCard, which is handed the tap
 * callback; the title also serves as the accessible name.
 */
#include "app/controls/navigation_card.h"

#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"

#include <QHBoxLayout>
#include <QLabel>

namespace orrin {

NavigationCard::NavigationCard(const QString &title, std::function<void()> onTap, QWidget *parent)
    : TapCard(std::move(onTap), 16, parent), title_(title) {
    setObjectName(QStringLiteral("navigationCard"));
    setAccessibleName(title);
    setFixedHeight(100);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2 + 14, 2, 2 + 14, 2);
    row->setSpacing(0);
    titleLabel_ = makeTextLabel(title, 16, 800, this);
    titleLabel_->setObjectName(QStringLiteral("cardTitle"));
    row->addWidget(titleLabel_, 0, Qt::AlignVCenter);
    // The stretch takes the spare width, so the arrow keeps to the far edge however short the
    // title is.
    row->addStretch(1);
    row->addWidget(makeIconLabel(Glyphs::arrowRightOutline, 24, QColor(), this), 0, Qt::AlignVCenter);
}

}  // namespace orrin
