/*
 * Checks the arithmetic behind the table view and its line of counters, without opening a window.
 * The table part turns scroll commands and cell positions into entry numbers and picks a colour
 * slot from an entry's mark. The counter part places six texts, three labels each followed by its
 * count, and covers the wide, tightened and stacked layouts as the width shrinks.
 */
#include "practice/counter_line.h"
#include "practice/table_rules.h"

#include <gtest/gtest.h>

using table::Scroll;

// A line is one row of columns and a page is columns times rows, clamped afterwards: 3400 + 12 *
// 20 = 3640 becomes 3500, and 3 - 10 becomes 0.
TEST(TableRules, ScrollStaysWithinZeroTo3500) {
    const struct {
        int first;
        Scroll code;
        int columns, rows;
        int expected;
    } cases[] = {
        {3, Scroll::LineUp, 10, 20, 0},         {0, Scroll::LineUp, 10, 20, 0},
        {3500, Scroll::LineDown, 10, 20, 3500}, {3499, Scroll::LineDown, 10, 20, 3500},
        {0, Scroll::PageDown, 12, 20, 240},     {240, Scroll::PageUp, 12, 20, 0},
        {3400, Scroll::PageDown, 12, 20, 3500}, {77, Scroll::Top, 12, 20, 0},
        {77, Scroll::Bottom, 12, 20, 3500},     {77, Scroll::Other, 12, 20, 77},
        {20, Scroll::LineDown, 10, 20, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table::ScrollTable(c.first, c.code, c.columns, c.rows), c.expected)
            << c.first << " code " << static_cast<int>(c.code);
}

// The entry is first + row * columns + column, so 100 + 2 * 12 + 3 = 127. Bit 0x80 outranks bit
// 0x01, which is why 0x81 gives slot 7.
TEST(TableRules, CellsRunAlongTheRowsAndMarksPickTheColour) {
    EXPECT_EQ(table::EntryAt(3500, 12, 0, 0), 3500);
    EXPECT_EQ(table::EntryAt(100, 12, 3, 2), 127);
    EXPECT_EQ(table::MarkColorSlot(0x00), 5);
    EXPECT_EQ(table::MarkColorSlot(0x01), 6);
    EXPECT_EQ(table::MarkColorSlot(0x80), 7);
    EXPECT_EQ(table::MarkColorSlot(0x81), 7);
    EXPECT_EQ(table::MarkColorSlot(0x7E), 5); // other bits mean nothing
}

TEST(CounterLine, GapsShareTheLeftoverWidthAndNeverGoNegative) {
    auto x = counters::CounterPositions(50, 400); // gap (400 - 300) / 3 = 33
    EXPECT_EQ(x, (std::array<float, 6>{28, 78, 161, 211, 294, 344}));
    x = counters::CounterPositions(50, 300); // 6W not below the width: no gap
    EXPECT_EQ(x, (std::array<float, 6>{28, 78, 128, 178, 228, 278}));
    x = counters::CounterPositions(50, 100);
    EXPECT_EQ(x[5], 278);
}

TEST(CounterLine, ALineThatWouldRunPastTheEdgeTightensToFit) {
    const std::array<float, 6> widths = {40, 10, 40, 20, 50, 30};
    struct Case {
        float width;
        std::array<float, 6> expected;
    };
    // When tightened, a count starts 4 after its label ends: 28 + 40 + 4 = 72. At 319 the three
    // pairs take 54, 64 and 84, leaving 319 - 28 - 202 = 89, so each of the two gaps is 44.
    const Case cases[] = {
        // The last text ends inside: the positions of the wide layout.
        {400, {28, 78, 161, 211, 294, 344}},
        {320, {28, 78, 134, 184, 240, 290}}, // gaps of 6: 290 + 30 = 320
        {319, {28, 72, 126, 170, 234, 288}}, // one pixel less: tightened
        // Too narrow: counts follow their labels; the pairs share the rest, at least 12 apart.
        {300, {28, 72, 117, 161, 216, 270}},
        {200, {28, 72, 94, 138, 170, 224}},
    };
    for (const Case& c : cases) {
        const auto x = counters::FittedCounterPositions(50, widths, c.width);
        EXPECT_EQ(x, c.expected) << c.width;
        // The minimum gaps of 12 need 28 + 202 + 24 = 254, so at width 200 the line still overruns
        // and its end is not checked.
        if (c.width >= 300) {
            EXPECT_LE(counters::CounterLineEnd(x, widths), c.width) << c.width;
        }
    }
}

// Each count follows its own label, so the third sits at 28 + 50 + 4 = 82 while the others sit at
// 72.
TEST(CounterLine, TooNarrowForOneLineEachPairTakesALineOfItsOwn) {
    const std::array<float, 6> widths = {40, 10, 40, 20, 50, 30};
    std::array<int, 6> lines{};
    const auto x = counters::StackedCounterPositions(widths, lines);
    EXPECT_EQ(x, (std::array<float, 6>{28, 72, 28, 72, 28, 82}));
    EXPECT_EQ(lines, (std::array<int, 6>{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(counters::StackedCounterEnd(x, widths), 112); // the widest pair: 82 + 30
}
