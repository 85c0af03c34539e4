#include "rules/list_compare.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}
std::string G(const char* utf8) {
    return CStr::FromUtf8(utf8).Text();
}

} // namespace

TEST(CompareNoCase, OrdersGbkCharactersAndFoldsOnlySingleByteLetters) {
    struct Case {
        std::string a, b;
        int sign;
    } cases[] = {
        {"abc", "ABC", 0},
        {"a", "B", -1},
        {"Z", "a", 1},
        {"_", "a", -1},               // letters fold to lower case: '_' sorts before 'a'
        {"_", "A", -1},               // ... also before an upper-case 'A'
        {"\x81\x41", "\x81\x61", -1}, // trail bytes 'A' and 'a' are not letters
        {"z", G("啊"), -1},           // a single byte sorts before any double-byte character
        {G("啊"), G("阿"), -1},       // B0A1 before B0A2
        {G("天地"), G("天"), 1},
        {"", "", 0},
        {"ab\xB0", "ab", 0}, // a lead byte without its trail ends the text
        {"\x80", "\xFF", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sign(CompareNoCase(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
}

TEST(CompareSortKeys, ReadsOnlyTheFirst29Bytes) {
    const std::string base(28, 'x');
    // Equal in 29 bytes, different after.
    EXPECT_EQ(CompareSortKeys(CStr((base + "ab").c_str()), CStr((base + "ac").c_str())), 0);
    EXPECT_LT(CompareSortKeys(CStr((base.substr(1) + "ab").c_str()),
                              CStr((base.substr(1) + "ac").c_str())),
              0);
    // A character cut by the limit counts as the end of the key.
    EXPECT_EQ(CompareSortKeys(CStr((base + G("啊")).c_str()), CStr((base + G("阿")).c_str())), 0);
}

TEST(BeginsWithNoCase, MatchesPrefixesButNotTheEmptyText) {
    struct Case {
        std::string text, prefix;
        bool match;
    } cases[] = {
        {G("天地"), G("天"), true},
        {G("天地"), G("天地"), true},
        {G("天"), G("天地"), false},
        {G("地天"), G("天"), false},
        {"Abc", "aB", true},
        {G("天地"), "", false},
        {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BeginsWithNoCase(CStr(c.text.c_str()), CStr(c.prefix.c_str())), c.match)
            << c.text << " / " << c.prefix;
}
