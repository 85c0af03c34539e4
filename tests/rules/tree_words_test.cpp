// The words an export takes from the catalogue and from the word tree.
#include "fixture.h"
#include "rules/catalogue.h"
#include "rules/tree_words.h"
#include "view_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Utf8(const std::vector<CStr>& words) {
    std::vector<std::string> out;
    for (const CStr& w : words)
        out.push_back(w.ToUtf8());
    return out;
}

TEST(TreeWords, ACategoryGivesTheWordsBelowItAndAWordTheWordsOfItsCategory) {
    FixtureRoot root;
    // The words go to two minors of one major, with 方天 added after 地方, so that the order of the
    // tree differs from the order of the entries.
    root.Add("天地", "tFdD", ClassCode(1, 0))
        .Add("地方", "dDf=", ClassCode(1, 1))
        .Add("方天", "f=tF", ClassCode(1, 0))
        .Add("数量", "uQlG", ClassCode(0, 0)) // a word named like a category
        .Write();
    CWordTable table;
    // Loaded before the tree is filled, because the class codes decide the category a word hangs
    // under.
    table.LoadExtra(ExtraKind::kClassCodes);
    const CKindName names;
    CLabelTree tree;
    FillCatalogueTree(table, names, 4, tree);
    const int nature = tree.At(0).children[1];    // 自然
    const int time = tree.At(nature).children[0]; // 时间
    ASSERT_EQ(tree.At(time).label.ToUtf8(), "时间");
    const int heaven = tree.At(time).children[0];
    ASSERT_EQ(tree.At(heaven).label.ToUtf8(), "天地");

    // Within a category the words keep their entry order: 天地 is entry 0 and 方天 entry 2.
    EXPECT_EQ(Utf8(CategoryWords(tree, time)), (std::vector<std::string>{"天地", "方天"}));
    EXPECT_EQ(CategoryOf(tree, heaven), time);
    // Asked for a word, CategoryWords goes up to its category first, so the word's neighbours come
    // with it.
    EXPECT_EQ(Utf8(CategoryWords(tree, heaven)), (std::vector<std::string>{"天地", "方天"}));
    // A major lists its minors one after the other: both words of 时间, then 地方, although 地方 is the
    // earlier entry. Index -1 stands for the whole tree, where 数量 comes first from major 0.
    EXPECT_EQ(Utf8(CategoryWords(tree, nature)),
              (std::vector<std::string>{"天地", "方天", "地方"}));
    EXPECT_EQ(Utf8(CategoryWords(tree, -1)),
              (std::vector<std::string>{"数量", "天地", "方天", "地方"}));
    const int emptyMinor = tree.At(nature).children[2]; // 方位: no word
    EXPECT_TRUE(CategoryWords(tree, emptyMinor).empty());
    // A category without words has no children, just like a word, yet it must count as its own
    // category and not be taken for a word of its parent.
    EXPECT_EQ(CategoryOf(tree, emptyMinor), emptyMinor);
}

TEST(TreeWords, ABranchGivesItsWordAndTheWordsBelowButNeverTheCountingTop) {
    CLabelTree tree;
    const int top = tree.AddTop(CStr::FromUtf8("个数：3"));
    const int a = tree.Append(top, CStr::FromUtf8("天地"));
    const int b = tree.Append(a, CStr::FromUtf8("方天"));
    tree.Append(b, CStr::FromUtf8("地方"));
    const int c = tree.Append(top, CStr::FromUtf8("下面"));
    // A branch lists its own word first and then those below it: b gives 方天 and 地方, but not 天地
    // above it.
    EXPECT_EQ(Utf8(BranchWords(tree, b)), (std::vector<std::string>{"方天", "地方"}));
    EXPECT_EQ(Utf8(BranchWords(tree, c)), (std::vector<std::string>{"下面"}));
    const std::vector<std::string> all = {"天地", "方天", "地方", "下面"};
    // The top's label is a count and no word, so it is left out. Index -1 gives the same list, and
    // for an empty tree it gives nothing.
    EXPECT_EQ(Utf8(BranchWords(tree, top)), all);
    EXPECT_EQ(Utf8(BranchWords(tree, -1)), all);
    EXPECT_TRUE(BranchWords(CLabelTree(), -1).empty());
}

} // namespace
