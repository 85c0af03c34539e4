// The list views over the bundled data root, when the source tree has one.
#include "fixture.h"
#include "list_test_support.h"
#include "rules/cb_list_dbl.h"
#include "rules/list_compare.h"
#include "views/cb_list_file.h"
#include "views/cb_list_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Points the data root at the bundled data for one test, and skips the test when the word table
// file is absent.
class BundledLists : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string root = BundledRoot();
        if (!std::filesystem::exists(root + "/CiBiao.DAT"))
            GTEST_SKIP() << "no bundled data in " << root;
        setenv("QUORIN_DATA_ROOT", root.c_str(), 1);
        active = true;
    }
    // GoogleTest runs TearDown after a skip in SetUp too, so the flag keeps it from unsetting a
    // variable that SetUp never set.
    void TearDown() override {
        if (active)
            unsetenv("QUORIN_DATA_ROOT");
    }
    bool active = false;
};

} // namespace

TEST_F(BundledLists, WordListFillsSortsAndFinds) {
    CCBListView list;
    list.FillList(CWordTable::kEntries);
    ASSERT_EQ(list.RowCount(), CWordTable::kEntries);
    const CStr first = list.CellText(0, 0);
    // Lengths count bytes: two GBK characters make 4.
    EXPECT_EQ(first.Length(), 4);
    list.SortByColumn(0);
    for (int r = 1; r < list.RowCount(); ++r)
        ASSERT_LE(CompareSortKeys(list.CellText(r - 1, 0), list.CellText(r, 0)), 0) << "row " << r;
    // The word was taken before sorting, so it may now stand in another row; the search has to
    // find it by text.
    ASSERT_TRUE(list.FindWord(first));
    EXPECT_EQ(list.CellText(list.SelectedRows().at(0), 0), first);
    list.FillList(CWordTable::kCommon);
    EXPECT_EQ(list.RowCount(), CWordTable::kCommon);
}

TEST_F(BundledLists, DetailListLocatesEveryWordOfItsFirstCharacter) {
    CCBListDbl list;
    list.FillDetails(CWordTable::kEntries);
    const CStr word = list.CellText(0, 0);
    // The first two bytes, which are one GBK character.
    const CStr head = word.Mid(0, 2);
    EXPECT_EQ(list.LocateWord(word), 0);
    // Stepping with the head character visits its rows after row 0 in order, then wraps.
    std::vector<int> rows;
    for (int r = 0; r < list.RowCount(); ++r)
        if (list.CellText(r, 0).StartsWith(head))
            rows.push_back(r);
    ASSERT_EQ(rows.front(), 0);
    // Starts from row 0, located above. With rows {0, 1, 2} the expected steps are 1, 2, 0; the
    // last value of k gives index 0, the wrap.
    for (size_t k = 1; k <= rows.size(); ++k)
        ASSERT_EQ(list.LocateWord(head), rows[k % rows.size()]) << "step " << k;
    EXPECT_EQ(list.BuildWordRecord(0).At(0), word);
}

TEST_F(BundledLists, ResearchTablesLoad) {
    CCBListFile list;
    for (int id = 32792; id <= 32795; ++id) {
        ASSERT_TRUE(list.OnCommand(id));
        // OnCommand still returns true when the file is missing; the status text is what tells.
        if (!list.StatusText().isEmpty())
            continue; // a table the data root does not ship
        EXPECT_GE(list.ColumnCount(), 2) << id;
        EXPECT_GT(list.RowCount(), 0) << id;
        // An even byte count fits a word made of two-byte characters only.
        EXPECT_EQ(list.CellText(0, 0).Length() % 2, 0) << id;
    }
}
