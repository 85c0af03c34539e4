// What this program adds to the main window, on the bundled data: the completer under the find
// box, 朗读, the exports and the progress kept between runs.
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"
#include "drawn/practice_panes.h"
#include "fixture.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/qtcore/settings.h"
#include "platform/skin/skin_file.h"
#include "platform/speech/speaker.h"
#include "platform/ui/dialogs.h"
#include "platform/utf8.h"
#include "progress/kept_progress.h"
#include "rules/catalogue.h"
#include "rules/word_export.h"
#include "scratch_mount.h"
#include "shell/find_box.h"
#include "shell/find_completer.h"
#include "shell/main_frame.h"
#include "shell/tool_commands.h"
#include "shell/view_container.h"
#include "test_window.h"
#include "ui/popup_menu.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_dir.h"
#include "views/cb_tree_view.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// One id names a command wherever it is offered: Frame()->Action finds it for the menu, toolbar
// and shortcut, and a view's Popup()->Trigger takes the same number.
constexpr int kSpeak = 33001;
constexpr int kExportMatches = 33002;
constexpr int kExportWords = 33003;
constexpr int kKeepProgress = 33004;

// The lines of a UTF-8 text file, each split at its tabs; empty when it is not UTF-8.
std::vector<QStringList> TsvRows(const QString& path) {
    // A file that cannot be opened also gives no rows, so callers check the number of rows before
    // they index into them.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (!platform::IsValidUtf8(bytes.toStdString()))
        return {};
    // Skipping empty lines drops the piece after the last line end. The split at tabs keeps empty
    // cells, so a row with a blank field still has its full number of cells.
    std::vector<QStringList> rows;
    for (const QString& line :
         QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows.push_back(line.split(QLatin1Char('\t')));
    return rows;
}

// One window for the suite, with a stand-in speech engine that has a Chinese voice.
class ToolCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The voice is made before the window and deleted after it, so that it exists for as long
        // as the window may speak. Both are shared by the suite: find box text, history and status
        // bar carry over from one test to the next.
        voice = new speech::TestSpeech(true);
        window = new Window();
        ASSERT_TRUE(window->Loaded());
    }
    static void TearDownTestSuite() {
        delete window;
        delete voice;
    }

    static CMainFrame* Frame() { return window->get(); }
    static CCBView* View() { return Frame()->View(); }
    static QLineEdit* Edit() { return Frame()->FindBox()->Combo()->lineEdit(); }
    static CFindCompleter* Completer() { return Frame()->FindBox()->Completer(); }
    // Types `text` into an emptied find box, as a user would: keys for ASCII, the commit of an
    // input method for Chinese and tone marks.
    static void Type(const QString& text) { TypeInto(Edit(), text); }
    // Takes the first line of the record view and returns what follows its first full-width colon,
    // trimmed. A line without that colon gives an empty string, so comparisons with a word fail
    // instead of matching a label.
    static QString RecordWord() {
        const QString text = View()->RecordView()->toPlainText();
        return text.section(QLatin1Char('\n'), 0, 0).section(QStringLiteral("："), 1).trimmed();
    }
    QString OutputPath(const char* name) const { return out.filePath(QString::fromUtf8(name)); }

    static speech::TestSpeech* voice;
    static Window* window;
    // Not static, unlike the window: each test gets an empty folder of its own, and no export can
    // be mistaken for one left by an earlier test.
    QTemporaryDir out;
};

speech::TestSpeech* ToolCommandsTest::voice = nullptr;
Window* ToolCommandsTest::window = nullptr;

TEST_F(ToolCommandsTest, TheCompleterListsPinyinMatchesBestFirstWithPinyinAndEnglish) {
    Type(QStringLiteral("xue"));
    ASSERT_TRUE(Completer()->popup()->isVisible());
    // The model pointer is read once and used after each later Type, so the popup has to keep this
    // model and change its contents.
    const QAbstractItemModel* rows = Completer()->popup()->model();
    ASSERT_GT(rows->rowCount(), 0);
    EXPECT_TRUE(rows->index(0, 0).data().toString().startsWith(QStringLiteral("学")))
        << rows->index(0, 0).data().toString().toStdString();

    Type(QStringLiteral("tiānqì"));
    ASSERT_GT(rows->rowCount(), 0);
    EXPECT_EQ(rows->index(0, CMatchModel::kWord).data().toString(), QStringLiteral("天气"));
    EXPECT_EQ(rows->index(0, CMatchModel::kPinyin).data().toString(), QStringLiteral("tiān qì"));
    EXPECT_FALSE(rows->index(0, CMatchModel::kEnglish).data().toString().isEmpty());
    EXPECT_FALSE(Completer()->popup()->currentIndex().isValid()) << "no row chosen by itself";
    // A real word has no colour of its own; the virtual pair below does have one, and that is how
    // the two are told apart here.
    EXPECT_FALSE(rows->index(0, CMatchModel::kPinyin).data(Qt::ForegroundRole).isValid());

    // 的目 pairs 的 with the head of 目的: no word, and the list says so; the word itself stays
    // bare, since choosing the row searches for it.
    Type(QStringLiteral("的目"));
    ASSERT_GT(rows->rowCount(), 0);
    EXPECT_EQ(rows->index(0, CMatchModel::kWord).data().toString(), QStringLiteral("的目"));
    EXPECT_TRUE(rows->index(0, CMatchModel::kPinyin)
                    .data()
                    .toString()
                    .endsWith(CMatchModel::VirtualMark()));
    EXPECT_TRUE(rows->index(0, CMatchModel::kWord).data(Qt::ForegroundRole).isValid());

    Type(QStringLiteral("*下"));
    // The lower bound keeps the loop from passing on an empty or nearly empty list.
    ASSERT_GT(rows->rowCount(), 3);
    for (int r = 0; r < rows->rowCount(); ++r)
        ASSERT_TRUE(rows->index(r, 0).data().toString().endsWith(QStringLiteral("下")));
    // Closes the list, since the next test uses the same window.
    QTest::keyClick(Completer()->popup(), Qt::Key_Escape);
}

TEST_F(ToolCommandsTest, EnterSearchesForTheTypedTextUnlessARowIsChosen) {
    // Enter alone: the plain search for the text, list open or not.
    Type(QStringLiteral("天"));
    ASSERT_TRUE(Completer()->popup()->isVisible());
    // Keys go to the popup and not to the line edit, because the open list is what receives them
    // first.
    QTest::keyClick(Completer()->popup(), Qt::Key_Return);
    EXPECT_FALSE(Completer()->popup()->isVisible());
    EXPECT_TRUE(RecordWord().startsWith(QStringLiteral("天"))) << RecordWord().toStdString();
    EXPECT_EQ(Frame()->FindBox()->History().first(), QStringLiteral("天"));

    // A row chosen with the keys: its word is searched for, as if it had been typed.
    Type(QStringLiteral("tianqi"));
    ASSERT_TRUE(Completer()->popup()->isVisible());
    QTest::keyClick(Completer()->popup(), Qt::Key_Down);
    QTest::keyClick(Completer()->popup(), Qt::Key_Return);
    EXPECT_EQ(RecordWord(), QStringLiteral("天气"));
    EXPECT_EQ(Frame()->FindBox()->History().first(), QStringLiteral("天气"));
    // Choosing a row both fills the box and searches; together they must leave one history entry
    // for the word, not two.
    EXPECT_EQ(Frame()->FindBox()->History().count(QStringLiteral("天气")), 1);
    EXPECT_EQ(Edit()->text(), QStringLiteral("天气"));

    // A click on a row does the same.
    Type(QStringLiteral("xuesheng"));
    ASSERT_TRUE(Completer()->popup()->isVisible());
    const QModelIndex first = Completer()->popup()->model()->index(0, 0);
    // The signal is emitted by hand in place of a mouse click, so this covers what follows the
    // choice and not the hit on the row.
    Q_EMIT Completer()->activated(first);
    EXPECT_EQ(RecordWord(), QStringLiteral("学生"));
}

TEST_F(ToolCommandsTest, AKeyThatLeavesTheMatchesAsTheyWereKeepsTheListAndLetsTheRowGo) {
    Type(QStringLiteral("tian"));
    ASSERT_TRUE(Completer()->popup()->isVisible());
    // A copy, so that it still holds the old matches after the next keys.
    const std::vector<int> before = Completer()->Matches();
    QTest::keyClick(Completer()->popup(), Qt::Key_Down);
    ASSERT_TRUE(Completer()->popup()->currentIndex().isValid());
    // The spy starts after the first listing, so it counts only what the later keys cause: 0 after
    // the space, then 1 in all after the Q.
    QSignalSpy reset(Completer()->Model(), &QAbstractItemModel::modelReset);
    // A space at the end: the same trimmed text, the same matches.
    QTest::keyClick(Completer()->popup(), Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(Edit()->text(), QStringLiteral("tian "));
    EXPECT_EQ(Completer()->Matches(), before);
    EXPECT_EQ(reset.count(), 0) << "the list is not rebuilt for the same matches";
    EXPECT_TRUE(Completer()->popup()->isVisible());
    EXPECT_FALSE(Completer()->popup()->currentIndex().isValid()) << "Enter searches the text";

    // The text is now "tian q", which differs after trimming too, so the list has to be rebuilt,
    // and just once.
    QTest::keyClick(Completer()->popup(), Qt::Key_Q);
    EXPECT_EQ(reset.count(), 1) << "other matches are listed";
    QTest::keyClick(Completer()->popup(), Qt::Key_Escape);
}

TEST_F(ToolCommandsTest, ACategoryExportsOneUtf8TsvRowPerWord) {
    CCBTreeDir* catalogue = View()->Catalogue();
    const CLabelTree& tree = catalogue->Tree();
    // The first minor category with words.
    int category = -1;
    // Stops at the first word node and takes its parent. With no word in the tree category stays
    // -1, which the assertion after the loop catches.
    for (int n = 0; n < tree.Size() && category < 0; ++n)
        if (tree.At(n).data == kCatalogueWord)
            category = tree.At(n).parent;
    ASSERT_GE(category, 0);
    catalogue->setCurrentItem(catalogue->ItemOfNode(category));
    // The expected words come straight from the tree. More than one is required, so that the
    // comparison by index below also checks their order.
    const std::vector<CStr> words = CategoryWords(tree, category);
    ASSERT_GT(words.size(), 1u);

    ui::TestAnswers answers;
    // The answer is queued before the command, because the file dialog has come and gone by the
    // time Trigger returns.
    answers.QueueFile(OutputPath("category.tsv"));
    ASSERT_TRUE(catalogue->Popup()->Trigger(kExportWords));
    ASSERT_EQ(answers.FileRequests().size(), 1u);
    // The dialog starts from a name made of the category's label and the .tsv ending.
    EXPECT_TRUE(answers.FileRequests()[0].start.endsWith(
        platform::FromGbk(tree.At(category).label.View()) + QStringLiteral(".tsv")));
    const std::vector<QStringList> rows = TsvRows(OutputPath("category.tsv"));
    ASSERT_EQ(rows.size(), words.size());
    const QString categoryName = platform::FromGbk(tree.At(category).label.View());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Asserted, not just expected, because the lines below index up to cell 5. The last cell
        // is compared whole, so a carriage return left at the end of a row would fail there.
        ASSERT_EQ(rows[i].size(), 6) << rows[i].join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(rows[i][0], platform::FromGbk(words[i].View()));
        EXPECT_FALSE(rows[i][1].isEmpty());
        EXPECT_TRUE(rows[i][4].endsWith(categoryName)) << rows[i][4].toStdString();
        // A category of words holds no virtual entry.
        EXPECT_EQ(rows[i][5], QString::fromUtf8(kWordKind));
    }
    // One message per export, and it gives the number of words written.
    ASSERT_EQ(answers.Messages().size(), 1u);
    EXPECT_TRUE(answers.Messages()[0].text.contains(QString::number(words.size())));
    EXPECT_TRUE(answers.Errors().empty());
}

TEST_F(ToolCommandsTest, TheWordListTheTreeAndTheMatchesExportTheirWords) {
    ui::TestAnswers answers;
    // The word list: every row, in the order shown.
    answers.QueueFile(OutputPath("list.csv"));
    ASSERT_TRUE(View()->WordList()->Popup()->Trigger(kExportWords));
    QFile csv(OutputPath("list.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Each row, the last included, ends in CR LF and there is no heading line: three rows would
    // give three line ends.
    EXPECT_EQ(csv.readAll().count("\r\n"), View()->WordList()->RowCount());

    // A branch of the word tree: the word and those below it.
    CCBTreeView* tree = View()->WordTree();
    ASSERT_TRUE(tree->OnCommand(32793)); // 常用3500字
    // The branch is the first child of the first top node, so the test names no word of the
    // bundled data.
    const int branch = tree->Tree().At(tree->Tree().Tops().front()).children.front();
    tree->setCurrentItem(tree->ItemOfNode(branch));
    answers.QueueFile(OutputPath("branch.tsv"));
    ASSERT_TRUE(tree->Popup()->Trigger(kExportWords));
    const std::vector<QStringList> rows = TsvRows(OutputPath("branch.tsv"));
    ASSERT_FALSE(rows.empty());
    // The label is GBK, where a Chinese character takes two bytes, so the four bytes cut from its
    // start are a word of two characters. The branch's own word has to come before those below it.
    EXPECT_EQ(rows.front().front(),
              platform::FromGbk(tree->Tree().At(branch).label.Mid(0, 4).View()));

    // The find box's matches.
    Frame()->FindBox()->Combo()->setEditText(QStringLiteral("*下"));
    // The box is filled without key presses here, so the export has to work from its text and not
    // from an open list.
    answers.QueueFile(OutputPath("matches.tsv"));
    Frame()->Action(kExportMatches)->trigger();
    const std::vector<QStringList> matches = TsvRows(OutputPath("matches.tsv"));
    ASSERT_GT(matches.size(), 3u);
    for (const QStringList& row : matches)
        EXPECT_TRUE(row.front().endsWith(QStringLiteral("下"))) << row.front().toStdString();

    // A cancelled dialog writes nothing and says nothing more.
    const size_t messages = answers.Messages().size();
    Frame()->Action(kExportMatches)->trigger();
    EXPECT_EQ(answers.Messages().size(), messages);
    EXPECT_TRUE(answers.Errors().empty());
}

TEST_F(ToolCommandsTest, TheExportKeyWorksWhileTheListUnderTheBoxIsOpen) {
    Type(QStringLiteral("tianqi"));
    ASSERT_TRUE(Completer()->popup()->isVisible());
    ui::TestAnswers answers; // cancels
    // Sent to the popup, which holds the keyboard while it is open: the shortcut must get through
    // it to the window, and the list must close.
    QTest::keySequence(Completer()->popup(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    EXPECT_EQ(answers.FileRequests().size(), 1u);
    EXPECT_FALSE(Completer()->popup()->isVisible());
}

TEST_F(ToolCommandsTest, SpeakSaysTheCurrentWordFromTheMenuTheToolbarTheKeyAndTheRecordView) {
    QAction* speak = Frame()->Action(kSpeak);
    ASSERT_NE(speak, nullptr);
    EXPECT_TRUE(speak->isEnabled());
    EXPECT_TRUE(Frame()->ToolBar()->actions().contains(speak));
    Frame()->FindBox()->Combo()->setEditText(QStringLiteral("天气"));
    // Setting the text alone searches for nothing; this call makes 天气 the current word that the
    // speak command will say.
    Frame()->FindBox()->FindFromBox();
    ASSERT_EQ(RecordWord(), QStringLiteral("天气"));

    // The voice is shared by the suite and may already have spoken, so the three sayings are
    // counted from here.
    const qsizetype before = voice->Said().size();
    speak->trigger();
    // Focus leaves the find box, so the key is tried from the text view. The toolbar needs no
    // trigger of its own, as it holds the very action triggered above.
    View()->RecordView()->setFocus();
    QTest::keySequence(Frame(), QKeySequence(QStringLiteral("Ctrl+R")));
    ASSERT_TRUE(View()->RecordView()->Popup()->Trigger(kSpeak));
    ASSERT_EQ(voice->Said().size(), before + 3);
    for (qsizetype i = before; i < voice->Said().size(); ++i)
        EXPECT_EQ(voice->Said()[i], QStringLiteral("天气"));
    // At the end of the text views' popup, after its own items.
    const QList<QAction*> items = View()->RecordView()->Popup()->Menu()->actions();
    EXPECT_EQ(items.last()->data().toInt(), kSpeak);
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
}

TEST_F(ToolCommandsTest, AFailedPlaybackIsToldInTheStatusBarForEachSay) {
    QAction* speak = Frame()->Action(kSpeak);
    QStatusBar* status = Frame()->statusBar();
    status->clearMessage();
    // The failure stays set until it is replaced; the empty string further down makes playback
    // succeed again.
    voice->FailPlayback(QStringLiteral("no sound output"));
    speak->trigger();
    const QString told = status->currentMessage();
    EXPECT_TRUE(told.contains(QStringLiteral("朗读失败"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("no sound output"))) << told.toStdString();
    // Removes the first failure's text, so that it cannot be taken for the outcome of the second
    // say.
    status->clearMessage();
    voice->FailPlayback(QString());
    speak->trigger();
    // With nothing to tell, the bar reads 就绪 and not an empty string.
    EXPECT_EQ(status->currentMessage(), QStringLiteral("就绪")) << "a good say tells nothing";
}

TEST_F(ToolCommandsTest, TheToolsPopupHoldsTheAddedCommands) {
    QMenu* tools = nullptr;
    for (QAction* a : Frame()->menuBar()->actions())
        if (a->text() == QStringLiteral("工具(&T)"))
            tools = a->menu();
    ASSERT_NE(tools, nullptr);
    QStringList labels;
    for (QAction* a : tools->actions())
        labels << a->text();
    // A separator is an action without text, so the empty string in the expected list stands for
    // the line between the exports and the check item.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("朗读"), QStringLiteral("导出查找结果..."),
                                   QString(), QStringLiteral("保留练习进度")}));
    EXPECT_TRUE(Frame()->Action(kKeepProgress)->isCheckable());
    EXPECT_FALSE(Frame()->Action(kKeepProgress)->isChecked()) << "off by default";
}

// Two runs of the program, one after the other.
TEST(KeptProgressTest, ProgressKeptInOneRunIsThereInTheNextAndThePracticeFilesStayAsTheyAre) {
    ScopedCurrentDir cwd; // the current directory's practice files: none
    int seen = 0, hidden = 0;
    std::vector<std::uint8_t> marks;
    {
        Window first;
        ASSERT_TRUE(first.Loaded());
        QAction* keep = first->Action(kKeepProgress);
        // trigger() toggles, so the test has to start from off; from on it would switch the
        // keeping off.
        ASSERT_FALSE(keep->isChecked());
        keep->trigger();
        ASSERT_TRUE(keep->isChecked());
        CSkimPractice& skim = first->View()->SkimPane()->SkimView()->Practice();
        // Each jump and step marks at least one new entry as seen, hence the lower bound of 4 for
        // seenCount below.
        for (const int head : {0, 10, 20, 30}) {
            skim.JumpToHead(head);
            skim.Step();
        }
        // The last jump leaves the chain at head 40, the position the next run has to come back
        // to.
        skim.JumpToHead(40);
        // The letter is looked up in the practice's own table, so the test does not depend on
        // which code the bundled data holds.
        skim.TypeLetter(skim.CodeChar(skim.NextOf(skim.currentKey), 0));
        // One mark is set directly in the other practice, to show that both panes are kept and not
        // just the skim.
        first->View()->TestPane()->TestView()->Practice().marks.At(7) |= CPracticeTable::kHidden;
        seen = skim.seenCount;
        hidden = skim.hiddenCount;
        ASSERT_GE(seen, 4);
        // Copied out because skim belongs to the window, which is destroyed at the end of this
        // block.
        marks.assign(skim.marks.Data(), skim.marks.Data() + skim.marks.Capacity());
        first->close();
    }
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() + "/CWSKIM.INI"));
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() + "/CWSKIM.IN2"));
    {
        Window next;
        ASSERT_TRUE(next.Loaded());
        EXPECT_TRUE(next->Action(kKeepProgress)->isChecked());
        CSkimPractice& skim = next->View()->SkimPane()->SkimView()->Practice();
        EXPECT_EQ(skim.seenCount, seen);
        EXPECT_EQ(skim.hiddenCount, hidden);
        EXPECT_EQ(skim.headIndex, 40) << "the chain goes on where it was";
        EXPECT_TRUE(std::equal(marks.begin(), marks.end(), skim.marks.Data()));
        EXPECT_NE(next->View()->TestPane()->TestView()->Practice().marks.At(7) &
                      CPracticeTable::kHidden,
                  0);
        // Lets the third run start with the setting off, and leaves it off for the tests that come
        // later.
        next->Action(kKeepProgress)->trigger(); // off again
    }
    {
        Window off;
        ASSERT_TRUE(off.Loaded());
        EXPECT_FALSE(off->Action(kKeepProgress)->isChecked());
        EXPECT_EQ(off->View()->SkimPane()->SkimView()->Practice().seenCount, 0)
            << "the practice files of the current directory again";
    }
}

// The settings cannot be written: 保留练习进度 shows what stays stored (off), so that what the
// window shows is what the end of the run and the next start go by, and the status bar says why.
TEST(KeptProgressTest, ASettingThatCannotBeStoredIsNotShownAsOn) {
    ScopedCurrentDir cwd;
    const QString progressFolder =
        QFileInfo(progress::KeptFolder(QString::fromLatin1(progress::kSkim))).absolutePath();
    // Clears what an earlier test may have kept, so that the check at the end speaks for this run
    // alone.
    QDir(progressFolder).removeRecursively();
    const QString config = QFileInfo(platform::SettingsPath()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(config));
    // Declared outside the inner block, so that it outlives the window and the folder stays
    // read-only through the closing as well.
    std::unique_ptr<ScratchMount> mount;
    if (!PrepareFolder(config, Folder::ReadOnly, mount, [] {}))
        GTEST_SKIP() << "this machine cannot mount a tmpfs here";
    {
        Window window;
        ASSERT_TRUE(window.Loaded());
        QAction* keep = window->Action(kKeepProgress);
        // The trigger itself checks the action; the failed write has to take the check mark back.
        keep->trigger();
        EXPECT_FALSE(keep->isChecked());
        auto* note = window->findChild<QLabel*>(QStringLiteral("userFilesNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->text().contains(QStringLiteral("cannot write settings file")))
            << note->text().toStdString();
        // The end of the run is when progress would be kept, so the folder is looked for only
        // after this.
        window->close();
    }
    EXPECT_FALSE(QFileInfo::exists(progressFolder)) << "nothing kept";
    // Later tests use the same settings folder and need to write to it.
    RestoreWritable(config);
}

} // namespace
