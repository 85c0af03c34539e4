/*
 * Scans from index 0 upward, so the lowest matching index wins.
 */
#include "tools/entry_lookup.h"

int FirstEntryBeginningWith(const CWordTable& words, const CStr& word) {
    for (int i = 0; i < words.Count(); ++i) {
        if (words.WordText(i).StartsWith(word))
            return i;
    }
    return -1;
}
