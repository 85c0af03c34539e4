/*
 * Checks how CPracticeTable loads practice marks and counters, resets them and turns them back
 * into file bytes. Making a table reads CWSKIM.INI (marks) and CWSKIM.IN2 (counters) from the
 * current directory, so a test writes these files before it makes the table. The two files load
 * independently: a missing or short one leaves zero marks or default counters for what it lacks. A
 * later load replaces what the table held in memory.
 */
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
    // The eight values are, in order: headIndex, stepCount, seenCount, hiddenCount, commonCount,
    // two without a named field here, and playCount.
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

    // The reset takes playCount from commonCount, so it becomes the 3800 read from the file and
    // not the default 3500.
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
    // Index 5 lies past the single byte the marks file holds and there is no counter file, so both
    // changes fall back to zero.
    table.LoadPracticeFiles();
    EXPECT_EQ(table.marks.At(5), 0);
    EXPECT_EQ(table.marks.At(0), 0x01);
    EXPECT_EQ(table.seenCount, 0);
}

TEST_F(PracticeTableTest, WritesBackTheFormatItReads) {
    std::string marks(CWordTable::kEntries, '\0');
    marks[3] = '\x81';
    marks[7475] = '\x01';
    // The values 77 and -6 stand in places 5 and 6, counted from 0. The table has to carry them
    // along so that a save does not lose them.
    const std::string counters = CounterBytes({12, 5, 3, 2, 3800, 77, -6, 4000});
    cwd.WriteBytes("CWSKIM.INI", marks);
    cwd.WriteBytes("CWSKIM.IN2", counters);
    CPracticeTable table;
    EXPECT_EQ(table.MarksFileBytes(), marks);
    EXPECT_EQ(table.CountersFileBytes(), counters) << "values 5 and 6 as they were read";

    table.marks.At(4) = CPracticeTable::kSeen;
    table.seenCount = 4;
    table.headIndex = 9;
    cwd.WriteBytes("kept.ini", table.MarksFileBytes());
    cwd.WriteBytes("kept.in2", table.CountersFileBytes());
    CPracticeTable again;
    // The constructor has already taken the CWSKIM files. Loading by path must replace that state,
    // which shows in seenCount: 4 here against 3 in CWSKIM.IN2.
    again.LoadPracticeFilesFrom(cwd.Path() + "/kept.ini", cwd.Path() + "/kept.in2");
    EXPECT_EQ(again.marks.At(3), 0x81);
    EXPECT_EQ(again.marks.At(4), CPracticeTable::kSeen);
    EXPECT_EQ(again.seenCount, 4);
    EXPECT_EQ(again.headIndex, 9);
    EXPECT_EQ(again.playCount, 4000);
    EXPECT_EQ(again.CountersFileBytes().size(), 32u);

    // Without files: the defaults, written out in full.
    again.LoadPracticeFilesFrom(cwd.Path() + "/none.ini", cwd.Path() + "/none.in2");
    EXPECT_EQ(again.marks.At(3), 0);
    // The 77 and -6 carried from the earlier load are cleared as well, so nothing of the old file
    // reaches the next save.
    EXPECT_EQ(again.CountersFileBytes(), CounterBytes({0, 0, 0, 0, 3500, 0, 0, 3500}));
}
