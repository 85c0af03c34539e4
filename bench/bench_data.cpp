#include "bench_data.h"

#include "fixture.h"

#include "platform/gbk.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

// The k-th character of the level-1 hanzi block, as UTF-8.
std::string Hanzi(int k) {
    const char gbk[2] = {static_cast<char>(0xB0 + k / 94), static_cast<char>(0xA1 + k % 94)};
    return platform::GbkToUtf8(std::string_view(gbk, 2));
}

} // namespace

std::unique_ptr<FixtureRoot> UseFullSizeTable() {
    const std::string bundled = BundledRoot();
    if (std::filesystem::exists(bundled + "/CiBiao.DAT")) {
        setenv("QUORIN_DATA_ROOT", bundled.c_str(), 1);
        return nullptr;
    }
    auto root = std::make_unique<FixtureRoot>();
    std::mt19937 random(7476);
    // Heads run through 3000 characters in turn; second characters favour the common ones,
    // so that many words end alike and chains run into each other.
    std::uniform_int_distribution<int> common(0, 899);
    std::uniform_int_distribution<int> any(0, 3299);
    for (int i = 0; i < 7476; ++i) {
        const int head = i % 3000;
        const int next = (i % 3 == 0) ? any(random) : common(random);
        root->Add(Hanzi(head) + Hanzi(next), "aaaa");
    }
    root->Write();
    return root;
}
