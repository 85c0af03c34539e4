#include "rules/table_word_marker.h"

#include "data/word_table.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One letter per UTF-16 unit: '.' unmarked, 'b' blue, 'g' green.
std::string Letters(const std::vector<MarkColour>& colours) {
    std::string letters;
    for (const MarkColour c : colours)
        letters += c == MarkColour::Blue ? 'b' : c == MarkColour::Green ? 'g' : '.';
    return letters;
}

// A record whose word is the GBK bytes of `utf8`: the first two bytes are the head
// character, the next two the next character, each cut at a zero byte as a damaged record is.
std::string RecordOf(const std::string& utf8) {
    std::string word = Gbk(utf8);
    word.resize(4, '\0');
    const auto code = [](char c) { return std::string(c ? "aa" : "\0\0", 2); };
    return word.substr(0, 2) + code(word[0]) + word.substr(2, 2) + code(word[2]);
}

struct OddCase {
    const char* what;
    std::vector<std::pair<int, std::string>> words; // entry, word (UTF-8)
    std::string text;                               // UTF-8
    std::string colours;
};

// Tables a damaged CiBiao.DAT can hold: words of one, three and four units, words that
// overlap themselves, duplicates in either case, mixed with ordinary two-unit words.
const OddCase kOddCases[] = {
    {"one-letter word", {{0, "a"}}, "banana", ".b.b.b"},
    {"one letter, either case", {{0, "A"}}, "aAb", "bb."},
    {"one GBK character", {{0, "天"}}, "天下天", "b.b"},
    {"a word overlapping itself skips the overlap", {{0, "aba"}}, "abababa", "bbb.bbb"},
    {"a run of one letter", {{0, "aaa"}}, "aaaaaaa", "bbbbbb."},
    {"four units overlapping themselves", {{0, "abab"}}, "ababab", "bbbb.."},
    {"the later duplicate decides", {{1, "x"}, {3900, "X"}}, "x", "g"},
    {"a later duplicate of either length", {{3900, "q"}, {5000, "Q"}, {1, "qq"}}, "qqq", "ggg"},
    {"a later short word inside a longer one", {{0, "abc"}, {3800, "b"}}, "abc", "bgb"},
    {"a later long word over a shorter one", {{0, "b"}, {3800, "abc"}}, "zabc", ".ggg"},
    {"odd and two-unit words together",
     {{0, "ab"}, {3801, "abab"}, {2, "天"}},
     "ababab天",
     "ggggbbb"},
    {"empty records mark nothing", {{0, ""}, {1, "z"}}, "zz", "bb"},
};

TEST(TableWordMarker, OddTablesColourAsSearchingEveryWord) {
    for (const OddCase& c : kOddCases) {
        FixtureRoot root;
        std::vector<std::string> records(CWordTable::kEntries, std::string(8, '\0'));
        for (const auto& [entry, word] : c.words)
            records[static_cast<size_t>(entry)] = RecordOf(word);
        std::string bytes;
        for (const std::string& r : records)
            bytes += r;
        root.WriteBytes("CiBiao.DAT", bytes);
        const CWordTable table;
        const QString text = QString::fromUtf8(c.text);
        const std::vector<MarkColour> colours = CTableWordMarker(table).ColoursOf(text);
        EXPECT_EQ(Letters(colours), c.colours) << c.what;
        EXPECT_EQ(Letters(colours), Letters(MarkBySearching(table, text))) << c.what;
    }
}

} // namespace
