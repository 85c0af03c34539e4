// BuildWordTree(7476) with the table's indexed lookups, against the same build over plain
// linear scans of the records; prints the ratio.
#include "bench_table.h"
#include "fixture.h"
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

// The lookups the build uses, each a straightforward scan of the records in order.
class PlainScanTable : public CPracticeTable {
public:
    CharKey NextOf(CharKey key) const {
        for (int i = 0; i < links.Count(); ++i) {
            if (links.At(i).head == key)
                return links.At(i).next;
        }
        return missingKey;
    }
    int IndexOf(CharKey key) const {
        for (int i = 0; i < links.Count(); ++i) {
            if (links.At(i).head == key)
                return i;
        }
        return links.Count();
    }
    void RemoveLink(int i) { links.RemoveAt(i); }
    const CFixedArray<CharKey>& WordsEndingWith(CharKey key, CharKey except, bool remove) {
        queryResult.Clear();
        for (int i = 0; i < links.Count();) {
            const WordLink link = links.At(i);
            if (link.next == key && link.head != except) {
                queryResult.Add(link.head);
                if (remove) {
                    links.RemoveAt(i);
                    continue;
                }
            }
            ++i;
        }
        return queryResult;
    }
};

template <class Table> void Build(Table& table, CLabelTree& tree) {
    CWordTreeBuilder<Table>(table).Build(CWordTable::kEntries, tree);
}

template <class Table> std::string BuiltText() {
    Table table;
    CLabelTree tree;
    Build(table, tree);
    return IndentedText(tree);
}

template <class Table> void BuildRepeatedly(benchmark::State& state) {
    Table table;
    CLabelTree tree;
    for (auto _ : state) {
        Build(table, tree);
        benchmark::DoNotOptimize(tree.Size());
    }
}

void BM_IndexedBuild(benchmark::State& state) {
    BuildRepeatedly<CPracticeTable>(state);
}
void BM_PlainScanBuild(benchmark::State& state) {
    BuildRepeatedly<PlainScanTable>(state);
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
    if (BuiltText<CPracticeTable>() != BuiltText<PlainScanTable>()) {
        std::fputs("the indexed and the plain-scan build differ\n", stderr);
        return 1;
    }
    return RunBenchmarksWithRatios(argc, argv);
}
