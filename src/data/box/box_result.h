#pragma once
// Outcome of a box operation: a value, or the text of what went wrong.
// Every operation that touches a file reports failure this way, so a caller
// shows success only after success.
#include <QString>

#include <optional>
#include <utility>

namespace orrin {

// What went wrong; converts to any BoxResult.
struct BoxFailure {
    QString message;
};

template <class T>
class BoxResult {
public:
    BoxResult(T value) : value_(std::move(value)) {}
    BoxResult(BoxFailure failure) : error_(std::move(failure.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return error_; }

    // Only valid when ok().
    const T &value() const & { return *value_; }
    T &value() & { return *value_; }
    T &&value() && { return std::move(*value_); }
    const T *operator->() const { return &*value_; }
    T *operator->() { return &*value_; }
    T valueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

private:
    std::optional<T> value_;
    QString error_;
};

template <>
class BoxResult<void> {
public:
    BoxResult() = default;
    BoxResult(BoxFailure failure) : ok_(false), error_(std::move(failure.message)) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const QString &error() const { return error_; }

private:
    bool ok_ = true;
    QString error_;
};

using BoxStatus = BoxResult<void>;

}  // namespace orrin
