/*
 * Joins a card list to a page: the model holds the rows, the view reports taps and slide actions
 * by row number, and the page looks the row up and hands it to the handler a subclass overrides.
 * The empty state and the list share the body, one shown at a time. showRows() chooses between
 * them and finds a newly added record by comparing the keys before and after.
 */
#include "app/controls/record_list_page.h"
#include "app/controls/return_press.h"

#include "app/controls/empty_state.h"
#include "app/controls/floating_add_button.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"

#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace orrin {

namespace {

PageFrameOptions listFrame() {
    PageFrameOptions o;
    o.barStyle = AppBarStyle::Card;
    o.padding = QMargins(16, 0, 16, 16);
    o.scrollable = false;
    return o;
}
}  // namespace

RecordListStyle slideActionListStyle(bool capitalLabels) {
    RecordListStyle s;
    s.slideActions = true;
    s.capitalLabels = capitalLabels;
    return s;
}

RecordListPage::RecordListPage(const QString &title, const QString &emptyTitle, const QString &emptySubtitle,
                               const QString &addName, QWidget *parent, const RecordListStyle &style)
    : CalculatorPage(title, listFrame(), parent) {
    empty_ = new EmptyState(emptyTitle, emptySubtitle, body());
    addToBody(empty_, 1);

    model_ = new RecordListModel(this);
    if (style.slideActions) model_->setRowHint(t("record_row_hint"));
    view_ = new RecordListView(model_, style, body());
    view_->setAccessibleName(title);
    addToBody(view_, 1);
    view_->hide();
    // The handler gets a reference into the model's own rows, so it holds only until the list next
    // changes.
    connect(view_, &RecordListView::opened, this, [this](int row) { onOpen(model_->row(row)); });
    connect(view_, &RecordListView::editRequested, this, [this](int row) { onEdit(model_->row(row)); });
    connect(view_, &RecordListView::deleteRequested, this, [this](int row) { onDelete(model_->row(row)); });

    add_ = new FloatingAddButton(addName, this);
    add_->setObjectName(QStringLiteral("addRecord"));
    connect(add_, &QPushButton::clicked, this, [this] { onAdd(); });
    add_->raise();
    chainTabOrder();
}

void RecordListPage::showRows(std::vector<RecordRow> rows) {
    const bool empty = rows.empty();
    // After the first list, a row whose key was not listed before is a
    // record just added: it is shown and becomes the current row.
    QSet<QString> listed;
    // Read before setRows() replaces the rows. On the first call nothing is collected, or else the
    // page would open with its first row treated as new.
    if (listedOnce_) {
        listed.reserve(model_->rowCount());
        for (const RecordRow &row : model_->rows()) listed.insert(row.key);
    }
    model_->setRows(std::move(rows));
    empty_->setVisible(empty);
    view_->setVisible(!empty);
    add_->raise();
    if (listedOnce_) {
        for (int i = 0; i < model_->rowCount(); ++i) {
            if (listed.contains(model_->row(i).key)) continue;
            view_->showRecord(i);
            // Only the topmost new row is shown when several arrive together.
            break;
        }
    }
    listedOnce_ = true;
}

void RecordListPage::chainTabOrder() {
    // Reading order: the app bar's controls, the list, then the floating add button.
    QWidget *previous = nullptr;
    // Keeps the last widget found that Tab can reach, so the list follows it.
    for (QWidget *w : appBar()->findChildren<QWidget *>())
        if (w->focusPolicy() & Qt::TabFocus) previous = w;
    if (previous) QWidget::setTabOrder(previous, view_);
    QWidget::setTabOrder(view_, add_);
}

void RecordListPage::resizeEvent(QResizeEvent *event) {
    CalculatorPage::resizeEvent(event);
    placeAddButton();
}

void RecordListPage::placeAddButton() {
    // isHidden() asks whether the footer was hidden on purpose, so the answer is right before the
    // page itself is on screen too.
    const int bottom = footer() && !footer()->isHidden() ? footer()->mapTo(this, QPoint(0, 0)).y() : height();
    add_->place(bottom);
}

}  // namespace orrin
