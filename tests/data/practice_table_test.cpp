#include "data/practice_table.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace {

class PracticeTableTest : public testing::Test {
protected:
    void SetUp() override { root.Add("天地", "tFdD").Write(); }
    FixtureRoot root;
    ScopedCurrentDir cwd;
};

} // namespace

TEST_F(PracticeTableTest, WithoutPracticeFilesMarksAreZeroAndCountersDefault) {
    CPracticeTable table;
    EXPECT_EQ(table.marks.Count(), CWordTable::kEntries);
    for (int i = 0; i < table.marks.Count(); ++i)
        ASSERT_EQ(table.marks.At(i), 0);
    EXPECT_EQ(table.commonCount, 3500);
    EXPECT_EQ(table.playCount, 3500);
    EXPECT_EQ(table.headIndex, 0);
    EXPECT_EQ(table.stepCount, 0);
    EXPECT_EQ(table.seenCount, 0);
    EXPECT_EQ(table.hiddenCount, 0);
    EXPECT_EQ(table.slots[39].entry, 0);
}

TEST_F(PracticeTableTest, ReadsMarksAndCountersFromTheCurrentDirectory) {
    std::string marks(CWordTable::kEntries, '\0');
    marks[0] = '\x01';
    marks[7475] = '\x81';
    cwd.WriteBytes("CWSKIM.INI", marks);
    cwd.WriteBytes("CWSKIM.IN2", CounterBytes({12, 5, 65536 + 3, 2, 3800, 99, 99, 4000}));
    CPracticeTable table;
    EXPECT_EQ(table.marks.At(0), 0x01);
    EXPECT_EQ(table.marks.At(7475), 0x81);
    EXPECT_EQ(table.headIndex, 12);
    EXPECT_EQ(table.stepCount, 5);
    EXPECT_EQ(table.seenCount, 3); // low 16 bits
    EXPECT_EQ(table.hiddenCount, 2);
    EXPECT_EQ(table.commonCount, 3800);
    EXPECT_EQ(table.playCount, 4000);

    table.ResetCounters();
    EXPECT_EQ(table.playCount, 3800);
    EXPECT_EQ(table.headIndex, 0);
    EXPECT_EQ(table.seenCount, 0);
}

TEST_F(PracticeTableTest, FilesAreIndependentAndShortFilesGiveWhatTheyHold) {
    cwd.WriteBytes("CWSKIM.IN2", CounterBytes({1, 2, 3, 4, 3000}));
    cwd.WriteBytes("CWSKIM.INI", "\x01\x80");
    CPracticeTable table;
    EXPECT_EQ(table.marks.At(0), 0x01);
    EXPECT_EQ(table.marks.At(1), 0x80);
    EXPECT_EQ(table.marks.At(2), 0);
    EXPECT_EQ(table.seenCount, 3);
    EXPECT_EQ(table.commonCount, 3000);
    EXPECT_EQ(table.playCount, 3500); // value 7 is missing: the default stays
}

TEST_F(PracticeTableTest, ReloadingDiscardsChangesMadeSince) {
    cwd.WriteBytes("CWSKIM.INI", "\x01");
    CPracticeTable table;
    table.marks.At(5) = 0x01;
    table.seenCount = 9;
    table.LoadPracticeFiles();
    EXPECT_EQ(table.marks.At(5), 0);
    EXPECT_EQ(table.marks.At(0), 0x01);
    EXPECT_EQ(table.seenCount, 0);
}
