/*
 * Runs a list of cards that open by tap or key, slide left to uncover two actions, and can be
 * dragged to a new place. At most one card is slid open; open_ and offset_ hold which and how far,
 * and setOffset() and closeActions() keep the painting and the two real buttons in step with them.
 * A mouse press records its row, point and starting offset, moves turn it into a slide or a
 * reorder, and the release settles the outcome. The view does not change the model's rows itself:
 * it emits row numbers for its owner to act on.
 */
#include "app/controls/record_list_view.h"

#include "app/controls/record_list_accessible.h"
#include "app/controls/record_list_model.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace orrin {

namespace {
// A slide action over the open card: the delegate paints it, the button
// takes the focus, the clicks and the screen reader's press.
class SlideActionButton : public QPushButton {
public:
    // The label is the button's text and the name is what a screen reader says. The button starts
    // hidden, and placeActionButtons() shows it once a slide is fully open.
    SlideActionButton(const QString &objectName, const QString &name, const QString &label, QWidget *parent)
        : QPushButton(label, parent) {
        // Named first: the list's accessibility knows its actions by their object names.
        setObjectName(objectName);
        setAccessibleName(name);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        hide();
    }

protected:
    // Left empty so that no native button is drawn over the action the delegate has painted.
    void paintEvent(QPaintEvent *) override {}
};
}  // namespace

RecordListView::RecordListView(RecordListModel *model, const RecordListStyle &style, QWidget *parent)
    : QListView(parent), model_(model), style_(style) {
    installRecordListAccessibility();
    setObjectName(QStringLiteral("recordList"));
    delegate_ = new RecordCardDelegate(this);
    setItemDelegate(delegate_);
    setModel(model_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling by pixel also makes the scroll bar's value a pixel count, which the range in
    // updateGeometries() and the edge scrolling in mouseMoveEvent() rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(24);
    setSelectionMode(QAbstractItemView::NoSelection);
    setResizeMode(QListView::Adjust);
    // Cards differ in height with the lines they show; with uniform sizes the view would use one
    // card's size for them all.
    setUniformItemSizes(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Hover events tell viewportEvent() where the pointer is while no button is held.
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setCursor(Qt::PointingHandCursor);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // The page shows through: no base colour of its own.
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    setAccessibleName(t("records_list"));
    // A changed row may change its height.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        for (int r = from.row(); r <= to.row(); ++r) emit delegate_->sizeHintChanged(model_->index(r));
    });
    connect(&AppThemes::instance(), &AppThemes::themeChanged, viewport(), qOverload<>(&QWidget::update));

    // Both buttons are children of the viewport, so editRect() and deleteRect(), which are in
    // viewport coordinates, serve as their geometry unchanged.
    editButton_ = new SlideActionButton(QString::fromLatin1(kEditActionObjectName), t("log_book_list_edit"), editLabel(),
                                        viewport());
    deleteButton_ = new SlideActionButton(QString::fromLatin1(kDeleteActionObjectName), t("list_action_delete"),
                                          deleteLabel(), viewport());
    for (QPushButton *b : {editButton_, deleteButton_}) {
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, b] {
            // Looked up at the click, not when connected: the two buttons serve whichever card is
            // open at the time.
            const int row = openRow();
            if (row >= 0) runAction(row, b == editButton_ ? Action::Edit : Action::Delete);
        });
    }
    QWidget::setTabOrder(editButton_, deleteButton_);
    // A reset invalidates the persistent index in open_, so openRow() gives -1 and the buttons
    // hide. Removing the open row works the same way through the rowsRemoved connection below.
    connect(model_, &QAbstractItemModel::modelReset, this, &RecordListView::placeActionButtons);
    // Rows that move or go take their hover look along: the look is painted
    // again for the card under the pointer.
    connect(model_, &QAbstractItemModel::rowsMoved, viewport(), qOverload<>(&QWidget::update));
    connect(model_, &QAbstractItemModel::layoutChanged, viewport(), qOverload<>(&QWidget::update));
    connect(model_, &QAbstractItemModel::rowsRemoved, viewport(), qOverload<>(&QWidget::update));
    connect(model_, &QAbstractItemModel::modelReset, viewport(), qOverload<>(&QWidget::update));
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &RecordListView::placeActionButtons);
    // An interface made while the view was still a plain QListView (an
    // accessibility event from its construction) gives way to the list's own.
    if (QAccessible::isActive()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(this);
        // Qt keeps one interface per object, so the old one must be deleted before a later query
        // can make the list's own.
        if (iface && !isRecordListInterface(iface)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
    // So do those Qt made for the slide actions (on their first name) while
    // they were plain buttons.
    for (QPushButton *b : {editButton_, deleteButton_}) {
        QAccessibleInterface *action = QAccessible::queryAccessibleInterface(b);
        if (action && !isRecordListInterface(action)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(action));
    }
}

// Presses a card without a pointer or key event. Action::None opens the record; the other actions
// run only in a list with slide actions. A row out of range is ignored.
void RecordListView::activateRow(int row, Action action) {
    if (row < 0 || row >= model_->rowCount()) return;
    if (action != Action::None) {
        if (style_.slideActions) runAction(row, action);
        return;
    }
    // As a tap: an open card closes, the card becomes the current one, the record opens.
    if (isOpen(row)) closeActions();
    if (currentIndex().row() != row) setCurrentIndex(model_->index(row));
    emit opened(row);
}

void RecordListView::showRecord(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    const QModelIndex index = model_->index(row);
    setCurrentIndex(index);
    // EnsureVisible scrolls no further than needed, so a card already in full view stays where it
    // is.
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

RecordListView::Action RecordListView::focusedAction() const {
    if (!editButton_) return Action::None;
    if (editButton_->hasFocus()) return Action::Edit;
    if (deleteButton_->hasFocus()) return Action::Delete;
    return Action::None;
}

// The buttons are there only while a slide is fully open and at rest. With a card 400 wide the
// reveal is 200: at offset 120, or while still dragging, they stay hidden and the actions are just
// painted. The last test covers a card with no width, where an offset of 0 would otherwise count
// as fully open.
void RecordListView::placeActionButtons() {
    if (!editButton_) return;  // while the view is being built
    const int row = openRow();
    const bool shown = row >= 0 && !dragging_ && offset_ >= revealWidth(row) && revealWidth(row) > 0;
    if (!shown) {
        // The focus stays in the list when its actions go.
        if (editButton_->hasFocus() || deleteButton_->hasFocus()) setFocus(Qt::OtherFocusReason);
        // Hidden only after the focus has moved, since Qt passes a hidden widget's focus along the
        // tab chain, which could lead out of the list.
        editButton_->hide();
        deleteButton_->hide();
        return;
    }
    editButton_->setGeometry(editRect(row));
    deleteButton_->setGeometry(deleteRect(row));
    editButton_->show();
    deleteButton_->show();
}

void RecordListView::scrollContentsBy(int dx, int dy) {
    QListView::scrollContentsBy(dx, dy);
    placeActionButtons();
}

// Handles keys while an action button has the focus, when the list's own keyPressEvent() is not
// the first to get them. Left in the list opens the slide on "Edit", Right goes on to "Delete",
// and Right again closes the slide and returns to the list. Returning true stops the button from
// acting on the key as well.
bool RecordListView::eventFilter(QObject *watched, QEvent *event) {
    if (watched != editButton_ && watched != deleteButton_) return QListView::eventFilter(watched, event);
    const bool onEdit = watched == editButton_;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The buttons paint nothing, so a change of focus can show only by repainting the card.
        updateRow(openRow());
        break;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        switch (k->key()) {
        case Qt::Key_Left:
            if (!onEdit) focusAction(Action::Edit);
            return true;
        case Qt::Key_Right:
            if (onEdit) {
                focusAction(Action::Delete);
            } else {
                closeActions();
                setFocus(Qt::OtherFocusReason);
            }
            return true;
        case Qt::Key_Escape:
        case Qt::Key_Up:
        case Qt::Key_Down:
            closeActions();
            setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Goes through clicked, so Enter takes the same path as a mouse click.
            static_cast<QPushButton *>(watched)->click();
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QListView::eventFilter(watched, event);
}

// The card at rest, in viewport coordinates: the slide offset is not included, and callers that
// need the slid position subtract it. A row out of range gives an empty rectangle, so widths
// derived from it are 0.
QRect RecordListView::cardRect(int row) const {
    if (row < 0 || row >= model_->rowCount()) return {};
    return delegate_->cardRect(visualRect(model_->index(row)), row);
}

int RecordListView::revealWidth(int row) const { return cardRect(row).width() / 2; }

// The actions fill the right half of the card, "Edit" first. For a card at x 0 and 403 wide,
// right() is 402 and the reveal 201, so "Edit" covers 202 to 301.
QRect RecordListView::editRect(int row) const {
    const QRect card = cardRect(row);
    const int reveal = card.width() / 2;
    return QRect(card.right() + 1 - reveal, card.top(), reveal / 2, card.height());
}

QRect RecordListView::deleteRect(int row) const {
    const QRect card = cardRect(row);
    const QRect edit = editRect(row);
    // Takes what "Edit" leaves up to the card's edge, so the odd pixel of a division falls here:
    // in the 403 wide card "Delete" covers 302 to 402, 101 pixels.
    return QRect(edit.right() + 1, card.top(), card.right() - edit.right(), card.height());
}

QRect RecordListView::handleRect(int row) const {
    const QRect card = cardRect(row);
    return card.isNull() ? QRect() : RecordCardDelegate::handleRect(card);
}

QString RecordListView::editLabel() const {
    return style_.capitalLabels ? QStringLiteral("EDIT") : QStringLiteral("Edit");
}

QString RecordListView::deleteLabel() const {
    return style_.capitalLabels ? QStringLiteral("DELETE") : QStringLiteral("Delete");
}

// open_ is a persistent index, so the open card keeps its slide when rows are inserted or moved
// above it.
int RecordListView::openRow() const { return open_.isValid() ? open_.row() : -1; }

int RecordListView::offsetOf(int row) const { return open_.isValid() && open_.row() == row ? offset_ : 0; }

// The row held down as a plain tap, or -1. A press that has become a slide or a reorder, or that
// began on an action, no longer counts.
int RecordListView::pressedRow() const {
    return press_.isValid() && !dragging_ && !reordering_ && pressAction_ == Action::None ? press_.row() : -1;
}

void RecordListView::updateRow(int row) {
    if (row >= 0 && row < model_->rowCount()) viewport()->update(visualRect(model_->index(row)));
}

// Every partial or full slide is set here. Another card's slide is closed first, which keeps a
// single card open.
void RecordListView::setOffset(int row, int offset) {
    if (!style_.slideActions || row < 0 || row >= model_->rowCount()) return;
    const int before = openRow();
    if (before != row) {
        open_ = QPersistentModelIndex();
        offset_ = 0;
        updateRow(before);
    }
    // Half the card's width is the limit: for a card 400 wide, 250 becomes 200 and -30 becomes 0.
    // An offset of 0 is stored as closed, so a valid open_ goes with an offset above 0.
    offset = std::clamp(offset, 0, revealWidth(row));
    if (offset == 0) {
        open_ = QPersistentModelIndex();
        offset_ = 0;
    } else {
        open_ = QPersistentModelIndex(model_->index(row));
        offset_ = offset;
    }
    updateRow(row);
    placeActionButtons();
}

void RecordListView::openActions(int row) { setOffset(row, revealWidth(row)); }

void RecordListView::closeActions() {
    // Read before open_ is cleared; afterwards there would be no row left to repaint.
    const int row = openRow();
    open_ = QPersistentModelIndex();
    offset_ = 0;
    updateRow(row);
    placeActionButtons();
}

void RecordListView::focusAction(Action action) {
    // The buttons must be placed first, because a hidden widget cannot take the focus at once.
    placeActionButtons();
    if (action == Action::Edit) editButton_->setFocus(Qt::TabFocusReason);
    else if (action == Action::Delete) deleteButton_->setFocus(Qt::TabFocusReason);
    updateRow(openRow());
}

void RecordListView::runAction(int row, Action action) {
    // Pressing an action closes the slide first.
    closeActions();
    // Emitted last, as the receiver may change the list and leave the row number stale.
    if (action == Action::Edit) emit editRequested(row);
    else if (action == Action::Delete) emit deleteRequested(row);
}

RecordListView::Action RecordListView::actionAt(int row, const QPoint &pos) const {
    if (!isOpen(row)) return Action::None;
    // Only the part of the actions the card has uncovered.
    const QRect card = cardRect(row);
    // For a card from 0 to 399 slid by 50, only x 350 to 399 can hit an action, all of it in
    // "Delete". "Edit", at 200 to 299, comes within reach once the offset passes 100.
    if (pos.x() <= card.right() - offset_) return Action::None;
    if (editRect(row).contains(pos)) return Action::Edit;
    if (deleteRect(row).contains(pos)) return Action::Delete;
    return Action::None;
}

// Returns null when there is nothing to show. The menu deletes itself on closing, so a caller must
// not hold on to the pointer beyond that.
QMenu *RecordListView::showActionsMenu(int row, const QPoint &globalPos) {
    if (!style_.slideActions || row < 0 || row >= model_->rowCount()) return nullptr;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("slideActionsMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The list may change while the menu is open. The persistent index follows the row to its new
    // place, and turns invalid if the row goes, in which case the action is dropped.
    const QPersistentModelIndex target(model_->index(row));
    QPointer<RecordListView> self(this);
    // Run after the menu has closed: an action may change the list.
    auto later = [self, target](Action action) {
        return [self, target, action] {
            QMetaObject::invokeMethod(
                self,
                [self, target, action] {
                    if (self && target.isValid()) self->runAction(target.row(), action);
                },
                Qt::QueuedConnection);
        };
    };
    menu->addAction(t("log_book_list_edit"), this, later(Action::Edit));
    menu->addAction(t("list_action_delete"), this, later(Action::Delete));
    menu->popup(globalPos);
    // Opened from the keyboard or the mouse alike, "Edit" is the active item:
    // Enter runs it and a screen reader hears it at once.
    menu->setActiveAction(menu->actions().constFirst());
    return menu;
}

void RecordListView::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QListView::currentChanged(current, previous);
    // A slide does not outlive its card being current. mousePressEvent() makes the pressed card
    // current before any drag, so its own slide is not closed here.
    if (open_.isValid() && open_ != QPersistentModelIndex(current)) closeActions();
    if (previous.isValid()) viewport()->update(visualRect(previous));
    if (current.isValid()) viewport()->update(visualRect(current));
}

void RecordListView::focusOutEvent(QFocusEvent *event) {
    QListView::focusOutEvent(event);
    if (currentIndex().isValid()) updateRow(currentIndex().row());
}

void RecordListView::keyPressEvent(QKeyEvent *event) {
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    const int key = event->key();
    // Arrow keys can carry the keypad modifier, on macOS for instance; without this the exact
    // comparisons with Alt and with no modifier would fail.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Until a card is current the keys go to QListView, whose arrow keys make one current.
    if (row < 0) {
        QListView::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && (mods & Qt::ShiftModifier))) {
        showActionsMenu(row, viewport()->mapToGlobal(cardRect(row).center()));
        return;
    }
    if (style_.reorderable && mods == Qt::AltModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        const bool up = key == Qt::Key_Up;
        // The second number is a gap, counted in the list before the move: gap n lies above row n.
        // Row 3 going up asks for gap 2. Going down it asks for gap 5, since 3 and 4 are the gaps
        // on its own two sides, and it lands in row 4.
        if (up && row > 0) emit moveRequested(row, row - 1);
        else if (!up && row + 1 < model_->rowCount()) emit moveRequested(row, row + 2);
        else return;
        // The moved card stays the current one.
        const int now = up ? row - 1 : row + 1;
        if (now >= 0 && now < model_->rowCount()) {
            // The number is the card's place after the move, so it fits once the receiver has
            // reordered the model within the emit.
            setCurrentIndex(model_->index(now));
            scrollTo(model_->index(now));
        }
        return;
    }
    switch (key) {
    case Qt::Key_Left:
        if (style_.slideActions && mods == Qt::NoModifier) {
            openActions(row);
            focusAction(Action::Edit);
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Escape:
        if (isOpen(row)) {
            closeActions();
            return;
        }
        if (key == Qt::Key_Escape) {
            // With no slide to close, Escape is passed on to the parent widget. Right is simply
            // swallowed.
            event->ignore();
            return;
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        // A key closes the slide and opens the record in one step, while a mouse tap on an open
        // card only closes it.
        if (isOpen(row)) closeActions();
        emit opened(row);
        return;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

// Starts a gesture. The left button does not reach QListView, whose own press handling would
// compete with the slide and the reorder. The state is cleared before the hit test, so a press
// beside the cards leaves press_ invalid and the moves and release that follow go to the base
// class.
void RecordListView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QListView::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    setFocus(Qt::MouseFocusReason);
    press_ = QPersistentModelIndex();
    dragging_ = false;
    reordering_ = false;
    pressAction_ = Action::None;
    // indexAt() answers for the whole item, including the space around the card; the second test
    // narrows it to the card.
    if (!index.isValid() || !cardRect(index.row()).contains(pos)) {
        if (open_.isValid()) closeActions();
        return;
    }
    const int row = index.row();
    if (openRow() >= 0 && openRow() != row) closeActions();
    press_ = QPersistentModelIndex(index);
    pressPos_ = pos;
    // Kept so that a drag carries on from where the card stands instead of jumping.
    pressOffset_ = offsetOf(row);
    pressAction_ = actionAt(row, pos);
    // The handle travels with a slid card, so its rectangle is shifted left by the offset.
    if (style_.reorderable && pressAction_ == Action::None && handleRect(row).translated(-offsetOf(row), 0).contains(pos)) {
        reordering_ = true;
        // No drop line shows until the pointer first moves.
        dropAt_ = -1;
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
    if (currentIndex() != index) setCurrentIndex(index);
    updateRow(row);
}

// Gives a gap from 0 to the row count. With card middles at 50, 150 and 250, y 120 gives gap 1 and
// y 260 gives 3, the end of the list.
int RecordListView::dropPositionAt(int y) const {
    // The gap above the first card whose middle lies below the pointer.
    const int rows = model_->rowCount();
    for (int i = 0; i < rows; ++i) {
        const QRect card = cardRect(i);
        if (y < card.center().y()) return i;
        if (card.top() > viewport()->height()) break;
    }
    return rows;
}

void RecordListView::mouseMoveEvent(QMouseEvent *event) {
    // press_ also turns invalid when the pressed row is removed in mid gesture, which ends the
    // gesture here.
    if (!press_.isValid() || !(event->buttons() & Qt::LeftButton)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int row = press_.row();
    if (reordering_) {
        pointer_ = pos;
        dropAt_ = dropPositionAt(pos.y());
        // Near an edge the list scrolls on.
        if (pos.y() < 20) verticalScrollBar()->setValue(verticalScrollBar()->value() - 20);
        else if (pos.y() > viewport()->height() - 20) verticalScrollBar()->setValue(verticalScrollBar()->value() + 20);
        // The whole viewport is repainted because the line and the lifted card cross other rows.
        viewport()->update();
        return;
    }
    const QPoint d = pos - pressPos_;
    // A slide needs the platform's drag distance and more travel sideways than up or down. With a
    // distance of 10, 12 across and 5 down starts one, 12 across and 15 down does not. Once
    // started it stays a slide whatever the direction.
    if (!dragging_ && style_.slideActions && std::abs(d.x()) >= QApplication::startDragDistance() &&
        std::abs(d.x()) > std::abs(d.y())) {
        dragging_ = true;
        // The press no longer belongs to an action, so the release cannot run one.
        pressAction_ = Action::None;
        updateRow(row);
    }
    // Moving left uncovers more: from a closed card, 70 to the left gives offset 70; from 200, 60
    // to the right gives 140.
    if (dragging_) setOffset(row, pressOffset_ - d.x());
}

void RecordListView::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !press_.isValid()) {
        QListView::mouseReleaseEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int row = press_.row();
    const Action pressed = pressAction_;
    const bool wasDragging = dragging_;
    const bool wasReordering = reordering_;
    // The state is cleared before anything is emitted, so a handler finds no press in progress.
    // dragging_ must be false before openActions() too, or placeActionButtons() would keep the
    // buttons hidden.
    press_ = QPersistentModelIndex();
    dragging_ = false;
    reordering_ = false;
    pressAction_ = Action::None;
    updateRow(row);
    if (wasReordering) {
        // Gaps row and row + 1 are the two sides of the card itself: for row 2, gaps 2 and 3 leave
        // the list alone and gap 4 asks for a move below row 3.
        const int to = dropPositionAt(pos.y());
        dropAt_ = -1;
        viewport()->setCursor(Qt::PointingHandCursor);
        viewport()->update();
        // Dropped where it was: nothing moves.
        if (to != row && to != row + 1) emit moveRequested(row, to);
        return;
    }
    if (wasDragging) {
        // Half way decides: with a reveal of 200, offset 100 springs open and 99 closes.
        if (offset_ * 2 >= revealWidth(row)) openActions(row);
        else closeActions();
        return;
    }
    if (pressed != Action::None) {
        // The release must be on the action that was pressed, so sliding off it cancels.
        if (actionAt(row, pos) == pressed) runAction(row, pressed);
        return;
    }
    if (isOpen(row)) {  // a tap on an open card closes it
        closeActions();
        return;
    }
    if (indexAt(pos).row() == row && cardRect(row).contains(pos)) emit opened(row);
}

// Qt sends this in place of the second press; without it the second release would find no pressed
// row and a quick second tap would be lost.
void RecordListView::mouseDoubleClickEvent(QMouseEvent *event) {
    // A second click is a second press, never an edit.
    mousePressEvent(event);
}

void RecordListView::contextMenuEvent(QContextMenuEvent *event) {
    int row = -1;
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QModelIndex index = indexAt(event->pos());
        row = index.isValid() ? index.row() : -1;
    } else if (currentIndex().isValid()) {
        row = currentIndex().row();
    }
    if (row < 0) return;
    showActionsMenu(row, event->globalPos());
}

void RecordListView::updateGeometries() {
    QListView::updateGeometries();
    placeActionButtons();
    // The free space below the last card scrolls with the list.
    if (style_.bottomSpace <= 0 || model_->rowCount() == 0) return;
    // QListView has just set a range for the cards alone, so this has to come after it. With
    // contents 1000 high, 70 of space and a viewport of 600 the maximum is 470; a short list gives
    // a negative number, held at 0.
    const int needed = contentsSize().height() + style_.bottomSpace - viewport()->height();
    verticalScrollBar()->setRange(0, std::max(0, needed));
}

// Worked out anew from the last pointer position, so after a scroll or a move it names the card
// now under a still pointer. During a slide or a reorder no card counts as hovered.
int RecordListView::hoverRow() const {
    if (!pointerIn_ || reordering_ || dragging_) return -1;
    const QModelIndex index = indexAt(pointer_);
    return index.isValid() && cardRect(index.row()).contains(pointer_) ? index.row() : -1;
}

bool RecordListView::viewportEvent(QEvent *event) {
    // Tool tips and "What's this" of the rows: none.
    if (event->type() == QEvent::ToolTip || event->type() == QEvent::WhatsThis) return true;
    // Taken before the event is handled and compared with the row afterwards, so both the card
    // left and the card entered are repainted, and nothing is when they are the same.
    const int hovered = hoverRow();
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        pointer_ = static_cast<QHoverEvent *>(event)->position().toPoint();
        pointerIn_ = true;
        break;
    case QEvent::MouseMove:
        pointer_ = static_cast<QMouseEvent *>(event)->position().toPoint();
        pointerIn_ = true;
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        pointerIn_ = false;
        break;
    default:
        break;
    }
    const bool result = QListView::viewportEvent(event);
    if (const int now = hoverRow(); now != hovered) {
        updateRow(hovered);
        updateRow(now);
    }
    return result;
}

void RecordListView::paintEvent(QPaintEvent *event) {
    QListView::paintEvent(event);
    // dropAt_ is 0 or more only while a card is being dragged to a new place; otherwise the base
    // painting is all there is.
    if (dropAt_ < 0 || model_->rowCount() == 0) return;
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    // Where the dragged card will land: a line in the gap, in the theme's
    // focus colour (3:1 on the page).
    const int gap = style_.gapAbove + style_.gapBelow;
    // The middle of the gap: with 16 between cards and the next card's top at 116, y is 108 and
    // the line, 4 high, runs from 106 to 110. The end of the list has no next card, so it is
    // measured from the last one's bottom.
    const int y = dropAt_ < model_->rowCount() ? cardRect(dropAt_).top() - gap / 2
                                               : cardRect(model_->rowCount() - 1).bottom() + gap / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(AppThemes::current().focusRing);
    p.drawRoundedRect(QRectF(0, y - 2, viewport()->width(), 4), 2, 2);
    // The dragged card itself, under the pointer.
    const int row = liftedRow();
    if (row < 0) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Shifted by the pointer's vertical travel since the press, so the card keeps its column and
    // stays under the point where it was gripped.
    option.rect = visualRect(press_).translated(0, pointer_.y() - pressPos_.y());
    option.state &= ~QStyle::State_MouseOver;
    // Set around this one call, so that the ordinary pass over the rows is not taken for the
    // lifted card.
    paintingLifted_ = true;
    delegate_->paint(&p, option, press_);
    paintingLifted_ = false;
}

}  // namespace orrin
