#pragma once

// The word tree's lookups as plain scans of the records in table order, over records of its
// own, with each removal shifting the records after it: the straightforward form that the
// indexed table must give the same trees as (tests) and is measured against (benchmarks).
// It stands in for CPracticeTable in CWordTreeBuilder.

#include "data/practice_table.h"

class PlainScanTable : public CPracticeTable {
public:
    bool ReloadLinks(int n);
    const CFixedArray<WordLink>& Links() const { return plain_; }
    int Count() const { return plain_.Count(); }
    CharKey NextOf(CharKey key) const;
    int IndexOf(CharKey key) const;
    void RemoveLink(int i) { plain_.RemoveAt(i); }
    const CFixedArray<CharKey>& WordsEndingWith(CharKey key, CharKey except, bool remove);

private:
    CFixedArray<WordLink> plain_;
};
