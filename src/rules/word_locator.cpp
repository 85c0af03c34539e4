/*
 * Remembers the last text and row between calls, so that the same search repeated steps on through
 * the rows.
 */
#include "rules/word_locator.h"

namespace {

// The first character of a GBK text: its first two bytes.
CStr FirstCharacter(const CStr& text) {
    return text.Mid(0, 2);
}

} // namespace

int CWordLocator::LocateWord(const CStr& word, const CListRows& rows) {
    // Taken before lastText is overwritten, to tell below whether the first character has changed.
    const CStr previousFirst = FirstCharacter(lastText);
    lastText = word;
    if (word.Length() > 2) {
        const int row = rows.FindRow(word);
        if (row >= 0) {
            lastRow = row;
            return row;
        }
        lastText = FirstCharacter(word);
    }
    // A new first character starts over; the same one goes on from lastRow, also after a whole
    // word beginning with it was found.
    if (lastText != previousFirst)
        lastRow = -1;
    int row = rows.FindRow(lastText, lastRow);
    if (row < 0)
        row = rows.FindRow(lastText);
    lastRow = row;
    return row;
}
