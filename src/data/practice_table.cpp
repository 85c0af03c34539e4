/*
 * Turns two small files into the marks and counters of a practice table and back. Loading goes
 * from paths to bytes to fields: at most the expected size of each file is read, then
 * LoadPracticeBytes decodes it, and MarksFileBytes and CountersFileBytes give the same layout back
 * for a caller to store. The constructor sizes the marks before it loads, because both the read
 * size and the copy size come from their capacity.
 */
#include "data/practice_table.h"

#include "platform/bounded_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The first `size` bytes of a practice file, or nullopt when it cannot be read (missing, no
// regular file, a read error), as if it were not there.
std::optional<std::string> ReadPracticeFile(const std::string& path, size_t size) {
    std::FILE* f = platform::OpenBoundedFile(path, platform::kDataFileLimit, nullptr);
    if (!f)
        return std::nullopt;
    std::string bytes(size, '\0');
    const size_t got = std::fread(bytes.data(), 1, size, f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return std::nullopt;
    // A short file is no failure: the string shrinks to the bytes that were really read.
    bytes.resize(got);
    return bytes;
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
    LoadPracticeBytes(ReadPracticeFile(marksPath, static_cast<size_t>(marks.Capacity())),
                      ReadPracticeFile(countersPath, kCountersSize));
}

void CPracticeTable::LoadPracticeBytes(const std::optional<std::string>& marksFile,
                                       const std::optional<std::string>& countersFile) {
    // A file shorter than its size gives what it holds: the rest of the marks is 0, and
    // counters it lacks keep their defaults. A file that cannot be read counts as missing.
    const size_t markBytes = static_cast<size_t>(marks.Capacity());
    std::memset(marks.Data(), 0, markBytes);
    if (marksFile)
        std::memcpy(marks.Data(), marksFile->data(), std::min(markBytes, marksFile->size()));

    // This must come before ResetCounters, which copies commonCount into playCount; without a
    // counters file both end at 3500.
    commonCount = 3500;
    ResetCounters();
    unusedCounters_[0] = unusedCounters_[1] = 0;
    unsigned char bytes[kCountersSize] = {};
    const size_t got = countersFile ? std::min(sizeof bytes, countersFile->size()) : 0;
    if (got)
        std::memcpy(bytes, countersFile->data(), got);
    // Only whole values count: 10 bytes give 10 / 4 = 2, so headIndex and stepCount are set and
    // the last two bytes are ignored.
    const int values = static_cast<int>(got / 4);
    auto value = [&bytes](int k) {
        const unsigned char* b = bytes + 4 * k;
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
    };
    std::int16_t* const shortCounters[5] = {&headIndex, &stepCount, &seenCount, &hiddenCount,
                                            &commonCount};
    // Only the low 16 bits are kept: a stored 65535 becomes -1, which CountersFileBytes writes
    // back as FF FF FF FF.
    for (int k = 0; k < 5 && k < values; ++k)
        *shortCounters[k] = static_cast<std::int16_t>(value(k) & 0xFFFF);
    for (int k = 5; k < 7 && k < values; ++k)
        unusedCounters_[k - 5] = value(k);
    // A file of fewer than 32 bytes does not reach this value, so playCount stays 3500 even when
    // the file changed commonCount.
    if (values > 7)
        playCount = value(7);
}

std::string CPracticeTable::MarksFileBytes() const {
    return std::string(reinterpret_cast<const char*>(marks.Data()),
                       static_cast<size_t>(marks.Capacity()));
}

std::string CPracticeTable::CountersFileBytes() const {
    // The order must match the one LoadPracticeBytes decodes.
    const std::int32_t values[8] = {headIndex,          stepCount,   seenCount,
                                    hiddenCount,        commonCount, unusedCounters_[0],
                                    unusedCounters_[1], playCount};
    std::string bytes;
    for (const std::int32_t v : values) {
        // Low byte first: 3500 is 0x0DAC and gives AC 0D 00 00.
        const auto u = static_cast<std::uint32_t>(v);
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
    }
    return bytes;
}
