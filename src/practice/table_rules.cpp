/*
 * Moves the table's first entry by rows or pages and picks a head's colour slot, both from the
 * arguments alone.
 */
#include "practice/table_rules.h"

#include "data/practice_table.h"

#include <algorithm>

namespace table {

int ScrollTable(int firstIndex, Scroll code, int columns, int rows) {
    switch (code) {
    case Scroll::LineUp:
        if (firstIndex > 0)
            firstIndex -= columns;
        break;
    case Scroll::LineDown:
        if (firstIndex < kLastFirstIndex)
            firstIndex += columns;
        break;
    case Scroll::PageUp:
        if (firstIndex > 0)
            firstIndex -= columns * rows;
        break;
    case Scroll::PageDown:
        if (firstIndex < kLastFirstIndex)
            firstIndex += columns * rows;
        break;
    case Scroll::Top:
        firstIndex = 0;
        break;
    case Scroll::Bottom:
        firstIndex = kLastFirstIndex;
        break;
    case Scroll::Other:
        break;
    }
    // A step may overshoot either end: LineUp from 10 with 20 columns gives -10, which becomes 0.
    return std::clamp(firstIndex, 0, kLastFirstIndex);
}

// Hidden is tested first, because a hidden word's mark can carry the seen bit as well.
int MarkColorSlot(std::uint8_t mark) {
    if (mark & CPracticeTable::kHidden)
        return 7;
    if (mark & CPracticeTable::kSeen)
        return 6;
    return 5;
}

} // namespace table
