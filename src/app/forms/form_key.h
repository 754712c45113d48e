#pragma once
// The handle of a form. The screen attaches its form widget; a save
// validates through it (each kind of form says which of its fields are
// asked). While no widget is attached, `detachedCheck` stands in for it.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace orrin {

class FormKey {
public:
    void attach(QWidget *form) { form_ = form; }
    QWidget *form() const { return form_; }

    std::function<bool()> detachedCheck;

protected:
    QPointer<QWidget> form_;
};

}  // namespace orrin
