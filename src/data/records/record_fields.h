/*
 * Walks a tuple of Field entries with std::apply and a comma fold, so writing, reading, checking
 * and printing share one compile-time list per record type. The per-member templates choose a
 * branch by member type, and a type without a branch stops the build. Reading runs through
 * readAll, readMember and takeValue; checking runs beside it through checkAll, checkMember and
 * checkValueAs, so a change to what one path accepts belongs in the other too. Lists of records go
 * back through the adapters of their elements.
 */
#pragma once
// The field tables behind the record adapters and text forms. A record type
// lists its fields once (index, name, member); writing, reading and the
// text form follow from the member types:
//   integer (qint64)            -> tag 1       double        -> tag 2
//   bool                        -> tag 3       QString       -> tag 4
//   BoxDateTime                 -> tag 18      QStringList   -> tag 9
//   std::vector<Record>         -> tag 10, each element a record
//   std::optional<any of these> -> nullable: an empty one is written as null
// Reading makes no conversions: a value of another kind, or a missing or
// null value in a field that is not optional, fails the read.
#include "core/number_text.h"
#include "data/box/box_error.h"
#include "data/box/record_adapter.h"
#include "data/box/value_codec.h"

#include <QStringList>

#include <concepts>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace orrin::fields {

// One table entry. It holds bare pointers to its texts, so these must outlive the table, as string
// literals do.
template <class T, class M>
struct Field {
    int index;
    const char *name;
    M T::*member;
    const char *label;  // the name the text form prints
};

// A field of T; `member` may belong to a base of T.
template <class T, class C, class M>
requires std::derived_from<T, C>
constexpr Field<T, M> field(int index, const char *name, M C::*member, const char *label = nullptr) {
    // A member inherited from a base has the type `M C::*`, and the cast turns it into `M T::*` so
    // that all entries of a table speak of the same T. Without a label, the text form prints the
    // name.
    return {index, name, static_cast<M T::*>(member), label ? label : name};
}

// `type` exists only in the std::optional case, so code must choose the trait first and ask for
// `type` afterwards, as readMember does.
template <class M>
struct IsOptional : std::false_type {};
template <class M>
struct IsOptional<std::optional<M>> : std::true_type {
    using type = M;
};

template <class M>
struct IsRecordList : std::false_type {};
// A vector counts as a record list only if its element type has kTypeName. A std::vector<double>
// does not, and as a field it ends in the static_assert.
template <class R>
    struct IsRecordList<std::vector<R>> : std::bool_constant < requires {
    R::kTypeName;
} > {
    using Element = R;
};

// bool is an integral type in C++, so it is shut out here to keep it from being taken for a
// number.
template <class M>
constexpr bool IsInteger = std::is_integral_v<M> && !std::is_same_v<M, bool>;

// Says which field is being read, so that an error deep in the decoding can still name it.
struct ReadContext {
    const char *typeName;
    int index;
    const char *fieldName;

    [[noreturn]] void fail(const QString &why) const {
        // The last two texts go in with one arg call, so a percent sign in either is not taken for
        // a placeholder. The caller's text follows the field name, as in "Cannot read Port: field
        // 2 (title) is missing."
        throw BoxError(QStringLiteral("Cannot read %1: field %2 (%3) %4.")
                           .arg(QLatin1String(typeName))
                           .arg(index)
                           .arg(QLatin1String(fieldName), why));
    }
    [[noreturn]] void wrongKind(const BoxValue &v, const char *expected) const {
        fail(QStringLiteral("holds %1 where %2 is stored").arg(v.kindName(), QLatin1String(expected)));
    }
};

// ---- writing ----

template <class M>
void writeMember(RecordWriter &w, const M &v) {
    ByteWriter &out = w.bytes();
    if constexpr (IsOptional<M>::value) {
        // An optional leaves no trace of its own in the bytes: a filled one is written just like a
        // plain member. Making a field optional later thus keeps old records readable.
        if (v)
            writeMember(w, *v);
        else
            writeNullValue(out);
    } else if constexpr (std::is_same_v<M, bool>) {
        writeBoolValue(out, v);
    } else if constexpr (IsInteger<M>) {
        writeIntValue(out, std::int64_t(v));
    } else if constexpr (std::is_same_v<M, double>) {
        writeDoubleValue(out, v);
    } else if constexpr (std::is_same_v<M, QString>) {
        writeTextValue(out, v);
    } else if constexpr (std::is_same_v<M, BoxDateTime>) {
        writeDateTimeValue(out, v);
    } else if constexpr (std::is_same_v<M, QStringList>) {
        writeTextListValue(out, v);
    } else if constexpr (IsRecordList<M>::value) {
        using R = typename IsRecordList<M>::Element;
        out.writeByte(tags::List);
        // Checked before the cast to 32 bits, where a length of 4294967296 would turn into 0.
        if (v.size() > 0xffffffffULL) throw BoxError(QStringLiteral("A list is too long to be stored."));
        out.writeUint32(std::uint32_t(v.size()));
        // Each element is written as a complete record value, so reading can find its adapter by
        // its tag. The depth of the enclosing record is passed along.
        for (const R &r : v) writeRecordValue(out, recordTypeInfo<R>(), &r, w.depth());
    } else {
        static_assert(sizeof(M) == 0, "unsupported field type");
    }
}

template <class T, class Tuple>
void writeAll(RecordWriter &w, const T &record, const Tuple &table) {
    // The count comes from the tuple itself, and the fold keeps table order, with each index
    // directly before its value. A Port gives 4, then 0 and its id, 1 and its shipId, and so on.
    w.writeFieldCount(int(std::tuple_size_v<Tuple>));
    std::apply([&](const auto &...f) { ((w.writeFieldIndex(f.index), writeMember(w, record.*(f.member))), ...); },
               table);
}

// ---- reading ----

// Decodes the value at `in` (its tag already read) as a member of type M.
template <class M>
M takeValue(std::uint8_t tag, ByteReader &in, int depth, const ReadContext &ctx) {
    // Always throws, since fail never returns. Each branch below relies on that: after the call
    // there is no value to hand back.
    auto wrongKind = [&](const char *expected) {
        ctx.fail(QStringLiteral("holds %1 where %2 is stored").arg(kindNameOfTag(tag), QLatin1String(expected)));
    };
    if constexpr (std::is_same_v<M, bool>) {
        if (tag == tags::Bool) return in.readByte() != 0;
        wrongKind("a truth value");
    } else if constexpr (IsInteger<M>) {
        // The bytes after an integer tag are a double, not a 64-bit integer, so they are read as
        // one and then converted.
        if (tag == tags::Int) return M(integerFromStored(in.readDouble()));
        wrongKind("an integer");
    } else if constexpr (std::is_same_v<M, double>) {
        if (tag == tags::Double) return in.readDouble();
        wrongKind("a real number");
    } else if constexpr (std::is_same_v<M, QString>) {
        if (tag == tags::Text) return readCountedText(in);
        wrongKind("a text");
    } else if constexpr (std::is_same_v<M, BoxDateTime>) {
        if (tag == tags::DateTime || tag == tags::DateTimeLocal) {
            const std::int64_t ms = millisFromStored(in.readDouble());
            // Only the DateTime form has a flag byte after the milliseconds. The && keeps the
            // local form from reading a byte that belongs to the next value.
            const bool utc = tag == tags::DateTime && in.readByte() != 0;
            return BoxDateTime::fromMillis(ms, utc);
        }
        wrongKind("a date-time");
    } else if constexpr (std::is_same_v<M, QStringList>) {
        if (tag == tags::TextList) {
            const std::uint32_t n = in.readUint32();
            QStringList out;
            out.reserve(qsizetype(n));
            for (std::uint32_t i = 0; i < n; ++i) out.push_back(readCountedText(in));
            return out;
        }
        // Texts may also be stored as a general list, where each element has its own tag. Writing
        // such a field again uses the text list form.
        if (tag == tags::List) {
            const std::uint32_t n = in.readUint32();
            QStringList out;
            for (std::uint32_t i = 0; i < n; ++i) {
                BoxValue e = readValue(in, depth + 1);
                QString *s = e.get<QString>();
                if (!s) ctx.fail(QStringLiteral("holds a list with %1 where texts are stored").arg(e.kindName()));
                out.push_back(std::move(*s));
            }
            return out;
        }
        wrongKind("a list of texts");
    } else if constexpr (IsRecordList<M>::value) {
        using R = typename IsRecordList<M>::Element;
        if (tag == tags::List) {
            const std::uint32_t n = in.readUint32();
            M out;
            for (std::uint32_t i = 0; i < n; ++i) {
                // Decodes the element through whichever adapter its tag names, and only then asks
                // whether the result is an R. Another record type in the list fails the whole
                // read.
                const BoxValue e = readValue(in, depth + 1);
                const R *r = e.template recordAs<R>();
                if (!r)
                    ctx.fail(QStringLiteral("holds a list with %1 where %2 records are stored")
                                 .arg(e.kindName(), QLatin1String(R::kTypeName)));
                out.push_back(*r);
            }
            return out;
        }
        wrongKind("a list of records");
    } else {
        static_assert(sizeof(M) == 0, "unsupported field type");
    }
    return M{};  // not reached: every path above returns or throws
}

template <class M>
M readMember(const RecordReader &r, const ReadContext &ctx) {
    const char *p = r.valueBytes(ctx.index);
    using Value = typename std::conditional_t<IsOptional<M>::value, IsOptional<M>, std::type_identity<M>>::type;
    // Missing and null are treated alike for an optional member, so an optional field can be added
    // while old records still load. The pointer test must come first, as a missing field has no
    // tag to look at.
    if (!p || std::uint8_t(*p) == tags::Null) {
        if constexpr (IsOptional<M>::value) {
            return std::nullopt;
        } else {
            ctx.fail(p ? QStringLiteral("is null but required") : QStringLiteral("is missing"));
        }
    }
    // The reader may run up to the end of the record, as the length of this one value is not known
    // here.
    ByteReader in(p, std::size_t(r.end() - p));
    const std::uint8_t tag = in.readByte();
    // Value is M without its optional, because the stored tag describes the inner type; M(...)
    // wraps the result again.
    return M(takeValue<Value>(tag, in, r.depth(), ctx));
}

template <class T, class Tuple>
T readAll(const RecordReader &r, const Tuple &table) {
    // T must be default-constructible. Table fields are then filled in order, and the first
    // failure throws, so a half-filled record is never returned. Stored indices that the table
    // does not list are not looked at.
    T record{};
    std::apply(
        [&](const auto &...f) {
            ((record.*(f.member) = readMember<std::remove_cvref_t<decltype(record.*(f.member))>>(
                  r, ReadContext{T::kTypeName, f.index, f.name})),
             ...);
        },
        table);
    return record;
}

// ---- checking (what reading would say, without building) ----

// Checks the value at `in` (its tag already read; its bytes checked by the
// record reader) as a member of type M. Returns false when a nested adapter
// can only tell by reading.
template <class M>
bool checkValueAs(std::uint8_t tag, ByteReader &in, int depth, const ReadContext &ctx) {
    auto wrongKind = [&](const char *expected) {
        ctx.fail(QStringLiteral("holds %1 where %2 is stored").arg(kindNameOfTag(tag), QLatin1String(expected)));
    };
    if constexpr (std::is_same_v<M, bool>) {
        if (tag != tags::Bool) wrongKind("a truth value");
    } else if constexpr (IsInteger<M>) {
        if (tag != tags::Int) wrongKind("an integer");
    } else if constexpr (std::is_same_v<M, double>) {
        if (tag != tags::Double) wrongKind("a real number");
    } else if constexpr (std::is_same_v<M, QString>) {
        if (tag != tags::Text) wrongKind("a text");
    } else if constexpr (std::is_same_v<M, BoxDateTime>) {
        if (tag != tags::DateTime && tag != tags::DateTimeLocal) wrongKind("a date-time");
    } else if constexpr (std::is_same_v<M, QStringList>) {
        if (tag == tags::List) {
            const std::uint32_t n = in.readUint32();
            for (std::uint32_t i = 0; i < n; ++i) {
                // Looks at the tag without moving on, because skipValue needs to start at the tag.
                const std::uint8_t t = std::uint8_t(*in.position());
                if (t != tags::Text)
                    ctx.fail(QStringLiteral("holds a list with %1 where texts are stored").arg(kindNameOfTag(t)));
                skipValue(in, depth + 1);
            }
            return true;
        }
        if (tag != tags::TextList) wrongKind("a list of texts");
    } else if constexpr (IsRecordList<M>::value) {
        using R = typename IsRecordList<M>::Element;
        if (tag != tags::List) wrongKind("a list of records");
        const std::uint32_t n = in.readUint32();
        bool known = true;
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint8_t t = in.readByte();
            // Tags below FirstRecord are plain values and have no adapter. A null here, also for a
            // record tag without an adapter, ends in the error below.
            const RecordAdapter *a = t >= tags::FirstRecord ? recordAdapterForTag(t) : nullptr;
            if (!a || a->recordType().type != recordTypeInfo<R>().type)
                ctx.fail(QStringLiteral("holds a list with %1 where %2 records are stored")
                             .arg(a ? a->recordType().name : kindNameOfTag(t), QLatin1String(R::kTypeName)));
            // The nested reader works on the same `in`, which has to stand at the next element's
            // tag when the loop goes round.
            RecordReader nested(in, depth + 2);
            // The check stands before `known` so that && cannot skip it: later elements must still
            // be checked, and may throw, after one that could not tell.
            known = a->check(nested) && known;
        }
        return known;
    } else {
        static_assert(sizeof(M) == 0, "unsupported field type");
    }
    // The record reader has checked the value's bytes already.
    return true;
}

template <class M>
bool checkMember(const RecordReader &r, const ReadContext &ctx) {
    const char *p = r.valueBytes(ctx.index);
    using Value = typename std::conditional_t<IsOptional<M>::value, IsOptional<M>, std::type_identity<M>>::type;
    // Follows the null and missing rules of readMember, with true in place of an empty optional.
    if (!p || std::uint8_t(*p) == tags::Null) {
        if constexpr (IsOptional<M>::value) {
            return true;
        } else {
            ctx.fail(p ? QStringLiteral("is null but required") : QStringLiteral("is missing"));
        }
    }
    ByteReader in(p, std::size_t(r.end() - p));
    const std::uint8_t tag = in.readByte();
    return checkValueAs<Value>(tag, in, r.depth(), ctx);
}

// Throws BoxError when readAll would; false when it cannot tell.
template <class T, class Tuple>
bool checkAll(const RecordReader &r, const Tuple &table) {
    // Turns false once any field cannot tell and stays false. As with list elements, the call
    // comes first in the &&, so the remaining fields are still checked.
    bool known = true;
    std::apply(
        [&](const auto &...f) {
            ((known = checkMember<std::remove_cvref_t<decltype(std::declval<T &>().*(f.member))>>(
                          r, ReadContext{T::kTypeName, f.index, f.name}) &&
                      known),
             ...);
        },
        table);
    return known;
}

// ---- text form ----

template <class M>
QString valueText(const M &v) {
    if constexpr (IsOptional<M>::value) {
        // An empty optional and an optional text that reads "null" come out the same.
        return v ? valueText(*v) : QStringLiteral("null");
    } else if constexpr (std::is_same_v<M, bool>) {
        return v ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (IsInteger<M>) {
        return QString::number(qint64(v));
    } else if constexpr (std::is_same_v<M, double>) {
        return numberQText(v);
    } else if constexpr (std::is_same_v<M, QString>) {
        // Text is put in without quotes or escapes, so a title with ", " in it looks like two
        // fields. The form suits display, not parsing.
        return v;
    } else if constexpr (std::is_same_v<M, BoxDateTime>) {
        return v.text();
    } else if constexpr (std::is_same_v<M, QStringList>) {
        return QLatin1Char('[') + v.join(QStringLiteral(", ")) + QLatin1Char(']');
    } else if constexpr (IsRecordList<M>::value) {
        QStringList parts;
        for (const auto &r : v) parts.push_back(r.toString());
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    } else {
        static_assert(sizeof(M) == 0, "unsupported field type");
    }
}

// This and commaBlank are plain functions, matching the function pointer types that textForm takes
// by default; a caller may pass a lambda instead.
inline bool printAll(int) { return true; }
inline QString commaBlank(int) { return QStringLiteral(", "); }

// `word` + " {" + "name: value" pairs + "}". `printed(index)` picks the
// fields; `separator(n)` is put before the n-th printed pair (n >= 1).
template <class T, class Tuple, class Printed = bool (*)(int), class Separator = QString (*)(int)>
QString textForm(const char *word, const T &record, const Tuple &table, Printed printed = printAll,
                 Separator separator = commaBlank) {
    QString out = QLatin1String(word) + QStringLiteral(" {");
    // Counts printed pairs, not table entries. If the first field is left out, the second still
    // gets no separator before it.
    int n = 0;
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    // Leaves only the small lambda made for this field; the fold then goes on with
                    // the next one.
                    if (!printed(f.index)) return;
                    if (n > 0) out += separator(n);
                    out += QLatin1String(f.label) + QStringLiteral(": ") + valueText(record.*(f.member));
                    ++n;
                }(),
                ...);
        },
        table);
    out += QLatin1Char('}');
    return out;
}

}  // namespace orrin::fields
