#pragma once

// A data root of the fuzz process's own in memory-backed storage: the loaders read real files,
// so the target writes its input there. Made the data root (QUORIN_DATA_ROOT) for the whole
// run and removed at the end of it.

#include <string>
#include <string_view>

namespace fuzz {

class ScratchRoot {
public:
    // The one scratch root of the process, made on first use.
    static ScratchRoot& Get();
    ~ScratchRoot();
    ScratchRoot(const ScratchRoot&) = delete;
    ScratchRoot& operator=(const ScratchRoot&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(std::string_view relative) const;
    // Replaces the file below the root by `bytes` (folders are made as needed).
    void Write(std::string_view relative, std::string_view bytes) const;
    void Remove(std::string_view relative) const;

private:
    ScratchRoot();
    std::string path_;
};

} // namespace fuzz
