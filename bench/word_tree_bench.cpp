// BuildWordTree(7476) with the table's indexed lookups, against the same build over plain
// linear scans of the records; prints the ratio, and the cost per entry of the indexed build
// of 7476 and of 1000 records.
#include "bench_table.h"
#include "fixture.h"
#include "plain_scan_table.h"
#include "ratio_main.h"

#include "data/practice_table.h"
#include "rules/label_tree.h"
#include "rules/word_tree_builder.h"
#include "views/cb_tree_view.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

template <class Table> void Build(Table& table, CLabelTree& tree, int n) {
    CWordTreeBuilder<Table>(table).Build(n, tree);
}

template <class Table> std::string BuiltText(int n) {
    Table table;
    CLabelTree tree;
    Build(table, tree, n);
    return IndentedText(tree);
}

template <class Table> void BuildRepeatedly(benchmark::State& state, int n) {
    Table table;
    CLabelTree tree;
    for (auto _ : state) {
        Build(table, tree, n);
        benchmark::DoNotOptimize(tree.Size());
    }
    state.counters["entries"] = n;
}

void BM_IndexedBuild(benchmark::State& state) {
    BuildRepeatedly<CPracticeTable>(state, CWordTable::kEntries);
}
void BM_PlainScanBuild(benchmark::State& state) {
    BuildRepeatedly<PlainScanTable>(state, CWordTable::kEntries);
}
// The build of the first 1000 records, to show that the cost per entry does not grow with n.
void BM_IndexedBuildOf1000(benchmark::State& state) {
    BuildRepeatedly<CPracticeTable>(state, 1000);
}

// The whole command on a shown view: build, mirror into the widget, lay out and paint.
void BM_ShownViewBuild(benchmark::State& state) {
    CCBTreeView view;
    view.resize(300, 600);
    view.show();
    for (auto _ : state) {
        view.BuildWordTree(CWordTable::kEntries);
        view.repaint();
    }
}

BENCHMARK(BM_ShownViewBuild)->Name("BuildWordTree on a shown view")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedBuild)->Name("BuildWordTree/fast")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedBuild)->Name("BuildWordTree/large")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedBuildOf1000)->Name("BuildWordTree/small")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScanBuild)
    ->Name("BuildWordTree/baseline")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScopedCurrentDir cwd; // no practice files: every record starts unvisited
    UseBenchmarkTable();
    for (int n : {1000, CWordTable::kCommon, CWordTable::kEntries}) {
        if (BuiltText<CPracticeTable>(n) != BuiltText<PlainScanTable>(n)) {
            std::fprintf(stderr, "the indexed and the plain-scan build of %d differ\n", n);
            return 1;
        }
    }
    return RunBenchmarksWithRatios(argc, argv);
}
