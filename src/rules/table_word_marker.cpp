/*
 * Colours a text by the table words found in it. The constructor splits the words into two-unit
 * ones, looked up by a packed key, and words of other lengths, grouped by length in hash maps.
 * ColoursOf folds the text once, runs both passes over it and records for each position the
 * highest entry number covering it, so the order of the passes does not matter. The numbers become
 * colours last, and Runs joins equal neighbours. MarkBySearching works without the index, by a
 * plain search per word.
 */
#include "rules/table_word_marker.h"

#include "platform/qtcore/gbk_text.h"

#include <algorithm>

namespace {

// The first unit goes in the low 16 bits, the second in the high 16: "ab" gives 0x00620061.
// ColoursOf compares the two halves to spot a doubled character.
std::uint32_t PairKey(char16_t a, char16_t b) {
    return static_cast<std::uint32_t>(a) | (static_cast<std::uint32_t>(b) << 16);
}

// Folds one UTF-16 unit by itself, so the folded text keeps its length and a position in it is the
// same position in the original.
char16_t Folded(QChar c) {
    return c.toCaseFolded().unicode();
}

QString WordOf(const CWordTable& table, int i) {
    return platform::FromGbk(table.WordText(i).View());
}

// Marks `entry` over [start, start + length), keeping the later entry where one is there.
void Cover(std::vector<int>& lastEntry, qsizetype start, qsizetype length, int entry) {
    // Uncovered positions hold -1 and entries start at 0, so the maximum also handles the first
    // mark.
    for (qsizetype p = start; p < start + length; ++p)
        lastEntry[static_cast<size_t>(p)] = std::max(lastEntry[static_cast<size_t>(p)], entry);
}

// Every match of `word`, each search starting after the previous match.
void CoverBySearching(std::vector<int>& lastEntry, const QString& text, const QString& word,
                      int entry) {
    // An empty word is found at once and has size 0, so the search below would stay at the same
    // place for ever.
    if (word.isEmpty())
        return;
    for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + word.size(), Qt::CaseInsensitive))
        Cover(lastEntry, at, word.size(), entry);
}

std::vector<MarkColour> ColoursOfEntries(const std::vector<int>& lastEntry) {
    std::vector<MarkColour> colours(lastEntry.size(), MarkColour::None);
    for (size_t p = 0; p < lastEntry.size(); ++p) {
        if (lastEntry[p] >= 0)
            colours[p] = CTableWordMarker::ColourOfEntry(lastEntry[p]);
    }
    return colours;
}

} // namespace

CTableWordMarker::CTableWordMarker(const CWordTable& table) {
    std::vector<std::uint32_t> keys;
    for (int i = 0; i < table.Count(); ++i) {
        const QString word = WordOf(table, i);
        // keys and pairEntry_ grow together, so an id from pairs_ is a position in pairEntry_,
        // which gives back the table entry.
        if (word.size() == 2) {
            keys.push_back(PairKey(Folded(word[0]), Folded(word[1])));
            pairEntry_.push_back(i);
        } else if (!word.isEmpty()) {
            AddOddWord(word, i);
        }
    }
    pairs_.Build(keys);
}

// The word must hold at least one unit, since its first one is read for the group's starts; the
// constructor leaves empty words out.
void CTableWordMarker::AddOddWord(const QString& word, int entry) {
    std::u16string folded;
    for (const QChar c : word)
        folded.push_back(Folded(c));
    auto group = std::find_if(oddLengths_.begin(), oddLengths_.end(),
                              [&](const OddLength& g) { return g.length == word.size(); });
    if (group == oddLengths_.end()) {
        group = oddLengths_.insert(oddLengths_.end(), OddLength{});
        group->length = word.size();
        // One flag for each possible UTF-16 unit, so a position whose unit starts no word of this
        // length is passed over without a hash lookup.
        group->starts.assign(0x10000, false);
    }
    // This comes before the text is moved into the map below, after which folded[0] can no longer
    // be relied on.
    group->starts[folded[0]] = true;
    // Words that fold alike are found at the same places: the later entry decides.
    const auto [at, added] =
        group->words.try_emplace(std::move(folded), static_cast<int>(oddEntry_.size()));
    if (added)
        oddEntry_.push_back(entry);
    else
        oddEntry_[static_cast<size_t>(at->second)] = entry;
}

// Each word's matches as successive forward searches find them: the leftmost, then the next
// one that starts after its end, so a word that overlaps itself ("aba") skips the overlap.
void CTableWordMarker::MarkOddWords(const std::vector<char16_t>& folded,
                                    std::vector<int>& lastEntry) const {
    // The first position where each word may match again. It is kept per word because different
    // words may overlap.
    std::vector<qsizetype> nextFree(oddEntry_.size(), 0);
    std::u16string key;
    const qsizetype n = static_cast<qsizetype>(folded.size());
    for (const OddLength& group : oddLengths_) {
        for (qsizetype p = 0; p + group.length <= n; ++p) {
            if (!group.starts[folded[static_cast<size_t>(p)]])
                continue;
            key.assign(folded.begin() + p, folded.begin() + p + group.length);
            const auto found = group.words.find(key);
            if (found == group.words.end())
                continue;
            const size_t word = static_cast<size_t>(found->second);
            // For "aba" in "ababa" the match at 0 sets nextFree to 3, so the one at 2 is skipped.
            if (p < nextFree[word])
                continue;
            Cover(lastEntry, p, group.length, oddEntry_[word]);
            nextFree[word] = p + group.length;
        }
    }
}

std::vector<MarkColour> CTableWordMarker::ColoursOf(const QString& text) const {
    std::vector<int> lastEntry(static_cast<size_t>(text.size()), -1);
    // A word of one repeated character ("哈哈") matches a run of it at every other position,
    // as successive searches do; other words cannot overlap themselves.
    std::vector<char16_t> folded(static_cast<size_t>(text.size()));
    for (qsizetype p = 0; p < text.size(); ++p)
        folded[static_cast<size_t>(p)] = Folded(text[p]);
    bool previousWasRepeat = false;
    std::uint32_t previousKey = 0;
    // Written as p + 1 because size() - 1 would wrap around for an empty text.
    for (size_t p = 0; p + 1 < folded.size(); ++p) {
        const std::uint32_t key = PairKey(folded[p], folded[p + 1]);
        const std::span<const int> words = pairs_.Ids(key);
        const bool repeat = (key & 0xFFFF) == (key >> 16);
        // For the word 哈哈 in a run of three, position 0 marks units 0 and 1, and position 1 is
        // skipped, so the third unit gets no mark from it. In a run of four the skip clears the
        // flag, and position 2 marks again.
        if (words.empty() || (repeat && previousWasRepeat && key == previousKey)) {
            previousWasRepeat = false;
            continue;
        }
        // The last entry with the word decides its colour.
        Cover(lastEntry, static_cast<qsizetype>(p), 2,
              pairEntry_[static_cast<size_t>(words.back())]);
        previousWasRepeat = repeat;
        previousKey = key;
    }
    MarkOddWords(folded, lastEntry);
    return ColoursOfEntries(lastEntry);
}

// Goes from run to run: `end` stops at the first different colour, and runs of None are stepped
// over. Blue, Blue, None, Green gives {0, 2, Blue} and {3, 1, Green}.
std::vector<MarkRun> CTableWordMarker::Runs(const std::vector<MarkColour>& colours) {
    std::vector<MarkRun> runs;
    const int n = static_cast<int>(colours.size());
    for (int p = 0; p < n;) {
        int end = p + 1;
        while (end < n && colours[static_cast<size_t>(end)] == colours[static_cast<size_t>(p)])
            ++end;
        if (colours[static_cast<size_t>(p)] != MarkColour::None)
            runs.push_back({p, end - p, colours[static_cast<size_t>(p)]});
        p = end;
    }
    return runs;
}

std::vector<MarkColour> MarkBySearching(const CWordTable& table, const QString& text) {
    std::vector<int> lastEntry(static_cast<size_t>(text.size()), -1);
    for (int i = 0; i < table.Count(); ++i)
        CoverBySearching(lastEntry, text, WordOf(table, i), i);
    return ColoursOfEntries(lastEntry);
}
