// One template per page, its labels in the interface's language: the pages as they are served
// in Chinese and in English, the elements the builders and the container rely on where they
// were, and the English page patched as the Chinese one is.
#include "english_interface.h"
#include "page_test_util.h"

#include "fixture.h"
#include "occurrences.h"
#include "pages/page_home.h"
#include "pages/page_kind.h"
#include "pages/page_poem.h"
#include "pages/page_word.h"
#include "platform/qtcore/interface_language.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A label as the served page holds it in each language (with enough markup around it to tell
// the label from other text).
struct Label {
    const char* chinese;
    const char* english;
};

struct PageCase {
    const char* name;
    std::function<std::unique_ptr<CPageDocument>()> load;
    std::vector<Label> labels;
};

template <typename Page>
std::function<std::unique_ptr<CPageDocument>()> Loaded(PageMode mode = PageMode::kByClass) {
    return [mode] {
        auto page = std::make_unique<Page>();
        page->SetPageMode(mode);
        EXPECT_TRUE(page->LoadTemplate());
        return page;
    };
}

const std::vector<PageCase>& Cases() {
    static const std::vector<PageCase> cases = {
        {"home",
         Loaded<CPageHome>(),
         {{">QUORIN 建立在一张收有7476个词条的汉语词表之上",
           ">QUORIN is built on a table of 7476 Chinese words"},
          {">功能：</td>", ">Views:</td>"},
          {">阅读：</td>", ">Reading (texts in Chinese):</td>"},
          {"QUORIN1X.htm\">新增功能</a><br>", "QUORIN1X.htm\">What is new</a><br>"},
          {"QUORIN.htm\">使用说明</a><br>", "QUORIN.htm\">How to use QUORIN</a><br>"},
          // The view links name the tabs; what each opens follows the link, outside it.
          {">分类目录</a><br>", ">Catalog</a> — the categories as a tree<br>"},
          {">释义研究</a><br>", ">Research</a> — tables of meanings<br>"},
          {">中华字词经</a>\n</td>", ">Classic</a> — the words as a long verse\n</td>"},
          // The reading texts keep the names of their files, glossed in English.
          {">关雎</a><br>", ">关雎</a> — The Ospreys<br>"},
          {">热爱生命（节选）</a><br>", ">热爱生命（节选）</a> — Love of Life (excerpt)<br>"},
          {">我有一个梦想</a>\n</td>", ">我有一个梦想</a> — I Have a Dream\n</td>"}}},
        {"word",
         Loaded<CPageWord>(),
         {{">词语：</td>", ">Word:</td>"},
          {">首字解释：</td>", ">First character:</td>"},
          {">拼音 ：</td>", ">Pinyin:</td>"},
          {">小类 ：</td>", ">Subcategory:</td>"},
          // The English labels take a wider column.
          {"<table id=\"main\" class=\"style1\">",
           "<table id=\"main\" class=\"style1 wideLabels\">"}}},
        {"categories",
         Loaded<CPageKind>(),
         {{">VARNEK分类视图</h1>", ">VARNEK Categories</h1>"},
          {">（使用菜单功能选择字数）</p>",
           ">(choose the number of characters in the context menu)</p>"}}},
        {"formation",
         Loaded<CPageKind>(PageMode::kByFormation),
         {{">VARNEK构词模式</h1>", ">VARNEK Word Formation</h1>"},
          {">（使用菜单功能选择字数）</p>",
           ">(choose the number of characters in the context menu)</p>"}}},
        // Every chapter is a copy of the template's section, its link back included.
        {"scripture",
         Loaded<CPagePoem>(PageMode::kScripture),
         {{">中 华 字 词 经</h1>", ">The Classic of Chinese Words</h1>"},
          {">（使用菜单功能）</p>", ">(see the context menu)</p>"},
          {"href=\"#top\">返回目录</a>", "href=\"#top\">Back to the contents</a>"}}},
    };
    return cases;
}

// The elements as the builders and the container step to them: tag, id and link, in order.
std::vector<std::string> Skeleton(CDomDocument& doc) {
    std::vector<std::string> elements;
    for (CDomNode node : doc.All())
        elements.push_back(Utf8(node.TagName()) + "#" + Utf8(node.Id()) + " " + Utf8(node.Href()));
    return elements;
}

bool HasHan(const std::string& utf8) {
    return QString::fromStdString(utf8).contains(
        QRegularExpression(QStringLiteral("[\\x{3400}-\\x{9fff}]")));
}

class PageLabelsTest : public ::testing::Test {
protected:
    PageLabelsTest() {
        root.Add("天地", "tFdD").Add("地方", "dDf=").Add("方天", "f=tF").Write();
        root.WriteBytes("CiJing.DAT", Gbk("天地") + "1616" + Gbk("地方") + "2616");
    }
    FixtureRoot root;
};

} // namespace

TEST_F(PageLabelsTest, EachPageIsServedWithTheLabelsOfTheInterfaceLanguage) {
    for (const PageCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::string chinese = c.load()->SerializeHtml();
        std::string english;
        {
            ScopedEnglish language;
            ASSERT_TRUE(language.Loaded());
            english = c.load()->SerializeHtml();
        }
        for (const Label& label : c.labels) {
            SCOPED_TRACE(label.english);
            const size_t shown = Occurrences(chinese, label.chinese);
            EXPECT_GE(shown, 1u);
            EXPECT_EQ(Occurrences(english, label.english), shown);
            EXPECT_EQ(Occurrences(english, label.chinese), 0u);
            EXPECT_EQ(Occurrences(chinese, label.english), 0u);
        }
        // What a browser makes of each: the same elements, ids and links.
        const auto chineseShown = ParseTestPage(chinese);
        const auto englishShown = ParseTestPage(english);
        EXPECT_EQ(Skeleton(*englishShown), Skeleton(*chineseShown));
        // No label left in Chinese: the texts of elements without elements inside, and the
        // help links. Word and category links hold data, as the home page's reading texts do.
        for (CDomNode node : englishShown->All()) {
            const std::string tag = Utf8(node.TagName());
            const bool label = tag == "A" ? Utf8(node.Href()).rfind("res:", 0) == 0
                                          : node.FirstChild().IsNull() && tag != "STYLE";
            if (label) {
                EXPECT_FALSE(HasHan(Utf8(node.InnerText())))
                    << tag << ": " << Utf8(node.InnerText());
            }
        }
    }
}

// The Chinese page is its template as stored; an English interface whose translation file is
// missing keeps that page too, rather than glossing a name with itself.
TEST_F(PageLabelsTest, WithoutATranslationThePageIsTheTemplateAsStored) {
    for (const char* name : {"HOMEPAGE.htm", "WORDPAGE.htm"}) {
        SCOPED_TRACE(name);
        const std::string stored = CDomDocument::ParseGbk(PageTemplateBytes(name))->SerializeHtml();
        const auto load =
            std::string(name) == "HOMEPAGE.htm" ? Loaded<CPageHome>() : Loaded<CPageWord>();
        EXPECT_EQ(load()->SerializeHtml(), stored);
        platform::SetInterfaceLanguage(platform::Language::kEnglish);
        EXPECT_EQ(load()->SerializeHtml(), stored);
        platform::SetInterfaceLanguage(platform::Language::kChinese);
    }
}

// A view link names its tab and nothing more: the click reports the caption of the tab.
TEST_F(PageLabelsTest, AnEnglishViewLinkReportsTheTabCaption) {
    ScopedEnglish language;
    ASSERT_TRUE(language.Loaded());
    CPageHome home;
    std::vector<std::string> notified;
    home.linkNotify = [&](const CStr& text) { notified.push_back(Utf8(text)); };
    ASSERT_TRUE(home.LoadTemplate());
    std::vector<int> links;
    for (CDomNode a : home.Document()->All())
        if (a.Id() == "tx")
            links.push_back(home.Document()->IndexOf(a));
    ASSERT_EQ(links.size(), 17u);
    for (int link : {links[0], links[6], links[7]})
        EXPECT_FALSE(home.OnClick(link));
    EXPECT_EQ(notified, (std::vector<std::string>{"Catalog", "Classic", "关雎"}));
}

// The labels are in the page before it is served: a record shown afterwards reaches the
// browser's copy as patches, and that copy then is the page, English labels and all.
TEST_F(PageLabelsTest, TheEnglishWordPageIsPatchedAsServed) {
    ScopedEnglish language;
    ASSERT_TRUE(language.Loaded());
    CPageWord page;
    ASSERT_TRUE(page.LoadTemplate());
    EXPECT_TRUE(page.TakeChanges().reload);
    const auto shown = ParseTestPage(page.SerializeHtml());
    WordRecord record;
    record.Init(0, 20);
    for (int f = 0; f < CPageWord::kFields; ++f)
        record.Add(G(f == 0 ? "天地" : "字段"));
    record.Add(G("天地 地方"));
    record.Add(G("方天"));
    page.ShowRecord(record);
    const PageChanges changes = page.TakeChanges();
    EXPECT_FALSE(changes.reload);
    ASSERT_TRUE(ReplayPatches(*shown, changes.patches));
    const std::string patched = shown->SerializeHtml();
    EXPECT_EQ(patched, page.SerializeHtml());
    EXPECT_NE(patched.find(">Word:</td><td>天地</td>"), std::string::npos) << patched;
}
