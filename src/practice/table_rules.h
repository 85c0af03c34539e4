#pragma once

// The rules of the table of head characters: which entry a cell shows, its colour slot, and
// how the scroll commands move the first entry (0 to 3500, whatever the table holds).

#include <cstdint>

namespace table {

inline constexpr int kLastFirstIndex = 3500;

enum class Scroll { LineUp, LineDown, PageUp, PageDown, Top, Bottom, Other };

// The first index after `code`, clamped to 0..3500.
int ScrollTable(int firstIndex, Scroll code, int columns, int rows);

// The entry shown in cell (i, j): the entries run along the rows, `columns` to a row.
inline int EntryAt(int firstIndex, int columns, int i, int j) {
    return firstIndex + columns * j + i;
}

// The colour slot of a head character with this mark byte: hidden 7, seen 6, else 5.
int MarkColorSlot(std::uint8_t mark);
inline constexpr int kRowNumberSlot = 2;

} // namespace table
