#pragma once
// One numeric input of a small calculator: the text of its field and the
// number the field's binding keeps equal to that text (0.0 while empty,
// and 0.0 counts as not entered).
#include "app/controls/text_field_controller.h"
#include "app/ui/observable.h"

#include <QList>
#include <initializer_list>

namespace orrin {

struct CalculatorField {
    TextFieldController text;
    ObservableDouble number;

    double operator()() const { return number.get(); }
    // Empties the field, then sets the number to 0.0.
    void clear() {
        text.clear();
        number.set(0.0);
    }
};

// The numbers of `fields`, for the results that read them.
inline QList<const ObservableBase *> numbersOf(std::initializer_list<const CalculatorField *> fields) {
    QList<const ObservableBase *> out;
    for (const CalculatorField *f : fields) out << &f->number;
    return out;
}

}  // namespace orrin
