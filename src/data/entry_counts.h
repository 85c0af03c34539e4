#pragma once

// The menus name a part of the word table by a count of common characters ("常用3500字"); each
// such label stands for a number of entries, not of characters: the first 3800 entries for
// "常用3500字", all 7476 for "全部6763字". This is the one place that pairs them.

#include "data/translate_noop.h"
#include "data/word_table.h"

struct EntryCount {
    const char* label; // UTF-8, as the menus show it
    int entries;
};

namespace entrycount {
// The context the labels are translated in.
inline constexpr char kContext[] = "entrycount";
inline constexpr EntryCount kCommon2500{QT_TRANSLATE_NOOP("entrycount", "常用2500字"), 2700};
inline constexpr EntryCount kCommon3500{QT_TRANSLATE_NOOP("entrycount", "常用3500字"),
                                        CWordTable::kCommon};
inline constexpr EntryCount kCommon4500{QT_TRANSLATE_NOOP("entrycount", "常用4500字"), 5000};
inline constexpr EntryCount kCommon5500{QT_TRANSLATE_NOOP("entrycount", "常用5500字"), 6200};
inline constexpr EntryCount kAll{QT_TRANSLATE_NOOP("entrycount", "全部6763字"),
                                 CWordTable::kEntries};
} // namespace entrycount
