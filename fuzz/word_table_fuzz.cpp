// The record loader and the table's lookups: CiBiao.DAT and CiBiaoFL.DAT from the input, then
// removals, reloads and lookups driven by the third part, every answer compared with a plain
// scan of the links in table order ("the first link in table order wins").
#include "fuzz_parts.h"
#include "require.h"
#include "scratch_root.h"

#include "data/word_table.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using fuzz::Require;

// The records a file of `bytes` gives a table of `count` records: whole records from the
// start, zeros where the file has none.
std::vector<WordLink> RecordsOf(std::string_view bytes, int count) {
    std::vector<WordLink> records(static_cast<size_t>(count), WordLink{0, 0});
    const size_t whole = std::min(bytes.size() / 8, records.size());
    if (whole > 0)
        std::memcpy(records.data(), bytes.data(), whole * 8);
    return records;
}

std::uint32_t WordKey(const WordLink& link) {
    return (link.head & 0xFFFF) | ((link.next & 0xFFFF) << 16);
}

// The links still in the table, as a plain list the checks scan.
std::vector<WordLink> Live(const CWordTable& table) {
    const CFixedArray<WordLink>& links = table.Links();
    Require(links.Count() == table.Count(), "Links() holds Count() links");
    return std::vector<WordLink>(links.Data(), links.Data() + links.Count());
}

// The lookups of `key`, and the codes of the word of its character and `next`'s.
void CheckLookups(CWordTable& table, const std::vector<WordLink>& live, CharKey key, CharKey next) {
    auto byHead =
        std::find_if(live.begin(), live.end(), [&](const WordLink& l) { return l.head == key; });
    Require(table.NextOf(key) == (byHead == live.end() ? CWordTable::missingKey : byHead->next),
            "NextOf answers as a scan");
    Require(table.IndexOf(key) == static_cast<int>(byHead - live.begin()),
            "IndexOf answers as a scan");

    const CStr word = CStr::Concat(KeyChar(key), KeyChar(next));
    CStr codes = "aaaa";
    if (word.Length() >= 4) {
        const std::uint32_t wordKey = KeyOf(word);
        auto byWord = std::find_if(live.begin(), live.end(),
                                   [&](const WordLink& l) { return WordKey(l) == wordKey; });
        if (byWord != live.end())
            codes = CStr::Concat(KeyChar(byWord->head >> 16), KeyChar(byWord->next >> 16));
    }
    Require(table.CodesOfWord(word) == codes, "CodesOfWord answers as a scan");
}

// Heads of the links ending in `key` other than `except`, as WordsEndingWith lists them.
std::vector<CharKey> EndingWith(const std::vector<WordLink>& live, CharKey key, CharKey except) {
    std::vector<CharKey> heads;
    for (const WordLink& l : live) {
        if (l.next == key && l.head != except && heads.size() < 400)
            heads.push_back(l.head);
    }
    return heads;
}

bool SameLinks(const std::vector<WordLink>& a, const std::vector<WordLink>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const WordLink& x, const WordLink& y) { return x.head == y.head && x.next == y.next; });
}

CharKey KeyAt(std::string_view ops, size_t& at) {
    CharKey key = 0;
    for (int b = 0; b < 4 && at < ops.size(); ++b, ++at)
        key |= static_cast<CharKey>(static_cast<unsigned char>(ops[at])) << (8 * b);
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = fuzz::SplitParts(data, size, 3);
    const fuzz::ScratchRoot& root = fuzz::ScratchRoot::Get();
    root.Write(datafile::kLinks, parts[0]);
    root.Write(datafile::kClassCodes, parts[1]);

    CWordTable table;
    Require(table.LinksLoaded(), "a regular records file loads");
    Require(table.Count() == CWordTable::kEntries, "the table holds 7476 records");
    std::vector<WordLink> live = Live(table);
    Require(SameLinks(live, RecordsOf(parts[0], CWordTable::kEntries)),
            "the records are the file's, zeros past its end");

    // The class codes of the first entries, and the texts made of the records.
    if (table.LoadExtra(ExtraKind::kClassCodes)) {
        for (int i = 0; i < 64; ++i) {
            table.MajorOf(i);
            table.MinorOf(i);
            table.ClassDigitOf(i);
            table.FormationOf(i);
            table.FormationSubOf(i);
            table.SemanticOf(i);
        }
    }
    for (int i = 0; i < 64; ++i) {
        table.WordText(i);
        table.RecordText(i);
        table.TwoSyllables(i);
    }

    int recordCount = CWordTable::kEntries;
    const std::string_view ops = parts[2];
    for (size_t at = 0; at < ops.size();) {
        const unsigned char op = static_cast<unsigned char>(ops[at++]);
        const CharKey key = op & 1         ? KeyAt(ops, at)
                            : live.empty() ? 0
                                           : live[op % live.size()].head;
        switch ((op >> 1) % 5) {
        case 0:
        case 1:
            CheckLookups(table, live, key, live.empty() ? 0 : live[key % live.size()].next);
            break;
        case 2: {
            const CharKey except = KeyAt(ops, at);
            const bool remove = (op & 0x80) != 0;
            const std::vector<CharKey> expected = EndingWith(live, key, except);
            const CFixedArray<CharKey>& got = table.WordsEndingWith(key, except, remove);
            Require(
                std::equal(expected.begin(), expected.end(), got.Data(), got.Data() + got.Count()),
                "WordsEndingWith lists the heads a scan finds");
            if (remove)
                std::erase_if(live,
                              [&](const WordLink& l) { return l.next == key && l.head != except; });
            break;
        }
        case 3:
            if (!live.empty()) {
                const size_t i = key % live.size();
                table.RemoveLink(static_cast<int>(i));
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
            }
            break;
        case 4: {
            // A count past the capacity keeps the count there was.
            const int n = static_cast<int>(key % (CWordTable::kEntries + 2));
            Require(table.ReloadLinks(n), "the records file reads again");
            if (n <= CWordTable::kEntries)
                recordCount = n;
            live = RecordsOf(parts[0], recordCount);
            Require(SameLinks(Live(table), live), "a reload undoes the removals");
            break;
        }
        }
        Require(SameLinks(Live(table), live), "the links follow the edits");
    }
    return 0;
}
