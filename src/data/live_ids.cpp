#include "data/live_ids.h"

void CLiveIds::Reset(int n) {
    if (n < 0)
        n = 0;
    removed_.assign(static_cast<size_t>(n), 0);
    removedCount_ = 0;
    // Every count is 1: node i covers the (i & -i) ids ending at i.
    tree_.resize(static_cast<size_t>(n) + 1);
    tree_[0] = 0;
    for (int i = 1; i <= n; ++i)
        tree_[static_cast<size_t>(i)] = i & -i;
    topBit_ = 1;
    while (topBit_ * 2 <= n)
        topBit_ *= 2;
}

void CLiveIds::Remove(int id) {
    if (id < 0 || id >= Size() || removed_[static_cast<size_t>(id)])
        return;
    removed_[static_cast<size_t>(id)] = 1;
    ++removedCount_;
    for (int i = id + 1; i <= Size(); i += i & -i)
        --tree_[static_cast<size_t>(i)];
}

int CLiveIds::PositionOf(int id) const {
    if (!removedCount_)
        return id;
    int live = 0;
    for (int i = id; i > 0; i -= i & -i)
        live += tree_[static_cast<size_t>(i)];
    return live;
}

int CLiveIds::IdAt(int position) const {
    if (!removedCount_)
        return position;
    // Descend the tree to the last node whose prefix holds at most `position` live ids.
    int node = 0;
    int rest = position;
    for (int step = topBit_; step > 0; step /= 2) {
        const int next = node + step;
        if (next <= Size() && tree_[static_cast<size_t>(next)] <= rest) {
            node = next;
            rest -= tree_[static_cast<size_t>(next)];
        }
    }
    return node; // ids 0 .. node-1 hold `position` live ones, and id `node` is live
}
