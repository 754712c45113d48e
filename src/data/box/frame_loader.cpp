#include "data/box/frame_loader.h"

#include "data/box/crc32.h"
#include "data/box/frame.h"
#include "data/box/value_codec.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace orrin {

namespace {

std::atomic<int> g_threads{0};

constexpr std::size_t kNone = std::size_t(-1);

std::uint32_t readLe32(const char *p) {
    auto *u = reinterpret_cast<const unsigned char *>(p);
    return std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 | std::uint32_t(u[3]) << 24;
}

// What one thread found in its share of the frames.
struct RangeResult {
    std::size_t begin = 0;  // the share's first frame
    std::vector<LoadedFrame> frames;
    std::size_t badChecksum = kNone;  // first frame whose checksum is wrong
    std::size_t failedAt = kNone;     // first frame that could not be decoded
    QString error;
};

// Checks and decodes frames [begin, end) of the chain; stops at the first
// bad one, since nothing after it can count.
void decodeRange(const char *base, const std::vector<FrameChain::Span> &spans, std::size_t begin, std::size_t end,
                 std::size_t shards, RangeResult &result) {
    result.begin = begin;
    result.frames.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        const char *frame = base + spans[i].offset;
        const std::uint32_t len = spans[i].length;
        if (readLe32(frame + len - 4) != boxCrc32(frame, len - 4)) {
            result.badChecksum = i;
            return;
        }
        try {
            LoadedFrame f;
            f.offset = spans[i].offset;
            f.length = len;
            ByteReader in(frame + 4, len - 8);
            f.key = readKey(in);
            f.shard = std::uint8_t(shardOfKey(f.key, shards));
            if (in.atEnd()) {
                f.deletion = true;
            } else if (std::uint8_t(*in.position()) >= tags::FirstRecord) {
                ByteReader probe = in;
                if (checkValue(probe))
                    f.valueStart = std::uint16_t(in.position() - frame);
                else
                    f.value = readValue(in);  // its adapter can only tell by reading
            } else {
                f.value = readValue(in);
            }
            result.frames.push_back(std::move(f));
        } catch (const BoxError &e) {
            result.failedAt = i;
            result.error = e.message();
            return;
        } catch (const std::bad_alloc &) {
            result.failedAt = i;
            result.error = QStringLiteral("not enough memory to load it");
            return;
        }
    }
}

}  // namespace

void FrameChain::extend(const char *data, std::size_t available) {
    auto pos = std::size_t(end_);
    while (available - pos >= 4) {
        const std::uint32_t len = readLe32(data + pos);
        if (len < kMinFrameLength || available - pos < len) break;
        spans_.push_back({std::int64_t(pos), len});
        pos += len;
    }
    end_ = std::int64_t(pos);
}

void setFrameLoadThreads(int threads) { g_threads = std::max(0, threads); }

int frameLoadThreads() {
    const int threads = g_threads.load();
    return threads > 0 ? threads : int(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
}

void runSideBySide(std::size_t count, const std::function<void(std::size_t)> &work) {
    std::vector<std::thread> workers;
    workers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        try {
            workers.emplace_back(work, i);
        } catch (const std::system_error &) {
            work(i);
        }
    }
    for (std::thread &w : workers) w.join();
}

LoadedFrames loadFrames(const char *base, std::size_t size, const FrameChain &chain, std::size_t shards) {
    LoadedFrames out;
    const std::vector<FrameChain::Span> &spans = chain.spans();

    int threads = frameLoadThreads();
    if (std::int64_t(size) < kParallelLoadBytes || spans.size() < 1024) threads = 1;
    out.threads = threads;

    std::vector<RangeResult> results(static_cast<std::size_t>(threads));
    if (threads == 1) {
        decodeRange(base, spans, 0, spans.size(), shards, results[0]);
    } else {
        const std::size_t share = (spans.size() + std::size_t(threads) - 1) / std::size_t(threads);
        runSideBySide(std::size_t(threads), [&](std::size_t t) {
            const std::size_t begin = std::min(spans.size(), t * share);
            const std::size_t end = std::min(spans.size(), begin + share);
            decodeRange(base, spans, begin, end, shards, results[t]);
        });
    }

    // Loading stops at the first frame with a wrong checksum; a frame before
    // it that cannot be decoded fails the opening.
    std::size_t good = spans.size();
    for (const RangeResult &r : results) good = std::min(good, r.badChecksum);
    for (const RangeResult &r : results)
        if (r.failedAt < good) {
            out.error = QStringLiteral("%1 (frame at byte %2)").arg(r.error).arg(spans[r.failedAt].offset);
            return out;
        }
    // Every share before the first bad frame is whole; the one holding it
    // ends just before it, and the shares after it do not count.
    for (RangeResult &r : results)
        if (r.begin < good && !r.frames.empty()) out.parts.push_back(std::move(r.frames));
    const std::int64_t stop = good < spans.size() ? spans[good].offset : chain.end();
    out.damagedFrom = stop < std::int64_t(size) ? stop : -1;
    return out;
}

}  // namespace orrin
