// The page's HTML is written by our own writer; it must give the very bytes libxml2's HTML
// serializer gives, for the templates, the built pages and texts full of what needs escaping.
#include "page_test_util.h"

#include "data/word_record.h"
#include "fixture.h"
#include "pages/page_home.h"
#include "pages/page_kind.h"
#include "pages/page_poem.h"
#include "pages/page_word.h"

#include <libxml/HTMLtree.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Gives the expected bytes by dumping the libxml2 document that the root element belongs to, so
// both writers work from one and the same tree.
std::string ByLibxml(CDomDocument& doc) {
    xmlChar* buffer = nullptr;
    int size = 0;
    // The last argument turns formatting off; with it on, libxml2 could add line breaks that are
    // not in the tree.
    htmlDocDumpMemoryFormat(doc.DocumentElement().Raw()->doc, &buffer, &size, 0);
    std::string html(reinterpret_cast<const char*>(buffer), static_cast<size_t>(size));
    // libxml2 allocated the buffer, so it goes back through xmlFree, after the string has taken
    // its copy.
    xmlFree(buffer);
    return html;
}

// Compares the two writers and, on a difference, shows only the surroundings of the first
// differing byte. The failure is not fatal, so the later comparisons of a test still run.
void ExpectSameAsLibxml(CDomDocument& doc, const std::string& what) {
    const std::string reference = ByLibxml(doc);
    const std::string ours = doc.SerializeHtml();
    if (ours == reference)
        return;
    // When one output is a prefix of the other, the scan stops at the shorter length, and that is
    // the byte reported.
    size_t at = 0;
    while (at < ours.size() && at < reference.size() && ours[at] == reference[at])
        ++at;
    // Up to 80 matching bytes are shown before the difference: at byte 200 both excerpts start at
    // 120. The start never passes the end of either string, which substr requires.
    const size_t from = at < 80 ? 0 : at - 80;
    ADD_FAILURE() << what << ": differs at byte " << at << "\nours:    " << ours.substr(from, 200)
                  << "\nlibxml2: " << reference.substr(from, 200);
}

} // namespace

// Compares the raw templates first, then pages filled from data. The data root is chosen before
// any page or table is created.
TEST(DomSerialize, TemplatesAndBuiltPagesAsLibxmlWritesThem) {
    const bool bundled = std::filesystem::exists(BundledRoot() + "/CiBiao.DAT");
    FixtureRoot root; // restores the data root afterwards
    if (bundled) {
        setenv("QUORIN_DATA_ROOT", BundledRoot().c_str(), 1);
    } else {
        // Without the bundled set, two words and a small CiJing.DAT give the pages something to
        // show.
        root.Add("天地", "tFdD").Add("地方", "dDf=").Write();
        root.WriteBytes("CiJing.DAT", Gbk("天地") + "1616");
    }
    for (const char* name : {"DTFFTab.htm", "DTZHZCJ.htm", "HOMEPAGE.htm", "WORDPAGE.htm"}) {
        auto doc = CDomDocument::ParseGbk(PageTemplateBytes(name));
        ASSERT_TRUE(doc) << name;
        ExpectSameAsLibxml(*doc, name);
    }
    for (PageMode mode : {PageMode::kByClass, PageMode::kByFormation}) {
        CPageKind kind;
        kind.SetPageMode(mode);
        kind.SetCountLimit(CWordTable::kEntries);
        ASSERT_TRUE(kind.LoadTemplate());
        ExpectSameAsLibxml(*kind.Document(),
                           "classification page, mode " + std::to_string(static_cast<int>(mode)));
        // The command changes the page already compared, so the writer is also checked on a tree
        // altered after it was built.
        kind.OnCommand(cmd::page::kHideTails);
        ExpectSameAsLibxml(*kind.Document(), "with the tail characters hidden");
    }
    CPagePoem poem;
    poem.SetPageMode(PageMode::kScripture);
    ASSERT_TRUE(poem.LoadTemplate());
    ExpectSameAsLibxml(*poem.Document(), "scripture page");
    CPageHome home;
    ASSERT_TRUE(home.LoadTemplate());
    ExpectSameAsLibxml(*home.Document(), "home page");

    CWordTable data;
    // The extra data goes into the table before the builder makes a record from it for row 0.
    for (const ExtraKind kind : kAllExtraKinds)
        data.LoadExtra(kind);
    const CKindName names;
    CWordRecordBuilder builder(data);
    CPageWord word;
    ASSERT_TRUE(word.LoadTemplate());
    word.ShowRecord(builder.BuildWordRecord(DetailRowOf(data, names, 0)));
    ExpectSameAsLibxml(*word.Document(), "word page");
}

// The first comparison takes the markup as parsed: raw style and script text, void and empty
// elements, a comment, and odd characters in attributes. The later ones change the tree through
// the DOM calls.
TEST(DomSerialize, EscapingQuotingAndEmptyElementsAsLibxmlWritesThem) {
    auto doc = ParseTestPage(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"
        "<html><head><title>t</title><style>a > b { x: \"&\" }</style>"
        "<script>if (a < b && c) {}</script></head><body>"
        "<hr noshade size=\"1\"><br><img src=\" a b/中.png\" alt=\"\"><input checked=\"checked\">"
        "<p></p><div></div><span></span><table><tr><td></td></tr></table><ul><li></li></ul>"
        "<select><option></option></select><dl><dt></dt><dd></dd></dl>"
        "<a name=\"n m\" href=\"#x y\">a</a><form action=\"a?b=c&d\"></form>"
        "<!-- a comment --><textarea>&lt;x&gt;</textarea><p id=\"last\">&nbsp;&amp;&copy;</p>"
        "</body></html>");
    ASSERT_TRUE(doc);
    ExpectSameAsLibxml(*doc, "parsed page");

    CDomNode last = doc->GetElementById("last");
    // The quote cases hold double quotes, single quotes and both, because a writer has to choose
    // how to quote the attribute around them. The "&{" cases come with and without the closing
    // brace, and with a space in between.
    const CStr texts[] = {
        "<b>&</b> > <",
        "\"double\"",
        "'single'",
        "\"both\" 'quotes'",
        "&{script}",
        "& {no}",
        "&{unclosed",
        "<!-- include -->",
        "<!-- open",
        "tab\tline\ncr\rend",
        "\x01\x1F\x7F",
        G("中文　字"),
        "",
        " lead and trail ",
        "a%b c#d?e=f&g",
    };
    // Each text replaces the one before it in four places. libxml2 writes URI attributes such as
    // href by other rules than ordinary ones such as data-x, so both are set.
    for (const CStr& text : texts) {
        last.SetInnerText(text);
        last.SetTitle(text);
        last.SetAttribute("href", text);
        last.SetAttribute("data-x", text);
        ExpectSameAsLibxml(*doc, "text " + Utf8(text));
    }
    // An element that takes no content, given some; an empty html and body.
    CDomNode hr = doc->Body().FirstChild();
    hr.SetInnerText("inside");
    ExpectSameAsLibxml(*doc, "hr with content");
    auto bare = ParseTestPage("<html><body></body></html>");
    ASSERT_TRUE(bare);
    bare->Body().SetInnerHtml("");
    ExpectSameAsLibxml(*bare, "bare page");
}
