/*
 * Answers word-link lookups by walking the records from index 0, so the earliest match wins.
 * ReloadLinks must fill the records first, and a removal changes what later lookups see. A failed
 * search gives missingKey or the record count, depending on the lookup.
 */
#include "plain_scan_table.h"

#include "platform/paths.h"

bool PlainScanTable::ReloadLinks(int n) {
    plain_.Init(n, CWordTable::kEntries);
    return plain_.LoadRecords(platform::DataPath(datafile::kLinks)) == 0;
}

CharKey PlainScanTable::NextOf(CharKey key) const {
    for (int i = 0; i < plain_.Count(); ++i) {
        if (plain_.At(i).head == key)
            return plain_.At(i).next;
    }
    return missingKey;
}

int PlainScanTable::IndexOf(CharKey key) const {
    for (int i = 0; i < plain_.Count(); ++i) {
        if (plain_.At(i).head == key)
            return i;
    }
    return plain_.Count();
}

const CFixedArray<CharKey>& PlainScanTable::WordsEndingWith(CharKey key, CharKey except,
                                                            bool remove) {
    // The array returned is reused, so the next call overwrites it.
    queryResult.Clear();
    for (int i = 0; i < plain_.Count();) {
        const WordLink link = plain_.At(i);
        if (link.next == key && link.head != except) {
            queryResult.Add(link.head);
            if (remove) {
                // The following record moves into slot i, so i must not advance.
                plain_.RemoveAt(i);
                continue;
            }
        }
        ++i;
    }
    return queryResult;
}
