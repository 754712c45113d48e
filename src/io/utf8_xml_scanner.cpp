/*
 * Splits a UTF-8 XML document into start tags, end tags and text without copying it: names and raw
 * text are views into the caller's bytes, which must outlive the scanner and those views. The
 * constructor settles the encoding and validates the document, so that later steps can decode
 * characters without checks. next() then moves pos_ forward token by token, with the open elements
 * in open_ and the prefixes in scope in prefixes_. References are checked while scanning and
 * decoded when a value or text is asked for. The first failure sticks: next() returns Invalid from
 * then on.
 */
#include "io/utf8_xml_scanner.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orrin {

namespace {

// The four white-space characters of XML. std::isspace would also take form feed and vertical tab,
// and depends on the locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Of an ASCII byte, bit 1: may start a name; bit 2: may stand in a name;
// bit 4: a colon. Bit 8: a byte from 0x80, the first of a character that
// nameCharacterLength decodes.
constexpr unsigned kNameStart = 1, kNameChar = 2, kColon = 4, kNonAscii = 8;
// Filled at compile time and indexed by the byte as uchar, since a signed char from 0x80 on would
// index below zero. The entry of ':' is 1 | 2 | 4 = 7, that of '5' is 2, and that of '<' is 0,
// which ends a name.
struct NameTable {
    unsigned char bits[256] = {};
    constexpr NameTable() {
        for (int c = 0; c < 256; ++c) {
            const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
            const bool inside = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
            bits[c] = (start ? kNameStart : 0) | (inside ? kNameChar : 0) | (c == ':' ? kColon : 0) |
                      (c >= 0x80 ? kNonAscii : 0);
        }
    }
};
constexpr NameTable kNames;

// XML 1.0's NameStartChar and NameChar beyond ASCII.
bool isNameStartCharacter(uint32_t c) {
    // U+00D7 and U+00F7, the multiplication and division signs, lie in the gaps between the first
    // three ranges, so they end a name.
    return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameCharacter(uint32_t c) {
    // Combining marks (U+0300 to U+036F) may follow in a name but not begin it.
    return isNameStartCharacter(c) || c == 0xB7 || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// The length in bytes of the character from 0x80 at `p` when it may start a
// name (`start`) or stand in one, else 0. The document is valid UTF-8 (see
// validateDocument), so the sequence is whole.
size_t nameCharacterLength(const char *d, size_t p, bool start) {
    const auto *u = reinterpret_cast<const uchar *>(d + p);
    size_t length;
    uint32_t c;
    // The lead byte gives the length and the top bits of the code. C3 A9 starts with 0x03, then
    // (0x03 << 6) | 0x29 = 0xE9, which may start a name, so the result is 2. `p` must stand on a
    // lead byte: a continuation byte would be taken for the start of a two-byte character.
    if (u[0] < 0xE0) {
        length = 2;
        c = u[0] & 0x1F;
    } else if (u[0] < 0xF0) {
        length = 3;
        c = u[0] & 0x0F;
    } else {
        length = 4;
        c = u[0] & 0x07;
    }
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (u[k] & 0x3F);
    return (start ? isNameStartCharacter(c) : isNameCharacter(c)) ? length : 0;
}

// Bytes of text that need no closer look: not markup, not a reference, not
// a line end to normalize, not the "]" of a stray "]]>".
struct PlainTextTable {
    bool plain[256] = {};
    constexpr PlainTextTable() {
        // CR is not plain, so that readElementText hands out a direct view only of text whose line
        // ends need no change.
        for (int c = 0; c < 256; ++c) plain[c] = c != '<' && c != '&' && c != ']' && c != '\r';
    }
};
constexpr PlainTextTable kPlainText;

// Runs of ordinary bytes (text, attribute values) are searched sixteen
// bytes at a time where the machine has SSE2 and sixteen bytes remain; the
// byte loops finish the rest. One branch per run instead of one per byte
// keeps the processor from guessing each run's length.
#if defined(__SSE2__)
inline __m128i loadSixteen(const char *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
inline __m128i equalTo(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }
#endif

// The first position from `p` that holds '<', '&', ']' or CR, or `n`.
size_t plainTextEnd(const char *d, size_t p, size_t n) {
#if defined(__SSE2__)
    // The difference is unsigned: callers must keep p <= n, or it wraps to a huge count and the
    // load reads past the data.
    for (; n - p >= 16; p += 16) {
        const __m128i bytes = loadSixteen(d + p);
        const __m128i hits = _mm_or_si128(_mm_or_si128(equalTo(bytes, '<'), equalTo(bytes, '&')),
                                          _mm_or_si128(equalTo(bytes, ']'), equalTo(bytes, '\r')));
        // Bit k of the mask stands for byte k, so the lowest set bit is the first hit: a mask of
        // 0b1010 at p = 32 gives 33.
        if (const unsigned mask = unsigned(_mm_movemask_epi8(hits))) return p + size_t(std::countr_zero(mask));
    }
#endif
    while (p < n && kPlainText.plain[uchar(d[p])]) ++p;
    return p;
}

// The first position from `p` that holds `quote`, '<' or '&', or `n`.
size_t attributeValueEnd(const char *d, size_t p, size_t n, char quote) {
#if defined(__SSE2__)
    // '<' stops the search because a value may not hold it, '&' because the caller must note a
    // reference. The other kind of quote is passed over as an ordinary byte.
    for (; n - p >= 16; p += 16) {
        const __m128i bytes = loadSixteen(d + p);
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(equalTo(bytes, quote), equalTo(bytes, '<')), equalTo(bytes, '&'));
        if (const unsigned mask = unsigned(_mm_movemask_epi8(hits))) return p + size_t(std::countr_zero(mask));
    }
#endif
    while (p < n && d[p] != quote && d[p] != '<' && d[p] != '&') ++p;
    return p;
}

// nameEnd from `p` on, where a character from 0x80 may stand: `seen` holds
// the table bits of the ASCII bytes before `p`, `start` whether the name
// starts at `p`.
size_t nameEndBeyondAscii(const char *d, size_t p, size_t n, unsigned seen, bool start, bool *colon) {
    const size_t from = p;
    while (p < n) {
        const unsigned bits = kNames.bits[uchar(d[p])];
        if (bits & (start ? kNameStart : kNameChar)) {
            seen |= bits;
            ++p;
        } else if (bits & kNonAscii) {
            const size_t length = nameCharacterLength(d, p, start);
            if (length == 0) break;
            p += length;
        } else {
            break;
        }
        // `start` holds for one character; after it digits, '-' and '.' are allowed as well.
        start = false;
    }
    *colon = p != from && (seen & kColon);
    return p;
}

// The end of the name that starts at `p`, or `p` when none starts there;
// and whether it holds a colon. Names are ASCII in every workbook: one
// table look-up per byte, and the rest of the name handed on where a byte
// from 0x80 stands.
inline size_t nameEnd(const char *d, size_t p, size_t n, bool *colon) {
    if (p >= n) {
        *colon = false;
        return p;
    }
    unsigned seen = kNames.bits[uchar(d[p])];
    // A first byte from 0x80 may still start a name, so it goes to the slower function. For a byte
    // such as '5' that function stops at once and returns `p`, which means no name.
    if (!(seen & kNameStart)) return nameEndBeyondAscii(d, p, n, 0, true, colon);
    for (++p; p < n; ++p) {
        const unsigned bits = kNames.bits[uchar(d[p])];
        if (!(bits & kNameChar)) {
            if (bits & kNonAscii) return nameEndBeyondAscii(d, p, n, seen, false, colon);
            break;
        }
        seen |= bits;
    }
    *colon = seen & kColon;
    return p;
}

// Control characters other than tab, LF and CR, the surrogates, U+FFFE and U+FFFF are left out. So
// is zero, which lets referencedCharacter return 0 for "none".
bool isXmlChar(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool sameName(std::string_view a, std::string_view b) {
    // Equal sizes first, so that one index stays inside both views.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Writes `c` unchecked; appendDecoded passes what referencedCharacter found, which is an XML
// character. U+20AC takes the three-byte branch: 0xE0 | 0x02, 0x80 | 0x02 and 0x80 | 0x2C, that is
// E2 82 AC.
void appendUtf8(uint32_t c, std::string &out) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

// The character of a reference without "&" and ";" ("amp", "#10", "#x41"),
// or 0 when it names none.
uint32_t referencedCharacter(std::string_view ref) {
    if (ref == "amp") return '&';
    if (ref == "lt") return '<';
    if (ref == "gt") return '>';
    if (ref == "quot") return '"';
    if (ref == "apos") return '\'';
    if (ref.size() < 2 || ref[0] != '#') return 0;
    const bool hex = ref[1] == 'x';
    const std::string_view digits = ref.substr(hex ? 2 : 1);
    // Eight digits keep the value within 32 bits (at most 0xFFFFFFFF, or 99999999 in decimal), so
    // the sum below cannot wrap round to a valid character. "#x41" gives 4, then 4 * 16 + 1 = 65,
    // which is 'A'.
    if (digits.empty() || digits.size() > 8) return 0;
    uint32_t value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return 0;
        value = value * (hex ? 16 : 10) + uint32_t(d);
    }
    return isXmlChar(value) ? value : 0;
}

}  // namespace

// UTF-16 is told by its byte order mark or by a zero among the first two bytes, as '<' followed by
// 00. That clears utf8_ but is not yet a failure: the first next() raises it. The declaration is
// read before the validation because it may name another encoding, for which a check as UTF-8
// would mean nothing.
Utf8XmlScanner::Utf8XmlScanner(QByteArrayView xml) : data_(xml.data(), size_t(xml.size())) {
    // An index past the end reads as 0x100, which equals no byte, so empty and very short input
    // needs no tests of its own.
    const auto byte = [&](size_t i) { return i < data_.size() ? uchar(data_[i]) : 0x100u; };
    if ((byte(0) == 0xFE && byte(1) == 0xFF) || (byte(0) == 0xFF && byte(1) == 0xFE) ||
        (data_.size() >= 2 && (byte(0) == 0 || byte(1) == 0))) {
        utf8_ = false;
        return;
    }
    if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) pos_ = 3;
    readDeclaration();
    if (utf8_ && !failed_) validateDocument();
}

// Moves pos_ behind the declaration, or leaves it when there is none. White space must follow
// "<?xml", so a processing instruction such as "<?xml-stylesheet" is not taken for one. On failure
// pos_ stays at the start of the declaration, which is where the error is placed.
void Utf8XmlScanner::readDeclaration() {
    // <?xml version="1.0" [encoding="..."] [standalone="yes|no"] ?>
    if (!startsWith("<?xml") || pos_ + 5 >= data_.size() || !isSpace(data_[pos_ + 5])) return;
    const size_t end = data_.find("?>", pos_);
    if (end == std::string_view::npos) {
        fail(QStringLiteral("unterminated XML declaration"));
        return;
    }
    const std::string_view decl = data_.substr(pos_ + 5, end - pos_ - 5);
    size_t i = 0;
    // Tells whether it passed any white space, since pseudo-attributes must be set apart by some.
    const auto skip = [&] {
        const size_t from = i;
        while (i < decl.size() && isSpace(decl[i])) ++i;
        return i > from;
    };
    // One pseudo-attribute: name = "value"; false when malformed.
    const auto pseudoAttribute = [&](std::string_view *name, std::string_view *value) {
        const size_t start = i;
        while (i < decl.size() && std::isalpha(uchar(decl[i]))) ++i;
        *name = decl.substr(start, i - start);
        skip();
        if (name->empty() || i >= decl.size() || decl[i] != '=') return false;
        ++i;
        skip();
        if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\'')) return false;
        const size_t close = decl.find(decl[i], i + 1);
        if (close == std::string_view::npos) return false;
        *value = decl.substr(i + 1, close - i - 1);
        i = close + 1;
        return true;
    };
    std::string_view name, value;
    bool spaced = skip();
    if (!spaced || !pseudoAttribute(&name, &value) || name != "version" || value != "1.0") {
        fail(QStringLiteral("unsupported or malformed XML declaration"));
        return;
    }
    int stage = 0;  // 1 after encoding, 2 after standalone
    for (;;) {
        spaced = skip();
        // The end is tested before `spaced`, as the last value may stand directly before "?>".
        if (i >= decl.size()) break;
        if (!spaced || !pseudoAttribute(&name, &value)) {
            fail(QStringLiteral("malformed XML declaration"));
            return;
        }
        // The stage only grows: encoding must come before standalone, and neither may come twice.
        if (name == "encoding" && stage < 1) {
            bool valid = !value.empty() && std::isalpha(uchar(value[0]));
            for (char c : value)
                valid = valid && (std::isalnum(uchar(c)) || c == '.' || c == '_' || c == '-');
            if (!valid) {
                fail(QStringLiteral("malformed encoding name"));
                return;
            }
            std::string encoding(value);
            for (char &c : encoding) c = char(std::tolower(uchar(c)));
            // ASCII is a subset of UTF-8, so its names are accepted too. Another well-formed name
            // is no failure here; it clears utf8_, and next() reports it.
            utf8_ = encoding == "utf-8" || encoding == "utf8" || encoding == "us-ascii" || encoding == "ascii";
            stage = 1;
        } else if (name == "standalone" && stage < 2 && (value == "yes" || value == "no")) {
            stage = 2;
        } else {
            fail(QStringLiteral("malformed XML declaration"));
            return;
        }
    }
    pos_ = end + 2;
}

// Starts at byte 0, so the declaration is checked as well, and stops with pos_ on the first bad
// character. nameCharacterLength depends on this pass: it reads continuation bytes without a
// bounds test.
bool Utf8XmlScanner::validateDocument() {
    const auto *p = reinterpret_cast<const uchar *>(data_.data());
    const size_t n = data_.size();
    size_t i = 0;
    while (i < n) {
        // Eight plain printable ASCII bytes at a time.
        if (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            const uint64_t high = word & 0x8080808080808080ULL;
            // Marks bytes below 0x20: a tab gives 0x09 - 0x20 = 0xE9, whose top bit is set while
            // its own is clear; 'A' gives 0x41 - 0x20 = 0x21 and is not marked. A borrow can mark
            // a neighbour wrongly, but only beside a byte that is truly below 0x20. A marked word
            // is merely looked at byte by byte, where tab, LF and CR pass.
            const uint64_t control = (word - 0x2020202020202020ULL) & ~word & 0x8080808080808080ULL;
            if ((high | control) == 0) {
                i += 8;
                continue;
            }
        }
        const uchar c = p[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                errorPos_ = i;
                pos_ = i;
                fail(QStringLiteral("invalid XML character"));
                return false;
            }
            ++i;
            continue;
        }
        size_t length;
        uint32_t code;
        // Bounds of the second byte. The tighter ones refuse longer forms than needed (E0 80, F0
        // 80) and codes above U+10FFFF (F4 90). C0 and C1 could only begin such overlong forms,
        // and F5 to FF begin no character, so they get length 0 below.
        uchar lowest = 0x80, highest = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) { length = 2; code = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
            if (c == 0xE0) lowest = 0xA0;
            if (c == 0xED) highest = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
            if (c == 0xF0) lowest = 0x90;
            if (c == 0xF4) highest = 0x8F;
        } else {
            length = 0;
            code = 0;
        }
        // A sequence cut off by the end of the data fails here, before its missing bytes are read.
        bool ok = length > 0 && i + length <= n;
        for (size_t k = 1; ok && k < length; ++k) {
            const uchar cc = p[i + k];
            const uchar lo = k == 1 ? lowest : 0x80;
            const uchar hi = k == 1 ? highest : 0xBF;
            ok = cc >= lo && cc <= hi;
            code = (code << 6) | (cc & 0x3F);
        }
        // After the bounds above, U+FFFE and U+FFFF are what isXmlChar can still refuse; they are
        // well-formed UTF-8 but no XML characters, hence the two messages.
        if (!ok || !isXmlChar(code)) {
            pos_ = i;
            fail(ok ? QStringLiteral("invalid XML character") : QStringLiteral("invalid UTF-8"));
            return false;
        }
        i += length;
    }
    return true;
}

bool Utf8XmlScanner::startsWith(std::string_view s) const {
    // Needs pos_ <= data_.size(), or the difference wraps. Near the end a longer `s` simply does
    // not match.
    return data_.size() - pos_ >= s.size() && data_.compare(pos_, s.size(), s) == 0;
}

void Utf8XmlScanner::skipSpace() {
    while (pos_ < data_.size() && isSpace(data_[pos_])) ++pos_;
}

// When no name starts at pos_, returns false and leaves pos_ and `name` as they were.
bool Utf8XmlScanner::readName(std::string_view *name) {
    const char *d = data_.data();
    const size_t n = data_.size();
    const size_t start = pos_;
    bool colon;
    pos_ = nameEnd(d, pos_, n, &colon);
    if (pos_ == start) return false;
    *name = std::string_view(d + start, pos_ - start);
    nameHadColon_ |= colon;
    return true;
}

bool Utf8XmlScanner::atEndTagOfOpenElement(size_t p) const {
    // "</name>" with the name exactly as the open element wrote it: what
    // readEndTag would accept, as the byte after the name ends any name.
    const std::string_view name = open_.back().name;
    const size_t n = data_.size();
    // Asks for name.size() + 3 bytes from `p` ("</", the name and ">"), so the indexes that follow
    // stay inside the data. open_ must not be empty.
    if (n - p <= name.size() + 2 || data_[p] != '<' || data_[p + 1] != '/' || data_[p + 2 + name.size()] != '>')
        return false;
    const char *written = data_.data() + p + 2;
    for (size_t i = 0; i < name.size(); ++i)  // names are short: no call to memcmp
        if (written[i] != name[i]) return false;
    return true;
}

// Ends the innermost element, for a self-closing tag and for an end tag written in the plain form.
// The entry is read before pop_back() removes it. Cutting prefixes_ back to its size before the
// element ends the scope of the prefixes declared there.
void Utf8XmlScanner::closeOpenElement() {
    localName_ = open_.back().localName;
    prefixes_.resize(open_.back().prefixesBefore);
    open_.pop_back();
    token_ = Token::EndElement;
}

// Walks back to the last colon: "x:row" gives "row". Without a colon the walk reaches 0 and the
// whole name comes back.
std::string_view Utf8XmlScanner::localPart(std::string_view qualified) {
    size_t colon = qualified.size();
    while (colon > 0 && qualified[colon - 1] != ':') --colon;
    return qualified.substr(colon);
}

void Utf8XmlScanner::setName(std::string_view qualified) { localName_ = localPart(qualified); }

// Keeps the first message and its place; later calls change neither. errorPos_ is taken from pos_,
// so a caller that knows the offending byte moves pos_ there first.
Utf8XmlScanner::Token Utf8XmlScanner::fail(const QString &message) {
    if (!failed_) {
        failed_ = true;
        error_ = message;
        errorPos_ = pos_;
    }
    token_ = Token::Invalid;
    return token_;
}

// Lets the code that reads the tokens stop the scan with a message of its own, placed at the
// current pos_. An earlier error stays in force.
void Utf8XmlScanner::raiseError(const QString &message) { fail(message); }

// Counts the LFs before the error when asked, so scanning itself spends nothing on line numbers.
// An error in the first line gives 1.
qint64 Utf8XmlScanner::lineNumber() const {
    const size_t end = std::min(errorPos_, data_.size());
    qint64 lines = 1;
    for (size_t i = 0; i < end; ++i)
        if (data_[i] == '\n') ++lines;
    return lines;
}

// Checks each reference without decoding it, so that appendDecoded can rely on finding a ";" and a
// valid character. Does not move pos_: the error is placed where the caller left it.
bool Utf8XmlScanner::checkReferences(std::string_view raw, bool *hasReferences) {
    size_t amp = raw.find('&');
    *hasReferences = amp != std::string_view::npos;
    while (amp != std::string_view::npos) {
        const size_t semi = raw.find(';', amp + 1);
        // The longest accepted form, "&#x" with eight digits and ";", has semi - amp = 11, so the
        // limit of 12 turns away no valid reference.
        if (semi == std::string_view::npos || semi - amp > 12 ||
            referencedCharacter(raw.substr(amp + 1, semi - amp - 1)) == 0) {
            fail(QStringLiteral("invalid or undeclared entity reference"));
            return false;
        }
        amp = raw.find('&', semi + 1);
    }
    return true;
}

void Utf8XmlScanner::appendLineNormalized(std::string_view raw, std::string &out) {
    // Line ends as XML reads them: CR LF and a lone CR are one LF. A CR that
    // a character reference (&#13;) writes is not a line end and stays.
    size_t from = 0;
    // For "a", CR, LF, "b", CR, "c" the first round appends "a" and LF and skips the LF of the
    // pair; the second appends "b" and LF; the rest is "c".
    for (size_t cr = raw.find('\r'); cr != std::string_view::npos; cr = raw.find('\r', from)) {
        out.append(raw.substr(from, cr - from));
        out.push_back('\n');
        from = cr + 1;
        if (from < raw.size() && raw[from] == '\n') ++from;
    }
    out.append(raw.substr(from));
}

void Utf8XmlScanner::appendDecoded(std::string_view raw, std::string &out) {
    size_t from = 0;
    // The pieces between references are normalized one by one, and the referenced characters are
    // appended past that step, which is what keeps a CR written as a reference. "a&lt;b" appends
    // "a", "<" and "b".
    for (size_t amp = raw.find('&'); amp != std::string_view::npos; amp = raw.find('&', from)) {
        appendLineNormalized(raw.substr(from, amp - from), out);
        const size_t semi = raw.find(';', amp + 1);  // checked when scanned
        appendUtf8(referencedCharacter(raw.substr(amp + 1, semi - amp - 1)), out);
        from = semi + 1;
    }
    appendLineNormalized(raw.substr(from), out);
}

// Loops over what yields no token: comments, processing instructions and white space outside the
// root. One stretch of character data may arrive as several Text tokens, since a comment, an
// instruction or a CDATA section cuts it; readElementText joins them.
Utf8XmlScanner::Token Utf8XmlScanner::next() {
    if (failed_) return token_ = Token::Invalid;
    if (!utf8_) return fail(QStringLiteral("the document is not in UTF-8"));
    // A self-closing tag was returned as StartElement; its EndElement follows now, and no input is
    // read for it.
    if (pendingEnd_) {
        pendingEnd_ = false;
        closeOpenElement();
        return token_;
    }
    for (;;) {
        if (pos_ >= data_.size()) {
            if (!open_.empty()) return fail(QStringLiteral("premature end of document"));
            if (!rootSeen_) return fail(QStringLiteral("the document has no root element"));
            return token_ = Token::EndOfDocument;
        }
        if (data_[pos_] != '<') {
            // One pass to the next markup, noting what needs a closer look.
            const char *d = data_.data();
            const size_t n = data_.size();
            size_t end = pos_;
            bool ampersand = false, bracket = false;
            // plainTextEnd also stops at '&', ']' and CR. These are noted where needed and stepped
            // over, so the run ends at '<' or at the end of the data.
            for (;; ++end) {
                end = plainTextEnd(d, end, n);
                if (end >= n || d[end] == '<') break;
                if (d[end] == '&') ampersand = true;
                else if (d[end] == ']') bracket = true;
            }
            const std::string_view raw = data_.substr(pos_, end - pos_);
            if (open_.empty()) {
                for (char c : raw)
                    if (!isSpace(c)) return fail(QStringLiteral("text outside the root element"));
                pos_ = end;
                continue;
            }
            // The flag spares text without "]" a second search.
            if (bracket && raw.find("]]>") != std::string_view::npos) return fail(QStringLiteral("\"]]>\" in text"));
            textHasReferences_ = false;
            // pos_ still stands at the start of the run, so a bad reference is reported from
            // there.
            if (ampersand && !checkReferences(raw, &textHasReferences_)) return token_;
            pos_ = end;
            text_ = raw;
            return token_ = Token::Text;
        }
        // A '<' that is the last byte gives '\0' here, goes to readStartTag and fails there for
        // want of a name.
        const char second = pos_ + 1 < data_.size() ? data_[pos_ + 1] : '\0';
        if (second == '/') return readEndTag();
        if (second != '?' && second != '!') return readStartTag();
        if (second == '?') {
            // A processing instruction: <?target ...?>; "xml" only at the very start.
            pos_ += 2;
            // Its target is a name without a colon, as namespaces require.
            std::string_view target;
            if (!readName(&target) || target.find(':') != std::string_view::npos)
                return fail(QStringLiteral("invalid processing instruction"));
            std::string lower(target);
            for (char &c : lower) c = char(std::tolower(uchar(c)));
            if (lower == "xml") return fail(QStringLiteral("XML declaration not at the start of the document"));
            if (!startsWith("?>") && (pos_ >= data_.size() || !isSpace(data_[pos_])))
                return fail(QStringLiteral("invalid processing instruction"));
            const size_t end = data_.find("?>", pos_);
            if (end == std::string_view::npos) return fail(QStringLiteral("unterminated processing instruction"));
            pos_ = end + 2;
            continue;
        }
        if (startsWith("<!--")) {
            // The search starts behind "<!--", so the dashes of the opening cannot serve as part
            // of the close.
            const size_t end = data_.find("-->", pos_ + 4);
            if (end == std::string_view::npos) return fail(QStringLiteral("unterminated comment"));
            const std::string_view comment = data_.substr(pos_ + 4, end - pos_ - 4);
            // The search stops at the first "-->", so a comment ending in "a--->" leaves the body
            // "a-", which holds no "--" itself; hence the test of its last byte.
            if (comment.find("--") != std::string_view::npos || (!comment.empty() && comment.back() == '-'))
                return fail(QStringLiteral("\"--\" inside a comment"));
            pos_ = end + 3;
            continue;
        }
        if (startsWith("<![CDATA[")) {
            if (open_.empty()) return fail(QStringLiteral("character data outside the root element"));
            const size_t end = data_.find("]]>", pos_ + 9);
            if (end == std::string_view::npos) return fail(QStringLiteral("unterminated character data"));
            text_ = data_.substr(pos_ + 9, end - pos_ - 9);
            // In a CDATA section "&amp;" is five literal characters, so the flag must be cleared
            // or the text would be decoded.
            textHasReferences_ = false;
            pos_ = end + 3;
            return token_ = Token::Text;
        }
        // Without a document type no entity can be declared, so the five names that
        // referencedCharacter knows are all that a document may use.
        if (startsWith("<!DOCTYPE")) return fail(QStringLiteral("document type declarations are not allowed"));
        return fail(QStringLiteral("unexpected markup"));
    }
}

// Reads the tag in one pass that checks its syntax and fills attributes_, then resolves prefixes
// in a second step, because a prefix may be used earlier in the tag than it is declared.
// attributes_ keeps its entries until the next start tag clears them.
Utf8XmlScanner::Token Utf8XmlScanner::readStartTag() {
    if (open_.empty() && rootSeen_) return fail(QStringLiteral("extra content after the root element"));
    const char *d = data_.data();
    const size_t n = data_.size();
    // The position is kept in a local and stored before every failure, so
    // that the error is placed where it was found.
    size_t p = pos_ + 1;  // '<'
    bool colon;
    const size_t nameStart = p;
    p = nameEnd(d, p, n, &colon);
    if (p == nameStart) {
        pos_ = p;
        return fail(QStringLiteral("invalid element name"));
    }
    const std::string_view qualified(d + nameStart, p - nameStart);
    nameHadColon_ = colon;
    attributes_.clear();
    const auto failAt = [&](size_t at, const QString &message) {
        pos_ = at;
        return fail(message);
    };
    for (;;) {
        const size_t before = p;
        while (p < n && isSpace(d[p])) ++p;
        if (p >= n) return failAt(p, QStringLiteral("premature end of document"));
        const char c = d[p];
        if (c == '>') {
            ++p;
            break;
        }
        if (c == '/') {
            if (p + 1 < n && d[p + 1] == '>') {
                p += 2;
                // The element is still pushed onto open_ below; the following next() closes it.
                pendingEnd_ = true;
                break;
            }
            return failAt(p, QStringLiteral("expected \">\""));
        }
        // A second attribute directly after the closing quote of the first ends here, as no white
        // space was passed.
        if (p == before) return failAt(p, QStringLiteral("expected white space before an attribute"));
        const size_t attributeStart = p;
        p = nameEnd(d, p, n, &colon);
        if (p == attributeStart) return failAt(p, QStringLiteral("invalid attribute name"));
        nameHadColon_ |= colon;
        const std::string_view name(d + attributeStart, p - attributeStart);
        while (p < n && isSpace(d[p])) ++p;
        if (p >= n || d[p] != '=') return failAt(p, QStringLiteral("expected \"=\""));
        ++p;
        while (p < n && isSpace(d[p])) ++p;
        if (p >= n) return failAt(p, QStringLiteral("premature end of document"));
        const char quote = d[p];
        if (quote != '"' && quote != '\'') return failAt(p, QStringLiteral("expected a quoted attribute value"));
        size_t close = p + 1;
        bool ampersand = false;
        for (;; ++close) {
            close = attributeValueEnd(d, close, n, quote);
            if (close >= n || d[close] == quote) break;
            if (d[close] == '<') return failAt(p, QStringLiteral("\"<\" in an attribute value"));
            // What remains is '&': noted, then stepped over by ++close.
            ampersand = true;
        }
        if (close >= n) return failAt(p, QStringLiteral("premature end of document"));
        const std::string_view value(d + p + 1, close - p - 1);
        bool hasReferences = false;
        if (ampersand) {
            // checkReferences places its error at pos_, so store the position of the opening quote
            // first.
            pos_ = p;
            if (!checkReferences(value, &hasReferences)) return token_;
        }
        // Done before the new entry is added, so that it is not compared with itself. Names are
        // compared as written, prefix included.
        for (const Attribute &other : attributes_)
            if (sameName(other.name, name)) return failAt(p, QStringLiteral("duplicate attribute"));
        p = close + 1;
        // Filled in place: a copy through the stack costs more than the rest.
        Attribute &a = attributes_.emplace_back();
        a.name = name;
        a.value = value;
        a.hasReferences = hasReferences;
    }
    pos_ = p;
    // Tested before the push, so open_ holds at most kMaxDepth elements.
    if (open_.size() >= kMaxDepth) return fail(QStringLiteral("elements nested too deeply"));

    // Namespaces: the element's declarations first, then every prefix used
    // must be declared ("xml" always is). Most tags have no prefix at all.
    const size_t prefixesBefore = prefixes_.size();
    // No name in the tag has a colon, so there is no prefix to declare or look up. A plain "xmlns"
    // comes this way too: default namespaces are not tracked.
    if (!nameHadColon_) {
        open_.push_back(qualified, qualified, prefixesBefore);
        rootSeen_ = true;
        localName_ = qualified;
        return token_ = Token::StartElement;
    }
    for (const Attribute &a : attributes_) {
        if (a.name.substr(0, 6) == "xmlns:") {
            const std::string_view prefix = a.name.substr(6);
            // An empty value would take a prefix back, which XML namespaces 1.0 does not allow.
            if (prefix.empty() || prefix.find(':') != std::string_view::npos || a.value.empty() || prefix == "xmlns")
                return fail(QStringLiteral("invalid namespace declaration"));
            prefixes_.push_back(prefix);
        }
    }
    const auto checkName = [&](std::string_view name, bool attribute) {
        const size_t colon = name.find(':');
        if (colon == std::string_view::npos) return true;
        // Refuses ":a", "a:" and "a:b:c".
        if (colon == 0 || colon + 1 == name.size() || name.find(':', colon + 1) != std::string_view::npos)
            return false;
        // The local part is a name of its own: "x:1" is not one.
        const uchar first = uchar(name[colon + 1]);
        if (first < 0x80 ? !(kNames.bits[first] & kNameStart) : !nameCharacterLength(name.data(), colon + 1, true))
            return false;
        const std::string_view prefix = name.substr(0, colon);
        // For attributes alone: "xmlns" cannot be declared as a prefix above, so an element that
        // uses it fails the look-up.
        if (attribute && prefix == "xmlns") return true;
        return prefixDeclared(prefix);
    };
    if (!checkName(qualified, false)) return fail(QStringLiteral("namespace prefix not declared"));
    for (const Attribute &a : attributes_)
        if (!checkName(a.name, true)) return fail(QStringLiteral("namespace prefix not declared"));

    localName_ = localPart(qualified);
    open_.push_back(qualified, localName_, prefixesBefore);
    rootSeen_ = true;
    return token_ = Token::StartElement;
}

// Says whether a prefix is in scope, not which namespace it stands for. The search starts with the
// innermost declarations; a prefix declared again further in merely stands in the list twice.
bool Utf8XmlScanner::prefixDeclared(std::string_view prefix) const {
    if (prefix == "xml") return true;
    for (auto it = prefixes_.rbegin(); it != prefixes_.rend(); ++it)
        if (*it == prefix) return true;
    return false;
}

// An end tag written exactly like its start tag is taken in one comparison. The longer way handles
// white space before ">" and finds the fitting error for the rest.
Utf8XmlScanner::Token Utf8XmlScanner::readEndTag() {
    if (!open_.empty() && atEndTagOfOpenElement(pos_)) {
        pos_ += open_.back().name.size() + 3;
        closeOpenElement();
        return token_;
    }
    pos_ += 2;  // "</"
    std::string_view qualified;
    if (!readName(&qualified)) return fail(QStringLiteral("invalid element name"));
    skipSpace();
    if (pos_ >= data_.size() || data_[pos_] != '>') return fail(QStringLiteral("expected \">\""));
    ++pos_;
    // The open element is looked at only now, so a malformed end tag is reported as such rather
    // than as a mismatch.
    if (open_.empty() || !sameName(open_.back().name, qualified))
        return fail(QStringLiteral("end tag does not match"));
    prefixes_.resize(open_.back().prefixesBefore);
    open_.pop_back();
    setName(qualified);
    return token_ = Token::EndElement;
}

// `value` views the document when the attribute holds no reference, else `buffer`, so it lasts
// only until `buffer` is changed, for example by another call with the same one. When the
// attribute is absent, returns false and touches neither.
bool Utf8XmlScanner::attribute(std::string_view qualifiedName, std::string &buffer, std::string_view *value) const {
    for (const Attribute &a : attributes_) {
        if (!sameName(a.name, qualifiedName)) continue;
        if (!a.hasReferences) {
            *value = a.value;
        } else {
            buffer.clear();
            appendDecoded(a.value, buffer);
            *value = buffer;
        }
        return true;
    }
    return false;
}

// Call it after the start tag. It appends to `out` without clearing it and reads up to the
// element's end tag, joining Text tokens. A child element is an error, not skipped.
bool Utf8XmlScanner::readElementText(std::string &out) {
    for (;;) {
        switch (next()) {
        case Token::Text:
            if (textHasReferences_) appendDecoded(text_, out);
            else appendLineNormalized(text_, out);
            break;
        case Token::EndElement: return true;
        case Token::StartElement: fail(QStringLiteral("expected character data")); return false;
        default: return false;
        }
    }
}

// `text` ends up as a view of the document or of `buffer`, with the same limit on its life as in
// attribute(). A self-closing element takes the slower way, as its end is pending rather than
// written, and gives empty text.
bool Utf8XmlScanner::readElementText(std::string_view *text, std::string &buffer) {
    // Right after a start tag, plain text up to the element's own end tag
    // is the text as it stands in the document.
    if (!failed_ && !pendingEnd_ && token_ == Token::StartElement && !open_.empty()) {
        const char *d = data_.data();
        const size_t n = data_.size();
        const size_t end = plainTextEnd(d, pos_, n);
        // The run also ends at '&', ']' and CR, so text that needs decoding or normalizing fails
        // this test. pos_ has not moved by then, and the slower way reads the text again from its
        // start.
        if (atEndTagOfOpenElement(end)) {
            *text = data_.substr(pos_, end - pos_);
            pos_ = end + open_.back().name.size() + 3;
            closeOpenElement();
            return true;
        }
    }
    buffer.clear();
    if (!readElementText(buffer)) return false;
    *text = buffer;
    return true;
}

// Call it after the start tag, which is the 1 that `depth` begins with. With one self-closing
// child the depth goes 1, 2, 1, 0. It also returns when the scan fails, so the caller learns of an
// error from the scanner's state, not from here.
void Utf8XmlScanner::skipElement() {
    int depth = 1;
    while (depth > 0) {
        const Token t = next();
        if (t == Token::StartElement) ++depth;
        else if (t == Token::EndElement) --depth;
        else if (t == Token::Invalid || t == Token::EndOfDocument) return;
    }
}

}  // namespace orrin
