#pragma once

// What a skin's compound file may hold, counted the same way when a file is read and before
// one is written: every skin that opens can be committed, and every committed skin opens.

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// A skin keeps eight streams, each a 108-byte record or one picture. The streams together
// stay far enough below platform::kSkinFileLimit (64 MB) that the tables of the compound
// file always fit beside them: 1024 entries at these limits make a file of under 64 MB.
inline constexpr std::uint64_t kCompoundStreamLimit = 16ull << 20;
inline constexpr std::uint64_t kCompoundContentLimit = 62ull << 20;
inline constexpr int kCompoundEntryLimit = 1024;
// Storages holding an entry, the root included.
inline constexpr int kCompoundDepthLimit = 32;
// UTF-16 units of an entry's name: the format keeps 32, the last one for the terminator.
inline constexpr int kCompoundNameLimit = 31;

// Why a compound file cannot hold an entry of this name (empty, longer than
// kCompoundNameLimit, not UTF-8); nullopt when it can.
std::optional<QString> CompoundNameProblem(const std::string& utf8);

// Counts the entries of one compound file against the limits above. Each call returns
// nullopt while the file stays within them, else what went past them.
class CompoundBudget {
public:
    // A stream or a storage named `name`, held by `depth` storages (1: in the root).
    std::optional<QString> TakeEntry(const std::string& name, int depth);
    // The content of a stream taken with TakeEntry.
    std::optional<QString> TakeStream(const std::string& name, std::uint64_t size);

private:
    int entries_ = 0;
    std::uint64_t bytes_ = 0;
};

// Megabytes for a message, rounded up: "16 MB".
QString MegabytesText(std::uint64_t bytes);
