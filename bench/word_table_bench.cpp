// Word-table lookups answered from the indexes, against a plain linear scan of the same links.
#include "bench_table.h"
#include "ratio_main.h"

#include "data/word_table.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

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

Fixture& Shared() {
    static Fixture f;
    return f;
}

CharKey ScanNextOf(const CFixedArray<WordLink>& links, CharKey key) {
    for (int i = 0; i < links.Count(); ++i)
        if (links.At(i).head == key)
            return links.At(i).next;
    return CWordTable::missingKey;
}

int ScanIndexOf(const CFixedArray<WordLink>& links, CharKey key) {
    for (int i = 0; i < links.Count(); ++i)
        if (links.At(i).head == key)
            return i;
    return links.Count();
}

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
