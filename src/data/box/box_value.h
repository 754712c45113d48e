#pragma once
// A value of the record encoding: the kinds of tags 0 to 12, 16 to 18 and
// records of registered types (tag 32 + type id).
#include "data/box/box_date_time.h"
#include "data/box/box_key.h"
#include "data/box/record_type.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace orrin {

class BoxValue;

// Tag 10: a list of values of any kind.
struct BoxList {
    std::vector<BoxValue> items;
    friend bool operator==(const BoxList &, const BoxList &);
};

// Tag 11: entries in their stored order.
struct BoxMap {
    std::vector<std::pair<BoxValue, BoxValue>> entries;
    friend bool operator==(const BoxMap &, const BoxMap &);
};

// Tag 12: keys of another box (its name is stored one byte per character,
// so it holds Latin-1 characters only, at most 255 of them).
struct BoxKeyList {
    QString boxName;
    std::vector<BoxKey> keys;
    friend bool operator==(const BoxKeyList &, const BoxKeyList &) = default;
};

// Held by pointer in a value: a rare kind that would double every value's size.
struct BoxKeyListRef {
    std::shared_ptr<const BoxKeyList> list;
    friend bool operator==(const BoxKeyListRef &a, const BoxKeyListRef &b) {
        return a.list == b.list || (a.list && b.list && *a.list == *b.list);
    }
};

// Tag 17: an arbitrary-precision integer kept as its decimal text.
struct BoxBigInt {
    QString digits;
    friend bool operator==(const BoxBigInt &, const BoxBigInt &) = default;
};

// A record of a registered type, shared and immutable.
struct BoxRecord {
    std::shared_ptr<const void> data;
    const RecordTypeInfo *type = nullptr;
    friend bool operator==(const BoxRecord &a, const BoxRecord &b) {
        return a.type == b.type &&
               (a.data == b.data || (a.data && b.data && a.type->equal(a.data.get(), b.data.get())));
    }
};

class BoxValue {
public:
    enum class Kind {
        Null,
        Int,         // tag 1
        Double,      // tag 2
        Bool,        // tag 3
        Text,        // tag 4
        Bytes,       // tag 5
        IntList,     // tag 6
        DoubleList,  // tag 7
        BoolList,    // tag 8
        TextList,    // tag 9
        List,        // tag 10
        Map,         // tag 11
        KeyList,     // tag 12
        DateTime,    // tag 18 (tag 16 is read into this kind too)
        BigInt,      // tag 17
        Record,      // tag 32 + type id
    };

    using Storage = std::variant<std::monostate, std::int64_t, double, bool, QString, QByteArray,
                                 std::vector<std::int64_t>, std::vector<double>, std::vector<bool>, QStringList,
                                 BoxList, BoxMap, BoxKeyListRef, BoxDateTime, BoxBigInt, BoxRecord>;

    BoxValue() = default;  // null
    static BoxValue null() { return {}; }
    static BoxValue integer(std::int64_t v) { return BoxValue(Storage(std::in_place_index<1>, v)); }
    static BoxValue real(double v) { return BoxValue(Storage(std::in_place_index<2>, v)); }
    static BoxValue boolean(bool v) { return BoxValue(Storage(std::in_place_index<3>, v)); }
    static BoxValue text(QString v) { return BoxValue(Storage(std::in_place_index<4>, std::move(v))); }
    static BoxValue bytes(QByteArray v) { return BoxValue(Storage(std::in_place_index<5>, std::move(v))); }
    static BoxValue intList(std::vector<std::int64_t> v) {
        return BoxValue(Storage(std::in_place_index<6>, std::move(v)));
    }
    static BoxValue realList(std::vector<double> v) { return BoxValue(Storage(std::in_place_index<7>, std::move(v))); }
    static BoxValue boolList(std::vector<bool> v) { return BoxValue(Storage(std::in_place_index<8>, std::move(v))); }
    static BoxValue textList(QStringList v) { return BoxValue(Storage(std::in_place_index<9>, std::move(v))); }
    static BoxValue list(std::vector<BoxValue> v) {
        return BoxValue(Storage(std::in_place_index<10>, BoxList{std::move(v)}));
    }
    static BoxValue map(std::vector<std::pair<BoxValue, BoxValue>> v) {
        return BoxValue(Storage(std::in_place_index<11>, BoxMap{std::move(v)}));
    }
    static BoxValue keyList(QString boxName, std::vector<BoxKey> keys) {
        return BoxValue(Storage(std::in_place_index<12>, BoxKeyListRef{std::make_shared<const BoxKeyList>(
                                                             BoxKeyList{std::move(boxName), std::move(keys)})}));
    }
    static BoxValue dateTime(BoxDateTime v) { return BoxValue(Storage(std::in_place_index<13>, v)); }
    static BoxValue bigInt(QString digits) {
        return BoxValue(Storage(std::in_place_index<14>, BoxBigInt{std::move(digits)}));
    }
    // A record; written through the adapter registered for T.
    template <class T>
    static BoxValue record(T value) {
        return BoxValue(Storage(std::in_place_index<15>,
                                BoxRecord{std::make_shared<const T>(std::move(value)), &recordTypeInfo<T>()}));
    }
    static BoxValue record(BoxRecord r) { return BoxValue(Storage(std::in_place_index<15>, std::move(r))); }

    Kind kind() const { return Kind(storage_.index()); }
    bool isNull() const { return storage_.index() == 0; }
    // The kind's name for messages ("an integer", "a text", ...).
    static QString kindName(Kind k);
    QString kindName() const { return kindName(kind()); }

    template <class X>
    const X *get() const {
        return std::get_if<X>(&storage_);
    }
    template <class X>
    X *get() {
        return std::get_if<X>(&storage_);
    }

    const std::int64_t *asInt() const { return get<std::int64_t>(); }
    const double *asDouble() const { return get<double>(); }
    const bool *asBool() const { return get<bool>(); }
    const QString *asText() const { return get<QString>(); }
    const BoxRecord *asRecord() const { return get<BoxRecord>(); }
    const BoxKeyList *asKeyList() const {
        const BoxKeyListRef *r = get<BoxKeyListRef>();
        return r ? r->list.get() : nullptr;
    }

    // The record if this value holds one of type T, else nullptr.
    template <class T>
    const T *recordAs() const {
        const BoxRecord *r = asRecord();
        if (!r || r->type != &recordTypeInfo<T>()) return nullptr;
        return static_cast<const T *>(r->data.get());
    }

    const Storage &storage() const { return storage_; }
    Storage &storage() { return storage_; }

    friend bool operator==(const BoxValue &a, const BoxValue &b) { return a.storage_ == b.storage_; }

private:
    explicit BoxValue(Storage s) : storage_(std::move(s)) {}
    Storage storage_;
};

}  // namespace orrin
