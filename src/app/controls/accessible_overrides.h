#pragma once
// What assistive technology is told of a widget beyond what Qt's own
// interface for its class says: a refused entry (its message as the
// description; Qt 6.4's accessible states have no "invalid entry"), an expandable section (expandable with
// expanded or collapsed), another role, and a place on screen that is the
// whole widget (a switch is drawn over all of it, where Qt's check box
// interface names the small indicator box only).
//
// Each call keeps Qt's interface for everything else and tells assistive
// technology of the change.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QString>

class QWidget;

namespace orrin {

// An interface that answers as Qt's own interface of the same object does,
// for a subclass to change a few answers. It owns the inner interface.
class ForwardingAccessible : public QAccessibleInterface {
public:
    // `inner`: from qtAccessibleInterface(), for the same object.
    explicit ForwardingAccessible(QAccessibleInterface *inner);
    ~ForwardingAccessible() override;

    bool isValid() const override { return inner_->isValid(); }
    QObject *object() const override { return object_; }
    QWindow *window() const override { return inner_->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return inner_->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return inner_->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return inner_->childAt(x, y); }
    QAccessibleInterface *parent() const override { return inner_->parent(); }
    QAccessibleInterface *child(int index) const override { return inner_->child(index); }
    int childCount() const override { return inner_->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return inner_->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return inner_->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { inner_->setText(t, text); }
    QRect rect() const override { return inner_->rect(); }
    QAccessible::Role role() const override { return inner_->role(); }
    QAccessible::State state() const override { return inner_->state(); }
    QColor foregroundColor() const override { return inner_->foregroundColor(); }
    QColor backgroundColor() const override { return inner_->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType type) override { return inner_->interface_cast(type); }
    void virtual_hook(int id, void *data) override { inner_->virtual_hook(id, data); }

    QAccessibleInterface *inner() const { return inner_; }

private:
    QAccessibleInterface *inner_;
    QAccessible::Id innerId_;
    // Kept apart: Qt's last sweep asks for it after it removed the inner interface.
    QPointer<QObject> object_;
};

// Qt's own interface of `object`, as it would be without the factory that
// asks (to be called from an installed factory, then wrapped).
QAccessibleInterface *qtAccessibleInterface(QObject *object);
// True while qtAccessibleInterface() makes the interface of `object`: a
// factory then declines it.
bool makingQtInterface(const QObject *object);
// True in Qt's last sweep of its interfaces at the end of the application:
// a wrapper then leaves the interfaces it made to that sweep.
bool accessibleCacheClosing();

// The message of a refused entry, the widget's description while it stands
// ("" takes the refusal away and gives back the description it had).
void setAccessibleRefusal(QWidget *widget, const QString &message);
QString accessibleRefusal(const QWidget *widget);

// An expandable section's toggle: expanded or collapsed.
void setAccessibleExpanded(QWidget *widget, bool expanded);

// The role the widget plays (a round choice drawn on a check box is a radio button).
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// The widget's place on screen is all of it.
void setAccessibleRectWhole(QWidget *widget);

}  // namespace orrin
