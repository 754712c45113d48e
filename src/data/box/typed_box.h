#pragma once
// A box seen as records of one type. Records read from it carry their box
// and key; a record put or added through a non-const reference gets them too.
//
//   TypedBox<Ship> ships = recordBox<Ship>();
//   for (const Ship &s : ships.values()) ...          // key order
//   ships.put(newRecordKey(ships), ship);              // BoxStatus
//   QObject::connect(ships.listenable(), &BoxListenable::changed, ...);
#include "data/box/box_database.h"
#include "data/records/stored_record.h"

#include <concepts>
#include <optional>
#include <type_traits>

namespace orrin {

template <class T>
concept BoxRecordType = std::derived_from<T, StoredRecord> && std::copy_constructible<T>;

template <class T>
class TypedBox {
public:
    TypedBox() = default;
    explicit TypedBox(std::shared_ptr<RecordBox> box) : box_(std::move(box)) {}

    bool isValid() const { return box_ && box_->isOpen(); }
    RecordBox *box() const { return box_.get(); }
    const std::shared_ptr<RecordBox> &boxPointer() const { return box_; }
    QString name() const { return box_ ? box_->name() : QString(); }

    // The records in key order (values of another type are left out).
    std::vector<T> values() const {
        std::vector<T> out;
        if (!box_) return out;
        out.reserve(std::size_t(box_->length()));
        box_->forEachInKeyOrder([&](const BoxKey &k, const BoxValue &v) {
            if (const T *r = v.template recordAs<T>()) out.push_back(located(*r, k));
        });
        return out;
    }
    std::vector<BoxKey> keys() const { return box_ ? box_->keys() : std::vector<BoxKey>{}; }
    // The record under `key`, or nothing.
    std::optional<T> get(const BoxKey &key) const {
        if (!box_) return std::nullopt;
        const BoxValue *v = box_->find(key);
        const T *r = v ? v->template recordAs<T>() : nullptr;
        if (!r) return std::nullopt;
        return located(*r, key);
    }
    bool containsKey(const BoxKey &key) const { return box_ && box_->containsKey(key); }
    int length() const { return box_ ? box_->length() : 0; }

    BoxStatus put(const BoxKey &key, const T &record) {
        if (!box_) return notOpen();
        return box_->put(key, BoxValue::record(located(record, key)));
    }
    BoxStatus put(const BoxKey &key, T &record) {
        BoxStatus s = put(key, std::as_const(record));
        if (s) locate(record, key);
        return s;
    }
    BoxResult<std::uint32_t> add(const T &record) {
        if (!box_) return notOpen();
        BoxResult<std::uint32_t> key = box_->nextAutoKey();
        if (!key) return key;
        return box_->add(BoxValue::record(located(record, BoxKey(key.value()))));
    }
    BoxResult<std::uint32_t> add(T &record) {
        BoxResult<std::uint32_t> r = add(std::as_const(record));
        if (r) locate(record, BoxKey(r.value()));
        return r;
    }
    BoxStatus putAt(int position, const T &record) {
        if (!box_) return notOpen();
        BoxResult<BoxKey> key = box_->keyAt(position);
        if (!key) return BoxFailure{key.error()};
        return put(key.value(), record);
    }
    BoxStatus putAt(int position, T &record) {
        if (!box_) return notOpen();
        BoxResult<BoxKey> key = box_->keyAt(position);
        if (!key) return BoxFailure{key.error()};
        return put(key.value(), record);
    }
    BoxStatus remove(const BoxKey &key) {
        if (!box_) return notOpen();
        return box_->remove(key);
    }
    BoxStatus compact() {
        if (!box_) return notOpen();
        return box_->compact();
    }
    BoxListenable *listenable() const { return box_ ? box_->listenable() : nullptr; }

private:
    T located(const T &r, const BoxKey &key) const {
        T copy = r;
        locate(copy, key);
        return copy;
    }
    void locate(T &r, const BoxKey &key) const {
        r.storedBox = box_->name();
        r.storedKey = key;
    }
    static BoxFailure notOpen() { return BoxFailure{QStringLiteral("The box is not open.")}; }

    std::shared_ptr<RecordBox> box_;
};

// Opens the box of record type T (by default the box its type names).
template <BoxRecordType T>
BoxResult<TypedBox<T>> openRecordBox(const QString &name = QString::fromUtf8(T::kBoxName)) {
    BoxResult<std::shared_ptr<RecordBox>> b = openRecordBox(name);
    if (!b) return BoxFailure{b.error()};
    return TypedBox<T>(std::move(b).value());
}

template <BoxRecordType T>
BoxResult<TypedBox<T>> openedBox(const QString &name = QString::fromUtf8(T::kBoxName)) {
    BoxResult<std::shared_ptr<RecordBox>> b = openedBox(name);
    if (!b) return BoxFailure{b.error()};
    return TypedBox<T>(std::move(b).value());
}

// The open box of T's type; an invalid TypedBox (whose writes fail) when
// it is not open.
template <BoxRecordType T>
TypedBox<T> recordBox() {
    BoxResult<std::shared_ptr<RecordBox>> b = openedBox(QString::fromUtf8(T::kBoxName));
    return b ? TypedBox<T>(std::move(b).value()) : TypedBox<T>();
}

// Writes `record` again under the key of the box it was read from.
template <BoxRecordType T>
BoxStatus saveStoredRecord(const T &record) {
    if (!record.isStored()) return BoxFailure{QStringLiteral("The record is not stored in a box.")};
    BoxResult<TypedBox<T>> b = openedBox<T>(record.storedBox);
    if (!b) return BoxFailure{b.error()};
    return b.value().put(*record.storedKey, record);
}

}  // namespace orrin
