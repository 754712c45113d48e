/*
 * Packs keys into fixed-size items and keeps them sorted in one array, where places are found by
 * binary search. Single keys come and go through insert and erase; a bulk fill sorts its runs with
 * sortRun and hands them to assignRuns, which replaces the whole order. All of these rely on the
 * same comparison, so the array must stay sorted by it for the searches to work.
 */
#include "data/box/key_order.h"

#include "data/box/frame_loader.h"

#include <algorithm>

namespace orrin {

KeyOrder::KeyOrder(std::function<const QString &(std::uint32_t ref)> textOf) : textOf_(std::move(textOf)) {}

KeyOrder::Item KeyOrder::itemOf(const BoxKey &key, std::uint32_t ref) {
    Item item{};
    item.ref = ref;
    if (key.isInt()) {
        item.units = kIntegerUnits;
        // Split so that comparing the high half first, then the low half, gives numeric order:
        // 70000 becomes 1 and 4464, and sorts after 65535, which becomes 0 and 65535.
        item.head[0] = char16_t(key.intValue() >> 16);
        item.head[1] = char16_t(key.intValue() & 0xFFFF);
        return item;
    }
    const QString &text = key.textValue();
    // Capped one below kIntegerUnits so that a text can never pass for an integer.
    item.units = std::uint16_t(std::min<qsizetype>(text.size(), kIntegerUnits - 1));
    const auto *units = reinterpret_cast<const char16_t *>(text.constData());
    std::copy_n(units, std::min<qsizetype>(text.size(), kHeadUnits), item.head);
    return item;
}

bool KeyOrder::before(const Item &a, const Item &b) const {
    const bool aInt = a.units == kIntegerUnits, bInt = b.units == kIntegerUnits;
    if (aInt != bInt) return aInt;
    if (aInt) {
        if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
        return a.head[1] < b.head[1];
    }
    const int common = std::min({int(a.units), int(b.units), kHeadUnits});
    for (int i = 0; i < common; ++i)
        if (a.head[i] != b.head[i]) return a.head[i] < b.head[i];
    // One of them ends within the head: the shorter comes first.
    if (a.units <= kHeadUnits || b.units <= kHeadUnits) return a.units < b.units;
    return QString::compare(textOf_(a.ref), textOf_(b.ref), Qt::CaseSensitive) < 0;
}

std::vector<KeyOrder::Item>::iterator KeyOrder::lowerBound(const Item &item) {
    return std::lower_bound(items_.begin(), items_.end(), item,
                            [this](const Item &a, const Item &b) { return before(a, b); });
}

// The search may ask textOf_ for this ref when long texts share a head, so the text must already
// be readable through it. The same holds during erase, where the key is compared with its own
// item.
void KeyOrder::insert(const BoxKey &key, std::uint32_t ref) {
    const Item item = itemOf(key, ref);
    // New keys often come last (integer keys counting up).
    if (items_.empty() || before(items_.back(), item)) {
        items_.push_back(item);
        return;
    }
    items_.insert(lowerBound(item), item);
}

void KeyOrder::erase(const BoxKey &key, std::uint32_t ref) {
    const Item item = itemOf(key, ref);
    auto it = lowerBound(item);
    // For an absent key the search lands on the next larger one or the end; the ref check keeps
    // that neighbour from being removed.
    if (it != items_.end() && it->ref == ref) items_.erase(it);
}

void KeyOrder::sortRun(std::vector<Item> &run) const {
    std::sort(run.begin(), run.end(), [this](const Item &a, const Item &b) { return before(a, b); });
}

void KeyOrder::assignRuns(std::vector<std::vector<Item>> runs, bool parallel) {
    std::erase_if(runs, [](const std::vector<Item> &r) { return r.empty(); });
    auto less = [this](const Item &a, const Item &b) { return before(a, b); };
    // Pairs of runs merged level by level: log2(runs) passes over the items.
    while (runs.size() > 1) {
        std::vector<std::vector<Item>> next((runs.size() + 1) / 2);
        // Each call reads its own pair and writes only next[i], so the calls can run at the same
        // time without locks. textOf_ may then be called from several threads at once.
        auto mergePair = [&](std::size_t i) {
            // An odd run out moves up unmerged: 5 runs become 3, then 2, then 1.
            if (2 * i + 1 == runs.size()) {
                next[i] = std::move(runs[2 * i]);
                return;
            }
            const std::vector<Item> &x = runs[2 * i], &y = runs[2 * i + 1];
            next[i].resize(x.size() + y.size());
            std::merge(x.begin(), x.end(), y.begin(), y.end(), next[i].begin(), less);
        };
        if (parallel && next.size() > 1) {
            runSideBySide(next.size(), mergePair);
        } else {
            for (std::size_t i = 0; i < next.size(); ++i) mergePair(i);
        }
        runs = std::move(next);
    }
    items_ = runs.empty() ? std::vector<Item>() : std::move(runs.front());
}

}  // namespace orrin
