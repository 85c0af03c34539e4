#include "data/practice_table.h"

#include <cstdio>
#include <cstring>

CPracticeTable::CPracticeTable() {
    marks.Init(kEntries, kEntries);
    LoadPracticeFiles();
}

void CPracticeTable::ResetCounters() {
    playCount = commonCount;
    headIndex = 0;
    stepCount = 0;
    seenCount = 0;
    hiddenCount = 0;
}

void CPracticeTable::LoadPracticeFiles() {
    // A file shorter than its size gives what it holds: the rest of the marks is 0, and
    // counters it lacks keep their defaults.
    std::memset(marks.Data(), 0, static_cast<size_t>(marks.Capacity()));
    if (std::FILE* f = std::fopen(practicefile::kMarks, "rb")) {
        (void)std::fread(marks.Data(), 1, static_cast<size_t>(marks.Capacity()), f);
        std::fclose(f);
    }

    commonCount = 3500;
    ResetCounters();
    std::FILE* f = std::fopen(practicefile::kCounters, "rb");
    if (!f)
        return;
    unsigned char bytes[32] = {};
    const size_t got = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    const int values = static_cast<int>(got / 4);
    auto value = [&bytes](int k) {
        const unsigned char* b = bytes + 4 * k;
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
    };
    std::int16_t* const shortCounters[5] = {&headIndex, &stepCount, &seenCount, &hiddenCount,
                                            &commonCount};
    for (int k = 0; k < 5 && k < values; ++k)
        *shortCounters[k] = static_cast<std::int16_t>(value(k) & 0xFFFF);
    if (values > 7)
        playCount = value(7);
}
