/*
 * Builds a row of the word list by turning an entry's class codes into names.
 */
#include "rules/word_list_row.h"

const CStr& ReservedText() {
    // Converted once, on first use, and kept until the program ends, so the returned reference
    // stays valid.
    static const CStr text = CStr::FromUtf8("保留");
    return text;
}

WordListRow WordListRowOf(const CWordTable& words, const CKindName& names, int i) {
    const int major = words.MajorOf(i);
    const int minor = words.MinorOf(i);
    // The cells must stand in the order of the columns given in the header.
    return {
        words.WordText(i),
        words.TwoSyllables(i),
        names.MinorPosName(major, minor),
        names.FormationName(words.FormationOf(i)),
        names.SemanticName(words.SemanticOf(i)),
        names.MajorName(major),
        names.MinorName(major, minor),
        ReservedText(),
    };
}
