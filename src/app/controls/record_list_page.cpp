#include "app/controls/record_list_page.h"

#include "app/controls/empty_state.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/controls/slide_action_card.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orrin {

namespace {
constexpr IconGlyph kAddGlyph{0xE145, IconFamily::Material};  // "add"
constexpr int kAddButtonSize = 56;

PageFrameOptions listFrame() {
    PageFrameOptions o;
    o.barStyle = AppBarStyle::Card;
    o.padding = QMargins(16, 0, 16, 16);
    o.scrollable = false;
    return o;
}
}  // namespace

RecordListPage::RecordListPage(const QString &title, const QString &emptyTitle,
                                         const QString &emptySubtitle, const QString &addName, QWidget *parent)
    : CalculatorPage(title, listFrame(), parent) {
    empty_ = new EmptyState(emptyTitle, emptySubtitle, body());
    addToBody(empty_, 1);

    list_ = new QScrollArea(body());
    list_->setObjectName(QStringLiteral("recordList"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setWidgetResizable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No Tab stop of its own: it scrolls to the card that takes the focus.
    list_->setFocusPolicy(Qt::NoFocus);
    column_ = new QWidget;
    column_->setObjectName(QStringLiteral("recordListColumn"));
    columnLayout_ = new QVBoxLayout(column_);
    columnLayout_->setContentsMargins(0, 0, 0, 70);
    columnLayout_->setSpacing(16);
    columnLayout_->addStretch(1);
    list_->setWidget(column_);
    addToBody(list_, 1);
    list_->hide();

    add_ = new QPushButton(kAddGlyph.text(), this);
    add_->setObjectName(QStringLiteral("addRecord"));
    add_->setAccessibleName(addName);
    add_->setToolTip(addName);
    add_->setCursor(Qt::PointingHandCursor);
    add_->setFixedSize(kAddButtonSize, kAddButtonSize);
    add_->setStyleSheet(QStringLiteral("QPushButton { %1 background: %2; border: none; border-radius: 16px; }"
                                       "QPushButton:pressed { background: %3; }"
                                       "QPushButton:focus { border: 3px solid %4; }")
                            .arg(iconStyleSheet(IconFamily::Material, 28, AppColors::white),
                                 cssColor(AppColors::primaryBlue), cssColor(AppColors::primaryBlue.darker(115)),
                                 cssColor(AppColors::accentBlue)));
    connect(add_, &QPushButton::clicked, this, [this] { onAdd(); });
    add_->raise();
}

QList<SlideActionCard *> RecordListPage::cards() const {
    QList<SlideActionCard *> out;
    for (QWidget *w : items_)
        if (auto *c = qobject_cast<SlideActionCard *>(w)) out.append(c);
    return out;
}

void RecordListPage::showCards(const QList<SlideActionCard *> &cards) {
    QList<QWidget *> items;
    for (SlideActionCard *c : cards) items.append(c);
    showItems(items);
}

void RecordListPage::showItems(const QList<QWidget *> &items) {
    for (QWidget *old : items_) {
        // Deleted later: the rebuild may run inside one of its handlers.
        old->hide();
        columnLayout_->removeWidget(old);
        old->deleteLater();
    }
    items_ = items;
    int at = 0;
    for (QWidget *c : items_) columnLayout_->insertWidget(at++, c);
    empty_->setVisible(items_.isEmpty());
    list_->setVisible(!items_.isEmpty());
    add_->raise();
    chainTabOrder();
}

void RecordListPage::chainTabOrder() {
    // Reading order: the app bar's controls, the cards top to bottom, then
    // the floating add button.
    QWidget *previous = nullptr;
    for (QWidget *w : appBar()->findChildren<QWidget *>())
        if (w->focusPolicy() & Qt::TabFocus) previous = w;
    for (QWidget *item : items_) {
        auto *slide = qobject_cast<SlideActionCard *>(item);
        QWidget *target = slide ? static_cast<QWidget *>(slide->card()) : item;
        if (previous) QWidget::setTabOrder(previous, target);
        previous = target;
    }
    if (previous) QWidget::setTabOrder(previous, add_);
}

void RecordListPage::resizeEvent(QResizeEvent *event) {
    CalculatorPage::resizeEvent(event);
    placeAddButton();
}

void RecordListPage::placeAddButton() {
    const int bottom = footer() && !footer()->isHidden() ? footer()->mapTo(this, QPoint(0, 0)).y() : height();
    add_->move(width() - kAddButtonSize - 16, bottom - kAddButtonSize - 16);
    add_->raise();
}

}  // namespace orrin
