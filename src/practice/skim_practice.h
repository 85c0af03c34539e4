#pragma once

// The word-chain exercise: a chain of words laid out one position per column, each word
// beginning with the character the previous one ended on. At the pending position the user
// types the initial letter of the second character's syllable code (the word gets hidden),
// presses Space (the word is only seen) or Enter (the chain restarts at the next head that is
// not hidden). A chain stops with "√" at a hidden word and ends with "⊥" where the table has
// no continuation.

#include "data/cstr.h"
#include "data/practice_table.h"

#include <cstdint>
#include <vector>

class CSkimPractice : public CPracticeTable {
public:
    // Codes of a slot's link besides a second character's key.
    static constexpr CharKey kPending = 0;
    static constexpr CharKey kStopped = 1;
    static constexpr CharKey kDeadEnd = 2;

    void SetLimits(int columns, int rows);
    void Restart();
    void NextHead();
    void JumpToHead(int k);
    void Step();
    void Accept();
    void TypeLetter(int ch);
    // Steps until column i is the pending one (the click on a cell). A column at or beyond
    // the row's length is ignored, and the walk gives up after a full circle of the heads in
    // play, so it ends even when every restart lands on the same hidden head.
    void AdvanceTo(int i);

    // GBK texts of a chain position and of the j-th other word ending like it.
    CStr SlotText(int p) const;
    CStr AlsoText(int p, int j);

    std::uint16_t position = 0;
    bool blocked = false;
    bool hideRequest = false;

private:
    int restarts_ = 0;
    // The words ending like the last expanded column, for AlsoText.
    CharKey alsoTail_ = 0;
    CharKey alsoExcept_ = 0;
    std::vector<CharKey> alsoList_;
};
