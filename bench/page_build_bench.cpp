// The DOM build of each page, with its serialization for the first display, against parsing and
// serializing the bare template: what the build adds to the least a page costs. The word page's
// update (a record written in, the patches for the shown page taken) with the stroke order against
// the same without it. And the serialization of the built classification page against
// libxml2's serializer.
#include "bench_table.h"
#include "ratio_main.h"

#include "data/word_record.h"
#include "pages/page_home.h"
#include "pages/page_kind.h"
#include "pages/page_poem.h"
#include "pages/page_word.h"

#include <benchmark/benchmark.h>
#include <libxml/HTMLtree.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The synthetic table files all its words under one class; spread them over the categories
// and give it verse data, so that the pages are as large as with real data.
void CompleteSyntheticTable(const std::string& root) {
    const std::filesystem::path dir(root);
    if (std::filesystem::exists(dir / "CiJing.DAT"))
        return;
    std::string codes, verses;
    for (int i = 0; i < CWordTable::kEntries; ++i) {
        char code[32];
        std::snprintf(code, sizeof code, "%d%03d%d%03d", 1 + i % 9,
                      ((i % 16 + 1) << 5) + i % 10 + 1, 1 + i % 7,
                      ((i % 24 + 1) << 5) + i % 10 + 1);
        codes += code;
    }
    CWordTable words;
    for (int i = 0; i < CPagePoem::kRecordsUsed; ++i) {
        const int position = 1616 + 1000 * (i / 480) + i % 480;
        verses += words.WordText(i % words.Count()).Mid(0, 4).Text() + std::to_string(position);
    }
    std::ofstream(dir / "CiBiaoFL.DAT", std::ios::binary) << codes;
    std::ofstream(dir / "CiJing.DAT", std::ios::binary) << verses;
}

void UseTable() {
    static const bool ready = [] {
        CompleteSyntheticTable(UseBenchmarkTable());
        return true;
    }();
    (void)ready;
}

template <class Page> void BareTemplate(benchmark::State& state) {
    UseTable();
    Page page;
    const std::string bytes = PageTemplateBytes(page.GetPageName());
    for (auto _ : state) {
        auto doc = CDomDocument::ParseGbk(bytes);
        benchmark::DoNotOptimize(doc->SerializeHtml());
    }
}

template <class Page> void BuiltPage(benchmark::State& state, PageMode mode) {
    UseTable();
    Page page;
    page.SetPageMode(mode);
    page.SetCountLimit(CWordTable::kEntries);
    for (auto _ : state) {
        page.LoadTemplate();
        benchmark::DoNotOptimize(page.SerializeHtml());
    }
}

void WordPage(benchmark::State& state) {
    UseTable();
    CWordTable data;
    for (const ExtraKind kind : kAllExtraKinds)
        data.LoadExtra(kind);
    const CKindName names;
    CWordRecordBuilder builder(data);
    const WordRecord& record = builder.BuildWordRecord(DetailRowOf(data, names, 0));
    CPageWord page;
    for (auto _ : state) {
        page.LoadTemplate();
        page.ShowRecord(record);
        benchmark::DoNotOptimize(page.SerializeHtml());
    }
}

// Two records shown in turn, as when the user walks from word to word; without strokes the
// page is given an empty stroke table.
void WordUpdate(benchmark::State& state, bool strokes) {
    UseTable();
    CWordTable data;
    for (const ExtraKind kind : kAllExtraKinds)
        data.LoadExtra(kind);
    const CKindName names;
    CWordRecordBuilder builder(data);
    WordRecord records[2];
    for (int r = 0; r < 2; ++r) {
        const WordRecord& built = builder.BuildWordRecord(DetailRowOf(data, names, r * 100));
        records[r].Init(0, built.Count());
        for (int i = 0; i < built.Count(); ++i)
            records[r].Add(built.At(i));
    }
    CPageWord page;
    StrokeTable table;
    if (strokes && !table.Load()) {
        state.SkipWithError("the data root has no stroke file");
        return;
    }
    page.SetStrokes(std::move(table));
    page.LoadTemplate();
    page.SerializeHtml(); // shown once: later records are patches
    int turn = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        page.ShowRecord(records[turn]);
        turn ^= 1;
        const DomChanges changes = page.TakeChanges();
        for (const DomPatch& p : changes.patches)
            bytes += p.value.size();
        benchmark::DoNotOptimize(changes);
    }
    // What the browser is sent to parse, per update.
    state.counters["patchBytes"] =
        static_cast<double>(bytes) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    if (strokes && !page.Document()->GetElementById(CPageWord::kStrokesId))
        state.SkipWithError("no strokes were shown");
}

// Serializing the built classification page: our writer against libxml2's HTML serializer
// with its output copied into a string, as the page was served before.
template <bool Ours> void SerializeBuilt(benchmark::State& state) {
    UseTable();
    CPageKind page;
    page.SetCountLimit(CWordTable::kEntries);
    page.LoadTemplate();
    xmlDoc* doc = page.Document()->DocumentElement().Raw()->doc;
    for (auto _ : state) {
        if constexpr (Ours) {
            benchmark::DoNotOptimize(page.SerializeHtml());
        } else {
            xmlChar* buffer = nullptr;
            int size = 0;
            htmlDocDumpMemoryFormat(doc, &buffer, &size, 0);
            benchmark::DoNotOptimize(std::string(reinterpret_cast<const char*>(buffer), size));
            xmlFree(buffer);
        }
    }
}

void KindByClass(benchmark::State& state) {
    BuiltPage<CPageKind>(state, PageMode::kByClass);
}
void KindByFormation(benchmark::State& state) {
    BuiltPage<CPageKind>(state, PageMode::kByFormation);
}
void Poem(benchmark::State& state) {
    BuiltPage<CPagePoem>(state, PageMode::kScripture);
}
void Home(benchmark::State& state) {
    BuiltPage<CPageHome>(state, PageMode::kByClass);
}

BENCHMARK_TEMPLATE(SerializeBuilt, false)->Name("SerializeKindByClass/baseline");
BENCHMARK_TEMPLATE(SerializeBuilt, true)->Name("SerializeKindByClass/fast");
BENCHMARK_TEMPLATE(BareTemplate, CPageKind)->Name("KindByClass/reference");
BENCHMARK(KindByClass)->Name("KindByClass/measured");
BENCHMARK_TEMPLATE(BareTemplate, CPageKind)->Name("KindByFormation/reference");
BENCHMARK(KindByFormation)->Name("KindByFormation/measured");
BENCHMARK_TEMPLATE(BareTemplate, CPagePoem)->Name("Poem/reference");
BENCHMARK(Poem)->Name("Poem/measured");
BENCHMARK_TEMPLATE(BareTemplate, CPageHome)->Name("Home/reference");
BENCHMARK(Home)->Name("Home/measured");
BENCHMARK_TEMPLATE(BareTemplate, CPageWord)->Name("Word/reference");
BENCHMARK(WordPage)->Name("Word/measured");
BENCHMARK_CAPTURE(WordUpdate, without, false)->Name("WordUpdate/reference");
BENCHMARK_CAPTURE(WordUpdate, with, true)->Name("WordUpdate/measured");

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithRatios(argc, argv);
}
