/*
 * Checks how CLineFile, ReadLinesInto and LoadRecords turn the raw bytes of a file into lines or
 * fixed-size records. A test writes exact bytes through a FixtureRoot, opens the file by its path
 * there and compares what comes back. The end of a file shows after a read has met it, not before,
 * so a file that ends in a line feed yields one more, empty line, and ReadLinesInto passes that
 * item on to its list.
 */
#include "data/line_file.h"
#include "data/word_table.h"
#include "fixture.h"

#include <gtest/gtest.h>

TEST(CLineFile, ReadsCrLfLinesAndMeetsTheEndOnlyByReading) {
    FixtureRoot root;
    root.WriteBytes("two.txt", "ab\r\nc\r\n");
    CLineFile file;
    ASSERT_TRUE(file.Open(root.File("two.txt"), "r"));
    EXPECT_EQ(file.ReadLine(), CStr("ab"));
    EXPECT_FALSE(file.AtEnd());
    EXPECT_EQ(file.ReadLine(), CStr("c"));
    EXPECT_FALSE(file.AtEnd());
    EXPECT_EQ(file.ReadLine(), CStr(""));
    EXPECT_TRUE(file.AtEnd());
}

TEST(CLineFile, BinaryModeKeepsCarriageReturns) {
    FixtureRoot root;
    root.WriteBytes("crlf.txt", "ab\r\n");
    CLineFile file;
    ASSERT_TRUE(file.Open(root.File("crlf.txt"), "rb"));
    EXPECT_EQ(file.ReadLine(), CStr("ab\r"));
}

// One read takes up to 1199 bytes and drops the last, which is normally the line feed. Here the
// last is the 1199th 'a', so 1198 come back and the b's arrive as a line of their own.
TEST(CLineFile, LongLinesComeInPiecesThatLoseTheirLastByte) {
    FixtureRoot root;
    root.WriteBytes("long.txt", std::string(1199, 'a') + std::string(10, 'b') + "\n");
    CLineFile file;
    ASSERT_TRUE(file.Open(root.File("long.txt"), "r"));
    EXPECT_EQ(file.ReadLine().Length(), 1198);
    EXPECT_EQ(file.ReadLine(), CStr(std::string(10, 'b').c_str()));
    // 1198 bytes and the line feed fit one read: the longest line a data file may hold.
    root.WriteBytes("max.txt", std::string(1198, 'x') + "\n");
    ASSERT_TRUE(file.Open(root.File("max.txt"), "r"));
    EXPECT_EQ(file.ReadLine().Length(), 1198);
}

TEST(CLineFile, WholeFileReadGivesAnExtraEmptyItemAfterAFinalLineFeed) {
    struct Case {
        std::string bytes;
        int items;
        int limit;
    } cases[] = {
        {"a\r\nb\r\n", 3, 10}, // two lines and the empty read that meets the end
        {"a\r\nb", 2, 10},     // no final line feed: the last read meets the end
        {"", 1, 10},
        {"a\nb\nc\n", 2, 2}, // the limit stops the reading
    };
    for (const Case& c : cases) {
        FixtureRoot root;
        root.WriteBytes("f.txt", c.bytes);
        CStrList list;
        list.Init(0, 10);
        ASSERT_TRUE(ReadLinesInto(root.File("f.txt"), list, c.limit));
        EXPECT_EQ(list.Count(), c.items) << c.bytes;
    }
    CStrList list;
    list.Init(0, 10);
    EXPECT_FALSE(ReadLinesInto("/nonexistent/file", list, 10));
}

TEST(LoadRecords, SizesFromTheFileWithoutStorageAndZeroesWhatIsMissing) {
    FixtureRoot root;
    root.WriteBytes("r.dat", "AAAAAAAABBBBBBBBCCC");
    CFixedArray<WordLink> sized;
    ASSERT_EQ(sized.LoadRecords(root.File("r.dat")), 0);
    EXPECT_EQ(sized.Count(), 2); // (19 + 1) / 8
    EXPECT_EQ(sized.Capacity(), 3);

    CFixedArray<WordLink> fixed;
    // With storage set up first, the count stays 4 whatever the file holds: two whole records are
    // filled and the other two zeroed.
    fixed.Init(4, 4);
    ASSERT_EQ(fixed.LoadRecords(root.File("r.dat")), 0);
    EXPECT_EQ(fixed.At(1).head, 0x42424242u);
    EXPECT_EQ(fixed.At(2).head, 0u); // a record the file holds only partly is zero
    EXPECT_EQ(fixed.At(3).next, 0u);

    fixed.At(0).head = 7;
    // A failed load also clears the records, so the 7 set above is gone.
    EXPECT_EQ(fixed.LoadRecords(root.File("missing.dat")), 1);
    EXPECT_EQ(fixed.At(0).head, 0u);
}
