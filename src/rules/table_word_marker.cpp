#include "rules/table_word_marker.h"

#include "platform/qtcore/gbk_text.h"

#include <algorithm>

namespace {

std::uint32_t PairKey(QChar a, QChar b) {
    return static_cast<std::uint32_t>(a.toCaseFolded().unicode()) |
           (static_cast<std::uint32_t>(b.toCaseFolded().unicode()) << 16);
}

QString WordOf(const CWordTable& table, int i) {
    return platform::FromGbk(table.WordText(i).View());
}

// Marks `entry` over [start, start + length), keeping the later entry where one is there.
void Cover(std::vector<int>& lastEntry, qsizetype start, qsizetype length, int entry) {
    for (qsizetype p = start; p < start + length; ++p)
        lastEntry[static_cast<size_t>(p)] = std::max(lastEntry[static_cast<size_t>(p)], entry);
}

// Every match of `word`, each search starting after the previous match.
void CoverBySearching(std::vector<int>& lastEntry, const QString& text, const QString& word,
                      int entry) {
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
    for (int i = 0; i < table.Count(); ++i) {
        const QString word = WordOf(table, i);
        if (word.size() == 2)
            lastEntry_[PairKey(word[0], word[1])] = i;
        else if (!word.isEmpty())
            oddWords_.push_back({word, i});
    }
}

std::vector<MarkColour> CTableWordMarker::ColoursOf(const QString& text) const {
    std::vector<int> lastEntry(static_cast<size_t>(text.size()), -1);
    // A word of one repeated character ("哈哈") matches a run of it at every other position,
    // as successive searches do; other words cannot overlap themselves.
    bool previousWasRepeat = false;
    std::uint32_t previousKey = 0;
    for (qsizetype p = 0; p + 1 < text.size(); ++p) {
        const std::uint32_t key = PairKey(text[p], text[p + 1]);
        const auto found = lastEntry_.find(key);
        const bool repeat = (key & 0xFFFF) == (key >> 16);
        if (found == lastEntry_.end() || (repeat && previousWasRepeat && key == previousKey)) {
            previousWasRepeat = false;
            continue;
        }
        Cover(lastEntry, p, 2, found->second);
        previousWasRepeat = repeat;
        previousKey = key;
    }
    for (const OddWord& w : oddWords_)
        CoverBySearching(lastEntry, text, w.text, w.entry);
    return ColoursOfEntries(lastEntry);
}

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
