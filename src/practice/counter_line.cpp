#include "practice/counter_line.h"

namespace counters {

std::array<float, 6> CounterPositions(float unit, float width) {
    // The leftover width spreads over the three gaps; never a negative gap.
    const float gap =
        6 * unit < width ? static_cast<float>(static_cast<int>((width - 6 * unit) / 3)) : 0.0f;
    std::array<float, 6> x{};
    x[0] = kX;
    x[1] = x[0] + unit;
    x[2] = x[1] + gap + unit;
    x[3] = x[2] + unit;
    x[4] = x[3] + gap + unit;
    x[5] = x[4] + unit;
    return x;
}

} // namespace counters
