#include "practice/test_practice.h"

#include "practice/in_play.h"

#include <algorithm>
#include <ctime>
#include <random>

CTestPractice::CTestPractice()
    : CTestPractice(
          [engine = std::mt19937(static_cast<std::uint32_t>(std::time(nullptr)))]() mutable {
              return static_cast<std::uint32_t>(engine() >> 1);
          },
          [] { return static_cast<std::int64_t>(std::time(nullptr)); }) {}

CTestPractice::CTestPractice(RandomSource random, Clock clock)
    : random_(std::move(random)), clock_(std::move(clock)) {}

void CTestPractice::SetLimits(int columns, int rows) {
    columnLimit = std::min(columns, kSlots);
    rowLimit = std::min(rows, kSlots);
}

bool CTestPractice::AnyUnhiddenInPlay() const {
    const int inPlay = EntriesInPlay(*this);
    for (int h = 0; h < inPlay; ++h) {
        if (!(marks.At(h) & kHidden))
            return true;
    }
    return false;
}

int CTestPractice::DrawUnhidden(int inPlay) {
    // Random draws as long as a fair number of them may fail; then the first unhidden entry
    // after the last draw, going round the entries in play once.
    int h = 0;
    for (int attempt = 0; attempt < 4 * inPlay; ++attempt) {
        h = static_cast<int>(random_() % static_cast<std::uint32_t>(inPlay));
        if (!(marks.At(h) & kHidden))
            return h;
    }
    for (int k = 1; k <= inPlay; ++k) {
        const int e = (h + k) % inPlay;
        if (!(marks.At(e) & kHidden))
            return e;
    }
    return h;
}

bool CTestPractice::LetterWaiting(int letter) const {
    for (int r = 0; r < kLetterRows; ++r) {
        const PracticeSlot& s = slots[r];
        if ((s.letters >> 8) == letter && !(marks.At(s.entry) & kHidden))
            return true;
    }
    return false;
}

int CTestPractice::Pick() {
    const int inPlay = EntriesInPlay(*this);
    const std::int64_t t0 = clock_();
    int h = 0;
    // Each retry avoids a letter already waiting; a full circle of retries takes the pick.
    for (int retry = 0; retry <= inPlay; ++retry) {
        h = DrawUnhidden(inPlay);
        headIndex = static_cast<std::int16_t>(h);
        if (clock_() - t0 > 1 || playCount < hiddenCount + kEasyPickMargin)
            return h;
        const int letter = static_cast<unsigned char>(CodeChar(NextOf(Record(h).head), 0));
        if (!LetterWaiting(letter))
            return h;
    }
    return h;
}

bool CTestPractice::Tick() {
    if (hiddenCount >= playCount || !AnyUnhiddenInPlay())
        return false;
    // A grid too narrow for one column has no column to draw the word in. Without rows the
    // word still enters slot 0 and counts as seen; no row moves.
    if (columnLimit <= 0)
        return false;
    const int h = Pick();
    for (int i = rowLimit - 1; i >= 1; --i)
        slots[i] = slots[i - 1];

    const CharKey key = Record(h).head;
    currentKey = key;
    const int answer = static_cast<unsigned char>(CodeChar(NextOf(key), 0));
    const int initial = static_cast<unsigned char>(CodeChar(key, 0));
    const auto column =
        static_cast<std::int32_t>(random_() % static_cast<std::uint32_t>(columnLimit));
    slots[0] = {key, 0, h, answer * 256 + initial, column * 2 + 2};

    // With rowLimit below -3 the first row below the zone lies above the grid.
    const int g = ZoneEnd() + 1;
    if (g >= 0 && g < kSlots && slots[g].key != 0)
        slots[g].link = NextOf(slots[g].key);

    std::uint8_t& mark = marks.At(h);
    if (!(mark & kSeen)) {
        mark |= kSeen;
        ++seenCount;
    }
    return true;
}

bool CTestPractice::Answer(int ch) {
    if (ch < 'a' || ch > 'z')
        return false;
    for (int q = std::min(ZoneEnd(), kSlots - 1); q >= 0; --q) {
        PracticeSlot& s = slots[q];
        if (s.key == 0 || (s.letters >> 8) != ch || (marks.At(s.entry) & kHidden))
            continue;
        currentKey = NextOf(s.key);
        s.link = currentKey;
        marks.At(s.entry) |= kHidden;
        ++hiddenCount;
        return true;
    }
    return false;
}

int CTestPractice::LowestWaiting() const {
    for (int q = std::min(ZoneEnd(), kSlots - 1); q >= 0; --q) {
        const PracticeSlot& s = slots[q];
        if (s.key != 0 && s.link == 0 && !(marks.At(s.entry) & kHidden))
            return q;
    }
    return -1;
}

int CTestPractice::RowColorSlot(int j) const {
    if (j <= ZoneEnd())
        return 7;
    if (j < 0 || j >= kSlots)
        return 6;
    return (marks.At(slots[j].entry) & kHidden) ? 5 : 6;
}
