// The scripture page: positions decoded into chapters, verses and slots, the chapters written.
#include "page_test_util.h"

#include "fixture.h"
#include "pages/page_poem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

std::string Record(const std::string& wordUtf8, int position) {
    return Gbk(wordUtf8) + std::to_string(position);
}

class PagePoemTest : public ::testing::Test {
protected:
    // The codes chain the words: 天地 ends in dD, with which 地方 begins, and 地方 ends in f=, with
    // which 方天 begins. The link titles depend on this.
    PagePoemTest() { root.Add("天地", "tFdD").Add("地方", "dDf=").Add("方天", "f=tF").Write(); }
    std::unique_ptr<CPagePoem> Built(const std::string& records,
                                     PageMode mode = PageMode::kScripture) {
        // The verse file and the mode must be in place before LoadTemplate, which builds the
        // chapters from them.
        root.WriteBytes("CiJing.DAT", records);
        auto page = std::make_unique<CPagePoem>();
        page->SetPageMode(mode);
        EXPECT_TRUE(page->LoadTemplate());
        return page;
    }
    // The word links of each verse line of chapter t.
    static std::vector<std::vector<std::string>> Lines(CPagePoem& page, int t) {
        std::vector<std::vector<std::string>> lines;
        CDomNode section = page.Body().LastChild();
        for (CDomNode c = page.Body().FirstChild(); c; c = c.NextSibling()) {
            // The count goes down only at sections with the id "large", so the t-th of them, from
            // 0, is taken; after that t is negative and matches nothing more. With too few
            // sections the body's last child stays chosen.
            if (c.Id() == "large" && t-- == 0)
                section = c;
        }
        for (CDomNode line = section.FirstChild(); line; line = line.NextSibling()) {
            if (line.Id() != "a1div")
                continue;
            lines.emplace_back();
            for (CDomNode span = line.FirstChild(); span; span = span.NextSibling())
                lines.back().push_back(Utf8(span.FirstChild().InnerText()));
        }
        return lines;
    }

    FixtureRoot root;
};

// The template's sample line: a chapter that no word reaches still shows these eight.
const std::vector<std::string> kPlaceholders(8, "词语");

} // namespace

TEST(PagePoemPositions, DecodeIntoChapterVerseAndSlot) {
    struct Case {
        int position;
        bool placed;
        int chapter, verse, slot;
    };
    // A position is 1616 + 1000 * chapter + 8 * verse + slot: 10415 - 1616 = 8799, so chapter 8,
    // and 799 = 99 * 8 + 7. Only 800 of each thousand are used, so 2416 (offset 800) has no place,
    // and 10616 would be chapter 9.
    const Case cases[] = {{1616, true, 0, 0, 0},   {1623, true, 0, 0, 7},   {1624, true, 0, 1, 0},
                          {2616, true, 1, 0, 0},   {10415, true, 8, 99, 7}, {1615, false, 0, 0, 0},
                          {10616, false, 0, 0, 0}, {2416, false, 0, 0, 0},  {0, false, 0, 0, 0}};
    for (const Case& c : cases) {
        // Starting from -1 makes a decode that returns true without filling a field fail, since 0
        // is a valid value in all three.
        CPagePoem::VersePlace place{-1, -1, -1};
        EXPECT_EQ(CPagePoem::DecodePosition(c.position, &place), c.placed) << c.position;
        if (c.placed) {
            EXPECT_EQ(place.chapter, c.chapter) << c.position;
            EXPECT_EQ(place.verse, c.verse) << c.position;
            EXPECT_EQ(place.slot, c.slot) << c.position;
        }
    }
}

TEST_F(PagePoemTest, WordsTakeTheirPlacesWhateverTheFileOrder) {
    const std::vector<std::string> words = {"天地", "地方", "方天", "山水",
                                            "水火", "火山", "木石", "石木"};
    std::string records;
    // Written from slot 7 down to 0, so a page that took the words in file order would show the
    // line reversed.
    for (int slot = 7; slot >= 0; --slot)
        records += Record(words[slot], 1616 + slot);
    records += Record("日月", 2616) + Record("星辰", 2616); // the later one wins
    records += Record("江河", 2627);                        // chapter 1, verse 1, slot 3 only
    records += Record("云雨", 1615) + Record("风雪", 10616) + Record("冰霜", 2416); // no place
    auto page = Built(records);
    EXPECT_THAT(Lines(*page, 0), ElementsAre(ElementsAreArray(words)));
    // 江河 at 2627 (2616 + 8 + 3) falls in verse 1, whose slot 0 is empty, so it brings no second
    // line.
    const auto chapter1 = Lines(*page, 1);
    ASSERT_EQ(chapter1.size(), 1u); // as many lines as slot 0 holds
    EXPECT_THAT(chapter1[0], ElementsAre("星辰", "", "", "", "", "", "", ""));
    for (int t = 2; t < 9; ++t)
        EXPECT_THAT(Lines(*page, t), ElementsAre(kPlaceholders)) << t;

    // Titles: the word and the next word of its chain; an empty place has none; a word not in
    // the table gets the codes "aaaa" and so no continuation.
    CDomNode first = page->Document()->GetElementById("tx");
    EXPECT_EQ(first.InnerText(), G("天地"));
    EXPECT_EQ(first.Title(), G("天地 地方 ...."));
    std::vector<std::string> titles;
    for (const CDomNode& a : page->Document()->All()) {
        if (a.Id() == "tx")
            titles.push_back(Utf8(a.Title()));
    }
    // The links count on through the chapters, eight to a line: 3 is slot 3 of chapter 0, and 9 is
    // slot 1 of chapter 1.
    EXPECT_EQ(titles[3], "山水 水 ....");
    EXPECT_EQ(titles[9], "");
    // Showing second characters leaves the empty places empty.
    EXPECT_TRUE(page->OnCommand(cmd::page::kShowTails));
    // The comparison takes in slot 0 too, so 星辰 must still read in full.
    EXPECT_EQ(Lines(*page, 1), chapter1);
}

TEST_F(PagePoemTest, CatalogAndChapterTitles) {
    auto page = Built(Record("天地", 1616));
    CDomDocument& doc = *page->Document();
    std::vector<std::string> catalog;
    int t = 0;
    for (CDomNode p = doc.GetElementById("catalog").FirstChild(); p; p = p.NextSibling(), ++t) {
        CDomNode a = p.FirstChild();
        catalog.push_back(Utf8(a.InnerText()));
        EXPECT_EQ(Utf8(a.Href()), "#aa" + std::to_string(t));
    }
    EXPECT_THAT(catalog, ElementsAre("一、自然、运动", "二、植物、动物", "三、人类、生理",
                                     "四、动作、行为", "五、思想、文化", "六、生活、生产",
                                     "七、历史、战争", "八、社会、活动", "九、特殊"));
    // The anchor a catalog entry jumps to is the chapter's own link back, so the id aa8 and the
    // href #top sit on one element.
    EXPECT_EQ(Utf8(doc.GetElementById("aa8").InnerText()), "返回目录");
    EXPECT_EQ(doc.GetElementById("aa8").Href(), "#top");
    int sections = 0;
    for (CDomNode c = page->Body().FirstChild(); c; c = c.NextSibling()) {
        if (c.Id() != "large")
            continue;
        // The title link is reached by position: the section's third child, the last child of
        // that, then its first child. Changing the nesting of the template's section breaks this
        // path.
        CDomNode title = c.FirstChild().NextSibling().NextSibling().LastChild().FirstChild();
        EXPECT_EQ(title.Id(), "bbb");
        EXPECT_EQ(title.InnerText(), CPagePoem::ChapterTitle(sections));
        EXPECT_EQ(Utf8(title.Href()), "#aa" + std::to_string(sections));
        ++sections;
    }
    EXPECT_EQ(sections, 9);
    EXPECT_EQ(page->GetMenuId(), 204);
}

TEST_F(PagePoemTest, OnlyTheScriptureViewBuilds) {
    auto page = Built(Record("天地", 1616), PageMode::kByClass);
    // The catalog keeps its single template entry, although the file holds a word with a valid
    // place.
    EXPECT_EQ(page->Document()->GetElementById("catalog").FirstChild().NextSibling().IsNull(),
              true);
    EXPECT_THAT(WordLinkTexts(*page->Document()), ElementsAreArray(kPlaceholders));
}

TEST_F(PagePoemTest, UnreadableVerseDataLeavesTheTemplateAndSaysWhy) {
    root.Remove("CiJing.DAT");
    CPagePoem page;
    page.SetPageMode(PageMode::kScripture);
    ::testing::internal::CaptureStderr();
    // A missing verse file still lets the load succeed. The message is written during the load, so
    // the capture has to begin before it.
    ASSERT_TRUE(page.LoadTemplate());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, HasSubstr("CiJing.DAT"));
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_THAT(WordLinkTexts(*page.Document()), ElementsAreArray(kPlaceholders));
    EXPECT_EQ(Utf8(page.Document()->GetElementById("top").InnerText()), "标题");
}
