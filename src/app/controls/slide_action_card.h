#pragma once
// A list card that slides sideways to reveal its two actions, "Edit" on
// primaryBlue and "Delete" on errorRed, which together take half of the
// card's width at its trailing end.
//
// The mouse drags the card to the left (press, move, release); released past
// half of the way it stays open, else it slides back. A tap on an open card
// closes it instead of opening the record. Without a mouse the same actions
// are reached from the card's context menu (right click, the Menu key or
// Shift+F10), or by Left arrow, which opens the card and moves the focus
// to "Edit"; Right arrow or Escape closes it again.
#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QMenu;
class QPushButton;

namespace orrin {

class SlideActionCard : public QWidget {
    Q_OBJECT
public:
    // Takes `card` (the tap target, e.g. a ListItemCard) as its child.
    SlideActionCard(QAbstractButton *card, std::function<void()> onEdit, std::function<void()> onDelete,
                    QWidget *parent = nullptr);

    QAbstractButton *card() const { return card_; }
    QPushButton *editButton() const { return edit_; }
    QPushButton *deleteButton() const { return delete_; }

    // Shows the two labels in capital letters ("EDIT", "DELETE"); their
    // accessible names stay "Edit" and "Delete".
    void showLabelsInCapitals();

    // How far the card is slid, 0 (closed) to revealWidth() (open).
    int offset() const { return offset_; }
    int revealWidth() const { return width() / 2; }
    bool isOpen() const { return offset_ > 0; }
    void open();
    void close();

    // The context menu with "Edit" and "Delete", shown at `globalPos`; it
    // deletes itself when it closes.
    QMenu *showActionsMenu(const QPoint &globalPos);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setOffset(int offset);
    void placeChildren();
    void runEdit();
    void runDelete();

    QAbstractButton *card_;
    QWidget *actions_;
    QPushButton *edit_;
    QPushButton *delete_;
    std::function<void()> onEdit_;
    std::function<void()> onDelete_;
    int offset_ = 0;
    // Drag state.
    bool pressed_ = false;
    bool dragging_ = false;
    QPointF pressPos_;
    int pressOffset_ = 0;
};

}  // namespace orrin
