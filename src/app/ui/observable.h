#pragma once
// Observable values: a value holder that tells the screen parts reading it
// when it changes. Screens connect to changed() and refresh what they show.
#include <QObject>
#include <utility>

namespace orrin {

class ObservableBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Tells the readers again without a change (after an in-place edit).
    void refresh() { emit changed(); }
signals:
    void changed();
};

template <class T>
class Observable : public ObservableBase {
public:
    Observable() = default;
    explicit Observable(T v) : value_(std::move(v)) {}
    const T &get() const { return value_; }
    const T &operator()() const { return value_; }
    // Sets the value; readers are told when it differs from the old one.
    void set(T v) {
        if (value_ == v && !isNaN(v)) return;
        value_ = std::move(v);
        emit changed();
    }
    Observable &operator=(T v) {
        set(std::move(v));
        return *this;
    }

private:
    template <class U>
    static bool isNaN(const U &u) {
        if constexpr (std::is_floating_point_v<U>)
            return u != u;
        else
            return false;
    }
    T value_{};
};

using ObservableBool = Observable<bool>;
using ObservableDouble = Observable<double>;
using ObservableInt = Observable<int>;

}  // namespace orrin
