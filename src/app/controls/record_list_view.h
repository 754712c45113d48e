#pragma once
// The view of a record list: one painted card per row of a RecordListModel
// (RecordCardDelegate), laid out top to bottom, painting only the rows on
// screen.
//
// A tap on a card opens its record (opened). With slide actions, the mouse
// drags a card to the left (press, move, release): released past half of the
// way it stays open over "Edit" and "Delete", which together take half of
// the card's width, else it slides back; a tap on an open card closes it.
// One card is open at a time.
//
// Keyboard: the view is one Tab stop; Up and Down move between the cards,
// Enter or Space opens the current one. Left slides the current card open
// and puts the focus on "Edit"; Left and Right then move between the two
// actions, Enter or Space runs the focused one, Right from "Delete" or
// Escape closes the card. The context menu (right click, the Menu key,
// Shift+F10) offers "Edit" and "Delete" too. In a reorderable list Alt+Up
// and Alt+Down move the current card, and dragging its handle moves it
// where the line shown while dragging marks.
#include "app/controls/record_card_delegate.h"

#include <QListView>
#include <QPersistentModelIndex>

class QMenu;
class QPushButton;

namespace orrin {

class RecordListModel;

// The object names of the slide action buttons.
inline constexpr char kEditActionObjectName[] = "editAction";
inline constexpr char kDeleteActionObjectName[] = "deleteAction";

class RecordListView : public QListView {
    Q_OBJECT
public:
    enum class Action { None, Edit, Delete };

    RecordListView(RecordListModel *model, const RecordListStyle &style, QWidget *parent = nullptr);

    RecordListModel *recordModel() const { return model_; }
    const RecordListStyle &listStyle() const { return style_; }
    RecordCardDelegate *cardDelegate() const { return delegate_; }

    // The card of `row` in viewport coordinates (its box, without the gaps).
    QRect cardRect(int row) const;
    // The two actions under an open card (viewport coordinates).
    QRect editRect(int row) const;
    QRect deleteRect(int row) const;
    QRect handleRect(int row) const;
    // The actions' labels as shown ("Edit", or "EDIT" in capitals).
    QString editLabel() const;
    QString deleteLabel() const;

    // The open card (-1: none) and how far it is slid, 0 to revealWidth().
    int openRow() const;
    int offsetOf(int row) const;
    int revealWidth(int row) const;
    bool isOpen(int row) const { return openRow() == row && offsetOf(row) > 0; }
    void openActions(int row);
    void closeActions();
    // The actions of the open card as buttons over it, named "Edit" and
    // "Delete" (shown while a card is fully open, for the keyboard and for
    // assistive technology).
    QPushButton *editButton() const { return editButton_; }
    QPushButton *deleteButton() const { return deleteButton_; }
    // The action that holds the keyboard focus on the open card.
    Action focusedAction() const;
    // The row being pressed (its pressed look), -1 when none.
    int pressedRow() const;

    // Where a handle drag would drop now (-1 while none runs).
    int dropPosition() const { return dropAt_; }
    // The card lifted by a handle drag (-1 while none runs); while it is
    // dragged it follows the pointer, faint in its old place.
    int liftedRow() const { return reordering_ && press_.isValid() ? press_.row() : -1; }
    bool paintingLiftedCard() const { return paintingLifted_; }
    // The card under the pointer now, which alone shows the hover look (-1:
    // none, and none while a card is dragged).
    int hoverRow() const;

    // Makes `row` the current one and scrolls it into view (a record just added).
    void showRecord(int row);

    // Does what choosing `row` does: None opens it as a tap does, Edit and
    // Delete run its slide action as its buttons do (for assistive technology).
    void activateRow(int row, Action action = Action::None);

    // The context menu of `row` at `globalPos`; it deletes itself when it closes.
    QMenu *showActionsMenu(int row, const QPoint &globalPos);

signals:
    void opened(int row);
    void editRequested(int row);
    void deleteRequested(int row);
    // A card to move from `from` to the gap before `to` (counted before the removal).
    void moveRequested(int from, int to);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool viewportEvent(QEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setOffset(int row, int offset);
    void runAction(int row, Action action);
    void focusAction(Action action);
    void placeActionButtons();
    Action actionAt(int row, const QPoint &pos) const;
    int dropPositionAt(int y) const;
    void updateRow(int row);

    RecordListModel *model_;
    RecordListStyle style_;
    RecordCardDelegate *delegate_;
    QPersistentModelIndex open_;
    int offset_ = 0;
    QPushButton *editButton_ = nullptr;
    QPushButton *deleteButton_ = nullptr;
    // Mouse state.
    QPersistentModelIndex press_;
    QPoint pressPos_;
    int pressOffset_ = 0;
    Action pressAction_ = Action::None;
    bool dragging_ = false;
    bool reordering_ = false;
    int dropAt_ = -1;
    // The pointer over the viewport, while it is there.
    QPoint pointer_;
    bool pointerIn_ = false;
    bool paintingLifted_ = false;
};

}  // namespace orrin
