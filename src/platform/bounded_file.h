#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace platform {

// Why a file could not be read. Outside input (a data root, a skin, a text the user opens)
// may name a directory, a pipe, a device or a huge file; each of them fails like a missing
// or damaged file instead of blocking or being read without end.
enum class FileFault {
    None,
    Missing,    // no such file, or no right to read it
    NotRegular, // a directory, a pipe, a device, a socket
    TooLarge,   // over the limit the caller gave
    ReadError,  // the system reported an error while reading
};

// A short English description of the fault, for a message or a check finding.
const char* FileFaultText(FileFault fault);

// What a message adds to "cannot open FILE" for the fault: nothing for a missing file, which
// the message says already, else ": " and its description ("…: not a regular file").
std::string FileFaultDetail(FileFault fault);

// Sizes above which the loaders refuse a file. The bundled table's largest file is under 1 MB.
inline constexpr std::uint64_t kDataFileLimit = 64ull << 20;
inline constexpr std::uint64_t kTextFileLimit = 64ull << 20;
inline constexpr std::uint64_t kSkinFileLimit = 64ull << 20;

// Opens `path` for reading when it is a regular file of at most `limit` bytes. Opening never
// blocks, even on a named pipe. On failure: nullptr, and *fault (when given) says why.
std::FILE* OpenBoundedFile(const std::string& path, std::uint64_t limit, FileFault* fault);

// The whole content of a regular file of at most `limit` bytes; a read error is a failure,
// not a short file.
std::optional<std::string> ReadBoundedFile(const std::string& path, std::uint64_t limit,
                                           FileFault* fault);

// How many times this process has opened `path` to read what it holds (OpenBoundedFile and
// ReadBoundedFile; the checks below do not count): shows that a file is read only once.
int ReadsOf(const std::string& path);

// Whether `path` is a regular file of at most `limit` bytes that can be opened for reading.
FileFault CheckBoundedFile(const std::string& path, std::uint64_t limit);

// The same, and the file is read through, keeping nothing: a read error shows too.
FileFault CheckReadableFile(const std::string& path, std::uint64_t limit);

} // namespace platform
