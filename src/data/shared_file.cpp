#include "data/shared_file.h"

#include <map>
#include <mutex>
#include <sys/stat.h>
#include <tuple>

namespace shared {

namespace {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long seconds = 0;
    long nanoseconds = 0;

    bool operator==(const FileIdentity& o) const {
        return std::tie(device, inode, size, seconds, nanoseconds) ==
               std::tie(o.device, o.inode, o.size, o.seconds, o.nanoseconds);
    }
};

struct Kept {
    FileIdentity identity;
    Made made;
};

// One entry per kind, path and tag: a file that changes replaces its entry.
std::mutex cacheMutex;
std::map<std::tuple<std::string, std::string, int>, Kept> cache;

bool IdentityOf(const std::string& path, FileIdentity* identity) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    *identity = {st.st_dev, st.st_ino, st.st_size, static_cast<long long>(st.st_mtim.tv_sec),
                 st.st_mtim.tv_nsec};
    return true;
}

} // namespace

Made ReadShared(const char* kind, const std::string& path, int tag, const Maker& make,
                platform::FileFault* fault) {
    FileIdentity before;
    // Only regular files are worth keeping; anything else goes straight to the reader, which
    // decides what it makes of it.
    if (!IdentityOf(path, &before))
        return make(fault);

    auto key = std::make_tuple(std::string(kind), path, tag);
    {
        std::lock_guard<std::mutex> lock(cacheMutex);
        const auto found = cache.find(key);
        if (found != cache.end() && found->second.identity == before) {
            if (fault)
                *fault = platform::FileFault::None;
            return found->second.made;
        }
    }
    Made made = make(fault);
    FileIdentity after;
    // A file rewritten while it was read is not kept: the next call reads it again.
    if (made && IdentityOf(path, &after) && after == before) {
        std::lock_guard<std::mutex> lock(cacheMutex);
        cache[std::move(key)] = {before, made};
    }
    return made;
}

} // namespace shared
