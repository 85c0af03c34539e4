/*
 * Gives each test its own throwaway data folder and working folder. Entries gathered by the Add
 * overloads stay in memory until Write encodes them into six files in one shared order, so the
 * entry at index i is record or line i in each of them. The environment variable and the current
 * directory belong to the whole process, so nested objects must go in reverse order of creation
 * for the old values to come back.
 */
#include "fixture.h"

#include "platform/gbk.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string MakeTempDir() {
    std::string tmpl = (fs::temp_directory_path() / "quorin-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so tmpl then holds the name of the folder it made.
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return tmpl;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

std::string Gbk(const std::string& utf8) {
    return platform::Utf8ToGbk(utf8);
}

std::string CounterBytes(const std::vector<std::int32_t>& values) {
    std::string bytes;
    for (std::int32_t v : values) {
        // Unsigned, so that a negative value shifts bit for bit: 258 gives 02 01 00 00 and -1
        // gives FF FF FF FF.
        const auto u = static_cast<std::uint32_t>(v);
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
    }
    return bytes;
}

std::string BundledRoot() {
    // With the variable unset, the fallback path depends on the current directory.
    const char* env = std::getenv("QUORIN_BUNDLED_ROOT");
    return env ? env : "share/quorin";
}

FixtureRoot::FixtureRoot() : path_(MakeTempDir()) {
    // The value is copied because setenv below may invalidate the pointer; the flag tells an unset
    // variable from an empty one.
    if (const char* prev = std::getenv("QUORIN_DATA_ROOT")) {
        hadPreviousRoot_ = true;
        previousRoot_ = prev;
    }
    setenv("QUORIN_DATA_ROOT", path_.c_str(), 1);
}

FixtureRoot::~FixtureRoot() {
    std::error_code ec;
    fs::remove_all(path_, ec);
    if (hadPreviousRoot_)
        setenv("QUORIN_DATA_ROOT", previousRoot_.c_str(), 1);
    else
        unsetenv("QUORIN_DATA_ROOT");
}

FixtureRoot& FixtureRoot::Add(const std::string& word, const std::string& codes,
                              const std::string& classCode) {
    FixtureEntry e;
    e.word = word;
    e.codes = codes;
    e.classCode = classCode;
    e.explanation = word + "的解释";
    e.pinyin = codes;
    e.gloss = "首|尾";
    // The entry's index keeps these default texts apart: the first entry added gets "english 0".
    e.english = "english " + std::to_string(entries_.size());
    return Add(e);
}

FixtureRoot& FixtureRoot::Add(const FixtureEntry& entry) {
    entries_.push_back(entry);
    return *this;
}

void FixtureRoot::Write() {
    std::string links, codes, expl, pinyin, gloss, english;
    for (const FixtureEntry& e : entries_) {
        const std::string word = Gbk(e.word);
        // Two GBK characters take four bytes, so 天地 with "tidi" becomes the eight bytes 天 ti 地 di.
        // A bad entry throws before the first file is written.
        if (word.size() != 4 || e.codes.size() != 4 || e.classCode.size() != 8)
            throw std::invalid_argument("fixture entry needs a 2-character word and 4+8 codes");
        links +=
            word.substr(0, 2) + e.codes.substr(0, 2) + word.substr(2, 2) + e.codes.substr(2, 2);
        codes += e.classCode;
        expl += Gbk(e.explanation) + "\r\n";
        pinyin += Gbk(e.pinyin) + "\r\n";
        gloss += Gbk(e.gloss) + "\r\n";
        english += Gbk(e.english) + "\r\n";
    }
    WriteBytes("CiBiao.DAT", links);
    WriteBytes("CiBiaoFL.DAT", codes);
    WriteBytes("CiYuList.DAT", expl);
    WriteBytes("CiBiaoPY.DAT", pinyin);
    WriteBytes("CiZiList.DAT", gloss);
    WriteBytes("WordList.DAT", english);
}

void FixtureRoot::WriteBytes(const std::string& relative, const std::string& bytes) const {
    WriteFile(File(relative), bytes);
}

void FixtureRoot::WriteGbk(const std::string& relative, const std::string& utf8) const {
    WriteBytes(relative, Gbk(utf8));
}

void FixtureRoot::Remove(const std::string& relative) const {
    std::error_code ec;
    fs::remove(File(relative), ec);
}

ScopedCurrentDir::ScopedCurrentDir()
    : path_(MakeTempDir()), previous_(fs::current_path().string()) {
    fs::current_path(path_);
}

ScopedCurrentDir::~ScopedCurrentDir() {
    std::error_code ec;
    // The old directory comes back first, so that the process does not stand in a deleted folder.
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

void ScopedCurrentDir::WriteBytes(const std::string& name, const std::string& bytes) const {
    WriteFile(path_ + "/" + name, bytes);
}

void PrintTo(const CStr& text, std::ostream* os) {
    *os << '"' << text.ToUtf8() << '"';
}
