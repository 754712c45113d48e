#pragma once
// The "List" tab of a stowage port: the port's entries as cards, the value
// above the parameter name, in the order of the list. A card slides sideways
// to "Edit" and "Delete" (or opens them from its context menu); it is moved
// by dragging its handle, or with Alt+Up and Alt+Down while it has focus.
// A stored list that cannot be read shows a message instead of cards.
#include "app/controls/tap_card.h"
#include "data/log_book_item.h"

#include <QList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace orrin {

class LogBookItemsController;
class SlideActionCard;

// One entry: its value (semi-bold, blue) over its parameter (extra-bold), and a drag handle.
class LogBookEntryCard : public TapCard {
    Q_OBJECT
public:
    explicit LogBookEntryCard(const LogBookItem &item, QWidget *parent = nullptr);
    const LogBookItem &item() const { return item_; }
    QLabel *descLabel() const { return desc_; }
    QLabel *selectLabel() const { return select_; }
    QLabel *handle() const { return handle_; }
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    LogBookItem item_;
    QLabel *desc_;
    QLabel *select_;
    QLabel *handle_;
};

class LogBookListTab : public QWidget {
    Q_OBJECT
public:
    explicit LogBookListTab(LogBookItemsController *controller, QWidget *parent = nullptr);

    // The cards shown now, top to bottom.
    QList<SlideActionCard *> cards() const { return cards_; }
    LogBookEntryCard *entryCard(int position) const;
    QLabel *unreadableMessage() const { return unreadable_; }
    QScrollArea *listArea() const { return area_; }
    // Where a drag would drop now (-1 while no drag runs).
    int dropPosition() const { return dropAt_; }
    // The line that shows where a dragged card will land (shown while dragging).
    QWidget *dropLine() const { return dropLine_; }

    // The card actions.
    void editEntry(int position);
    void deleteEntry(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    int positionOfCard(const QObject *cardOrHandle) const;
    int dropPositionAt(int columnY) const;
    void showDropLine(int position);

    LogBookItemsController *controller_;
    QLabel *unreadable_;
    QScrollArea *area_;
    QWidget *column_;
    QVBoxLayout *columnLayout_;
    QWidget *dropLine_;
    QList<SlideActionCard *> cards_;
    int dragFrom_ = -1;
    int dropAt_ = -1;
};

}  // namespace orrin
