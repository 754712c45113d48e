#include "data/box/box_key.h"

#include "data/box/utf8.h"

namespace orrin {

std::optional<BoxKey> BoxKey::fromInt(long long k) {
    if (k < 0 || k > kMaxInt) return std::nullopt;
    return BoxKey(std::uint32_t(k));
}

QString BoxKey::storableError() const {
    if (outOfRange_)
        return QStringLiteral("The integer key %1 is outside 0..4294967295 and cannot be stored.").arg(text_);
    if (!isText_) return {};
    const char16_t *s = reinterpret_cast<const char16_t *>(text_.constData());
    for (qsizetype i = 0; i < text_.size(); ++i) {
        const char16_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text_.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return QStringLiteral("The key \"%1\" holds an unpaired surrogate and cannot be stored.").arg(text_);
        }
    }
    const std::size_t bytes = utf8Length(text_);
    if (bytes > kMaxTextBytes)
        return QStringLiteral("The key \"%1...\" is %2 bytes long in UTF-8; a key may have at most 255.")
            .arg(text_.left(20))
            .arg(bytes);
    return {};
}

QString BoxKey::toString() const { return isText_ || outOfRange_ ? text_ : QString::number(int_); }

}  // namespace orrin
