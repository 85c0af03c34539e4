/*
 * Checks the built-in name lists of CKindName: first how many names each list holds, then single
 * names by index, including indexes outside the lists, which must give an empty string.
 */
#include "data/kind_name.h"

#include <gtest/gtest.h>

namespace {
std::string Utf8(const CStr& s) {
    return s.ToUtf8();
}
} // namespace

TEST(CKindName, ListsHoldTheirNames) {
    const CKindName names;
    EXPECT_EQ(names.majorNames.Count(), 16);
    EXPECT_EQ(names.formationNames.Count(), 24);
    EXPECT_EQ(names.posNames.Count(), 10);
    EXPECT_EQ(names.semanticNames.Count(), 10);
    // One count per major kind; names and parts of speech are parallel lists, so both must have
    // the same length for each kind.
    const int minorCounts[16] = {12, 12, 11, 10, 14, 12, 16, 13, 16, 10, 14, 10, 11, 12, 13, 13};
    for (int m = 0; m < 16; ++m) {
        EXPECT_EQ(names.minorNames[m].Count(), minorCounts[m]) << m;
        EXPECT_EQ(names.minorPosNames[m].Count(), minorCounts[m]) << m;
    }
    // The arrays have kSlots places but only 16 are filled; the rest must exist and stay empty.
    for (int m = 16; m < CKindName::kSlots; ++m) {
        EXPECT_EQ(names.minorNames[m].Count(), 0);
        EXPECT_EQ(names.minorPosNames[m].Count(), 0);
    }
}

TEST(CKindName, NamesByIndex) {
    const CKindName names;
    // Rows pick the ends of lists and the places where a value changes: in minor kind 5, index 2
    // is still 综合 and index 3 is already 形容词.
    struct Case {
        std::string got;
        const char* expected;
    } cases[] = {
        {Utf8(names.MajorName(0)), "一般"},
        {Utf8(names.MajorName(15)), "特殊"},
        {Utf8(names.FormationName(0)), "同义并列"},
        {Utf8(names.FormationName(23)), "待定"},
        {Utf8(names.PosName(8)), "拟声词"},
        {Utf8(names.SemanticName(5)), "双义转义"},
        {Utf8(names.SemanticName(6)), "其他"},
        {Utf8(names.SemanticName(9)), "其他"},
        {Utf8(names.MinorName(8, 0)), "行为"},
        {Utf8(names.MinorName(4, 0)), "运动"},
        {Utf8(names.MinorName(6, 15)), "疾病"},
        {Utf8(names.MinorName(15, 12)), "保留"},
        {Utf8(names.MinorPosName(0, 0)), "综合"},
        {Utf8(names.MinorPosName(5, 2)), "综合"},
        {Utf8(names.MinorPosName(5, 3)), "形容词"},
        {Utf8(names.MinorPosName(15, 5)), "名词"},
        {Utf8(names.MinorPosName(15, 6)), "虚拟"},
        // Out of range: blank, never a read past the lists.
        {Utf8(names.MajorName(16)), ""},
        {Utf8(names.MinorName(-1, 0)), ""},
        {Utf8(names.MinorName(0, 30)), ""},
        {Utf8(names.MinorName(16, 0)), ""},
        {Utf8(names.MinorPosName(99, 0)), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}
