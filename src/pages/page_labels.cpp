#include "pages/page_labels.h"

#include "data/translate_noop.h"
#include "pages/dom.h"
#include "platform/qtcore/interface_language.h"

#include <QString>

#include <string>
#include <vector>

namespace {

// Where a label's translation is kept.
enum class Kept {
    kPage,       // among the page's own texts
    kTabCaption, // the home page's view links repeat the tab captions exactly: the container
                 // brings forward the tab whose caption a clicked link names
    kAsWritten,  // nowhere: the text stays (a reading text's name is its file's)
};
constexpr char kTabCaptions[] = "CCBView";

// A label is found by its text: the element of the template that holds `source` and no
// element of its own.
struct PageLabel {
    Kept kept;
    const char* source;
    // A text that follows the element in a translated page only (a gloss of a Chinese name,
    // or what a view link opens), translated under the page's context; nullptr for none.
    const char* after = nullptr;
};

struct PageLabels {
    const char* page;
    const char* context; // the page's own texts
    std::vector<PageLabel> labels;
    // An element that gets one class more in a translated page: the English labels need a
    // wider column than the Chinese ones.
    const char* widenedId = nullptr;
    const char* widenedClass = nullptr;
};

const std::vector<PageLabels>& AllPageLabels() {
    static const std::vector<PageLabels> pages = {
        {"DTFFTab.htm",
         "CPageKind",
         {{Kept::kPage, QT_TRANSLATE_NOOP("CPageKind", "VARNEK分类视图")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageKind", "（使用菜单功能选择字数）")}}},
        {"DTZHZCJ.htm",
         "CPagePoem",
         {{Kept::kPage, QT_TRANSLATE_NOOP("CPagePoem", "中 华 字 词 经")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPagePoem", "（使用菜单功能）")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPagePoem", "返回目录")}}},
        {"HOMEPAGE.htm",
         "CPageHome",
         {{Kept::kPage,
           QT_TRANSLATE_NOOP(
               "CPageHome",
               "QUORIN 建立在一张收有7476个词条的汉语词表之上：每个汉字按一种读音领起一个词，"
               "词的第二个字又领起下一个词，词词相连，串成词链。它是VARNEK探索程序的升级版，"
               "把词表、分类、构词模式、词链、阅读和练习放在同一个窗口里，希望让学习汉字和输"
               "入汉字都变得更加轻松。欢迎使用！")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageHome", "功能：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageHome", "阅读：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageHome", "新增功能")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageHome", "使用说明")},
          {Kept::kTabCaption, QT_TRANSLATE_NOOP("CCBView", "分类目录"),
           QT_TRANSLATE_NOOP("CPageHome", "类别排成的树")},
          {Kept::kTabCaption, QT_TRANSLATE_NOOP("CCBView", "表形视图"),
           QT_TRANSLATE_NOOP("CPageHome", "全部词语列成一张表")},
          {Kept::kTabCaption, QT_TRANSLATE_NOOP("CCBView", "树形视图"),
           QT_TRANSLATE_NOOP("CPageHome", "词链排成的树")},
          {Kept::kTabCaption, QT_TRANSLATE_NOOP("CCBView", "释义研究"),
           QT_TRANSLATE_NOOP("CPageHome", "释义的表格")},
          {Kept::kTabCaption, QT_TRANSLATE_NOOP("CCBView", "分类视图"),
           QT_TRANSLATE_NOOP("CPageHome", "按类别排列的页面")},
          {Kept::kTabCaption, QT_TRANSLATE_NOOP("CCBView", "构词模式"),
           QT_TRANSLATE_NOOP("CPageHome", "按构词模式排列的页面")},
          {Kept::kTabCaption, QT_TRANSLATE_NOOP("CCBView", "中华字词经"),
           QT_TRANSLATE_NOOP("CPageHome", "词语连成的长诗")},
          // The reading texts keep their names, which are the names of their files.
          {Kept::kAsWritten, "关雎", QT_TRANSLATE_NOOP("CPageHome", "关雎")},
          {Kept::kAsWritten, "劝学", QT_TRANSLATE_NOOP("CPageHome", "劝学")},
          {Kept::kAsWritten, "鱼我所欲也", QT_TRANSLATE_NOOP("CPageHome", "鱼我所欲也")},
          {Kept::kAsWritten, "桃花源记", QT_TRANSLATE_NOOP("CPageHome", "桃花源记")},
          {Kept::kAsWritten, "荷塘月色", QT_TRANSLATE_NOOP("CPageHome", "荷塘月色")},
          {Kept::kAsWritten, "从百草园到三味书屋",
           QT_TRANSLATE_NOOP("CPageHome", "从百草园到三味书屋")},
          {Kept::kAsWritten, "雨巷", QT_TRANSLATE_NOOP("CPageHome", "雨巷")},
          {Kept::kAsWritten, "我愿意是急流", QT_TRANSLATE_NOOP("CPageHome", "我愿意是急流")},
          {Kept::kAsWritten, "热爱生命（节选）",
           QT_TRANSLATE_NOOP("CPageHome", "热爱生命（节选）")},
          {Kept::kAsWritten, "我有一个梦想", QT_TRANSLATE_NOOP("CPageHome", "我有一个梦想")}}},
        {"WORDPAGE.htm",
         "CPageWord",
         {{Kept::kPage, QT_TRANSLATE_NOOP("CPageWord", "词语：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageWord", "解释：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageWord", "首字解释：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageWord", "尾字解释：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageWord", "英语对照：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageWord", "拼音 ：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageWord", "词性 ：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageWord", "构词模式：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageWord", "语义模式：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageWord", "大类 ：")},
          {Kept::kPage, QT_TRANSLATE_NOOP("CPageWord", "小类 ：")}},
         "main",
         "wideLabels"},
    };
    return pages;
}

const PageLabels* LabelsOf(const std::string& page) {
    for (const PageLabels& labels : AllPageLabels())
        if (page == labels.page)
            return &labels;
    return nullptr;
}

const PageLabel* LabelWithSource(const PageLabels& labels, const std::string& text) {
    for (const PageLabel& label : labels.labels)
        if (text == label.source)
            return &label;
    return nullptr;
}

// The translation of `source`, or nothing when there is none (a missing translation file).
std::string Translated(const char* context, const char* source) {
    const QString text = platform::Translate(context, source);
    return text == QString::fromUtf8(source) ? std::string() : text.toStdString();
}

} // namespace

void FillPageLabels(const CStr& pageName, CDomDocument& document) {
    if (platform::InterfaceLanguage() == platform::Language::kChinese)
        return;
    const PageLabels* labels = LabelsOf(pageName.ToUtf8());
    if (!labels)
        return;
    bool translated = false;
    for (CDomNode element : document.All()) {
        if (!element.FirstChild().IsNull())
            continue;
        const PageLabel* label = LabelWithSource(*labels, element.InnerText().ToUtf8());
        if (!label)
            continue;
        if (label->kept != Kept::kAsWritten) {
            const std::string text = Translated(
                label->kept == Kept::kTabCaption ? kTabCaptions : labels->context, label->source);
            if (!text.empty()) {
                element.SetInnerTextUtf8(text);
                translated = true;
            }
        }
        if (label->after) {
            const std::string after = Translated(labels->context, label->after);
            if (!after.empty())
                element.InsertTextAfterUtf8(" \u2014 " + after);
        }
    }
    if (translated && labels->widenedId) {
        CDomNode widened = document.GetElementById(labels->widenedId);
        if (!widened.IsNull())
            widened.SetClassName(
                CStr::Concat(widened.ClassName(), CStr::Concat(" ", labels->widenedClass)));
    }
}
