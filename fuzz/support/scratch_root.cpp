#include "scratch_root.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fuzz {

ScratchRoot& ScratchRoot::Get() {
    static ScratchRoot root;
    return root;
}

ScratchRoot::ScratchRoot() {
    // Thousands of writes a second: keep them off the disk where the system allows.
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "quorin-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("fuzz: cannot make a scratch data root");
        std::abort();
    }
    path_ = pattern;
    setenv("QUORIN_DATA_ROOT", path_.c_str(), 1);
}

ScratchRoot::~ScratchRoot() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ScratchRoot::File(std::string_view relative) const {
    return path_ + "/" + std::string(relative);
}

// A new file renamed over the old one, as an editor saves: the tables keep what they read of a
// file while its identity (device, inode, size, time) stays, and a rewrite in place of the
// same size within one tick of the file clock would keep all four.
void ScratchRoot::Write(std::string_view relative, std::string_view bytes) const {
    const std::string path = File(relative);
    const std::string fresh = path + ".new";
    fs::create_directories(fs::path(path).parent_path());
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "fuzz: cannot write %s\n", fresh.c_str());
            std::abort();
        }
    }
    std::error_code ec;
    fs::rename(fresh, path, ec);
    if (ec) {
        std::fprintf(stderr, "fuzz: cannot replace %s\n", path.c_str());
        std::abort();
    }
}

void ScratchRoot::Remove(std::string_view relative) const {
    std::error_code ec;
    fs::remove(File(relative), ec);
}

} // namespace fuzz
