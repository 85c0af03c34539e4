#pragma once

// The colours "标记" gives a text: every occurrence of a word of the table is coloured, blue
// for entries below 3800, green from 3800 on; where occurrences overlap the later word in
// table order decides. The words are searched as a forward find does: case-insensitive,
// each search going on after the end of the previous match.

#include "data/key_index.h"
#include "data/word_table.h"

#include <QString>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

enum class MarkColour : std::uint8_t { None, Blue, Green };

struct MarkRun {
    int start;  // in UTF-16 units of the text
    int length; // likewise
    MarkColour colour;
};

class CTableWordMarker {
public:
    explicit CTableWordMarker(const CWordTable& table);

    // The colour of every UTF-16 unit of the text: one pass over the text for the two-unit
    // words and one per length of the other words, each with a lookup per position, so the
    // time stays linear in the text whatever the table holds.
    std::vector<MarkColour> ColoursOf(const QString& text) const;
    // Maximal runs of one colour; unmarked text is not listed.
    std::vector<MarkRun> Mark(const QString& text) const { return Runs(ColoursOf(text)); }

    static std::vector<MarkRun> Runs(const std::vector<MarkColour>& colours);
    static MarkColour ColourOfEntry(int entry) {
        return entry < CWordTable::kCommon ? MarkColour::Blue : MarkColour::Green;
    }

private:
    // The words of one length other than two (damaged records): each distinct case-folded
    // text with the last entry holding it, and which units can start one.
    struct OddLength {
        qsizetype length = 0;
        std::vector<bool> starts;                      // by folded UTF-16 unit
        std::unordered_map<std::u16string, int> words; // folded text -> index into oddEntry_
    };
    void AddOddWord(const QString& word, int entry);
    void MarkOddWords(const std::vector<char16_t>& folded, std::vector<int>& lastEntry) const;

    // Case-folded pairs of UTF-16 units of the two-unit words, and their entries.
    CKeyIndex pairs_;
    std::vector<int> pairEntry_;
    std::vector<OddLength> oddLengths_;
    std::vector<int> oddEntry_;
};

// The same colours the slow way: one forward search through the whole text per table word.
std::vector<MarkColour> MarkBySearching(const CWordTable& table, const QString& text);
