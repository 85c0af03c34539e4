#pragma once

// A small data root written by a test: a few entries so that each behaviour shows on a
// handful of words. Texts are given in UTF-8 and written as GBK with CR LF line ends.

#include "data/cstr.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct FixtureEntry {
    std::string word;      // two characters, UTF-8
    std::string codes;     // four ASCII bytes: head syllable code, next syllable code
    std::string classCode; // eight ASCII bytes of CiBiaoFL.DAT
    std::string explanation;
    std::string pinyin;
    std::string gloss; // "head gloss|tail gloss"
    std::string english;
};

class FixtureRoot {
public:
    FixtureRoot();  // a fresh temporary folder, made the data root (QUORIN_DATA_ROOT)
    ~FixtureRoot(); // removes it and restores the previous data root
    FixtureRoot(const FixtureRoot&) = delete;
    FixtureRoot& operator=(const FixtureRoot&) = delete;

    // Adds an entry; class code, texts default to something valid.
    FixtureRoot& Add(const std::string& word, const std::string& codes,
                     const std::string& classCode = "1033:033");
    FixtureRoot& Add(const FixtureEntry& entry);
    std::vector<FixtureEntry>& Entries() { return entries_; }

    // Writes CiBiao.DAT, CiBiaoFL.DAT and the four line files for the entries added.
    void Write();

    const std::string& Path() const { return path_; }
    std::string File(const std::string& relative) const { return path_ + "/" + relative; }
    // Writes raw bytes to a file below the root (folders are made as needed).
    void WriteBytes(const std::string& relative, const std::string& bytes) const;
    // Writes UTF-8 text converted to GBK.
    void WriteGbk(const std::string& relative, const std::string& utf8) const;
    void Remove(const std::string& relative) const;

private:
    std::string path_;
    std::string previousRoot_;
    bool hadPreviousRoot_ = false;
    std::vector<FixtureEntry> entries_;
};

// Makes a fresh temporary folder the current directory for its lifetime (for the practice
// files, which are read from the current directory).
class ScopedCurrentDir {
public:
    ScopedCurrentDir();
    ~ScopedCurrentDir();
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;
    const std::string& Path() const { return path_; }
    void WriteBytes(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
    std::string previous_;
};

// GBK bytes of a UTF-8 text.
std::string Gbk(const std::string& utf8);
// Eight little-endian 32-bit counters, as CWSKIM.IN2 holds them.
std::string CounterBytes(const std::vector<std::int32_t>& values);
// The bundled data root of the source tree.
std::string BundledRoot();

// Test failures show a CStr as its UTF-8 text.
void PrintTo(const CStr& text, std::ostream* os);
