#pragma once

#include "data/word_table.h"

// The first entry, in table order, whose word begins with `word`; -1 when none does.
int FirstEntryBeginningWith(const CWordTable& words, const CStr& word);
