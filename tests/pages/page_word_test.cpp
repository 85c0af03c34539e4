// The word page: the eleven fields and the rows of related-word links of a record.
#include "page_test_util.h"

#include "fixture.h"
#include "pages/page_word.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Drives a CPageWord against a small data root and checks what it makes of a record: eleven field
// values in the table with id main, and a grid of links in the table with id list, one row per
// line of words. The tests feed records through Show and read the page back with Values and Rows,
// while notified collects the texts the page reports. The later tests also keep a parsed copy of
// the serialized page, replay the page's patches on it and compare the two, so the order
// serialize, show, take changes matters.
class PageWordTest : public ::testing::Test {
protected:
    // The callback is set before LoadTemplate because loading already reports one text, which the
    // first test counts. EXPECT is used since a gtest ASSERT returns from its function and does
    // not compile in a constructor.
    PageWordTest() {
        root.Add("天地", "tFdD").Add("地方", "dDf=").Add("方天", "f=tF").Write();
        page = std::make_unique<CPageWord>();
        page->linkNotify = [this](const CStr& text) { notified.push_back(Utf8(text)); };
        EXPECT_TRUE(page->LoadTemplate());
    }
    // Items 0 to 10 of the record are the fields, field0 and then 字段1 to 字段10; each item after
    // them is one line of words separated by spaces.
    void Show(const std::vector<std::string>& lines, const std::string& field0 = "天地") {
        WordRecord record;
        record.Init(0, 40);
        for (int f = 0; f < CPageWord::kFields; ++f)
            record.Add(G(f == 0 ? field0.c_str() : ("字段" + std::to_string(f)).c_str()));
        for (const std::string& line : lines)
            record.Add(G(line.c_str()));
        page->ShowRecord(record);
    }
    // Steps from table body to row to cell and takes the text of each cell's first child, the
    // link. Each inner vector is one row, so a test sees the grid's shape as well as its words.
    std::vector<std::vector<std::string>> Rows() {
        std::vector<std::vector<std::string>> rows;
        CDomNode tbody = page->Document()->GetElementById("list").FirstChild();
        for (CDomNode row = tbody.FirstChild(); row; row = row.NextSibling()) {
            rows.emplace_back();
            for (CDomNode cell = row.FirstChild(); cell; cell = cell.NextSibling())
                rows.back().push_back(Utf8(cell.FirstChild().InnerText()));
        }
        return rows;
    }
    std::vector<std::string> Values() {
        std::vector<std::string> values;
        CDomNode tbody = page->Document()->GetElementById("main").FirstChild();
        for (CDomNode row = tbody.FirstChild(); row; row = row.NextSibling())
            values.push_back(Utf8(row.LastChild().InnerText()));
        return values;
    }

    // Stands ahead of page so that it is built first and destroyed after it.
    FixtureRoot root;
    std::unique_ptr<CPageWord> page; // made once the data root is written
    std::vector<std::string> notified;
};

} // namespace

TEST_F(PageWordTest, AsksForTheFirstWordWhenLoaded) {
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(CStr::FromUtf8(notified[0]), CStr("\xB0\xA1"));
    EXPECT_EQ(page->GetMenuId(), 210);
    // No record has been shown yet, so the grid is still the template's single placeholder link.
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("……")));
}

TEST_F(PageWordTest, FieldsShowAsTextAndLinesAsRowsOfLinks) {
    // Markup in a field must come out as characters: the value reads back as given and no B
    // element appears in the tree.
    Show({"天地 地方", "方天"}, "<b>x</b>");
    const std::vector<std::string> values = Values();
    ASSERT_EQ(values.size(), 11u);
    EXPECT_EQ(values[0], "<b>x</b>");
    EXPECT_EQ(values[10], "字段10");
    EXPECT_TRUE(TextsOfTag(*page->Document(), "B").empty());
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("天地", "地方"), ElementsAre("方天")));

    // A line of twenty words shows its first sixteen.
    std::string twenty;
    std::vector<std::string> sixteen;
    for (int i = 0; i < 20; ++i) {
        const std::string word = i % 2 ? "天地" : "地方";
        twenty += (i ? " " : "") + word;
        if (i < 16)
            sixteen.push_back(word);
    }
    Show({twenty});
    EXPECT_THAT(Rows(), ElementsAre(ElementsAreArray(sixteen)));
}

TEST_F(PageWordTest, EmptyLinesAndRecordsWithoutLinesKeepTheResetLink) {
    Show({"天地 地方"});
    // An empty line still gets a row with one link, but nothing writes its text. It therefore
    // shows 天地, the first link's word from the record before, while 方天 is written as usual.
    Show({"", "方天"});
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("天地"), ElementsAre("方天")));
    Show({}); // the first row's first link stays as it was
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("天地")));
    // Fewer than eleven items is no record: nothing changes.
    WordRecord shortRecord;
    shortRecord.Init(0, 4);
    shortRecord.Add("x");
    page->ShowRecord(shortRecord);
    EXPECT_EQ(Values()[0], "天地");
}

TEST_F(PageWordTest, PlaceholdersAndFillers) {
    // Words are split at the ASCII space, so the two full-width spaces survive as a word of their
    // own.
    Show({"天地 …… 　　"});
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("天地", "……", "　　")));
    CDomNode row = page->Document()->GetElementById("list").FirstChild().FirstChild();
    CDomNode dots = row.FirstChild().NextSibling().FirstChild();
    // A placeholder has no address while a word keeps #, yet a click on it still reaches
    // linkNotify.
    EXPECT_EQ(dots.Href(), "");
    EXPECT_EQ(row.FirstChild().FirstChild().Href(), "#");
    EXPECT_FALSE(page->OnClick(page->Document()->IndexOf(dots)));
    EXPECT_EQ(notified.back(), "……");
    page->ToggleTailCharacters(false);
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("天？", "……", "　　")));
}

TEST_F(PageWordTest, ANewWordShowsInFullAfterHidingAndHidesAgain) {
    Show({"天地 地方"});
    page->OnCommand(cmd::page::kHideTails);
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("天？", "地？")));
    // Hiding applies to the words on display, not to those that come later: this record shows in
    // full until the command is given again.
    Show({"方天 天地", "地方"});
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("方天", "天地"), ElementsAre("地方")));
    page->OnCommand(cmd::page::kHideTails);
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("方？", "天？"), ElementsAre("地？")));
    page->OnCommand(cmd::page::kShowTails);
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("方天", "天地"), ElementsAre("地方")));
}

// Another record changes the shown page in place: the link grid's cells take the new words,
// and only the cells and rows the new grid has more or fewer of come or go.
TEST_F(PageWordTest, AnotherRecordPatchesTheShownPage) {
    Show({"天地 地方", "方天"});
    // Serializing also sets the starting point for TakeChanges: the cell and the row that Show
    // added just above are not among the inserts of the first case.
    auto shown = ParseTestPage(page->SerializeHtml());
    // Each case starts from the grid the one before it left. Going from rows of 2 and 1 cells to
    // rows of 3, 2 and 1 takes a cell, a cell and a whole row: 3 inserts. A new row counts once
    // however many cells it has, so the last case needs only 2.
    const struct {
        std::vector<std::string> lines;
        int inserts;
        int removals;
        std::vector<std::vector<std::string>> rows;
    } cases[] = {
        {{"地方 方天 天地", "天地 地方", "方天"},
         3,
         0,
         {{"地方", "方天", "天地"}, {"天地", "地方"}, {"方天"}}},
        {{"方天 天地", "地方 …… 方天", "天地"},
         1,
         1,
         {{"方天", "天地"}, {"地方", "……", "方天"}, {"天地"}}},
        {{"天地"}, 0, 3, {{"天地"}}},
        {{}, 0, 0, {{"天地"}}},
        {{"", "", "方天 地方"}, 2, 0, {{"天地"}, {"天地"}, {"方天", "地方"}}},
    };
    for (const auto& c : cases) {
        const std::string what = c.lines.empty() ? "(none)" : c.lines[0];
        // A case without lines leaves the grid as it is, so field 0 changes instead and the replay
        // still has something to carry.
        Show(c.lines, c.lines.empty() ? "方天" : "天地");
        EXPECT_THAT(Rows(), ElementsAreArray(c.rows)) << what;
        const PageChanges changes = page->TakeChanges();
        EXPECT_FALSE(changes.reload) << what;
        int inserts = 0;
        int removals = 0;
        for (const PagePatch& patch : changes.patches) {
            inserts += patch.kind == PagePatch::kInsert;
            removals += patch.kind == PagePatch::kRemove;
        }
        EXPECT_EQ(inserts, c.inserts) << what;
        EXPECT_EQ(removals, c.removals) << what;
        // ASSERT, because the later cases patch this same copy and would mean nothing after a
        // failed replay.
        ASSERT_TRUE(ReplayPatches(*shown, changes.patches)) << what;
        EXPECT_EQ(shown->SerializeHtml(), page->SerializeHtml()) << what;
        page->SerializeHtml(); // what was served is what the copy holds
    }
}

// The next word sends the shown page only what differs: fields it shares and an equal grid
// cost no patch.
TEST_F(PageWordTest, OnlyWhatDiffersReachesTheShownPage) {
    Show({"天地 地方", "方天"});
    auto shown = ParseTestPage(page->SerializeHtml());
    Show({"天地 地方", "方天"}, "地方");
    const PageChanges changes = page->TakeChanges();
    ASSERT_EQ(changes.patches.size(), 1u);
    EXPECT_EQ(changes.patches[0].kind, PagePatch::kText);
    EXPECT_EQ(changes.patches[0].value, "地方");
    ASSERT_TRUE(ReplayPatches(*shown, changes.patches));
    EXPECT_EQ(shown->SerializeHtml(), page->SerializeHtml());
    EXPECT_EQ(Values()[0], "地方");
    EXPECT_EQ(Values()[1], "字段1");
}

// A clicked link carries its highlight; the next record gives that cell a fresh copy, as a
// table rebuilt from the first link would hold.
TEST_F(PageWordTest, AHighlightedLinkGivesWayToAFreshCopy) {
    Show({"天地 地方"});
    // Taken before the click, and the changes are fetched only at the end, so one batch has to
    // bring the copy from the unclicked page to the new record.
    auto shown = ParseTestPage(page->SerializeHtml());
    CDomNode second =
        page->Document()->GetElementById("list").FirstChild().FirstChild().LastChild();
    EXPECT_FALSE(page->OnClick(page->Document()->IndexOf(second.FirstChild())));
    Show({"方天 天地"});
    second = page->Document()->GetElementById("list").FirstChild().FirstChild().LastChild();
    EXPECT_FALSE(second.FirstChild().HasAttribute("class"));
    EXPECT_EQ(Utf8(second.FirstChild().InnerText()), "天地");
    ASSERT_TRUE(ReplayPatches(*shown, page->TakeChanges().patches));
    EXPECT_EQ(shown->SerializeHtml(), page->SerializeHtml());
}
