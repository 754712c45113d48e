/*
 * Filters a button's key presses so that one plain Return or Enter runs one click. The filter
 * object is a child of the button it watches and is deleted with it.
 */
#include "app/controls/return_press.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

namespace orrin {

namespace {

bool isReturn(const QKeyEvent *key) {
    // The keypad's Enter arrives with KeypadModifier set, so that bit is masked out; Ctrl+Return
    // still fails the test.
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Whether the button answers Return itself (a dialog's default button).
bool takesReturnItself(const QAbstractButton *button) {
    const auto *push = qobject_cast<const QPushButton *>(button);
    return push && (push->autoDefault() || push->isDefault());
}

class ReturnPress : public QObject {
public:
    explicit ReturnPress(QAbstractButton *button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != button_ || event->type() != QEvent::KeyPress) return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isReturn(key) || !button_->isEnabled()) return false;
        if (key->isAutoRepeat()) {  // a held key: one press only
            key->accept();
            return true;
        }
        // Returning false lets the push button handle the key. The repeat test comes first, so a
        // held key is swallowed for such buttons too.
        if (takesReturnItself(button_)) return false;
        button_->click();
        key->accept();
        return true;
    }

private:
    QAbstractButton *button_;
};

}  // namespace

void pressOnReturn(QAbstractButton *button) {
    if (!button || button->findChild<ReturnPress *>(QString(), Qt::FindDirectChildrenOnly)) return;
    button->installEventFilter(new ReturnPress(button));
}

}  // namespace orrin
