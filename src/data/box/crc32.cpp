/*
 * Feeds zlib's crc32 chunks of at most UINT_MAX bytes, because its length parameter may be
 * narrower than size_t; an empty input gives 0.
 */
#include "data/box/crc32.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace orrin {

std::uint32_t boxCrc32(const void *data, std::size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    auto *p = static_cast<const Bytef *>(data);
    while (size > 0) {
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(size, UINT_MAX));
        crc = crc32(crc, p, chunk);
        p += chunk;
        size -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace orrin
