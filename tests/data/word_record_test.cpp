/*
 * Checks how the detail record of a word is put together: the chain of words leading on from it,
 * the words ending on a given character, the cell texts, the grid of related words and the final
 * layout. Words are added to a fixture root and written to disk before a CWordTable is made, since
 * the table reads them when it is built. A CWordRecordBuilder then works on that table, while the
 * other functions are called directly. Text goes in as UTF-8, is held as CStr with two bytes for a
 * Chinese character, and is turned back for comparison with the literals.
 */
#include "data/word_record.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

CStr G(const char* utf8) {
    return CStr::FromUtf8(utf8);
}
// A key is one character plus its two code letters, so the same character under another code is
// another key.
CStr Key(const char* utf8Char, const char* code) {
    return CStr::Concat(G(utf8Char), code);
}

std::vector<std::string> Lines(const WordRecord& record, int from) {
    std::vector<std::string> out;
    for (int i = from; i < record.Count(); ++i)
        out.push_back(record.At(i).ToUtf8());
    return out;
}

} // namespace

TEST(ChainText, StopsAtALoopOrAfterEightWords) {
    FixtureRoot root;
    root.Add("天地", "tFdD").Add("地方", "dDf=").Add("方天", "f=tF"); // a loop of three
    // Each word's last code is the next word's first code, so all ten link up. 四 and 十 share uD,
    // and only the character keeps their keys apart.
    const char* line[] = {"一二", "二三", "三四", "四五", "五六",
                          "六七", "七八", "八九", "九十", "十百"};
    const char* codes[] = {"yDeC", "eCuF", "uFuD", "uDwQ", "wQlM",
                           "lMqD", "qDb:", "b:jM", "jMuD", "uDb>"};
    for (int i = 0; i < 10; ++i)
        root.Add(line[i], codes[i]);
    root.Add("人口", "rJkP"); // 口 heads nothing
    root.Write();
    CWordTable words;
    CWordRecordBuilder builder(words);
    EXPECT_EQ(builder.ChainText(Key("天", "tF"), 8).ToUtf8(), "天地,地方,方天,……");
    EXPECT_EQ(builder.ChainText(Key("一", "yD"), 8).ToUtf8(),
              "一二,二三,三四,四五,五六,六七,七八,八九,……");
    EXPECT_EQ(builder.ChainText(Key("一", "yD"), 3).ToUtf8(), "一二,二三,三四,……");
    // A character without an entry leads through the missing key, which closes the loop.
    EXPECT_EQ(builder.ChainText(Key("人", "rJ"), 8).ToUtf8(), "人口,口哦,哦哦,……");
}

TEST(PredecessorText, StartsAtTheGivenWordWrapsAndMarksTheLimit) {
    const char* heads[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    struct Case {
        int predecessors;
        const char* from; // "" = from the first
        const char* expected;
    } cases[] = {
        {3, "", "一地,二地,三地"},
        {3, "二", "二地,三地,一地"},
        {3, "十", "一地,二地,三地"}, // absent: from the first
        {7, "", "一地,二地,三地,四地,五地,六地,七地"},
        {8, "", "一地,二地,三地,四地,五地,六地,七地,八地,……"},
        {9, "三", "三地,四地,五地,六地,七地,八地,九地,一地,……"},
        {0, "", ""},
    };
    // Each case needs its own root and table, as the number of words ending in 地 differs. The mark
    // comes as soon as eight are listed, even with none left over: seven give no mark, eight do.
    // With nine from 三 the list wraps round to 一, and 二 is left out.
    for (const Case& c : cases) {
        FixtureRoot root;
        for (int i = 0; i < c.predecessors; ++i)
            root.Add(std::string(heads[i]) + "地", "a:dD");
        root.Add("地下", "dDxE");
        root.Write();
        CWordTable words;
        CWordRecordBuilder builder(words);
        const CStr from = *c.from ? Key(c.from, "a:") : CStr();
        EXPECT_EQ(builder.PredecessorText(from, Key("地", "dD"), 8).ToUtf8(), c.expected)
            << c.predecessors << " from " << c.from;
    }
}

class WordRecordTest : public testing::Test {
protected:
    void SetUp() override {
        root.Add({"天地", "tFdD", "2065:101", "天和地", "tiān dì", "天空|大地", "heaven and earth"})
            .Add("地方", "dDf=")
            .Add("方天", "f=tF")
            .Add("大地", "d:dD")
            .Add("土地", "tQdD");
        root.Write();
        table = std::make_unique<CWordTable>();
        for (const ExtraKind kind : kAllExtraKinds)
            table->LoadExtra(kind);
    }
    FixtureRoot root;
    std::unique_ptr<CWordTable> table; // made once the fixture files exist
    CWordTable& words() { return *table; }
    const CKindName names;
};

TEST_F(WordRecordTest, DetailRowHoldsTheElevenCellTexts) {
    const DetailRow row = DetailRowOf(words(), names, 0);
    // Five of these texts come from the class code 2065:101, and the gloss 天空|大地 is split over two
    // cells.
    const char* expected[kDetailColumns] = {
        "天地",   "自然", "时间", "tiān dì",         "名词", "加义并列", "其他",
        "天和地", "天空", "大地", "heaven and earth"};
    for (int c = 0; c < kDetailColumns; ++c)
        EXPECT_EQ(row[static_cast<size_t>(c)].ToUtf8(), expected[c]) << c;
}

TEST_F(WordRecordTest, BuildsFieldsInRecordOrderAndTheRelatedWordsGrid) {
    CWordRecordBuilder builder(words());
    const WordRecord& record = builder.BuildWordRecord(DetailRowOf(words(), names, 0));
    const std::vector<std::string> fields = Lines(record, 0);
    ASSERT_GE(fields.size(), 11u);
    const std::vector<std::string> expectedFields = {
        "天地",     "天和地", "天空", "大地", "heaven and earth", "tiān dì", "名词",
        "加义并列", "其他",   "自然", "时间"};
    EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 11), expectedFields);

    // Column 0: the words ending in 天; then the chain 天地 地方 方天, each with the other
    // words ending like it; the loop's mark gets a column of its own. Short columns are filled.
    const std::vector<std::string> grid = {
        "方天 天地 地方 方天 …… ",
        "　　 大地 　　 　　 　　 ",
        "　　 土地 　　 　　 　　 ",
    };
    EXPECT_EQ(Lines(record, 11), grid);
}

TEST_F(WordRecordTest, AWordWithoutEntriesGetsAnEmptyGridWalk) {
    DetailRow row;
    // Only the word is filled in; the other cells are empty but still take their places in the
    // record, which keeps the count at eleven.
    row[kColWord] = G("火山");
    CWordRecordBuilder builder(words());
    const WordRecord& record = builder.BuildWordRecord(row);
    // "aaaa" codes match nothing: no column gets a word, and the mark column alone does not
    // make the grid any taller, so the record has no grid lines.
    EXPECT_EQ(record.Count(), 11);
    // 火aa heads no word, so the missing key 哦 follows it; 哦 then leads to itself, and that ends
    // the chain.
    EXPECT_EQ(builder.ChainText(CStr::Concat(G("火"), "aa"), 8).ToUtf8(), "火哦,哦哦,……");
}

TEST(FormatWordRecord, LabelsFieldsRuleAndGridLines) {
    WordRecord record;
    record.Init(0, 32);
    const char* fields[] = {"天地", "解", "首", "尾", "en",         "py",        "名词",
                            "构",   "义", "大", "小", "天地 地方 ", "　　 大地 "};
    for (const char* f : fields)
        record.Add(G(f));
    // Each label fills ten columns, a Chinese character counting as two, so that the values line
    // up. The eleven fields are followed by a rule of 80 underscores and the grid lines, whose
    // trailing spaces are kept; the last line gets no line break.
    const std::string expected =
        "词语：    天地\r\n解释：    解\r\n首字解释：首\r\n尾字解释：尾\r\n"
        "英语对照：en\r\n拼音    ：py\r\n词性    ：名词\r\n构词模式：构\r\n"
        "语义模式：义\r\n大类    ：大\r\n小类    ：小\r\n" +
        std::string(80, '_') + "\r\n天地 地方 \r\n　　 大地 ";
    EXPECT_EQ(FormatWordRecord(record).ToUtf8(), expected);
}

TEST(CellText, KeepsAtMost511BytesWithoutSplittingACharacter) {
    EXPECT_EQ(LimitCellText(CStr(std::string(600, 'a'))).Length(), 511);
    std::string chinese;
    for (int i = 0; i < 300; ++i)
        chinese += "字";
    // Each 字 takes two bytes, 600 in all. A cut at 511 would halve the 256th character, so it
    // falls back to 510, which is 255 whole ones.
    const CStr cut = LimitCellText(G(chinese.c_str()));
    EXPECT_EQ(cut.Length(), 510);
    // EF BF BD is U+FFFD in UTF-8, the usual sign of half a character met in a conversion.
    EXPECT_EQ(cut.ToUtf8().find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_EQ(LimitCellText("short"), CStr("short"));
}

TEST(CharGloss, SplitsAtTheFirstBarOnly) {
    struct Case {
        const char* line;
        const char* head;
        const char* tail;
    } cases[] = {{"天空|大地", "天空", "大地"},
                 {"a|b|c", "a", "b|c"},
                 {"无竖线", "无竖线", ""},
                 {"|尾", "", "尾"},
                 {"", "", ""}};
    for (const Case& c : cases) {
        const CharGlosses g = SplitCharGloss(G(c.line));
        EXPECT_EQ(g.head.ToUtf8(), c.head);
        EXPECT_EQ(g.tail.ToUtf8(), c.tail);
    }
}
