/*
 * Checks the word table's lookups, removals, reloads, decoded class codes, line files and spelling
 * against small files written for each test. A key packs a character with its two code letters,
 * and a link joins the key of a word's first character to that of its second. Making a CWordTable
 * reads the links and fills the places without a record with zeroes; class codes and line files
 * need a LoadExtra call and answer with fixed values or blanks until then. Removals shift the
 * positions of later entries until ReloadLinks reads the links again.
 */
#include "data/word_table.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

CharKey Key(const std::string& utf8Char, const char* code) {
    return KeyOf(CStr::Concat(CStr::FromUtf8(utf8Char), code));
}

// A chain 天地 -> 地方 -> 方天 -> 天地, a second word of 地, a character with two readings,
// a word repeated under other codes, and a word that ends on its own head.
class WordTableTest : public testing::Test {
protected:
    void SetUp() override {
        // The tests rely on these positions: 天地 is 0, 地方 1, 方天 2, 地下 3, 长大 4 and 7, 长高 5, 大地 6 and
        // 哈哈 8.
        root.Add("天地", "tFdD", "10331033")
            .Add("地方", "dDf=", "2065:101")
            .Add("方天", "f=tF", "1543")
            .Add("地下", "dDxE")
            .Add("长大", "i=d:")
            .Add("长高", "v=g>")
            .Add("大地", "d:dD")
            .Add("长大", "v=d:")
            .Add("哈哈", "h:h:");
        root.Entries()[2].classCode = "3543:769";
        root.Write();
    }
    FixtureRoot root;
};

} // namespace

TEST_F(WordTableTest, LoadsTheRecordsAndZeroesTheEntriesTheFileLacks) {
    CWordTable words;
    EXPECT_EQ(words.Count(), CWordTable::kEntries);
    EXPECT_EQ(words.WordText(0), CStr::FromUtf8("天地"));
    EXPECT_EQ(words.CodesText(0), CStr("tFdD"));
    // The stored order is character, code, character, code, while CodesText gives the two codes
    // alone.
    EXPECT_EQ(words.RecordText(0),
              CStr::Concat(CStr::FromUtf8("天"),
                           CStr::Concat("tF", CStr::Concat(CStr::FromUtf8("地"), "dD"))));
    EXPECT_EQ(words.Links().At(9).head, 0u);
    EXPECT_TRUE(words.WordText(100).IsEmpty());
}

TEST_F(WordTableTest, NextOfAndIndexOfTakeTheFirstLinkOfTheExactKey) {
    CWordTable words;
    EXPECT_EQ(words.NextOf(Key("地", "dD")), Key("方", "f="));
    EXPECT_EQ(words.IndexOf(Key("地", "dD")), 1);
    EXPECT_EQ(words.NextOf(Key("长", "v=")), Key("高", "g>"));
    EXPECT_EQ(words.IndexOf(Key("长", "v=")), 5);
    // The character exists, but only under other syllable codes.
    EXPECT_EQ(words.NextOf(Key("长", "iA")), CWordTable::missingKey);
    // An absent key gives the count as its position.
    EXPECT_EQ(words.IndexOf(Key("长", "iA")), CWordTable::kEntries);
    EXPECT_EQ(KeyText(CWordTable::missingKey), CStr("\xC5\xB6oo"));
}

TEST_F(WordTableTest, CodesOfWordComparesCharactersOnlyAndTakesTheEarlierEntry) {
    CWordTable words;
    // 长大 is entry 4 as i=d: and entry 7 as v=d:, so the codes of entry 4 come back.
    EXPECT_EQ(words.CodesOfWord(CStr::FromUtf8("长大")), CStr("i=d:"));
    EXPECT_EQ(words.CodesOfWord(CStr::FromUtf8("长高")), CStr("v=g>"));
    EXPECT_EQ(words.CodesOfWord(CStr::FromUtf8("高长")), CStr("aaaa"));
    EXPECT_EQ(words.CodesOfWord(CStr::FromUtf8("长")), CStr("aaaa"));
}

TEST_F(WordTableTest, WordsEndingWithListsHeadsInTableOrderExceptOne) {
    CWordTable words;
    const auto& all = words.WordsEndingWith(Key("地", "dD"), 0, false);
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all.At(0), Key("天", "tF"));
    EXPECT_EQ(all.At(1), Key("大", "d:"));

    const auto& others = words.WordsEndingWith(Key("地", "dD"), Key("天", "tF"), false);
    ASSERT_EQ(others.Count(), 1);
    EXPECT_EQ(others.At(0), Key("大", "d:"));

    // A word that ends on its own head is never listed for itself.
    EXPECT_EQ(words.WordsEndingWith(Key("哈", "h:"), Key("哈", "h:"), false).Count(), 0);
    EXPECT_EQ(words.WordsEndingWith(Key("哈", "h:"), 0, false).Count(), 1);
}

TEST_F(WordTableTest, WordsEndingWithRemovalHidesTheLinksFromLaterLookups) {
    CWordTable words;
    words.WordsEndingWith(Key("地", "dD"), Key("天", "tF"), true);
    // Only 大地 at position 6 goes, since 天 is excepted. Entries before it keep their places, and 哈哈
    // moves from 8 to 7.
    EXPECT_EQ(words.Count(), CWordTable::kEntries - 1);
    EXPECT_EQ(words.NextOf(Key("大", "d:")), CWordTable::missingKey);
    EXPECT_EQ(words.NextOf(Key("天", "tF")), Key("地", "dD")); // the excepted link stays
    EXPECT_EQ(words.IndexOf(Key("长", "v=")), 5);
    EXPECT_EQ(words.IndexOf(Key("哈", "h:")), 7); // moved down by one
    EXPECT_EQ(words.CodesOfWord(CStr::FromUtf8("大地")), CStr("aaaa"));

    EXPECT_TRUE(words.ReloadLinks(CWordTable::kEntries));
    EXPECT_EQ(words.NextOf(Key("大", "d:")), Key("地", "dD"));
    EXPECT_EQ(words.IndexOf(Key("哈", "h:")), 8);

    // The first 长大 stood at 4, past the end of a table of three, so its key counts as absent and
    // gives the count, 3.
    ASSERT_TRUE(words.ReloadLinks(3));
    EXPECT_EQ(words.Count(), 3);
    EXPECT_EQ(words.IndexOf(Key("长", "i=")), 3);
}

TEST(WordTable, WordsEndingWithListsAtMost400ButRemovesEveryMatch) {
    FixtureRoot root;
    for (int i = 0; i < 450; ++i)
        root.Add("啊天", "a:tF");
    root.Add("啊地", "a:dD");
    root.Write();
    CWordTable words;
    // All 450 matches are taken out though only 400 are listed, which moves 啊地 from position 450
    // to 0.
    const auto& result = words.WordsEndingWith(Key("天", "tF"), 0, true);
    EXPECT_EQ(result.Count(), 400);
    EXPECT_EQ(words.Count(), CWordTable::kEntries - 450);
    EXPECT_EQ(words.WordText(0), CStr::FromUtf8("啊地"));
}

TEST_F(WordTableTest, DecodesClassCodes) {
    CWordTable words;
    words.LoadExtra(ExtraKind::kClassCodes);
    // Entry 0 has 10331033. The results fit a single digit counted from '1', and a three-digit
    // number reduced by 33 and then split by 32, so 1 and 033 both give 0.
    EXPECT_EQ(words.MajorOf(0), 0);
    EXPECT_EQ(words.MinorOf(0), 0);
    EXPECT_EQ(words.ClassDigitOf(0), 0);
    EXPECT_EQ(words.FormationOf(0), 0);
    EXPECT_EQ(words.FormationSubOf(0), 0);
    EXPECT_EQ(words.SemanticOf(0), 0);

    // "2065:101": digit 1, N = 65 -> major 1, minor 0; semantic ':' -> 9; F = 101 -> 2, 4.
    EXPECT_EQ(words.ClassDigitOf(1), 1);
    // 65 - 33 = 32 gives 1 and 0 when divided by 32; 101 - 33 = 68 gives 2 and 4; ':' is nine
    // places after '1' in ASCII.
    EXPECT_EQ(words.MajorOf(1), 1);
    EXPECT_EQ(words.MinorOf(1), 0);
    EXPECT_EQ(words.SemanticOf(1), 9);
    EXPECT_EQ(words.FormationOf(1), 2);
    EXPECT_EQ(words.FormationSubOf(1), 4);

    // N = 543 -> major 15, minor 30; F = 769 -> 23, 0.
    EXPECT_EQ(words.MajorOf(2), 15);
    // 543 - 33 = 510 is 15 * 32 + 30, and 769 - 33 = 736 is 23 * 32 with nothing over.
    EXPECT_EQ(words.MinorOf(2), 30);
    EXPECT_EQ(words.ClassDigitOf(2), 2);
    EXPECT_EQ(words.FormationOf(2), 23);
    EXPECT_EQ(words.FormationSubOf(2), 0);
}

// Lookups by several readers in any order (a list asks for several fields of one entry, an
// export runs over a shared table) see each entry's own codes; nothing is decoded for later.
TEST_F(WordTableTest, CodesOfAnswersOnAReadOnlyTableInAnyOrder) {
    CWordTable table;
    const CWordTable& words = table;
    const auto fields = [&words](int i) {
        const EntryCodes c = words.CodesOf(i);
        return std::vector<int>{c.major,     c.minor,        c.classDigit,
                                c.formation, c.formationSub, c.semantic};
    };
    // A zero byte less '1', which is 49, makes -49. A number read as 0 makes -33, which 32 divides
    // into -1 with -1 over, as C++ rounds toward zero.
    const std::vector<int> unread{-1, -1, -49, -1, -1, -49}; // eight zero bytes
    EXPECT_EQ(fields(0), unread) << "before the class codes are loaded";
    table.LoadExtra(ExtraKind::kClassCodes);
    const std::vector<int> second{15, 30, 2, 23, 0, 9};
    const std::vector<int> first{1, 0, 1, 2, 4, 9};
    for (int i : {2, 1, 2, 1}) {
        EXPECT_EQ(fields(i), i == 2 ? second : first) << i;
        EXPECT_EQ(words.MinorOf(i), fields(i)[1]) << i;
    }
    EXPECT_EQ(fields(-1), unread);
    EXPECT_EQ(fields(CWordTable::kEntries), unread);
}

TEST(WordTable, IsVirtualForTheThreeKindsOfPairingThatMakeNoWord) {
    // 特殊 is major 15; its minors 8, 9, 10 are 单字, 尾字, 联字.
    const struct {
        const char* code;
        bool isVirtual;
    } cases[] = {
        {"9521:801", true},  {"9522:801", true},  {"9523:801", true},
        {"1520:033", false}, {"1524:033", false}, // 部首 and 同上 are no pairing
        {"1329:033", false}, {"1033:033", false}, // minor 8 of 品貌, and 一般/数量: words
    };
    // 521 - 33 = 488 is 15 * 32 + 8, and 522 and 523 give minors 9 and 10. 520 and 524 give 7 and
    // 11, just outside on either side, and 329 gives major 9 with minor 8, so the major has to
    // match too.
    FixtureRoot root;
    for (const auto& c : cases)
        root.Add("天地", "tFdD", c.code);
    root.Write();
    CWordTable words;
    EXPECT_FALSE(words.IsVirtual(0)) << "the class codes are not loaded yet";
    ASSERT_TRUE(words.LoadExtra(ExtraKind::kClassCodes));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(words.IsVirtual(i), cases[i].isVirtual) << cases[i].code;
    EXPECT_FALSE(words.IsVirtual(-1));
    EXPECT_FALSE(words.IsVirtual(CWordTable::kEntries));
}

TEST_F(WordTableTest, ClassCodesAreReadOncePerTableAndRetriedUntilRead) {
    // A failed read is not remembered as done: the same table succeeds once Write has put the file
    // back. The text passed in receives the name of the file that failed.
    root.Remove("CiBiaoFL.DAT");
    CWordTable words;
    std::string failed;
    EXPECT_FALSE(words.LoadExtra(ExtraKind::kClassCodes, &failed));
    EXPECT_NE(failed.find("CiBiaoFL.DAT"), std::string::npos);
    root.Write();
    ASSERT_TRUE(words.LoadExtra(ExtraKind::kClassCodes));
    EXPECT_EQ(words.MajorOf(2), 15);
    // Once read, the codes stay with the table; another table reads the file for itself.
    root.Remove("CiBiaoFL.DAT");
    EXPECT_TRUE(words.LoadExtra(ExtraKind::kClassCodes));
    EXPECT_EQ(words.MajorOf(1), 1);
    // A new table finds the file gone, which shows that the codes are not shared between tables.
    EXPECT_FALSE(CWordTable().LoadExtra(ExtraKind::kClassCodes));
}

TEST_F(WordTableTest, LineTablesAnswerByEntryAndBlankPastTheLastLine) {
    root.Entries()[1].gloss = "地面|方向";
    root.Write();
    CWordTable words;
    EXPECT_TRUE(words.Explanation(0).IsEmpty()); // not loaded yet
    for (const ExtraKind kind : kAllExtraKinds)
        words.LoadExtra(kind);
    EXPECT_EQ(words.Explanation(0), CStr::FromUtf8("天地的解释"));
    EXPECT_EQ(words.Pinyin(1), CStr("dDf="));
    EXPECT_EQ(words.CharGloss(1), CStr::FromUtf8("地面|方向"));
    EXPECT_EQ(words.English(2), CStr("english 2"));
    EXPECT_TRUE(words.English(9).IsEmpty()); // the extra empty line after the last
    EXPECT_TRUE(words.English(500).IsEmpty());
    EXPECT_TRUE(words.English(CWordTable::kEntries).IsEmpty());
    EXPECT_TRUE(words.English(-1).IsEmpty());
}

TEST(WordTable, PinyinOfSpellsTheSyllableCode) {
    // Two letters spell one syllable: i@ is chei, with i for ch and @ for ei, and u: is sha. A
    // capital first letter carries over, so B@ gives Bei and Vx gives Zhv.
    struct Case {
        const char* code;
        const char* pinyin;
    } cases[] = {
        {"a:", "a"},     {"i@", "chei"}, {"oo", "v"},   {"A:", "A"},  {"u:", "sha"},
        {"vO", "zhong"}, {"lZ", "lv"},   {"nV", "nue"}, {"eC", "er"}, {"yK", "ying"},
        {"B@", "Bei"},   {"1:", "za"},   {"x~", "xv"},  {"j9", "jv"}, {"Vx", "Zhv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWordTable::PinyinOf(c.code), CStr(c.pinyin)) << c.code;
    EXPECT_EQ(CWordTable::CodeChar(Key("天", "tF"), 0), 't');
    EXPECT_EQ(CWordTable::CodeChar(Key("天", "tF"), 1), 'F');
    // A zero key answers o, the letter in the missing key's code, not a zero byte.
    EXPECT_EQ(CWordTable::CodeChar(0, 1), 'o');
}

TEST_F(WordTableTest, TwoSyllablesJoinsBothCodes) {
    CWordTable words;
    EXPECT_EQ(words.TwoSyllables(0), CStr("tian di"));
    EXPECT_EQ(words.TwoSyllables(5), CStr("zhang gao"));
}

TEST_F(WordTableTest, ReadsTheScripture) {
    CWordTable words;
    EXPECT_FALSE(words.LoadScripture());
    // Eight bytes make one record: the four bytes of 天地 go where a link has its head key, and 1616
    // where it has its next key.
    root.WriteBytes("CiJing.DAT", Gbk("天地") + "1616");
    EXPECT_TRUE(words.LoadScripture());
    EXPECT_EQ(words.Scripture().Count(), CWordTable::kScriptureCapacity);
    EXPECT_EQ(KeyText(words.Scripture().At(0).next), CStr("1616"));
    EXPECT_EQ(words.Scripture().At(1).head, 0u);
}

TEST_F(WordTableTest, AMissingRecordFileLeavesAnEmptyTableAndEndsNothing) {
    root.Remove("CiBiao.DAT");
    CWordTable words;
    EXPECT_FALSE(words.LinksLoaded());
    // The table keeps its full count with zero records, so lookups by position still answer, and
    // an absent key gives that same count.
    EXPECT_EQ(words.Count(), CWordTable::kEntries);
    EXPECT_TRUE(words.WordText(0).IsEmpty());
    EXPECT_EQ(words.IndexOf(Key("天", "tF")), words.Count());
    root.Write();
    EXPECT_TRUE(CWordTable().LinksLoaded());
}
