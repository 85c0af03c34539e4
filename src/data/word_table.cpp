#include "data/word_table.h"

#include "data/line_file.h"
#include "platform/paths.h"

#include <cstring>

namespace {

std::uint32_t WordKeyOf(const WordLink& link) {
    return (link.head & 0xFFFF) | ((link.next & 0xFFFF) << 16);
}

} // namespace

CStr KeyText(CharKey key) {
    char bytes[4];
    for (int b = 0; b < 4; ++b)
        bytes[b] = static_cast<char>((key >> (8 * b)) & 0xFF);
    return CStr(bytes, 4);
}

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
    links.Init(kEntries, kEntries);
    linksLoaded_ = links.LoadRecords(platform::DataPath(datafile::kLinks)) == 0;
    queryResult.Init(0, 400);
    chainTails.Init(0, 800);
    RebuildIndex();
}

CWordTable::~CWordTable() = default;

bool CWordTable::LoadLines(const char* name, CStrList& list, std::string* failedPath) {
    list.Init(0, kEntries);
    const std::string path = platform::DataPath(name);
    if (ReadLinesInto(path, list, kEntries))
        return true;
    if (failedPath)
        *failedPath = path;
    return false;
}

bool CWordTable::LoadExtra(int kind, std::string* failedPath) {
    classCodes.Init(kEntries, kEntries);
    const std::string codesPath = platform::DataPath(datafile::kClassCodes);
    if (classCodes.LoadRecords(codesPath) != 0) {
        if (failedPath)
            *failedPath = codesPath;
        return false;
    }
    switch (kind) {
    case 1:
        return LoadLines(datafile::kExplanations, explanations, failedPath) &&
               LoadLines(datafile::kPinyin, pinyinLines, failedPath);
    case 2:
        return LoadLines(datafile::kEnglish, englishLines, failedPath);
    case 3:
        return LoadLines(datafile::kCharGlosses, charGlosses, failedPath);
    default:
        return true;
    }
}

bool CWordTable::LoadScripture() {
    scripture.Init(kScriptureCapacity, kScriptureCapacity);
    return scripture.LoadRecords(platform::DataPath(datafile::kScripture)) == 0;
}

// ---- index -------------------------------------------------------------------------------

void CWordTable::RebuildIndex() {
    const int n = links.Count();
    idAt_.resize(static_cast<size_t>(n));
    live_.assign(static_cast<size_t>(n), 1);
    fenwick_.assign(static_cast<size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        fenwick_[static_cast<size_t>(i)] += 1;
        int parent = i + (i & -i);
        if (parent <= n)
            fenwick_[static_cast<size_t>(parent)] += fenwick_[static_cast<size_t>(i)];
    }
    byHead_.clear();
    byNext_.clear();
    byWord_.clear();
    for (int i = 0; i < n; ++i) {
        idAt_[static_cast<size_t>(i)] = i;
        const WordLink& link = links.At(i);
        byHead_[link.head].ids.push_back(i);
        byNext_[link.next].ids.push_back(i);
        byWord_[WordKeyOf(link)].ids.push_back(i);
    }
}

int CWordTable::FirstLive(const BucketMap& map, std::uint32_t key) const {
    auto it = map.find(key);
    if (it == map.end())
        return -1;
    Bucket& bucket = const_cast<Bucket&>(it->second);
    while (bucket.firstLive < bucket.ids.size() &&
           !live_[static_cast<size_t>(bucket.ids[bucket.firstLive])])
        ++bucket.firstLive;
    return bucket.firstLive < bucket.ids.size() ? bucket.ids[bucket.firstLive] : -1;
}

int CWordTable::PositionOf(int id) const {
    int sum = 0; // live ids below id
    for (int i = id; i > 0; i -= i & -i)
        sum += fenwick_[static_cast<size_t>(i)];
    return sum;
}

void CWordTable::RemoveLink(int i) {
    if (i < 0 || i >= links.Count())
        return;
    const int id = idAt_[static_cast<size_t>(i)];
    links.RemoveAt(i);
    idAt_.erase(idAt_.begin() + i);
    live_[static_cast<size_t>(id)] = 0;
    const int n = static_cast<int>(live_.size());
    for (int k = id + 1; k <= n; k += k & -k)
        fenwick_[static_cast<size_t>(k)] -= 1;
}

bool CWordTable::ReloadLinks(int n) {
    links.SetCount(n);
    const bool ok = links.LoadRecords(platform::DataPath(datafile::kLinks)) == 0;
    RebuildIndex();
    return ok;
}

// ---- lookups -----------------------------------------------------------------------------

CStr CWordTable::WordText(int i) const {
    const WordLink& link = links.At(i);
    return CStr::Concat(KeyChar(link.head), KeyChar(link.next));
}

CStr CWordTable::CodesText(int i) const {
    const WordLink& link = links.At(i);
    return CStr::Concat(KeyChar(link.head >> 16), KeyChar(link.next >> 16));
}

CStr CWordTable::RecordText(int i) const {
    return CStr(reinterpret_cast<const char*>(&links.At(i)), 8);
}

CharKey CWordTable::NextOf(CharKey key) const {
    const int id = FirstLive(byHead_, key);
    return id < 0 ? missingKey : links.At(PositionOf(id)).next;
}

int CWordTable::IndexOf(CharKey key) const {
    const int id = FirstLive(byHead_, key);
    return id < 0 ? links.Count() : PositionOf(id);
}

const CFixedArray<CharKey>& CWordTable::WordsEndingWith(CharKey key, CharKey except, bool remove) {
    queryResult.Clear();
    auto it = byNext_.find(key);
    if (it == byNext_.end())
        return queryResult;
    Bucket& bucket = it->second;
    // Removal shifts positions, so collect the matches first, then remove from the back.
    scratch_.clear();
    for (size_t k = bucket.firstLive; k < bucket.ids.size(); ++k) {
        const int id = bucket.ids[k];
        if (!live_[static_cast<size_t>(id)])
            continue;
        const int pos = PositionOf(id);
        const CharKey head = links.At(pos).head;
        if (head == except)
            continue;
        queryResult.Add(head);
        if (remove)
            scratch_.push_back(pos);
    }
    for (auto p = scratch_.rbegin(); p != scratch_.rend(); ++p)
        RemoveLink(*p);
    return queryResult;
}

CStr CWordTable::CodesOfWord(const CStr& word) const {
    if (word.Length() < 4)
        return "aaaa";
    const std::uint32_t wordKey = static_cast<std::uint32_t>(KeyOf(word));
    const int id = FirstLive(byWord_, wordKey);
    if (id < 0)
        return "aaaa";
    const WordLink& link = links.At(PositionOf(id));
    return CStr::Concat(KeyChar(link.head >> 16), KeyChar(link.next >> 16));
}

char CWordTable::CodeChar(CharKey key, int which) {
    const char c = static_cast<char>((key >> (which == 0 ? 16 : 24)) & 0xFF);
    return c == 0 ? 'o' : c;
}

// ---- class codes -------------------------------------------------------------------------

void CWordTable::Decode(int i) {
    if (i == decodedIndex)
        return;
    decodedIndex = i;
    const char* b = (classCodes.HasStorage() && i >= 0 && i < classCodes.Count())
                        ? classCodes.At(i).bytes
                        : "\0\0\0\0\0\0\0\0";
    const int n = CStr(b + 1, 3).ToInt();
    major = (n >> 5) - 1;
    minor = (n & 31) - 1;
    classDigit = static_cast<unsigned char>(b[0]) - 49;
    const int f = CStr(b + 5, 3).ToInt();
    formation = (f >> 5) - 1;
    formationSub = (f & 31) - 1;
    semantic = static_cast<unsigned char>(b[4]) - 49;
}

int CWordTable::MajorOf(int i) {
    return Decode(i), major;
}
int CWordTable::MinorOf(int i) {
    return Decode(i), minor;
}
int CWordTable::ClassDigitOf(int i) {
    return Decode(i), classDigit;
}
int CWordTable::FormationOf(int i) {
    return Decode(i), formation;
}
int CWordTable::FormationSubOf(int i) {
    return Decode(i), formationSub;
}
int CWordTable::SemanticOf(int i) {
    return Decode(i), semantic;
}

CStr CWordTable::LineOf(const CStrList& list, int i) {
    if (!list.HasStorage() || i < 0 || i >= list.Capacity())
        return CStr();
    return list.At(i);
}

// ---- pinyin ------------------------------------------------------------------------------

CStr CWordTable::PinyinOf(const CStr& code) {
    return PinyinOf(code.At(0), code.At(1));
}

CStr CWordTable::PinyinOf(char c0, char c1) {
    static const char* const kFinals[33] = {
        "a",  "ai",  "an",   "ang", "ao",  "e",    "ei",  "en",   "eng", "er", "i",
        "ia", "ian", "iang", "iao", "ie",  "in",   "ing", "iong", "iu",  "o",  "ong",
        "ou", "u",   "ua",   "uai", "uan", "uang", "ue",  "ui",   "un",  "uo", "v"};
    const bool upper = c0 >= 'A' && c0 <= 'Z';
    if (upper)
        c0 = static_cast<char>(c0 - 'A' + 'a');
    if (c0 < 'a' || c0 > 'z')
        c0 = 'z';
    if (c1 < ':' || c1 > 'Z')
        c1 = 'Z';
    std::string text;
    switch (c0) {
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
