/*
 * Presents a RecordListView to assistive technology as a list of rows, with the slide buttons as
 * children of the open card's row. Qt gets the interfaces of the list and the buttons from one
 * factory, while the list builds its row interfaces itself, on demand, and remembers them by row
 * number. When rows are inserted, removed or moved, or the model is reset or laid out anew, the
 * remembered ones are released because the numbers may no longer fit. Actions travel back through
 * the view: a row queues a call to activateRow, a button is clicked.
 */
#include "app/controls/record_list_accessible.h"

#include "app/controls/record_list_model.h"
#include "app/controls/record_list_view.h"
#include "app/translations/app_translations.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <atomic>

namespace orrin {

namespace {

// Raised and lowered by the constructor and destructor of the row interface, so the count shows
// whether released rows are really gone.
std::atomic<int> liveRows{0};

// A fixed key, the same in every language; the translated wording comes from localizedActionName.
const QString &editActionName() {
    static const QString name = QStringLiteral("Edit");
    return name;
}

const QString &deleteActionName() {
    static const QString name = QStringLiteral("Delete");
    return name;
}

// No QObject stands behind a row, so Qt cannot tie the interface to an object's life; the list
// registers it and deletes it. The view is held by a guarded pointer and the row by a persistent
// index, so an interface that outlives either one turns invalid instead of dangling. Methods that
// reach into the view check for that first.
class RecordRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RecordRowAccessible(RecordListView *view, const QModelIndex &index) : view_(view), index_(index) { ++liveRows; }
    ~RecordRowAccessible() override { --liveRows; }

    bool isValid() const override { return view_ && index_.isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override {
        if (!view_) return nullptr;
        QWidget *top = view_->window();
        return top ? top->windowHandle() : nullptr;
    }

    QAccessibleInterface *parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    // While the card is slid open, its two actions are its children: the
    // focus on "Edit" or "Delete" is inside the named card.
    QList<QPushButton *> actionButtons() const {
        // Only the row that is open has children, since both buttons are shared by the whole list.
        if (!isValid() || view_->openRow() != index_.row()) return {};
        QList<QPushButton *> out;
        for (QPushButton *b : {view_->editButton(), view_->deleteButton()})
            if (b && b->isVisible()) out << b;
        return out;
    }
    QAccessibleInterface *child(int index) const override {
        const auto buttons = actionButtons();
        return index >= 0 && index < buttons.size() ? QAccessible::queryAccessibleInterface(buttons[index]) : nullptr;
    }
    int childCount() const override { return int(actionButtons().size()); }
    // Compares the objects behind the interfaces with the buttons, in the order child() uses, so
    // the two agree on positions.
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child) return -1;
        const auto buttons = actionButtons();
        for (int i = 0; i < buttons.size(); ++i)
            if (child->object() == buttons[i]) return i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        for (QPushButton *b : actionButtons())
            if (QRect(b->mapToGlobal(QPoint(0, 0)), b->size()).contains(x, y)) return QAccessible::queryAccessibleInterface(b);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override {
        for (QPushButton *b : actionButtons())
            if (b->hasFocus()) return QAccessible::queryAccessibleInterface(b);
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
        case QAccessible::Name: {
            const QString spoken = index_.data(Qt::AccessibleTextRole).toString();
            // The display text stands in when the model gives no wording of its own for speech.
            return spoken.isEmpty() ? index_.data(Qt::DisplayRole).toString() : spoken;
        }
        case QAccessible::Description:
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect card = view_->cardRect(index_.row());
        if (card.isNull()) return {};
        QWidget *port = view_->viewport();
        // Card rects are in the viewport's coordinates, while an accessible rect is in those of
        // the screen.
        return QRect(port->mapToGlobal(card.topLeft()), card.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        const bool current = view_->currentIndex() == QModelIndex(index_);
        if (view_->selectionModel() && view_->selectionModel()->isSelected(index_)) s.selected = true;
        if (current) s.active = true;
        // With the focus on a slide button, the row stays active but is not focused; the button
        // reports the focus itself.
        if (current && view_->hasFocus()) s.focused = true;
        const QRect card = view_->cardRect(index_.row());
        // Still a valid row, merely scrolled out of view; a card that shows in part does not count
        // as offscreen.
        if (!card.intersects(view_->viewport()->rect())) {
            s.offscreen = true;
        }
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        // Qt reaches the action interface through this call. The cast has to be explicit: with two
        // base classes, a plain `this` turned into void * would carry the address of the wrong
        // one.
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        // The first is the default action.
        QStringList names{pressAction()};
        // doAction makes the same check, so asking by name for an action that is not listed does
        // nothing.
        if (view_ && view_->listStyle().slideActions) names << editActionName() << deleteActionName();
        return names;
    }

    QString localizedActionName(const QString &name) const override {
        if (name == editActionName()) return t("log_book_list_edit");
        if (name == deleteActionName()) return t("list_action_delete");
        return QAccessibleActionInterface::localizedActionName(name);
    }

    QString localizedActionDescription(const QString &name) const override {
        if (name == pressAction()) return t("record_action_open");
        if (name == editActionName()) return t("record_action_edit");
        if (name == deleteActionName()) return t("record_action_delete");
        return {};
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    void doAction(const QString &name) override {
        if (!isValid()) return;
        // A press maps to Action::None, the plain activation of the row.
        RecordListView::Action action;
        if (name == pressAction()) action = RecordListView::Action::None;
        else if (name == editActionName() && view_->listStyle().slideActions) action = RecordListView::Action::Edit;
        else if (name == deleteActionName() && view_->listStyle().slideActions) action = RecordListView::Action::Delete;
        else return;
        // After the call returns: the action may change the list, open a
        // screen or ask a question, and the caller waits for its answer.
        QPointer<RecordListView> view = view_;
        // Follows the row if the list changes before the queued call runs: with a row inserted
        // above, row 3 is activated as row 4. If the row has been removed, the index is invalid
        // and nothing happens.
        const QPersistentModelIndex target = index_;
        // Captures copies and not `this`, because a change in the list may delete this interface
        // before the call is due.
        QMetaObject::invokeMethod(
            view.data(),
            [view, target, action] {
                if (view && target.isValid()) view->activateRow(target.row(), action);
            },
            Qt::QueuedConnection);
    }

    int row() const { return index_.isValid() ? index_.row() : -1; }

private:
    QPointer<RecordListView> view_;
    QPersistentModelIndex index_;
};

// Owns the set of row interfaces. It is no QObject, so its connections hang on guard_ as their
// context object: once that is destroyed, the lambda holding `this` can no longer be called.
class RecordListAccessible : public QAccessibleWidget {
public:
    explicit RecordListAccessible(RecordListView *view) : QAccessibleWidget(view, QAccessible::List), guard_(new QObject) {
        // The signals are taken from the model the view has at this moment, so the view needs its
        // model before the interface is made.
        QAbstractItemModel *model = view->model();
        auto drop = [this] { releaseRows(); };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, guard_.get(), drop);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, guard_.get(), drop);
        QObject::connect(model, &QAbstractItemModel::rowsMoved, guard_.get(), drop);
        QObject::connect(model, &QAbstractItemModel::modelReset, guard_.get(), drop);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, guard_.get(), drop);
    }
    ~RecordListAccessible() override { releaseRows(); }

    RecordListView *view() const { return static_cast<RecordListView *>(widget()); }

    int rowCount() const { return view()->model() ? view()->model()->rowCount() : 0; }

    // The rows only, as with Qt's own item views: the slide action buttons
    // are reached through the row's actions, or by the focus while shown.
    int childCount() const override { return rowCount(); }

    // Returns the same interface for a row until the rows change. A remembered id may have been
    // dropped by Qt in the meantime; the lookup then gives null, and a new interface takes its
    // place in the table.
    QAccessibleInterface *child(int index) const override {
        const int rows = rowCount();
        if (index < 0 || index >= rows) return nullptr;
        if (const auto it = rows_.constFind(index); it != rows_.constEnd()) {
            if (QAccessibleInterface *cached = QAccessible::accessibleInterface(*it)) return cached;
        }
        auto *row = new RecordRowAccessible(view(), view()->model()->index(index, 0));
        // Registering hands the interface over to Qt's cache, so the table keeps the id and not
        // the pointer.
        rows_.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child) return -1;
        if (auto *row = dynamic_cast<const RecordRowAccessible *>(child)) {
            // The parent is compared as well, so a row of another list is not taken for one of
            // this list.
            return row->isValid() && row->parent() == this ? row->row() : -1;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override {
        RecordListView *v = view();
        const QPoint local = v->viewport()->mapFromGlobal(QPoint(x, y));
        if (v->viewport()->rect().contains(local)) {
            // A slide action over an open card is a child of that card's row.
            if (v->openRow() >= 0)
                for (QPushButton *button : {v->editButton(), v->deleteButton()}) {
                    if (button && button->isVisible() && button->geometry().contains(local)) return child(v->openRow());
                }
            const QModelIndex at = v->indexAt(local);
            // The space between two cards belongs to a row but not to its card, so a point there
            // meets no child.
            if (at.isValid() && v->cardRect(at.row()).contains(local)) return child(at.row());
        }
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override {
        RecordListView *v = view();
        // While the list itself has the focus, the child in question is the current row.
        if (v->hasFocus() && v->currentIndex().isValid()) return child(v->currentIndex().row());
        // The focus on a slide action: inside the open card's row.
        for (QPushButton *b : {v->editButton(), v->deleteButton()})
            if (b && b->hasFocus() && v->openRow() >= 0) return child(v->openRow());
        return QAccessibleWidget::focusChild();
    }

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty()) return view()->accessibleName();
        return own;
    }

private:
    // Empties the table before deleting, so a lookup made in between finds no id that is about to
    // go. Ids Qt no longer knows are passed over.
    void releaseRows() {
        const auto ids = rows_;
        rows_.clear();
        for (QAccessible::Id id : ids) {
            if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
        }
    }

    std::unique_ptr<QObject> guard_;
    // Keyed by row number and therefore good only until the next change of the rows. Mutable
    // because child() is const and fills it.
    mutable QHash<int, QAccessible::Id> rows_;
};

// A slide action button ("Edit", "Delete") over an open card: a push button
// whose parent is the row of that card, not the list's viewport (which is no
// child of the list), so the focus on it lands inside the named card.
class SlideActionAccessible : public QAccessibleWidget {
public:
    SlideActionAccessible(QPushButton *button, RecordListView *view)
        : QAccessibleWidget(button, QAccessible::Button), view_(view) {}

    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }

    // Leads from the button to the row of the open card, which the list builds if it does not
    // exist yet. With no card open the parent is the list itself.
    QAccessibleInterface *parent() const override {
        if (!view_) return QAccessibleWidget::parent();
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view_.data());
        const int row = view_->openRow();
        if (list && row >= 0) {
            if (QAccessibleInterface *card = list->child(row)) return card;
        }
        return list;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString own = QAccessibleWidget::text(t);
            return own.isEmpty() ? button()->text() : own;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &name) override {
        if (name == pressAction()) {
            // The press is listed at all times, so a hidden or disabled button is ruled out here
            // instead; the request then ends without a click.
            if (button()->isVisible() && button()->isEnabled()) button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QPointer<RecordListView> view_;
};

// Recognises a slide button by its object name and its place: its parent has to be a widget whose
// own parent is a RecordListView. A button of that name elsewhere gives null and is left to Qt's
// usual handling.
RecordListView *listOfSlideAction(QObject *object) {
    auto *button = qobject_cast<QPushButton *>(object);
    if (!button) return nullptr;
    const QString name = button->objectName();
    if (name != QLatin1String(kEditActionObjectName) && name != QLatin1String(kDeleteActionObjectName)) return nullptr;
    QWidget *port = button->parentWidget();
    return port ? qobject_cast<RecordListView *>(port->parentWidget()) : nullptr;
}

QAccessibleInterface *recordListFactory(const QString &, QObject *object) {
    // The list is tried first, then its buttons. Row interfaces do not come from here, as they
    // have no object to ask for.
    if (auto *view = qobject_cast<RecordListView *>(object)) return new RecordListAccessible(view);
    if (RecordListView *view = listOfSlideAction(object))
        return new SlideActionAccessible(static_cast<QPushButton *>(object), view);
    return nullptr;
}

}  // namespace

// Safe to call repeatedly, as the static runs its initialiser once. It has to run before Qt is
// first asked for a list's interface, because Qt keeps the one it made for an object.
void installRecordListAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(recordListFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

int liveRecordRowInterfaces() { return liveRows.load(); }

bool isRecordListInterface(QAccessibleInterface *iface) {
    // Row interfaces give false, and so does null, since a dynamic_cast of a null pointer yields
    // null.
    return dynamic_cast<RecordListAccessible *>(iface) != nullptr || dynamic_cast<SlideActionAccessible *>(iface) != nullptr;
}

}  // namespace orrin
