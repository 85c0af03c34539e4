/*
 * Checks the text and container types that the data classes build on. CStr counts lengths and
 * positions in bytes, though its search respects the borders of GBK characters. CTokenList splits
 * a text at delimiters into a bounded list, and CFixedArray holds items in storage whose size is
 * set by Init. Neither grows: what does not fit is dropped without an error, so the tests look at
 * the count afterwards.
 */
#include "data/fixed_array.h"
#include "data/token_list.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> Tokens(const CTokenList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(list.At(i).Text());
    return out;
}

} // namespace

TEST(CStr, MidAndFindCountBytesAndRespectCharacters) {
    const CStr zhongwen(Gbk("中文").c_str());
    EXPECT_EQ(zhongwen.Length(), 4);
    EXPECT_EQ(zhongwen.Mid(2, 2), CStr(Gbk("文").c_str()));
    EXPECT_EQ(zhongwen.Find(CStr(Gbk("文").c_str())), 2);
    EXPECT_EQ(zhongwen.Find("x"), -1);
    // Mid cuts at bytes and clips to the end of the text. From position 3 one byte is left, the
    // second half of 文, so a caller has to choose character borders itself.
    EXPECT_EQ(zhongwen.Mid(3, 10).Length(), 1);
    EXPECT_TRUE(zhongwen.Mid(4, 1).IsEmpty());
    EXPECT_TRUE(zhongwen.Mid(-1, 2).IsEmpty());

    // 中 is D6 D0 and 文 is CE C4: "\xD0\xCE" occurs across the boundary but starts on a
    // second byte, so it is not found.
    EXPECT_EQ(zhongwen.Find(CStr("\xD0\xCE")), -1);
    // Between ASCII letters every byte is a boundary.
    EXPECT_EQ(CStr("abcabc").Find("ca"), 2);
}

TEST(CStr, BufferConstructionStopsAtZeroAndEmptyTextsAreUsable) {
    const char bytes[] = {'a', 'b', '\0', 'c'};
    // The length is an upper limit: the zero at index 2 ends the text before 'c'.
    EXPECT_STREQ(CStr(bytes, 4).Text(), "ab");
    const CStr empty(bytes, 0);
    EXPECT_STREQ(empty.Text(), "");
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_STREQ(CStr(static_cast<const char*>(nullptr)).Text(), "");
}

TEST(CStr, ConcatAppendCopyAndCompare) {
    CStr a("ab");
    CStr b = a;
    b.Append("cd");
    EXPECT_EQ(a, CStr("ab"));
    EXPECT_EQ(b, CStr("abcd"));
    EXPECT_EQ(CStr::Concat(a, b), CStr("ababcd"));
    EXPECT_TRUE(b.StartsWith("abc"));
    EXPECT_FALSE(a.StartsWith("abc"));
    char out[8];
    b.CopyTo(out);
    // The copy includes the ending zero, so "abcd" takes five of the eight bytes.
    EXPECT_STREQ(out, "abcd");
    // Writing through At changes b alone; a, from which b was copied, keeps its text.
    b.At(0) = 'x';
    EXPECT_EQ(b, CStr("xbcd"));
    EXPECT_EQ(a, CStr("ab"));
}

TEST(CStr, ToIntReadsLeadingDigits) {
    // Leading blanks and a sign are accepted, reading stops at the first other character, and no
    // digits give 0. A number too large stops at the greatest int instead of wrapping.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"033", 33},
                 {"  -12x", -12},
                 {"+7", 7},
                 {"abc", 0},
                 {"", 0},
                 {"543", 543},
                 {"99999999999", 2147483647},
                 {"12 3", 12}};
    for (const Case& c : cases)
        EXPECT_EQ(CStr(c.text).ToInt(), c.value) << c.text;
}

TEST(CTokenList, SplitDropsEmptyTokens) {
    struct Case {
        const char* delimiters;
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {",", ",a,,b,", {"a", "b"}},
        {",", "", {}},
        {",", ",,,", {}},
        {" \t", "  x\t\ty z ", {"x", "y", "z"}},
        {" ,.;\t", "str a, str b;x", {"str", "a", "str", "b", "x"}},
    };
    for (const Case& c : cases) {
        // Each character of the delimiter string separates by itself; the string is not matched as
        // a whole.
        CTokenList list(28, c.delimiters);
        list.Split(c.text);
        EXPECT_EQ(Tokens(list), c.tokens) << c.text;
    }
}

TEST(CTokenList, KeepsOnlyWhatFitsItsCapacity) {
    std::string text;
    // Thirty tokens, n0 to n29, are offered to a list of the default capacity of 28, so n28 and
    // n29 are lost.
    for (int i = 0; i < 30; ++i)
        text += "n" + std::to_string(i) + ",";
    CTokenList list;
    list.SetDelimiters(",");
    list.Split(text.c_str());
    ASSERT_EQ(list.Count(), 28);
    EXPECT_STREQ(list.At(27).Text(), "n27");
    EXPECT_TRUE(list.Item(28).IsEmpty());
    EXPECT_TRUE(list.Item(-1).IsEmpty());
}

TEST(CTokenList, AddedToAnArrayArrivesEmptyWithItsDelimiters) {
    CTokenList full(5, ",");
    full.Split("a,b");
    CFixedArray<CTokenList> lists;
    ASSERT_EQ(lists.Init(0, 2), 0);
    // Only the delimiters come along: the two tokens are dropped and the capacity is the default
    // 28, not 5.
    lists.Add(full);
    ASSERT_EQ(lists.Count(), 1);
    EXPECT_EQ(lists.At(0).Count(), 0);
    EXPECT_EQ(lists.At(0).Capacity(), 28);
    lists.At(0).Split("x,y");
    EXPECT_EQ(lists.At(0).Count(), 2);
}

TEST(CFixedArray, NeverGrowsAndRemovesInPlace) {
    CFixedArray<int> a;
    ASSERT_EQ(a.Init(0, 3), 0);
    for (int v : {1, 2, 3, 4})
        a.Add(v);
    ASSERT_EQ(a.Count(), 3);
    EXPECT_EQ(a.At(2), 3);

    // The later items move down one place, giving 2, 3. The old last slot is not cleared, which
    // the next step shows.
    a.RemoveAt(0);
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a.At(0), 2);
    EXPECT_EQ(a.At(1), 3);

    a.SetCount(3); // the slot past the old count keeps what it held
    EXPECT_EQ(a.At(2), 3);
    a.SetCount(4); // beyond the capacity: ignored
    EXPECT_EQ(a.Count(), 3);

    CFixedArray<int> one;
    one.Init(1, 1);
    one.RemoveAt(0);
    EXPECT_EQ(one.Count(), 0);
    // Removing from an empty array changes nothing; the count does not go below zero.
    one.RemoveAt(0);
    EXPECT_EQ(one.Count(), 0);

    CFixedArray<int> copy;
    // The target needs no Init: the copy gives it storage with the source's capacity.
    copy.CopyFrom(a);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.Capacity(), 3);
    EXPECT_EQ(copy.At(1), 3);
}

TEST(CFixedArray, StringSlotsStartEmpty) {
    CStrList list;
    ASSERT_EQ(list.Init(0, 4), 0);
    // SetCount brings the slots into use without writing to them, so they must be empty from Init
    // on.
    list.SetCount(4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(list.At(i).IsEmpty());
}

TEST(CFixedArray, ImpossibleStorageIsReported) {
    testing::internal::CaptureStdout();
    CFixedArray<int> a;
    // Init returns 0 on success and 1 on failure. A capacity of -1 fails, prints the message and
    // leaves an array without storage.
    EXPECT_EQ(a.Init(0, -1), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "内存空间已满 !");
    EXPECT_EQ(a.Count(), 0);
    a.Add(1); // harmless on an array without storage
    EXPECT_EQ(a.Count(), 0);
}
