#pragma once
// What the value layer knows of a C++ record type without its adapter: its
// identity, its name for messages and how two of its records compare.
#include <QString>

#include <concepts>
#include <typeindex>
#include <typeinfo>

namespace orrin {

struct RecordTypeInfo {
    std::type_index type;
    QString name;
    bool (*equal)(const void *a, const void *b);
};

namespace detail {
template <class T>
concept NamedRecord = requires {
    T::kTypeName;
};
}  // namespace detail

template <class T>
const RecordTypeInfo &recordTypeInfo() {
    static const RecordTypeInfo info{std::type_index(typeid(T)),
                                     [] {
                                         if constexpr (detail::NamedRecord<T>)
                                             return QString::fromUtf8(T::kTypeName);
                                         else
                                             return QString::fromUtf8(typeid(T).name());
                                     }(),
                                     [](const void *a, const void *b) {
                                         if constexpr (std::equality_comparable<T>)
                                             return *static_cast<const T *>(a) == *static_cast<const T *>(b);
                                         else
                                             return a == b;
                                     }};
    return info;
}

}  // namespace orrin
