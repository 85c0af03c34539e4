// The view container on the bundled data: what a search, a pick or a link shows where.
#include "drawn/cb_test.h"
#include "drawn/practice_panes.h"
#include "fixture.h"
#include "pages/dom.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/skin/skin_file.h"
#include "platform/ui/dialogs.h"
#include "rules/cb_list_dbl.h"
#include "shell/tab_view.h"
#include "shell/view_container.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_dir.h"
#include "views/cb_tree_view.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <vector>

namespace {

CStr Utf8(const char* text) {
    return CStr::FromUtf8(text);
}

QByteArray Bytes(const CStr& text) {
    return QByteArray(text.Text(), text.Length());
}

// One filled container for the whole suite: filling every view takes a while.
class ContainerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        skinDir = new QTemporaryDir();
        skin = new CSkinFile();
        skin->Open(skinDir->filePath(QStringLiteral("test.skn")));
        view = new CCBView(skin);
        view->resize(840, 600);
        view->Create();
        view->show();
        QSignalSpy loaded(view, &CCBView::pagesLoaded);
        ASSERT_TRUE(loaded.wait(20000));
    }
    static void TearDownTestSuite() {
        delete view;
        view = nullptr;
        skin->Close(false);
        delete skin;
        delete skinDir;
    }

    // The words of the detail list beginning with `prefix`, in table order.
    static std::vector<CStr> WordsBeginningWith(const CStr& prefix) {
        std::vector<CStr> words;
        const CCBListDbl& rows = view->DetailList();
        for (int r = 0; r < rows.RowCount(); ++r) {
            const CStr word = rows.CellText(r, 0);
            if (word.StartsWith(prefix))
                words.push_back(word);
        }
        return words;
    }
    static QString RecordText() { return view->RecordView()->toPlainText(); }
    // The word the record view shows: its first line reads "词语：" and the word.
    static QString RecordWord() {
        return RecordText()
            .section(QLatin1Char('\n'), 0, 0)
            .section(QStringLiteral("："), 1)
            .trimmed();
    }
    static QString Text(const CStr& gbk) { return platform::FromGbk(Bytes(gbk)); }

    static QTemporaryDir* skinDir;
    static CSkinFile* skin;
    static CCBView* view;
};

QTemporaryDir* ContainerTest::skinDir = nullptr;
CSkinFile* ContainerTest::skin = nullptr;
CCBView* ContainerTest::view = nullptr;

TEST_F(ContainerTest, FillsEveryListBeforeShowingAndStartsOnTheFirstRecord) {
    EXPECT_EQ(view->DetailList().RowCount(), CWordTable::kEntries);
    EXPECT_EQ(view->WordList()->RowCount(), CWordTable::kEntries);
    EXPECT_GT(view->Catalogue()->topLevelItemCount(), 0);
    EXPECT_EQ(view->LeftTabs()->count(), 9);
    EXPECT_EQ(view->RightTabs()->count(), 4);
    EXPECT_EQ(view->LeftTabs()->tabText(8), QStringLiteral("中华字词经"));
    EXPECT_EQ(view->RightTabs()->tabText(3), QStringLiteral("动态测试"));
    EXPECT_TRUE(view->ReadingView()->WrapOn());
    EXPECT_FALSE(view->RecordView()->WrapOn());
}

TEST_F(ContainerTest, SearchingOneCharacterTwiceStepsThroughItsWordsInTheCurrentLeftView) {
    const CStr de = Utf8("的");
    const std::vector<CStr> words = WordsBeginningWith(de);
    ASSERT_GE(words.size(), 2u);
    view->LeftTabs()->ShowPage(lefttab::kWordList);
    // Another character first: the search for 的 then starts at the top of its words.
    view->ShowWordEverywhere(Utf8("天"));
    for (int i = 0; i < 2; ++i) {
        view->ShowWordEverywhere(de);
        const CStr& word = words[static_cast<size_t>(i)];
        EXPECT_EQ(RecordWord(), Text(word));
        const std::vector<int> selected = view->WordList()->SelectedRows();
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(view->WordList()->CellText(selected[0], 0), word);
    }
}

TEST_F(ContainerTest, SearchInTheTreeTabSelectsTheWholeWordFound) {
    view->LeftTabs()->ShowPage(lefttab::kWordTree);
    view->WordTree()->BuildWordTree(CWordTable::kEntries);
    const CStr found = view->ShowWord(Utf8("天"));
    ASSERT_FALSE(found.IsEmpty());
    view->ShowWordEverywhere(found);
    QTreeWidgetItem* current = view->WordTree()->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(view->WordTree()->LabelOf(current).Mid(0, 4), found);
}

TEST_F(ContainerTest, UnknownTextChangesNothing) {
    const QString before = RecordText();
    EXPECT_TRUE(view->ShowWord(Utf8("Ω")).IsEmpty());
    view->ShowWordEverywhere(Utf8("Ω"));
    EXPECT_EQ(RecordText(), before);
}

TEST_F(ContainerTest, AMinorCategoryListsItsWordsInTheRecordView) {
    view->LeftTabs()->ShowPage(lefttab::kCatalogue);
    CCBTreeDir* catalogue = view->Catalogue();
    QTreeWidgetItem* root = catalogue->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    QTreeWidgetItem* major = root->child(0);
    ASSERT_NE(major, nullptr);
    QTreeWidgetItem* minor = major->child(0);
    ASSERT_NE(minor, nullptr);
    ASSERT_GT(minor->childCount(), 0);
    catalogue->setCurrentItem(minor);
    QString expected;
    for (int i = 0; i < minor->childCount(); ++i)
        expected += platform::FromGbk(catalogue->LabelOf(minor->child(i)).Mid(0, 4).View()) +
                    QLatin1Char('\n');
    EXPECT_EQ(RecordText().toStdString(), expected.toStdString());

    // A word of it shows its own record.
    catalogue->setCurrentItem(minor->child(0));
    const CStr word = catalogue->LabelOf(minor->child(0)).Mid(0, 4);
    EXPECT_EQ(RecordWord(), Text(word));
}

TEST_F(ContainerTest, ASelectionInTheWordListShowsItsRecord) {
    view->LeftTabs()->ShowPage(lefttab::kWordList);
    view->WordList()->SelectRow(5);
    const CStr word = view->WordList()->CellText(5, 0);
    EXPECT_EQ(RecordWord(), Text(word));
}

TEST_F(ContainerTest, HomeLinksSwitchTabsOrOpenAReadingText) {
    ui::TestAnswers answers;
    view->LeftTabs()->ShowPage(lefttab::kHome);
    Q_EMIT view->HomePage()->pageLinkNotify(platform::ToGbk(QStringLiteral("树形视图")));
    EXPECT_EQ(view->LeftTabs()->currentIndex(), lefttab::kWordTree);

    // The reading texts that ship open in the reading tab.
    const struct {
        const char* name;
        const char* words;
    } shipped[] = {{"关雎", "关关雎鸠"}, {"鱼我所欲也", "舍生而取义"}, {"桃花源记", "晋太元中"}};
    for (const auto& text : shipped) {
        view->LeftTabs()->ShowPage(lefttab::kHome);
        Q_EMIT view->HomePage()->pageLinkNotify(platform::ToGbk(QString::fromUtf8(text.name)));
        EXPECT_EQ(view->LeftTabs()->currentIndex(), lefttab::kReading) << text.name;
        EXPECT_TRUE(view->ReadingView()->toPlainText().contains(QString::fromUtf8(text.words)))
            << text.name;
    }

    // Typed text is not replaced without a question: 取消 keeps it, 不保存 opens the text.
    view->LeftTabs()->ShowPage(lefttab::kHome);
    view->ReadingView()->insertPlainText(QStringLiteral("笔记"));
    Q_EMIT view->HomePage()->pageLinkNotify(platform::ToGbk(QStringLiteral("关雎")));
    EXPECT_EQ(view->LeftTabs()->currentIndex(), lefttab::kReading);
    EXPECT_TRUE(view->ReadingView()->toPlainText().startsWith(QStringLiteral("笔记")));
    answers.QueueUnsaved(ui::UnsavedAnswer::Discard);
    Q_EMIT view->HomePage()->pageLinkNotify(platform::ToGbk(QStringLiteral("关雎")));
    EXPECT_FALSE(view->ReadingView()->toPlainText().contains(QStringLiteral("笔记")));
    EXPECT_EQ(answers.UnsavedQuestions().size(), 2u);

    // A text that does not ship (the first tab's caption is taken as a reading-text name too)
    // opens nothing and shows no box: one status line says so and points to 打开....
    const QString before = view->ReadingView()->toPlainText();
    QSignalSpy notes(view, &CCBView::statusNote);
    for (const char* name : {"雨巷", "热爱生命（节选）", "开始"}) {
        view->LeftTabs()->ShowPage(lefttab::kHome);
        Q_EMIT view->HomePage()->pageLinkNotify(platform::ToGbk(QString::fromUtf8(name)));
        EXPECT_EQ(view->LeftTabs()->currentIndex(), lefttab::kHome) << name;
        ASSERT_FALSE(notes.isEmpty()) << name;
        const QString note = notes.takeLast().at(0).toString();
        EXPECT_TRUE(note.contains(QString::fromUtf8(name))) << note.toStdString();
        EXPECT_TRUE(note.contains(QStringLiteral("打开..."))) << note.toStdString();
        EXPECT_FALSE(note.contains(QLatin1Char('\n')));
    }
    EXPECT_EQ(view->ReadingView()->toPlainText(), before);
    EXPECT_TRUE(answers.Errors().empty());
}

// The timed test counts only words someone could see: it ticks while its tab is in front and
// the window is not minimised, with limits from the size it has when it comes into view.
TEST_F(ContainerTest, TheTimedTestRunsOnlyWhileItsTabIsShown) {
    CCBTest* test = view->TestPane()->TestView();
    CTestPractice& practice = test->Practice();
    CTabView* tabs = view->RightTabs();
    const int testTab = tabs->indexOf(view->TestPane());
    ASSERT_GE(testTab, 0);
    tabs->ShowPage(0);
    ASSERT_FALSE(test->isVisible());
    // Hidden: no tick, however long.
    const auto seen = practice.seenCount;
    EXPECT_FALSE(test->Timer()->isActive());
    QTest::qWait(CCBTest::kTickMs + 300);
    EXPECT_EQ(practice.seenCount, seen);
    EXPECT_EQ(practice.slots[0].key, 0u);

    // First shown: the limits follow the size it is shown at, and it ticks.
    tabs->ShowPage(testTab);
    ASSERT_TRUE(test->isVisible());
    CellGrid fitted = test->grid;
    fitted.Fit(static_cast<float>(test->width()), static_cast<float>(test->height()));
    ASSERT_GT(fitted.rows, 0);
    EXPECT_EQ(practice.rowLimit, std::min(fitted.rows, CPracticeTable::kSlots));
    EXPECT_EQ(practice.columnLimit, std::min(fitted.columns, CPracticeTable::kSlots));
    EXPECT_TRUE(test->Timer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(practice.seenCount > seen, 3 * CCBTest::kTickMs);

    // Minimised, then restored.
    view->showMinimized();
    EXPECT_FALSE(test->Timer()->isActive());
    view->showNormal();
    EXPECT_TRUE(test->Timer()->isActive());

    // Another tab in front again: the test stands still.
    tabs->ShowPage(0);
    EXPECT_FALSE(test->Timer()->isActive());
    const auto later = practice.seenCount;
    QTest::qWait(CCBTest::kTickMs + 300);
    EXPECT_EQ(practice.seenCount, later);
}

TEST_F(ContainerTest, AClickedCharacterShowsItsFirstWordAndFindsItInTheReadingText) {
    view->LeftTabs()->ShowPage(lefttab::kReading);
    const std::vector<CStr> words = WordsBeginningWith(Utf8("的"));
    ASSERT_GE(words.size(), 2u);
    const CStr& found = words.front();
    view->ReadingView()->SetGbkText(CStr::FromBytes(platform::ToGbk(
        Text(found) + QStringLiteral("为公，") + Text(found) + QStringLiteral("。"))));
    view->ShowWord(Utf8("地")); // a search for another character before
    Q_EMIT view->ReadingView()->characterClicked(platform::ToGbk(QStringLiteral("的")));
    EXPECT_EQ(RecordWord(), Text(found));
    EXPECT_EQ(view->ReadingView()->SelectionBytes(), std::make_pair(0, 4));
    // The same character again moves on to the next word beginning with it.
    Q_EMIT view->ReadingView()->characterClicked(platform::ToGbk(QStringLiteral("的")));
    EXPECT_EQ(RecordWord(), Text(words[1]));
}

// A container of its own, picked from before its pages have loaded: they load in the running
// loop, once the window has shown.
class ContainerBeforePagesTest : public ::testing::Test {
protected:
    ContainerBeforePagesTest() {
        skin.Open(skinDir.filePath(QStringLiteral("test.skn")));
        view = std::make_unique<CCBView>(&skin);
        view->resize(840, 600);
        view->Create();
        view->show();
    }
    ~ContainerBeforePagesTest() override {
        view.reset();
        skin.Close(false);
    }

    void WaitForPages() {
        QSignalSpy loaded(view.get(), &CCBView::pagesLoaded);
        ASSERT_TRUE(loaded.wait(20000));
    }
    QString RecordWord() const {
        return view->RecordView()
            ->toPlainText()
            .section(QLatin1Char('\n'), 0, 0)
            .section(QStringLiteral("："), 1)
            .trimmed();
    }
    // The word field of the word page's document.
    QString PageWord() {
        CDomNode field = view->WordPage()->Document().Document()->GetElementById("main");
        return platform::FromGbk(Bytes(field.FirstChild().FirstChild().LastChild().InnerText()))
            .trimmed();
    }
    // Whether the word page's browser comes to show `expected` in its word field (asked from
    // the world the page view's own scripts run in: the page's scripts are off).
    bool BrowserShowsWord(const QString& expected) {
        QString shown;
        return QTest::qWaitFor(
            [&] {
                bool answered = false;
                view->WordPage()->Browser()->page()->runJavaScript(
                    QStringLiteral("document.getElementById('main').rows[0].cells[1].textContent"),
                    QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
                        shown = value.toString().trimmed();
                        answered = true;
                    });
                return QTest::qWaitFor([&] { return answered; }, 2000) && shown == expected;
            },
            20000);
    }

    QTemporaryDir skinDir;
    CSkinFile skin;
    std::unique_ptr<CCBView> view;
};

TEST_F(ContainerBeforePagesTest, ASearchStandsWhenTheWordPageLoadsAndThePageShowsItsWord) {
    ASSERT_FALSE(view->WordPage()->Document().HasDocument());
    const CStr word = view->DetailList().CellText(100, 0);
    view->LeftTabs()->ShowPage(lefttab::kWordList);
    view->ShowWordEverywhere(word);
    ASSERT_EQ(RecordWord(), platform::FromGbk(Bytes(word)));

    WaitForPages();
    EXPECT_EQ(RecordWord(), platform::FromGbk(Bytes(word)));
    EXPECT_EQ(view->CurrentWord(), word);
    const std::vector<int> selected = view->WordList()->SelectedRows();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(view->WordList()->CellText(selected[0], 0), word);
    EXPECT_EQ(PageWord(), platform::FromGbk(Bytes(word)));
    EXPECT_TRUE(BrowserShowsWord(platform::FromGbk(Bytes(word))));
}

TEST_F(ContainerBeforePagesTest, ACategoryListingStandsAndThePageShowsTheFirstWord) {
    QTreeWidgetItem* minor = view->Catalogue()->topLevelItem(0)->child(0)->child(0);
    ASSERT_NE(minor, nullptr);
    view->LeftTabs()->ShowPage(lefttab::kCatalogue);
    view->Catalogue()->setCurrentItem(minor);
    const QString listing = view->RecordView()->toPlainText();
    ASSERT_TRUE(listing.startsWith(
        platform::FromGbk(view->Catalogue()->LabelOf(minor->child(0)).Mid(0, 4).View())));

    WaitForPages();
    EXPECT_EQ(view->RecordView()->toPlainText(), listing);
    EXPECT_EQ(PageWord(), platform::FromGbk(Bytes(view->DetailList().CellText(0, 0))));
}

} // namespace
