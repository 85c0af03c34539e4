// The find box's search: characters, patterns and pinyin in its usual forms, best match first.
#include "fixture.h"
#include "rules/word_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the order of the entry numbers, so comparing the result with a list checks the ranking as
// well as the words.
std::vector<std::string> WordsOf(const CWordTable& table, const std::vector<int>& entries) {
    std::vector<std::string> words;
    for (int i : entries)
        words.push_back(table.WordText(i).ToUtf8());
    return words;
}

// The bundled table, loaded once for the suite.
class BundledSearch : public ::testing::Test {
protected:
    // Without CiBiao.DAT it returns early and leaves both pointers null, which SetUp turns into a
    // skip of each test.
    static void SetUpTestSuite() {
        const std::string root = BundledRoot();
        if (!std::filesystem::exists(root + "/CiBiao.DAT"))
            return;
        // The variable has to stay set through the constructor and both LoadExtra calls; it is
        // removed again once everything is loaded.
        setenv("QUORIN_DATA_ROOT", root.c_str(), 1);
        table = new CWordTable();
        table->LoadExtra(ExtraKind::kExplanations);
        table->LoadExtra(ExtraKind::kEnglish);
        search = new CWordSearch(*table);
        unsetenv("QUORIN_DATA_ROOT");
    }
    // The search goes before the table it was built on. With no data both pointers are null, and
    // deleting null does nothing.
    static void TearDownTestSuite() {
        delete search;
        delete table;
        search = nullptr;
        table = nullptr;
    }
    // Runs before each test body, so the bodies can use table and search without a null check.
    void SetUp() override {
        if (!table)
            GTEST_SKIP() << "no bundled data";
    }
    static std::vector<std::string> Find(const std::string& query) {
        return WordsOf(*table, search->Find(query));
    }
    // A miss gives the text "(none)", since front() on an empty vector is undefined; a failed
    // comparison then prints something readable.
    static std::string First(const std::string& query) {
        const std::vector<std::string> words = Find(query);
        return words.empty() ? std::string("(none)") : words.front();
    }
    // Compares whole words at any place in the result, so it says nothing about rank.
    static bool Finds(const std::string& query, const std::string& word) {
        for (const std::string& w : Find(query))
            if (w == word)
                return true;
        return false;
    }

    static CWordTable* table;
    static CWordSearch* search;
};

CWordTable* BundledSearch::table = nullptr;
CWordSearch* BundledSearch::search = nullptr;

TEST_F(BundledSearch, EveryUsualFormOfPinyinFindsItsWordFirst) {
    struct Case {
        const char* query;
        const char* first;
    };
    // In the combining form each hex escape ends in time because the next character, n or the
    // closing quote, is no hex digit.
    const Case cases[] = {
        {"tianqi", "天气"},
        {"tian1qi4", "天气"},
        {"tiānqì", "天气"},
        {"tian qi", "天气"},
        {"tian1 qi4", "天气"},
        {"TianQi", "天气"},
        {"tia\xCC\x84nqi\xCC\x80", "天气"}, // tone marks as combining characters
        {"tiānqi", "天气"},                 // a tone on one syllable only
        {"lvshi", "律师"},
        {"lüshi", "律师"},
        {"lu:shi", "律师"},
        {"lü4shi1", "律师"},
        {"lǜshī", "律师"},
        {"lvewei", "略微"},
        {"luewei", "略微"},
        {"lüèwēi", "略微"},
        {"nuedai", "虐待"},
        {"xuesheng", "学生"},
        {"xue2sheng5", "学生"}, // 5 and 0 stand for the neutral tone
        {"xue2sheng0", "学生"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(First(c.query), c.first) << c.query;
}

TEST_F(BundledSearch, AWrongToneOrAMisplacedBreakFindsNothingOfTheWord) {
    // Each query spoils one thing: the first tone, the second tone, a break inside the syllable
    // tian, or a tone 1 on a neutral sheng. Both words are looked for each time, so either one
    // turning up fails the test.
    for (const char* query : {"tian2qi4", "tiānqí", "ti anqi", "tianqi1", "xue2sheng1"})
        EXPECT_FALSE(Finds(query, "天气") || Finds(query, "学生")) << query;
    // u is not ü: 律师 is no match for "lushi", nor 路 words for "lv".
    EXPECT_FALSE(Finds("lushi", "律师"));
    // rfind with position 0 can match only at the start, which makes it a prefix test; 0 means the
    // word begins with 路. An empty result passes too.
    for (const std::string& word : Find("lv"))
        EXPECT_NE(word.rfind("路", 0), 0u) << word;
}

// The query may stop inside a syllable (tianq), after one (tian) or after its tone (tian1), but it
// has to start at the first syllable.
TEST_F(BundledSearch, ThePinyinOfAWordBeginsWithTheQuery) {
    EXPECT_TRUE(Finds("tianq", "天气"));
    EXPECT_TRUE(Finds("tian", "天气"));
    EXPECT_TRUE(Finds("tian1", "天气"));
    EXPECT_FALSE(Finds("qi", "天气")) << "only from the first syllable on";
    EXPECT_EQ(First("xue").rfind("学", 0), 0u) << First("xue");
}

TEST_F(BundledSearch, APatternListsExactlyTheWordsItDescribesInTableOrder) {
    // Builds the expected list by a plain scan from entry 0 upwards, independent of the search, so
    // equality checks both which words are found and their order.
    const auto expected = [](auto keep) {
        std::vector<std::string> words;
        for (int i = 0; i < table->Count(); ++i) {
            const std::string w = table->WordText(i).ToUtf8();
            if (keep(w))
                words.push_back(w);
        }
        return words;
    };
    const std::string xia = "下", tian = "天";
    // Sizes are in UTF-8 bytes. Requiring a longer word than 下 keeps the unsigned subtraction from
    // wrapping and leaves out 下 standing alone.
    const auto endsInXia = expected([&](const std::string& w) {
        return w.size() > xia.size() && w.compare(w.size() - xia.size(), xia.size(), xia) == 0;
    });
    const auto beginsWithTian =
        expected([&](const std::string& w) { return w.rfind(tian, 0) == 0; });
    // Guards the comparisons below, which two empty lists would also satisfy.
    ASSERT_GT(endsInXia.size(), 3u);
    EXPECT_EQ(Find("*下"), endsInXia);
    EXPECT_EQ(Find("?下"), endsInXia) << "every word has two characters";
    EXPECT_EQ(Find("＊下"), endsInXia) << "full-width, as a Chinese input method types it";
    EXPECT_EQ(Find("天*"), beginsWithTian);
    EXPECT_EQ(Find("天?"), beginsWithTian);
    EXPECT_EQ(Find("*").size(), static_cast<size_t>(table->Count()));
    EXPECT_TRUE(Find("???").empty());
    EXPECT_TRUE(Find("?天气").empty());
    // A star may stand for nothing: both do here, around a word of exactly two characters.
    EXPECT_EQ(Find("*天气*"), (std::vector<std::string>{"天气"}));
}

TEST_F(BundledSearch, CharactersFindTheWordsBeginningWithThemTheWholeWordFirst) {
    const std::vector<std::string> tian = Find("天");
    ASSERT_FALSE(tian.empty());
    for (const std::string& w : tian)
        EXPECT_EQ(w.rfind("天", 0), 0u) << w;
    EXPECT_EQ(Find("天气"), (std::vector<std::string>{"天气"}));
    EXPECT_TRUE(Find("天气预报").empty());
}

TEST_F(BundledSearch, XianFindsItsOneSyllableWordsBeforeTheSplitReadingAndEnglishFindsWords) {
    const std::vector<std::string> xian = Find("xian");
    // A missing word gives the size of the list as its position, so both words are asserted
    // present before the positions are compared.
    const auto at = [&xian](const std::string& word) {
        return std::find(xian.begin(), xian.end(), word) - xian.begin();
    };
    ASSERT_TRUE(Finds("xian", "现在"));
    ASSERT_TRUE(Finds("xian", "醯胺"));
    EXPECT_LT(at("现在"), at("醯胺"));
    // One Chinese character of this kind takes three bytes in UTF-8, so this compares the first
    // character alone.
    EXPECT_EQ(First("xian").substr(0, 3), "现") << "the commonest xian word, not " << First("xian");
    EXPECT_TRUE(Finds("weather", "天气"));
    EXPECT_TRUE(Finds("good", "好处") || Finds("good", "良好"));
}

TEST_F(BundledSearch, AMatchShowsTheWordItsTonedPinyinAndItsEnglish) {
    const std::vector<int> found = search->Find("tianqi");
    ASSERT_FALSE(found.empty());
    const MatchText text = MatchTextOf(*table, found.front());
    EXPECT_EQ(text.word, "天气");
    EXPECT_EQ(text.pinyin, "tiān qì");
    EXPECT_FALSE(text.english.empty());
}

TEST(WordSearch, TellsTheKindOfAQuery) {
    using Kind = CWordSearch::Kind;
    struct Case {
        const char* query;
        Kind kind;
    };
    // Mixed kinds give kNone (天xia, tian*), as do digits with no letters before them and bytes
    // that are not UTF-8. A colon counts only as part of u: for ü, so lu: is pinyin and :: is not.
    const Case cases[] = {
        {"", Kind::kNone},          {"天", Kind::kCharacters}, {"天气", Kind::kCharacters},
        {"*下", Kind::kPattern},    {"?", Kind::kPattern},     {"tian", Kind::kPinyin},
        {"tiān qì", Kind::kPinyin}, {"lu:", Kind::kPinyin},    {"天xia", Kind::kNone},
        {"tian*", Kind::kNone},     {"123", Kind::kNone},      {"a!b", Kind::kNone},
        {"::", Kind::kNone},        {"\xFF", Kind::kNone},     {"1tian", Kind::kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWordSearch::KindOf(c.query), c.kind) << c.query;
}

TEST(WordSearch, ASingleSyllableReadingComesBeforeASplitOneThenTableOrder) {
    // Entry numbers follow the order of the Add calls: 西安 0, 相信 1, 先生 2, 天地 3.
    FixtureRoot root;
    root.Add({"西安", "xDa<", "1033:033", "", "xī ān", "|", "Xi'an"})
        .Add({"相信", "xFxF", "1033:033", "", "xiāng xìn", "|", "to believe"})
        .Add({"先生", "xFuB", "1033:033", "", "xiān sheng", "|", "teacher"})
        .Add({"天地", "tFdD", "1033:033", "", "", "|", ""}) // no pinyin line
        .Write();
    CWordTable table;
    table.LoadExtra(ExtraKind::kExplanations);
    table.LoadExtra(ExtraKind::kEnglish);
    const CWordSearch search(table);
    using Words = std::vector<std::string>;
    struct Case {
        const char* query;
        Words words;
    };
    // For xian, 先 is the whole syllable, 相 (xiang) only begins with it, and 西安 needs xi plus an.
    // For xi, 西 is whole, while 相信 and 先生 are both only begun and so keep table order. A tone
    // digit closes its syllable: xian1 drops 相信, and xi1an leaves only 西安.
    const Case cases[] = {
        // One whole syllable, then one syllable begun, then two syllables.
        {"xian", {"先生", "相信", "西安"}},
        {"xi", {"西安", "相信", "先生"}},
        {"xi'an", {"西安"}},
        // Tones tell the syllables apart where the letters do not.
        {"xian1", {"先生", "西安"}},
        {"xi1an", {"西安"}},
        {"xian1s", {"先生"}},
        // Without a pinyin line the syllable codes give the pinyin, without tones.
        {"tiandi", {"天地"}},
        {"tian1di4", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordsOf(table, search.Find(c.query)), c.words) << c.query;
    // Entry 3 is 天地, whose empty pinyin line makes the text come from its codes, without tone
    // marks.
    EXPECT_EQ(MatchTextOf(table, 3).pinyin, "tian di");
}

TEST(WordSearch, LatinTextThatFindsNoPinyinFindsTheEnglishWholeWordBestFirst) {
    FixtureRoot root;
    root.Add({"上天", "sDtF", "1033:033", "", "shàng tiān", "|", "heavenly; the heavens"})
        .Add({"天国", "tFgD", "1033:033", "", "tiān guó", "|", "kingdom of heaven"})
        .Add({"好运", "hDyD", "1033:033", "", "hǎo yùn", "|", "good luck"})
        .Add({"天堂", "tFtD", "1033:033", "", "tiān táng", "|", "paradise; heaven"})
        .Add({"良好", "lDhD", "1033:033", "", "liáng hǎo", "|", "to be good, goodness"})
        .Add({"美好", "mDhD", "1033:033", "", "měi hǎo", "|", "fine; to good"})
        .Write();
    CWordTable table;
    table.LoadExtra(ExtraKind::kExplanations);
    table.LoadExtra(ExtraKind::kEnglish);
    const CWordSearch search(table);
    using Words = std::vector<std::string>;
    struct Case {
        const char* query;
        Words words;
    };
    // For good, 美好 leads although it is last in the table: its sense "to good" counts as the query
    // without the "to". 好运 and 良好 hold the word in their first sense and keep table order. For
    // heaven, 上天 is left out because heavenly and heavens are other words.
    const Case cases[] = {
        // A sense that is the query, then the first sense holding it, then the others.
        {"heaven", {"天堂", "天国"}},
        {"good", {"美好", "好运", "良好"}},
        {"Good ", {"美好", "好运", "良好"}},
        {"goodness", {"良好"}},
        {"kingdom of heaven", {"天国"}},
        {"heav", {}}, // part of a word is no word
        {"good luck!", {}},
        // Pinyin first: English only when no pinyin matches.
        {"hao", {"好运"}},
        {"tian", {"天国", "天堂"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordsOf(table, search.Find(c.query)), c.words) << c.query;
}

} // namespace

// A damaged table may hold words of one-byte characters, or one ending on a lone lead byte: a
// pattern counts each of them as one character, as the word lists show them.
TEST(WordSearch, APatternCountsTheCharactersOfWordsOfMixedWidth) {
    FixtureRoot root;
    for (const char* word : {"天下", "下天", "天地", "地下"})
        root.Add(word, "tFxF");
    root.Write();
    const std::string xia = Gbk("下"), tian = Gbk("天");
    // Records: two word bytes, two code bytes, two word bytes, two code bytes.
    const auto record = [](const std::string& word) {
        return word.substr(0, 2) + "tF" + word.substr(2, 2) + "xF";
    };
    // Written after Write(), so these bytes are what the table reads. Entry 1 is a, b, 下 and entry
    // 2 is 下, A and a lone lead byte, three characters each; entries 0 and 3 have two.
    root.WriteBytes("CiBiao.DAT", record(tian + xia) + record("ab" + xia) + record(xia + "A\xCF") +
                                      record(Gbk("地下")));
    CWordTable table;
    const CWordSearch search(table);
    using Entries = std::vector<int>;
    struct Case {
        const char* query;
        Entries entries;
    };
    // 下? finds nothing because entry 2, the only one beginning with 下, has two characters after
    // it. *?下* needs a character before 下, which also rules out entry 2, and ** works like a
    // single star.
    const Case cases[] = {
        {"*下", {0, 1, 3}}, {"?下", {0, 3}}, {"??下", {1}},        {"???", {1, 2}},
        {"下??", {2}},      {"下?", {}},     {"*", {0, 1, 2, 3}},  {"?*?", {0, 1, 2, 3}},
        {"*天*", {0}},      {"天*下", {0}},  {"*?下*", {0, 1, 3}}, {"**下", {0, 1, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search.Find(c.query), c.entries) << c.query;
}
