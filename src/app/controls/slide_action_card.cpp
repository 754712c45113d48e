/*
 * Lays a card over a strip with two buttons and slides it sideways by offset_, the one value that
 * says whether it is closed, open or in between. One event filter on the card and both buttons
 * turns mouse, keyboard and context menu input into calls of open(), close(), setOffset() or
 * showActionsMenu(). placeChildren() then turns the offset into geometry. A chosen action closes
 * the card before its callback runs.
 */
#include "app/controls/slide_action_card.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace orrin {

namespace {
// Only the outer corners are rounded, on the left for the leading button and on the right for the
// other, so the pair reads as one strip. The accessible name keeps the original label, from which
// showLabelsInCapitals() later derives its text.
QPushButton *actionButton(const QString &text, const QColor &color, bool leading, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(text.toLower() + QStringLiteral("Action"));
    b->setAccessibleName(text);
    b->setCursor(Qt::PointingHandCursor);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const QString radius = leading ? QStringLiteral("border-top-left-radius: 16px; border-bottom-left-radius: 16px;")
                                   : QStringLiteral("border-top-right-radius: 16px; border-bottom-right-radius: 16px;");
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: #FFFFFF; border: none; %2"
                                    " font-size: 16px; font-weight: 700; }"
                                    "QPushButton:pressed { background: %3; }"
                                    "QPushButton:focus { border: 3px solid %4; }")
                         .arg(cssColor(color), radius, cssColor(color.darker(115)), cssColor(AppColors::accentBlue)));
    return b;
}
}  // namespace

SlideActionCard::SlideActionCard(QAbstractButton *card, std::function<void()> onEdit, std::function<void()> onDelete,
                                 QWidget *parent)
    : QWidget(parent), card_(card), onEdit_(std::move(onEdit)), onDelete_(std::move(onDelete)) {
    setObjectName(QStringLiteral("slideActionCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    actions_ = new QWidget(this);
    actions_->setObjectName(QStringLiteral("slideActions"));
    auto *row = new QHBoxLayout(actions_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    edit_ = actionButton(QStringLiteral("Edit"), AppColors::primaryBlue, true, actions_);
    delete_ = actionButton(QStringLiteral("Delete"), AppColors::errorRed, false, actions_);
    row->addWidget(edit_, 1);
    row->addWidget(delete_, 1);
    connect(edit_, &QPushButton::clicked, this, &SlideActionCard::runEdit);
    connect(delete_, &QPushButton::clicked, this, &SlideActionCard::runDelete);
    actions_->hide();

    // From here this widget owns the card and deletes it with itself. The card must not be null:
    // it is used without a check throughout.
    card_->setParent(this);
    card_->installEventFilter(this);
    // Added to what the card says of itself (how it moves, say), not over it.
    const QString actions = QStringLiteral("Context menu: Edit, Delete");
    const QString own = card_->accessibleDescription();
    card_->setAccessibleDescription(own.isEmpty() ? actions : own + QStringLiteral(". ") + actions);
    card_->raise();
    edit_->installEventFilter(this);
    delete_->installEventFilter(this);
}

QSize SlideActionCard::sizeHint() const { return card_->sizeHint(); }
QSize SlideActionCard::minimumSizeHint() const { return card_->minimumSizeHint(); }
bool SlideActionCard::hasHeightForWidth() const { return true; }
int SlideActionCard::heightForWidth(int w) const {
    // The card is asked with the full width because placeChildren() gives it the full width, slid
    // or not.
    return card_->hasHeightForWidth() ? card_->heightForWidth(w) : card_->sizeHint().height();
}

void SlideActionCard::resizeEvent(QResizeEvent *) {
    // A narrower widget reveals less: an offset of 200 at width 400 is cut to 150 at width 300.
    // The children are placed even if the offset stays, since their geometry depends on the size
    // too.
    offset_ = std::min(offset_, revealWidth());
    placeChildren();
}

void SlideActionCard::placeChildren() {
    const int reveal = revealWidth();
    // The strip stays fixed and the card moves over it. At width 300 and offset 60 the strip spans
    // 150 to 300 and the card -60 to 240, so 60 pixels of the strip show.
    actions_->setGeometry(width() - reveal, 0, reveal, height());
    card_->setGeometry(-offset_, 0, width(), height());
    actions_->setVisible(offset_ > 0);
}

void SlideActionCard::setOffset(int offset) {
    offset = std::clamp(offset, 0, revealWidth());
    if (offset == offset_ && card_->x() == -offset) return;
    offset_ = offset;
    placeChildren();
}

void SlideActionCard::showLabelsInCapitals() {
    edit_->setText(edit_->accessibleName().toUpper());
    delete_->setText(delete_->accessibleName().toUpper());
}

void SlideActionCard::open() { setOffset(revealWidth()); }

void SlideActionCard::close() { setOffset(0); }

void SlideActionCard::runEdit() {
    // Close first: the callback may delete this card, so no member is used after it.
    close();
    if (onEdit_) onEdit_();
}

void SlideActionCard::runDelete() {
    close();
    if (onDelete_) onDelete_();
}

QMenu *SlideActionCard::showActionsMenu(const QPoint &globalPos) {
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("slideActionsMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<SlideActionCard> self(this);
    // Run after the menu has closed: an action may rebuild the list and delete this card.
    menu->addAction(QStringLiteral("Edit"), this, [self] {
        // The queued call has the card as its context, so it is dropped if the card is deleted
        // before the event loop gets to it.
        QMetaObject::invokeMethod(self, [self] { if (self) self->runEdit(); }, Qt::QueuedConnection);
    });
    menu->addAction(QStringLiteral("Delete"), this, [self] {
        QMetaObject::invokeMethod(self, [self] { if (self) self->runDelete(); }, Qt::QueuedConnection);
    });
    menu->popup(globalPos);
    return menu;
}

bool SlideActionCard::eventFilter(QObject *watched, QEvent *event) {
    if (watched != card_) {
        // The revealed actions: Escape or Right arrow slides the card back.
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            // Right closes only from Delete, the last button; on Edit it is passed on to the
            // button.
            if (k->key() == Qt::Key_Escape || (watched == delete_ && k->key() == Qt::Key_Right)) {
                close();
                card_->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() != Qt::LeftButton) break;
        pressed_ = true;
        dragging_ = false;
        // Global coordinates, because the card moves under the pointer during a drag and local
        // ones would move with it.
        pressPos_ = m->globalPosition();
        pressOffset_ = offset_;
        break;  // the card still sees the press (its pressed look)
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (!pressed_ || !(m->buttons() & Qt::LeftButton)) break;
        const QPointF d = m->globalPosition() - pressPos_;
        // A drag starts once the movement is long enough and more horizontal than vertical: with a
        // start distance of 10, (-12, 5) starts it and (-12, 15) does not. After that the
        // direction no longer matters.
        if (!dragging_ && std::abs(d.x()) >= QApplication::startDragDistance() && std::abs(d.x()) > std::abs(d.y())) {
            dragging_ = true;
            card_->setDown(false);
        }
        if (dragging_) {
            // Moving left makes d.x() negative and the offset larger: from 0, a move of -60 gives
            // 60. Starting from pressOffset_ lets an open card be dragged back without a jump.
            setOffset(pressOffset_ - int(d.x()));
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() != Qt::LeftButton || !pressed_) break;
        pressed_ = false;
        if (dragging_) {
            dragging_ = false;
            // With a reveal width of 150, an offset of 75 opens and 74 closes. The release is
            // swallowed below, so a drag never clicks the card.
            if (offset_ * 2 >= revealWidth()) open();
            else close();
            card_->setDown(false);
            return true;
        }
        if (isOpen()) {  // a tap on an open card closes it
            card_->setDown(false);
            close();
            return true;
        }
        break;
    }
    case QEvent::ContextMenu: {
        auto *c = static_cast<QContextMenuEvent *>(event);
        showActionsMenu(c->globalPos());
        return true;
    }
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Menu || (k->key() == Qt::Key_F10 && (k->modifiers() & Qt::ShiftModifier))) {
            showActionsMenu(card_->mapToGlobal(QPoint(card_->width() / 2, card_->height() / 2)));
            return true;
        }
        if (k->key() == Qt::Key_Left) {
            // Open first: the buttons are hidden while the card is closed and could not take the
            // focus.
            open();
            edit_->setFocus(Qt::TabFocusReason);
            return true;
        }
        if ((k->key() == Qt::Key_Right || k->key() == Qt::Key_Escape) && isOpen()) {
            close();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orrin
