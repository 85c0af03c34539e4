#pragma once

#include "rules/list_rows.h"

// Finds the row of a word for the record views. A whole word is found from the top; a single
// character, or a word no row begins with, steps through the rows beginning with its first
// character, one row per call, wrapping around after the last.
class CWordLocator {
public:
    // The row for `word`, or -1 when no row begins with it or its first character.
    int LocateWord(const CStr& word, const CListRows& rows);

    const CStr& LastText() const { return lastText; }
    int LastRow() const { return lastRow; }

private:
    CStr lastText;
    int lastRow = -1;
};
