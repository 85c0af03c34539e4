#include "data/practice_table.h"

#include "platform/bounded_file.h"

#include <cstdio>
#include <cstring>

namespace {

// Up to `size` bytes of a practice file into `out`; the count read, or 0 when the file cannot
// be read (missing, no regular file, a read error), as if it were not there.
size_t ReadPracticeFile(const std::string& path, void* out, size_t size) {
    std::FILE* f = platform::OpenBoundedFile(path, platform::kDataFileLimit, nullptr);
    if (!f)
        return 0;
    const size_t got = std::fread(out, 1, size, f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return failed ? 0 : got;
}

} // namespace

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
    LoadPracticeFilesFrom(practicefile::kMarks, practicefile::kCounters);
}

void CPracticeTable::LoadPracticeFilesFrom(const std::string& marksPath,
                                           const std::string& countersPath) {
    // A file shorter than its size gives what it holds: the rest of the marks is 0, and
    // counters it lacks keep their defaults. A file that cannot be read counts as missing.
    const size_t markBytes = static_cast<size_t>(marks.Capacity());
    std::memset(marks.Data(), 0, markBytes);
    if (ReadPracticeFile(marksPath, marks.Data(), markBytes) == 0)
        std::memset(marks.Data(), 0, markBytes);

    commonCount = 3500;
    ResetCounters();
    unusedCounters_[0] = unusedCounters_[1] = 0;
    unsigned char bytes[kCountersSize] = {};
    const size_t got = ReadPracticeFile(countersPath, bytes, sizeof bytes);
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
    for (int k = 5; k < 7 && k < values; ++k)
        unusedCounters_[k - 5] = value(k);
    if (values > 7)
        playCount = value(7);
}

std::string CPracticeTable::MarksFileBytes() const {
    return std::string(reinterpret_cast<const char*>(marks.Data()),
                       static_cast<size_t>(marks.Capacity()));
}

std::string CPracticeTable::CountersFileBytes() const {
    const std::int32_t values[8] = {headIndex,          stepCount,   seenCount,
                                    hiddenCount,        commonCount, unusedCounters_[0],
                                    unusedCounters_[1], playCount};
    std::string bytes;
    for (const std::int32_t v : values) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
    }
    return bytes;
}
