#pragma once

#include "data/cstr.h"

// A view the container asks to select a word that is being shown everywhere (a search, a link,
// a pick in another view): the word list, the two trees, the reading view and the pages each
// find it in their own way.
class CWordFinder {
public:
    // Selects `word` (GBK) as the view's own find does; what a miss leaves is the view's.
    virtual void SelectWord(const CStr& word) = 0;

protected:
    ~CWordFinder() = default;
};
