#pragma once
// A frame of a box file: length (u32 LE, the whole frame), key, tagged value
// (absent in a deletion frame) and the CRC-32 of everything before it.
#include "data/box/box_result.h"
#include "data/box/box_value.h"
#include "data/box/byte_io.h"

#include <QByteArray>

namespace orrin {

// The smallest length a frame may state.
constexpr std::uint32_t kMinFrameLength = 8;

// Appends the frame of `key` holding `*value` (a deletion frame when
// `value` is null) to `out`. Throws BoxError when the key or value cannot
// be stored; `out` then holds a partial frame after its old size.
void writeFrame(ByteWriter &out, const BoxKey &key, const BoxValue *value);

// The frame bytes, or why they cannot be made.
BoxResult<QByteArray> encodeFrame(const BoxKey &key, const BoxValue &value);
BoxResult<QByteArray> encodeDeletionFrame(const BoxKey &key);

}  // namespace orrin
