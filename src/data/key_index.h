#pragma once

// Where each key occurs in an array of 32-bit keys: for every key the positions (ids) holding
// it, ascending, in one flat array, found through an open-addressing hash table. Built once
// from the keys; a lookup is one short probe sequence and allocates nothing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CKeyIndex {
public:
    void Build(const std::vector<std::uint32_t>& keys);

    // Every id holding `key`, ascending; empty when the key occurs nowhere.
    std::span<const int> Ids(std::uint32_t key) const {
        const int group = GroupOf(key);
        if (group < 0)
            return {};
        const int* base = ids_.data();
        return {base + start_[static_cast<size_t>(group)],
                base + start_[static_cast<size_t>(group) + 1]};
    }

    // The ids holding `key`, ascending (empty when the key occurs nowhere), after passing
    // over for good the leading ids that `gone` says are gone. `cursors` keeps, for one
    // caller, how far each key has been passed over (empty: nowhere yet), so that a series of
    // lookups pays for each removal once; clear it when the removals are undone. The index
    // itself stays read-only and can serve many callers.
    template <class Gone>
    std::span<const int> LiveFrom(std::uint32_t key, Gone gone, std::vector<int>& cursors) const {
        const int group = GroupOf(key);
        if (group < 0)
            return {};
        if (cursors.empty())
            cursors.assign(start_.begin(), start_.end() - 1);
        int& cursor = cursors[static_cast<size_t>(group)];
        const int end = start_[static_cast<size_t>(group) + 1];
        while (cursor < end && gone(ids_[static_cast<size_t>(cursor)]))
            ++cursor;
        const int* base = ids_.data();
        return {base + cursor, base + end};
    }

private:
    struct Slot {
        std::uint32_t key;
        int group; // -1: empty slot
    };
    int GroupOf(std::uint32_t key) const;
    size_t SlotOf(std::uint32_t key) const { return (key * 0x9E3779B1u) >> shift_; }

    std::vector<Slot> slots_;
    std::uint32_t mask_ = 0;
    int shift_ = 0;
    std::vector<int> start_; // group -> its first place in ids_; one more at the end
    std::vector<int> ids_;   // the ids of group 0, then of group 1, ...
};
