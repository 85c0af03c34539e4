// The detail list: the row store the container finds words in and takes records from, driven
// without a window.
#include "fixture.h"
#include "rules/cb_list_dbl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The tests count on the order in which the root gets its words: 天地 is entry 0, 地面 1, 天空 2 and 空气
// 3.
class DetailList : public ::testing::Test {
protected:
    void SetUp() override {
        FixtureEntry e{"天地",    "tFdD",      "11302417",        "天和地",
                       "tiān dì", "天空|大地", "heaven and earth"};
        root.Add(e).Add("地面", "dDmN").Add("天空", "tFkR").Add("空气", "kRqD");
        root.Entries()[1].gloss = "没有分隔"; // a gloss line without "|"
        root.Write();
        // Made only after Write(), because the list's table already holds the record texts before
        // the first fill.
        list = std::make_unique<CCBListDbl>();
    }
    CStr G(const char* utf8) const { return CStr::FromUtf8(utf8); }
    FixtureRoot root;
    std::unique_ptr<CCBListDbl> list;
};

} // namespace

TEST_F(DetailList, ElevenColumnsWithTheWideTextColumns) {
    ASSERT_EQ(list->Rows().ColumnCount(), 11);
    const int widths[] = {64, 64, 64, 64, 64, 64, 64, 480, 280, 280, 480};
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(list->Rows().Column(c).width, widths[c]) << "column " << c;
    EXPECT_EQ(list->Rows().Column(7).title.ToUtf8(), "解释");
    list->FillDetails(CWordTable::kEntries);
    EXPECT_EQ(list->Rows().Column(10).width, 480); // a fill keeps the widths
}

TEST_F(DetailList, RowsHoldEveryFieldOfTheRecord) {
    list->FillDetails(CWordTable::kEntries);
    ASSERT_EQ(list->RowCount(), CWordTable::kEntries);
    // The cells are pieces of one entry. Its gloss 天空|大地 is split at the bar, so 天空 stands in
    // column 8 and 大地 in column 9.
    const std::vector<std::string> row0 = {
        "天地",   "动物", "兽类", "tiān dì",         "名词", "动宾", "首义同义",
        "天和地", "天空", "大地", "heaven and earth"};
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(list->CellText(0, c).ToUtf8(), row0[static_cast<size_t>(c)]) << "column " << c;
    // A gloss without a bar goes whole into column 8 and leaves column 9 empty.
    EXPECT_EQ(list->CellText(1, 8).ToUtf8(), "没有分隔");
    EXPECT_EQ(list->CellText(1, 9).ToUtf8(), "");
    // The two commands refill the list, first with 3800 rows and then with 7476. The unhandled
    // font command after them must leave the 7476 rows alone.
    EXPECT_TRUE(list->OnCommand(32768));
    EXPECT_EQ(list->RowCount(), 3800);
    EXPECT_TRUE(list->OnCommand(32769));
    EXPECT_EQ(list->RowCount(), 7476);
    EXPECT_FALSE(list->OnCommand(57696)) << "the font command is a shown list's";
    EXPECT_EQ(list->RowCount(), 7476);
}

TEST_F(DetailList, LocateWordStepsThroughTheRows) {
    list->FillDetails(CWordTable::kEntries);
    // Each search goes on after the row found last and wraps at the end: 天 finds 天地 in row 0, then
    // 天空 in row 2, then row 0 again. 天空 has a single match, so repeating it comes back to row 2,
    // and 海 gives -1.
    EXPECT_EQ(list->LocateWord(G("天")), 0);
    EXPECT_EQ(list->LocateWord(G("天")), 2);
    EXPECT_EQ(list->LocateWord(G("天")), 0);
    EXPECT_EQ(list->LocateWord(G("天空")), 2);
    EXPECT_EQ(list->LocateWord(G("天空")), 2);
    EXPECT_EQ(list->LocateWord(G("海")), -1);
}

TEST_F(DetailList, RecordOfARowIsTheRecordOfItsWordAlsoAfterASort) {
    list->FillDetails(CWordTable::kEntries);
    CWordTable words;
    // The builder here works on a separate table, so it needs the extra texts loaded before its
    // record can equal the one the list builds.
    for (const ExtraKind kind : kAllExtraKinds)
        words.LoadExtra(kind);
    const CKindName names;
    CWordRecordBuilder builder(words);
    const std::string expected =
        FormatWordRecord(builder.BuildWordRecord(DetailRowOf(words, names, 0))).ToUtf8();
    EXPECT_EQ(FormatWordRecord(list->BuildWordRecord(0)).ToUtf8(), expected);
    EXPECT_NE(expected.find("heaven and earth"), std::string::npos);

    // The sort moves 天地 away from row 0. An unchanged record after it shows that the record
    // follows the word in the row and not the row number.
    list->SortByColumn(0); // the empty rows come first now
    const int row = list->LocateWord(G("天地"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(FormatWordRecord(list->BuildWordRecord(row)).ToUtf8(), expected);
}

// The completer and the exports take the list's own table: its texts are there before a fill.
TEST_F(DetailList, ItsTableHoldsEveryTextFromTheStart) {
    const CWordTable& table = list->Table();
    EXPECT_EQ(table.English(0).ToUtf8(), "heaven and earth");
    EXPECT_EQ(table.Pinyin(0).ToUtf8(), "tiān dì");
    EXPECT_EQ(table.CharGloss(0).ToUtf8(), "天空|大地");
    EXPECT_EQ(table.Explanation(0).ToUtf8(), "天和地");
}
