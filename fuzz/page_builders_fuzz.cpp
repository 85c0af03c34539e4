// The page builders over a hostile data root: records, class codes, the verse file and the
// line files from the input, the pages built from their stored templates with the counts and
// clicks of the third part; every page serializes as libxml2 would write it.
#include "fuzz_parts.h"
#include "libxml_html.h"
#include "require.h"
#include "scratch_root.h"

#include "data/kind_name.h"
#include "data/word_record.h"
#include "pages/page_kind.h"
#include "pages/page_poem.h"
#include "pages/page_word.h"

#include <string>
#include <vector>

namespace {

using fuzz::Require;

// A count of entries: mostly a few, sometimes up to past the table's end.
int CountOf(unsigned char b) {
    return b & 0x20 ? (b & 0x1F) * 250 : b;
}

// Clicks and the page commands, then the serialization.
void UsePage(CPageDocument& page, std::string_view ops) {
    std::vector<CStr> notified;
    page.linkNotify = [&](const CStr& word) { notified.push_back(word); };
    for (size_t at = 1; at < ops.size() && at < 16; ++at) {
        const int count = page.Document()->ElementCount();
        if (count > 0)
            page.OnClick(static_cast<unsigned char>(ops[at]) * 7 % count);
    }
    page.OnCommand(cmd::page::kHideTails.id);
    page.FindWordInPage(page.Words().WordText(0), "tx");
    page.OnCommand(cmd::page::kShowTails.id);
    page.TakeChanges();
    fuzz::RequireLibxmlSerialization(*page.Document());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = fuzz::SplitParts(data, size, 5);
    const fuzz::ScratchRoot& root = fuzz::ScratchRoot::Get();
    root.Write(datafile::kLinks, parts[0]);
    root.Write(datafile::kClassCodes, parts[1]);
    root.Write(datafile::kScripture, parts[2]);
    for (const char* lines :
         {datafile::kExplanations, datafile::kPinyin, datafile::kCharGlosses, datafile::kEnglish})
        root.Write(lines, parts[3]);
    const std::string_view ops = parts[4];
    const unsigned char first = ops.empty() ? 0 : static_cast<unsigned char>(ops[0]);

    // One page per input: building all three would make each run three times as slow.
    switch (first % 4) {
    case 0:
    case 1: {
        CPageKind kind;
        kind.SetPageMode(first % 4 == 0 ? PageMode::kByClass : PageMode::kByFormation);
        Require(kind.LoadTemplate(), "the classification template loads");
        kind.BuildPage(CountOf(static_cast<unsigned char>(first >> 2)));
        UsePage(kind, ops);
        break;
    }
    case 2: {
        CPagePoem poem;
        Require(poem.LoadTemplate(), "the verse template loads");
        poem.BuildScripture(CountOf(static_cast<unsigned char>(first >> 2)));
        UsePage(poem, ops);
        break;
    }
    case 3: {
        CPageWord word;
        Require(word.LoadTemplate(), "the word page template loads");
        CWordTable& words = word.Words();
        for (const ExtraKind k : kAllExtraKinds)
            words.LoadExtra(k);
        const CKindName names;
        CWordRecordBuilder builder(words);
        word.ShowRecord(builder.BuildWordRecord(DetailRowOf(words, names, first >> 4)));
        UsePage(word, ops);
        break;
    }
    }
    return 0;
}
