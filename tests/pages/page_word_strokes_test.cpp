// The word page's stroke order: the head and tail characters of the shown word, drawn from the
// stroke table in its order, with CSS only.
#include "page_test_util.h"

#include "fixture.h"
#include "pages/page_word.h"
#include "pages/stroke_svg.h"
#include "platform/bounded_file.h"
#include "stroke_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The elements below `node` (not itself) in document order whose tag is `tag` (upper case)
// and, when given, whose class is `cls`.
void Collect(CDomNode node, const char* tag, const char* cls, std::vector<CDomNode>& out) {
    for (CDomNode c = node.FirstChild(); c; c = c.NextSibling()) {
        if (c.TagName() == CStr(tag) && (!cls || c.ClassName() == CStr(cls)))
            out.push_back(c);
        Collect(c, tag, cls, out);
    }
}
std::vector<CDomNode> Below(CDomNode node, const char* tag, const char* cls = nullptr) {
    std::vector<CDomNode> out;
    Collect(node, tag, cls, out);
    return out;
}

std::string Attr(CDomNode node, const char* name) {
    return Utf8(node.Attribute(name));
}

// The number after `key` in a style attribute ("animation-delay:300ms" gives 300).
int StyleNumber(const std::string& style, const std::string& key) {
    const size_t at = style.find(key + ":");
    return at == std::string::npos ? -1 : std::stoi(style.substr(at + key.size() + 1));
}

class PageWordStrokesTest : public ::testing::Test {
protected:
    PageWordStrokesTest() {
        root.Add("天地", "tFdD").Add("地方", "dDf=").Add("方天", "f=tF").Write();
        page.linkNotify = [](const CStr&) {};
        EXPECT_TRUE(page.LoadTemplate());
    }
    void Use(const std::vector<std::pair<std::string, CharStrokes>>& chars) {
        StrokeTable table;
        ASSERT_TRUE(table.LoadBytes(StrokeFileBytes(chars)));
        page.SetStrokes(std::move(table));
    }
    void Show(const std::string& word) {
        WordRecord record;
        record.Init(0, 20);
        record.Add(G(word.c_str()));
        for (int f = 1; f < CPageWord::kFields; ++f)
            record.Add(G("字段"));
        page.ShowRecord(record);
    }
    CDomNode Block() { return page.Document()->GetElementById(CPageWord::kStrokesId); }
    std::vector<CDomNode> Figures() {
        CDomNode block = Block();
        return block ? Below(block, "DIV", "bsChar") : std::vector<CDomNode>();
    }

    // The animation of the figure draws `strokes` in their order, two paths a stroke and
    // nothing else: the outline, filled in as its pen ends, and the pen along the median,
    // after the pen before it; the later strokes first, so that an outline still to write
    // never covers a stroke written.
    void ExpectDrawn(CDomNode figure, const CharStrokes& strokes) {
        const int n = static_cast<int>(strokes.size());
        const std::vector<CDomNode> anim = Below(figure, "SVG", "bsAnim");
        ASSERT_EQ(anim.size(), 1u);
        const std::vector<CDomNode> ghost = Below(anim[0], "G", "bsGhost");
        ASSERT_EQ(ghost.size(), 1u);
        std::vector<CDomNode> paths;
        for (CDomNode c = ghost[0].FirstChild(); c; c = c.NextSibling())
            paths.push_back(c);
        ASSERT_EQ(static_cast<int>(paths.size()), 2 * n);
        EXPECT_EQ(static_cast<int>(Below(anim[0], "PATH").size()), 2 * n);
        for (const char* other : {"DEFS", "CLIPPATH", "USE"})
            EXPECT_TRUE(Below(anim[0], other).empty()) << other;
        int lastEnd = -1;
        for (int i = 0; i < n; ++i) {
            const Stroke& s = strokes[static_cast<size_t>(i)];
            const CDomNode outline = paths[static_cast<size_t>(2 * (n - 1 - i))];
            const CDomNode pen = paths[static_cast<size_t>(2 * (n - 1 - i) + 1)];
            ASSERT_EQ(Utf8(outline.TagName()), "PATH");
            EXPECT_FALSE(outline.HasAttribute("class"));
            EXPECT_EQ(Attr(outline, "d"), s.OutlinePath()) << "outline " << i;
            ASSERT_EQ(Utf8(pen.TagName()), "PATH");
            EXPECT_EQ(Attr(pen, "class"), "bsInk");
            EXPECT_EQ(Attr(pen, "d"), s.MedianPath()) << "pen " << i;
            EXPECT_EQ(Attr(pen, "pathLength"), "1");
            const int delay = StyleNumber(Attr(pen, "style"), "animation-delay");
            const int duration = StyleNumber(Attr(pen, "style"), "animation-duration");
            EXPECT_GE(delay, lastEnd) << "pen " << i << " starts before the one before ends";
            EXPECT_GT(duration, 0);
            lastEnd = delay + duration;
            EXPECT_EQ(StyleNumber(Attr(outline, "style"), "animation-delay"), lastEnd)
                << "outline " << i << " is not filled in as its pen ends";
        }
    }

    // The disclosure of the figure, open and holding step i for each stroke i (strokes 0..i,
    // i the new one, each a reference to the picture's own copy of the animation's outline)
    // or closed and empty.
    void ExpectSteps(CDomNode figure, int n, const std::string& prefix, bool open) {
        const std::vector<CDomNode> more = Below(figure, "DETAILS", "bsMore");
        ASSERT_EQ(more.size(), 1u);
        EXPECT_EQ(more[0].HasAttribute("open"), open);
        const std::vector<CDomNode> steps = Below(more[0], "SVG", "bsSteps");
        if (!open) {
            EXPECT_TRUE(steps.empty()) << "closed steps drawn";
            return;
        }
        ASSERT_EQ(steps.size(), 1u);
        const std::vector<CDomNode> defs = Below(steps[0], "DEFS");
        ASSERT_EQ(defs.size(), 1u);
        const std::vector<CDomNode> outlines = Below(defs[0], "PATH");
        ASSERT_EQ(static_cast<int>(outlines.size()), n);
        std::vector<CDomNode> drawn; // the animation's outlines in writing order
        for (CDomNode p : Below(Below(figure, "G", "bsGhost")[0], "PATH")) {
            if (!p.HasAttribute("class"))
                drawn.insert(drawn.begin(), p);
        }
        ASSERT_EQ(static_cast<int>(drawn.size()), n);
        for (int j = 0; j < n; ++j) {
            const std::string id = prefix + "s" + std::to_string(j);
            EXPECT_EQ(Attr(outlines[j], "id"), id);
            EXPECT_EQ(Attr(outlines[j], "d"), Attr(drawn[j], "d")) << "outline " << j;
            // The first element of an id is the one a reference draws.
            EXPECT_EQ(page.Document()->GetElementById(CStr(id.c_str())), outlines[j]) << id;
        }
        // One group per step, each followed by its number.
        std::vector<CDomNode> cells, numbers;
        for (CDomNode c = steps[0].FirstChild(); c; c = c.NextSibling()) {
            if (c.TagName() == CStr("G"))
                cells.push_back(c);
            if (c.TagName() == CStr("TEXT"))
                numbers.push_back(c);
        }
        ASSERT_EQ(static_cast<int>(cells.size()), n);
        ASSERT_EQ(static_cast<int>(numbers.size()), n);
        for (int i = 0; i < n; ++i) {
            const std::vector<CDomNode> uses = Below(cells[i], "USE");
            ASSERT_EQ(static_cast<int>(uses.size()), i + 1) << "step " << i + 1;
            for (int j = 0; j <= i; ++j) {
                EXPECT_EQ(Attr(uses[j], "href"), "#" + prefix + "s" + std::to_string(j));
                EXPECT_EQ(Attr(uses[j], "class"), j == i ? "bsNew" : "bsDone");
            }
            EXPECT_EQ(Utf8(numbers[i].InnerText()), std::to_string(i + 1));
        }
    }

    // A click on the summary of figure k's steps, as the view reports it.
    void ClickSteps(size_t k) {
        const std::vector<CDomNode> figures = Figures();
        ASSERT_LT(k, figures.size());
        const std::vector<CDomNode> summary = Below(figures[k], "SUMMARY");
        ASSERT_EQ(summary.size(), 1u);
        EXPECT_FALSE(page.OnClick(page.Document()->IndexOf(summary[0])));
    }

    FixtureRoot root;
    CPageWord page;
};

TEST_F(PageWordStrokesTest, HeadAndTailStandBelowTheRecordInWritingOrder) {
    const CharStrokes tian = SampleStrokes(4);
    CharStrokes di = SampleStrokes(6);
    di[0] = TriangleStroke(600, 40); // each character's own strokes, not a shared sample
    Use({{"地", di}, {"天", tian}});
    Show("天地");
    ASSERT_TRUE(Block());
    // Below the record's table, which keeps the page's width; the steps behind a disclosure.
    EXPECT_EQ(page.Document()->GetElementById("main").NextSibling(), Block());
    EXPECT_EQ(Below(Block(), "DETAILS", "bsMore").size(), 2u);
    const std::vector<CDomNode> figures = Figures();
    ASSERT_EQ(figures.size(), 2u);
    ExpectDrawn(figures[0], tian);
    ExpectDrawn(figures[1], di);
    ExpectSteps(figures[0], 4, "bs0", false);
    ExpectSteps(figures[1], 6, "bs1", false);
}

// The steps are drawn when the reader opens them, and a place once opened stays open for the
// next words until it is closed.
TEST_F(PageWordStrokesTest, StepsOpenOnAClickAndStayOpenForTheNextWords) {
    Use({{"地", SampleStrokes(3)}, {"方", SampleStrokes(4)}, {"天", SampleStrokes(2)}});
    Show("天地");
    page.TakeChanges();
    ClickSteps(1);
    // The shown page takes the new disclosure as a patch, not a reload.
    EXPECT_FALSE(page.TakeChanges().reload);
    ExpectSteps(Figures()[0], 2, "bs0", false);
    ExpectSteps(Figures()[1], 3, "bs1", true);
    const struct {
        const char* word;
        int head, tail;
    } words[] = {{"方天", 4, 2}, {"地方", 3, 4}};
    for (const auto& w : words) {
        Show(w.word);
        ExpectSteps(Figures()[0], w.head, "bs0", false);
        ExpectSteps(Figures()[1], w.tail, "bs1", true);
    }
    ClickSteps(0);
    ExpectSteps(Figures()[0], 3, "bs0", true);
    ClickSteps(1);
    ExpectSteps(Figures()[1], 4, "bs1", false);
    Show("天地");
    ExpectSteps(Figures()[0], 2, "bs0", true);
    ExpectSteps(Figures()[1], 3, "bs1", false);
    // A word of one character draws it alone, in the head's place.
    Show("天天");
    ASSERT_EQ(Figures().size(), 1u);
    ExpectSteps(Figures()[0], 2, "bs0", true);
    // Other clicks on the strokes change nothing.
    const std::string before = page.SerializeHtml();
    for (CDomNode e : Below(Block(), "SVG"))
        EXPECT_TRUE(page.OnClick(page.Document()->IndexOf(e)));
    EXPECT_EQ(page.SerializeHtml(), before);
}

// A click on the animation turns the hidden checkbox of its label; the style sheet gives the
// checked state another animation name, which starts the drawing again.
TEST_F(PageWordStrokesTest, TheAnimationReplaysThroughItsLabelWithoutScript) {
    Use({{"天", SampleStrokes(2)}});
    Show("天地");
    const std::vector<CDomNode> labels = Below(Block(), "LABEL", "bsPlay");
    ASSERT_EQ(labels.size(), 1u);
    CDomNode toggle = labels[0].FirstChild();
    EXPECT_EQ(Utf8(toggle.TagName()), "INPUT");
    EXPECT_EQ(Attr(toggle, "type"), "checkbox");
    EXPECT_EQ(toggle.NextSibling(), Below(labels[0], "SVG", "bsAnim")[0]);
    const std::string html = page.SerializeHtml();
    // The pens and the outlines they fill in, both started again.
    const char* const refill =
        ".bsReplay:checked + .bsAnim .bsGhost > path:not(.bsInk) { animation-name: bsFillB; }";
    for (const char* rule :
         {".bsReplay:checked + .bsAnim .bsInk { animation-name: bsDrawB; }", refill,
          "@keyframes bsDrawA", "@keyframes bsDrawB", "@keyframes bsFillA", "@keyframes bsFillB"})
        EXPECT_NE(html.find(rule), std::string::npos) << rule;
    EXPECT_EQ(html.find("<script"), std::string::npos);
    for (CDomNode e : page.Document()->All()) {
        EXPECT_NE(Utf8(e.TagName()), "SCRIPT");
        for (const char* handler : {"onclick", "onload", "onchange", "onbegin"})
            EXPECT_TRUE(e.Attribute(handler).IsEmpty()) << Utf8(e.TagName()) << " " << handler;
    }
}

TEST_F(PageWordStrokesTest, FollowsTheWordShownAndLeavesOutWhatTheTableLacks) {
    Use({{"地", SampleStrokes(3)}, {"天", SampleStrokes(2)}});
    const struct {
        const char* word;
        int figures;
    } cases[] = {{"天地", 2}, {"地方", 1}, {"天天", 1}, {"方方", 0}, {"ab", 0}, {"天地", 2}};
    for (const auto& c : cases) {
        Show(c.word);
        EXPECT_EQ(static_cast<int>(Figures().size()), c.figures) << c.word;
        int blocks = 0;
        for (CDomNode e : page.Document()->All())
            blocks += e.Id() == CStr(CPageWord::kStrokesId) ? 1 : 0;
        EXPECT_EQ(blocks, c.figures > 0 ? 1 : 0) << c.word;
    }
}

TEST_F(PageWordStrokesTest, WithoutAStrokeFileThePageShowsNone) {
    Show("天地"); // the fixture root has no BiShun.DAT
    EXPECT_FALSE(Block());
    EXPECT_TRUE(page.Failure().empty()) << page.Failure();
    root.WriteBytes(datafile::kStrokes, "damaged");
    CPageWord fresh;
    fresh.linkNotify = [](const CStr&) {};
    ASSERT_TRUE(fresh.LoadTemplate());
    WordRecord record;
    record.Init(0, 20);
    for (int f = 0; f < CPageWord::kFields; ++f)
        record.Add(G("天地"));
    fresh.ShowRecord(record);
    EXPECT_FALSE(fresh.Document()->GetElementById(CPageWord::kStrokesId));
    EXPECT_EQ(Utf8(fresh.Document()
                       ->GetElementById("main")
                       .FirstChild()
                       .FirstChild()
                       .LastChild()
                       .InnerText()),
              "天地");
}

// The bundled data, as the page draws it: the known counts, in the data's order.
TEST_F(PageWordStrokesTest, BundledCharactersAreDrawnInTheDataOrder) {
    const std::optional<std::string> bytes = platform::ReadBoundedFile(
        BundledRoot() + "/" + datafile::kStrokes, platform::kDataFileLimit, nullptr);
    StrokeTable table;
    ASSERT_TRUE(bytes && table.LoadBytes(*bytes));
    const struct {
        const char* word;
        int head;
        int tail;
    } cases[] = {{"学永", 8, 5}, {"必火", 5, 4}, {"九鼎", 2, 12}};
    for (const auto& c : cases) {
        StrokeTable copy;
        ASSERT_TRUE(copy.LoadBytes(*bytes));
        page.SetStrokes(std::move(copy));
        Show(c.word);
        const std::vector<CDomNode> figures = Figures();
        ASSERT_EQ(figures.size(), 2u) << c.word;
        const CStr word = G(c.word);
        const std::optional<CharStrokes> head = table.Find(word.Mid(0, 2));
        const std::optional<CharStrokes> tail = table.Find(word.Mid(2, 2));
        ASSERT_TRUE(head && tail);
        EXPECT_EQ(static_cast<int>(head->size()), c.head) << c.word;
        EXPECT_EQ(static_cast<int>(tail->size()), c.tail) << c.word;
        ExpectDrawn(figures[0], *head);
        ExpectDrawn(figures[1], *tail);
        ClickSteps(0);
        ClickSteps(1);
        ExpectSteps(Figures()[0], c.head, "bs0", true);
        ExpectSteps(Figures()[1], c.tail, "bs1", true);
        ClickSteps(0);
        ClickSteps(1);
    }
}

TEST(StrokePictures, TheFileOfStepsHoldsItsOwnOutlinesAndColours) {
    SvgElement svg = strokes::StepsPicture(SampleStrokes(3), "x", 2, 50);
    svg.children.insert(svg.children.begin(), strokes::PrintStyle());
    const std::string text = SvgFileText(svg);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "
                         "xmlns=\"http://www.w3.org/2000/svg\" class=\"bsSteps\" "
                         "viewBox=\"0 0 2176 2176\" width=\"106\" height=\"106\">",
                         0),
              0u)
        << text.substr(0, 200);
    EXPECT_NE(text.find("<path id=\"xs2\" d=\"" + TriangleStroke(180, 220).OutlinePath() + "\"/>"),
              std::string::npos);
    EXPECT_NE(text.find(".bsNew{fill:#d32f2f}"), std::string::npos);
    EXPECT_NE(text.find("<text class=\"bsNum\" x=\"48\" y=\"1402\">3</text>"), std::string::npos);
    // Three cells, two a row: the third one begins the second row.
    EXPECT_NE(text.find("<g transform=\"matrix(1 0 0 -1 0 2052)\">"), std::string::npos);
}

} // namespace
