#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::Utf16ToUtf8;
using platform::Utf8ToUtf16;

// The code points DecodeUtf8 reads, one per call.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t pos = 0; pos < text.size();)
        out.push_back(platform::DecodeUtf8(text, pos));
    return out;
}

TEST(Utf8, EachBadByteIsOneReplacementCharacter) {
    constexpr char32_t R = platform::kReplacementCharacter;
    struct Case {
        std::string bytes;
        std::vector<char32_t> decoded;
    };
    const Case cases[] = {
        {"a中😀", {U'a', U'中', U'😀'}},
        {"\xC0\xAF", {R, R}},               // overlong '/'
        {"\xE0\x80\xAF", {R, R, R}},        // overlong, three bytes
        {"\xED\xA0\x80", {R, R, R}},        // a surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}}, // above U+10FFFF
        {"\xE4\xB8", {R, R}},               // cut off at the end
        {"\xE4x\xAD", {R, U'x', R}},        // cut off by another character
        {"\x80\xFF", {R, R}},               // no sequence starts here
        {"\xF0\x9F\x98\x80", {U'😀'}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePoints(c.bytes), c.decoded) << c.bytes;
        EXPECT_EQ(platform::IsValidUtf8(c.bytes),
                  std::find(c.decoded.begin(), c.decoded.end(), R) == c.decoded.end())
            << c.bytes;
    }
}

TEST(Utf8, Utf16CountsAndConvertsBothWays) {
    const std::string text = "天a😀";
    EXPECT_EQ(Utf8ToUtf16(text), u"天a😀");
    EXPECT_EQ(platform::Utf16Length(text), 4);
    EXPECT_EQ(Utf16ToUtf8(u"天a😀"), text);
    EXPECT_EQ(platform::Utf16Length("\xC0\xAF"), 2) << "as many units as replacement characters";
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
    // An unpaired surrogate cannot be written as UTF-8.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD83D)) + u"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xDE00))), "\xEF\xBF\xBD");
}

} // namespace
