/*
 * Computes the x positions of three pairs of label and count in one of three layouts: by a common
 * unit width, by the measured widths, or one pair a line. FittedCounterPositions tries the first
 * and falls back to the second; comparing CounterLineEnd with the width afterwards shows whether
 * the third is needed.
 */
#include "practice/counter_line.h"

#include <algorithm>

namespace counters {

// With unit 90 and width 600 the leftover 60 gives a gap of 20, and the texts start at 28, 118,
// 228, 318, 428 and 518.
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

std::array<float, 6> FittedCounterPositions(float unit, const std::array<float, 6>& widths,
                                            float width) {
    std::array<float, 6> x = CounterPositions(unit, width);
    if (CounterLineEnd(x, widths) <= width)
        return x;
    float used = 0;
    for (float w : widths)
        used += w;
    // One small gap inside each of the three pairs.
    used += 3 * kCountGap;
    // Three pairs have two gaps between them, hence the half. The lower bound kPairGap can push
    // the line past `width`.
    const float gap =
        std::max(kPairGap, static_cast<float>(static_cast<int>((width - kX - used) / 2)));
    x[0] = kX;
    x[1] = x[0] + widths[0] + kCountGap;
    x[2] = x[1] + widths[1] + gap;
    x[3] = x[2] + widths[2] + kCountGap;
    x[4] = x[3] + widths[3] + gap;
    x[5] = x[4] + widths[4] + kCountGap;
    return x;
}

// Fills `lines` with 0, 0, 1, 1, 2, 2, so the caller need not initialise it.
std::array<float, 6> StackedCounterPositions(const std::array<float, 6>& widths,
                                             std::array<int, 6>& lines) {
    std::array<float, 6> x{};
    for (size_t pair = 0; pair < 3; ++pair) {
        x[2 * pair] = kX;
        x[2 * pair + 1] = kX + widths[2 * pair] + kCountGap;
        lines[2 * pair] = lines[2 * pair + 1] = static_cast<int>(pair);
    }
    return x;
}

// A count stands right of its label, so comparing the counts' ends is enough.
float StackedCounterEnd(const std::array<float, 6>& x, const std::array<float, 6>& widths) {
    float end = 0;
    for (size_t pair = 0; pair < 3; ++pair)
        end = std::max(end, x[2 * pair + 1] + widths[2 * pair + 1]);
    return end;
}

float CounterLineEnd(const std::array<float, 6>& x, const std::array<float, 6>& widths) {
    return x[5] + widths[5];
}

} // namespace counters
