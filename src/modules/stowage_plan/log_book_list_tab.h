#pragma once
// The "List" tab of a stowage port: the port's entries as cards, the value
// above the parameter name, in the order of the list (RecordListView, one
// painted card per entry). A card slides sideways to "EDIT" and "DELETE"
// (or opens them from its context menu); it is moved by dragging its
// handle, or with Alt+Up and Alt+Down while it is the current card.
// A stored list that cannot be read shows a message instead of cards.
#include "app/controls/record_list_model.h"
#include "app/controls/record_list_view.h"

#include <QWidget>

class QLabel;

namespace orrin {

class LogBookItemsController;

class LogBookListTab : public QWidget {
    Q_OBJECT
public:
    explicit LogBookListTab(LogBookItemsController *controller, QWidget *parent = nullptr);

    RecordListView *listView() const { return view_; }
    RecordListModel *listModel() const { return model_; }
    int entryCount() const { return model_->rowCount(); }
    QLabel *unreadableMessage() const { return unreadable_; }
    // Where a drag would drop now (-1 while no drag runs).
    int dropPosition() const { return view_->dropPosition(); }

    // The card actions.
    void editEntry(int position);
    void deleteEntry(int position);

private:
    void rebuild();

    LogBookItemsController *controller_;
    QLabel *unreadable_;
    RecordListModel *model_;
    RecordListView *view_;
};

}  // namespace orrin
