#pragma once

// What a process makes of a data file, kept while the file stays the same one: every view
// keeps a word table of its own, and all of them read the same files. The first reader reads
// and builds; the others share the result, which is const. A file that changes (device, inode,
// size or modification time) is read again by the next reader.

#include "platform/bounded_file.h"

#include <functional>
#include <memory>
#include <string>

namespace shared {

using Made = std::shared_ptr<const void>;
// Reads `path` and builds from it; nullptr when the file cannot be read (*fault says why).
using Maker = std::function<Made(platform::FileFault* fault)>;

// The result of `make` for `path`, kept under (`kind`, `path`, `tag`) while the file is
// unchanged. Anything but a regular file goes straight to `make` and is never kept, nor is a
// result of a file rewritten while it was read.
Made ReadShared(const char* kind, const std::string& path, int tag, const Maker& make,
                platform::FileFault* fault);

// The same, typed: `make` returns std::shared_ptr<const T> (or to T).
template <class T, class Make>
std::shared_ptr<const T> Read(const char* kind, const std::string& path, int tag, Make make,
                              platform::FileFault* fault) {
    return std::static_pointer_cast<const T>(ReadShared(
        kind, path, tag, [&make](platform::FileFault* f) -> Made { return make(f); }, fault));
}

} // namespace shared
