#pragma once

#include "data/practice_table.h"

#include <algorithm>

// The entries the exercises may use: 0 .. playCount - 1, never past the table's end (the
// counters file can name more entries than a table holds).
inline int EntriesInPlay(const CPracticeTable& table) {
    return std::clamp<int>(table.playCount, 0, table.Count());
}
