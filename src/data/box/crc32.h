#pragma once
// CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320, initial and final
// XOR 0xFFFFFFFF): the checksum at the end of every frame.
#include <cstddef>
#include <cstdint>

namespace orrin {

std::uint32_t boxCrc32(const void *data, std::size_t size);

}  // namespace orrin
