/*
 * Builds a record card as a column of icon and text rows, each put together by makeRow. The value
 * and date rows are made only when the caller passes them, and their pointers stay null otherwise;
 * the accessors rely on that to tell whether a line exists. The card's height follows its layout,
 * because the title may wrap.
 */
#include "app/controls/list_item_card.h"

#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "core/number_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

namespace {
// Takes labels that are already built and moves them into the new row, which then owns them. The
// text gets all the spare width, and the icons are aligned to the top so that they stay beside the
// first line of a wrapped text.
QWidget *makeRow(QWidget *parent, const IconGlyph &lead, QLabel *text, QLabel *trailing = nullptr) {
    auto *row = new QWidget(parent);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    h->addWidget(makeIconLabel(lead, 22, QColor(), row), 0, Qt::AlignTop);
    text->setParent(row);
    h->addWidget(text, 1);
    if (trailing) {
        trailing->setParent(row);
        h->addWidget(trailing, 0, Qt::AlignTop);
    }
    return row;
}
}  // namespace

ListItemCard::ListItemCard(const QString &title, std::optional<double> value, std::optional<QString> createdDate,
                           std::function<void()> onTap, QWidget *parent)
    : TapCard(std::move(onTap), 16, parent), title_(title) {
    setObjectName(QStringLiteral("listItemCard"));
    setAccessibleName(title);
    setMinimumHeight(100);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(0);
    // This stretch and the equal one at the end centre the rows when the card is taller than they
    // need.
    col->addStretch(1);

    titleLabel_ = makeTextLabel(title, 18, 800, this);
    titleLabel_->setObjectName(QStringLiteral("cardTitle"));
    titleLabel_->setWordWrap(true);
    col->addWidget(makeRow(this, Glyphs::arrowheadRight, titleLabel_, makeIconLabel(Glyphs::arrowRightOutline, 22, QColor(), this)));
    col->addSpacing(6);

    // Tests whether a value is present, not its size: a value of 0 still gets its line.
    if (value) {
        valueLabel_ = makeTextLabel(numberQText(*value) + QStringLiteral(" MT"), 16, 800, this);
        valueLabel_->setObjectName(QStringLiteral("cardValue"));
        valueRow_ = makeRow(this, Glyphs::settingsOutline, valueLabel_);
        col->addWidget(valueRow_);
        col->addSpacing(6);
    }
    // An empty string also counts as a date, so hasDateLine can be true while createdText is
    // empty.
    if (createdDate) {
        dateLabel_ = makeTextLabel(*createdDate, 13, 400, this);
        dateLabel_->setObjectName(QStringLiteral("cardDate"));
        dateRow_ = makeRow(this, Glyphs::calendarOutline, dateLabel_);
        col->addWidget(dateRow_);
    }
    col->addStretch(1);
}

QString ListItemCard::valueText() const { return valueLabel_ ? valueLabel_->text() : QString(); }
QString ListItemCard::createdText() const { return dateLabel_ ? dateLabel_->text() : QString(); }
bool ListItemCard::hasValueLine() const { return valueRow_ != nullptr; }
bool ListItemCard::hasDateLine() const { return dateRow_ != nullptr; }

// Makes a parent layout ask heightForWidth, without which a wrapped title would not make the card
// grow.
bool ListItemCard::hasHeightForWidth() const { return true; }

int ListItemCard::heightForWidth(int width) const {
    // Rows that need 84 give 100; rows that need 130 give 130.
    return std::max(100, layout()->heightForWidth(width));
}

}  // namespace orrin
