// The DOM layer on its own: parsing, element steps, attributes, texts, structure changes,
// text ranges, serialization and the patches a shown page gets.
#include "page_test_util.h"

#include "fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// The page that most tests here parse. Tests refer to elements by their place in document order,
// from 0: html 0, body 5, div d1 6, s1 7, s2 8, table 9, cell c 12, the hidden div 15 and the last
// link 19. The ids d1 and tx occur more than once, and the line breaks and blanks between tags
// count in text positions, so any edit here shifts numbers expected below.
const char kPage[] = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>T</title>
<style type="text/css">.x { color: red; }</style>
</head>
<body>
<div id="d1" class="c1">
  <span id="s1">天地</span>
  <span id="s2">地方</span>
</div>
<table id="t"><tr><td id="c">格</td></tr>
<tr><td>二</td></tr></table>
<div id="hidden" style="color: red; display: none"><a id="tx">天地</a></div>
<p id="d1">second d1</p>
<a id="tx" href="#">天地</a> <a id="tx" href="#">方天</a>
</body>
</html>
)";

} // namespace

TEST(Dom, ParsesIntoTheElementTreeABrowserBuilds) {
    auto doc = ParseTestPage(kPage);
    EXPECT_THAT(ElementSignature(*doc),
                ElementsAre("HTML", "HEAD", "META", "TITLE", "STYLE", "BODY", "DIV#d1.c1",
                            "SPAN#s1", "SPAN#s2", "TABLE#t", "TBODY", "TR", "TD#c", "TR", "TD",
                            "DIV#hidden", "A#tx", "P#d1", "A#tx", "A#tx"));
    // The count includes the inserted tbody, so valid indexes run from 0 to 19; 20 and -1 below
    // give a null node instead of an error.
    EXPECT_EQ(doc->ElementCount(), 20);
    // Two elements carry the id d1. The lookup returns the first in document order, the div, and
    // not the later paragraph.
    EXPECT_EQ(doc->ElementAt(6), doc->GetElementById("d1"));
    EXPECT_EQ(doc->IndexOf(doc->GetElementById("t")), 9);
    EXPECT_TRUE(doc->ElementAt(20).IsNull());
    EXPECT_TRUE(doc->ElementAt(-1).IsNull());
    EXPECT_TRUE(doc->GetElementById("none").IsNull());
    // The table's rows went into the tbody the parser inserted.
    EXPECT_EQ(doc->GetElementById("t").FirstChild().NodeName(), "TBODY");
    EXPECT_EQ(doc->GetElementById("t").FirstChild().LastChild().InnerText(), G("二"));
}

TEST(Dom, ElementStepsSkipTheTextBetweenTags) {
    auto doc = ParseTestPage(kPage);
    CDomNode d1 = doc->GetElementById("d1");
    EXPECT_EQ(d1.FirstChild().Id(), "s1");
    EXPECT_EQ(d1.LastChild().Id(), "s2");
    EXPECT_EQ(d1.FirstChild().NextSibling().Id(), "s2");
    EXPECT_TRUE(d1.FirstChild().NextSibling().NextSibling().IsNull());
    EXPECT_TRUE(d1.FirstChild().FirstChild().IsNull()); // only text inside
    EXPECT_EQ(d1.FirstChild().ParentNode(), d1);
    EXPECT_EQ(d1.NodeName(), "DIV");
    // InnerText keeps the white space between the spans, although the element steps pass over it.
    EXPECT_EQ(d1.InnerText(), G("\n  天地\n  地方\n"));
    // A step that finds no element returns a null node, but using that null node for another step
    // or a change throws. Code that walks the tree must test IsNull before it goes on.
    EXPECT_THROW(d1.FirstChild().FirstChild().NextSibling(), CDomError);
    EXPECT_THROW(CDomNode().SetInnerText("x"), CDomError);
}

TEST(Dom, AttributesAndStyleDisplay) {
    auto doc = ParseTestPage(kPage);
    CDomNode hidden = doc->GetElementById("hidden");
    EXPECT_EQ(hidden.StyleDisplay(), "none");
    // An empty value removes just the display declaration and leaves the colour alone; a later
    // value is added after what remains.
    hidden.SetStyleDisplay("");
    EXPECT_EQ(hidden.StyleDisplay(), "");
    EXPECT_EQ(hidden.Attribute("style"), "color: red");
    hidden.SetStyleDisplay("block");
    EXPECT_EQ(hidden.Attribute("style"), "color: red; display: block");

    CDomNode a = hidden.FirstChild();
    // This link has no href or title in the markup, and a missing attribute reads as an empty
    // string.
    EXPECT_EQ(a.Href(), "");
    EXPECT_EQ(a.Title(), "");
    a.SetHref("#aa3");
    a.SetTitle(G("天地 地方 ...."));
    a.SetClassName("aStyle2");
    a.SetId("aa3");
    EXPECT_EQ(a.Href(), "#aa3");
    EXPECT_EQ(a.Title(), G("天地 地方 ...."));
    EXPECT_EQ(a.ClassName(), "aStyle2");
    // The lookup follows an id changed after parsing.
    EXPECT_EQ(doc->GetElementById("aa3"), a);
}

TEST(Dom, TextFromDataIsNeverParsedAsMarkup) {
    auto doc = ParseTestPage(kPage);
    CDomNode span = doc->GetElementById("s1");
    const int before = doc->ElementCount();
    // The string looks like markup but has to stay one text: the element count holds, the span
    // gets no child, and the angle brackets and ampersand come out escaped.
    span.SetInnerText("<b>x</b> & <i>");
    EXPECT_EQ(span.InnerText(), "<b>x</b> & <i>");
    EXPECT_EQ(doc->ElementCount(), before);
    EXPECT_TRUE(span.FirstChild().IsNull());
    const std::string html = doc->SerializeHtml();
    EXPECT_NE(html.find("&lt;b&gt;x&lt;/b&gt; &amp; &lt;i&gt;"), std::string::npos) << html;

    // Markup of our own is parsed.
    span.SetInnerHtml("<b>y</b>z");
    EXPECT_EQ(span.FirstChild().NodeName(), "B");
    EXPECT_EQ(span.InnerText(), "yz");
    // The new markup replaced the old text and brought one element, the b; the z after it is only
    // text.
    EXPECT_EQ(doc->ElementCount(), before + 1);
}

TEST(Dom, CloneAppendAndRemove) {
    auto doc = ParseTestPage(kPage);
    CDomNode d1 = doc->GetElementById("d1");
    CDomNode copy = d1.CloneNode(true);
    // A clone belongs to the document but hangs nowhere until it is put in, so it has no parent.
    EXPECT_TRUE(copy.ParentNode().IsNull());
    EXPECT_EQ(copy.LastChild().InnerText(), G("地方"));
    CDomNode shallow = d1.CloneNode(false);
    EXPECT_TRUE(shallow.FirstChild().IsNull());
    EXPECT_EQ(shallow.ClassName(), "c1");

    CDomNode body = doc->Body();
    body.AppendChild(copy);
    EXPECT_EQ(body.LastChild(), copy);
    // The 20 elements of the page plus the copied div and its two spans.
    EXPECT_EQ(doc->ElementCount(), 23);
    copy.LastChild().SetInnerText(G("改"));
    EXPECT_EQ(d1.LastChild().InnerText(), G("地方")); // a deep copy, not shared

    // Appending a node that is in the tree moves it.
    body.AppendChild(doc->GetElementById("s1"));
    // The copy of d1 also holds an s1, but the original comes first in the document, so that is
    // the one moved.
    EXPECT_EQ(body.LastChild().Id(), "s1");
    EXPECT_EQ(d1.FirstChild().Id(), "s2");

    body.RemoveChild(body.LastChild());
    EXPECT_EQ(body.LastChild(), copy);
    EXPECT_THROW(body.RemoveChild(d1.FirstChild()), CDomError); // not a child of body
    EXPECT_THROW(d1.FirstChild().AppendChild(d1), CDomError);   // into its own subtree
    // The 23 from before less the removed span. Moving s1 did not alter the count, and the two
    // refused calls changed nothing.
    EXPECT_EQ(doc->ElementCount(), 22);
}

// Serializing, parsing and serializing again must end in the same bytes, even after a table was
// cloned and characters that need escaping were put in as text.
TEST(Dom, SerializedPageParsesIntoTheSameTree) {
    auto doc = ParseTestPage(kPage);
    CDomNode body = doc->Body();
    body.AppendChild(doc->GetElementById("t").CloneNode(true));
    doc->GetElementById("s2").SetInnerText(G("　　<&>"));
    const std::string html = doc->SerializeHtml();
    // The template declares gb2312, but the served page is UTF-8, so the writer replaces the
    // charset in the meta element. A browser would otherwise decode the Chinese text wrongly.
    EXPECT_NE(html.find("charset=UTF-8"), std::string::npos);
    EXPECT_EQ(html.find("gb2312"), std::string::npos);
    EXPECT_NE(html.find("<tbody>"), std::string::npos);
    auto again = ParseTestPage(html);
    EXPECT_EQ(ElementSignature(*again), ElementSignature(*doc));
    EXPECT_EQ(again->Body().InnerText(), doc->Body().InnerText());
    EXPECT_EQ(again->SerializeHtml(), html);
}

TEST(Dom, ChangesBecomePatchesThatTheShownCopyReplays) {
    auto doc = ParseTestPage(kPage);
    // Nothing has been served, so a reload is asked for. Taking the changes also sets the starting
    // point: the four edits that follow come back as patches.
    EXPECT_TRUE(doc->TakeChanges().reload); // never shown yet
    doc->GetElementById("s1").SetInnerText(G("山水"));
    doc->GetElementById("hidden").SetStyleDisplay("");
    doc->GetElementById("hidden").FirstChild().SetClassName("aStyle2");
    doc->GetElementById("c").SetTitle("t");
    DomChanges changes = doc->TakeChanges();
    EXPECT_FALSE(changes.reload);
    ASSERT_EQ(changes.patches.size(), 4u);
    EXPECT_EQ(changes.patches[0].kind, DomPatch::kText);
    EXPECT_EQ(changes.patches[0].element, 7);
    // Patch values are UTF-8, while the text handed to SetInnerText went through G.
    EXPECT_EQ(changes.patches[0].value, "山水");
    EXPECT_EQ(changes.patches[1].kind, DomPatch::kDisplay);
    EXPECT_EQ(changes.patches[1].element, 15);
    EXPECT_EQ(changes.patches[1].value, "");
    EXPECT_EQ(changes.patches[2].kind, DomPatch::kClass);
    EXPECT_EQ(changes.patches[2].value, "aStyle2");
    EXPECT_EQ(changes.patches[3].kind, DomPatch::kAttribute);
    EXPECT_EQ(changes.patches[3].name, "title");
    EXPECT_EQ(changes.patches[3].element, 12);
    EXPECT_TRUE(doc->TakeChanges().patches.empty()); // taken

    // Changes of the structure become patches too: a copy parsed from what was served and
    // patched in order ends as our document stands, element for element.
    const auto structural = std::vector<void (*)(CDomDocument&)>{
        [](CDomDocument& d) { d.GetElementById("d1").SetInnerText("x"); },
        [](CDomDocument& d) { d.Body().AppendChild(d.GetElementById("s1").CloneNode(true)); },
        [](CDomDocument& d) { d.GetElementById("d1").RemoveChild(d.GetElementById("s2")); },
        [](CDomDocument& d) { d.GetElementById("s1").SetInnerHtml("<b>b</b> & <i>i</i>"); },
        [](CDomDocument& d) { // a move: from the table into the first division
            d.GetElementById("d1").InsertBefore(d.GetElementById("c"), d.GetElementById("s2"));
        },
        [](CDomDocument& d) { // rows built apart, then put in at once
            CDomNode tbody = d.GetElementById("t").FirstChild();
            // The cloned row is outside the tree while its cells are changed, so the page is
            // touched only when the row is inserted.
            CDomNode row = tbody.FirstChild().CloneNode(true);
            row.FirstChild().SetInnerText(G("新"));
            row.AppendElement("td").AppendText(G("<格>"));
            tbody.InsertBefore(row, tbody.FirstChild());
            tbody.RemoveChild(tbody.LastChild());
        },
        [](CDomDocument& d) { // a text right after an element
            // The new b is the last thing in d1, so no text follows it and the insertion can still
            // be sent as a patch.
            d.GetElementById("d1").AppendElement("b").InsertTextAfterUtf8("后 <i>");
        },
        [](CDomDocument& d) { // numbers shift under later patches
            // The new paragraph takes number 6 and moves s2 from 8 to 9, so the class patch must
            // name 9. It fits only if the insertion has been replayed first.
            d.Body().InsertBefore(d.CreateElement("p"), d.GetElementById("d1"));
            d.GetElementById("s2").SetClassName("aStyle2");
            d.Body().RemoveChild(d.GetElementById("hidden"));
            d.GetElementById("s2").SetStyleDisplay("none");
        },
    };
    for (size_t i = 0; i < structural.size(); ++i) {
        auto page = ParseTestPage(kPage);
        // The second copy is parsed from the served HTML before any edit, as a browser would hold
        // it. Serializing also marks the point from which changes are recorded.
        auto shown = ParseTestPage(page->SerializeHtml());
        page->GetElementById("c").SetTitle("before");
        structural[i](*page);
        // The title of the cell is set before and after the structural change because its number
        // may differ between the two. In the first case d1 loses both spans, so the cell goes from
        // 12 to 10.
        page->GetElementById("c").SetTitle("after");
        changes = page->TakeChanges();
        EXPECT_FALSE(changes.reload) << i;
        // The patches have to be applied in the order they were recorded, since each element
        // number refers to the tree as the earlier patches left it.
        EXPECT_TRUE(ReplayPatches(*shown, changes.patches)) << i;
        EXPECT_EQ(ElementSignature(*shown), ElementSignature(*page)) << i;
        EXPECT_EQ(shown->SerializeHtml(), page->SerializeHtml()) << i;
    }

    // What is built outside the page reaches it as one patch, when it is put in.
    doc->SerializeHtml();
    CDomNode built = doc->CreateElement("div");
    built.SetClassName("c2");
    built.AppendElement("span").SetInnerText(G("内"));
    // Work on a node that is not in the page leaves no patches.
    EXPECT_TRUE(doc->TakeChanges().patches.empty());
    doc->Body().AppendChild(built);
    changes = doc->TakeChanges();
    ASSERT_EQ(changes.patches.size(), 1u);
    EXPECT_EQ(changes.patches[0].kind, DomPatch::kInsert);
    EXPECT_EQ(changes.patches[0].element, 5); // the body
    // A value of -1 means that no element follows the insertion point, so the markup goes at the
    // end of the parent.
    EXPECT_EQ(changes.patches[0].before, -1);
    EXPECT_EQ(changes.patches[0].value, "<div class=\"c2\"><span>内</span></div>");

    // The serialized page carries every change.
    doc->GetElementById("c").SetTitle("x");
    doc->Body().AppendChild(doc->GetElementById("s1").CloneNode(true));
    // The HTML written here already holds both edits. Sending their patches as well would apply
    // them twice, so serializing clears the list.
    doc->SerializeHtml();
    changes = doc->TakeChanges();
    EXPECT_FALSE(changes.reload);
    EXPECT_TRUE(changes.patches.empty());
}

// A text put right after an element, before the text that follows it: in its place, never
// parsed, and a shown page gets it by being served anew (a patch cannot put it there).
TEST(Dom, TextAfterAnElementGoesBeforeTheTextThatFollows) {
    auto doc = ParseTestPage(kPage);
    doc->SerializeHtml();
    doc->GetElementById("s1").InsertTextAfterUtf8(" <b>后</b>");
    // The text lands between the closing tag of s1 and the white space before s2, with its angle
    // brackets escaped.
    EXPECT_THAT(doc->SerializeHtml(),
                ::testing::HasSubstr("<span id=\"s1\">天地</span> &lt;b&gt;后&lt;/b&gt;\n  <span"));
    doc->GetElementById("s1").InsertTextAfterUtf8("再");
    EXPECT_TRUE(doc->TakeChanges().reload);
    // The second text went directly after s1 and thus ahead of the first: the later insertion
    // stands nearer to the element.
    EXPECT_EQ(Utf8(doc->GetElementById("d1").InnerText()), "\n  天地再 <b>后</b>\n  地方\n");
    // A new element has no parent yet, so there is no place beside it for a text, and the call
    // throws.
    EXPECT_THROW(doc->CreateElement("b").InsertTextAfterUtf8("x"), CDomError);
}

TEST(Dom, TextRangeFindsSelectsAndNamesItsElement) {
    auto doc = ParseTestPage(kPage);
    CDomTextRange r = doc->CreateRange();
    EXPECT_EQ(r.Start(), 0);
    ASSERT_TRUE(r.FindText(G("地方")));
    // Positions count UTF-16 units: the two characters make a length of 2, not the 4 bytes they
    // take in GBK.
    EXPECT_EQ(r.End() - r.Start(), 2);
    EXPECT_EQ(r.ParentElement().Id(), "s2");
    ASSERT_TRUE(r.FindText(G("天地"))); // from the match's start on
    EXPECT_EQ(r.ParentElement().TagName(), "A");
    EXPECT_EQ(r.ParentElement().ParentNode().TagName(), "BODY"); // not the hidden one
    const int first = r.Start();
    // Move leaves an empty range: it starts 2 units further on, just behind the match, and its end
    // joins its start. The next search therefore cannot find the same match again.
    r.Move(2);
    EXPECT_EQ(r.Start(), first + 2);
    EXPECT_EQ(r.End(), r.Start());
    EXPECT_FALSE(r.FindText(G("天地")));
    EXPECT_EQ(r.Start(), first + 2); // unchanged when nothing is found
    ASSERT_TRUE(r.FindText(G("方天")));
    // Move stops at the end of the text and returns the distance it went. The body's InnerText
    // includes the two characters in the hidden div, which range positions leave out, so their
    // length is subtracted.
    EXPECT_EQ(r.Move(1000000), static_cast<int>(dom::ToUtf16(doc->Body().InnerText()).size()) -
                                   static_cast<int>(dom::ToUtf16(G("天地")).size()) - r.Start());

    // The search covers at most `count` characters.
    CDomTextRange limited = doc->CreateRange();
    EXPECT_FALSE(limited.FindText(G("方天"), 5));
    // A match across elements belongs to their common parent.
    CDomTextRange across = doc->CreateRange();
    // The match begins at the second character of s1 and ends at the first of s2, so neither span
    // holds it whole and their parent d1 is named.
    ASSERT_TRUE(across.FindText(G("地\n  地")));
    EXPECT_EQ(across.ParentElement().Id(), "d1");
}

TEST(Dom, SelectionBecomesASelectPatchWithinItsElement) {
    auto doc = ParseTestPage(kPage);
    CDomTextRange r = doc->CreateRange();
    ASSERT_TRUE(r.FindText(G("方天")));
    r.Select();
    EXPECT_EQ(doc->SelectionStart(), r.Start());
    DomChanges changes = doc->TakeChanges();
    ASSERT_EQ(changes.patches.size(), 1u);
    EXPECT_EQ(changes.patches[0].kind, DomPatch::kSelect);
    // The offsets of a select patch count from the start of the named element and not of the body:
    // the last link is element 19, and its whole text is start 0, length 2.
    EXPECT_EQ(changes.patches[0].element, 19);
    EXPECT_EQ(changes.patches[0].start, 0);
    EXPECT_EQ(changes.patches[0].length, 2);

    CDomTextRange inner = doc->CreateRange();
    inner.Move(-1000);
    ASSERT_TRUE(inner.FindText(G("地\n  地")));
    inner.Select();
    changes = doc->TakeChanges();
    ASSERT_EQ(changes.patches.size(), 1u);
    EXPECT_EQ(changes.patches[0].element, 6); // div d1: "\n  天地\n  地方\n"
    // In the text of d1 the line break is 0, the two blanks are 1 and 2, and the first word is 3
    // and 4. The match starts at 4 and covers that character, a line break, two blanks and one
    // more character, 5 in all.
    EXPECT_EQ(changes.patches[0].start, 4);
    EXPECT_EQ(changes.patches[0].length, 5);

    doc->EmptySelection();
    changes = doc->TakeChanges();
    ASSERT_EQ(changes.patches.size(), 1u);
    // Dropping the selection is itself a change that the shown page must be told about, so it gets
    // its own patch.
    EXPECT_EQ(changes.patches[0].kind, DomPatch::kClearSelection);
}

TEST(Dom, ABrowserSelectionBoundaryMapsBackToItsTextPosition) {
    auto doc = ParseTestPage(kPage);
    // Moving from 0 as far as possible returns the length of the text that ranges can reach.
    const int length = CDomTextRange(doc.get(), 0, 0).Move(1000000);
    // Every position goes to the browser as (element, offset) and comes back the same.
    for (int p = 0; p < length; ++p) {
        // A range of one character is selected at every position, white space between elements
        // included, and both its ends must map back to p and p + 1. Taking the changes in each
        // round leaves a single patch to look at.
        CDomTextRange(doc.get(), p, p + 1).Select();
        const DomChanges changes = doc->TakeChanges();
        ASSERT_EQ(changes.patches.size(), 1u);
        const DomPatch& patch = changes.patches[0];
        ASSERT_EQ(patch.kind, DomPatch::kSelect) << p;
        EXPECT_EQ(doc->TextPosition(doc->ElementAt(patch.element), patch.start), p);
        EXPECT_EQ(doc->TextPosition(doc->ElementAt(patch.element), patch.start + patch.length),
                  p + 1);
    }
    // Text the body text skips, and offsets past an element's text, give the next position the
    // body text holds.
    CDomTextRange s1(doc.get(), 0, 0);
    ASSERT_TRUE(s1.FindText(G("天地")));
    CDomTextRange second(doc.get(), 0, 0);
    ASSERT_TRUE(second.FindText(G("second")));
    struct Case {
        const char* id;
        int offset;
        int position;
    };
    // Offset 1 in s1 falls between its two characters. Offset 99 is past its end and stops at the
    // start plus 2. Both offsets in the hidden div give the same position, because none of its
    // text counts.
    const Case cases[] = {
        {"hidden", 0, second.Start() - 1}, // the line end after the hidden div
        {"hidden", 2, second.Start() - 1},
        {"s1", 1, s1.Start() + 1},
        {"s1", 99, s1.Start() + 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc->TextPosition(doc->GetElementById(c.id), c.offset), c.position)
            << c.id << " " << c.offset;
    // An offset past the end of the body gives the length of the text, so the result stays within
    // the range.
    EXPECT_EQ(doc->TextPosition(doc->Body(), 1000000), length);
}

TEST(Dom, GbkTemplatesParseWithTheirCharacters) {
    const std::string gbk =
        Gbk("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
            "charset=gb2312\"></head><body><p id=\"p\">中文&nbsp;字</p></body></html>");
    auto doc = CDomDocument::ParseGbk(gbk);
    ASSERT_TRUE(doc);
    // In the tree the entity is the character U+00A0 and is served as such; only the conversion to
    // GBK loses it.
    EXPECT_NE(doc->SerializeHtml().find("中文\u00a0字"), std::string::npos);
    // GBK has no non-breaking space: at the edge it becomes '?'.
    EXPECT_EQ(Utf8(doc->GetElementById("p").InnerText()), "中文?字");
    // Empty input gives no document at all, so the result must be checked before use.
    EXPECT_FALSE(CDomDocument::ParseUtf8(""));
}
