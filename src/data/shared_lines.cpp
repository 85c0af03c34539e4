#include "data/shared_lines.h"

#include "data/line_file.h"

#include <map>
#include <mutex>
#include <sys/stat.h>
#include <tuple>
#include <utility>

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

struct CachedLines {
    FileIdentity identity;
    SharedLines lines;
};

// One entry per path and limit: a file that changes replaces its entry.
std::mutex cacheMutex;
std::map<std::pair<std::string, int>, CachedLines> cache;

bool IdentityOf(const std::string& path, FileIdentity* identity) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    *identity = {st.st_dev, st.st_ino, st.st_size, static_cast<long long>(st.st_mtim.tv_sec),
                 st.st_mtim.tv_nsec};
    return true;
}

SharedLines ReadFresh(const std::string& path, int limit) {
    auto list = std::make_shared<CStrList>();
    list->Init(0, limit);
    if (!ReadLinesInto(path, *list, limit))
        return nullptr;
    return list;
}

} // namespace

SharedLines ReadSharedLines(const std::string& path, int limit) {
    FileIdentity before;
    // Only regular files are worth keeping; anything else goes straight to the reader,
    // which decides what it makes of it.
    if (!IdentityOf(path, &before))
        return ReadFresh(path, limit);

    const auto key = std::make_pair(path, limit);
    {
        std::lock_guard<std::mutex> lock(cacheMutex);
        const auto found = cache.find(key);
        if (found != cache.end() && found->second.identity == before)
            return found->second.lines;
    }
    SharedLines lines = ReadFresh(path, limit);
    FileIdentity after;
    // A file rewritten while it was read is not kept: the next call reads it again.
    if (lines && IdentityOf(path, &after) && after == before) {
        std::lock_guard<std::mutex> lock(cacheMutex);
        cache[key] = {before, lines};
    }
    return lines;
}
