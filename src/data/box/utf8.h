#pragma once
// Strict UTF-8 for the box files: decoding refuses overlong forms, surrogate
// code points, values above U+10FFFF and cut sequences; encoding refuses
// unpaired surrogates instead of replacing them.
#include <QString>

#include <cstddef>
#include <string>

namespace orrin {

// Decodes `size` bytes; throws BoxError on invalid UTF-8.
QString decodeUtf8Strict(const char *data, std::size_t size);

// Throws BoxError unless the bytes are valid UTF-8.
void checkUtf8Strict(const char *data, std::size_t size);

// Appends the UTF-8 form of `text` to `out`; throws BoxError on an unpaired
// surrogate. Returns the number of bytes appended.
std::size_t appendUtf8Strict(std::string &out, const QString &text);

// Number of UTF-8 bytes of `text` (unpaired surrogates count as 3).
std::size_t utf8Length(const QString &text);

}  // namespace orrin
