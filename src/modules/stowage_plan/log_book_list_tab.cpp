/*
 * Shows the entries of one port as rows of a record list and passes the user's edit, delete and
 * move requests back to the controller. Data runs in a circle: a request changes the controller's
 * observables, their changed signal runs rebuild, and rebuild hands the model a fresh set of rows.
 * The view reports positions, not entries, so the edit and delete handlers check the position
 * against the current list and pass the entry along with it.
 */
#include "modules/stowage_plan/log_book_list_tab.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "modules/stowage_plan/log_book_item_dialog.h"
#include "modules/stowage_plan/log_book_items_controller.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace orrin {

namespace {
RecordListStyle entryListStyle() {
    RecordListStyle s;
    s.kind = RecordCardKind::Entry;
    s.minHeight = 0;
    s.gapBelow = 12;  // 6 above and 6 below each card
    s.slideActions = true;
    s.capitalLabels = true;
    s.reorderable = true;
    return s;
}
}  // namespace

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

    model_ = new RecordListModel(this);
    model_->setRowHint(t("log_book_row_hint"));
    view_ = new RecordListView(model_, entryListStyle(), this);
    view_->setObjectName(QStringLiteral("logBookList"));
    view_->setAccessibleName(QStringLiteral("Entries"));
    col->addWidget(view_, 1);
    connect(view_, &RecordListView::editRequested, this, &LogBookListTab::editEntry);
    connect(view_, &RecordListView::deleteRequested, this, &LogBookListTab::deleteEntry);
    connect(view_, &RecordListView::moveRequested, this,
            [this](int from, int to) { controller_->moveLogBookItem(from, to); });

    // keptUnreadableCount is a plain count and no observable, so a change of it alone does not run
    // rebuild.
    connect(&controller_->logBookItems, &ObservableBase::changed, this, &LogBookListTab::rebuild);
    connect(&controller_->listUnreadable, &ObservableBase::changed, this, &LogBookListTab::rebuild);
    // The signals tell of later changes only, so the first fill is done by hand. It needs the
    // label and the model made above.
    rebuild();
}

void LogBookListTab::rebuild() {
    // The whole list unreadable, or some of its elements: said above the list.
    const bool some = !controller_->listUnreadable() && controller_->keptUnreadableCount() > 0;
    unreadable_->setText(t(some ? "stowage_plan_list_entries_kept" : "stowage_plan_list_unreadable"));
    unreadable_->setVisible(controller_->listUnreadable() || some);
    const QList<LogBookItem> &items = controller_->logBookItems();
    std::vector<RecordRow> rows;
    rows.reserve(std::size_t(items.size()));
    for (const LogBookItem &item : items) {
        // The key joins id, creation time, name and value, so an entry whose value is edited gets
        // a new key even though its id stays.
        RecordRow row;
        // An entry keeps its row while it moves; equal entries are told apart by the model.
        row.key = QString::number(item.id) + QLatin1Char('|') + item.created.toString(Qt::ISODateWithMs) +
                  QLatin1Char('|') + item.select + QLatin1Char('|') + item.desc;
        row.id = item.id;
        row.title = item.desc;
        row.subtitle = item.select;
        row.spokenName = item.desc + QStringLiteral(", ") + item.select;
        rows.push_back(std::move(row));
    }
    model_->setRows(std::move(rows));
}

void LogBookListTab::editEntry(int position) {
    const QList<LogBookItem> &items = controller_->logBookItems();
    if (position < 0 || position >= items.size()) return;
    showEditItemDialog(controller_, position, items[position], window());
}

void LogBookListTab::deleteEntry(int position) {
    const QList<LogBookItem> &items = controller_->logBookItems();
    if (position < 0 || position >= items.size()) return;
    // A copy, not a reference into the list: the answer comes later, when the list may have been
    // replaced, and the lambda needs its own entry to compare.
    const LogBookItem item = items[position];
    // Becomes null when the controller is destroyed, so a confirmation after that does nothing.
    QPointer<LogBookItemsController> controller(controller_);
    DeleteConfirmDialog::open([controller, position, item] {
        if (!controller) return;
        // A false result with a readable list gets no toast here.
        if (controller->deleteLogBookItem(position, item))
            Toasts::success(kDeletedMessage);
        else if (controller->listUnreadable())
            Toasts::error(t("stowage_plan_list_unreadable"));
    });
}

}  // namespace orrin
