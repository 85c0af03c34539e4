/*
 * Walks a chain of words through a row of slots. Step finds the entry of currentKey and moves
 * currentKey on to its second character; Accept then marks that entry, completes the pending slot
 * and opens the next. TypeLetter is a Step with hideRequest set. After a dead end (currentKey 0)
 * or a hidden word (blocked) the next Step starts a new chain through NextHead.
 */
#include "practice/skim_practice.h"

#include "practice/in_play.h"
#include "practice/slot_text.h"

#include <algorithm>

void CSkimPractice::SetLimits(int columns, int rows) {
    columnLimit = std::min(columns, kSlots);
    rowLimit = std::min(rows, kSlots);
}

// Resets slot 0 only; the slots after `position` may still hold an earlier row.
void CSkimPractice::Restart() {
    blocked = false;
    position = 0;
    if (Count() == 0) {
        currentKey = 0;
        slots[0] = {};
        return;
    }
    // JumpToHead allows indexes up to kEntries - 1, which can lie past the end of a smaller table.
    headIndex = static_cast<std::int16_t>(std::clamp<int>(headIndex, 0, Count() - 1));
    currentKey = Record(headIndex).head;
    slots[0] = {currentKey, kPending, 0, 0, 0};
}

// Moves on at least one head, then over hidden ones: from head 0 with 1 and 2 hidden it lands on
// 3. At the last entry in play it stays there, hidden or not.
void CSkimPractice::NextHead() {
    ++restarts_;
    const int last = EntriesInPlay(*this) - 1;
    if (headIndex < last)
        ++headIndex;
    while (headIndex < last && (marks.At(headIndex) & kHidden))
        ++headIndex;
    Restart();
}

void CSkimPractice::JumpToHead(int k) {
    headIndex = static_cast<std::int16_t>(std::clamp(k, 0, kEntries - 1));
    Restart();
}

void CSkimPractice::Step() {
    if (currentKey == 0 || blocked) {
        NextHead();
        return;
    }
    // Must be looked up before currentKey moves on, since Accept marks the entry at currentIndex.
    currentIndex = IndexOf(currentKey);
    // A second character that heads no entry has no word to go on with: the chain ends.
    currentKey = currentIndex < Count() ? NextOf(currentKey) : 0;
    if (currentKey != 0)
        Accept();
    else
        slots[position].link = kDeadEnd;
}

// Expects the state Step leaves: currentIndex is the word, currentKey its second character, and
// slots[position] still holds its head.
void CSkimPractice::Accept() {
    blocked = false;
    std::uint8_t& mark = marks.At(currentIndex);
    if (mark & kHidden) {
        blocked = true;
        slots[position].link = kStopped;
        return;
    }
    // The counters rise only when a bit is first set, so they count words, not visits.
    if (!(mark & kSeen)) {
        mark |= kSeen;
        ++seenCount;
    }
    if (!(mark & kHidden) && hideRequest) {
        mark |= kHidden;
        ++hiddenCount;
    }
    hideRequest = false;
    ++position;
    if (position >= columnLimit) {
        // The new row begins with the head of the word just accepted, pending again.
        currentKey = slots[position - 1].key;
        position = 0;
        slots[0] = {currentKey, kPending, 0, 0, 0};
        return;
    }
    // The second character serves twice, as the link of the finished word and as the head of the
    // next.
    slots[position - 1].link = currentKey;
    slots[position] = {currentKey, kPending, 0, 0, 0};
}

void CSkimPractice::TypeLetter(int ch) {
    const int low = ch & 0xFF;
    if (low < 'a' || low > 'z')
        return;
    if (ch != CodeChar(NextOf(currentKey), 0))
        return;
    hideRequest = true;
    Step();
}

void CSkimPractice::AdvanceTo(int i) {
    if (i >= columnLimit)
        return;
    const int start = restarts_;
    // With 5 entries in play the walk stops at the seventh restart.
    const int circle = EntriesInPlay(*this) + 1;
    while (position < i && restarts_ - start <= circle)
        Step();
}

CStr CSkimPractice::SlotText(int p) const {
    return p >= 0 && p < kSlots ? ::SlotText(slots[p]) : CStr();
}

// The list is kept for one pair of head and second character; asking for another pair replaces it.
CStr CSkimPractice::AlsoText(int p, int j) {
    if (p < 0 || p >= kSlots)
        return CStr();
    const CharKey except = slots[p].key;
    const CharKey tail = NextOf(except);
    if (tail == 0)
        return CStr();
    // One scan per expanded column and paint, not one per row.
    if (tail != alsoTail_ || except != alsoExcept_) {
        const CFixedArray<CharKey>& found = WordsEndingWith(tail, except, false);
        alsoList_.assign(found.Data(), found.Data() + found.Count());
        alsoTail_ = tail;
        alsoExcept_ = except;
    }
    if (j < 0 || j >= static_cast<int>(alsoList_.size()))
        return CStr();
    return KeyChar(alsoList_[static_cast<size_t>(j)]).Append(KeyChar(tail));
}
