/*
 * Checks the catalogue tree: a root, major categories, their named minor categories, and the words
 * below them. The fixture writes a small word table whose class codes include an unnamed slot and
 * an unknown category, then fills a fresh view from it. The tests read the tree items, select them
 * to see which signal is emitted, search for words and run the popup's commands. A last test
 * counts the words of the bundled table, when there is one.
 */
#include "view_fixtures.h"

#include "commands/command_table.h"
#include "ui/popup_menu.h"
#include "views/cb_tree_dir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Texts of the direct children only, in tree order.
QStringList ChildTexts(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each record is filed by its class code. 一个 and 一些 share a code but are not adjacent,
        // which shows that words keep record order within a category; 十三 and 怪怪 test codes without
        // a matching named category.
        root.Add("一个", "yige", ClassCode(0, 0))
            .Add("天地", "tidi", ClassCode(1, 0))
            .Add("一些", "yixi", ClassCode(0, 0))
            .Add("十三", "shsa", ClassCode(0, 13)) // slot 13 of 一般 has no name
            .Add("怪怪", "guag", "1999:033")       // no such major category
            .Add("特殊", "tesh", ClassCode(15, 12));
        root.Write();
        owned = std::make_unique<CCBTreeDir>();
        // The table must be written before this call, as the fill reads it.
        owned->FillCatalogue(7476);
    }
    // Majors are children of the single top item, so the index equals the major number of the
    // class code.
    QTreeWidgetItem* Major(int m) { return view().topLevelItem(0)->child(m); }
    CCBTreeDir& view() { return *owned; }

    // Declared before the view, so it is destroyed after it and the data outlives its reader.
    FixtureRoot root;
    std::unique_ptr<CCBTreeDir> owned;
};

TEST_F(CatalogueTest, FillsRootMajorsNamedMinorsAndWordsInRecordOrder) {
    ASSERT_EQ(view().topLevelItemCount(), 1);
    QTreeWidgetItem* top = view().topLevelItem(0);
    EXPECT_EQ(top->text(0), QStringLiteral("词表"));
    EXPECT_TRUE(top->isExpanded());
    const QStringList majors = ChildTexts(top);
    // A fatal check, because the indexing below relies on the sixteen named majors being there.
    ASSERT_GE(majors.size(), 16);
    EXPECT_EQ(majors.mid(0, 16).join(QLatin1Char(',')),
              QStringLiteral("一般,自然,植物,动物,运动,性状,人类,动作,行为,品貌,生活,生产,文化,"
                             "社会,活动,特殊"));
    for (int m = 0; m < 16; ++m)
        EXPECT_FALSE(Major(m)->isExpanded()) << m;

    // 一般 has twelve named minor slots; the word of its unnamed slot 13 follows them.
    const QStringList general = ChildTexts(Major(0));
    // Twelve named minors plus the one word that has no minor to sit under: 十三 becomes a direct
    // child of the major, at index 12.
    ASSERT_EQ(general.size(), 13);
    EXPECT_EQ(general.mid(0, 3).join(QLatin1Char(',')), QStringLiteral("数量,指称,程度"));
    EXPECT_EQ(general[12], QStringLiteral("十三"));
    EXPECT_EQ(ChildTexts(Major(0)->child(0)),
              (QStringList{QStringLiteral("一个"), QStringLiteral("一些")}));
    EXPECT_EQ(ChildTexts(Major(1)->child(0)), QStringList{QStringLiteral("天地")});
    EXPECT_EQ(ChildTexts(Major(15)->child(12)), QStringList{QStringLiteral("特殊")});
    EXPECT_EQ(majors.size(), 17);
    // It follows the sixteen named majors as a direct child of the root, so a word whose code
    // matches nothing is still shown.
    EXPECT_EQ(majors[16], QStringLiteral("怪怪"))
        << "an unknown major category sits below the root";
}

TEST_F(CatalogueTest, SelectingACategoryListsItsChildrenAndAWordShowsIt) {
    QSignalSpy categories(&view(), &CCBTreeDir::categorySelected);
    QSignalSpy words(&view(), &CCBTreeDir::wordSelected);

    view().setCurrentItem(view().topLevelItem(0));
    ASSERT_EQ(categories.count(), 1);
    // The signal carries the children's names as GBK bytes, each ended by CR LF, the last one
    // included.
    const QByteArray list = categories[0][0].toByteArray();
    EXPECT_TRUE(list.startsWith(GbkBytes("一般\r\n自然\r\n植物\r\n")));
    EXPECT_TRUE(list.endsWith(GbkBytes("特殊\r\n怪怪\r\n")));

    view().setCurrentItem(Major(0)->child(0));
    EXPECT_EQ(categories.last()[0].toByteArray(), GbkBytes("一个\r\n一些\r\n"));

    view().setCurrentItem(Major(1)->child(0)->child(0));
    ASSERT_EQ(words.count(), 1);
    EXPECT_EQ(words[0][0].toByteArray(), GbkBytes("天地"));
    // Still two, from the root and the minor category: selecting a word emits wordSelected alone.
    EXPECT_EQ(categories.count(), 2);
}

TEST_F(CatalogueTest, FindWordMatchesOnlyItemsWithoutChildren) {
    QSignalSpy words(&view(), &CCBTreeDir::wordSelected);
    EXPECT_TRUE(view().FindWord(CStr::FromUtf8("一些")));
    EXPECT_EQ(view().currentItem()->text(0), QStringLiteral("一些"));
    EXPECT_FALSE(view().FindWord(CStr::FromUtf8("数量"))) << "a category with words";
    EXPECT_FALSE(view().FindWord(CStr::FromUtf8("一般")));
    // The whole text must match; 一 is only the beginning of several items.
    EXPECT_FALSE(view().FindWord(CStr::FromUtf8("一")));
    // The minor category 运动 of the major 运动 holds no word, so it is compared like one.
    EXPECT_TRUE(view().FindWord(CStr::FromUtf8("运动")));
    EXPECT_EQ(view().currentItem()->parent(), Major(4));
    // The two successful searches made their items current, which reports each as selected. The
    // failed ones reported nothing.
    EXPECT_EQ(words.count(), 2);
}

TEST_F(CatalogueTest, CommandsExpandCollapseAndKeepLabels) {
    view().Popup()->Trigger(cmd::tree::kExpandAll);
    EXPECT_TRUE(Major(0)->child(0)->isExpanded());
    view().Popup()->Trigger(cmd::tree::kCollapseAll);
    EXPECT_FALSE(view().topLevelItem(0)->isExpanded());
    EXPECT_FALSE(view().topLevelItem(0)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(view().Popup()->Trigger(cmd::tree::kAll)) << "the catalogue has no build command";
}

TEST(CatalogueBundledTest, EveryEntryIsPlacedOnce) {
    if (!std::filesystem::exists(BundledRoot() + "/CiBiao.DAT"))
        GTEST_SKIP() << "no bundled data";
    setenv("QUORIN_DATA_ROOT", BundledRoot().c_str(), 1);
    CCBTreeDir view;
    view.FillCatalogue(7476);
    int leaves = 0;
    // With the root at depth 0, majors are at 1, minors at 2 and words at 3. A word lacking a
    // named minor would sit higher and be missed by this count, so the total also shows that every
    // bundled entry has one.
    view.Tree().ForEachPreOrder([&](int node, int depth) {
        if (depth == 3)
            ++leaves;
        (void)node;
        return true;
    });
    EXPECT_EQ(leaves, 7476);
    unsetenv("QUORIN_DATA_ROOT");
}

} // namespace
