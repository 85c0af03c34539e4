#include "data/key_index.h"

void CKeyIndex::Build(const std::vector<std::uint32_t>& keys) {
    // A table at most half full keeps the probe sequences short.
    int bits = 4;
    while ((size_t{1} << bits) < 2 * keys.size())
        ++bits;
    shift_ = 32 - bits;
    mask_ = (std::uint32_t{1} << bits) - 1;
    slots_.assign(size_t{1} << bits, Slot{0, -1});

    // Each key's group, numbered by first occurrence; then the ids sorted by group by counting,
    // which keeps them ascending within a group.
    std::vector<int> groupOfId(keys.size());
    std::vector<int> counts;
    for (size_t id = 0; id < keys.size(); ++id) {
        size_t s = SlotOf(keys[id]);
        while (slots_[s].group >= 0 && slots_[s].key != keys[id])
            s = (s + 1) & mask_;
        if (slots_[s].group < 0) {
            slots_[s] = Slot{keys[id], static_cast<int>(counts.size())};
            counts.push_back(0);
        }
        groupOfId[id] = slots_[s].group;
        ++counts[static_cast<size_t>(slots_[s].group)];
    }
    start_.assign(counts.size() + 1, 0);
    for (size_t g = 0; g < counts.size(); ++g)
        start_[g + 1] = start_[g] + counts[g];
    ids_.resize(keys.size());
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    for (size_t id = 0; id < keys.size(); ++id)
        ids_[static_cast<size_t>(fill[static_cast<size_t>(groupOfId[id])]++)] =
            static_cast<int>(id);
}

int CKeyIndex::GroupOf(std::uint32_t key) const {
    if (slots_.empty())
        return -1;
    for (size_t s = SlotOf(key);; s = (s + 1) & mask_) {
        const Slot& slot = slots_[s];
        if (slot.group < 0 || slot.key == key)
            return slot.group;
    }
}
