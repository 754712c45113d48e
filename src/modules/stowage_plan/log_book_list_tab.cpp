#include "modules/stowage_plan/log_book_list_tab.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/focus_chain.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "app/controls/slide_action_card.h"
#include "modules/stowage_plan/log_book_item_dialog.h"
#include "modules/stowage_plan/log_book_items_controller.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orrin {

namespace {
constexpr IconGlyph kDragGlyph{0xE945, IconFamily::Material};  // drag_indicator
}  // namespace

// ---------------------------------------------------------------------------
// The card

LogBookEntryCard::LogBookEntryCard(const LogBookItem &item, QWidget *parent)
    : TapCard(nullptr, 16, parent), item_(item) {
    setObjectName(QStringLiteral("logBookEntryCard"));
    setAccessibleName(item.desc + QStringLiteral(", ") + item.select);
    setAccessibleDescription(QStringLiteral("Alt+Up and Alt+Down move the entry; drag its handle to move it"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 8, 12);
    row->setSpacing(8);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    // The app's blue; its light shade on the dark card, where primaryBlue is hard to read.
    desc_ = makeTextLabel(item.desc, 18, 600, this, AppThemes::isDark() ? AppColors::accentBlue : AppColors::primaryBlue);
    desc_->setObjectName(QStringLiteral("entryDesc"));
    select_ = makeTextLabel(item.select, 18, 800, this);
    select_->setObjectName(QStringLiteral("entrySelect"));
    for (QLabel *l : {desc_, select_}) {
        l->setWordWrap(true);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(l);
    }
    row->addLayout(texts, 1);
    handle_ = makeIconLabel(kDragGlyph, 28, AppColors::grey, this);
    handle_->setObjectName(QStringLiteral("entryDragHandle"));
    handle_->setToolTip(QStringLiteral("Drag to move"));
    handle_->setCursor(Qt::OpenHandCursor);
    handle_->setFixedSize(36, 36);
    handle_->setAlignment(Qt::AlignCenter);
    row->addWidget(handle_, 0, Qt::AlignVCenter);
}

bool LogBookEntryCard::hasHeightForWidth() const { return true; }
int LogBookEntryCard::heightForWidth(int width) const { return layout()->totalHeightForWidth(width); }

// ---------------------------------------------------------------------------
// The tab

LogBookListTab::LogBookListTab(LogBookItemsController *controller, QWidget *parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("logBookListTab"));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 0);
    col->setSpacing(0);
    unreadable_ = makeTextLabel(t("stowage_plan_list_unreadable"), 16, 600, this, AppColors::errorRed);
    unreadable_->setObjectName(QStringLiteral("listUnreadable"));
    unreadable_->setWordWrap(true);
    unreadable_->setAlignment(Qt::AlignCenter);
    col->addWidget(unreadable_);

    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("logBookList"));
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(true);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setFocusPolicy(Qt::NoFocus);
    column_ = new QWidget;
    column_->setObjectName(QStringLiteral("logBookListColumn"));
    columnLayout_ = new QVBoxLayout(column_);
    columnLayout_->setContentsMargins(0, 0, 0, 70);  // the add button covers no card
    columnLayout_->setSpacing(12);                     // 6 above and 6 below each card
    columnLayout_->addStretch(1);
    area_->setWidget(column_);
    col->addWidget(area_, 1);

    dropLine_ = new QWidget(column_);
    dropLine_->setObjectName(QStringLiteral("dropLine"));
    dropLine_->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(cssColor(AppColors::primaryBlue)));
    dropLine_->hide();

    connect(&controller_->logBookItems, &ObservableBase::changed, this, &LogBookListTab::rebuild);
    connect(&controller_->listUnreadable, &ObservableBase::changed, this, &LogBookListTab::rebuild);
    rebuild();
}

LogBookEntryCard *LogBookListTab::entryCard(int position) const {
    if (position < 0 || position >= cards_.size()) return nullptr;
    return static_cast<LogBookEntryCard *>(cards_[position]->card());
}

void LogBookListTab::rebuild() {
    const bool hadFocus = column_->isAncestorOf(focusWidget());
    const int focused = hadFocus ? positionOfCard(focusWidget()) : -1;
    for (SlideActionCard *old : cards_) {
        // Deleted later: the rebuild may run inside one of its handlers.
        old->hide();
        columnLayout_->removeWidget(old);
        old->deleteLater();
    }
    cards_.clear();
    // The whole list unreadable, or some of its elements: said above the list.
    const bool some = !controller_->listUnreadable() && controller_->keptUnreadableCount() > 0;
    unreadable_->setText(t(some ? "stowage_plan_list_entries_kept" : "stowage_plan_list_unreadable"));
    unreadable_->setVisible(controller_->listUnreadable() || some);
    const QList<LogBookItem> &items = controller_->logBookItems();
    for (int i = 0; i < items.size(); ++i) {
        auto *card = new LogBookEntryCard(items[i]);
        // A card is told apart by the position of the first entry equal to it.
        card->setProperty("entryKey", QString::number(items.indexOf(items[i])));
        auto *slide = new SlideActionCard(
            card, [this, i] { editEntry(i); }, [this, i] { deleteEntry(i); }, column_);
        // The actions show in capitals; their names stay "Edit" and "Delete".
        slide->editButton()->setText(QStringLiteral("EDIT"));
        slide->deleteButton()->setText(QStringLiteral("DELETE"));
        card->installEventFilter(this);
        card->handle()->installEventFilter(this);
        columnLayout_->insertWidget(i, slide);
        cards_.append(slide);
    }
    // Tab runs down the cards in list order.
    QList<QWidget *> chain;
    for (SlideActionCard *slide : cards_) chain.append(slide->card());
    chainTabOrder(chain);
    if (focused >= 0 && !cards_.isEmpty()) cards_[std::min(focused, int(cards_.size()) - 1)]->card()->setFocus();
}

int LogBookListTab::positionOfCard(const QObject *o) const {
    for (int i = 0; i < cards_.size(); ++i) {
        const QWidget *c = cards_[i]->card();
        if (o == c || (o && o->parent() == c)) return i;
        if (auto *w = qobject_cast<const QWidget *>(o); w && c->isAncestorOf(w)) return i;
    }
    return -1;
}

void LogBookListTab::editEntry(int position) {
    const QList<LogBookItem> &items = controller_->logBookItems();
    if (position < 0 || position >= items.size()) return;
    showEditItemDialog(controller_, position, items[position], window());
}

void LogBookListTab::deleteEntry(int position) {
    const QList<LogBookItem> &items = controller_->logBookItems();
    if (position < 0 || position >= items.size()) return;
    const LogBookItem item = items[position];
    QPointer<LogBookItemsController> controller(controller_);
    DeleteConfirmDialog::open([controller, position, item] {
        if (!controller) return;
        if (controller->deleteLogBookItem(position, item))
            Toasts::success(kDeletedMessage);
        else if (controller->listUnreadable())
            Toasts::error(t("stowage_plan_list_unreadable"));
    });
}

int LogBookListTab::dropPositionAt(int y) const {
    // The gap above the first card whose middle lies below the pointer.
    for (int i = 0; i < cards_.size(); ++i) {
        const QRect g = cards_[i]->geometry();
        if (y < g.center().y()) return i;
    }
    return int(cards_.size());
}

void LogBookListTab::showDropLine(int position) {
    dropAt_ = position;
    if (position < 0 || cards_.isEmpty()) {
        dropLine_->hide();
        return;
    }
    const int spacing = columnLayout_->spacing();
    const int y = position < cards_.size() ? cards_[position]->geometry().top() - spacing / 2
                                           : cards_.last()->geometry().bottom() + spacing / 2;
    dropLine_->setGeometry(0, y - 2, column_->width(), 4);
    dropLine_->show();
    dropLine_->raise();
}

bool LogBookListTab::eventFilter(QObject *watched, QEvent *event) {
    const int position = positionOfCard(watched);
    if (position < 0) return QWidget::eventFilter(watched, event);
    const bool onHandle = watched == entryCard(position)->handle();
    if (onHandle) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(event);
            if (m->button() != Qt::LeftButton) break;
            dragFrom_ = position;
            entryCard(position)->handle()->setCursor(Qt::ClosedHandCursor);
            showDropLine(-1);
            return true;
        }
        case QEvent::MouseMove: {
            if (dragFrom_ < 0) break;
            auto *m = static_cast<QMouseEvent *>(event);
            const QPoint at = column_->mapFromGlobal(m->globalPosition().toPoint());
            showDropLine(dropPositionAt(at.y()));
            area_->ensureVisible(0, at.y(), 0, 40);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (dragFrom_ < 0) break;
            auto *m = static_cast<QMouseEvent *>(event);
            const int from = dragFrom_;
            const QPoint at = column_->mapFromGlobal(m->globalPosition().toPoint());
            const int to = dropPositionAt(at.y());
            dragFrom_ = -1;
            showDropLine(-1);
            entryCard(from)->handle()->setCursor(Qt::OpenHandCursor);
            // Dropped where it was: nothing moves.
            if (to != from && to != from + 1) controller_->moveLogBookItem(from, to);
            return true;
        }
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->modifiers() == Qt::AltModifier && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            const bool up = k->key() == Qt::Key_Up;
            if (up && position > 0)
                controller_->moveLogBookItem(position, position - 1);
            else if (!up && position + 1 < cards_.size())
                controller_->moveLogBookItem(position, position + 2);
            else
                return true;
            // The moved card keeps the focus.
            if (auto *c = entryCard(up ? position - 1 : position + 1)) c->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orrin
