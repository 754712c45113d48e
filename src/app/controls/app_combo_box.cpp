#include "app/controls/app_combo_box.h"

#include "app/controls/accessible_overrides.h"
#include "app/theme/app_colors.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace orrin {

namespace {

// A list row without the style's square focus frame: the highlight alone
// marks the row the keys are on.
class PlainRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

// Paints each item as the combo box's own delegate does, then the line
// under the rows marked for one.
class LineBelowDelegate : public QAbstractItemDelegate {
public:
    LineBelowDelegate(AppComboBox *combo, QAbstractItemDelegate *inner)
        : QAbstractItemDelegate(combo), combo_(combo), inner_(inner) {
        inner_->setParent(this);
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        inner_->paint(painter, option, index);
        if (!combo_->hasLineBelow(index.row())) return;
        painter->save();
        painter->setPen(QPen(AppColors::grey, 1));
        const int y = option.rect.bottom();
        painter->drawLine(option.rect.left() + 8, y, option.rect.right() - 8, y);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        return inner_->sizeHint(option, index);
    }

private:
    AppComboBox *combo_;
    QAbstractItemDelegate *inner_;
};

// The combo box as assistive technology sees it. Qt's own interface names a
// combo box by its current text on Linux and offers no focus action; this
// one keeps the name the caller gave (its label), shows the choice as the
// value and adds the focus action to opening and pressing.
class AppComboBoxAccessible : public QAccessibleWidget {
public:
    explicit AppComboBoxAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::ComboBox) {}

    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return combo()->currentIndex() >= 0 ? combo()->currentText() : QString();
        if (t == QAccessible::Description) {
            const QString refusal = accessibleRefusal(combo());
            if (!refusal.isEmpty()) return refusal;
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return combo()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override {
        return index == 0 && combo()->view() ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child && child->object() == combo()->view() ? 0 : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    QStringList actionNames() const override {
        QStringList names{showMenuAction(), pressAction()};
        if (combo()->isEnabled() && combo()->focusPolicy() != Qt::NoFocus) names << setFocusAction();
        return names;
    }
    void doAction(const QString &name) override {
        if (name == setFocusAction()) {
            QAccessibleWidget::doAction(name);
        } else if (name == showMenuAction() || name == pressAction()) {
            if (combo()->view() && combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *appComboBoxAccessible(const QString &, QObject *object) {
    if (auto *combo = qobject_cast<AppComboBox *>(object)) return new AppComboBoxAccessible(combo);
    return nullptr;
}

}  // namespace

AppComboBox::AppComboBox(QWidget *parent) : QComboBox(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(appComboBoxAccessible);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    // The rows are drawn as list rows, not as menu items: a menu item keeps a
    // gutter for a check mark, and under a style sheet it shifts its text into
    // it when highlighted.
    setItemDelegate(new PlainRowDelegate(this));
}

void AppComboBox::markLineBelow(int row) {
    if (linesBelow_.isEmpty()) setItemDelegate(new LineBelowDelegate(this, itemDelegate()));
    linesBelow_.insert(row);
}

void AppComboBox::showPopup() {
    // The highlighted row stands out in the list of either theme: white on
    // the application's blue.
    // The callers' sheets leave the list without a look for the selected row.
    static const QString rule =
        QStringLiteral(" QComboBox QAbstractItemView::item { background: transparent; padding: 6px 12px; }"
                       " QComboBox QAbstractItemView::item:selected { background: %1; color: %2; padding: 6px 12px; }")
            .arg(AppColors::primaryBlue.name(), AppColors::white.name());
    if (!styleSheet().contains(rule)) setStyleSheet(styleSheet() + rule);
    QComboBox::showPopup();
    // The current row is the highlighted one, however the list was opened.
    if (QAbstractItemView *list = view(); list && currentIndex() >= 0) {
        const QModelIndex current = model()->index(currentIndex(), modelColumn(), rootModelIndex());
        list->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        list->scrollTo(current);
    }
}

void AppComboBox::wheelEvent(QWheelEvent *event) {
    if (!hasFocus()) {
        event->ignore();  // the page scrolls
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace orrin
