#pragma once

// The timed test: once a second a word picked at random from the entries in play enters the
// top row at a random column, and every row moves down one. The upper half of the rows is the
// answer zone: typing the initial letter of the syllable code of a waiting word's second
// character there shows that character and hides the word. When every entry in play is
// hidden, the rows stand still.

#include "data/practice_table.h"

#include <cstdint>
#include <functional>

class CTestPractice : public CPracticeTable {
public:
    // A source of non-negative random numbers, as rand() gives.
    using RandomSource = std::function<std::uint32_t()>;
    // The current time in whole seconds.
    using Clock = std::function<std::int64_t()>;

    // Rows 0 .. 13 are searched for a letter already waiting.
    static constexpr int kLetterRows = 14;
    // With fewer entries than this left to hide, the first pick is taken at once.
    static constexpr int kEasyPickMargin = 200;

    // Seeds a uniform generator from the current time and reads the wall clock.
    CTestPractice();
    CTestPractice(RandomSource random, Clock clock);

    void SetLimits(int columns, int rows);
    // One second of the test. False when the rows stood still.
    bool Tick();
    // One typed character; true when it answered a word.
    bool Answer(int ch);

    int ZoneEnd() const { return rowLimit / 2; } // last row of the answer zone
    // The lowest row of the answer zone whose word still waits for its letter; -1 when none.
    int LowestWaiting() const;
    // The colour slot of screen row j: the zone 7, below it 5 for a hidden word, else 6.
    int RowColorSlot(int j) const;
    // The entry a tick would pick now, by the rules, without changing anything but the
    // random source's state.
    int Pick();

private:
    bool AnyUnhiddenInPlay() const;
    int DrawUnhidden(int inPlay);
    bool LetterWaiting(int letter) const;

    RandomSource random_;
    Clock clock_;
};
