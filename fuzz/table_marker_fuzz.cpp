// The table-word marker against the plain search it replaces. The input holds the records of
// the table's first entries, those of the entries from 3790 on (so that both colours occur) and
// a text file; the marker's colours must be those of one forward search per table word.
#include "fuzz_parts.h"
#include "require.h"
#include "scratch_root.h"

#include "data/word_table.h"
#include "platform/qtcore/gbk_text.h"
#include "rules/table_word_marker.h"
#include "rules/text_file_codec.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fuzz::Require;

constexpr int kSecondBlock = 3790;

// Every table word searched through the text from its start, each search going on after the
// end of the previous match, case-insensitive; the later entry wins where matches overlap.
std::vector<MarkColour> ColoursBySearching(const CWordTable& table, const QString& text) {
    std::vector<int> entryAt(static_cast<size_t>(text.size()), -1);
    for (int i = 0; i < table.Count(); ++i) {
        const QString word = platform::FromGbk(table.WordText(i).View());
        if (word.isEmpty())
            continue;
        for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(word, at + word.size(), Qt::CaseInsensitive)) {
            for (qsizetype p = at; p < at + word.size(); ++p)
                entryAt[static_cast<size_t>(p)] = i;
        }
    }
    std::vector<MarkColour> colours;
    for (const int entry : entryAt)
        colours.push_back(entry < 0 ? MarkColour::None : CTableWordMarker::ColourOfEntry(entry));
    return colours;
}

// The colours of a list of runs, over a text of `length` units.
std::vector<MarkColour> ColoursOfRuns(const std::vector<MarkRun>& runs, size_t length) {
    std::vector<MarkColour> colours(length, MarkColour::None);
    for (const MarkRun& run : runs)
        std::fill_n(colours.begin() + run.start, run.length, run.colour);
    return colours;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = fuzz::SplitParts(data, size, 3);
    std::string records(parts[0].substr(0, kSecondBlock * 8));
    records.resize(kSecondBlock * 8, '\0');
    records += parts[1];
    fuzz::ScratchRoot::Get().Write(datafile::kLinks, records);
    const CWordTable table;

    const QByteArray file(parts[2].data(), static_cast<qsizetype>(parts[2].size()));
    const QString text = DecodeTextFile(file).text;
    const CTableWordMarker marker(table);
    const std::vector<MarkColour> colours = marker.ColoursOf(text);
    Require(colours == ColoursBySearching(table, text),
            "the marker colours as searching every word does");
    const std::vector<MarkRun> runs = marker.Mark(text);
    Require(ColoursOfRuns(runs, colours.size()) == colours, "the runs give the colours");
    return 0;
}
