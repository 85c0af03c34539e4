/*
 * Searches the word table for a query in UTF-8. The constructor copies each entry's word,
 * syllables and lower-case English into entries_, which the searches then only read. Find lets
 * KindOf sort the query into characters, a wildcard pattern or pinyin, and falls back on English
 * when pinyin finds nothing or the query is of no kind. Typed and stored pinyin both go through
 * PinyinUnits, so they agree on how tones and ü are written. Results are entry numbers, ranked or
 * in table order.
 */
#include "rules/word_search.h"

#include "platform/gbk.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// A letter with a tone mark (or ü): its plain letter and its tone.
struct MarkedLetter {
    char32_t codePoint;
    // ü is held as 'v', which keeps it apart from u.
    char letter;
    // 1 to 4, or 0 for a letter with a diacritic that is no tone, such as ü and ê.
    int tone;
};
constexpr MarkedLetter kMarkedLetters[] = {
    {U'ā', 'a', 1}, {U'á', 'a', 2}, {U'ǎ', 'a', 3}, {U'à', 'a', 4}, {U'ē', 'e', 1}, {U'é', 'e', 2},
    {U'ě', 'e', 3}, {U'è', 'e', 4}, {U'ê', 'e', 0}, {U'ī', 'i', 1}, {U'í', 'i', 2}, {U'ǐ', 'i', 3},
    {U'ì', 'i', 4}, {U'ō', 'o', 1}, {U'ó', 'o', 2}, {U'ǒ', 'o', 3}, {U'ò', 'o', 4}, {U'ū', 'u', 1},
    {U'ú', 'u', 2}, {U'ǔ', 'u', 3}, {U'ù', 'u', 4}, {U'ü', 'v', 0}, {U'ǖ', 'v', 1}, {U'ǘ', 'v', 2},
    {U'ǚ', 'v', 3}, {U'ǜ', 'v', 4}, {U'ń', 'n', 2}, {U'ň', 'n', 3}, {U'ǹ', 'n', 4}, {U'ḿ', 'm', 2},
    {U'Ā', 'a', 1}, {U'Á', 'a', 2}, {U'Ǎ', 'a', 3}, {U'À', 'a', 4}, {U'Ē', 'e', 1}, {U'É', 'e', 2},
    {U'Ě', 'e', 3}, {U'È', 'e', 4}, {U'Ê', 'e', 0}, {U'Ī', 'i', 1}, {U'Í', 'i', 2}, {U'Ǐ', 'i', 3},
    {U'Ì', 'i', 4}, {U'Ō', 'o', 1}, {U'Ó', 'o', 2}, {U'Ǒ', 'o', 3}, {U'Ò', 'o', 4}, {U'Ū', 'u', 1},
    {U'Ú', 'u', 2}, {U'Ǔ', 'u', 3}, {U'Ù', 'u', 4}, {U'Ü', 'v', 0}, {U'Ǖ', 'v', 1}, {U'Ǘ', 'v', 2},
    {U'Ǚ', 'v', 3}, {U'Ǜ', 'v', 4},
};

// The pointer leads into the constant table, so it stays valid; null means that the letter carries
// no mark known here.
const MarkedLetter* FindMarkedLetter(char32_t c) {
    for (const MarkedLetter& m : kMarkedLetters)
        if (m.codePoint == c)
            return &m;
    return nullptr;
}

// The tone a combining mark gives the letter before it (decomposed input); 0 for none.
int ToneOfCombiningMark(char32_t c) {
    switch (c) {
    case 0x0304: // macron
        return 1;
    case 0x0301: // acute
        return 2;
    case 0x030C: // caron
        return 3;
    case 0x0300: // grave
        return 4;
    default:
        return 0;
    }
}
// Turns the u before it into ü, which PinyinUnits holds as 'v'.
constexpr char32_t kCombiningDiaeresis = 0x0308;

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// The full-width forms count as well, as a Chinese input method may type them.
bool IsWildcard(char32_t c) {
    return c == '*' || c == '?' || c == U'＊' || c == U'？';
}
// The other wildcards, ? and ？, stand for exactly one character.
bool IsAnyRun(char32_t c) {
    return c == '*' || c == U'＊';
}
// What may stand between two syllables.
bool IsSyllableBreak(char32_t c) {
    return c == ' ' || c == '\t' || c == '\'' || c == U'’' || c == '-';
}
// Wider than what PinyinUnits accepts: the digits 6 to 9 pass here, but KindOf then gets no units
// for the text and answers kNone.
bool IsPinyinCodePoint(char32_t c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || IsSyllableBreak(c) || c == ':' ||
           FindMarkedLetter(c) || ToneOfCombiningMark(c) != 0 || c == kCombiningDiaeresis;
}

// A decoded code point and the bytes it came from.
struct CodePoint {
    char32_t value;
    // A view into the decoded text, valid only as long as that text is.
    std::string_view bytes;
};

std::vector<CodePoint> CodePoints(std::string_view utf8) {
    std::vector<CodePoint> out;
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        // DecodeUtf8 moves pos past what it read, so start and pos enclose the bytes of this one
        // code point.
        const char32_t c = platform::DecodeUtf8(utf8, pos);
        out.push_back({c, utf8.substr(start, pos - start)});
    }
    return out;
}

// The length of the GBK character at `at`: two bytes from a lead byte, else one.
size_t GbkCharacterLength(std::string_view gbk, size_t at) {
    // A lead byte at the very end counts as one byte, so a character cut in half does not lead
    // past the end of the text.
    return platform::IsGbkLeadByte(static_cast<unsigned char>(gbk[at])) && at + 1 < gbk.size() ? 2
                                                                                               : 1;
}

// One element of a pattern: a character to match, or a wildcard.
struct PatternPart {
    enum Type { kCharacter, kAnyOne, kAnyRun } type;
    // Filled for kCharacter only; the wildcards leave it empty.
    std::string gbk;
};

// Steps through the GBK word in place: a pattern is tried against every word of the table
// while the user types, so nothing is allocated per word.
bool GlobMatch(const std::vector<PatternPart>& pattern, size_t p, std::string_view word, size_t w) {
    for (; p < pattern.size(); ++p) {
        const PatternPart& part = pattern[p];
        if (part.type == PatternPart::kAnyRun) {
            if (p + 1 == pattern.size())
                return true; // a final run takes whatever is left
            // Tries each length of the run from nothing upwards, matching the rest of the pattern
            // at every character boundary. The test against the word's size comes before the step,
            // so GbkCharacterLength does not read past the end.
            for (size_t rest = w;; rest += GbkCharacterLength(word, rest)) {
                if (GlobMatch(pattern, p + 1, word, rest))
                    return true;
                if (rest >= word.size())
                    return false;
            }
        }
        if (w >= word.size())
            return false;
        // Compares and steps by whole characters, so a match cannot begin at the second byte of
        // one.
        const size_t length = GbkCharacterLength(word, w);
        if (part.type == PatternPart::kCharacter && word.substr(w, length) != part.gbk)
            return false;
        w += length;
    }
    // The pattern is used up, so the word must be too: 一? does not match a word of three
    // characters.
    return w == word.size();
}

// Exact matches first, each group in table order.
std::vector<int> Ranked(std::vector<int> exact, const std::vector<int>& others) {
    exact.insert(exact.end(), others.begin(), others.end());
    return exact;
}

// Entries with their rank (lower is better), best first, ties in table order.
std::vector<int> ByRank(std::vector<std::pair<int, int>> ranked) {
    // The sort must be stable: callers add entries in table order, and ties have to keep it.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> entries;
    entries.reserve(ranked.size());
    for (const auto& r : ranked)
        entries.push_back(r.second);
    return entries;
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters, so "caf" is not a
// whole word in "café".
bool IsWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0x80;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// Where `word` stands in `text` with no letter or digit on either side, or npos.
size_t FindWholeWord(std::string_view text, std::string_view word, size_t from = 0) {
    // Goes on one byte after a rejected place: "art" in "part, art" fails at 1, where p stands
    // before it, and is found at 6.
    for (size_t at = text.find(word, from); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
        const bool before = at > 0 && IsWordByte(text[at - 1]);
        const size_t end = at + word.size();
        const bool after = end < text.size() && IsWordByte(text[end]);
        if (!before && !after)
            return at;
    }
    return std::string_view::npos;
}

// How well an English text answers a query (both lower case): 0 not at all, 1 a sense is the
// query, 2 the first sense holds it, 3 another sense does.
int EnglishRank(std::string_view english, std::string_view query) {
    const size_t found = FindWholeWord(english, query);
    if (found == std::string_view::npos)
        return 0;
    size_t start = 0;
    // The last sense ends at the text's size, which puts start one beyond it and ends the loop.
    while (start <= english.size()) {
        size_t end = english.find_first_of(";,", start);
        if (end == std::string_view::npos)
            end = english.size();
        std::string_view sense = Trimmed(english.substr(start, end - start));
        // Drops the "to " of a verb, so that the query "run" equals the sense "to run".
        if (sense.substr(0, 3) == "to ")
            sense = Trimmed(sense.substr(3));
        if (sense == query)
            return 1;
        start = end + 1;
    }
    // No sense equals the query, so its place decides. In "big dog; old cat" the first sense ends
    // at 7: "dog", found at 4, gives 2, and "cat", found at 13, gives 3. A text without a
    // separator is all first sense.
    const size_t firstEnd = english.find_first_of(";,");
    return firstEnd == std::string_view::npos || found < firstEnd ? 2 : 3;
}

} // namespace

// Position i in entries_ is table entry i, even where the word is empty, so the searches can
// return positions as entry numbers.
CWordSearch::CWordSearch(const CWordTable& table) {
    entries_.resize(static_cast<size_t>(table.Count()));
    for (int i = 0; i < table.Count(); ++i) {
        Entry& entry = entries_[static_cast<size_t>(i)];
        entry.word = std::string(table.WordText(i).View());
        const CStr line = table.Pinyin(i);
        if (!line.IsEmpty())
            entry.syllables = SyllablesOfLine(platform::GbkToUtf8(line.View()));
        // Reached both when the entry has no pinyin line and when PinyinUnits cannot read the line
        // it has.
        if (entry.syllables.empty()) {
            // From the syllable codes: no tones.
            entry.syllables = SyllablesOfLine(table.TwoSyllables(i).ToUtf8());
            // SyllablesOfLine gave these tone 5 for want of a mark. 0 stands for unknown: a query
            // without tones still matches, and one with a tone does not.
            for (Syllable& s : entry.syllables)
                s.tone = 0;
        }
        // FindEnglish lowers the query in the same way, since EnglishRank compares bytes.
        entry.english = Lower(platform::GbkToUtf8(table.English(i).View()));
    }
}

// Decides by which sorts of code point occur: 打 gives kCharacters, 打* kPattern and hao3 kPinyin.
// da* mixes pinyin with a wildcard and gives kNone, as do 123 and an empty text.
CWordSearch::Kind CWordSearch::KindOf(std::string_view query) {
    bool pinyin = false, wildcard = false, characters = false, letters = false;
    for (const CodePoint& point : CodePoints(query)) {
        const char32_t c = point.value;
        // The order of the tests matters: ＊ and ā also lie above 0x80 and would otherwise count as
        // characters.
        if (IsWildcard(c))
            wildcard = true;
        else if (IsPinyinCodePoint(c)) {
            pinyin = true;
            letters = letters || IsAsciiLetter(c) || FindMarkedLetter(c);
        } else if (c >= 0x80 && c != platform::kReplacementCharacter)
            characters = true;
        else
            return Kind::kNone;
    }
    // The right code points are not enough: 3hao has a tone with no letter before it, so
    // PinyinUnits gives nothing and the kind is kNone.
    if (pinyin)
        return !characters && !wildcard && letters && !PinyinUnits(query).empty() ? Kind::kPinyin
                                                                                  : Kind::kNone;
    if (wildcard)
        return Kind::kPattern;
    return characters ? Kind::kCharacters : Kind::kNone;
}

std::vector<int> CWordSearch::Find(std::string_view query) const {
    switch (KindOf(query)) {
    case Kind::kCharacters:
        return FindCharacters(query);
    case Kind::kPattern:
        return FindPattern(query);
    case Kind::kPinyin:
        // Pinyin goes before English for a text that could be either: English is tried only when
        // no entry's pinyin matches.
        if (std::vector<int> found = FindPinyin(query); !found.empty())
            return found;
        return FindEnglish(query);
    case Kind::kNone:
        break;
    }
    // A text of no kind may still be English, with a full stop in it for instance; FindEnglish
    // makes its own check.
    return FindEnglish(query);
}

std::vector<int> CWordSearch::FindCharacters(std::string_view query) const {
    // Converted once, as the words in entries_ are GBK and are compared byte by byte.
    const std::string gbk = platform::Utf8ToGbk(query);
    std::vector<int> exact, others;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::string& word = entries_[i].word;
        // A test for the beginning of the word; a word shorter than the query compares unequal and
        // is passed over.
        if (word.empty() || word.compare(0, gbk.size(), gbk) != 0)
            continue;
        (word.size() == gbk.size() ? exact : others).push_back(static_cast<int>(i));
    }
    return Ranked(std::move(exact), others);
}

std::vector<int> CWordSearch::FindPattern(std::string_view query) const {
    std::vector<PatternPart> pattern;
    for (const CodePoint& c : CodePoints(query)) {
        if (IsAnyRun(c.value)) {
            // Neighbouring runs become one: ** means the same as *, and each further run would
            // multiply the tries in GlobMatch.
            if (pattern.empty() || pattern.back().type != PatternPart::kAnyRun)
                pattern.push_back({PatternPart::kAnyRun, {}});
        } else if (IsWildcard(c.value)) {
            pattern.push_back({PatternPart::kAnyOne, {}});
        } else {
            // Converted one at a time, so that each part holds the single character GlobMatch
            // compares.
            pattern.push_back({PatternPart::kCharacter, platform::Utf8ToGbk(c.bytes)});
        }
    }
    std::vector<int> found;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::string& word = entries_[i].word;
        if (!word.empty() && GlobMatch(pattern, 0, word, 0))
            found.push_back(static_cast<int>(i));
    }
    return found;
}

std::vector<int> CWordSearch::FindPinyin(std::string_view query) const {
    const std::vector<Unit> units = PinyinUnits(query);
    std::vector<std::pair<int, int>> ranked;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].word.empty())
            continue;
        // Rank 0 is no match and is left out; the others go to ByRank, lowest first.
        if (const int rank = MatchPinyin(units, entries_[i]))
            ranked.emplace_back(rank, static_cast<int>(i));
    }
    return ByRank(std::move(ranked));
}

// Only a text of printable ASCII with a letter in it: anything else is no English query.
std::vector<int> CWordSearch::FindEnglish(std::string_view query) const {
    const std::string wanted = Lower(Trimmed(query));
    bool letter = false;
    for (const char c : wanted) {
        const auto u = static_cast<unsigned char>(c);
        // Stops at control characters and at any byte of a non-ASCII character.
        if (u < 0x20 || u >= 0x7F)
            return {};
        letter = letter || std::isalpha(u);
    }
    // Turns away an empty text too, and one of digits and signs only.
    if (!letter)
        return {};
    std::vector<std::pair<int, int>> ranked;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].word.empty())
            continue;
        if (const int rank = EnglishRank(entries_[i].english, wanted))
            ranked.emplace_back(rank, static_cast<int>(i));
    }
    return ByRank(std::move(ranked));
}

// Walks the units along the entry's letters from its first syllable; 0 is no match, otherwise
// lower is better. The query may stop anywhere and may run on into the next syllable without a
// break. The rank is twice the number of syllables reached, less 1 at a syllable's end: for hǎo
// rén, "hao" gives 1, "ha" 2, "haoren" 3 and "haor" 4.
int CWordSearch::MatchPinyin(const std::vector<Unit>& units, const Entry& entry) {
    size_t syllable = 0, letter = 0; // the next letter of the entry's pinyin
    // At a syllable's end: no letter of the current syllable is left, and one was matched.
    const auto atSyllableEnd = [&] {
        // SyllablesOfLine stores no empty syllable, so this cannot hold while `letter` is still 0.
        return syllable < entry.syllables.size() &&
               letter == entry.syllables[syllable].letters.size();
    };
    for (const Unit& unit : units) {
        switch (unit.type) {
        case Unit::kLetter: {
            // The step to the next syllable waits for a letter, so that a tone digit or a break
            // still finds the syllable it follows.
            if (atSyllableEnd()) {
                ++syllable;
                letter = 0;
            }
            // The query has more letters than the entry's pinyin.
            if (syllable >= entry.syllables.size())
                return 0;
            const Syllable& s = entry.syllables[syllable];
            if (letter >= s.letters.size() || s.letters[letter] != unit.letter)
                return 0;
            // A letter typed with a tone mark must agree with the syllable's tone; one without a
            // mark accepts any tone.
            if (unit.tone != 0 && s.tone != unit.tone)
                return 0;
            ++letter;
            break;
        }
        case Unit::kTone:
            // A tone digit counts only after a whole syllable: hao3 matches hǎo, ha3 does not.
            if (!atSyllableEnd() || entry.syllables[syllable].tone != unit.tone)
                return 0;
            break;
        case Unit::kBreak:
            // A typed break must fall between syllables: xi'an matches xī ān but not xiān.
            if (!atSyllableEnd())
                return 0;
            break;
        }
    }
    if (entry.syllables.empty() || syllable >= entry.syllables.size())
        return 0;
    // Fewer syllables spanned first; within them a query ending where a syllable ends.
    return static_cast<int>(syllable + 1) * 2 - (atSyllableEnd() ? 1 : 0);
}

// Reads a query or a stored line into letters, tones and breaks: "hǎo ren2" gives h, a with tone
// 3, o, a break, r, e, n and tone 2. One code point that does not fit empties the whole result,
// which callers take as no pinyin.
std::vector<CWordSearch::Unit> CWordSearch::PinyinUnits(std::string_view query) {
    std::vector<Unit> units;
    // Null unless the last unit is a letter. The pointer leads into `units` and holds only until
    // the next push_back.
    const auto lastLetter = [&units]() -> Unit* {
        return !units.empty() && units.back().type == Unit::kLetter ? &units.back() : nullptr;
    };
    for (const CodePoint& point : CodePoints(query)) {
        const char32_t c = point.value;
        if (IsAsciiLetter(c)) {
            // Setting bit 0x20 lowers an ASCII letter: 'H' is 0x48 and becomes 0x68.
            units.push_back({Unit::kLetter, static_cast<char>(c | 0x20), 0});
        } else if (const MarkedLetter* m = FindMarkedLetter(c)) {
            units.push_back({Unit::kLetter, m->letter, m->tone});
        } else if (c >= '0' && c <= '5') {
            // A tone digit must stand right after a letter, so neither 3hao nor hao33 is pinyin.
            if (!lastLetter())
                return {};
            // 0 and 5 are both taken as the neutral tone, stored as 5.
            units.push_back({Unit::kTone, 0, c == '0' ? 5 : static_cast<int>(c - '0')});
        } else if (IsSyllableBreak(c)) {
            // Only between syllables: never first, never twice.
            if (!units.empty() && units.back().type != Unit::kBreak)
                units.push_back({Unit::kBreak, 0, 0});
        } else if (c == ':' || c == kCombiningDiaeresis) {
            // Reads u: and a decomposed ü as 'v'. Only the letter changes, so a tone already on it
            // stays.
            Unit* u = lastLetter();
            if (!u || u->letter != 'u')
                return {};
            u->letter = 'v';
        } else if (const int tone = ToneOfCombiningMark(c)) {
            Unit* u = lastLetter();
            // A combining mark needs a letter before it, and a letter takes only one tone.
            if (!u || u->tone != 0)
                return {};
            u->tone = tone;
        } else {
            return {};
        }
    }
    // A break at the end has no syllable after it yet; without this, "hao " would demand a
    // syllable's end where "hao" does not.
    while (!units.empty() && units.back().type == Unit::kBreak)
        units.pop_back();
    // ü written as u: after j, q, x and y (which only ever begin a syllable), and in lüe and
    // nüe, which are often written lue and nue.
    for (size_t i = 1; i < units.size(); ++i) {
        // Stored lines pass through here as well, so both sides agree: ju and jü each give j and
        // v. In lu and nu the u stays, since there it differs from ü.
        Unit& u = units[i];
        const Unit& before = units[i - 1];
        if (u.type != Unit::kLetter || u.letter != 'u' || before.type != Unit::kLetter)
            continue;
        const bool next_e = i + 1 < units.size() && units[i + 1].type == Unit::kLetter &&
                            units[i + 1].letter == 'e';
        if (std::string_view("jqxy").find(before.letter) != std::string_view::npos ||
            ((before.letter == 'l' || before.letter == 'n') && next_e))
            u.letter = 'v';
    }
    return units;
}

// Gathers letters until a tone digit, a break or the end closes the syllable. Letters are not
// split by spelling, so the line must part its syllables itself: "hǎorén" would come out as one.
std::vector<CWordSearch::Syllable> CWordSearch::SyllablesOfLine(std::string_view utf8) {
    std::vector<Syllable> syllables;
    Syllable current;
    // Whether the current syllable has a tone of its own, from a mark or a digit.
    bool marked = false;
    const auto finish = [&] {
        // In "hao3 ren2" the digit has already closed the syllable when the blank arrives, so
        // there is nothing to store.
        if (current.letters.empty())
            return;
        if (!marked)
            current.tone = 5; // no mark: the neutral tone
        syllables.push_back(current);
        current = Syllable();
        marked = false;
    };
    for (const Unit& unit : PinyinUnits(utf8)) {
        switch (unit.type) {
        case Unit::kLetter:
            current.letters.push_back(unit.letter);
            if (unit.tone != 0) {
                current.tone = unit.tone;
                marked = true;
            }
            break;
        case Unit::kTone:
            current.tone = unit.tone;
            // Set before finish, which would otherwise replace the typed tone with 5.
            marked = true;
            finish();
            break;
        case Unit::kBreak:
            finish();
            break;
        }
    }
    // The last syllable has no break after it, so it is closed here.
    finish();
    return syllables;
}

// Prefers the entry's own pinyin line and falls back on the syllables from its codes, which carry
// no tones.
CStr ShownPinyin(const CWordTable& table, int entry) {
    const CStr line = table.Pinyin(entry);
    return line.IsEmpty() ? table.TwoSyllables(entry) : line;
}

// Converts from the table again, since entries_ holds the English in lower case and the pinyin
// taken apart.
MatchText MatchTextOf(const CWordTable& table, int entry) {
    return {
        platform::GbkToUtf8(table.WordText(entry).View()),
        platform::GbkToUtf8(ShownPinyin(table, entry).View()),
        platform::GbkToUtf8(table.English(entry).View()),
        table.IsVirtual(entry),
    };
}
