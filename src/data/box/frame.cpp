/*
 * Writes a frame in one pass, with a placeholder for the length that is patched once the key and
 * value are in place. The encoding functions run this on a fresh writer and turn a thrown BoxError
 * into a failure result.
 */
#include "data/box/frame.h"

#include "data/box/crc32.h"
#include "data/box/value_codec.h"

namespace orrin {

void writeFrame(ByteWriter &out, const BoxKey &key, const BoxValue *value) {
    const std::size_t start = out.size();
    out.writeUint32(0);
    writeKey(out, key);
    if (value) writeValue(out, *value);
    const std::size_t end = out.size();
    // The 4 counts the checksum, which is not written yet.
    const std::size_t length = end - start + 4;
    if (length > 0xffffffffULL) throw BoxError(QStringLiteral("The value is too large for one frame."));
    // Patched before the checksum is taken, which covers the length bytes too.
    out.patchUint32(start, std::uint32_t(length));
    out.writeUint32(boxCrc32(out.data() + start, end - start));
}

namespace {
BoxResult<QByteArray> encode(const BoxKey &key, const BoxValue *value) {
    try {
        ByteWriter w;
        writeFrame(w, key, value);
        return QByteArray(w.data(), qsizetype(w.size()));
    } catch (const BoxError &e) {
        return BoxFailure{e.message()};
    }
}
}  // namespace

BoxResult<QByteArray> encodeFrame(const BoxKey &key, const BoxValue &value) { return encode(key, &value); }
BoxResult<QByteArray> encodeDeletionFrame(const BoxKey &key) { return encode(key, nullptr); }

}  // namespace orrin
