// Filling the detail list (7476 rows of 11 fields): the model filled in one reset, against the
// straightforward fill of one widget item per row, each inserted on its own.
#include "bench_table.h"
#include "ratio_main.h"

#include "data/kind_name.h"
#include "data/word_record.h"
#include "data/word_table.h"
#include "platform/gbk.h"
#include "rules/cb_list_dbl.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The table's text is GBK, so each field passes through UTF-8 on its way to a QString.
QString ToQString(const CStr& text) {
    return QString::fromStdString(platform::GbkToUtf8(text.View()));
}

// The table is built once outside the loop, while the clearing, the extra loads and the conversion
// of 7476 * 11 = 82236 fields are all timed.
void FillDetailsBaseline(benchmark::State& state) {
    CWordTable words;
    const CKindName names;
    QTreeWidget tree;
    tree.setColumnCount(kDetailColumns);
    for (auto _ : state) {
        tree.clear();
        for (const ExtraKind kind : kAllExtraKinds)
            words.LoadExtra(kind);
        for (int i = 0; i < CWordTable::kEntries; ++i) {
            const DetailRow row = DetailRowOf(words, names, i);
            // Made without a parent so that the insertion happens below, with the texts already
            // set; from then on the tree owns the item and clear() deletes it.
            auto* item = new QTreeWidgetItem;
            for (int c = 0; c < kDetailColumns; ++c)
                item->setText(c, ToQString(row[static_cast<size_t>(c)]));
            tree.addTopLevelItem(item);
        }
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}

void FillDetailsFast(benchmark::State& state) {
    // One list serves all iterations, so later fills replace the rows of the one before.
    CCBListDbl list;
    for (auto _ : state) {
        list.FillDetails(CWordTable::kEntries);
        benchmark::DoNotOptimize(list.RowCount());
    }
}

BENCHMARK(FillDetailsBaseline)->Name("FillDetails/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(FillDetailsFast)->Name("FillDetails/fast")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when QApplication is constructed, so the default must be set
    // earlier; a value the user gave is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseBenchmarkTable();
    QApplication app(argc, argv);
    return RunBenchmarksWithRatios(argc, argv);
}
