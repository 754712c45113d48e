/*
 * Turns a proposed edit of a text field into the value the field takes, or refuses it. The
 * validator fetches the value before the edit through a callback, hands old and new to
 * applyInputRules, and writes the result back into the caller's text and cursor. The length cut
 * runs before the numeric filter, so characters that the filter would drop still count towards the
 * limit.
 */
#include "app/controls/numeric_input.h"

#include <QRegularExpression>
#include <algorithm>

namespace orrin {

EditingValue CommaToDotFormatter::formatEditUpdate(const EditingValue &, const EditingValue &newValue) const {
    EditingValue out = newValue;
    if (out.text.contains(QLatin1Char(','))) out.text.replace(QLatin1Char(','), QLatin1Char('.'));
    return out;
}

QString filterNumericText(const QString &text, int *cursor) {
    static const QRegularExpression allowed(QStringLiteral("-?[0-9]*\\.?[0-9]*"));
    QString out;
    int newCursor = 0;
    auto it = allowed.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // The pattern can match nothing at all, so rejected characters yield empty matches, which
        // are skipped.
        if (m.capturedLength() == 0) continue;
        const int start = int(m.capturedStart());
        const int len = int(m.capturedLength());
        out += m.captured();
        // Counts the kept characters before the cursor: in "abc12.5" with the cursor at 5, the
        // match starts at 3 and adds 2.
        if (cursor) newCursor += std::clamp(*cursor - start, 0, len);
    }
    if (cursor) *cursor = newCursor;
    return out;
}

std::optional<EditingValue> applyInputRules(const EditingValue &oldValue, const EditingValue &newValue,
                                            const InputRules &rules) {
    EditingValue v = newValue;
    if (rules.maxLength && *rules.maxLength >= 0 && v.text.size() > *rules.maxLength) {
        const int max = *rules.maxLength;
        // Cutting here would push the last character out when one is typed in the middle of a full
        // field.
        if (oldValue.text.size() == max && oldValue.selectionStart == oldValue.selectionEnd) return std::nullopt;
        int cut = max;
        // Never split a surrogate pair.
        if (cut > 0 && v.text.at(cut - 1).isHighSurrogate()) --cut;
        v.text.truncate(cut);
        v.selectionStart = std::min(v.selectionStart, cut);
        v.selectionEnd = std::min(v.selectionEnd, cut);
    }
    if (rules.numeric) {
        v = CommaToDotFormatter().formatEditUpdate(oldValue, v);
        int start = v.selectionStart, end = v.selectionEnd;
        const QString raw = v.text;
        v.text = filterNumericText(raw, &end);
        // This second pass only moves the start; its text is dropped.
        filterNumericText(raw, &start);
        v.selectionStart = start;
        v.selectionEnd = end;
    }
    return v;
}

std::optional<long long> parseInteger(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]+$"));
    const QString s = text.trimmed();
    if (!form.match(s).hasMatch()) return std::nullopt;
    bool ok = false;
    // The pattern sets no limit on digits, so a number too large for long long fails here.
    const long long v = s.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

InputRulesValidator::InputRulesValidator(InputRules rules, std::function<EditingValue()> oldValue,
                                         std::function<bool()> bypass, QObject *parent)
    : QValidator(parent), rules_(rules), oldValue_(std::move(oldValue)), bypass_(std::move(bypass)) {}

QValidator::State InputRulesValidator::validate(QString &input, int &pos) const {
    if (bypass_ && bypass_()) return Acceptable;
    const EditingValue old = oldValue_ ? oldValue_() : EditingValue{};
    // An unchanged text passes even when it is longer than the limit.
    if (input == old.text) return Acceptable;
    const auto out = applyInputRules(old, EditingValue{input, pos, pos}, rules_);
    if (!out) return Invalid;
    input = out->text;
    pos = out->selectionEnd;
    return Acceptable;
}

}  // namespace orrin
