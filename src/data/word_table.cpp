/*
 * Answers lookups over a constant set of word records obtained through shared::Read, while the
 * table keeps its own view of which entries are removed. TakeRecords must come first, as in the
 * constructor: it sets the records, the count and the live_ state that LiveIds, FirstLive and the
 * lookups built on them rely on. Ids number the records as read and do not change; live_ turns
 * them into positions among the remaining entries. Removal only updates live_ and sets
 * liveLinksStale_, so the copy behind Links is rebuilt on demand. Class codes and text lines
 * arrive separately through LoadExtra.
 */
#include "data/word_table.h"

#include "data/line_file.h"
#include "data/shared_file.h"
#include "platform/paths.h"

#include <algorithm>
#include <cstring>

namespace {

// Packs the two characters, without their codes, just as KeyOf packs a four-byte word, so
// CodesOfWord can look a word up by its text. Bytes D6 D0 B9 FA give 0xFAB9D0D6 either way.
std::uint32_t WordKeyOf(const WordLink& link) {
    return (link.head & 0xFFFF) | ((link.next & 0xFFFF) << 16);
}

// The two-byte halves a and b as text, each cut at a zero byte, as KeyChar(a) + KeyChar(b).
CStr HalvesText(std::uint16_t a, std::uint16_t b) {
    char bytes[4];
    int n = 0;
    for (std::uint16_t half : {a, b}) {
        for (int k = 0; k < 2; ++k) {
            const char c = static_cast<char>((half >> (8 * k)) & 0xFF);
            if (c == 0)
                break;
            bytes[n++] = c;
        }
    }
    return CStr(bytes, n);
}

} // namespace

// CiBiao.DAT as read (kEntries records, zero past the file's end) and its indexes.
struct WordRecords {
    CFixedArray<WordLink> links;
    CKeyIndex index[3]; // by head key, by next key, by word
};

namespace {

void IndexRecords(WordRecords& records) {
    const WordLink* links = records.links.Data();
    const size_t n = static_cast<size_t>(records.links.Count());
    std::vector<std::uint32_t> heads(n), nexts(n), words(n);
    for (size_t i = 0; i < n; ++i) {
        heads[i] = links[i].head;
        nexts[i] = links[i].next;
        words[i] = WordKeyOf(links[i]);
    }
    // LiveIds picks a slot by its Index value, so this order must agree with that enum.
    records.index[0].Build(heads);
    records.index[1].Build(nexts);
    records.index[2].Build(words);
}

std::shared_ptr<WordRecords> NewRecords() {
    auto records = std::make_shared<WordRecords>();
    records->links.Init(CWordTable::kEntries, CWordTable::kEntries);
    return records;
}

// What every table holds while CiBiao.DAT cannot be read: zero records, indexed like any.
std::shared_ptr<const WordRecords> ZeroRecords() {
    // Built once and then reused. Having indexes too, it lets lookups run as usual, so they need
    // no null test on records_.
    static const std::shared_ptr<const WordRecords> zero = [] {
        std::shared_ptr<WordRecords> records = NewRecords();
        IndexRecords(*records);
        return records;
    }();
    return zero;
}

std::shared_ptr<const WordRecords> ReadRecords(platform::FileFault* fault) {
    return shared::Read<WordRecords>(
        "records", platform::DataPath(datafile::kLinks), 0,
        [](platform::FileFault* f) -> std::shared_ptr<const WordRecords> {
            std::shared_ptr<WordRecords> records = NewRecords();
            if (records->links.LoadRecords(platform::DataPath(datafile::kLinks), f) != 0)
                return nullptr;
            IndexRecords(*records);
            return records;
        },
        fault);
}

std::shared_ptr<const CFixedArray<ClassCodes>> ReadClassCodes(const std::string& path,
                                                              platform::FileFault* fault) {
    return shared::Read<CFixedArray<ClassCodes>>(
        "class codes", path, 0,
        [&path](platform::FileFault* f) -> std::shared_ptr<const CFixedArray<ClassCodes>> {
            auto codes = std::make_shared<CFixedArray<ClassCodes>>();
            codes->Init(CWordTable::kEntries, CWordTable::kEntries);
            if (codes->LoadRecords(path, f) != 0)
                return nullptr;
            return codes;
        },
        fault);
}

} // namespace

CStr KeyText(CharKey key) {
    char bytes[4];
    for (int b = 0; b < 4; ++b)
        bytes[b] = static_cast<char>((key >> (8 * b)) & 0xFF);
    return CStr(bytes, 4);
}

// Byte 0 goes to the lowest bits, so the character takes the low 16 bits and the syllable code the
// high 16. Missing bytes stay zero: an empty text gives key 0, and a bare two-byte character gives
// a key without a code.
CharKey KeyOf(const CStr& text) {
    CharKey key = 0;
    for (int b = 0; b < 4 && b < text.Length(); ++b)
        key |= static_cast<CharKey>(text.Byte(b)) << (8 * b);
    return key;
}

CStr KeyChar(CharKey key) {
    return KeyText(key & 0xFFFF);
}

CWordTable::CWordTable() {
    queryResult.Init(0, 400);
    chainTails.Init(0, 800);
    TakeRecords(kEntries);
}

CWordTable::~CWordTable() = default;

bool CWordTable::LoadLines(const char* name, SharedLines& list, std::string* failedPath,
                           platform::FileFault* fault) {
    const std::string path = platform::DataPath(name);
    // The list is replaced even when the read fails, so the table then has no lines rather than
    // the old ones.
    list = ReadSharedLines(path, kEntries, fault);
    if (list)
        return true;
    if (failedPath)
        *failedPath = path;
    return false;
}

bool CWordTable::LoadExtra(ExtraKind kind, std::string* failedPath, platform::FileFault* fault) {
    // The class codes do not change while the program runs: taken once per table.
    if (!classCodes_) {
        const std::string codesPath = platform::DataPath(datafile::kClassCodes);
        // A failure leaves classCodes_ null, so the next call tries again, whatever its kind.
        classCodes_ = ReadClassCodes(codesPath, fault);
        if (!classCodes_) {
            if (failedPath)
                *failedPath = codesPath;
            return false;
        }
    }
    switch (kind) {
    case ExtraKind::kClassCodes:
        return true;
    case ExtraKind::kExplanations:
        return LoadLines(datafile::kExplanations, explanations, failedPath, fault) &&
               LoadLines(datafile::kPinyin, pinyinLines, failedPath, fault);
    case ExtraKind::kEnglish:
        return LoadLines(datafile::kEnglish, englishLines, failedPath, fault);
    case ExtraKind::kCharGlosses:
        return LoadLines(datafile::kCharGlosses, charGlosses, failedPath, fault);
    }
    return true;
}

bool CWordTable::LoadScripture(platform::FileFault* fault) {
    scripture.Init(kScriptureCapacity, kScriptureCapacity);
    return scripture.LoadRecords(platform::DataPath(datafile::kScripture), fault) == 0;
}

// ---- index ------------------------------------------------------------------------------

bool CWordTable::TakeRecords(int count) {
    records_ = ReadRecords(&linksFault_);
    const bool read = records_ != nullptr;
    if (!read)
        records_ = ZeroRecords();
    if (count >= 0 && count <= kEntries)
        count_ = count;
    // State that belongs to the old records goes: removals are undone, the filtered copy becomes
    // stale and the cursors are dropped.
    live_.Reset(count_);
    liveLinksStale_ = true;
    for (std::vector<int>& cursors : cursors_)
        cursors.clear();
    return read;
}

const WordLink& CWordTable::Record(int id) const {
    return records_->links.At(id);
}

std::span<const int> CWordTable::LiveIds(Index which, std::uint32_t key) const {
    const CKeyIndex& index = records_->index[which];
    // Without removals the index's own list will do; the filter and the cursors are needed only
    // after the first one.
    if (!live_.AnyRemoved())
        return index.Ids(key);
    return index.LiveFrom(
        key, [this](int id) { return live_.IsRemoved(id); }, cursors_[which]);
}

// Relies on ascending ids: when the front one is past count_, so are the rest, and the first match
// is the earliest record. Gives -1 for none.
int CWordTable::FirstLive(Index which, std::uint32_t key) const {
    const std::span<const int> ids = LiveIds(which, key);
    // The index covers every record read; those past the table's count are not in it.
    return ids.empty() || ids.front() >= count_ ? -1 : ids.front();
}

const CFixedArray<WordLink>& CWordTable::Links() const {
    // The shared array serves directly while it equals the table's view. Otherwise a private copy
    // is filled, and the first call after a removal refills that same array.
    if (!live_.AnyRemoved() && count_ == records_->links.Count())
        return records_->links;
    if (liveLinksStale_) {
        liveLinks_.Init(0, kEntries);
        for (int id = 0; id < count_; ++id) {
            if (!live_.IsRemoved(id))
                liveLinks_.Add(Record(id));
        }
        liveLinksStale_ = false;
    }
    return liveLinks_;
}

void CWordTable::RemoveLink(int i) {
    if (i < 0 || i >= Count())
        return;
    live_.Remove(live_.IdAt(i));
    liveLinksStale_ = true;
}

bool CWordTable::ReloadLinks(int n) {
    return TakeRecords(n);
}

// ---- lookups -----------------------------------------------------------------------------

CStr CWordTable::WordText(int i) const {
    const WordLink& link = LinkAt(i);
    return HalvesText(KeyCharacter(link.head), KeyCharacter(link.next));
}

CStr CWordTable::CodesText(int i) const {
    const WordLink& link = LinkAt(i);
    return HalvesText(static_cast<std::uint16_t>(link.head >> 16),
                      static_cast<std::uint16_t>(link.next >> 16));
}

CStr CWordTable::RecordText(int i) const {
    return CStr(reinterpret_cast<const char*>(&LinkAt(i)), 8);
}

CharKey CWordTable::NextOf(CharKey key) const {
    const int id = FirstLive(kByHead, key);
    return id < 0 ? missingKey : Record(id).next;
}

// Absence is reported as Count(), one past the last position, not as -1.
int CWordTable::IndexOf(CharKey key) const {
    const int id = FirstLive(kByHead, key);
    return id < 0 ? Count() : live_.PositionOf(id);
}

// The answer lives in queryResult and lasts until the next call, so a caller that needs it longer
// must copy it, as PredecessorText does. An `except` of 0 leaves out records whose head is 0. With
// `remove`, the matching entries also leave the table.
const CFixedArray<CharKey>& CWordTable::WordsEndingWith(CharKey key, CharKey except, bool remove) {
    queryResult.Clear();
    for (const int id : LiveIds(kByNext, key)) {
        if (id >= count_)
            break;
        const CharKey head = Record(id).head;
        if (live_.IsRemoved(id) || head == except)
            continue;
        queryResult.Add(head);
        if (remove) {
            live_.Remove(id);
            liveLinksStale_ = true;
        }
    }
    return queryResult;
}

CStr CWordTable::CodesOfWord(const CStr& word) const {
    // Unknown words get four code bytes too, so callers can still cut out two per character.
    if (word.Length() < 4)
        return "aaaa";
    const int id = FirstLive(kByWord, KeyOf(word));
    if (id < 0)
        return "aaaa";
    const WordLink& link = Record(id);
    return HalvesText(static_cast<std::uint16_t>(link.head >> 16),
                      static_cast<std::uint16_t>(link.next >> 16));
}

char CWordTable::CodeChar(CharKey key, int which) {
    const char c = static_cast<char>((key >> (which == 0 ? 16 : 24)) & 0xFF);
    return c == 0 ? 'o' : c;
}

// ---- class codes -------------------------------------------------------------------------

EntryCodes CWordTable::CodesOf(int i) const {
    const char* b = (classCodes_ && i >= 0 && i < classCodes_->Count()) ? classCodes_->At(i).bytes
                                                                        : "\0\0\0\0\0\0\0\0";
    // Three digits hold two numbers, the upper one times 32 plus the lower, both counted from 1.
    // "521" gives 521 >> 5 = 16 and 521 & 31 = 9, so major 15 and minor 8; an n of 0 gives -1 for
    // both.
    const int n = CStr(b + 1, 3).ToInt();
    const int f = CStr(b + 5, 3).ToInt();
    return {.major = (n >> 5) - 1,
            .minor = (n & 31) - 1,
            .classDigit = static_cast<unsigned char>(b[0]) - 49,
            .formation = (f >> 5) - 1,
            .formationSub = (f & 31) - 1,
            .semantic = static_cast<unsigned char>(b[4]) - 49};
}

bool CWordTable::IsVirtual(int i) const {
    if (!classCodes_ || i < 0 || i >= classCodes_->Count())
        return false;
    // In terms of the n in CodesOf, the accepted codes are 521 to 523, that is 16 * 32 plus 9 to
    // 11.
    const EntryCodes codes = CodesOf(i);
    constexpr int kSpecial = 15, kFirstVirtualMinor = 8, kLastVirtualMinor = 10; // 单字 .. 联字
    return codes.major == kSpecial && codes.minor >= kFirstVirtualMinor &&
           codes.minor <= kLastVirtualMinor;
}

// Lists that were not loaded read as empty lines, so their cells come out blank.
CStr CWordTable::LineOf(const SharedLines& list, int i) {
    if (!list || !list->HasStorage() || i < 0 || i >= list->Capacity())
        return CStr();
    return list->At(i);
}

// ---- pinyin ------------------------------------------------------------------------------

CStr CWordTable::PinyinOf(const CStr& code) {
    return PinyinOf(code.At(0), code.At(1));
}

// A code is one letter for the initial and one byte, ':' to 'Z', for the 33 finals in table order.
// "VO" becomes "Zhong": V is lowered to v for "zh", O is 79 - 58 = 21 for "ong", and the capital
// returns at the end.
CStr CWordTable::PinyinOf(char c0, char c1) {
    static const char* const kFinals[33] = {
        "a",  "ai",  "an",   "ang", "ao",  "e",    "ei",  "en",   "eng", "er", "i",
        "ia", "ian", "iang", "iao", "ie",  "in",   "ing", "iong", "iu",  "o",  "ong",
        "ou", "u",   "ua",   "uai", "uan", "uang", "ue",  "ui",   "un",  "uo", "v"};
    const bool upper = c0 >= 'A' && c0 <= 'Z';
    if (upper)
        c0 = static_cast<char>(c0 - 'A' + 'a');
    // Other bytes fall back to 'z', and finals outside the table to its last entry, which keeps
    // the index into kFinals within 0 to 32.
    if (c0 < 'a' || c0 > 'z')
        c0 = 'z';
    if (c1 < ':' || c1 > 'Z')
        c1 = 'Z';
    std::string text;
    switch (c0) {
    // These syllables have no initial; the final alone spells them, so "a;" gives "ai".
    case 'a':
    case 'e':
    case 'o':
        break;
    case 'i':
        text = "ch";
        break;
    case 'u':
        text = "sh";
        break;
    case 'v':
        text = "zh";
        break;
    default:
        text.push_back(c0);
    }
    text += kFinals[c1 - ':'];
    if (upper)
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return CStr(text);
}

CStr CWordTable::TwoSyllables(int i) const {
    const CStr codes = CodesText(i);
    CStr text = PinyinOf(codes.At(0), codes.At(1));
    text.Append(" ");
    text.Append(PinyinOf(codes.At(2), codes.At(3)));
    return text;
}
