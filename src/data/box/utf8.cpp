/*
 * Converts text between UTF-16 in a QString and UTF-8 bytes, throwing BoxError on malformed input
 * instead of substituting characters. Decoding and checking scan for plain ASCII first and fall
 * back to one shared walker, which either fills a buffer or just validates. Encoding is a separate
 * loop that appends to the caller's string, and its byte count agrees with the length function for
 * text it accepts.
 */
#include "data/box/utf8.h"

#include "data/box/box_error.h"

#include <cstdint>
#include <cstring>

namespace orrin {

namespace {

// Tests eight bytes at once by masking each byte's top bit, so byte order does not matter, then
// the up to seven left over. Empty input counts as ASCII.
bool allAscii(const unsigned char *p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        // Copied with memcpy because p + i may not be aligned for a 64-bit load.
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080ULL) return false;
    }
    for (; i < n; ++i)
        if (p[i] & 0x80) return false;
    return true;
}

[[noreturn]] void invalidUtf8() { throw BoxError(QStringLiteral("Invalid UTF-8 text.")); }

// Walks UTF-8 bytes, refusing anything but the shortest form of a scalar
// value; writes UTF-16 to `dst` unless it is null. Returns the code units.
qsizetype walkUtf8(const unsigned char *p, std::size_t size, char16_t *dst) {
    qsizetype n = 0;
    std::size_t i = 0;
    while (i < size) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            if (dst) dst[n] = b;
            ++n;
            ++i;
            continue;
        }
        std::uint32_t cp;
        int extra;
        std::uint32_t min;
        if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
            min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
            min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
            min = 0x10000;
        } else {
            // Reached by a stray continuation byte (0x80 to 0xBF) or a lead byte from 0xF8 up.
            invalidUtf8();
        }
        if (i + std::size_t(extra) >= size) invalidUtf8();  // cut sequence
        for (int k = 1; k <= extra; ++k) {
            const unsigned char c = p[i + std::size_t(k)];
            if ((c & 0xC0) != 0x80) invalidUtf8();
            cp = (cp << 6) | (c & 0x3F);
        }
        // min is the smallest code point that needs this many bytes: C0 80 decodes to 0, below
        // 0x80, so it is refused as overlong.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) invalidUtf8();
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here; its upper ten bits give D83D and its lower ten DE00.
            cp -= 0x10000;
            if (dst) {
                dst[n] = char16_t(0xD800 + (cp >> 10));
                dst[n + 1] = char16_t(0xDC00 + (cp & 0x3FF));
            }
            n += 2;
        } else {
            if (dst) dst[n] = char16_t(cp);
            ++n;
        }
        i += std::size_t(extra) + 1;
    }
    return n;
}

}  // namespace

QString decodeUtf8Strict(const char *data, std::size_t size) {
    auto *p = reinterpret_cast<const unsigned char *>(data);
    if (size > std::size_t(0x7fffffff)) throw BoxError(QStringLiteral("Text too long."));
    if (allAscii(p, size)) return QString::fromLatin1(data, qsizetype(size));
    // One to three bytes become one code unit and four become two, so size units are enough and
    // truncate drops the surplus.
    QString out(qsizetype(size), Qt::Uninitialized);
    out.truncate(walkUtf8(p, size, reinterpret_cast<char16_t *>(out.data())));
    return out;
}

void checkUtf8Strict(const char *data, std::size_t size) {
    auto *p = reinterpret_cast<const unsigned char *>(data);
    if (!allAscii(p, size)) walkUtf8(p, size, nullptr);
}

std::size_t appendUtf8Strict(std::string &out, const QString &text) {
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    const std::size_t start = out.size();
    // Three bytes per unit is the upper bound, since a surrogate pair takes four for its two
    // units.
    out.reserve(start + std::size_t(n) * 3);
    for (qsizetype i = 0; i < n; ++i) {
        std::uint32_t c = s[i];
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A low surrogate may not come first, and a high one needs a low one right after it.
            // Bytes appended before the throw stay in out.
            if (c > 0xDBFF || i + 1 >= n || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF)
                throw BoxError(QStringLiteral("Text holds an unpaired surrogate and cannot be stored as UTF-8."));
            const std::uint32_t cp = 0x10000 + ((c - 0xD800) << 10) + (std::uint32_t(s[i + 1]) - 0xDC00);
            ++i;
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out.size() - start;
}

// Mirrors the encoder's branches without writing: "aé€" gives 1 + 2 + 3 = 6.
std::size_t utf8Length(const QString &text) {
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    std::size_t len = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c < 0x80)
            len += 1;
        else if (c < 0x800)
            len += 2;
        else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            len += 4;
            ++i;
        } else
            len += 3;
    }
    return len;
}

}  // namespace orrin
