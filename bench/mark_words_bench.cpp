// "标记" on a 1 MB text: the one-pass marker against one forward search per table word, and
// the whole command on the reading view; prints the ratio of the two markers.
#include "bench_table.h"
#include "ratio_main.h"

#include "data/word_table.h"
#include "platform/qtcore/gbk_text.h"
#include "rules/table_word_marker.h"
#include "views/cb_edit_dbl.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

// About 1 MB of GBK: table words, other characters, punctuation and line ends.
QString MegabyteText(const CWordTable& table) {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> entry(0, table.Count() - 1);
    std::uniform_int_distribution<int> kind(0, 9);
    const QString others = QStringLiteral("的了是在有我他这中大来上个国，。、？！ab 12");
    QString text;
    for (qsizetype bytes = 0; bytes < 1000000;) {
        const int k = kind(random);
        if (k < 5) {
            const CStr word = table.WordText(entry(random));
            text += platform::FromGbk(word.View());
            bytes += word.Length();
        } else if (k < 9) {
            const QChar c = others[static_cast<qsizetype>(random() % others.size())];
            text += c;
            bytes += c.unicode() < 0x80 ? 1 : 2;
        } else {
            text += QLatin1Char('\n');
            bytes += 1;
        }
    }
    return text;
}

struct Data {
    CWordTable table;
    QString text = MegabyteText(table);
};
Data* data = nullptr;

void BM_OnePassMarker(benchmark::State& state) {
    const CTableWordMarker marker(data->table);
    for (auto _ : state)
        benchmark::DoNotOptimize(marker.Mark(data->text));
}

void BM_SearchPerWord(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MarkBySearching(data->table, data->text));
}

void BM_MarkCommandOnTheView(benchmark::State& state) {
    CCBEditDbl view;
    for (auto _ : state) {
        state.PauseTiming();
        view.setPlainText(data->text);
        state.ResumeTiming();
        view.MarkTableWords();
    }
}

BENCHMARK(BM_OnePassMarker)->Name("MarkTableWords 1 MB/fast")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPerWord)
    ->Name("MarkTableWords 1 MB/baseline")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_MarkCommandOnTheView)
    ->Name("MarkTableWords command on the view")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseBenchmarkTable();
    Data loaded;
    data = &loaded;
    if (CTableWordMarker(loaded.table).ColoursOf(loaded.text.left(50000)) !=
        MarkBySearching(loaded.table, loaded.text.left(50000))) {
        std::fputs("the one-pass and the search-per-word colours differ\n", stderr);
        return 1;
    }
    return RunBenchmarksWithRatios(argc, argv);
}
