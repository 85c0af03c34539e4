#pragma once

// Finds table entries from what a user types into the find box:
//   characters        天, 天下      the words that begin with them
//   a pattern         *下, 天*, ?下  '*' stands for any run of characters, '?' for one
//                                   (full-width ＊ and ？ too); the whole word must match
//   pinyin            tianxia, tian1xia4, tiānxià, tian xia, xi'an
//                     with or without tones, as tone marks or digits (5 or 0: neutral); ü as
//                     "v", "ü" or "u:"; a space or an apostrophe only where a syllable ends.
//                     The pinyin of a word begins with the query.
//   English           good, heaven, look for
//                     a Latin text that finds no pinyin: the entries whose English holds it as a
//                     whole word (letters and digits on neither side), case-insensitively.
// Matches come best first, ties in table order, which is the order of frequency:
//   characters  the whole word, then the words that only begin with the query;
//   pinyin      the fewer syllables the query spans the better (xian: 现在 xiàn zài before
//               西安 xī ān), and a query ending on a whole syllable before one ending inside it;
//   English     an entry with a sense that is the query (less a leading "to"), then one whose
//               first sense holds it, then the others.

#include "data/word_table.h"

#include <string>
#include <string_view>
#include <vector>

class CWordSearch {
public:
    enum class Kind { kNone, kCharacters, kPattern, kPinyin };

    // Indexes the words of `table` and the pinyin of its CiBiaoPY.DAT lines (LoadExtra kind 1);
    // a word without a pinyin line is read from its syllable codes, without tones.
    explicit CWordSearch(const CWordTable& table);

    // The kind of query a UTF-8 text is; kNone for an empty text or one that mixes forms.
    static Kind KindOf(std::string_view query);
    // Entry numbers of the matches of a UTF-8 query, best first; none for a kNone query.
    std::vector<int> Find(std::string_view query) const;

private:
    struct Syllable {
        std::string letters; // lower case, ü as 'v'
        int tone = 0;        // 1-4, 5 neutral, 0 unknown
    };
    struct Entry {
        std::string word; // GBK
        std::vector<Syllable> syllables;
        std::string english; // lower case, UTF-8
    };
    // One unit of a pinyin query.
    struct Unit {
        enum Type { kLetter, kTone, kBreak } type;
        char letter = 0;
        int tone = 0; // of a letter carrying a tone mark, or of a tone digit
    };

    std::vector<int> FindCharacters(std::string_view query) const;
    std::vector<int> FindPattern(std::string_view query) const;
    std::vector<int> FindPinyin(std::string_view query) const;
    std::vector<int> FindEnglish(std::string_view query) const;
    // How well the units match the start of the entry's pinyin: 0 when they do not; else the
    // lower the better (see Find).
    static int MatchPinyin(const std::vector<Unit>& units, const Entry& entry);
    static std::vector<Unit> PinyinUnits(std::string_view query);
    static std::vector<Syllable> SyllablesOfLine(std::string_view utf8);

    std::vector<Entry> entries_; // index = entry number; an empty word is no entry
};

// What a list of matches shows of an entry, as UTF-8: the word, its pinyin with tone marks (the
// toneless syllables when the table has no pinyin line for it), its English, and whether the
// entry is virtual (two characters that make no word), which the list marks.
struct MatchText {
    std::string word;
    std::string pinyin;
    std::string english;
    bool isVirtual = false;
};
// The table must have loaded kinds 1 and 2.
MatchText MatchTextOf(const CWordTable& table, int entry);
// The pinyin lists show for an entry (GBK): its CiBiaoPY.DAT line, or the toneless syllables
// of its codes when it has none.
CStr ShownPinyin(const CWordTable& table, int entry);
