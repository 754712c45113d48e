#pragma once
// The frame of the record lists (ships, ports, tanks): the app bar in the
// card colour, a centred column (padding 16 left, right and below) holding
// either the empty state or the list of cards (RecordListView over a
// RecordListModel: painted cards, 16 apart, 70 free below the last), and a
// floating add button, which stands above the page's footer when it has one.
//
// A screen hands the list its rows (showRows) whenever its box changes; the
// model passes on only what changed. The view's taps and slide actions come
// back as onOpen, onEdit and onDelete with the row concerned.
#include "app/controls/floating_add_button.h"
#include "app/controls/calculator_page.h"
#include "app/controls/record_list_model.h"
#include "app/controls/record_list_view.h"

class QPushButton;

namespace orrin {

class EmptyState;

class RecordListPage : public CalculatorPage {
    Q_OBJECT
public:
    EmptyState *emptyState() const { return empty_; }
    RecordListView *listArea() const { return view_; }
    RecordListView *listView() const { return view_; }
    RecordListModel *listModel() const { return model_; }
    FloatingAddButton *addButton() const { return add_; }
    // The titles of the cards, top to bottom.
    QStringList titles() const { return model_->titles(); }
    int rowCount() const { return model_->rowCount(); }

protected:
    RecordListPage(const QString &title, const QString &emptyTitle, const QString &emptySubtitle,
                   const QString &addName, QWidget *parent, const RecordListStyle &style = {});
    // Makes `rows` the list (none: the empty state shows). A row added since
    // the list before is scrolled into view and made the current row.
    void showRows(std::vector<RecordRow> rows);
    virtual void onAdd() = 0;
    virtual void onOpen(const RecordRow &row) { Q_UNUSED(row); }
    virtual void onEdit(const RecordRow &row) { Q_UNUSED(row); }
    virtual void onDelete(const RecordRow &row) { Q_UNUSED(row); }
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeAddButton();
    void chainTabOrder();
    EmptyState *empty_;
    RecordListModel *model_;
    RecordListView *view_;
    FloatingAddButton *add_;
    bool listedOnce_ = false;
};

// The style of the lists whose cards slide to "Edit" and "Delete".
RecordListStyle slideActionListStyle(bool capitalLabels = false);

}  // namespace orrin
