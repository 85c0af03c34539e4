#pragma once

#include "data/kind_name.h"
#include "data/word_table.h"

#include <array>

// The eleven columns of the detail word list, in column order.
enum DetailColumn {
    kColWord,
    kColMajor,
    kColMinor,
    kColPinyin,
    kColPos,
    kColFormation,
    kColSemantic,
    kColExplanation,
    kColHeadGloss,
    kColTailGloss,
    kColEnglish,
    kDetailColumns
};

// "……": the mark of a chain or list cut at its limit.
const CStr& Ellipsis();

// A list cell holds at most this many bytes of text; longer texts are cut at a character.
inline constexpr int kCellTextLimit = 511;
CStr LimitCellText(const CStr& text);

// The two glosses of a CiZiList line: before and after its first "|". A line without one is
// all head gloss.
struct CharGlosses {
    CStr head;
    CStr tail;
};
CharGlosses SplitCharGloss(const CStr& line);

using DetailRow = std::array<CStr, kDetailColumns>;
// The cell texts of entry i as the detail list shows them. The table must have loaded the
// extra kinds 0-3.
DetailRow DetailRowOf(const CWordTable& words, const CKindName& names, int i);

// The eleven fields of a word, then one line per row of its related-words grid.
using WordRecord = CStrList;

// Builds records from a word table's chains: the word's chain forward and, for every link of
// the chain, the other words ending in the same character.
class CWordRecordBuilder {
public:
    explicit CWordRecordBuilder(CWordTable& words) : words_(words) { record_.Init(0, 32); }

    // Keys are 4-byte texts: character bytes, then syllable code; "" stands for key 0.
    CStr ChainText(const CStr& startKey, int n);
    CStr PredecessorText(const CStr& fromKey, const CStr& key, int n);
    // Refills and returns the record of a detail row.
    const WordRecord& BuildWordRecord(const DetailRow& row);

private:
    CWordTable& words_;
    WordRecord record_;
};

// The record as the labelled text of the record view, CR LF between lines.
CStr FormatWordRecord(const WordRecord& record);
