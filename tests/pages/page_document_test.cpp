// What every page shares: the builder routines, clicks, hiding and showing second characters,
// finding a word, the page commands.
#include "page_test_util.h"

#include "fixture.h"
#include "pages/page_home.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

class PageDocumentTest : public ::testing::Test {
protected:
    PageDocumentTest() {
        root.Add("天地", "tFdD").Add("地方", "dDf=").Add("方天", "f=tF").Write();
        page = std::make_unique<CPageHome>();
        page->linkNotify = [this](const CStr& text) { notified.push_back(Utf8(text)); };
    }
    void Load(const std::string& bodyUtf8) {
        ASSERT_TRUE(page->LoadDocument(
            Gbk("<html><head><title>t</title></head><body>" + bodyUtf8 + "</body></html>")));
        page->TakeChanges();
    }
    int Number(const CDomNode& node) { return page->Document()->IndexOf(node); }

    FixtureRoot root;
    std::unique_ptr<CPageHome> page;
    std::vector<std::string> notified;
};

const char kLinks[] = "<p id=\"p\">天地</p>"
                      "<a id=\"tx\">天地</a> <a id=\"tx\" title=\"方天 天地 ....\">方天</a> "
                      "<a id=\"tx\">　　</a> <a id=\"tx\">……</a> <a id=\"other\">天地</a> "
                      "<a id=\"tx\">地方</a> <span id=\"tx\">天地</span> <a id=\"tx\">天地</a>";

} // namespace

TEST_F(PageDocumentTest, AnchorNamesAndLinkTitles) {
    EXPECT_EQ(CPageDocument::AnchorName("#", "aa", 3, -1), "#aa3");
    EXPECT_EQ(CPageDocument::AnchorName("", "ab", 3, 5), "ab65");
    EXPECT_EQ(CPageDocument::AnchorName("#", "ab", 0, 0), "#ab0");
    EXPECT_EQ(page->LinkTitle(G("天地"), "tFdD"), G("天地 地方 ...."));
    EXPECT_EQ(page->LinkTitle(G("方天"), "f=tF"), G("方天 天地 ...."));
    // The second character in another reading heads nothing: the chain ends there.
    EXPECT_EQ(page->LinkTitle(G("方天"), "f=xx"), G("方天 天 ...."));
    EXPECT_EQ(page->LinkTitle("", "aaaa"), "");
}

TEST_F(PageDocumentTest, CloneLastCopiesTheUntouchedLastChildBeforeItIsFilled) {
    Load("<div id=\"d\"><span id=\"a\">a</span><span id=\"b\">b</span></div>");
    const int before = page->Document()->ElementCount();
    CDomNode d = page->Document()->GetElementById("d");
    CDomNode last = CPageDocument::CloneLast(d, true);
    EXPECT_EQ(last.Id(), "b");
    last.SetInnerText("filled");
    EXPECT_EQ(d.LastChild().InnerText(), "b");
    EXPECT_EQ(d.LastChild().Id(), "b");
    EXPECT_EQ(CPageDocument::CloneLast(d, false), d.LastChild());
    EXPECT_EQ(page->Document()->ElementCount(), before + 1);

    CDomNode a = d.FirstChild();
    EXPECT_EQ(CPageDocument::FindSibling(a, "SPAN", false), a);
    EXPECT_EQ(CPageDocument::FindSibling(a, "SPAN", true), a.NextSibling());
    EXPECT_EQ(CPageDocument::FindSibling(a, "", true), a.NextSibling());
    EXPECT_EQ(CPageDocument::FindSibling(a, "", false), a);
    EXPECT_TRUE(CPageDocument::FindSibling(a, "DIV", false).IsNull());
}

TEST_F(PageDocumentTest, WordLinkClickNotifiesHighlightsAndCancels) {
    ASSERT_TRUE(page->LoadTemplate());
    page->TakeChanges();
    CDomDocument& doc = *page->Document();
    CDomNode link;
    for (const CDomNode& a : doc.All()) {
        if (a.InnerText() == G("关雎"))
            link = a;
    }
    ASSERT_FALSE(link.IsNull());
    EXPECT_FALSE(page->OnClick(Number(link)));
    EXPECT_FALSE(page->OnClick(Number(link)));
    EXPECT_THAT(notified, ElementsAre("关雎", "关雎"));
    EXPECT_EQ(link.ClassName(), "aStyle2");
    const PageChanges changes = page->TakeChanges();
    EXPECT_FALSE(changes.reload);
    ASSERT_EQ(changes.patches.size(), 2u);
    EXPECT_EQ(changes.patches[0].kind, PagePatch::kClass);
    EXPECT_EQ(changes.patches[0].element, Number(link));
    EXPECT_EQ(changes.patches[0].value, "aStyle2");

    // Help links, other elements and numbers off the page: the browser's own handling.
    for (int element : {Number(doc.GetElementById("A0")), Number(doc.Body()), -1, 100000})
        EXPECT_TRUE(page->OnClick(element)) << element;
    EXPECT_EQ(notified.size(), 2u);
    EXPECT_EQ(doc.GetElementById("A0").ClassName(), "");
}

TEST_F(PageDocumentTest, HidingAndShowingSecondCharacters) {
    Load(kLinks);
    page->OnCommand(cmd::page::kHideTails);
    const std::vector<std::string> hidden = {"天？", "方？", "　　", "……", "地？", "天？"};
    EXPECT_EQ(WordLinkTexts(*page->Document()), hidden);
    PageChanges changes = page->TakeChanges();
    EXPECT_FALSE(changes.reload);
    ASSERT_EQ(changes.patches.size(), 4u + 3u); // four texts, and the three titles that were empty
    EXPECT_EQ(changes.patches[0].kind, PagePatch::kAttribute);
    EXPECT_EQ(changes.patches[0].value, "天地");
    EXPECT_EQ(changes.patches[1].kind, PagePatch::kText);
    EXPECT_EQ(changes.patches[1].value, "天？");

    // A click sends what the link shows, here a word that does not exist.
    EXPECT_FALSE(page->OnClick(Number(page->Document()->GetElementById("tx"))));
    EXPECT_THAT(notified, ElementsAre("天？"));
    page->ToggleTailCharacters(false); // twice: still the first character and the mark
    EXPECT_EQ(WordLinkTexts(*page->Document()), hidden);
    page->OnCommand(cmd::page::kShowTails);
    EXPECT_THAT(WordLinkTexts(*page->Document()),
                ElementsAre("天地", "方天", "　　", "……", "地方", "天地"));
    // The full word went into the title; other elements are left alone.
    EXPECT_EQ(page->Document()->GetElementById("tx").Title(), G("天地"));
    EXPECT_EQ(page->Document()->GetElementById("other").InnerText(), G("天地"));
    EXPECT_EQ(page->Document()->GetElementById("other").Title(), "");
}

TEST_F(PageDocumentTest, HidingReplacesMarkupInsideAWordLink) {
    // The elements inside a link go with its old text; the page goes on after them.
    // A link inside a changed link is gone with it, as in a browser's live collection.
    Load("<a id=\"tx\"><b>天地</b></a> <a id=\"tx\"><i>方</i>天</a> "
         "<a id=\"tx\"><span><a id=\"tx\">山水</a></span></a> <a id=\"tx\">地方</a>");
    page->ToggleTailCharacters(false);
    EXPECT_EQ(WordLinkTexts(*page->Document()),
              (std::vector<std::string>{"天？", "方？", "山？", "地？"}));
    EXPECT_TRUE(TextsOfTag(*page->Document(), "B").empty());
    EXPECT_TRUE(TextsOfTag(*page->Document(), "SPAN").empty());
    page->ToggleTailCharacters(true);
    EXPECT_EQ(WordLinkTexts(*page->Document()),
              (std::vector<std::string>{"天地", "方天", "山水", "地方"}));
}

TEST_F(PageDocumentTest, AnEmptyWordLinkShowsAsItsFirstCharacterOfNone) {
    // The scripture page leaves a place the data does not fill as an empty link.
    Load("<a id=\"tx\"></a> <a id=\"tx\">天地</a>");
    page->ToggleTailCharacters(true);
    EXPECT_EQ(WordLinkTexts(*page->Document()), (std::vector<std::string>{"", "天地"}));
    page->ToggleTailCharacters(false);
    EXPECT_EQ(WordLinkTexts(*page->Document()), (std::vector<std::string>{"？", "天？"}));
}

TEST_F(PageDocumentTest, FindWordInPageStepsThroughWordLinksAndWrapsOnce) {
    Load(kLinks);
    CDomDocument& doc = *page->Document();
    std::vector<int> txLinks; // the elements with id "tx" holding 天地, the span among them
    for (const CDomNode& a : doc.All()) {
        if (a.Id() == "tx" && a.InnerText() == G("天地"))
            txLinks.push_back(Number(a));
    }
    ASSERT_EQ(txLinks.size(), 3u);
    auto selected = [&] {
        const PageChanges changes = page->TakeChanges();
        EXPECT_EQ(changes.patches.size(), 1u);
        return changes.patches.empty() ? PagePatch{} : changes.patches.back();
    };
    std::vector<int> found;
    for (int i = 0; i < 4; ++i) {
        page->FindWordInPage(G("天地"), "tx");
        const PagePatch patch = selected();
        EXPECT_EQ(patch.kind, PagePatch::kSelect);
        EXPECT_EQ(patch.start, 0);
        EXPECT_EQ(patch.length, 2);
        found.push_back(patch.element);
    }
    EXPECT_THAT(found, ElementsAre(txLinks[0], txLinks[1], txLinks[2], txLinks[0]));

    // With no id any element counts; the first step passes over the page's first two
    // characters, so the paragraph that opens the page is not found from the start.
    page->Document()->EmptySelection();
    page->FindWordInPage(G("天地"), "");
    EXPECT_EQ(selected().element, txLinks[0]);
    page->FindWordInPage(G("地 方"), ""); // across two links: their parent
    EXPECT_EQ(selected().element, Number(doc.Body()));

    // A word only outside word links, or not at all: the empty range is selected.
    for (const char* word : {"方天天", "山水"}) {
        page->FindWordInPage(G(word), "tx");
        EXPECT_EQ(selected().kind, PagePatch::kClearSelection) << word;
    }
    // A word present once is selected whatever the selection: here one further down the page.
    page->FindWordInPage(G("地方"), "tx");
    const int below = selected().element;
    EXPECT_GT(below, txLinks[0] + 1);
    for (int i = 0; i < 2; ++i) {
        page->FindWordInPage(G("方天"), "tx");
        EXPECT_EQ(selected().element, txLinks[0] + 1);
    }
}

TEST_F(PageDocumentTest, CommandsAndCounts) {
    const std::vector<std::pair<int, int>> counts = {{32774, 2700}, {32771, 3800}, {32772, 5000},
                                                     {32773, 6200}, {32770, 7476}, {32775, 0}};
    for (const auto& [command, count] : counts)
        EXPECT_EQ(CountOfCommand(command), count) << command;

    EXPECT_FALSE(page->OnCommand(cmd::page::kHideTails) && page->HasDocument());
    ASSERT_TRUE(page->LoadTemplate());
    page->SerializeHtml(); // shown
    page->OnClick(Number(page->Document()->GetElementById("tx")));
    EXPECT_TRUE(page->OnCommand(32772));
    EXPECT_EQ(page->CountLimit(), 5000);
    // The template again, as stored: the highlight of the click is gone, and the browser
    // must load the page anew even though nothing was built.
    EXPECT_EQ(page->Document()->GetElementById("tx").ClassName(), "");
    const PageChanges changes = page->TakeChanges();
    EXPECT_TRUE(changes.reload);
    EXPECT_TRUE(changes.patches.empty());
    EXPECT_FALSE(page->OnCommand(cmd::home::kBack));
    EXPECT_FALSE(page->OnCommand(cmd::home::kForward));
    EXPECT_FALSE(page->OnCommand(12345));
    EXPECT_EQ(page->GetMenuId(), 209);
    EXPECT_FALSE(page->AllowsBrowserContextMenu());
    EXPECT_TRUE(CPageDocument().AllowsBrowserContextMenu());
    EXPECT_EQ(page->GetPageName(), "HOMEPAGE.htm");
    EXPECT_EQ(page->SerializeHtml().find("charset=UTF-8") != std::string::npos, true);
}
