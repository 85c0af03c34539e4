// The classification page: grouping by class (mode 0) and by formation (mode 2), the built
// catalog and sections, counts, and a build without its class codes.
#include "page_test_util.h"

#include "fixture.h"
#include "pages/page_kind.h"

#include <libxml/HTMLtree.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Eight bytes of CiBiaoFL.DAT: class digit (1..9), major and minor category, then semantic
// digit, formation and formation sub-level.
std::string ClassCode(int digit, int major, int minor, int formation = 0, int sub = 0) {
    char code[32];
    // Each category pair is packed as (high + 1) * 32 + low + 1 and padded to three digits, so
    // ClassCode(1, 3, 5) gives 4 * 32 + 6 = 134 and 1 * 32 + 1 = 33, written as "11341033". The
    // low part must stay at 30 or less, or it carries into the high part, and a packed value over
    // 999 would make the code longer than eight bytes.
    std::snprintf(code, sizeof code, "%d%03d1%03d", digit, ((major + 1) << 5) + minor + 1,
                  ((formation + 1) << 5) + sub + 1);
    return code;
}

// Distinct two-character words.
std::string WordNumber(int i) {
    static const std::vector<std::string> chars = {"天", "地", "人", "山", "水", "火", "木",
                                                   "金", "土", "日", "月", "星", "风", "云",
                                                   "雨", "雪", "花", "草", "鸟", "鱼"};
    // The second character is i / 20 + 1 places after the first, counted round the twenty
    // characters: word 0 is 天地, word 19 is 鱼天, word 20 is 天人. The pairs are distinct for i below
    // 400; word 400 is word 0 again.
    return chars[i % chars.size()] + chars[(i / chars.size() + i + 1) % chars.size()];
}

// A node and its subtree as HTML.
std::string Markup(CDomNode node) {
    // The buffer belongs to this function. Its bytes are copied into the string before it is
    // freed, since the content pointer dies with it.
    xmlBuffer* buffer = xmlBufferCreate();
    htmlNodeDump(buffer, node.Raw()->doc, node.Raw());
    std::string html(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return html;
}

// Tests add words first and then call Built, which writes the data and loads the page. The static
// helpers only read the finished document, so they also suit a page that a command has built
// again.
class PageKindTest : public ::testing::Test {
protected:
    // The numbering runs on across calls, so a test can name a word by its place in the order of
    // adding: after AddWords(21, ...) the next word is WordNumber(21). All get the same reading;
    // only the class code decides where they are grouped.
    void AddWords(int n, const std::string& classCode) {
        for (int i = 0; i < n; ++i)
            root.Add(WordNumber(next++), "aabb", classCode);
    }
    // The order matters: the data is written before the page loads, and mode and count are set
    // before LoadTemplate, because the load itself already builds the sections for them. A count
    // of 0 leaves the template as it is.
    std::unique_ptr<CPageKind> Built(PageMode mode, int count) {
        root.Write();
        auto page = std::make_unique<CPageKind>();
        page->SetPageMode(mode);
        page->SetCountLimit(count);
        EXPECT_TRUE(page->LoadTemplate());
        return page;
    }
    // The word links of the sub-section whose anchor id is `id`.
    static std::vector<std::string> SubSection(CPageKind& page, const char* id) {
        // A failed EXPECT does not end the helper, so a missing anchor is reported here and then
        // answered with an empty list instead of walking up from a null node.
        CDomNode anchor = page.Document()->GetElementById(id);
        EXPECT_FALSE(anchor.IsNull()) << id;
        std::vector<std::string> texts;
        if (anchor.IsNull())
            return texts;
        // The anchor sits in a holder inside its sub-section, hence two steps up; the list of
        // words is the sub-section's last child. Each span in it has its link as first child, the
        // spare placeholder included.
        CDomNode list = anchor.ParentNode().ParentNode().LastChild();
        for (CDomNode span = list.FirstChild(); span; span = span.NextSibling())
            texts.push_back(Utf8(span.FirstChild().InnerText()));
        return texts;
    }
    static std::vector<CDomNode> Sections(CPageKind& page) {
        std::vector<CDomNode> sections;
        // The sections share the id "large", so a lookup by id could not give them all; the
        // children of the body are walked instead, in page order.
        for (CDomNode c = page.Body().FirstChild(); c; c = c.NextSibling()) {
            if (c.Id() == "large")
                sections.push_back(c);
        }
        return sections;
    }

    FixtureRoot root;
    int next = 0;
};

} // namespace

// With a count of 0 both modes keep the template's single hidden section and its one placeholder
// link; only the heading follows the mode.
TEST_F(PageKindTest, WithoutACountOnlyTheHeadingShows) {
    AddWords(3, ClassCode(1, 0, 0));
    for (PageMode mode : {PageMode::kByClass, PageMode::kByFormation}) {
        auto page = Built(mode, 0);
        CDomDocument& doc = *page->Document();
        EXPECT_EQ(Utf8(doc.GetElementById("heading").InnerText()),
                  mode == PageMode::kByFormation ? "VARNEK构词模式" : "VARNEK分类视图");
        EXPECT_EQ(doc.GetElementById("catalog").StyleDisplay(), "none");
        EXPECT_EQ(Sections(*page).size(), 1u);
        EXPECT_EQ(Sections(*page)[0].StyleDisplay(), "none");
        EXPECT_THAT(WordLinkTexts(doc), ElementsAre("……"));
        // Nothing grouped: the groups are made by the first build.
        EXPECT_EQ(page->Group(1, 0, 0).Count(), 0);
    }
}

TEST_F(PageKindTest, ByClassCatalogSectionsAndCappedGroups) {
    // The words get the numbers 0 to 20 here, then 21 for the next call, 22 and 23, 24, 25 and 26.
    // The checks below refer to them by these numbers.
    AddWords(21, ClassCode(1, 0, 0)); // one group over its cap of 20
    AddWords(1, ClassCode(9, 1, 0));  // alone in the ninth digit group: no spare copy
    AddWords(2, ClassCode(2, 3, 5));  // 节肢, second digit group
    AddWords(1, ClassCode(1, 3, 5));  // same sub-section, first digit group: shown first
    AddWords(1, ClassCode(1, 3, 16)); // a minor category beyond the model: skipped
    AddWords(1, "0033:033");          // class digit 0: skipped
    // The limit is the whole table, so a word missing from the page was dropped by the cap or by
    // its code, not by the count.
    auto page = Built(PageMode::kByClass, CWordTable::kEntries);
    CDomDocument& doc = *page->Document();
    EXPECT_EQ(Utf8(doc.GetElementById("heading").InnerText()), "VARNEK分类视图");

    // Catalog: one row per major category, its name then its minor categories.
    CDomNode catalog = doc.GetElementById("catalog");
    EXPECT_EQ(catalog.StyleDisplay(), "");
    std::vector<CDomNode> rows;
    for (CDomNode r = catalog.FirstChild(); r; r = r.NextSibling())
        rows.push_back(r);
    ASSERT_EQ(rows.size(), 16u);
    CKindName names;
    for (int i = 0; i < 16; ++i) {
        int spans = 0;
        for (CDomNode s = rows[i].FirstChild(); s; s = s.NextSibling())
            ++spans;
        // The extra span is the one with the major category's own name.
        EXPECT_EQ(spans, 1 + names.minorNames[i].Count()) << i;
    }
    CDomNode first = rows[3].FirstChild().FirstChild();
    EXPECT_EQ(Utf8(first.InnerText()), "动物");
    EXPECT_EQ(first.Href(), "#aa3");
    EXPECT_EQ(first.Id(), "top");
    // Past the name span, six steps lead to the minor category with index 5. Its link number is
    // major * 20 + minor, here 3 * 20 + 5 = 65.
    CDomNode sixth = rows[3]
                         .FirstChild()
                         .NextSibling()
                         .NextSibling()
                         .NextSibling()
                         .NextSibling()
                         .NextSibling()
                         .NextSibling()
                         .FirstChild();
    EXPECT_EQ(Utf8(sixth.InnerText()), "节肢");
    EXPECT_EQ(sixth.Href(), "#ab65");

    // Sections, in order after the prompt line.
    const std::vector<CDomNode> sections = Sections(*page);
    ASSERT_EQ(sections.size(), 16u);
    EXPECT_EQ(sections[0].StyleDisplay(), "");
    EXPECT_EQ(doc.GetElementById("aa3"),
              sections[3].FirstChild().NextSibling().FirstChild().FirstChild());
    CDomNode bar = doc.GetElementById("aa3").ParentNode().NextSibling().FirstChild();
    EXPECT_EQ(Utf8(bar.InnerText()), "动物");
    EXPECT_EQ(bar.Href(), "#aa3");

    // Two siblings after the anchor's holder comes the label: the name, the part of speech in
    // brackets, then a colon.
    CDomNode s3 = doc.GetElementById("ab65").ParentNode().NextSibling().NextSibling();
    EXPECT_EQ(Utf8(s3.FirstChild().InnerText()), "节肢");
    EXPECT_EQ(Utf8(s3.FirstChild().NextSibling().InnerText()), "(名词)");
    EXPECT_EQ(Utf8(s3.InnerText()), "节肢(名词):");

    const std::vector<std::string> capped = SubSection(*page, "ab0");
    ASSERT_EQ(capped.size(), 21u); // the first 20 words and the spare placeholder
    EXPECT_EQ(capped.front(), WordNumber(0));
    EXPECT_EQ(capped[19], WordNumber(19));
    EXPECT_EQ(capped.back(), "……");
    // Word 21 has major 1 and minor 0, so its anchor is 1 * 20 + 0. No placeholder follows it,
    // because a word of the ninth digit group fills the template's link itself.
    EXPECT_THAT(SubSection(*page, "ab20"), ElementsAre(WordNumber(21)));
    // Digit groups come before the order of adding: word 24 has digit 1 and precedes 22 and 23,
    // which have digit 2.
    EXPECT_THAT(SubSection(*page, "ab65"),
                ElementsAre(WordNumber(24), WordNumber(22), WordNumber(23), "……"));
    EXPECT_THAT(SubSection(*page, "ab1"), ElementsAre("……"));
    // Every word shown once; the skipped codes nowhere.
    const std::vector<std::string> links = WordLinkTexts(doc);
    for (int i = 0; i < 27; ++i) {
        // Word 20 fell to the cap of 20, and words 25 and 26 to their codes.
        const bool shown = i < 20 || (i >= 21 && i <= 24);
        EXPECT_EQ(std::count(links.begin(), links.end(), WordNumber(i)), shown ? 1 : 0) << i;
    }
}

TEST_F(PageKindTest, EveryWordLinkIsTheTemplatesLinkCopiedAndFilled) {
    AddWords(3, ClassCode(1, 0, 0)); // a spare copy after the last
    AddWords(2, ClassCode(9, 0, 1)); // the last in the ninth digit group takes the template
    AddWords(1, ClassCode(1, 3, 5, 5, 1));
    root.Write();
    CPageKind unbuilt;
    ASSERT_TRUE(unbuilt.LoadTemplate());
    // The pattern comes from a page whose count was never set, so its last child of "a1div" is
    // still the untouched span around the placeholder link. The page must outlive the node taken
    // from it.
    const CDomNode original = unbuilt.Document()->GetElementById("a1div").LastChild();
    for (PageMode mode : {PageMode::kByClass, PageMode::kByFormation}) {
        auto page = Built(mode, CWordTable::kEntries);
        int words = 0, spares = 0;
        for (CDomNode a : page->Document()->All()) {
            if (a.TagName() != "A" || a.Id() != "tx")
                continue;
            // The steps of a build by copies: a copy of the untouched link, then its text
            // and title.
            CDomNode copy = original.CloneNode(true);
            if (a.InnerText() == G("……")) {
                ++spares;
            } else {
                ++words;
                copy.FirstChild().SetInnerText(a.InnerText());
                copy.FirstChild().SetTitle(a.Title());
            }
            // Comparing the markup of the whole span catches a lost or extra attribute, which a
            // comparison of texts would miss.
            EXPECT_EQ(Markup(a.ParentNode()), Markup(copy)) << static_cast<int>(mode);
        }
        // All 3 + 2 + 1 words must appear in both modes, so the comparison above cannot pass
        // merely because links are missing.
        EXPECT_EQ(words, 6) << static_cast<int>(mode);
        EXPECT_GT(spares, 0) << static_cast<int>(mode);
    }
}

TEST_F(PageKindTest, WordLinksCarryTheirChainInTheTitle) {
    root.Add("天地", "tFdD", ClassCode(1, 0, 0)).Add("地方", "dDf=", ClassCode(1, 0, 0));
    // Both words lie within the count of 2, and the title of the first runs on to the second
    // because 地方 begins with the character and reading that end 天地.
    auto page = Built(PageMode::kByClass, 2);
    CDomNode link = page->Document()->GetElementById("tx");
    EXPECT_EQ(link.InnerText(), G("天地"));
    EXPECT_EQ(link.Title(), G("天地 地方 ...."));
}

TEST_F(PageKindTest, OnlyTheFirstCountEntriesAreGrouped) {
    AddWords(6, ClassCode(1, 0, 0));
    // Six words are far below the cap of 20, so words 4 and 5 are missing only because of the
    // count.
    auto page = Built(PageMode::kByClass, 4);
    EXPECT_THAT(SubSection(*page, "ab0"),
                ElementsAre(WordNumber(0), WordNumber(1), WordNumber(2), WordNumber(3), "……"));
}

TEST_F(PageKindTest, ByFormationNothingIsDroppedAndNoPartOfSpeechIsNoted) {
    // The same 21 words that overflow a group by class: here the group keeps them all, which with
    // the placeholder makes the 22 links expected below.
    AddWords(21, ClassCode(1, 0, 0, 5, 1)); // 反义并列 / 动词
    AddWords(1, ClassCode(3, 0, 0, 23, 9)); // 待定 / 其他
    AddWords(1, ClassCode(3, 0, 0, 2, 12)); // a sub-level beyond the ten parts of speech
    auto page = Built(PageMode::kByFormation, CWordTable::kEntries);
    CDomDocument& doc = *page->Document();
    EXPECT_EQ(Utf8(doc.GetElementById("heading").InnerText()), "VARNEK构词模式");
    EXPECT_EQ(Sections(*page).size(), 24u);
    CDomNode catalog = doc.GetElementById("catalog");
    int rows = 0;
    for (CDomNode r = catalog.FirstChild(); r; r = r.NextSibling(), ++rows) {
        int spans = 0;
        for (CDomNode s = r.FirstChild(); s; s = s.NextSibling())
            ++spans;
        // One span for the formation's name and ten for the parts of speech.
        EXPECT_EQ(spans, 11);
    }
    EXPECT_EQ(rows, 24);
    EXPECT_EQ(Utf8(catalog.FirstChild().FirstChild().FirstChild().InnerText()), "同义并列");
    // Anchors are numbered as by class, with formation and sub-level: 5 * 20 + 1 = 101, and
    // further down 23 * 20 + 9 = 469.
    const std::vector<std::string> group = SubSection(*page, "ab101");
    ASSERT_EQ(group.size(), 22u);
    EXPECT_EQ(group[20], WordNumber(20));
    CDomNode s3 = doc.GetElementById("ab101").ParentNode().NextSibling().NextSibling();
    EXPECT_EQ(Utf8(s3.FirstChild().InnerText()), "动词");
    EXPECT_EQ(Utf8(s3.InnerText()), "动词:");
    EXPECT_THAT(SubSection(*page, "ab469"), ElementsAre(WordNumber(21), "……"));
    const std::vector<std::string> links = WordLinkTexts(doc);
    EXPECT_EQ(std::count(links.begin(), links.end(), WordNumber(22)), 0);
}

TEST_F(PageKindTest, EveryCountCommandBuildsFromTheTemplate) {
    AddWords(3, ClassCode(1, 0, 0));
    auto page = Built(PageMode::kByClass, 0);
    page->OnCommand(cmd::page::kHideTails);
    ASSERT_TRUE(page->OnCommand(cmd::page::kCountAll));
    const int elements = page->Document()->ElementCount();
    const std::string html = page->SerializeHtml();
    EXPECT_TRUE(page->OnCommand(cmd::page::kCountAll));
    // A repeated command must start from the template again. Building on top of the finished page
    // would add a second set of sections and raise the element count.
    EXPECT_EQ(page->Document()->ElementCount(), elements);
    EXPECT_EQ(page->SerializeHtml(), html);
    EXPECT_EQ(Sections(*page).size(), 16u);
    EXPECT_TRUE(page->OnCommand(cmd::page::kCount2700));
    EXPECT_EQ(page->CountLimit(), 2700);
    EXPECT_TRUE(page->TakeChanges().reload);
    EXPECT_EQ(page->GetMenuId(), 202);
}

TEST_F(PageKindTest, UnreadableClassCodesLeaveTheTemplateAndSayWhy) {
    AddWords(3, ClassCode(1, 0, 0));
    root.Write();
    // The file is removed after Write, which would otherwise put it back; the other data stays in
    // place, so only the class codes fail.
    root.Remove("CiBiaoFL.DAT");
    CPageKind page;
    page.SetCountLimit(CWordTable::kEntries);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(page.LoadTemplate());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, HasSubstr("CiBiaoFL.DAT"));
    // One newline means the failure is told once, not for each word or group.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_EQ(page.Document()->GetElementById("catalog").StyleDisplay(), "none");
    EXPECT_THAT(WordLinkTexts(*page.Document()), ElementsAre("……"));
}

TEST_F(PageKindTest, ADamagedTemplateAbandonsTheBuild) {
    AddWords(3, ClassCode(1, 0, 0));
    root.Write();
    CPageKind page;
    page.SetCountLimit(3);
    ::testing::internal::CaptureStderr();
    // The document has a heading but no catalog. Loading still succeeds, since only the build is
    // given up, and the message names the element it did not find.
    EXPECT_TRUE(page.LoadDocument(Gbk("<html><body><p id=\"heading\">x</p></body></html>")));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("catalog"));
}
