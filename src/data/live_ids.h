#pragma once

// Which ids 0 .. n-1 of a table are still in it, and where each stands now: an id's position
// is the number of live ids before it, as if the removed ones had been taken out of an array.
// Removal only marks; positions come from a Fenwick tree of the live counts in O(log n), and
// while nothing is removed an id is its own position.

#include <cstddef>
#include <cstdint>
#include <vector>

class CLiveIds {
public:
    // All of 0 .. n-1 live.
    void Reset(int n);

    int Size() const { return static_cast<int>(removed_.size()); }
    int Count() const { return Size() - removedCount_; }
    bool AnyRemoved() const { return removedCount_ > 0; }
    // False for ids outside 0 .. n-1, which are neither live nor removed.
    bool IsRemoved(int id) const {
        return id >= 0 && id < Size() && removed_[static_cast<size_t>(id)] != 0;
    }

    // Takes a live id out; nothing for any other.
    void Remove(int id);
    // The position of a live id.
    int PositionOf(int id) const;
    // The live id at a position 0 .. Count()-1.
    int IdAt(int position) const;

private:
    std::vector<std::uint8_t> removed_;
    std::vector<int> tree_; // Fenwick tree of live counts, 1-based
    int removedCount_ = 0;
    int topBit_ = 0; // highest power of two not above Size()
};
