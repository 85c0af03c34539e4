// The main window on the bundled data: its commands reach the views that serve them, the find
// box keeps its history, the bars hide and come back from the keyboard.
#include "commands/command_table.h"
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"
#include "drawn/gdi_draw.h"
#include "drawn/practice_panes.h"
#include "fixture.h"
#include "pages/dom.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/qtcore/user_notice.h"
#include "platform/skin/skin_file.h"
#include "platform/ui/dialogs.h"
#include "shell/find_box.h"
#include "shell/main_frame.h"
#include "shell/tab_view.h"
#include "shell/view_container.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_dir.h"
#include "views/cb_tree_view.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <map>

namespace {

class MainFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        skinDir = new QTemporaryDir();
        skin = new CSkinFile();
        skin->Open(skinDir->filePath(QStringLiteral("test.skn")));
        // As the settings would at the start, before any window exists.
        platform::TellUser(kToldBefore);
        frame = new CMainFrame(*skin);
        frame->Create();
        QSignalSpy pages(frame->View(), &CCBView::pagesLoaded);
        frame->show();
        ASSERT_TRUE(pages.wait(20000));
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    static void TearDownTestSuite() {
        delete frame;
        skin->Close(false);
        delete skin;
        delete skinDir;
    }

    static QString RecordWord() {
        const QString text = frame->View()->RecordView()->toPlainText();
        return text.section(QLatin1Char('\n'), 0, 0).section(QStringLiteral("："), 1).trimmed();
    }
    // Enter reaches the combo box, which has the focus, as a user's key press does; it runs
    // one search, or none for blank text.
    static void Search(const QString& text) {
        QComboBox* combo = frame->FindBox()->Combo();
        combo->setFocus();
        combo->lineEdit()->setText(text);
        QSignalSpy searches(frame->FindBox(), &CFindComboBox::findRequested);
        QTest::keyClick(combo, Qt::Key_Return);
        EXPECT_EQ(searches.size(), text.trimmed().isEmpty() ? 0 : 1) << text.toStdString();
    }

    static inline const QString kToldBefore = QStringLiteral("told before the window existed");
    static QTemporaryDir* skinDir;
    static CSkinFile* skin;
    static CMainFrame* frame;
};

QTemporaryDir* MainFrameTest::skinDir = nullptr;
CSkinFile* MainFrameTest::skin = nullptr;
CMainFrame* MainFrameTest::frame = nullptr;

TEST_F(MainFrameTest, IsTheWindowOfTheGivenSizeAndTitleWithTheIdlePrompt) {
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("QUORIN（VARNEK探索升级版）"));
    // The first size, as far as the screen's free area holds it (the test screen is 800 wide).
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(frame->height(), CMainFrame::kHeight);
    EXPECT_EQ(frame->width(), std::min(CMainFrame::kWidth, available.width() - 8));
    EXPECT_TRUE(available.contains(frame->frameGeometry()));
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("就绪"));
    const QStringList titles = [] {
        QStringList out;
        for (QAction* a : frame->menuBar()->actions())
            out << a->text();
        return out;
    }();
    // The popups of menu 128, and this program's 查找(&S) and 工具(&T) before 帮助(&H).
    EXPECT_EQ(titles, (QStringList{QStringLiteral("文件(&F)"), QStringLiteral("视图(&V)"),
                                   QStringLiteral("分类视图"), QStringLiteral("树形视图"),
                                   QStringLiteral("界面风格"), QStringLiteral("查找(&S)"),
                                   QStringLiteral("工具(&T)"), QStringLiteral("帮助(&H)")}));
    // The toolbar shows the file commands with their short names as tooltips.
    const QList<QAction*> buttons = frame->ToolBar()->actions();
    ASSERT_GE(buttons.size(), 4);
    EXPECT_EQ(buttons[0]->toolTip(), QStringLiteral("新建"));
    EXPECT_EQ(buttons[3]->toolTip(), QStringLiteral("标记"));
    EXPECT_FALSE(buttons[3]->icon().isNull());
    EXPECT_EQ(frame->Action(57601)->statusTip(), QStringLiteral("打开现有文档"));
}

// How far the counter line at the top of a drawn view reaches (its colour is blue in the default
// looks), and where the panel inside the view's frame ends (the panel colour, at mid height).
struct CounterReach {
    int line = -1;
    int panel = -1;
};
CounterReach ReachOfCounterLine(QWidget* view) {
    const QImage image = view->grab().toImage();
    CounterReach reach;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, image.height() / 2) == QColor(38, 213, 217))
            reach.panel = x;
    // Inside the panel only: the frame around it is blue too.
    for (int x = 0; x <= reach.panel; ++x)
        for (int y = 18; y < 32 && y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 80 && c.green() < 80)
                reach.line = x;
        }
    return reach;
}

// Below this the counter line is no longer read at a glance.
constexpr qreal kLeastCounterPoints = 7.5;

TEST_F(MainFrameTest, AtTheFirstSizeEveryTabAndTheWholeCounterLineShow) {
    CCBView* view = frame->View();
    for (CTabView* tabs : {view->LeftTabs(), view->RightTabs()}) {
        QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_LE(bar->tabRect(i).right(), bar->width() - 1)
                << bar->tabText(i).toStdString() << " of " << bar->width();
        for (QWidget* arrow : bar->findChildren<QToolButton*>())
            EXPECT_FALSE(arrow->isVisible());
    }
    EXPECT_EQ(view->LeftTabs()->count(), 9);
    // 静态练习 and 动态测试: the whole line is drawn inside the panel, in a readable size.
    const std::pair<int, CGDIDraw*> exercises[] = {{2, view->SkimPane()->SkimView()},
                                                   {3, view->TestPane()->TestView()}};
    for (const auto& [tab, drawn] : exercises) {
        view->RightTabs()->ShowPage(tab);
        QTest::qWait(20);
        const CounterReach reach = ReachOfCounterLine(drawn);
        EXPECT_GT(reach.line, reach.panel / 2)
            << "the counters are drawn across the view, tab " << tab;
        EXPECT_LT(reach.line, reach.panel - 3)
            << "tab " << tab << ": the last counter runs into "
            << "the edge at " << reach.line << " of " << reach.panel;
        const CGDIDraw::CounterFit fit = drawn->LastCounterLine();
        EXPECT_LE(fit.end, reach.panel - 3) << "tab " << tab << ": the line is cut at the edge";
        EXPECT_GE(fit.points, kLeastCounterPoints) << "tab " << tab;
    }
    view->RightTabs()->ShowPage(0);
}

// A screen reader names every tab, every list and tree, the drawn views and the find box.
TEST_F(MainFrameTest, EveryTabListAndTheFindBoxHasAnAccessibleName) {
    const auto nameOf = [](QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->text(QAccessible::Name) : QString();
    };
    for (QTabBar* bar : frame->findChildren<QTabBar*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
        ASSERT_NE(iface, nullptr);
        int tabs = 0;
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface* tab = iface->child(i);
                tab && tab->role() == QAccessible::PageTab) {
                ++tabs;
                EXPECT_FALSE(tab->text(QAccessible::Name).isEmpty()) << i;
            }
        EXPECT_EQ(tabs, bar->count());
    }
    QList<QWidget*> named;
    for (QAbstractItemView* list : frame->findChildren<QAbstractItemView*>())
        if (list->window() == frame && !qobject_cast<QHeaderView*>(list))
            named << list;
    for (CGDIDraw* drawn : frame->findChildren<CGDIDraw*>())
        named << drawn;
    named << frame->FindBox()->Combo() << frame->FindBox()->Combo()->lineEdit();
    for (QWidget* w : named)
        EXPECT_FALSE(nameOf(w).isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
}

TEST_F(MainFrameTest, SearchingTheSameTextTwiceKeepsItOnceAtTheTopAndStepsThroughItsWords) {
    Search(QStringLiteral("的"));
    const QString first = RecordWord();
    Search(QStringLiteral("的"));
    const QString second = RecordWord();
    EXPECT_TRUE(first.startsWith(QStringLiteral("的")));
    EXPECT_TRUE(second.startsWith(QStringLiteral("的")));
    EXPECT_NE(first, second);
    EXPECT_EQ(frame->FindBox()->History(), QStringList{QStringLiteral("的")});

    Search(QStringLiteral("  天 "));
    Search(QStringLiteral("的"));
    EXPECT_EQ(frame->FindBox()->History(),
              (QStringList{QStringLiteral("的"), QStringLiteral("天")}));
    // Blank text searches nothing and adds nothing.
    const QString before = RecordWord();
    Search(QStringLiteral("   "));
    EXPECT_EQ(RecordWord(), before);
    EXPECT_EQ(frame->FindBox()->History().size(), 2);
}

TEST_F(MainFrameTest, TheTreeMenuReachesTheWordTree) {
    CCBTreeView* tree = frame->View()->WordTree();
    ASSERT_TRUE(frame->OnCommand(32792)); // 全部6763字
    ASSERT_GT(tree->topLevelItemCount(), 0);
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).startsWith(QStringLiteral("个数：")));
    frame->Action(32790)->trigger(); // 全部展开
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    frame->Action(32791)->trigger(); // 全部闭合
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ASSERT_FALSE((*it)->isExpanded()) << (*it)->text(0).toStdString();
}

TEST_F(MainFrameTest, TheClassPageMenuHidesTheTailsOnTheClassificationPage) {
    frame->Action(32770)->trigger(); // 全部6763字: the page is built only on request
    frame->Action(32775)->trigger(); // 隐藏词尾字
    CDomDocument* page = frame->View()->KindPage()->Document().Document();
    ASSERT_NE(page, nullptr);
    int links = 0;
    for (const CDomNode& e : page->All()) {
        if (e.TagName() != "A" || e.Id() != "tx" || e.InnerText().IsEmpty())
            continue;
        ++links;
        const QString text = platform::FromGbk(e.InnerText().View());
        if (text == QStringLiteral("……")) // the mark of a group that goes on
            continue;
        ASSERT_EQ(text.size(), 2) << text.toStdString();
        ASSERT_EQ(text[1], QChar(0xFF1F)) << text.toStdString();
    }
    EXPECT_GT(links, 1000);
    EXPECT_TRUE(frame->OnCommand(32776)); // 显示词尾字
}

TEST_F(MainFrameTest, FileCommandsBringTheReadingTabForward) {
    ui::TestAnswers answers;
    frame->View()->LeftTabs()->ShowPage(lefttab::kHome);
    frame->View()->ReadingView()->setPlainText(QStringLiteral("旧的文字"));
    frame->Action(57600)->trigger(); // 新建, 取消 when asked about the typed text
    EXPECT_EQ(frame->View()->LeftTabs()->currentIndex(), lefttab::kReading);
    EXPECT_EQ(frame->View()->ReadingView()->toPlainText(), QStringLiteral("旧的文字"));
    answers.QueueUnsaved(ui::UnsavedAnswer::Discard);
    frame->Action(57600)->trigger();
    EXPECT_TRUE(frame->View()->ReadingView()->toPlainText().isEmpty());
    EXPECT_EQ(answers.UnsavedQuestions().size(), 2u);

    frame->View()->LeftTabs()->ShowPage(lefttab::kHome);
    frame->Action(57604)->trigger(); // 另存为..., cancelled
    EXPECT_EQ(frame->View()->LeftTabs()->currentIndex(), lefttab::kReading);
    ASSERT_EQ(answers.FileRequests().size(), 1u);
    EXPECT_TRUE(answers.FileRequests()[0].save);
    EXPECT_EQ(frame->Action(57604)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
}

TEST_F(MainFrameTest, TreeAndPageCommandsOfTheMainMenuBringTheirTabForward) {
    struct Case {
        int id;
        int tab;
    };
    const Case cases[] = {{32792, lefttab::kWordTree},
                          {32791, lefttab::kWordTree},
                          {32770, lefttab::kKindPage},
                          {32776, lefttab::kKindPage}};
    for (const Case& c : cases) {
        frame->View()->LeftTabs()->ShowPage(lefttab::kHome);
        frame->Action(c.id)->trigger();
        EXPECT_EQ(frame->View()->LeftTabs()->currentIndex(), c.tab) << c.id;
        EXPECT_TRUE(frame->View()->LeftTabs()->currentWidget()->isVisible()) << c.id;
    }
}

// Every command of the menu bar's popups for the 分类视图 page and the word tree reaches that
// view and brings its tab forward: the frame routes by the popup's target, not its title.
TEST_F(MainFrameTest, EveryCommandOfTheMenuBarsViewPopupsReachesItsView) {
    const std::map<menu::Target, int> tabs = {{menu::Target::kKindPage, lefttab::kKindPage},
                                              {menu::Target::kTreeView, lefttab::kWordTree}};
    int routed = 0;
    for (const menu::Menu& popup : menu::MainMenu()) {
        const auto tab = tabs.find(popup.target);
        if (tab == tabs.end())
            continue;
        for (const cmd::Command* command : popup.items) {
            if (!command)
                continue;
            frame->View()->LeftTabs()->ShowPage(lefttab::kHome);
            EXPECT_TRUE(frame->OnCommand(command->id)) << command->label;
            EXPECT_EQ(frame->View()->LeftTabs()->currentIndex(), tab->second) << command->label;
            ++routed;
        }
    }
    EXPECT_EQ(routed, 14);
}

TEST_F(MainFrameTest, ClosingTheWindowAsksAboutTypedTextAndCancelKeepsItOpen) {
    QApplication::setQuitOnLastWindowClosed(false); // the suite's window opens again below
    ui::TestAnswers answers;
    CCBEditDbl* reading = frame->View()->ReadingView();
    reading->SetGbkText(CStr::FromUtf8("读"));
    EXPECT_TRUE(frame->close()) << "nothing typed: no question";
    EXPECT_TRUE(answers.UnsavedQuestions().empty());
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));

    reading->insertPlainText(QStringLiteral("写"));
    EXPECT_FALSE(frame->close()); // 取消
    EXPECT_TRUE(frame->isVisible());
    answers.QueueUnsaved(ui::UnsavedAnswer::Save); // then the save dialog, cancelled
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(answers.FileRequests().size(), 1u);
    EXPECT_EQ(reading->toPlainText(), QStringLiteral("写读"));

    answers.QueueUnsaved(ui::UnsavedAnswer::Discard);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(answers.UnsavedQuestions().size(), 3u);
    reading->SetGbkText(CStr());
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
}

TEST_F(MainFrameTest, CtrlSSavesAndCtrlMMarksTheReadingText) {
    CCBEditDbl* reading = frame->View()->ReadingView();
    frame->View()->RecordView()->setFocus();
    reading->SetGbkText(CStr::FromUtf8("天气"));
    QTest::keySequence(frame, QKeySequence(QStringLiteral("Ctrl+M")));
    QTextCursor cursor(reading->document());
    cursor.setPosition(1);
    EXPECT_NE(cursor.charFormat().foreground().color(), QColor(Qt::black));
    EXPECT_TRUE(cursor.charFormat().hasProperty(QTextFormat::ForegroundBrush));

    ui::TestAnswers answers; // the save dialog, cancelled
    QTest::keySequence(frame, QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_EQ(answers.FileRequests().size(), 1u);
    EXPECT_TRUE(answers.FileRequests()[0].save);
    EXPECT_EQ(frame->View()->LeftTabs()->currentIndex(), lefttab::kReading);
}

TEST_F(MainFrameTest, TheToolbarToggleHidesAllThreeBarsAndTheKeyBringsThemBack) {
    QAction* toggle = frame->Action(59392);
    ASSERT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(frame->menuBar()->isVisible());
    EXPECT_FALSE(frame->ToolBar()->isVisible());
    EXPECT_FALSE(frame->FindBox()->isVisible());
    auto* note = frame->findChild<QLabel*>(QStringLiteral("barsHiddenNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(QStringLiteral("Ctrl+Shift+T")));

    frame->View()->RecordView()->setFocus();
    QTest::keySequence(frame, QKeySequence(QStringLiteral("Ctrl+Shift+T")));
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(frame->menuBar()->isVisible());
    EXPECT_TRUE(frame->ToolBar()->isVisible());
    EXPECT_TRUE(frame->FindBox()->isVisible());
    EXPECT_FALSE(note->isVisible());

    frame->Action(59393)->trigger(); // 状态栏
    EXPECT_FALSE(frame->statusBar()->isVisible());
    frame->Action(59393)->trigger();
    EXPECT_TRUE(frame->statusBar()->isVisible());
}

// With the menu bar, toolbar and find box hidden every command key still runs its command.
TEST_F(MainFrameTest, CommandKeysWorkWhileTheBarsAreHidden) {
    QAction* toggle = frame->Action(59392);
    toggle->trigger();
    ASSERT_FALSE(frame->menuBar()->isVisible());
    CCBEditDbl* reading = frame->View()->ReadingView();
    const struct {
        const char* key;
        bool asksForAFile, save;
    } cases[] = {
        {"Ctrl+N", false, false},
        {"Ctrl+O", true, false},
        {"Ctrl+S", true, true},
        {"Ctrl+Shift+S", true, true},
    };
    for (const auto& c : cases) {
        frame->View()->LeftTabs()->ShowPage(lefttab::kHome);
        reading->setPlainText(QStringLiteral("旧的文字"));
        frame->View()->RecordView()->setFocus();
        ui::TestAnswers answers;                          // any file dialog, cancelled
        answers.QueueUnsaved(ui::UnsavedAnswer::Discard); // the typed text may go
        QTest::keySequence(frame, QKeySequence(QString::fromLatin1(c.key)));
        EXPECT_EQ(frame->View()->LeftTabs()->currentIndex(), lefttab::kReading) << c.key;
        ASSERT_EQ(answers.FileRequests().size(), c.asksForAFile ? 1u : 0u) << c.key;
        if (c.asksForAFile)
            EXPECT_EQ(answers.FileRequests()[0].save, c.save) << c.key;
        else
            EXPECT_TRUE(reading->toPlainText().isEmpty()) << c.key;
    }
    // Every command with a key lives on the window, not only in the hidden bars.
    int keyed = 0;
    for (QAction* popup : frame->menuBar()->actions())
        for (QAction* action : popup->menu()->actions())
            if (!action->shortcut().isEmpty()) {
                ++keyed;
                EXPECT_TRUE(frame->actions().contains(action)) << action->text().toStdString();
            }
    EXPECT_GE(keyed, 5);
    toggle->trigger();
    EXPECT_TRUE(frame->menuBar()->isVisible());
}

// A reading text that does not ship is told in the status bar, in one line, without a box.
TEST_F(MainFrameTest, AReadingTextThatDoesNotShipIsToldInTheStatusBar) {
    ui::TestAnswers answers;
    Q_EMIT frame->View()->HomePage()->pageLinkNotify(platform::ToGbk(QStringLiteral("雨巷")));
    const QString shown = frame->statusBar()->currentMessage();
    EXPECT_TRUE(shown.contains(QStringLiteral("雨巷"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("打开..."))) << shown.toStdString();
    EXPECT_TRUE(answers.Errors().empty());
    frame->statusBar()->clearMessage();
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("就绪"));
}

TEST_F(MainFrameTest, TheFontCommandReachesTheFiveViews) {
    ui::TestAnswers answers;
    QFont chosen(QStringLiteral("Noto Sans CJK SC"), 17);
    answers.QueueFont(chosen);
    frame->Action(32788)->trigger();
    ASSERT_EQ(answers.FontRequests().size(), 1u);
    CCBView* view = frame->View();
    for (QWidget* w : QList<QWidget*>{view->RecordView(), view->ReadingView(), view->Catalogue(),
                                      view->WordList(), view->WordTree()})
        EXPECT_EQ(w->font().pointSize(), 17) << w->objectName().toStdString();
    // A cancel changes nothing.
    frame->Action(32788)->trigger();
    EXPECT_EQ(view->WordTree()->font().pointSize(), 17);
}

TEST_F(MainFrameTest, TheSkinMenuListsTheSkinsAndAddsANewOneChecked) {
    QMenu* popup = frame->SkinPopup();
    ASSERT_NE(popup, nullptr);
    // "*" marks a checked item, "?" an item with an empty check box.
    const auto labels = [popup] {
        Q_EMIT popup->aboutToShow();
        QStringList out;
        for (QAction* a : popup->actions())
            out << (a->isChecked()     ? QStringLiteral("*")
                    : a->isCheckable() ? QStringLiteral("?")
                                       : QString()) +
                       a->text();
        return out;
    };
    const QStringList shipped = labels();
    ASSERT_GE(shipped.size(), 4); // three skins, then "增加 ..."
    EXPECT_EQ(shipped.last(), QStringLiteral("增加 ..."));
    // No stored name: the default skin is the one in use; the others are plain items.
    EXPECT_EQ(shipped.filter(QStringLiteral("*")), QStringList{QStringLiteral("*普通风格")});
    EXPECT_EQ(shipped.filter(QStringLiteral("?")).size(), 0);

    popup->actions().last()->trigger();
    const QStringList after = labels();
    const QString added = QStringLiteral("*新建皮肤%1").arg(shipped.size());
    EXPECT_TRUE(after.contains(added)) << after.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(after.filter(QStringLiteral("*")).size(), 1);
    EXPECT_EQ(after.filter(QStringLiteral("?")).size(), 0);
    EXPECT_EQ(after.last(), QStringLiteral("增加 ..."));

    // Choosing the first shipped skin again moves the check mark there.
    popup->actions().first()->trigger();
    EXPECT_TRUE(labels().first().startsWith(QLatin1Char('*')));
}

TEST_F(MainFrameTest, SpeakIsDisabledWithoutAnEngineAndItsTooltipSaysWhy) {
    QAction* speak = frame->Action(33001); // 朗读; the test run has no speech engine
    ASSERT_NE(speak, nullptr);
    EXPECT_FALSE(speak->isEnabled());
    EXPECT_TRUE(speak->toolTip().contains(QStringLiteral("没有可用的语音引擎")))
        << speak->toolTip().toStdString();
    EXPECT_TRUE(frame->ToolBar()->actions().contains(speak));
    EXPECT_EQ(speak->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
}

} // namespace

// A problem with the user's files is told in a place of its own in the status bar: lines told
// before the window existed too, and no menu prompt wipes it out.
TEST_F(MainFrameTest, ProblemsWithTheUsersFilesStayInTheStatusBar) {
    auto* note = frame->findChild<QLabel*>(QStringLiteral("userFilesNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), kToldBefore);

    const QString line = QStringLiteral("settings file /x is not a regular file; test");
    platform::TellUser(line);
    EXPECT_EQ(note->text(), line);
    EXPECT_TRUE(note->toolTip().contains(kToldBefore));
    frame->statusBar()->showMessage(QStringLiteral("a menu prompt"));
    frame->statusBar()->clearMessage();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), line);
}
