#pragma once
// The input rules of text fields, applied to every edit the user makes:
// a length limit, and for numeric fields "," turned into "." and a filter
// that keeps only the stretches of the text that look like a signed decimal
// number ("-?[0-9]*\.?[0-9]*"), joined. Text set by code bypasses them.
#include <QValidator>
#include <functional>
#include <optional>

namespace orrin {

// A field's editing value: its text and selection (cursor when collapsed).
struct EditingValue {
    QString text;
    int selectionStart = 0;
    int selectionEnd = 0;
    bool operator==(const EditingValue &) const = default;
};

class CommaToDotFormatter {
public:
    // Every "," of the new value becomes "."; the length does not change, so
    // the new value's selection is kept as it is.
    EditingValue formatEditUpdate(const EditingValue &oldValue, const EditingValue &newValue) const;
};

// Keeps the stretches that match "-?[0-9]*\.?[0-9]*" and joins them
// ("abc12,5" -> "125", "1-2" stays). `cursor`, when given, is moved to stay
// after the same kept characters.
QString filterNumericText(const QString &text, int *cursor = nullptr);

struct InputRules {
    std::optional<int> maxLength;
    bool numeric = false;
};

// The value to apply after an edit from `oldValue` to `newValue`, or nothing
// when the edit is refused (a full field with a collapsed selection takes
// no further character). A text
// longer than the limit is cut at the limit; then, for numeric fields, comma
// to dot and the filter.
std::optional<EditingValue> applyInputRules(const EditingValue &oldValue, const EditingValue &newValue,
                                            const InputRules &rules);

// Whole-number reading of an integer field: optional sign, ASCII digits,
// surrounding blanks allowed; nothing when the text is not one or overflows.
std::optional<long long> parseInteger(const QString &text);

// Applies InputRules to a QLineEdit's edits. `oldValue` gives the text and
// selection before the edit; while `bypass` returns true (text set by code)
// it accepts everything.
class InputRulesValidator : public QValidator {
    Q_OBJECT
public:
    InputRulesValidator(InputRules rules, std::function<EditingValue()> oldValue, std::function<bool()> bypass,
                        QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;

private:
    InputRules rules_;
    std::function<EditingValue()> oldValue_;
    std::function<bool()> bypass_;
};

}  // namespace orrin
