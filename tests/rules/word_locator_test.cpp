#include "rules/word_locator.h"

#include <gtest/gtest.h>

TEST(LocateWord, StepsThroughACharactersWordsAndFindsWholeWords) {
    CListRows rows;
    rows.SetColumns(std::vector<ListColumn>(1));
    for (const char* word : {"天地", "地面", "天空", "天下", "空气"})
        rows.AddRow(CStr::FromUtf8(word));

    struct Call {
        const char* text;
        int row;
    } calls[] = {
        {"天", 0},   {"天", 2},   {"天", 3}, {"天", 0}, // wraps around after the last
        {"地", 1},                                      // another character starts from the top
        {"地", 1},                                      // its only word, again and again
        {"天空", 2}, {"天空", 2},                       // a whole word is found every time
        {"天", 3},   // same first character: steps on from the whole word's row
        {"天海", 0}, // no row begins with it: steps with its first character
        {"海", -1},  {"海", -1},  {"天", 0}, // after a miss, from the top
        {"空气", 4}, {"地", 1},
    };
    CWordLocator locator;
    int n = 0;
    for (const Call& c : calls)
        EXPECT_EQ(locator.LocateWord(CStr::FromUtf8(c.text), rows), c.row)
            << "call " << n++ << ": " << c.text;
}

TEST(LocateWord, KeepsTheFirstCharacterOfAWordNotFound) {
    CListRows rows;
    rows.SetColumns(std::vector<ListColumn>(1));
    rows.AddRow(CStr::FromUtf8("天地"));
    CWordLocator locator;
    EXPECT_EQ(locator.LocateWord(CStr::FromUtf8("天海"), rows), 0);
    EXPECT_EQ(locator.LastText().ToUtf8(), "天");
    EXPECT_EQ(locator.LastRow(), 0);
    EXPECT_EQ(locator.LocateWord(CStr(), rows), -1);
    EXPECT_EQ(locator.LastRow(), -1);
}
