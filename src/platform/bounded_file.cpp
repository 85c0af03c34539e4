#include "platform/bounded_file.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

void Report(FileFault* out, FileFault fault) {
    if (out)
        *out = fault;
}

// An open descriptor for a regular file within the limit, or -1. O_NONBLOCK keeps open() from
// waiting for a writer on a FIFO; the file is refused before anything is read from it.
int OpenChecked(const std::string& path, std::uint64_t limit, FileFault* fault) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        Report(fault, errno == EISDIR ? FileFault::NotRegular : FileFault::Missing);
        return -1;
    }
    struct stat st {};
    FileFault found = FileFault::None;
    if (::fstat(fd, &st) != 0)
        found = FileFault::ReadError;
    else if (!S_ISREG(st.st_mode))
        found = FileFault::NotRegular;
    else if (static_cast<std::uint64_t>(st.st_size) > limit)
        found = FileFault::TooLarge;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        found = FileFault::ReadError;
    if (found != FileFault::None) {
        ::close(fd);
        Report(fault, found);
        return -1;
    }
    Report(fault, FileFault::None);
    return fd;
}

std::mutex readsMutex;
std::map<std::string, int> reads;

// OpenChecked for reading the content: the open is counted.
int OpenToRead(const std::string& path, std::uint64_t limit, FileFault* fault) {
    const int fd = OpenChecked(path, limit, fault);
    if (fd >= 0) {
        std::lock_guard<std::mutex> lock(readsMutex);
        ++reads[path];
    }
    return fd;
}

// Reads a regular file of at most `limit` bytes, opened as `fd` (or -1), through, handing each
// piece to `take`. False when it cannot be opened or read whole.
template <class Take> bool ReadThrough(int fd, std::uint64_t limit, FileFault* fault, Take take) {
    if (fd < 0)
        return false;
    std::uint64_t total = 0;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || total + static_cast<std::uint64_t>(got) > limit) {
            // A file that grows past the limit while it is read is refused too.
            ::close(fd);
            Report(fault, got < 0 ? FileFault::ReadError : FileFault::TooLarge);
            return false;
        }
        if (got == 0)
            break;
        total += static_cast<std::uint64_t>(got);
        take(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

} // namespace

const char* FileFaultText(FileFault fault) {
    switch (fault) {
    case FileFault::None:
        return "";
    case FileFault::Missing:
        return "not found or not readable";
    case FileFault::NotRegular:
        return "not a regular file";
    case FileFault::TooLarge:
        return "too large";
    case FileFault::ReadError:
        return "read error";
    }
    return "";
}

std::string FileFaultDetail(FileFault fault) {
    if (fault == FileFault::None || fault == FileFault::Missing)
        return std::string();
    return std::string(": ") + FileFaultText(fault);
}

std::FILE* OpenBoundedFile(const std::string& path, std::uint64_t limit, FileFault* fault) {
    const int fd = OpenToRead(path, limit, fault);
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        Report(fault, FileFault::ReadError);
    }
    return file;
}

std::optional<std::string> ReadBoundedFile(const std::string& path, std::uint64_t limit,
                                           FileFault* fault) {
    std::string bytes;
    if (!ReadThrough(OpenToRead(path, limit, fault), limit, fault,
                     [&bytes](const char* data, std::size_t size) { bytes.append(data, size); }))
        return std::nullopt;
    return bytes;
}

int ReadsOf(const std::string& path) {
    std::lock_guard<std::mutex> lock(readsMutex);
    const auto found = reads.find(path);
    return found == reads.end() ? 0 : found->second;
}

FileFault CheckBoundedFile(const std::string& path, std::uint64_t limit) {
    FileFault fault = FileFault::None;
    const int fd = OpenChecked(path, limit, &fault);
    if (fd >= 0)
        ::close(fd);
    return fault;
}

FileFault CheckReadableFile(const std::string& path, std::uint64_t limit) {
    FileFault fault = FileFault::None;
    ReadThrough(OpenChecked(path, limit, &fault), limit, &fault, [](const char*, std::size_t) {});
    return fault;
}

} // namespace platform
