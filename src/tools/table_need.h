#pragma once

#include "data/word_table.h"

#include <initializer_list>

// What a command needs of the word table beyond the start-up check. Each returns the exit code
// to end with (0 when the need is met) and, when it is not, has written one line saying why.

// The links were read whole and hold at least one entry: a CiBiao.DAT of zeros, or one too
// short to hold a record, gives a table with no words, on which a command has nothing to do.
int NeedEntries(const CWordTable& words);

// LoadExtra of each kind succeeded: a line file the record needs could not be read.
int NeedExtra(CWordTable& words, std::initializer_list<ExtraKind> kinds);
