#include "pages/page_home.h"
#include "pages/page_kind.h"
#include "pages/page_poem.h"
#include "pages/page_word.h"
#include "pageview/page_view.h"
#include "pageview/page_view_web_page.h"
#include "ui/popup_menu.h"

#include "dark_palette.h"
#include "english_interface.h"
#include "fixture.h"
#include "stroke_fixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

constexpr int kTimeoutMs = 30000;

CPageWebPage* WebPage(CCBPageViewBase& view) {
    return static_cast<CPageWebPage*>(view.Browser()->page());
}

// Runs JavaScript in the world of the view's own script (the page's world has no JavaScript)
// and waits for its result.
QVariant RunJs(CCBPageViewBase& view, const QString& script) {
    // An answer may come after the wait is over (or never, from a renderer gone): it lands in
    // what outlives this call.
    struct Answer {
        QVariant result;
        bool done = false;
        QEventLoop loop;
    };
    const auto answer = std::make_shared<Answer>();
    WebPage(view)->RunIsolated(script, [answer](const QVariant& value) {
        answer->result = value;
        answer->done = true;
        answer->loop.quit();
    });
    QTimer::singleShot(kTimeoutMs, &answer->loop, &QEventLoop::quit);
    if (!answer->done)
        answer->loop.exec();
    EXPECT_TRUE(answer->done) << "no answer to " << script.toStdString();
    return answer->result;
}

// Waits until `script` answers `expected` in the shown page.
bool WaitUntil(const std::function<bool()>& condition);

// Waits until `script` answers `expected` in the shown page.
::testing::AssertionResult ShowsEventually(CCBPageViewBase& view, const QString& script,
                                           const QVariant& expected) {
    QVariant last;
    if (WaitUntil([&] { return (last = RunJs(view, script)) == expected; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << script.toStdString() << " gave " << last.toString().toStdString() << ", not "
           << expected.toString().toStdString();
}

bool WaitUntil(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > kTimeoutMs)
            return false;
        QTest::qWait(50);
    }
    return true;
}

QString LinkScript(const char* text) {
    return QStringLiteral("Array.prototype.find.call(document.getElementsByTagName('a'), "
                          "function (a) { return a.textContent === '%1'; })")
        .arg(QString::fromUtf8(text));
}

// The middle of the element `element` (a script) gives, scrolled into view, in the browser's
// coordinates.
QPoint CentreOf(CCBPageViewBase& view, const QString& element) {
    const QVariantList box =
        RunJs(view, QStringLiteral("(function () { var a = %1; a.scrollIntoView();"
                                   " var r = a.getBoundingClientRect();"
                                   " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                        .arg(element))
            .toList();
    EXPECT_EQ(box.size(), 2) << element.toStdString();
    if (box.size() != 2)
        return {};
    return QPoint(qRound(box[0].toDouble()), qRound(box[1].toDouble()));
}

// The middle of the link showing `text`.
QPoint LinkCentre(CCBPageViewBase& view, const char* text) {
    return CentreOf(view, LinkScript(text));
}

// A real left click in the middle of the link showing `text`, once the page shows the link
// there: the click is aimed at what the browser has drawn, and a large page scrolled by a
// script may not have drawn it yet.
void ClickLink(CCBPageViewBase& view, const char* text) {
    QWidget* target = view.Browser()->focusProxy();
    ASSERT_TRUE(target);
    const QPoint centre = LinkCentre(view, text);
    EXPECT_TRUE(ShowsEventually(
        view,
        QStringLiteral("(function () { var e = document.elementFromPoint(%1, %2);"
                       " var a = e && e.closest('a'); return !!a && a.textContent === '%3'; })()")
            .arg(centre.x())
            .arg(centre.y())
            .arg(QString::fromUtf8(text)),
        true));
    // Two animation frames: one drawn since the scroll.
    RunJs(view, QStringLiteral("window.quorinFramesDrawn = false; requestAnimationFrame(function"
                               " () { requestAnimationFrame(function () {"
                               " window.quorinFramesDrawn = true; }); }); true"));
    EXPECT_TRUE(ShowsEventually(view, QStringLiteral("window.quorinFramesDrawn"), true));
    QTest::mouseClick(target, Qt::LeftButton, {}, centre);
}

// Right-clicks the page at `point`, chooses command `id` from the menu that opens and returns
// the menu's labels (separators as "").
QStringList ChooseFromContextMenu(CCBPageViewBase& view, QPoint point, int id) {
    QStringList labels;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        for (QAction* action : menu->actions()) {
            labels << action->text();
            if (action->data().toInt() == id)
                action->trigger();
        }
        menu->close();
    });
    poll.start(20);
    QTest::mouseClick(view.Browser()->focusProxy(), Qt::RightButton, {}, point);
    EXPECT_TRUE(WaitUntil([&] { return !poll.isActive(); })) << "no context menu";
    return labels;
}

// The texts of the word links, placeholders ("……") left out.
QString WordLinkTexts() {
    return QStringLiteral("Array.prototype.map.call(document.querySelectorAll('a#tx'),"
                          " function (a) { return a.textContent; })"
                          ".filter(function (t) { return t !== '……'; }).join(' ')");
}

void FillRecord(WordRecord& record, const std::vector<std::string>& utf8Items) {
    record.Init(0, 32);
    for (const std::string& item : utf8Items)
        record.Add(CStr::FromUtf8(item));
}

QByteArray GbkBytes(const char* utf8) {
    return QByteArray::fromStdString(Gbk(utf8));
}

void SaveScreenshot(QWidget& widget, const char* name) {
    // Only for looking at: the browser's last frame may still be on its way.
    QTest::qWait(500);
    const QString path = QStringLiteral(QUORIN_TEST_OUTPUT_DIR "/%1.png").arg(QLatin1String(name));
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
}

class PageViewE2e : public ::testing::Test {
protected:
    void SetUp() override {
        root.Add("天地", "tndi").Add("地下", "dixx").Add("下雨", "xxyu").Add("雨天", "yutn");
        root.Write();
        root.WriteGbk("Help/QUORIN.htm",
                      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                      "charset=gb2312\"><title>使用说明</title></head>"
                      "<body><h1 id=\"help\">使用说明</h1>"
                      "<p><a href=\"file:///etc/hostname\">本机文件</a></p>"
                      "<script>document.getElementById('help').textContent = '脚本';</script>"
                      "</body></html>");
    }

    template <class Page> void Show(CCBPageView<Page>& view) {
        view.resize(900, 700);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    FixtureRoot root;
};

TEST_F(PageViewE2e, WordPageReportsLinksHidesTailsAndSelectsFoundWords) {
    CCBPageView<CPageWord> view;
    QSignalSpy links(&view, &CCBPageViewBase::pageLinkNotify);
    Show(view);
    view.Create(); // the first load makes the browser
    QSignalSpy loads(view.Browser()->page(), &QWebEnginePage::loadStarted);
    // The template's completion asks the container for its first word.
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.takeFirst().at(0).toByteArray(), GbkBytes("啊"));

    WordRecord record;
    FillRecord(record, {"天地", "天和地", "天空", "土地", "heaven and earth", "tiān dì", "名词",
                        "并列", "自然", "自然", "天文", "地下 下雨", "雨天"});
    view.Change([&](CPageWord& page) { page.ShowRecord(record); });
    ASSERT_TRUE(ShowsEventually(view, WordLinkTexts(), QStringLiteral("地下 下雨 雨天")));
    const QUrl shownUrl = view.Browser()->url();
    EXPECT_EQ(shownUrl.toString(), view.PageUrl().toString());
    const int loadsBeforeClick = loads.count();

    // A word link notifies its word and stays on the page, highlighted.
    ClickLink(view, "下雨");
    ASSERT_TRUE(links.count() == 1 || links.wait(kTimeoutMs));
    EXPECT_EQ(links.takeFirst().at(0).toByteArray(), GbkBytes("下雨"));
    EXPECT_TRUE(ShowsEventually(view, LinkScript("下雨") + QStringLiteral(".className"),
                                QStringLiteral("aStyle2")));
    EXPECT_EQ(view.Browser()->url().toString(), shownUrl.toString());
    EXPECT_EQ(RunJs(view, QStringLiteral("location.hash")), QString());
    EXPECT_EQ(loads.count(), loadsBeforeClick);

    // Hiding and showing the tail characters patch the shown links in place.
    RunJs(view, QStringLiteral("window.scrollTo(0, 40); 0"));
    EXPECT_EQ(ChooseFromContextMenu(view, QPoint(400, 500), 32775),
              QStringList({QStringLiteral("隐藏词尾字"), QStringLiteral("显示词尾字")}));
    EXPECT_TRUE(ShowsEventually(view, WordLinkTexts(), QStringLiteral("地？ 下？ 雨？")));
    SaveScreenshot(view, "page_view_word_hidden");
    view.OnCommand(32776);
    EXPECT_TRUE(ShowsEventually(view, WordLinkTexts(), QStringLiteral("地下 下雨 雨天")));
    EXPECT_EQ(loads.count(), loadsBeforeClick);

    // The container's search selects the word in the shown page.
    view.FindWordInPage(CStr::FromUtf8("雨天"), "tx");
    EXPECT_TRUE(ShowsEventually(view, QStringLiteral("window.getSelection().toString()"),
                                QStringLiteral("雨天")));
    view.FindWordInPage(CStr::FromUtf8("下雨"), "tx");
    EXPECT_TRUE(ShowsEventually(view, QStringLiteral("window.getSelection().toString()"),
                                QStringLiteral("下雨")));
    SaveScreenshot(view, "page_view_word_found");
    EXPECT_EQ(links.count(), 0);
}

// The elements of the shown page, one "TAG" or "TAG#id" each, in document order.
QString ShownElements() {
    return QStringLiteral("Array.prototype.map.call(document.getElementsByTagName('*'),"
                          " function (e) { return e.tagName.toUpperCase() +"
                          " (e.id ? '#' + e.id : ''); }).join(' ')");
}

QString OurElements(CCBPageViewBase& view) {
    QStringList out;
    for (const CDomNode& e : view.Document().Document()->All()) {
        QString line = QString::fromStdString(e.TagName().ToUtf8());
        if (!e.Id().IsEmpty())
            line += QStringLiteral("#") + QString::fromStdString(e.Id().ToUtf8());
        out << line;
    }
    return out.join(QLatin1Char(' '));
}

// Another record, of another grid size and with other stroke pictures, changes the page in
// place: no load, and the browser's elements stay ours one for one, so clicks still name the
// right word.
TEST_F(PageViewE2e, WordPageShowsAnotherRecordInPlace) {
    CCBPageView<CPageWord> view;
    StrokeTable strokes;
    // In ascending GBK order, as the file keeps them.
    ASSERT_TRUE(strokes.LoadBytes(StrokeFileBytes(
        {{"天", SampleStrokes(4)}, {"下", SampleStrokes(3)}, {"雨", SampleStrokes(8)}})));
    view.page().SetStrokes(std::move(strokes));
    QSignalSpy links(&view, &CCBPageViewBase::pageLinkNotify);
    Show(view);
    view.Create(); // the first load makes the browser
    QSignalSpy loads(view.Browser()->page(), &QWebEnginePage::loadStarted);
    WordRecord first;
    FillRecord(first, {"天地", "天和地", "天空", "土地", "heaven and earth", "tiān dì", "名词",
                       "并列", "自然", "自然", "天文", "地下 下雨", "雨天"});
    view.Change([&](CPageWord& page) { page.ShowRecord(first); });
    ASSERT_TRUE(ShowsEventually(view, WordLinkTexts(), QStringLiteral("地下 下雨 雨天")));
    links.clear();
    const int loadsBefore = loads.count();

    WordRecord second;
    FillRecord(second, {"下雨", "落雨", "下面", "雨水", "to rain", "xià yǔ", "动词", "动宾", "天气",
                        "天气", "气象", "雨天 天地 地下", "天地", "地下 下雨"});
    WordRecord third;
    FillRecord(third, {"雨天", "下雨的天", "雨水", "天空", "rainy day", "yǔ tiān", "名词", "偏正",
                       "天气", "天气", "气象", "天地"});
    const struct {
        const WordRecord* record;
        const char* links;
        int figures;
    } shows[] = {{&second, "雨天 天地 地下 天地 地下 下雨", 2},
                 {&third, "天地", 2},
                 {&first, "地下 下雨 雨天", 1}};
    for (const auto& show : shows) {
        view.Change([&](CPageWord& page) { page.ShowRecord(*show.record); });
        ASSERT_TRUE(ShowsEventually(view, WordLinkTexts(), QString::fromUtf8(show.links)));
        EXPECT_TRUE(ShowsEventually(
            view, QStringLiteral("document.querySelectorAll('.bsChar').length"), show.figures));
        EXPECT_EQ(RunJs(view, ShownElements()).toString(), OurElements(view));
        EXPECT_EQ(loads.count(), loadsBefore);
    }
    ClickLink(view, "雨天");
    ASSERT_TRUE(links.count() == 1 || links.wait(kTimeoutMs));
    EXPECT_EQ(links.takeFirst().at(0).toByteArray(), GbkBytes("雨天"));
    EXPECT_EQ(loads.count(), loadsBefore);
    SaveScreenshot(view, "page_view_word_in_place");
}

// The number of the word link the browser's selection starts in (-1: none).
QString SelectedLink() {
    return QStringLiteral("(function () { var s = window.getSelection();"
                          " if (!s.rangeCount || s.isCollapsed) return -1;"
                          " var n = s.getRangeAt(0).startContainer;"
                          " var a = (n.nodeType === Node.ELEMENT_NODE ? n : n.parentElement)"
                          "     .closest('a');"
                          " return Array.prototype.indexOf.call("
                          "     document.querySelectorAll('a#tx'), a); })()");
}

// Selects the text of word link number k in the browser as the user's mouse would, or only
// puts the caret at its start; answers the text selected.
QString SelectLink(int k, bool caretOnly) {
    return QStringLiteral("(function () { var r = document.createRange();"
                          " r.selectNodeContents(document.querySelectorAll('a#tx')[%1]);"
                          " if (%2) r.collapse(true);"
                          " var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);"
                          " return s.toString(); })()")
        .arg(k)
        .arg(caretOnly ? QLatin1String("true") : QLatin1String("false"));
}

TEST_F(PageViewE2e, FindWordInPageStartsFromTheSelectionTheUserMade) {
    CCBPageView<CPageWord> view;
    Show(view);
    view.Create();
    WordRecord record;
    FillRecord(record, {"天地", "天和地", "天空", "土地", "heaven and earth", "tiān dì", "名词",
                        "并列", "自然", "自然", "天文", "雨天 下雨 雨天"});
    view.Change([&](CPageWord& page) { page.ShowRecord(record); });
    ASSERT_TRUE(ShowsEventually(view, WordLinkTexts(), QStringLiteral("雨天 下雨 雨天")));

    enum How { kLeave, kSelect, kCaret, kClickAbove };
    struct Case {
        How how;
        int link;  // the word link the user selects or puts the caret in
        int found; // the link the (last) find selects
        int finds = 1;
    };
    const Case cases[] = {
        {kLeave, 0, 0},  // from the top of the page
        {kSelect, 2, 0}, // from the later occurrence the user selected: on to the end, the top
        {kLeave, 0, 2},  // from its own match
        {kSelect, 1, 2}, // from the word between
        {kLeave, 0, 0},     {kCaret, 1, 2},
        {kLeave, 0, 0},     {kClickAbove, 0, 0}, // a click in the text above the links
        {kSelect, 1, 0, 2}, // the second find goes on from the first one's match
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.how << " " << c.link << " " << c.found);
        if (c.how == kSelect || c.how == kCaret) {
            ASSERT_EQ(RunJs(view, SelectLink(c.link, c.how == kCaret)).toString().size(),
                      c.how == kSelect ? 2 : 0);
        } else if (c.how == kClickAbove) {
            const QPoint field = CentreOf(
                view, QStringLiteral("Array.prototype.find.call(document.getElementsByTagName("
                                     "'td'), function (td) { return td.textContent === "
                                     "'heaven and earth'; })"));
            QTest::mouseClick(view.Browser()->focusProxy(), Qt::LeftButton, {}, field);
            ASSERT_TRUE(ShowsEventually(view, QStringLiteral("window.getSelection().type"),
                                        QStringLiteral("Caret")));
        }
        for (int i = 0; i < c.finds; ++i)
            view.FindWordInPage(CStr::FromUtf8("雨天"), "tx");
        EXPECT_TRUE(ShowsEventually(view, SelectedLink(), c.found));
        EXPECT_EQ(RunJs(view, QStringLiteral("window.getSelection().toString()")),
                  QStringLiteral("雨天"));
    }
}

// A word page that keeps, as it goes, where its selection then started.
class CClosingWordPage : public CPageWord {
public:
    ~CClosingWordPage() override { selectionAtClose = Document()->SelectionStart(); }
    static inline int selectionAtClose = 0;
};

// A view closed while the browser still owes it answers: the browser answers them as its page
// goes, and the half-destroyed view must not act on them.
TEST_F(PageViewE2e, AViewClosedWithAFindUnderWayIgnoresTheLateAnswer) {
    auto view = std::make_unique<CCBPageView<CClosingWordPage>>();
    Show(*view);
    view->Create();
    WordRecord record;
    FillRecord(record, {"天地", "天和地", "天空", "土地", "heaven and earth", "tiān dì", "名词",
                        "并列", "自然", "自然", "天文", "雨天 下雨 雨天"});
    view->Change([&](CClosingWordPage& page) { page.ShowRecord(record); });
    ASSERT_TRUE(ShowsEventually(*view, WordLinkTexts(), QStringLiteral("雨天 下雨 雨天")));
    const int before = view->Document().Document()->SelectionStart();

    view->FindWordInPage(CStr::FromUtf8("下雨"), "tx"); // asks the browser first
    view.reset();
    EXPECT_EQ(CClosingWordPage::selectionAtClose, before);
}

TEST_F(PageViewE2e, ADarkPaletteGivesThePagesTheDarkStyleSheetAndLeavesTheirElementsAlone) {
    CCBPageView<CPageWord> view;
    Show(view);
    view.Create();
    ASSERT_TRUE(ShowsEventually(view,
                                QStringLiteral("location.pathname.indexOf('/23/') === 0 && "
                                               "document.readyState === 'complete'"),
                                true));
    const QString background = QStringLiteral("getComputedStyle(document.body).backgroundColor");
    const QString elements = QStringLiteral("document.getElementsByTagName('*').length");
    const QVariant light = RunJs(view, background);
    const QVariant count = RunJs(view, elements);
    const QString dark = QStringLiteral("rgb(31, 32, 35)"); // resources/page_dark.css
    ASSERT_NE(light.toString(), dark);

    view.setPalette(DarkPalette());
    EXPECT_TRUE(ShowsEventually(view, background, dark));
    EXPECT_EQ(RunJs(view, elements), count) << "clicks and patches count the same elements";
    SaveScreenshot(view, "page_view_word_dark");
    view.Create(); // a fresh load keeps it
    EXPECT_TRUE(ShowsEventually(view, background, dark));

    view.setPalette(QPalette());
    EXPECT_TRUE(ShowsEventually(view, background, light));
}

TEST_F(PageViewE2e, HomePageOpensHelpInTheSameViewAndGoesBackAndForward) {
    CCBPageView<CPageHome> view;
    QSignalSpy links(&view, &CCBPageViewBase::pageLinkNotify);
    Show(view);
    view.Create();
    ASSERT_TRUE(ShowsEventually(view, QStringLiteral("!!document.getElementById('A1')"), true));

    ClickLink(view, "关雎");
    ASSERT_TRUE(links.count() == 1 || links.wait(kTimeoutMs));
    EXPECT_EQ(links.takeFirst().at(0).toByteArray(), GbkBytes("关雎"));
    EXPECT_EQ(view.Browser()->url().toString(), view.PageUrl().toString()); // "#" not followed

    ClickLink(view, "使用说明");
    ASSERT_TRUE(WaitUntil([&] {
        return view.Browser()->url() == QUrl(QStringLiteral("res://quorin/help/QUORIN.htm"));
    }));
    // The help file's own script does not run.
    EXPECT_TRUE(ShowsEventually(view, QStringLiteral("document.getElementById('help').textContent"),
                                QStringLiteral("使用说明")));
    EXPECT_EQ(links.count(), 0);

    // Nothing but our own documents opens in a page view.
    QSignalSpy refused(WebPage(view), &CPageWebPage::navigationRefused);
    ClickLink(view, "本机文件");
    ASSERT_TRUE(refused.count() == 1 || refused.wait(kTimeoutMs));
    EXPECT_EQ(refused.takeFirst().at(0).toUrl().scheme(), QStringLiteral("file"));
    EXPECT_EQ(view.Browser()->url().toString(), QStringLiteral("res://quorin/help/QUORIN.htm"));

    EXPECT_EQ(ChooseFromContextMenu(view, QPoint(400, 500), 32801),
              QStringList({QStringLiteral("后退(&B)"), QStringLiteral("前进(&O)")}));
    ASSERT_TRUE(WaitUntil([&] { return view.Browser()->url() == view.PageUrl(); }));
    EXPECT_TRUE(ShowsEventually(view, QStringLiteral("!!document.getElementById('A0')"), true));
    view.OnCommand(32802); // 前进
    ASSERT_TRUE(WaitUntil([&] {
        return view.Browser()->url() == QUrl(QStringLiteral("res://quorin/help/QUORIN.htm"));
    }));
    EXPECT_EQ(links.count(), 0);

    // A help file that is missing shows the browser's error page; the view goes back from it
    // and its links work as before.
    view.OnCommand(32801);
    ASSERT_TRUE(ShowsEventually(view, QStringLiteral("!!document.getElementById('A0')"), true));
    ClickLink(view, "新增功能");
    ASSERT_TRUE(WaitUntil([&] {
        return view.Browser()->url() == QUrl(QStringLiteral("res://quorin/help/QUORIN1X.htm"));
    }));
    view.OnCommand(32801);
    ASSERT_TRUE(ShowsEventually(view, QStringLiteral("!!document.getElementById('A0')"), true));
    ClickLink(view, "劝学");
    ASSERT_TRUE(links.count() == 1 || links.wait(kTimeoutMs));
    EXPECT_EQ(links.takeFirst().at(0).toByteArray(), GbkBytes("劝学"));
}

// In an English interface the pages are served with their English labels and the browser
// holds what our DOM holds: a record shown later reaches it in place, labels and all, and the
// home page's view link, the gloss beside it, reports the English tab caption.
TEST_F(PageViewE2e, EnglishPagesAreServedWithTheirLabelsAndPatchedInPlace) {
    ScopedEnglish language;
    ASSERT_TRUE(language.Loaded());
    CCBPageView<CPageWord> word;
    Show(word);
    word.Create();
    QSignalSpy loads(word.Browser()->page(), &QWebEnginePage::loadStarted);
    const QString labels =
        QStringLiteral("Array.prototype.map.call(document.getElementById('main').rows,"
                       " function (r) { return r.cells[0].textContent; }).join('|')");
    const QString shown = QStringLiteral("Word:|Meaning:|First character:|Last character:|"
                                         "English:|Pinyin:|Part of speech:|Formation:|"
                                         "Semantic pattern:|Category:|Subcategory:");
    ASSERT_TRUE(ShowsEventually(word, labels, shown));
    EXPECT_EQ(RunJs(word, QStringLiteral("document.getElementById('main').className")),
              QStringLiteral("style1 wideLabels"));
    const int loadsBefore = loads.count();
    WordRecord record;
    FillRecord(record, {"天地", "天和地", "天空", "土地", "heaven and earth", "tiān dì", "名词",
                        "并列", "自然", "自然", "天文", "地下 下雨"});
    word.Change([&](CPageWord& page) { page.ShowRecord(record); });
    ASSERT_TRUE(ShowsEventually(word, WordLinkTexts(), QStringLiteral("地下 下雨")));
    EXPECT_EQ(RunJs(word, ShownElements()).toString(), OurElements(word));
    EXPECT_EQ(RunJs(word, labels), shown);
    EXPECT_EQ(RunJs(word, QStringLiteral("document.getElementById('main').rows[0].textContent")),
              QStringLiteral("Word:天地"));
    EXPECT_EQ(loads.count(), loadsBefore);

    CCBPageView<CPageHome> home;
    QSignalSpy links(&home, &CCBPageViewBase::pageLinkNotify);
    Show(home);
    home.Create();
    ASSERT_TRUE(ShowsEventually(home, QStringLiteral("document.getElementById('A1').textContent"),
                                QStringLiteral("How to use QUORIN")));
    ClickLink(home, "Tree");
    ASSERT_TRUE(links.count() == 1 || links.wait(kTimeoutMs));
    EXPECT_EQ(links.takeFirst().at(0).toByteArray(), QByteArray("Tree"));
}

TEST_F(PageViewE2e, InPageJumpsStayOnTheDocumentAndLaterPatchesStillShow) {
    CCBPageView<CPagePoem> view; // mode 0: the template as stored, nothing built
    QSignalSpy links(&view, &CCBPageViewBase::pageLinkNotify);
    Show(view);
    view.Create(); // the first load makes the browser
    QSignalSpy loads(view.Browser()->page(), &QWebEnginePage::loadStarted);
    ASSERT_TRUE(ShowsEventually(view, QStringLiteral("!!document.getElementById('bbb')"), true));
    const int loadsBefore = loads.count();

    ClickLink(view, "标题");
    ASSERT_TRUE(WaitUntil([&] { return view.Browser()->url().fragment() == QLatin1String("aa"); }));
    EXPECT_EQ(links.count(), 0);

    view.OnCommand(32775);
    EXPECT_TRUE(ShowsEventually(view, LinkScript("词？") + QStringLiteral(" !== undefined"), true));
    EXPECT_EQ(view.Browser()->url().fragment(), QStringLiteral("aa"));
    EXPECT_EQ(loads.count(), loadsBefore);
}

// A page without a menu of its own, on the home page's template.
class CPlainPage : public CPageDocument {
public:
    CStr GetPageName() const override { return "HOMEPAGE.htm"; }
};

TEST_F(PageViewE2e, PageWithoutAMenuGetsTheBrowsersOwn) {
    CCBPageView<CPlainPage> view;
    Show(view);
    view.Create();
    ASSERT_TRUE(ShowsEventually(view, QStringLiteral("!!document.getElementById('A1')"), true));
    EXPECT_FALSE(view.ContextMenu());
    const QStringList labels = ChooseFromContextMenu(view, QPoint(400, 500), -1);
    EXPECT_TRUE(labels.contains(WebPage(view)->action(QWebEnginePage::Reload)->text()))
        << labels.join(QLatin1Char('|')).toStdString();
}

// Batches of every kind of patch, with texts a script could take for code, reach the browser
// as data: its elements stay ours one for one, and each text arrives as it was written.
TEST_F(PageViewE2e, PatchBatchesKeepTheBrowsersElementsOursAndTheirTextsWhole) {
    CCBPageView<CPlainPage> view;
    Show(view);
    view.Create();
    ASSERT_TRUE(ShowsEventually(view, QStringLiteral("!!document.getElementById('A1')"), true));
    QSignalSpy loads(view.Browser()->page(), &QWebEnginePage::loadStarted);
    const QVariant title = RunJs(view, QStringLiteral("document.title"));
    const std::string hostile =
        "\"]); document.title = 'x'; ([\"</script><b>b</b>\n\u2028\u2029'\\ \t天地";
    const auto byId = [](CDomDocument& d, const char* id) { return d.GetElementById(id); };
    const struct {
        const char* what;
        std::function<void(CDomDocument&)> edit;
    } batches[] = {
        {"an element with a text that looks like code",
         [&](CDomDocument& d) {
             CDomNode p = d.Body().AppendElement("p");
             p.SetId("q");
             p.SetInnerTextUtf8(hostile);
         }},
        {"attributes, class and display",
         [&](CDomDocument& d) {
             byId(d, "q").SetAttributeUtf8("title", hostile);
             byId(d, "q").SetClassName("aStyle2");
             byId(d, "q").SetStyleDisplay("none");
             byId(d, "q").SetStyleDisplay("");
         }},
        {"a subtree built apart, put in before the first element",
         [&](CDomDocument& d) {
             CDomNode div = d.CreateElement("div");
             div.SetId("built");
             div.AppendElement("span").SetInnerTextUtf8(hostile);
             div.AppendElement("span").AppendElement("b").SetInnerTextUtf8("地");
             d.Body().InsertBefore(div, d.Body().FirstChild());
             byId(d, "q").SetAttributeUtf8("lang", "zh");
         }},
        {"a text in place of elements, then a later element changed",
         [&](CDomDocument& d) {
             byId(d, "built").SetInnerTextUtf8(hostile);
             byId(d, "q").SetAttributeUtf8("lang", "en");
         }},
        {"a removal, then a later element changed",
         [&](CDomDocument& d) {
             d.Body().RemoveChild(byId(d, "built"));
             byId(d, "q").SetClassName("after");
         }},
    };
    for (const auto& batch : batches) {
        QSignalSpy shown(&view, &CCBPageViewBase::pageShown);
        view.Change([&](CPlainPage& page) { batch.edit(*page.Document()); });
        ASSERT_TRUE(shown.count() > 0 || shown.wait(kTimeoutMs)) << batch.what;
        EXPECT_EQ(RunJs(view, ShownElements()).toString(), OurElements(view)) << batch.what;
        EXPECT_EQ(RunJs(view, QStringLiteral("document.getElementById('q').textContent")),
                  QString::fromStdString(hostile))
            << batch.what;
        const CDomNode q = view.Document().Document()->GetElementById("q");
        for (const char* name : {"title", "class", "lang"}) {
            const QString script =
                QStringLiteral("document.getElementById('q').getAttribute('%1') || '(none)'")
                    .arg(QLatin1String(name));
            EXPECT_EQ(RunJs(view, script).toString(),
                      q.HasAttribute(name) ? QString::fromStdString(q.AttributeUtf8(name))
                                           : QStringLiteral("(none)"))
                << batch.what << ": " << name;
        }
        // Shown again: the browser keeps an empty style attribute where ours has none.
        EXPECT_EQ(RunJs(view, QStringLiteral("document.getElementById('q').style.display")),
                  QString())
            << batch.what;
        EXPECT_EQ(RunJs(view, QStringLiteral("document.title")), title) << batch.what;
        EXPECT_EQ(loads.count(), 0) << batch.what;
    }
}

// Hidden, a page keeps its document but not its drawing; shown again, it is the same document.
TEST_F(PageViewE2e, AHiddenPageLetsGoOfItsDrawingAndKeepsItsDocument) {
    CCBPageView<CPlainPage> view;
    Show(view);
    view.Create();
    ASSERT_TRUE(ShowsEventually(view, QStringLiteral("!!document.getElementById('A1')"), true));
    // A mark in the shown document, which a load would replace.
    ASSERT_EQ(RunJs(view, QStringLiteral("window.quorinKept = true")), true);
    const QList<QQuickWidget*> drawing = view.Browser()->findChildren<QQuickWidget*>();
    ASSERT_FALSE(drawing.isEmpty());
    view.hide();
    for (QQuickWidget* widget : drawing)
        EXPECT_FALSE(widget->quickWindow()->isPersistentSceneGraph());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_TRUE(ShowsEventually(view, QStringLiteral("window.quorinKept === true"), true));
}

// Warnings of the view that the browser numbered the elements otherwise than our DOM.
class NumberingWarnings {
public:
    NumberingWarnings() { previous_ = qInstallMessageHandler(&NumberingWarnings::Handle); }
    ~NumberingWarnings() { qInstallMessageHandler(previous_); }
    static int Count() { return count_; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && text.contains(QLatin1String("clicks may reach the wrong one")))
            ++count_;
        previous_(type, context, text);
    }
    static inline QtMessageHandler previous_ = nullptr;
    static inline int count_ = 0;
};

TEST_F(PageViewE2e, ClassificationPageRebuildsOnCountsAndKeepsNumberingWithTheBrowser) {
    NumberingWarnings warnings;
    const int warningsBefore = NumberingWarnings::Count();
    CCBPageView<CPageKind> view;
    QSignalSpy links(&view, &CCBPageViewBase::pageLinkNotify);
    Show(view);
    view.Create();
    // No count chosen: the catalog stays hidden.
    ASSERT_TRUE(ShowsEventually(
        view, QStringLiteral("getComputedStyle(document.getElementById('catalog')).display"),
        QStringLiteral("none")));

    // A second view of the same template serves its own document.
    {
        CCBPageView<CPageKind> formation;
        formation.SetPageMode(PageMode::kByFormation);
        Show(formation);
        formation.Create();
        const QString heading = QStringLiteral("document.getElementById('heading').textContent");
        EXPECT_TRUE(ShowsEventually(formation, heading, QStringLiteral("VARNEK构词模式")));
        EXPECT_TRUE(ShowsEventually(view, heading, QStringLiteral("VARNEK分类视图")));
        EXPECT_NE(formation.PageUrl(), view.PageUrl());
    } // closed again: the tooltip below needs the first view on top

    // Two counts in a row and a hide before any of them has shown: the last state wins.
    view.OnCommand(32774);
    view.OnCommand(32770);
    view.OnCommand(32775);
    EXPECT_TRUE(ShowsEventually(view, WordLinkTexts(), QStringLiteral("天？ 地？ 下？ 雨？")));
    EXPECT_TRUE(ShowsEventually(
        view, QStringLiteral("getComputedStyle(document.getElementById('catalog')).display"),
        QStringLiteral("block")));
    view.OnCommand(32776);
    EXPECT_TRUE(ShowsEventually(view, WordLinkTexts(), QStringLiteral("天地 地下 下雨 雨天")));

    // Patched in place: the reader stays where he was.
    EXPECT_EQ(RunJs(view, QStringLiteral("window.scrollTo(0, 300); window.scrollY")), 300);
    view.OnCommand(32775);
    EXPECT_TRUE(ShowsEventually(view, WordLinkTexts(), QStringLiteral("天？ 地？ 下？ 雨？")));
    EXPECT_EQ(RunJs(view, QStringLiteral("window.scrollY")), 300);
    view.OnCommand(32776);
    EXPECT_TRUE(ShowsEventually(view, WordLinkTexts(), QStringLiteral("天地 地下 下雨 雨天")));
    EXPECT_EQ(RunJs(view, QStringLiteral("window.scrollY")), 300);

    // A word link shows its chain in the tooltip and reports its word.
    EXPECT_EQ(RunJs(view, LinkScript("地下") + QStringLiteral(".title")),
              QStringLiteral("地下 下雨 ...."));
    view.raise();
    QTest::mouseMove(view.Browser()->focusProxy(), LinkCentre(view, "地下"));
    EXPECT_TRUE(WaitUntil([&] {
        return view.Browser()->toolTip().contains(QStringLiteral("地下 下雨 ...."));
    })) << view.Browser()->toolTip().toStdString();
    ClickLink(view, "地下");
    ASSERT_TRUE(links.count() == 1 || links.wait(kTimeoutMs));
    EXPECT_EQ(links.takeFirst().at(0).toByteArray(), GbkBytes("地下"));

    // A catalog link jumps inside the page and reports nothing.
    const QString firstMajor =
        RunJs(view, QStringLiteral("document.getElementById('top').textContent")).toString();
    ClickLink(view, firstMajor.toUtf8().constData());
    ASSERT_TRUE(
        WaitUntil([&] { return view.Browser()->url().fragment() == QLatin1String("aa0"); }));
    EXPECT_EQ(links.count(), 0);
    SaveScreenshot(view, "page_view_classification");
    EXPECT_EQ(NumberingWarnings::Count(), warningsBefore);
}

// The bundled data makes the largest pages: the browser must number their elements as our DOM
// does, or clicks would reach the wrong words.
TEST(BundledPageViewE2e, FullPagesKeepTheirNumberingAndReportTheClickedWord) {
    const std::string bundled = BundledRoot();
    if (!std::filesystem::exists(bundled + "/CiBiao.DAT"))
        GTEST_SKIP() << "no bundled data";
    qputenv("QUORIN_DATA_ROOT", QByteArray::fromStdString(bundled));
    NumberingWarnings warnings;
    const int warningsBefore = NumberingWarnings::Count();
    struct Case {
        PageMode mode;
        int command; // 0: the page builds itself
    };
    for (const Case& c : {Case{PageMode::kByClass, 32770}, Case{PageMode::kByFormation, 32770},
                          Case{PageMode::kScripture, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        std::unique_ptr<CCBPageViewBase> view;
        if (c.mode == PageMode::kScripture)
            view = std::make_unique<CCBPageView<CPagePoem>>();
        else
            view = std::make_unique<CCBPageView<CPageKind>>();
        view->SetPageMode(c.mode);
        view->resize(900, 700);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QSignalSpy links(view.get(), &CCBPageViewBase::pageLinkNotify);
        view->Create();
        if (c.command)
            view->OnCommand(c.command);
        ASSERT_TRUE(ShowsEventually(
            *view, QStringLiteral("document.querySelectorAll('a#tx').length > 1000"), true));
        // The 500th word link: far enough down for any earlier difference to shift it.
        const QString word =
            RunJs(*view, QStringLiteral("document.querySelectorAll('a#tx')[500].textContent"))
                .toString();
        ASSERT_EQ(word.size(), 2);
        ClickLink(*view, word.toUtf8().constData());
        ASSERT_TRUE(links.count() == 1 || links.wait(kTimeoutMs));
        EXPECT_EQ(links.takeFirst().at(0).toByteArray(), GbkBytes(word.toUtf8().constData()));
        // A word far below the view is found, selected and brought into view, although the
        // blocks of links out of view are not laid out until they come near it.
        const QString far =
            RunJs(*view, QStringLiteral("document.querySelectorAll('a#tx')[3000].textContent"))
                .toString();
        ASSERT_EQ(far.size(), 2);
        view->FindWordInPage(CStr::FromUtf8(far.toStdString()), "tx");
        EXPECT_TRUE(ShowsEventually(
            *view,
            QStringLiteral("(function () { var s = getSelection();"
                           " if (!s.rangeCount) return 'nothing selected';"
                           " var box = s.getRangeAt(0).getBoundingClientRect();"
                           " return box.height > 0 && box.top >= 0 &&"
                           " box.bottom <= innerHeight ? s.toString() : 'out of view'; })()"),
            far));
    }
    qunsetenv("QUORIN_DATA_ROOT");
    EXPECT_EQ(NumberingWarnings::Count(), warningsBefore);
}

// Whether a load spied on has succeeded. A load the renderer's death cut short ends too, as
// failed, before the page loads again.
bool LoadedOnce(const QSignalSpy& loads) {
    return std::any_of(loads.begin(), loads.end(),
                       [](const QList<QVariant>& load) { return load.at(0).toBool(); });
}

// The views share one renderer; when it dies, every page comes back as its document now
// stands, also one changed while no renderer was there to show it.
TEST_F(PageViewE2e, PagesComeBackAfterTheirSharedRendererDies) {
    CCBPageView<CPageWord> one;
    CCBPageView<CPageWord> other;
    WordRecord first;
    FillRecord(first, {"天地", "天和地", "天空", "土地", "heaven and earth", "tiān dì", "名词",
                       "并列", "自然", "自然", "天文", "地下 下雨", "雨天"});
    WordRecord second;
    FillRecord(second, {"雨天", "下雨的天", "雨水", "天空", "rainy day", "yǔ tiān", "名词", "偏正",
                        "天气", "天气", "气象", "天地"});
    for (auto* view : {&one, &other}) {
        Show(*view);
        view->Create();
    }
    one.Change([&](CPageWord& page) { page.ShowRecord(first); });
    other.Change([&](CPageWord& page) { page.ShowRecord(second); });
    ASSERT_TRUE(ShowsEventually(one, WordLinkTexts(), QStringLiteral("地下 下雨 雨天")));
    ASSERT_TRUE(ShowsEventually(other, WordLinkTexts(), QStringLiteral("天地")));
    const qint64 renderer = WebPage(one)->renderProcessPid();
    ASSERT_GT(renderer, 0);
    EXPECT_EQ(WebPage(other)->renderProcessPid(), renderer);

    QSignalSpy gone(WebPage(other), &QWebEnginePage::renderProcessTerminated);
    QSignalSpy oneLoaded(WebPage(one), &QWebEnginePage::loadFinished);
    QSignalSpy otherLoaded(WebPage(other), &QWebEnginePage::loadFinished);
    ASSERT_EQ(::kill(static_cast<pid_t>(renderer), SIGKILL), 0);
    ASSERT_TRUE(gone.count() == 1 || gone.wait(kTimeoutMs));
    one.Change([&](CPageWord& page) { page.ShowRecord(second); });
    // A script sent to a renderer gone is never answered: ask once the pages are back.
    ASSERT_TRUE(WaitUntil([&] { return LoadedOnce(oneLoaded) && LoadedOnce(otherLoaded); }));

    EXPECT_TRUE(ShowsEventually(one, WordLinkTexts(), QStringLiteral("天地")));
    EXPECT_TRUE(ShowsEventually(other, WordLinkTexts(), QStringLiteral("天地")));
    EXPECT_EQ(RunJs(one, ShownElements()).toString(), OurElements(one));
    EXPECT_NE(WebPage(one)->renderProcessPid(), renderer);
    // Patches reach both pages again.
    one.Change([&](CPageWord& page) { page.ShowRecord(first); });
    other.Change([&](CPageWord& page) { page.ShowRecord(first); });
    EXPECT_TRUE(ShowsEventually(one, WordLinkTexts(), QStringLiteral("地下 下雨 雨天")));
    EXPECT_TRUE(ShowsEventually(other, WordLinkTexts(), QStringLiteral("地下 下雨 雨天")));
}

TEST_F(PageViewE2e, AHelpFileComesBackAfterItsRendererDies) {
    CCBPageView<CPageHome> view;
    Show(view);
    view.Create();
    ASSERT_TRUE(ShowsEventually(view, QStringLiteral("!!document.getElementById('A1')"), true));
    const QUrl help(QStringLiteral("res://quorin/help/QUORIN.htm"));
    ClickLink(view, "使用说明");
    ASSERT_TRUE(WaitUntil([&] { return view.Browser()->url() == help; }));
    ASSERT_TRUE(ShowsEventually(view, QStringLiteral("document.getElementById('help').textContent"),
                                QStringLiteral("使用说明")));

    QSignalSpy loaded(WebPage(view), &QWebEnginePage::loadFinished);
    ASSERT_EQ(::kill(static_cast<pid_t>(WebPage(view)->renderProcessPid()), SIGKILL), 0);
    ASSERT_TRUE(WaitUntil([&] { return LoadedOnce(loaded); }));
    EXPECT_EQ(view.Browser()->url(), help);
    EXPECT_TRUE(ShowsEventually(view, QStringLiteral("document.getElementById('help').textContent"),
                                QStringLiteral("使用说明")));
    view.OnCommand(32801); // 后退: our own page, as it stands
    EXPECT_TRUE(ShowsEventually(view, QStringLiteral("!!document.getElementById('A0')"), true));
}

} // namespace
