// The order of the start: the window is painted with its native views filled before any
// browser exists, the pages in view load into the shown window, the pages of hidden tabs when
// their tab first comes forward, and keys typed meanwhile stay in the find box.
#include "platform/qtcore/gbk_text.h"
#include "platform/skin/skin_file.h"
#include "rules/cb_list_dbl.h"
#include "shell/find_box.h"
#include "shell/find_completer.h"
#include "shell/main_frame.h"
#include "shell/tab_view.h"
#include "shell/view_container.h"
#include "test_window.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_view.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWaitMs = 20000;

QString FirstWord(const CCBView& view) {
    return platform::FromGbk(view.DetailList().CellText(0, 0).View());
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};

class StartOrderTest : public ::testing::Test {
protected:
    StartOrderTest() {
        skin.Open(skinDir.filePath(QStringLiteral("test.skn")));
        frame = std::make_unique<CMainFrame>(skin);
        frame->Create();
    }
    ~StartOrderTest() override {
        frame.reset();
        skin.Close(false);
    }

    qsizetype Browsers() const { return frame->findChildren<QWebEngineView*>().size(); }
    CCBView* View() const { return frame->View(); }
    // Types into whatever has the keyboard, as keys from the window system reach it.
    static void Type(const QString& keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, keys);
    }

    QTemporaryDir skinDir;
    CSkinFile skin;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(StartOrderTest, TheWindowPaintsItsFilledViewsBeforeAnyBrowserIsMade) {
    EXPECT_EQ(Browsers(), 0);
    EXPECT_TRUE(View()->RecordView()->toPlainText().contains(FirstWord(*View())));
    EXPECT_GT(View()->WordList()->RowCount(), 7000);

    const PaintCounter* paints = new PaintCounter(frame->FindBox()->Combo());
    qsizetype browsersWhenStarting = -1;
    bool painted = false;
    bool matchListWhenStarting = true;
    QObject::connect(View(), &CCBView::pagesStarting, frame.get(), [&] {
        browsersWhenStarting = Browsers();
        painted = paints->Count() > 0;
        matchListWhenStarting = frame->FindBox()->MatchListMade();
    });
    QSignalSpy loaded(View(), &CCBView::pagesLoaded);
    frame->show();
    ASSERT_TRUE(loaded.wait(kWaitMs));
    EXPECT_EQ(browsersWhenStarting, 0);
    EXPECT_TRUE(painted);
    // The list under the find box holds up neither the first paint nor the pages in view.
    EXPECT_FALSE(matchListWhenStarting);
    EXPECT_TRUE(frame->FindBox()->MatchListMade());
    // Only the two pages in view have browsers; the hidden tabs' pages have none yet.
    EXPECT_NE(View()->HomePage()->Browser(), nullptr);
    EXPECT_NE(View()->WordPage()->Browser(), nullptr);
    EXPECT_EQ(Browsers(), 2);
}

// The browsers draw through the GPU: the window is of their kind before it first shows, so that
// the first of them joining it does not make Qt replace it with a new native window.
TEST_F(StartOrderTest, TheBrowsersJoinTheShownWindowWithoutReplacingIt) {
    const QWindow* handle = frame->windowHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->surfaceType(), QSurface::OpenGLSurface);
    QSignalSpy loaded(View(), &CCBView::pagesLoaded);
    frame->show();
    const WId shown = frame->winId();
    ASSERT_TRUE(loaded.wait(kWaitMs));
    EXPECT_EQ(Browsers(), 2);
    EXPECT_EQ(frame->windowHandle(), handle);
    EXPECT_EQ(frame->winId(), shown);
}

TEST_F(StartOrderTest, APageOfAHiddenTabLoadsWhenItsTabFirstComesForward) {
    QSignalSpy loaded(View(), &CCBView::pagesLoaded);
    frame->show();
    ASSERT_TRUE(loaded.wait(kWaitMs));
    struct Case {
        int tab;
        CCBPageViewBase* page;
        const char* templateName;
    };
    const Case cases[] = {
        {lefttab::kKindPage, View()->KindPage(), "DTFFTab.htm"},
        {lefttab::kFormationPage, View()->FormationPage(), "DTFFTab.htm"},
        {lefttab::kScripturePage, View()->ScripturePage(), "DTZHZCJ.htm"},
    };
    qsizetype browsers = Browsers();
    for (const Case& c : cases) {
        ASSERT_EQ(c.page->Browser(), nullptr) << c.templateName;
        QSignalSpy shown(c.page, &CCBPageViewBase::pageShown);
        View()->LeftTabs()->ShowPage(c.tab);
        ASSERT_NE(c.page->Browser(), nullptr) << c.tab;
        EXPECT_TRUE(c.page->Document().HasDocument()) << c.tab;
        EXPECT_EQ(Browsers(), ++browsers);
        ASSERT_TRUE(shown.wait(kWaitMs)) << c.tab;
        EXPECT_EQ(c.page->Browser()->url(), c.page->PageUrl()) << c.tab;
        EXPECT_EQ(c.page->PageUrl().fileName(), QString::fromLatin1(c.templateName)) << c.tab;
        // Coming forward again makes nothing new.
        View()->LeftTabs()->ShowPage(lefttab::kHome);
        View()->LeftTabs()->ShowPage(c.tab);
        EXPECT_EQ(Browsers(), browsers) << c.tab;
    }
}

TEST_F(StartOrderTest, KeysTypedWhileThePagesLoadStayInTheFindBox) {
    QObject::connect(View(), &CCBView::pagesStarting, frame.get(),
                     [] { Type(QStringLiteral("zh")); });
    QSignalSpy starting(View(), &CCBView::pagesStarting);
    QSignalSpy loaded(View(), &CCBView::pagesLoaded);
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(starting.wait(kWaitMs));
    // The home page's browser is made by now, the word page's next.
    Type(QStringLiteral("ong"));
    ASSERT_TRUE(loaded.wait(kWaitMs));
    Type(QStringLiteral("guo"));
    EXPECT_EQ(QApplication::focusWidget(), frame->FindBox()->Combo());
    EXPECT_EQ(frame->FindBox()->Combo()->currentText(), QStringLiteral("zhongguo"));
}

// The window need not wait for the list under the find box: the first edit makes it, and what
// that edit typed is listed at once.
TEST_F(StartOrderTest, TextTypedBeforeTheMatchListIsMadeIsListed) {
    CFindComboBox* box = frame->FindBox();
    ASSERT_FALSE(box->MatchListMade());
    frame->show();
    // One edit with the whole text, as an input method commits it: nothing later lists it.
    TypeInto(box->Combo()->lineEdit(), QStringLiteral("中国"));
    ASSERT_TRUE(box->MatchListMade());
    const std::vector<int> expected = box->Matches(QStringLiteral("中国"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(box->Completer()->Matches(), expected);
    EXPECT_EQ(box->Count()->text(), QStringLiteral("%1 个").arg(expected.size()));
    EXPECT_EQ(box->Combo()->currentText(), QStringLiteral("中国"));
}

} // namespace
