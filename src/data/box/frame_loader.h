#pragma once
// Reading the frames of a box file's bytes at opening: lengths, checksums,
// keys and values. A record is checked as strictly as reading it would be
// and kept as its bytes, to be built when it is first used. Large files are
// checked on several threads; the outcome is that of reading the frames one
// by one from the start.
#include "data/box/box_key.h"
#include "data/box/box_value.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orrin {

// The frames as their lengths chain them from the start of the file, up to
// the first impossible length (fewer than 4 bytes left, a length below 8 or
// one that runs past the end). Extended as the bytes come in.
class FrameChain {
public:
    struct Span {
        std::int64_t offset;
        std::uint32_t length;
    };
    // Follows the chain through the first `available` bytes of `data`.
    void extend(const char *data, std::size_t available);
    const std::vector<Span> &spans() const { return spans_; }
    // Where the chain ends (the start of the first frame it could not take).
    std::int64_t end() const { return end_; }

private:
    std::vector<Span> spans_;
    std::int64_t end_ = 0;
};

struct LoadedFrame {
    BoxKey key;
    BoxValue value;  // unless kept as bytes
    std::int64_t offset = 0;
    std::uint32_t length = 0;
    std::uint16_t valueStart = 0;  // a record kept as bytes: where its value starts in the frame
    std::uint8_t shard = 0;
    bool deletion = false;

    bool keptAsBytes() const { return valueStart != 0; }
    // The record value's bytes (without the checksum), when kept as bytes.
    const char *rawValue(const char *fileBytes) const { return fileBytes + offset + valueStart; }
    std::uint32_t rawLength() const { return length - 4 - valueStart; }
};

struct LoadedFrames {
    std::vector<std::vector<LoadedFrame>> parts;  // the good frames, in file order
    std::int64_t damagedFrom = -1;                // where loading stopped early, or -1
    QString error;                                // a good frame that cannot be decoded
    int threads = 1;                              // threads the work was shared by
};

// Files of at least this size are read on several threads.
constexpr std::int64_t kParallelLoadBytes = 1 << 20;

// 0 (the default) lets the processor count decide, up to 8.
void setFrameLoadThreads(int threads);
// The threads large loads are shared by (the setting, or what the processor
// count decides for 0).
int frameLoadThreads();

// Runs work(0) .. work(count - 1) on threads of their own and waits for all;
// a share whose thread cannot be started runs on the calling thread.
void runSideBySide(std::size_t count, const std::function<void(std::size_t)> &work);

// Checks and decodes the frames of `chain` in the `size` bytes of `data`;
// `shards` tells LoadedFrame::shard (see shardOfKey).
LoadedFrames loadFrames(const char *data, std::size_t size, const FrameChain &chain, std::size_t shards);

}  // namespace orrin
