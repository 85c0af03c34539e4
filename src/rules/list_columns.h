#pragma once

#include "data/cstr.h"

// Column layouts of the word lists: pairs of type word and title.
// The 8-column word list (and the research list before a table is loaded).
const CStr& WordListLayout();
// The 11-column detail list, in the column order of the word record's row.
const CStr& DetailListLayout();
