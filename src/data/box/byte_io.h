/*
 * Builds frame bytes in a growing string and takes them apart again. The writer appends at the end
 * and can also overwrite four bytes already written, so a length can be filled in once it is
 * known. The reader walks a pointer through bytes it does not own, and its reads first check that
 * enough remain, throwing BoxError if not.
 */
#pragma once
// Little-endian reading and writing of the frame bytes.
#include "data/box/box_error.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace orrin {

class ByteWriter {
public:
    ByteWriter() { buf_.reserve(4096); }

    void clear() { buf_.clear(); }
    std::size_t size() const { return buf_.size(); }
    const char *data() const { return buf_.data(); }
    char *data() { return buf_.data(); }
    std::string &buffer() { return buf_; }

    void writeByte(std::uint8_t b) {
        grow(1);
        buf_.push_back(char(b));
    }
    void writeUint32(std::uint32_t v) {
        char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        append(b, 4);
    }
    void writeDouble(double d) {
        const auto bits = std::bit_cast<std::uint64_t>(d);
        char b[8];
        // Lowest byte first: 1.0 has the bits 0x3FF0000000000000 and is written as six zero bytes,
        // then F0 and 3F.
        for (int i = 0; i < 8; ++i) b[i] = char(bits >> (8 * i));
        append(b, 8);
    }
    void append(const void *p, std::size_t n) {
        grow(n);
        buf_.append(static_cast<const char *>(p), n);
    }
    // Overwrites in place without growing or checking, so all four bytes from `at` must already
    // have been written.
    void patchUint32(std::size_t at, std::uint32_t v) {
        buf_[at] = char(v);
        buf_[at + 1] = char(v >> 8);
        buf_[at + 2] = char(v >> 16);
        buf_[at + 3] = char(v >> 24);
    }

private:
    // The buffer starts at 4096 bytes and grows to the next power of two
    // that holds the bytes.
    void grow(std::size_t n) {
        const std::size_t need = buf_.size() + n;
        if (need <= buf_.capacity()) return;
        buf_.reserve(std::bit_ceil(need));
    }
    std::string buf_;
};

class ByteReader {
public:
    ByteReader(const char *data, std::size_t size) : p_(data), end_(data + size) {}

    std::size_t remaining() const { return std::size_t(end_ - p_); }
    bool atEnd() const { return p_ == end_; }
    const char *position() const { return p_; }

    std::uint8_t readByte() {
        need(1);
        return std::uint8_t(*p_++);
    }
    std::uint32_t readUint32() {
        need(4);
        // Read as unsigned: a plain char of 0xFF may be negative, and widening it would set the
        // higher bytes too.
        auto *u = reinterpret_cast<const unsigned char *>(p_);
        p_ += 4;
        return std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 | std::uint32_t(u[3]) << 24;
    }
    double readDouble() {
        need(8);
        std::uint64_t bits = 0;
        auto *u = reinterpret_cast<const unsigned char *>(p_);
        for (int i = 0; i < 8; ++i) bits |= std::uint64_t(u[i]) << (8 * i);
        p_ += 8;
        return std::bit_cast<double>(bits);
    }
    // The returned pointer leads into the caller's bytes and is good only as long as they are.
    const char *take(std::size_t n) {
        need(n);
        const char *at = p_;
        p_ += n;
        return at;
    }
    void need(std::size_t n) const {
        if (remaining() < n) throw BoxError(notEnoughBytesText());
    }

private:
    const char *p_;
    const char *end_;
};

}  // namespace orrin
