#pragma once

#include "data/fixed_array.h"
#include "data/key_index.h"
#include "data/live_ids.h"
#include "data/shared_lines.h"
#include "platform/bounded_file.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A character in one reading: the low half holds the GBK character (first byte lowest), the
// high half its two-byte syllable code. Stored little-endian, so the 4 bytes read in text order.
using CharKey = std::uint32_t;

struct WordLink {
    CharKey head;
    CharKey next;
};
static_assert(sizeof(WordLink) == 8);

// Two 4-byte ASCII codes: class digit + word class number, semantic digit + formation number.
struct ClassCodes {
    char bytes[8];
};
static_assert(sizeof(ClassCodes) == 8);

// The six fields of an entry's class codes, all 0-based: the word class (major and minor
// category, class digit) and the formation (formation, its sub-kind, semantic digit).
struct EntryCodes {
    int major = 0;
    int minor = 0;
    int classDigit = 0;
    int formation = 0;
    int formationSub = 0;
    int semantic = 0;
};

// What LoadExtra reads besides the links; the values are the kinds the views have always
// passed (the 11-column word list loads all four, the word tree 0, 1 and 3).
enum class ExtraKind {
    kClassCodes = 0,   // CiBiaoFL.DAT alone; every other kind loads it too
    kExplanations = 1, // CiYuList.DAT and the pinyin lines of CiBiaoPY.DAT
    kEnglish = 2,      // WordList.DAT
    kCharGlosses = 3,  // CiZiList.DAT
};
inline constexpr ExtraKind kAllExtraKinds[] = {ExtraKind::kClassCodes, ExtraKind::kExplanations,
                                               ExtraKind::kEnglish, ExtraKind::kCharGlosses};

// Key <-> 4-byte text (character bytes, then code bytes). Key 0 is the empty text.
CStr KeyText(CharKey key);
CharKey KeyOf(const CStr& text);
// The two character bytes of a key, as text.
CStr KeyChar(CharKey key);
inline std::uint16_t KeyCharacter(CharKey key) {
    return static_cast<std::uint16_t>(key & 0xFFFF);
}

// Data file names below the data root.
namespace datafile {
inline constexpr const char* kLinks = "CiBiao.DAT";
inline constexpr const char* kClassCodes = "CiBiaoFL.DAT";
inline constexpr const char* kScripture = "CiJing.DAT";
inline constexpr const char* kExplanations = "CiYuList.DAT";
inline constexpr const char* kPinyin = "CiBiaoPY.DAT";
inline constexpr const char* kCharGlosses = "CiZiList.DAT";
inline constexpr const char* kEnglish = "WordList.DAT";
} // namespace datafile

struct WordRecords;

// The word table: the links of CiBiao.DAT and the parallel tables, all indexed by entry
// number. Lookups keep the "first link in table order wins" rule of a linear scan, but are
// answered from indexes built once over the records as read; a removal only marks its record,
// and positions count the records still in the table.
//
// What the files hold is read and indexed once per process and shared, read-only, by every
// table (see data/shared_file.h); a table itself is the small part that differs between views:
// how many records it takes, its removals, its decoded entry and its query results.
class CWordTable {
public:
    static constexpr int kEntries = 7476;
    static constexpr int kCommon = 3800;
    static constexpr int kScriptureCapacity = 4400;
    static constexpr CharKey missingKey = 0x6F6FB6C5u; // 哦 with code "oo"

    // Takes CiBiao.DAT (read once per process while the file is unchanged). Without it every
    // record is zero (no words) and LinksLoaded() is false; a program checks for the file
    // before it builds anything (CheckDataFiles).
    CWordTable();
    virtual ~CWordTable();
    CWordTable(const CWordTable&) = delete;
    CWordTable& operator=(const CWordTable&) = delete;

    bool LinksLoaded() const { return linksFault_ == platform::FileFault::None; }
    // Why CiBiao.DAT could not be read at the last load; None when it was.
    platform::FileFault LinksFault() const { return linksFault_; }

    // Every kind loads the class codes too. Each file is read once per process while it is
    // unchanged; the tables share what was read. A file that cannot be read is named in
    // `failedPath`, with the reason in `fault`, and gives false; its lookups then answer as for
    // missing lines.
    bool LoadExtra(ExtraKind kind, std::string* failedPath = nullptr,
                   platform::FileFault* fault = nullptr);

    // The links still in the table, in table order: what the records would be had every
    // removal shifted the ones after it. Valid until the next removal or reload.
    const CFixedArray<WordLink>& Links() const;
    int Count() const { return live_.Count(); }
    // Takes link i (a position among the links still in the table) out of the table; later
    // lookups no longer see it.
    void RemoveLink(int i);
    // Sets the record count to n and takes the first n records of CiBiao.DAT again (read anew
    // when the file changed), which undoes earlier removals. False when the file cannot be
    // read (the records are then zero).
    bool ReloadLinks(int n);

    CStr WordText(int i) const;
    CStr CodesText(int i) const;
    CStr RecordText(int i) const;

    CharKey NextOf(CharKey key) const;
    int IndexOf(CharKey key) const;
    // Heads of the links whose next key is `key` and whose head differs from `except`, in table
    // order, at most 400; with `remove` every such link is also removed (past 400 too).
    const CFixedArray<CharKey>& WordsEndingWith(CharKey key, CharKey except, bool remove);
    // Head code + next code of the first link with these two characters; "aaaa" if none.
    CStr CodesOfWord(const CStr& word) const;
    static char CodeChar(CharKey key, int which);

    // The decoded class codes of entry i. An entry outside the codes read (or any entry before
    // they are loaded) decodes as eight zero bytes: every field negative, no valid index.
    // Decoding is a few shifts, so nothing is cached and a read-only table answers too.
    EntryCodes CodesOf(int i) const;
    // Whether entry i pairs two characters that make no word (major 特殊, minor 单字, 尾字 or
    // 联字): a learner must not take it for one. False while the class codes are not loaded.
    bool IsVirtual(int i) const;
    int MajorOf(int i) const { return CodesOf(i).major; }
    int MinorOf(int i) const { return CodesOf(i).minor; }
    int ClassDigitOf(int i) const { return CodesOf(i).classDigit; }
    int FormationOf(int i) const { return CodesOf(i).formation; }
    int FormationSubOf(int i) const { return CodesOf(i).formationSub; }
    int SemanticOf(int i) const { return CodesOf(i).semantic; }

    CStr Explanation(int i) const { return LineOf(explanations, i); }
    CStr Pinyin(int i) const { return LineOf(pinyinLines, i); }
    CStr CharGloss(int i) const { return LineOf(charGlosses, i); }
    CStr English(int i) const { return LineOf(englishLines, i); }

    // Toneless pinyin of a two-byte syllable code (the bytes of a code text, c0 first).
    static CStr PinyinOf(const CStr& code);
    static CStr PinyinOf(char c0, char c1);
    // The two syllables of entry i, as the word lists show them: "tian di".
    CStr TwoSyllables(int i) const;

    // Reads CiJing.DAT into `scripture` (count and capacity 4400). False when it cannot be read;
    // *fault, when given, says why.
    bool LoadScripture(platform::FileFault* fault = nullptr);
    const CFixedArray<WordLink>& Scripture() const { return scripture; }

    CFixedArray<CharKey>& ChainTails() { return chainTails; }

protected:
    // The record `id` as read; removals never shift the records.
    const WordLink& Record(int id) const;

    CFixedArray<WordLink> scripture;
    // Shared with every other table of the process that read the same files.
    SharedLines explanations;
    SharedLines pinyinLines;
    SharedLines charGlosses;
    SharedLines englishLines;
    CFixedArray<CharKey> queryResult;
    CFixedArray<CharKey> chainTails;
    platform::FileFault linksFault_ = platform::FileFault::Missing;

private:
    static CStr LineOf(const SharedLines& list, int i);
    bool LoadLines(const char* name, SharedLines& list, std::string* failedPath,
                   platform::FileFault* fault);

    // Which index a lookup goes through; each has its own cursors over the removals.
    enum Index { kByHead, kByNext, kByWord, kIndexes };

    // Takes the records of CiBiao.DAT as the process has them (reading the file when it
    // changed) and the first `count` of them as the table.
    bool TakeRecords(int count);
    // The link at a position among those still in the table.
    const WordLink& LinkAt(int i) const { return Record(live_.IdAt(i)); }
    // The ids of `key` in an index from the first one still in the table (later ones may be
    // removed or lie past the records taken), and the first of them in the table, or -1.
    std::span<const int> LiveIds(Index which, std::uint32_t key) const;
    int FirstLive(Index which, std::uint32_t key) const;

    // A record's id is its place in the records as read; the shared indexes list ids by head
    // key, by next key and by word (head character | next character << 16).
    std::shared_ptr<const WordRecords> records_;
    std::shared_ptr<const CFixedArray<ClassCodes>> classCodes_;
    int count_ = 0; // the records of the table: the first `count_` of those read
    CLiveIds live_;
    mutable std::vector<int> cursors_[kIndexes];
    mutable CFixedArray<WordLink> liveLinks_; // Links() after removals, made when asked for
    mutable bool liveLinksStale_ = true;
};
