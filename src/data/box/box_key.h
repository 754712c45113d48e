#pragma once
// A key of a box: an unsigned 32-bit integer or a text of at most 255 UTF-8
// bytes. Boxes order their keys integers first (ascending), then texts
// (ascending by UTF-16 code units).
#include <QHashFunctions>
#include <QString>

#include <compare>
#include <concepts>
#include <type_traits>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace orrin {

class BoxKey {
public:
    static constexpr std::int64_t kMaxInt = 4294967295LL;
    static constexpr std::size_t kMaxTextBytes = 255;

    BoxKey() = default;  // integer key 0
    // An integer outside 0..4294967295 gives a key that every write refuses
    // (storableError() says why); it is never wrapped around.
    template <std::integral I>
    requires(!std::same_as<I, bool>) BoxKey(I k) {
        if constexpr (std::is_signed_v<I>) {
            if (k < 0 || static_cast<long long>(k) > kMaxInt) {
                outOfRange_ = true;
                text_ = QString::number(k);
                return;
            }
        } else if (static_cast<unsigned long long>(k) > static_cast<unsigned long long>(kMaxInt)) {
            outOfRange_ = true;
            text_ = QString::number(k);
            return;
        }
        int_ = static_cast<std::uint32_t>(k);
    }
    BoxKey(const QString &k) : text_(k), isText_(true) {}
    BoxKey(QString &&k) : text_(std::move(k)), isText_(true) {}
    BoxKey(const char *k) : BoxKey(QString::fromUtf8(k)) {}

    // The key of an integer, or nothing when it lies outside 0..4294967295.
    static std::optional<BoxKey> fromInt(long long k);

    bool isInt() const { return !isText_; }
    bool isText() const { return isText_; }
    std::uint32_t intValue() const { return int_; }
    const QString &textValue() const { return text_; }

    // Empty when the key can be stored, else why not (an integer outside
    // 0..4294967295, a text over 255 UTF-8 bytes, or one with an unpaired
    // surrogate).
    QString storableError() const;

    // "5" or "abc", for messages.
    QString toString() const;

    friend bool operator==(const BoxKey &a, const BoxKey &b) {
        return a.isText_ == b.isText_ && a.outOfRange_ == b.outOfRange_ &&
               (a.isText_ || a.outOfRange_ ? a.text_ == b.text_ : a.int_ == b.int_);
    }
    // Box order: integers first, then texts by UTF-16 code units.
    friend std::strong_ordering operator<=>(const BoxKey &a, const BoxKey &b) {
        if (a.isText_ != b.isText_) return a.isText_ ? std::strong_ordering::greater : std::strong_ordering::less;
        if (!a.isText_) return a.int_ <=> b.int_;
        const int c = QString::compare(a.text_, b.text_, Qt::CaseSensitive);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

private:
    QString text_;
    std::uint32_t int_ = 0;
    bool isText_ = false;
    bool outOfRange_ = false;  // text_ then holds the integer's digits
};

inline size_t qHash(const BoxKey &k, size_t seed = 0) {
    return k.isText() ? ::qHash(k.textValue(), seed) : ::qHash(k.intValue(), seed ^ 0x9e3779b9u);
}

// Which of `shards` parts of a box holds the key.
inline std::size_t shardOfKey(const BoxKey &k, std::size_t shards) {
    std::uint64_t h = qHash(k, 0x2545F491u);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return std::size_t(h % shards);
}

}  // namespace orrin
