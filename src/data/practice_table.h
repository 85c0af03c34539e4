#pragma once

#include "data/word_table.h"

#include <cstdint>
#include <optional>
#include <string>

// One screen position of an exercise: a chain place in the skim view, a row in the test view.
struct PracticeSlot {
    CharKey key;
    CharKey link;
    std::int32_t entry;
    std::int32_t letters;
    std::int32_t doubleColumn;
};
static_assert(sizeof(PracticeSlot) == 20);

// A word table with the state of the word exercises: a mark byte per word (bit 0 seen, bit 7
// hidden), counters and 40 slots. The initial marks and counters come from the practice files
// CWSKIM.INI and CWSKIM.IN2 in the current directory, which are never written. Progress kept
// by choice lives in files of the same format elsewhere (the user's data folder).
class CPracticeTable : public CWordTable {
public:
    static constexpr std::uint8_t kSeen = 0x01;
    static constexpr std::uint8_t kHidden = 0x80;
    static constexpr int kSlots = 40;
    static constexpr int kCountersSize = 32;

    CPracticeTable();

    void LoadPracticeFiles();
    // The same from practice files at these paths.
    void LoadPracticeFilesFrom(const std::string& marksPath, const std::string& countersPath);
    // The same from the files' bytes; nullopt stands for a file that cannot be read.
    void LoadPracticeBytes(const std::optional<std::string>& marksFile,
                           const std::optional<std::string>& countersFile);
    void ResetCounters();

    // What CWSKIM.INI and CWSKIM.IN2 hold for the current marks and counters: 7476 mark bytes;
    // eight little-endian 32-bit values (the two the table does not use as they were read).
    std::string MarksFileBytes() const;
    std::string CountersFileBytes() const;

    CFixedArray<std::uint8_t> marks;
    std::int32_t playCount = 0;
    std::int16_t headIndex = 0;
    std::int16_t stepCount = 0;
    std::int16_t seenCount = 0;
    std::int16_t hiddenCount = 0;
    std::int16_t commonCount = 3500;
    std::int32_t currentIndex = 0;
    CharKey currentKey = 0;
    std::int32_t columnLimit = 0;
    std::int32_t rowLimit = 0;
    PracticeSlot slots[kSlots] = {};

private:
    std::int32_t unusedCounters_[2] = {}; // values 5 and 6 of CWSKIM.IN2
};

namespace practicefile {
inline constexpr const char* kMarks = "CWSKIM.INI";
inline constexpr const char* kCounters = "CWSKIM.IN2";
} // namespace practicefile
