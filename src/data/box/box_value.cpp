#include "data/box/box_value.h"

namespace orrin {

bool operator==(const BoxList &a, const BoxList &b) { return a.items == b.items; }
bool operator==(const BoxMap &a, const BoxMap &b) { return a.entries == b.entries; }

QString BoxValue::kindName(Kind k) {
    switch (k) {
        case Kind::Null:
            return QStringLiteral("null");
        case Kind::Int:
            return QStringLiteral("an integer");
        case Kind::Double:
            return QStringLiteral("a real number");
        case Kind::Bool:
            return QStringLiteral("a truth value");
        case Kind::Text:
            return QStringLiteral("a text");
        case Kind::Bytes:
            return QStringLiteral("a list of bytes");
        case Kind::IntList:
            return QStringLiteral("a list of integers");
        case Kind::DoubleList:
            return QStringLiteral("a list of real numbers");
        case Kind::BoolList:
            return QStringLiteral("a list of truth values");
        case Kind::TextList:
            return QStringLiteral("a list of texts");
        case Kind::List:
            return QStringLiteral("a list");
        case Kind::Map:
            return QStringLiteral("a map");
        case Kind::KeyList:
            return QStringLiteral("a list of keys");
        case Kind::DateTime:
            return QStringLiteral("a date-time");
        case Kind::BigInt:
            return QStringLiteral("a big integer");
        case Kind::Record:
            return QStringLiteral("a record");
    }
    return QStringLiteral("an unknown value");
}

}  // namespace orrin
