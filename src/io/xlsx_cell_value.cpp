/*
 * Builds and reads the one variant that holds a cell's value. The kind is the variant's index, so
 * storing a value also sets its kind.
 */
#include "io/xlsx_cell_value.h"

#include "core/number_text.h"

namespace orrin {

XlsxCellValue XlsxCellValue::fromText(QString text) {
    XlsxCellValue c;
    c.value_ = std::move(text);
    return c;
}

XlsxCellValue XlsxCellValue::fromBool(bool v) {
    XlsxCellValue c;
    c.value_ = v;
    return c;
}

XlsxCellValue XlsxCellValue::fromError(QString code) {
    XlsxCellValue c;
    c.value_ = ErrorCode{std::move(code)};
    return c;
}

// get_if gives null for another kind, so a number 1 reads as false here, not as true.
bool XlsxCellValue::asBool() const {
    const bool *v = std::get_if<bool>(&value_);
    return v ? *v : false;
}

QString XlsxCellValue::asText() const {
    if (const QString *t = std::get_if<QString>(&value_)) return *t;
    if (const ErrorCode *e = std::get_if<ErrorCode>(&value_)) return e->code;
    return {};
}

// An empty cell and an empty text both give "", so kind() must tell them apart.
QString XlsxCellValue::toText() const {
    switch (kind()) {
    case Kind::Empty: return {};
    case Kind::Number: return numberQText(asNumber());
    case Kind::Bool: return asBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Text:
    case Kind::Error: return asText();
    }
    return {};
}

}  // namespace orrin
