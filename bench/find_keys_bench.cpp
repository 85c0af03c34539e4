// The list under the find box after each key of a query typed into it: from the key to the
// list laid out and painted, against the same searches run without the widget. Each iteration
// types the whole query into an empty box; "median_key_ms" is the median time of one key.
// Needs a display: xvfb-run -a build/bin/find_keys_bench (or QT_QPA_PLATFORM=offscreen).
#include "bench_table.h"
#include "ratio_main.h"

#include "data/word_table.h"
#include "rules/word_search.h"
#include "shell/find_box.h"
#include "shell/find_completer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Words {
    CWordTable table;
    std::unique_ptr<CWordSearch> search;
    Words() {
        for (const ExtraKind kind :
             {ExtraKind::kClassCodes, ExtraKind::kExplanations, ExtraKind::kEnglish})
            table.LoadExtra(kind);
        search = std::make_unique<CWordSearch>(table);
    }
};

Words& SharedWords() {
    static Words words;
    return words;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// One key as the box receives it: its text typed at the end of the line.
void TypeKey(QLineEdit* edit, QChar key) {
    QKeyEvent press(QEvent::KeyPress,
                    key.isLetter() && key.unicode() < 0x80
                        ? Qt::Key_A + (key.toUpper().unicode() - 'A')
                        : Qt::Key_unknown,
                    Qt::NoModifier, QString(key));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(key));
    QApplication::sendEvent(edit, &release);
}

void KeysIntoBox(benchmark::State& state, const QString& query) {
    Words& words = SharedWords();
    CFindComboBox box;
    box.ServeMatches(words.table);
    CFindCompleter* completer = box.Completer();
    box.resize(400, 30);
    box.show();
    box.activateWindow();
    QLineEdit* edit = box.Combo()->lineEdit();
    edit->setFocus();
    QApplication::processEvents();
    std::vector<double> keyMs;
    long listed = 0;
    for (auto _ : state) {
        edit->clear();
        completer->popup()->hide();
        QApplication::processEvents();
        double total = 0;
        for (qsizetype n = 1; n <= query.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            TypeKey(edit, query.at(n - 1));
            // What the key left to do: the list's deferred layout and its paint.
            QApplication::processEvents();
            const double ns = static_cast<double>(timer.nsecsElapsed());
            keyMs.push_back(ns / 1e6);
            total += ns;
            // Not timed: the list is the search's answer to the text so far.
            const std::vector<int> expected = words.search->Find(query.left(n).toStdString());
            if (edit->text() != query.left(n) || completer->Matches() != expected ||
                completer->popup()->isVisible() == expected.empty()) {
                state.SkipWithError("the list is not the matches of the text typed");
                return;
            }
            listed += static_cast<int>(expected.size());
        }
        state.SetIterationTime(total / 1e9);
    }
    state.counters["median_key_ms"] = Median(keyMs);
    state.counters["matches"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kAvgIterations);
}

void SearchesAlone(benchmark::State& state, const QString& query) {
    const CWordSearch& search = *SharedWords().search;
    std::vector<double> keyMs;
    for (auto _ : state) {
        double total = 0;
        for (qsizetype n = 1; n <= query.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            const std::vector<int> found = search.Find(query.left(n).trimmed().toStdString());
            benchmark::DoNotOptimize(found.data());
            const double ns = static_cast<double>(timer.nsecsElapsed());
            keyMs.push_back(ns / 1e6);
            total += ns;
        }
        state.SetIterationTime(total / 1e9);
    }
    state.counters["median_key_ms"] = Median(keyMs);
}

const QString kPinyin = QStringLiteral("zhongguo");
const QString kPattern = QStringLiteral("*下");

BENCHMARK_CAPTURE(SearchesAlone, pinyin, kPinyin)
    ->Name("FindKeysPinyin/reference")
    ->UseManualTime();
BENCHMARK_CAPTURE(KeysIntoBox, pinyin, kPinyin)->Name("FindKeysPinyin/measured")->UseManualTime();
BENCHMARK_CAPTURE(SearchesAlone, pattern, kPattern)
    ->Name("FindKeysPattern/reference")
    ->UseManualTime();
BENCHMARK_CAPTURE(KeysIntoBox, pattern, kPattern)
    ->Name("FindKeysPattern/measured")
    ->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    UseBenchmarkTable();
    QApplication app(argc, argv);
    return RunBenchmarksWithRatios(argc, argv);
}
