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

} // namespace counters
