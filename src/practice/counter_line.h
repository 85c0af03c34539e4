#pragma once

// The counter line above the skim and test grids: "出现累计:" seen, "隐藏累计:" hidden,
// "常用字总数:" total, laid out from x = 28 at y = 14.

#include <array>

namespace counters {

inline constexpr float kX = 28;
inline constexpr float kY = 14;
inline constexpr const char* kSeenLabel = "出现累计:";    // UTF-8
inline constexpr const char* kHiddenLabel = "隐藏累计:";  // UTF-8
inline constexpr const char* kTotalLabel = "常用字总数:"; // UTF-8, also the width unit
inline constexpr const char* kTotalText = "3500";

// The x of the six texts (label, seen count, label, hidden count, label, total) for the
// width `unit` of "常用字总数:" and the width of the area.
std::array<float, 6> CounterPositions(float unit, float width);

// The x of the six texts of their own `widths` so that the whole line fits `width`: the
// positions above when the last text then ends inside it; otherwise each count right after
// its label and the three pairs spread over what is left, at least kPairGap apart.
inline constexpr float kCountGap = 4;
inline constexpr float kPairGap = 12;
std::array<float, 6> FittedCounterPositions(float unit, const std::array<float, 6>& widths,
                                            float width);
// Too narrow even for that: one pair a line, each count right after its label; `lines` gets
// the line of each text.
std::array<float, 6> StackedCounterPositions(const std::array<float, 6>& widths,
                                             std::array<int, 6>& lines);
// The right end of the widest line.
float StackedCounterEnd(const std::array<float, 6>& x, const std::array<float, 6>& widths);

// The right end of the line laid out by FittedCounterPositions.
float CounterLineEnd(const std::array<float, 6>& x, const std::array<float, 6>& widths);

} // namespace counters
