/*
 * Makes a tool button checkable and describes it to assistive technology through an accessibility
 * factory. The first button built installs that factory, once per process. The interface it makes
 * keeps no state of its own: name, selection and enabled state are read from the button at each
 * call.
 */
#include "app/controls/page_tab_button.h"
#include "app/controls/return_press.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace orrin {

namespace {

class PageTabAccessible : public QAccessibleWidget {
public:
    explicit PageTabAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::PageTab) {}
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (s.isEmpty() && t == QAccessible::Name) s = button()->text();
        return s;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        // The press action comes ahead of the base class's own actions and is left out while the
        // tab is disabled.
        if (button()->isEnabled()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override {
        if (name == pressAction()) {
            // Selecting a tab never unselects it.
            if (!button()->isChecked()) button()->click();
            // A press on a tab already checked counts as handled and does not reach the base
            // class.
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *pageTabAccessible(const QString &, QObject *object) {
    if (auto *tab = qobject_cast<PageTabButton *>(object)) return new PageTabAccessible(tab);
    // Null leaves the object to the other installed factories.
    return nullptr;
}

}  // namespace

PageTabButton::PageTabButton(QWidget *parent) : QToolButton(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(pageTabAccessible);
        return true;
    }();
    (void)installed;
    setCheckable(true);
    pressOnReturn(this);
}

}  // namespace orrin
