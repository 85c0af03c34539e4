/*
 * Settles on a data folder in order of preference: the one QUORIN_BUNDLED_ROOT names, the one the
 * platform layer resolves, and last a generated one. The first two count only if the links file
 * exists there. The choice travels through the process environment, so it has to be made before a
 * table is loaded.
 */
#include "bench_table.h"

#include "data/word_table.h"
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// Chains over GB2312 characters with two readings each, in a fixed pseudo-random order.
std::string WriteSyntheticTable() {
    const fs::path dir = fs::temp_directory_path() / "quorin-bench-table";
    fs::create_directories(dir);
    std::mt19937 rng(7476);
    auto key = [&rng](int slot) {
        // Slot 100 gives row 0xB1 and column 0xA7. The row wraps after 39 * 94 = 3666 slots, so
        // slots 3666 to 3699 reuse the first 34 characters with newly drawn codes.
        const int row = 0xB0 + slot / 94 % 39, col = 0xA1 + slot % 94;
        const char code[2] = {static_cast<char>('a' + rng() % 26),
                              static_cast<char>(':' + rng() % 33)};
        return std::string{static_cast<char>(row), static_cast<char>(col), code[0], code[1]};
    };
    std::vector<std::string> heads;
    for (int i = 0; i < CWordTable::kEntries; ++i)
        heads.push_back(key(i % 3700));
    std::string links, codes, lines;
    for (int i = 0; i < CWordTable::kEntries; ++i) {
        // The tail is itself some entry's head, so every link leads on to another entry.
        links += heads[static_cast<size_t>(i)] + heads[rng() % heads.size()];
        codes += "1033:033";
        lines += "x\r\n";
    }
    auto write = [&dir](const char* name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the next file.
        std::ofstream(dir / name, std::ios::binary) << bytes;
    };
    write("CiBiao.DAT", links);
    write("CiBiaoFL.DAT", codes);
    for (const char* name : {"CiYuList.DAT", "CiBiaoPY.DAT", "CiZiList.DAT", "WordList.DAT"})
        write(name, lines);
    return dir.string();
}

} // namespace

std::string UseBenchmarkTable() {
    std::string root;
    if (const char* bundled = std::getenv("QUORIN_BUNDLED_ROOT");
        bundled && fs::exists(fs::path(bundled) / "CiBiao.DAT"))
        root = bundled;
    else if (fs::exists(platform::DataPath(datafile::kLinks)))
        root = platform::DataRoot();
    else
        root = WriteSyntheticTable();
    setenv("QUORIN_DATA_ROOT", root.c_str(), 1);
    return root;
}
