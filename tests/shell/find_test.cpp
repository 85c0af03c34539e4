// The find box as a dictionary's, on the bundled data: Enter on pinyin, a pattern or English
// shows the best match and steps on; a text that finds nothing says so and changes nothing; the
// keyboard stays in the box whatever the left view; Ctrl+L and Ctrl+F reach the box; back and
// forward go over the words shown; the box tells how many words match.
#include "platform/qtcore/gbk_text.h"
#include "platform/ui/dialogs.h"
#include "rules/cb_list_dbl.h"
#include "shell/find_box.h"
#include "shell/find_completer.h"
#include "shell/main_frame.h"
#include "shell/tab_view.h"
#include "shell/tool_commands.h"
#include "shell/view_container.h"
#include "test_window.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_view.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Command numbers as Frame()->Action() takes them. They must stay equal to the numbers the main
// window registers, or the tests below look up the wrong action.
constexpr int kExportMatches = 33002;
constexpr int kBack = 33006;
constexpr int kForward = 33007;

// One window serves every test here, so the find history, the words gone over and the focus carry
// over from one test to the next. A test therefore compares with values it has just read or
// searched itself, and must leave the window usable, with its bars showing, for those after it.
class FindTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window = new Window();
        ASSERT_TRUE(window->Loaded());
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    void SetUp() override {
        // A test that opened a window of its own leaves none active; shortcuts need this one to be.
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
        // A known tab and an empty message line, so that a check on either cannot pass on what the
        // test before left there.
        View()->LeftTabs()->ShowPage(lefttab::kHome);
        Frame()->statusBar()->clearMessage();
    }

    static CMainFrame* Frame() { return window->get(); }
    static CCBView* View() { return Frame()->View(); }
    static QLineEdit* Edit() { return Frame()->FindBox()->Combo()->lineEdit(); }
    // The word shown is read from the first line of the record, after its full-width colon: a line
    // "X：天气" gives "天气". Only the Chinese label is split this way, so the helper relies on the
    // interface being Chinese.
    static QString RecordWord() {
        const QString text = View()->RecordView()->toPlainText();
        return text.section(QLatin1Char('\n'), 0, 0).section(QStringLiteral("："), 1).trimmed();
    }
    // Types into the emptied box and presses Enter there, as a user would: the key goes to the
    // combo box, which has the focus for its line edit.
    static void Search(const QString& text) {
        TypeInto(Edit(), text);
        // Typing may have opened the completion list. It is closed first, so that Enter searches
        // the typed text and does not pick a line of the list.
        Frame()->FindBox()->Completer()->popup()->hide();
        QTest::keyClick(Frame()->FindBox()->Combo(), Qt::Key_Return);
    }
    // Turns an entry number, as Matches() returns it, into its word: column 0 of the detail list,
    // converted from GBK.
    static QString WordOf(int entry) {
        return platform::FromGbk(View()->DetailList().CellText(entry, 0).View());
    }

    static Window* window;
};

Window* FindTest::window = nullptr;

TEST_F(FindTest, EnterOnPinyinAPatternOrEnglishShowsTheBestMatchThenStepsOn) {
    for (const QString& text :
         {QStringLiteral("xihuan"), QStringLiteral("*下"), QStringLiteral("heaven")}) {
        // The expected order is asked from the box before the search. Two matches are the least
        // that let the second Enter show a step.
        const std::vector<int> matches = Frame()->FindBox()->Matches(text);
        ASSERT_GE(matches.size(), 2u) << text.toStdString();
        Search(text);
        EXPECT_EQ(RecordWord(), WordOf(matches[0])) << text.toStdString();
        // The same text again goes from matches[0] to matches[1] instead of starting over.
        Search(text);
        EXPECT_EQ(RecordWord(), WordOf(matches[1])) << text.toStdString();
        EXPECT_EQ(Frame()->FindBox()->History().first(), text);
    }
    // The loop compares the search only with Matches() itself and would pass with any ranking.
    // This pins the best match to a word known beforehand.
    EXPECT_EQ(WordOf(Frame()->FindBox()->Matches(QStringLiteral("xihuan"))[0]),
              QStringLiteral("喜欢"));
}

TEST_F(FindTest, ATextThatFindsNothingSaysSoAndChangesNothing) {
    View()->LeftTabs()->ShowPage(lefttab::kWordList);
    // A search that succeeds comes first, so the word, history and row read below are a real state
    // that a failed search could disturb.
    Search(QStringLiteral("天气"));
    const QString shown = RecordWord();
    const QStringList history = Frame()->FindBox()->History();
    const int row = View()->WordList()->currentIndex().row();
    for (const QString& text : {QStringLiteral("qqzzqq"), QStringLiteral("Ω")}) {
        Search(text);
        EXPECT_EQ(Frame()->statusBar()->currentMessage(),
                  QStringLiteral("没有找到「%1」").arg(text));
        EXPECT_EQ(RecordWord(), shown);
        EXPECT_EQ(Frame()->FindBox()->History(), history) << "not kept as a search";
        EXPECT_EQ(View()->WordList()->currentIndex().row(), row);
        EXPECT_EQ(View()->LeftTabs()->currentIndex(), lefttab::kWordList);
        EXPECT_EQ(Edit()->text(), text) << "the text stays for mending";
    }
}

TEST_F(FindTest, CharactersMixedWithOtherTextFindTheWordsOfTheirFirstCharacter) {
    // Neither plain characters nor plain pinyin. The test asks only that the word begins with 天,
    // not which one of them is shown, and that the history keeps the text as typed.
    Search(QStringLiteral("天xia"));
    EXPECT_TRUE(RecordWord().startsWith(QStringLiteral("天"))) << RecordWord().toStdString();
    EXPECT_EQ(Frame()->FindBox()->History().first(), QStringLiteral("天xia"));
}

TEST_F(FindTest, TheKeyboardStaysInTheBoxWhateverTheLeftViewAndEnterStepsThere) {
    for (const int tab : {lefttab::kReading, lefttab::kCatalogue, lefttab::kWordList,
                          lefttab::kWordTree, lefttab::kKindPage, lefttab::kHome}) {
        View()->LeftTabs()->ShowPage(tab);
        Search(QStringLiteral("的"));
        // Read after the search and not assumed, since the same text is searched on each tab and
        // the match shown may differ from pass to pass.
        const QString first = RecordWord();
        EXPECT_EQ(QApplication::focusWidget(), Frame()->FindBox()->Combo()) << "tab " << tab;
        // The key goes to whatever holds the focus, not to the box by name, so a focus that had
        // moved to the view would also show here as a missing step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_NE(RecordWord(), first) << "tab " << tab << ": Enter again steps";
        EXPECT_TRUE(RecordWord().startsWith(QStringLiteral("的")));
        EXPECT_EQ(QApplication::focusWidget(), Frame()->FindBox()->Combo()) << "tab " << tab;
    }
    // The view still selects the word found.
    View()->LeftTabs()->ShowPage(lefttab::kWordList);
    Search(QStringLiteral("天气"));
    const int row = View()->WordList()->currentIndex().row();
    // With no current item the row is -1, which must not reach CellText below.
    ASSERT_GE(row, 0);
    EXPECT_EQ(platform::FromGbk(View()->WordList()->CellText(row, 0).View()),
              QStringLiteral("天气"));
}

TEST_F(FindTest, CtrlLAndCtrlFPutTheKeyboardInTheBoxWithItsTextSelected) {
    for (const char* key : {"Ctrl+L", "Ctrl+F"}) {
        Frame()->FindBox()->Combo()->setEditText(QStringLiteral("天气"));
        View()->LeftTabs()->ShowPage(lefttab::kWordList);
        View()->WordList()->setFocus();
        // The focus has to start outside the box, otherwise the checks after the key would prove
        // nothing.
        ASSERT_EQ(QApplication::focusWidget(), View()->WordList());
        QTest::keySequence(View()->WordList(), QKeySequence(QString::fromLatin1(key)));
        EXPECT_EQ(QApplication::focusWidget(), Frame()->FindBox()->Combo()) << key;
        EXPECT_EQ(Edit()->selectedText(), QStringLiteral("天气")) << key;
    }
    // With the bars hidden the key brings them back.
    QAction* bars = Frame()->Action(59392);
    // The toggle is checked while the bars show, so this trigger hides them. Ctrl+L must then both
    // show the box and set the check mark again; a box shown alone would leave the menu out of
    // step.
    bars->trigger();
    ASSERT_FALSE(Frame()->FindBox()->isVisible());
    View()->WordList()->setFocus();
    QTest::keySequence(View()->WordList(), QKeySequence(QStringLiteral("Ctrl+L")));
    EXPECT_TRUE(Frame()->FindBox()->isVisible());
    EXPECT_TRUE(bars->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Frame()->FindBox()->Combo());
}

TEST_F(FindTest, TheKeyboardIsInTheBoxWhenTheWindowOpens) {
    // A new window is needed, because the earlier tests have moved the focus about in the shared
    // one.
    Window fresh;
    ASSERT_TRUE(fresh.Loaded());
    EXPECT_EQ(QApplication::focusWidget(), fresh->FindBox()->Combo());
}

TEST_F(FindTest, BackAndForwardGoOverTheWordsShownByKeyAndMouseButton) {
    // These three searches leave 天气, 学生, 喜欢 at the end of the trail. Words of earlier tests may
    // lie before them, so the test never goes back past 天气 and never expects the back command to
    // be disabled.
    Search(QStringLiteral("天气"));
    Search(QStringLiteral("学生"));
    Search(QStringLiteral("xihuan"));
    ASSERT_EQ(RecordWord(), QStringLiteral("喜欢"));
    QAction* back = Frame()->Action(kBack);
    QAction* forward = Frame()->Action(kForward);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_TRUE(Frame()->ToolBar()->actions().contains(back));

    QTest::keySequence(Edit(), QKeySequence(QStringLiteral("Alt+Left")));
    EXPECT_EQ(RecordWord(), QStringLiteral("学生"));
    EXPECT_EQ(QApplication::focusWidget(), Frame()->FindBox()->Combo());
    QTest::keySequence(Edit(), QKeySequence(QStringLiteral("Alt+Left")));
    EXPECT_EQ(RecordWord(), QStringLiteral("天气"));
    EXPECT_TRUE(forward->isEnabled());
    QTest::keySequence(Edit(), QKeySequence(QStringLiteral("Alt+Right")));
    EXPECT_EQ(RecordWord(), QStringLiteral("学生"));

    // The mouse's buttons, over any view of the window.
    QWidget* record = View()->RecordView()->viewport();
    QTest::mouseClick(record, Qt::BackButton);
    EXPECT_EQ(RecordWord(), QStringLiteral("天气"));
    // Two clicks go from 天气 over 学生 to 喜欢, the newest word, where the forward command becomes
    // disabled.
    QTest::mouseClick(record, Qt::ForwardButton);
    QTest::mouseClick(record, Qt::ForwardButton);
    EXPECT_EQ(RecordWord(), QStringLiteral("喜欢"));
    EXPECT_FALSE(forward->isEnabled());
    QTest::mouseClick(record, Qt::ForwardButton); // nothing ahead
    EXPECT_EQ(RecordWord(), QStringLiteral("喜欢"));

    // A word shown after going back drops the words ahead.
    back->trigger();
    // Going back has left 学生 current with 喜欢 ahead. The search puts 天气 in the place of 喜欢, so the
    // trail ends 天气, 学生, 天气 and one step back gives 学生.
    Search(QStringLiteral("天气"));
    EXPECT_FALSE(forward->isEnabled());
    back->trigger();
    EXPECT_EQ(RecordWord(), QStringLiteral("学生"));
}

TEST_F(FindTest, TheBoxTellsHowManyWordsMatch) {
    QLabel* count = Frame()->FindBox()->Count();
    Edit()->setFocus();
    Edit()->clear();
    // Real key clicks, so that the box hears the text as typed by a user; no Enter follows, as the
    // count belongs to typing and not to searching.
    QTest::keyClicks(Edit(), QStringLiteral("xian"));
    const size_t matches = Frame()->FindBox()->Matches(QStringLiteral("xian")).size();
    ASSERT_GT(matches, 1u);
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->text(), QStringLiteral("%1 个").arg(matches));
    Frame()->FindBox()->Completer()->popup()->hide();
    // An empty box hides the count altogether instead of showing a zero.
    Edit()->clear();
    EXPECT_FALSE(count->isVisible());
}

TEST_F(FindTest, TheExportKeyWorksFromTheBox) {
    Edit()->setFocus();
    Edit()->clear();
    QTest::keyClicks(Edit(), QStringLiteral("tianqi"));
    Frame()->FindBox()->Completer()->popup()->hide();
    // Must exist before the key is sent: it records the file request and, with no answer queued,
    // cancels it, so nothing is written.
    ui::TestAnswers answers; // cancels
    // The key is taken from the action, so the test holds if the shortcut changes. It is sent to
    // the line edit, which must let it through to the window's command.
    QTest::keySequence(Edit(), Frame()->Action(kExportMatches)->shortcut());
    EXPECT_EQ(answers.FileRequests().size(), 1u);
}

} // namespace
