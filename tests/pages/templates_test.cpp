// The four stored templates: bytes, structure, ids, classes and texts the builders rely on.
#include "page_test_util.h"

#include "pages/page_document.h"
#include "platform/qtcore/interface_language.h"

#include <QRegularExpression>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// Pins down the four stored page templates: their raw bytes, the order of their elements, their
// ids, classes, texts and links, and their style rules. Template loads a page's bytes and parses
// them as GBK; the tests then look elements up by id through ExpectElements or step from child to
// child, so a moved or renamed element shows up here. The last test loads each page under both
// interface languages and compares the element lists. That language is a shared setting on which
// Template's result depends, so it has to be put back to Chinese afterwards.
std::unique_ptr<CDomDocument> Template(const char* name) {
    const std::string bytes = PageTemplateBytes(name);
    EXPECT_FALSE(bytes.empty()) << name;
    return CDomDocument::ParseGbk(bytes);
}

// One row of a table for ExpectElements. The strings are UTF-8 and compared whole, so text
// includes its spaces and line breaks.
struct Expected {
    const char* id;
    const char* tag;
    const char* className;
    const char* text;
    const char* href; // nullptr: no href expected
};

// A missing id ends the whole table, as ASSERT returns from this function, but the calling test
// goes on. The trace adds the id to each failure message, which would otherwise point only at this
// loop.
void ExpectElements(CDomDocument& doc, const std::vector<Expected>& table) {
    for (const Expected& e : table) {
        SCOPED_TRACE(e.id);
        CDomNode node = doc.GetElementById(e.id);
        ASSERT_FALSE(node.IsNull());
        EXPECT_EQ(Utf8(node.TagName()), e.tag);
        EXPECT_EQ(Utf8(node.ClassName()), e.className);
        EXPECT_EQ(Utf8(node.InnerText()), e.text);
        // With a null href the link is left unchecked; an empty string would demand an empty one.
        if (e.href) {
            EXPECT_EQ(Utf8(node.Href()), e.href);
        }
    }
}

// The steps go from element to element, so text between the children does not show up in the list.
std::vector<std::string> ChildTags(CDomNode parent) {
    std::vector<std::string> tags;
    for (CDomNode c = parent.FirstChild(); c; c = c.NextSibling())
        tags.push_back(Utf8(c.TagName()));
    return tags;
}

// Takes the first STYLE element only. A page without one makes at() throw, which gtest reports as
// a failure of the test.
std::string StyleSheet(CDomDocument& doc) {
    return TextsOfTag(doc, "STYLE").at(0);
}

} // namespace

TEST(Templates, AreGbkHtml401WithTheirCharsetAndTitle) {
    const std::vector<std::pair<const char*, const char*>> pages = {{"DTFFTab.htm", "VARNEK"},
                                                                    {"DTZHZCJ.htm", "VARNEK"},
                                                                    {"HOMEPAGE.htm", "QUORIN"},
                                                                    {"WORDPAGE.htm", "QUORIN"}};
    for (const auto& [name, title] : pages) {
        SCOPED_TRACE(name);
        const std::string bytes = PageTemplateBytes(name);
        EXPECT_THAT(bytes, HasSubstr("charset=gb2312"));
        // With position 0, rfind can match only at the very start, so this tests for a prefix
        // without searching the page.
        EXPECT_EQ(
            bytes.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"", 0), 0u);
        auto doc = CDomDocument::ParseGbk(bytes);
        ASSERT_TRUE(doc);
        EXPECT_THAT(TextsOfTag(*doc, "TITLE"), ElementsAre(title));
        // What a browser makes of the served page is the tree we number.
        auto shown = CDomDocument::ParseUtf8(doc->SerializeHtml());
        ASSERT_TRUE(shown);
        EXPECT_EQ(ElementSignature(*shown), ElementSignature(*doc));
    }
    // An unknown or empty name gives empty bytes, which is how Template notices a page that cannot
    // be found.
    EXPECT_TRUE(PageTemplateBytes("NOSUCH.htm").empty());
    EXPECT_TRUE(PageTemplateBytes("").empty());
}

TEST(Templates, ClassificationPage) {
    auto doc = Template("DTFFTab.htm");
    ASSERT_TRUE(doc);
    // The link top jumps to #aa, and aa and ab jump back to #top, so an id and the links that name
    // it must change together.
    ExpectElements(*doc, {{"heading", "H1", "h1Style1", "VARNEK分类视图", nullptr},
                          {"top", "A", "aStyle1", "大类", "#aa"},
                          {"aa", "A", "aStyle1", "词表", "#top"},
                          {"ab", "A", "aStyle1", "词表", "#top"},
                          {"cc", "A", "", "", nullptr},
                          {"a1div", "DIV", "divStyle1", "…… ", nullptr},
                          {"tx", "A", "", "……", nullptr}});
    CDomNode body = doc->Body();
    EXPECT_THAT(ChildTags(body), ElementsAre("H1", "HR", "P", "DIV", "P", "DIV"));
    EXPECT_EQ(body.LastChild().Id(), "large");
    // Hidden in the template, as is the block large: neither is seen until its display is changed.
    EXPECT_EQ(doc->GetElementById("catalog").StyleDisplay(), "none");
    // The non-breaking space is written as an escape because in the source it would look like a
    // plain one.
    EXPECT_THAT(doc->SerializeHtml(), HasSubstr(">小类</a>\u00a0</span></div>"));
    EXPECT_EQ(body.LastChild().StyleDisplay(), "none");
    EXPECT_EQ(Utf8(body.FirstChild().NextSibling().NextSibling().InnerText()),
              "（使用菜单功能选择字数）");
    EXPECT_EQ(Utf8(doc->GetElementById("links").InnerText()), "词表:大类:小类 ");
    CDomNode small = doc->GetElementById("small");
    EXPECT_THAT(ChildTags(small), ElementsAre("HR", "SPAN", "SPAN", "SPAN", "DIV"));
    EXPECT_EQ(small.FirstChild().Attribute("size"), "1");
    EXPECT_EQ(Utf8(small.InnerText()), "\n\n词表:大类:小类:\n…… \n");
    const std::string css = StyleSheet(*doc);
    // Rules are matched as exact substrings, spacing included. The h1Style1 entry stops after its
    // first font, which leaves the rest of that rule free.
    for (const char* rule :
         {".h1Style1 { font-family: 楷体_GB2312", ".hrStyle1 { color: #0000FF; }",
          ".pStyle1 { font-size: 16px; }", ".aStyle1 { font-family: 宋体; }",
          ".aStyle2 { font-family: 宋体; background-color: #FFFFCC; }",
          ".divStyle1 { margin-left: 40px; margin-top: 8px; margin-bottom: 8px; }",
          // a word is never split over two lines
          "a#tx { white-space: nowrap; }",
          // the browser lays out only the blocks of links near the view
          "div#a1div { content-visibility: auto; contain-intrinsic-size: auto 40px; }"})
        EXPECT_THAT(css, HasSubstr(rule));
}

TEST(Templates, ScripturePage) {
    auto doc = Template("DTZHZCJ.htm");
    ASSERT_TRUE(doc);
    ExpectElements(*doc, {{"top", "A", "", "标题", "#aa"},
                          {"aa", "A", "", "返回目录", "#top"},
                          {"bbb", "A", "", "标题", "#aa"},
                          {"a1div", "DIV", "divStyle1",
                           "\n词语\n词语，\n词语\n词语；\n词语\n词语，\n词语\n词语。\n", nullptr}});
    CDomNode body = doc->Body();
    EXPECT_THAT(ChildTags(body), ElementsAre("H1", "HR", "P", "DIV", "DIV"));
    EXPECT_EQ(Utf8(body.FirstChild().InnerText()), "中 华 字 词 经");
    EXPECT_EQ(Utf8(body.FirstChild().NextSibling().NextSibling().InnerText()), "（使用菜单功能）");
    EXPECT_EQ(body.LastChild().Id(), "large");
    EXPECT_THAT(ChildTags(body.LastChild()), ElementsAre("HR", "A", "DIV", "DIV"));
    EXPECT_THAT(ChildTags(doc->GetElementById("a1div")),
                ElementsAreArray(std::vector<std::string>(8, "SPAN")));
    // The punctuation stands outside the links: the block's text has a mark after words 2, 4, 6
    // and 8, while the link texts are eight plain 词语.
    EXPECT_THAT(WordLinkTexts(*doc), ElementsAreArray(std::vector<std::string>(8, "词语")));
    EXPECT_THAT(StyleSheet(*doc),
                HasSubstr(".divStyle1 { margin-left: 8px; margin-top: 8px; margin-bottom: 8px; }"));
    EXPECT_THAT(StyleSheet(*doc), HasSubstr("a#tx { white-space: nowrap; }"));
    // One verse a line: out of view, a verse holds the height of one.
    EXPECT_THAT(StyleSheet(*doc), HasSubstr("div#a1div { content-visibility: auto;"
                                            " contain-intrinsic-size: auto 20px; }"));
}

TEST(Templates, HomePage) {
    auto doc = Template("HOMEPAGE.htm");
    ASSERT_TRUE(doc);
    ExpectElements(*doc, {{"A0", "A", "", "新增功能", "res://quorin/help/QUORIN1X.htm"},
                          {"A1", "A", "", "使用说明", "res://quorin/help/QUORIN.htm"}});
    EXPECT_THAT(WordLinkTexts(*doc),
                ElementsAre("分类目录", "表形视图", "树形视图", "释义研究", "分类视图", "构词模式",
                            "中华字词经", "关雎", "劝学", "鱼我所欲也", "桃花源记", "荷塘月色",
                            "从百草园到三味书屋", "雨巷", "我愿意是急流", "热爱生命（节选）",
                            "我有一个梦想"));
    // Many links share the id tx, so a lookup by id cannot reach each of them and the whole tree
    // is walked.
    for (const CDomNode& a : doc->All()) {
        if (a.Id() == "tx") {
            EXPECT_EQ(a.Href(), "#");
        }
    }
    EXPECT_THAT(ChildTags(doc->Body()), ElementsAre("H1", "HR", "P", "HR", "TABLE"));
    CDomNode table = doc->Body().LastChild();
    EXPECT_EQ(table.ClassName(), "style1");
    // The first step lands on the table body, the second on its first row.
    CDomNode row1 = table.FirstChild().FirstChild();
    EXPECT_EQ(row1.FirstChild().ClassName(), "tdStyle1");
    EXPECT_EQ(Utf8(row1.FirstChild().InnerText()), "功能：");
    EXPECT_EQ(Utf8(row1.LastChild().InnerText()), "阅读：");
    EXPECT_EQ(row1.NextSibling().ClassName(), "trStyle1");
    // A column of n links needs n - 1 breaks. The ten reading texts account for 9, and the seven
    // other word links with the two help links for 8. The BR elements have no text, but each still
    // adds an entry to the list, so its size counts them.
    EXPECT_THAT(TextsOfTag(*doc, "BR"), ::testing::SizeIs(8 + 9));
    const std::string css = StyleSheet(*doc);
    for (const char* rule : {".style1 { width: 100%; }", ".trStyle1 { vertical-align: top; }",
                             ".tdStyle1 { width: 50%; }"})
        EXPECT_THAT(css, HasSubstr(rule));
}

TEST(Templates, WordPage) {
    auto doc = Template("WORDPAGE.htm");
    ASSERT_TRUE(doc);
    CDomNode main = doc->GetElementById("main");
    EXPECT_EQ(main.ClassName(), "style1");
    std::vector<std::string> labels;
    for (CDomNode row = main.FirstChild().FirstChild(); row; row = row.NextSibling()) {
        EXPECT_EQ(row.ClassName(), "trStyle1");
        EXPECT_EQ(row.FirstChild().ClassName(), "tdStyle1");
        // The second cell is also the last, so a row is exactly one label and one value.
        EXPECT_EQ(row.FirstChild().NextSibling(), row.LastChild());
        labels.push_back(Utf8(row.FirstChild().InnerText()));
    }
    // A record's eleven fields fill these rows in order, so the order of the labels decides what
    // each field is shown as.
    EXPECT_THAT(labels,
                ElementsAre("词语：", "解释：", "首字解释：", "尾字解释：", "英语对照：", "拼音 ：",
                            "词性 ：", "构词模式：", "语义模式：", "大类 ：", "小类 ："));
    EXPECT_THAT(ChildTags(doc->Body()), ElementsAre("TABLE", "HR", "TABLE"));
    CDomNode list = doc->GetElementById("list");
    EXPECT_EQ(list.ClassName(), "style2");
    CDomNode row = list.FirstChild().FirstChild();
    EXPECT_EQ(row.ClassName(), "trStyle2");
    // A single row is stored; the grid of a record is grown from it, and its first link is what
    // new cells are copied from.
    EXPECT_TRUE(row.NextSibling().IsNull());
    EXPECT_EQ(row.FirstChild().ClassName(), "tdStyle2");
    ExpectElements(*doc, {{"tx", "A", "", "……", "#"}});
    const std::string css = StyleSheet(*doc);
    // Long rules are looked for as separate pieces, a beginning and an end, which leaves the list
    // of fonts between them free.
    for (const char* rule :
         {".tdStyle1 { font-family: 楷体_GB2312", "color: #FF9966; width: 80px; }",
          ".style2 { table-layout: fixed; }", ".trStyle2 { vertical-align: top; }",
          ".tdStyle2 { font-family: 楷体_GB2312", "width: 38px; }"})
        EXPECT_THAT(css, HasSubstr(rule));
}

namespace {

// An element as the builders find it: tag, id and class, in document order.
std::vector<std::string> Skeleton(CDomDocument& doc) {
    std::vector<std::string> elements;
    // The word page's placeholder link, with id tx, no class and href #, becomes "A#tx. #". As the
    // address is part of the entry, the English home page must name the same help addresses as the
    // Chinese one.
    for (CDomNode node : doc.All())
        elements.push_back(Utf8(node.TagName()) + "#" + Utf8(node.Id()) + "." +
                           Utf8(node.ClassName()) + " " + Utf8(node.Href()));
    return elements;
}

bool HasHan(const std::string& utf8) {
    // Converted to QString first so that the pattern sees characters, not UTF-8 bytes. The range
    // takes in ideographs but not full-width punctuation: 词语： matches through 词, while ： alone,
    // U+FF1A, does not.
    return QString::fromStdString(utf8).contains(
        QRegularExpression(QStringLiteral("[\\x{3400}-\\x{9fff}]")));
}

// The English copies are the same pages with English labels: every element the builders step
// to is where it is in the Chinese template, and no label is left in Chinese (the home page's
// reading texts keep their names, which are the names of their files).
TEST(Templates, TheEnglishCopiesHaveTheSameElementsAndEnglishLabels) {
    for (const char* name : {"DTFFTab.htm", "DTZHZCJ.htm", "HOMEPAGE.htm", "WORDPAGE.htm"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<CDomDocument> chinese = Template(name);
        platform::SetInterfaceLanguage(platform::Language::kEnglish);
        const std::unique_ptr<CDomDocument> english = Template(name);
        // Put back before the ASSERT below: a failing ASSERT leaves the test at once, and the
        // tests after it would then load the English pages.
        platform::SetInterfaceLanguage(platform::Language::kChinese);
        ASSERT_TRUE(chinese && english);
        EXPECT_EQ(Skeleton(*english), Skeleton(*chinese));
        // Guards the comparison above, which would hold trivially if the English request simply
        // returned the Chinese page.
        EXPECT_NE(Utf8(english->Body().InnerText()), Utf8(chinese->Body().InnerText()));
        // The labels: texts of elements without elements inside, and the help links. Links
        // to words and categories are place holders the builders fill with data, and the
        // home page's reading texts are named after their files.
        for (CDomNode node : english->All()) {
            const std::string tag = Utf8(node.TagName());
            // An A counts as a label only if its address starts with res:, so the link 关雎, with
            // href #, is passed over. Other elements count when they have no element inside. STYLE
            // is left out because its rules name fonts in Chinese, such as 宋体.
            const bool label = tag == "A" ? Utf8(node.Href()).rfind("res:", 0) == 0
                                          : node.FirstChild().IsNull() && tag != "STYLE";
            if (label) {
                EXPECT_FALSE(HasHan(Utf8(node.InnerText())))
                    << tag << ": " << Utf8(node.InnerText());
            }
        }
    }
}

} // namespace
