#pragma once

// A small word table with every kind of chain the exercises meet:
//   0 天地  1 地球  2 球门  3 门口  4 口天   a cycle back to 天
//   5 今天  6 明天                          two more words ending with 天
//   7 大小  8 小山                          小's code starts upper case ("Xc")
//   9 山川                                  its link has no next key: the chain ends
//  10 海洋                                  洋 heads no entry

#include "data/word_table.h"
#include "fixture.h"

#include <string>

inline void WritePracticeTable(FixtureRoot& root) {
    root.Add("天地", "tidi").Add("地球", "diqi").Add("球门", "qimn").Add("门口", "mnkb");
    root.Add("口天", "kbti").Add("今天", "jnti").Add("明天", "miti");
    root.Add("大小", "daXc").Add("小山", "Xcsh").Add("山川", "shcu").Add("海洋", "hiyn");
    root.Write();
    // Entry 9 gets a zero next key.
    std::string links;
    for (const FixtureEntry& e : root.Entries()) {
        const std::string w = Gbk(e.word);
        links += w.substr(0, 2) + e.codes.substr(0, 2) + w.substr(2, 2) + e.codes.substr(2, 2);
    }
    links.replace(9 * 8 + 4, 4, std::string(4, '\0'));
    root.WriteBytes("CiBiao.DAT", links);
}

inline constexpr int kFixtureEntries = 11;

// The key of a character with its syllable code.
inline CharKey Key(const char* utf8, const char* code) {
    return KeyOf(CStr((Gbk(utf8) + code).c_str()));
}

// Mark bytes for CWSKIM.INI with bit 7 set on the given entries.
inline std::string HiddenMarks(std::initializer_list<int> hidden) {
    std::string marks(CWordTable::kEntries, '\0');
    for (int k : hidden)
        marks[static_cast<size_t>(k)] = '\x80';
    return marks;
}
