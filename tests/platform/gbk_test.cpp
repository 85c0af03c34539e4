/*
 * Checks the conversion between GBK and UTF-8 both ways, the test for valid UTF-8, and a line
 * reader that turns CR LF into LF. Bad input does not stop a conversion: it becomes U+FFFD on the
 * way to UTF-8 and a question mark on the way to GBK. The reader's tests write a temporary file,
 * rewind it and read it back in pieces.
 */
#include "platform/gbk.h"
#include "platform/text_mode.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using platform::GbkToUtf8;
using platform::Utf8ToGbk;

TEST(Gbk, RoundTripsChineseAndAscii) {
    const std::string utf8 = "词语 abc：中文，「」……　";
    const std::string gbk = Utf8ToGbk(utf8);
    // Two characters of two bytes each, compared with known codes: a round trip alone would also
    // pass if both directions were wrong in the same way.
    EXPECT_EQ(gbk.substr(0, 4), "\xB4\xCA\xD3\xEF");
    EXPECT_EQ(GbkToUtf8(gbk), utf8);
}

TEST(Gbk, BytesThatAreNotGbkBecomeReplacementCharacters) {
    struct Case {
        std::string gbk;
        std::string utf8;
    } cases[] = {
        {"\xFF", "\xEF\xBF\xBD"},                         // never a GBK byte
        {"a\xB0", "a\xEF\xBF\xBD"},                       // lead byte cut off at the end
        {"\xB0\xA1\xFF\xB0\xA1", "啊\xEF\xBF\xBD啊"},     // bad byte between characters
        {std::string("x\0y", 3), std::string("x\0y", 3)}, // zero bytes pass through
    };
    for (const Case& c : cases)
        EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.gbk;
}

TEST(Gbk, LongTextsAndTextsFullOfBadBytesConvertWhole) {
    // Far more than the converter's buffer holds, with characters across every boundary.
    std::string utf8;
    // The single-byte "a" moves the two-byte characters between even and odd offsets, so a buffer
    // boundary can fall inside a character as well as between two.
    for (int i = 0; i < 5000; ++i)
        utf8 += i % 7 == 0 ? "a" : i % 3 == 0 ? "词语" : "，中";
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk(utf8)), utf8);
    // The output is twice the input: 10000 characters of two bytes and 10000 bad bytes make 30000
    // bytes, and each of them becomes three bytes of UTF-8, 60000 in all.
    std::string bad, replaced;
    for (int i = 0; i < 20000; ++i) {
        bad += i % 2 ? "\xFF" : "\xB0\xA1";
        replaced += i % 2 ? "\xEF\xBF\xBD" : "啊";
    }
    EXPECT_EQ(GbkToUtf8(bad), replaced);
    EXPECT_EQ(Utf8ToGbk(std::string(30000, '\xC3')), std::string(30000, '?'));
}

TEST(Gbk, CharactersGbkCannotHoldBecomeQuestionMarks) {
    // A valid character that GBK lacks gives one question mark, though it takes four bytes; broken
    // UTF-8 gives one for each byte, so the cut sequence E4 B8 below gives two.
    EXPECT_EQ(Utf8ToGbk("a😀b"), "a?b");
    EXPECT_EQ(Utf8ToGbk("a\xC3"), "a?"); // invalid UTF-8
    EXPECT_EQ(Utf8ToGbk("\xE4\xB8"), "??");
}

TEST(Gbk, RecognisesValidUtf8) {
    EXPECT_TRUE(platform::IsValidUtf8(""));
    EXPECT_TRUE(platform::IsValidUtf8("中文 text"));
    EXPECT_FALSE(platform::IsValidUtf8(Utf8ToGbk("中文")));
    EXPECT_FALSE(platform::IsValidUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_FALSE(platform::IsValidUtf8("\xC0\xAF"));     // overlong
}

TEST(TextMode, DropsTheCarriageReturnOfCrLfOnly) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // Only a CR directly before LF goes: the one inside "cd\re" stays, and so does the last one,
    // which has no LF after it.
    std::fputs("ab\r\ncd\re\r\n\r", f);
    std::rewind(f);
    char buf[16];
    ASSERT_NE(platform::TextModeGets(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "ab\n");
    ASSERT_NE(platform::TextModeGets(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "cd\re\n");
    ASSERT_NE(platform::TextModeGets(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "\r");
    EXPECT_EQ(platform::TextModeGets(buf, sizeof buf, f), nullptr);
    EXPECT_TRUE(std::feof(f));
    std::fclose(f);
}

TEST(TextMode, StopsAtTheBufferSize) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs("abcdef\n", f);
    std::rewind(f);
    // Room for three characters and the terminating zero, so the line comes in pieces and the
    // second call goes on where the first stopped.
    char buf[4];
    ASSERT_NE(platform::TextModeGets(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "abc");
    ASSERT_NE(platform::TextModeGets(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "def");
    std::fclose(f);
}
