#pragma once
// The keys of a box in box order (integers ascending, then texts by UTF-16
// code units), kept sorted as keys come and go instead of sorted for every
// listing.
//
// Each key is held in place in one array: an integer, or a text's first
// kHeadUnits code units with its length. Comparing two keys therefore reads
// this array only; the whole texts are read (through the function given at
// construction) only for two texts longer than the head whose heads are
// equal. Every item carries a reference the box chooses (where its entry
// lives).
#include "data/box/box_key.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orrin {

class KeyOrder {
public:
    static constexpr int kHeadUnits = 21;

    struct Item {
        std::uint32_t ref;
        std::uint16_t units;  // a text's length in code units; kIntegerUnits for an integer
        char16_t head[kHeadUnits];  // an integer: its high and low 16 bits
    };
    static constexpr std::uint16_t kIntegerUnits = 0xFFFF;  // texts have at most 255 units

    // `textOf(ref)`: the whole text of a text key, for the rare comparisons
    // that the heads leave open.
    explicit KeyOrder(std::function<const QString &(std::uint32_t ref)> textOf);

    static Item itemOf(const BoxKey &key, std::uint32_t ref);

    // True when `a` comes before `b` in box order.
    bool before(const Item &a, const Item &b) const;

    std::size_t size() const { return items_.size(); }
    const Item &operator[](std::size_t position) const { return items_[position]; }
    std::vector<Item>::const_iterator begin() const { return items_.begin(); }
    std::vector<Item>::const_iterator end() const { return items_.end(); }

    // Inserts a key that the order does not hold yet.
    void insert(const BoxKey &key, std::uint32_t ref);
    // Removes a key (with the ref it was inserted with); absent: no change.
    void erase(const BoxKey &key, std::uint32_t ref);
    void clear() { items_.clear(); }

    // Sorts one run of items (keys all different).
    void sortRun(std::vector<Item> &run) const;
    // Takes sorted runs of different keys as the whole order, merging them
    // (side by side on threads when `parallel`).
    void assignRuns(std::vector<std::vector<Item>> runs, bool parallel);

private:
    std::vector<Item>::iterator lowerBound(const Item &item);

    std::function<const QString &(std::uint32_t)> textOf_;
    std::vector<Item> items_;
};

}  // namespace orrin
