// Word-table lookups answered from the indexes, against a plain linear scan of the same links;
// and a view's table taken from what the process has read, against reading and indexing the
// files for it as every view did on its own.
#include "bench_table.h"
#include "ratio_main.h"

#include "data/key_index.h"
#include "data/word_table.h"
#include "platform/paths.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Samples entries 0, 7, 14 and so on, so a scan meets keys from the whole length of the table and
// not just its start. UseBenchmarkTable comes before the CWordTable is made. The baseline and the
// fast benchmarks both take their keys from here, so they do the same lookups.
struct Fixture {
    Fixture() {
        UseBenchmarkTable();
        words = std::make_unique<CWordTable>();
        for (int i = 0; i < words->Count(); i += 7) {
            heads.push_back(words->Links().At(i).head);
            texts.push_back(words->WordText(i));
        }
    }
    std::unique_ptr<CWordTable> words;
    std::vector<CharKey> heads;
    std::vector<CStr> texts;
};

// Built on the first call and kept for the process. Each benchmark calls it ahead of its timed
// loop, so the set-up is not measured.
Fixture& Shared() {
    static Fixture f;
    return f;
}

// The first matching record wins, and a key that heads no record costs a pass over the whole
// table.
CharKey ScanNextOf(const CFixedArray<WordLink>& links, CharKey key) {
    for (int i = 0; i < links.Count(); ++i)
        if (links.At(i).head == key)
            return links.At(i).next;
    return CWordTable::missingKey;
}

// An absent key gives Count(), one past the last valid index.
int ScanIndexOf(const CFixedArray<WordLink>& links, CharKey key) {
    for (int i = 0; i < links.Count(); ++i)
        if (links.At(i).head == key)
            return i;
    return links.Count();
}

// A word's two characters sit in the low halves of a record's head and next, and its codes in the
// high halves. With head 0x22221111 and next 0x44443333, a word whose key is 0x33331111 matches,
// and the result joins the characters of 0x2222 and 0x4444. A word without a record gives "aaaa".
CStr ScanCodesOfWord(const CFixedArray<WordLink>& links, const CStr& word) {
    const CharKey w = KeyOf(word);
    for (int i = 0; i < links.Count(); ++i) {
        const WordLink& l = links.At(i);
        if ((l.head & 0xFFFF) == (w & 0xFFFF) && (l.next & 0xFFFF) == (w >> 16))
            return CStr::Concat(KeyChar(l.head >> 16), KeyChar(l.next >> 16));
    }
    return "aaaa";
}

void NextOfBaseline(benchmark::State& state) {
    Fixture& f = Shared();
    // One iteration looks up every sampled key, so the reported time is for a pass, not for one
    // lookup. DoNotOptimize keeps the compiler from dropping a result nobody reads.
    for (auto _ : state)
        for (CharKey k : f.heads)
            benchmark::DoNotOptimize(ScanNextOf(f.words->Links(), k));
}
void NextOfFast(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        for (CharKey k : f.heads)
            benchmark::DoNotOptimize(f.words->NextOf(k));
}
void IndexOfBaseline(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        for (CharKey k : f.heads)
            benchmark::DoNotOptimize(ScanIndexOf(f.words->Links(), k));
}
void IndexOfFast(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        for (CharKey k : f.heads)
            benchmark::DoNotOptimize(f.words->IndexOf(k));
}
void CodesOfWordBaseline(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        for (const CStr& w : f.texts)
            benchmark::DoNotOptimize(ScanCodesOfWord(f.words->Links(), w));
}
void CodesOfWordFast(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        for (const CStr& w : f.texts)
            benchmark::DoNotOptimize(f.words->CodesOfWord(w));
}

// What each view's table cost at the start: its own read of the records and the class codes and
// its own three indexes.
void TableOpenBaseline(benchmark::State& state) {
    // The fixture itself is not used: the call makes sure UseBenchmarkTable has run before
    // DataPath is asked for the files.
    Shared();
    for (auto _ : state) {
        CFixedArray<WordLink> links;
        links.Init(CWordTable::kEntries, CWordTable::kEntries);
        links.LoadRecords(platform::DataPath(datafile::kLinks));
        CFixedArray<ClassCodes> codes;
        codes.Init(CWordTable::kEntries, CWordTable::kEntries);
        codes.LoadRecords(platform::DataPath(datafile::kClassCodes));
        std::vector<std::uint32_t> heads, nexts, words;
        for (int i = 0; i < links.Count(); ++i) {
            heads.push_back(links.At(i).head);
            nexts.push_back(links.At(i).next);
            // Packs the word key as KeyOf does: first character low, second high. Head 0x22221111
            // and next 0x44443333 give 0x33331111.
            words.push_back((links.At(i).head & 0xFFFF) | ((links.At(i).next & 0xFFFF) << 16));
        }
        CKeyIndex byHead, byNext, byWord;
        byHead.Build(heads);
        byNext.Build(nexts);
        byWord.Build(words);
        benchmark::DoNotOptimize(byWord.Ids(words.front()).size());
    }
}
void TableOpenFast(benchmark::State& state) {
    Fixture& f = Shared();
    // Done before timing, so the loop measures a further table opening once the class codes have
    // been read.
    f.words->LoadExtra(ExtraKind::kClassCodes);
    for (auto _ : state) {
        CWordTable table;
        table.LoadExtra(ExtraKind::kClassCodes);
        benchmark::DoNotOptimize(table.NextOf(f.heads.front()));
    }
}

// The two sides of a comparison share the name before the slash.
BENCHMARK(TableOpenBaseline)->Name("TableOpen/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(TableOpenFast)->Name("TableOpen/fast")->Unit(benchmark::kMicrosecond);
BENCHMARK(NextOfBaseline)->Name("NextOf/baseline");
BENCHMARK(NextOfFast)->Name("NextOf/fast");
BENCHMARK(IndexOfBaseline)->Name("IndexOf/baseline");
BENCHMARK(IndexOfFast)->Name("IndexOf/fast");
BENCHMARK(CodesOfWordBaseline)->Name("CodesOfWord/baseline");
BENCHMARK(CodesOfWordFast)->Name("CodesOfWord/fast");

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithRatios(argc, argv);
}
