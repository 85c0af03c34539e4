/*
 * Checks the word tree, in which a word hangs below another when its last character is the other's
 * first, so a top-level word is the tail of a chain and reading upwards follows the chain. Some
 * tests run the builder directly and compare its label tree as text; others drive the widget
 * through commands, finds, clicks and focus and compare the items shown. Records come from the
 * fixture root and practice marks from CWSKIM.INI in the temporary current directory, so both must
 * be written before a build. The last tests use the bundled table and are skipped where it is
 * absent.
 */
#include "view_fixtures.h"

#include "commands/command_table.h"
#include "data/practice_table.h"
#include "plain_scan_table.h"
#include "platform/ui/dialogs.h"
#include "rules/label_tree.h"
#include "rules/word_tree_builder.h"
#include "ui/popup_menu.h"
#include "views/cb_tree_view.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Makes a new table, tree and builder for each call, so no state of these objects carries over
// between builds. The template argument lets the same builder run over PlainScanTable, whose
// result serves as the reference for the default table.
template <class Table = CPracticeTable> std::string BuiltTree(int n) {
    Table table;
    CLabelTree tree;
    CWordTreeBuilder<Table>(table).Build(n, tree);
    return IndentedText(tree);
}

// The labels of the widget's items in pre-order, indented like IndentedText.
std::string ShownTree(const QTreeWidget& view) {
    std::string out;
    std::vector<std::pair<QTreeWidgetItem*, int>> stack;
    // Items are pushed last to first, here and for the children below, so that the stack hands
    // them back in display order. The explicit stack also keeps the depth of a tree from becoming
    // recursion depth.
    for (int i = view.topLevelItemCount() - 1; i >= 0; --i)
        stack.emplace_back(view.topLevelItem(i), 0);
    while (!stack.empty()) {
        auto [item, depth] = stack.back();
        stack.pop_back();
        out +=
            std::string(static_cast<size_t>(2 * depth), ' ') + item->text(0).toStdString() + "\n";
        for (int c = item->childCount() - 1; c >= 0; --c)
            stack.emplace_back(item->child(c), depth + 1);
    }
    return out;
}

class WordTreeTest : public ::testing::Test {
protected:
    // 大家 is the one tail; 伟大 and 高大 end with 大 (record order), 提高 hangs below 高大.
    void WriteSiblings() {
        root.Add("大家", "daji").Add("伟大", "wida").Add("高大", "gada").Add("提高", "tiga");
        root.Write();
    }
    ScopedCurrentDir cwd;
    FixtureRoot root;
};

TEST_F(WordTreeTest, CycleYieldsOneTailWithTheChainBelowIt) {
    // From 天地 the chain runs to 地人 and 人天, whose 天 leads back to a word already used, so it ends
    // there. 人天 becomes the tail and the others hang below it in reverse.
    root.Add("天地", "tidi").Add("地人", "dirn").Add("人天", "rnti");
    root.Write();
    EXPECT_EQ(BuiltTree(3800), "个数：3\n  人天\n    地人\n      天地\n");
}

TEST_F(WordTreeTest, SiblingsKeepRecordOrderAndTheTreeIsExpanded) {
    WriteSiblings();
    CCBTreeView view;
    view.BuildWordTree(7476);
    EXPECT_EQ(ShownTree(view), "个数：4\n  大家\n    伟大\n    高大\n      提高\n");
    EXPECT_TRUE(view.ItemOfNode(0)->isExpanded());
    // The lookup descends through all levels, since 高大 sits two levels below the root item;
    // checking it as well as the root shows that expansion is not limited to the top.
    EXPECT_TRUE(view.findItems(QStringLiteral("高大"), Qt::MatchRecursive)[0]->isExpanded());
    EXPECT_FALSE(view.topLevelItem(0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(view.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(view.frameShape(), QFrame::NoFrame) << "the word tree has no client edge";
}

TEST_F(WordTreeTest, SortCommandsReorderEveryLevelAndKeepSelectionAndExpansion) {
    WriteSiblings();
    CCBTreeView view;
    ASSERT_TRUE(view.Popup()->Trigger(cmd::tree::kAll));
    QTreeWidgetItem* deep = view.findItems(QStringLiteral("高大"), Qt::MatchRecursive)[0];
    // 高大 is collapsed and 伟大 selected before any sort, so each of the three sorts has a state to
    // lose. The spy starts after the find and so counts only what the sorts cause.
    deep->setExpanded(false);
    ASSERT_TRUE(view.FindWord(CStr::FromUtf8("伟大")));
    QSignalSpy selected(&view, &CCBTreeView::wordSelected);

    struct Case {
        int command;
        const char* shown;
    };
    // 高大 has 提高 below it and 伟大 has nothing, so deepest first puts 高大 on top and deepest last puts
    // it at the bottom. By pinyin "gada" comes before "wida".
    const Case cases[] = {
        {cmd::tree::kDeepestFirst, "个数：4\n  大家\n    高大\n      提高\n    伟大\n"},
        {cmd::tree::kDeepestLast, "个数：4\n  大家\n    伟大\n    高大\n      提高\n"},
        {cmd::tree::kSortPinyin, "个数：4\n  大家\n    高大\n      提高\n    伟大\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(view.Popup()->Trigger(c.command));
        EXPECT_EQ(ShownTree(view), c.shown) << c.command;
        EXPECT_EQ(view.currentItem()->text(0), QStringLiteral("伟大")) << c.command;
        // Looked up again by its label instead of through deep, so the check does not depend on a
        // sort keeping the same item objects.
        EXPECT_FALSE(view.findItems(QStringLiteral("高大"), Qt::MatchRecursive)[0]->isExpanded());
    }
    EXPECT_EQ(selected.count(), 0) << "a sort is no new selection";
    // The longest path below the root is 大家, 高大, 提高, hence 3; sorting must not disturb it.
    EXPECT_EQ(view.Tree().At(0).data, 3) << "the root's level count";
}

TEST_F(WordTreeTest, HintItemStaysUntilTheFirstBuild) {
    WriteSiblings();
    CCBTreeView view;
    for (int command : {cmd::tree::kSortPinyin, cmd::tree::kDeepestFirst, cmd::tree::kDeepestLast,
                        cmd::tree::kExpandAll, cmd::tree::kCollapseAll})
        view.OnCommand(command);
    EXPECT_EQ(ShownTree(view), "使用鼠标右键菜单\n");

    // A find compares the hint's label like any item's.
    QSignalSpy selected(&view, &CCBTreeView::wordSelected);
    // 大家 is in the table, but no tree has been built, so the hint is the only label to compare
    // with.
    EXPECT_FALSE(view.FindWord(CStr::FromUtf8("大家")));
    EXPECT_EQ(view.currentItem(), nullptr);
    // Two characters are four bytes in GBK, and the first four bytes of the hint's label are 使用,
    // so this counts as a hit.
    EXPECT_TRUE(view.FindWord(CStr::FromUtf8("使用")));
    EXPECT_EQ(view.currentItem(), view.topLevelItem(0));
    EXPECT_EQ(selected.count(), 0) << "the hint is no word";
}

// Only a word item made current reports its word: not the hint, not the root item that
// counts the words, not the item Qt makes current when the tree takes the focus.
TEST_F(WordTreeTest, OnlyWordItemsReportAWord) {
    WriteSiblings();
    CCBTreeView view;
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The focus step below needs a window that is both exposed and active; without the waits, the
    // focus could arrive late and the hint would not yet be current.
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QSignalSpy selected(&view, &CCBTreeView::wordSelected);
    view.setFocus(Qt::TabFocusReason); // Qt makes the hint current
    ASSERT_EQ(view.currentItem(), view.topLevelItem(0));
    EXPECT_EQ(selected.count(), 0);

    view.BuildWordTree(7476);
    view.setCurrentItem(view.findItems(QStringLiteral("高大"), Qt::MatchRecursive)[0]);
    // The count is 1 after both the build and the selection, so the build itself reported nothing.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].toByteArray(), GbkBytes("高大"));
    view.setCurrentItem(view.topLevelItem(0));
    ASSERT_EQ(view.currentItem()->text(0), QStringLiteral("个数：4"));
    EXPECT_EQ(selected.count(), 1) << "the root item is no word";
}

TEST_F(WordTreeTest, CommonBuildUsesExactly3800RecordsAndUndoesAnEarlierBuild) {
    AddFiller(root, 3799);
    root.Add("高山", "gash").Add("山高", "shga"); // entries 3799 and 3800
    root.Write();
    // The filler words are marked as visited and start no chains, which leaves the two real words
    // as the only ones shown.
    cwd.WriteBytes("CWSKIM.INI", VisitedMarks(0, 3799));
    CCBTreeView view;
    view.OnCommand(cmd::tree::kAll);
    EXPECT_EQ(ShownTree(view), "个数：2\n  山高\n    高山\n");
    // Only records 0 to 3799 take part now. 山高 is record 3800 and drops out, so 高山 has nothing to
    // hang below and is its own tail; the larger tree from before must be gone.
    view.OnCommand(cmd::tree::kCommon);
    EXPECT_EQ(ShownTree(view), "个数：1\n  高山\n");
}

TEST_F(WordTreeTest, PracticeMarksAreReadAgainAtEveryBuild) {
    WriteSiblings();
    EXPECT_EQ(BuiltTree(7476), "个数：4\n  大家\n    伟大\n    高大\n      提高\n");
    // A visited first record starts no chain: its word only hangs below a tail.
    cwd.WriteBytes("CWSKIM.INI", VisitedMarks(0, 1));
    EXPECT_EQ(BuiltTree(7476), "个数：0\n");
    // With the file gone the full tree comes back: a missing mark file counts as no marks, and
    // nothing from the previous build is kept.
    std::filesystem::remove(cwd.Path() + "/CWSKIM.INI");
    EXPECT_EQ(BuiltTree(7476), "个数：4\n  大家\n    伟大\n    高大\n      提高\n");
}

TEST_F(WordTreeTest, CapsDropChildrenPast400AndTailsPast800) {
    root.Add("丙丁", "bidi");
    AddFiller(root, 401); // 乙丙 ends with 丙: 401 children of 丙丁, 400 listed
    root.Write();
    // The 400 listed children and 丙丁 itself make 401. The first line is 13 bytes long: three
    // characters of three bytes each in UTF-8, three digits and the line feed.
    EXPECT_EQ(BuiltTree(7476).substr(0, 13), "个数：401\n");

    FixtureRoot tails;
    // Without 丙丁 no word begins with 丙, so the filler words find nothing to hang below; of the 801
    // tails 800 are kept.
    AddFiller(tails, 801); // each 乙丙 is a tail of its own
    tails.Write();
    EXPECT_EQ(BuiltTree(7476).substr(0, 13), "个数：800\n");
}

TEST_F(WordTreeTest, LongChainsHangAsDeepAsTheyGo) {
    const int length = 2000;
    for (int k = 0; k < length; ++k)
        root.Add(NthHanzi(k) + NthHanzi(k + 1), "aaaa");
    root.Write();
    CPracticeTable table;
    CLabelTree tree;
    CWordTreeBuilder<CPracticeTable>(table).Build(7476, tree);
    int deepest = 0;
    // The depth is measured on the tree itself, because the indented text would need about four
    // million spaces for this chain.
    tree.ForEachPreOrder([&](int, int depth) {
        deepest = std::max(deepest, depth);
        return true;
    });
    EXPECT_EQ(tree.Size(), length + 1);
    EXPECT_EQ(deepest, length);
}

TEST_F(WordTreeTest, FindWordComparesFourByteLabelsAndSelects) {
    WriteSiblings();
    CCBTreeView view;
    view.BuildWordTree(7476);
    QSignalSpy selected(&view, &CCBTreeView::wordSelected);
    EXPECT_TRUE(view.FindWord(CStr::FromUtf8("高大")));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].toByteArray(), GbkBytes("高大"));
    // Too short, too long and unknown: 高大家 begins with a listed word but is not cut to four bytes,
    // and 大伟 has the right length without matching a label.
    for (const char* miss : {"高", "高大家", "大伟"})
        EXPECT_FALSE(view.FindWord(CStr::FromUtf8(miss))) << miss;
    EXPECT_EQ(view.currentItem()->text(0), QStringLiteral("高大")) << "a miss keeps the selection";
    // The root's label is compared too; being no word, it reports nothing.
    EXPECT_TRUE(view.FindWord(CStr::FromUtf8("个数")));
    EXPECT_EQ(view.currentItem(), view.topLevelItem(0));
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(WordTreeTest, ScrollBarSitsLeftAndARightClickKeepsTheSelection) {
    WriteSiblings();
    CCBTreeView view;
    // A height of 60 pixels is too small for the root and its four words, which forces the scroll
    // bar to appear.
    view.resize(160, 60);
    view.BuildWordTree(7476);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(view.verticalScrollBar()->isVisible());
    EXPECT_LT(view.verticalScrollBar()->geometry().x(), view.viewport()->geometry().x());

    view.FindWord(CStr::FromUtf8("大家"));
    QSignalSpy selected(&view, &CCBTreeView::wordSelected);
    // Taken after the find, because any scrolling done to show 大家 would move the rectangle that
    // the clicks below aim at.
    const QRect other =
        view.visualItemRect(view.findItems(QStringLiteral("伟大"), Qt::MatchRecursive)[0]);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, other.center());
    EXPECT_EQ(view.currentItem()->text(0), QStringLiteral("大家"));
    EXPECT_EQ(selected.count(), 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, other.center());
    EXPECT_EQ(view.currentItem()->text(0), QStringLiteral("伟大"));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].toByteArray(), GbkBytes("伟大"));
}

TEST_F(WordTreeTest, FontCommandKeepsTreeAndSelection) {
    WriteSiblings();
    ui::TestAnswers answers;
    CCBTreeView view;
    view.BuildWordTree(7476);
    view.FindWord(CStr::FromUtf8("提高"));
    QFont big = view.ViewFont();
    big.setPointSize(30);
    // The answer has to be queued before the command that asks for a font, since the command runs
    // to its end before it returns.
    answers.QueueFont(big);
    view.OnCommand(cmd::kViewFont);
    EXPECT_EQ(view.font().pointSize(), 30);
    EXPECT_EQ(view.currentItem()->text(0), QStringLiteral("提高"));
    EXPECT_EQ(ShownTree(view), "个数：4\n  大家\n    伟大\n    高大\n      提高\n");
}

TEST_F(WordTreeTest, TheIndexedTableBuildsThePlainScansTrees) {
    // Repeated words and keys, one character under two codes, words ending on their own head,
    // a character with a zero byte, a cycle, a long chain, more words ending alike than a
    // node lists; the zero records after them.
    root.Add("天地", "tidi").Add("天地", "tidi").Add("地人", "dirn").Add("人天", "rnti");
    root.Add("天天", "titi").Add("天地", "tFdi").Add("哈哈", "haha").Add("哈哈", "haha");
    for (int i = 0; i < 60; ++i)
        root.Add(NthHanzi(i) + NthHanzi(i + 1), "abab");
    // The 450 words have 50 different first characters, each used nine times, and share the last
    // character 天. That is above the cap of 400 children, so both tables must drop the same ones.
    for (int i = 0; i < 450; ++i)
        root.Add(NthHanzi(200 + i % 50) + "天", "abti");
    root.Write();
    // The explicit length keeps the zero byte, at which a plain C string would end.
    std::string records = Gbk("地") + "di" + std::string("a\0", 2) + "xy";
    // The lambda reads the present file to its end before WriteBytes is entered, so the file can
    // be rewritten with the extra record at its end.
    root.WriteBytes("CiBiao.DAT", [&] {
        std::ifstream in(root.File("CiBiao.DAT"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }() + records);
    // The sizes cut the data at different places: 3 within the cycle, 9 just after the start of
    // the long chain, 300 among the words ending in 天, and the last two beyond the 519 records.
    for (int n : {3, 9, 300, 3800, 7476})
        EXPECT_EQ(BuiltTree(n), BuiltTree<PlainScanTable>(n)) << n;
}

TEST(WordTreeBundledTest, TheIndexedTableBuildsThePlainScansTrees) {
    // Made absolute before ScopedCurrentDir changes the directory; a relative path would no longer
    // lead to the data afterwards.
    const std::string bundled = std::filesystem::absolute(BundledRoot()).string();
    if (!std::filesystem::exists(bundled + "/CiBiao.DAT"))
        GTEST_SKIP() << "no bundled data";
    ScopedCurrentDir cwd;
    setenv("QUORIN_DATA_ROOT", bundled.c_str(), 1);
    for (int n : {1000, 3800, 7476})
        EXPECT_EQ(BuiltTree(n), BuiltTree<PlainScanTable>(n)) << n;
    // The variable belongs to the whole process, so it is removed again to keep later tests from
    // reading the bundled data.
    unsetenv("QUORIN_DATA_ROOT");
}

TEST(WordTreeBundledTest, BuildsFromTheBundledTable) {
    if (!std::filesystem::exists(BundledRoot() + "/CiBiao.DAT"))
        GTEST_SKIP() << "no bundled data";
    ScopedCurrentDir cwd;
    setenv("QUORIN_DATA_ROOT", BundledRoot().c_str(), 1);
    CCBTreeView view;
    // The same view builds the large tree first, so words left over from it would show up in the
    // count of the smaller one.
    for (int n : {7476, 3800}) {
        view.BuildWordTree(n);
        const CLabelTree& tree = view.Tree();
        // The size includes the root item, which holds the count and is no word.
        int words = tree.Size() - 1;
        EXPECT_EQ(tree.At(0).label,
                  CStr::Concat(CStr::FromUtf8("个数："), CStr(std::to_string(words).c_str())));
        // A chain tail whose record an earlier chain already took (entries that share a key)
        // still hangs at the top, so a few more items than records can show.
        EXPECT_LE(words, n + n / 100);
        // For 7476 records the bounds are at most 7550 words and more than 3738; the lower one
        // catches a tree that is nearly empty.
        EXPECT_GT(words, n / 2);
    }
    unsetenv("QUORIN_DATA_ROOT");
}

} // namespace
