#pragma once
// The value of one spreadsheet cell as a workbook stores it: nothing, a
// number, a text, a truth value or an error code ("#N/A", "#DIV/0!").
// A formula cell holds its cached result; a formula without one is empty.
#include <QString>
#include <variant>

namespace orrin {

class XlsxCellValue {
public:
    enum class Kind { Empty, Number, Text, Bool, Error };

    XlsxCellValue() = default;
    static XlsxCellValue fromNumber(double v) {
        XlsxCellValue c;
        c.value_ = v;
        return c;
    }
    static XlsxCellValue fromText(QString text);
    static XlsxCellValue fromBool(bool v);
    static XlsxCellValue fromError(QString code);

    Kind kind() const { return Kind(value_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }

    // The stored value of that kind; 0, false or an empty text for another kind.
    double asNumber() const {
        const double *v = std::get_if<double>(&value_);
        return v ? *v : 0.0;
    }
    bool asBool() const;
    // The text of a Text cell, or the code of an Error cell.
    QString asText() const;

    // The value written as text: a number as its shortest round-trip text
    // ("12.0", "7.25"), a truth value as "true" or "false", an error as its
    // code, an empty cell as "".
    QString toText() const;

    bool operator==(const XlsxCellValue &other) const = default;

private:
    struct ErrorCode {
        QString code;
        bool operator==(const ErrorCode &) const = default;
    };
    // Alternatives in the order of Kind.
    std::variant<std::monostate, double, QString, bool, ErrorCode> value_;
};

}  // namespace orrin
