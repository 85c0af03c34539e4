// "标记": the one-pass marker against one forward search per table word on 1 MB, with the
// bundled table and with a damaged one whose every word is one character; the command on the
// reading view, shown offscreen, until the colours in view are on screen, against colouring
// the whole text before the window may paint (as the command did at first), with the longest
// the window waits at a time ("longest" ms) and the time until every word is coloured ("all"
// ms); and every word coloured on 100 kB, 1 MB and 10 MB, as cost per kilobyte ratios.
#include "bench_table.h"
#include "fixture.h"
#include "ratio_main.h"

#include "data/word_table.h"
#include "platform/qtcore/gbk_text.h"
#include "rules/table_word_marker.h"
#include "views/cb_edit_dbl.h"

#include "views/mark_applier.h"
#include "views/text_feed.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// About `size` bytes of GBK: table words, other characters, punctuation and line ends.
QString TextOf(const CWordTable& table, qsizetype size) {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> entry(0, table.Count() - 1);
    std::uniform_int_distribution<int> kind(0, 9);
    const QString others = QStringLiteral("的了是在有我他这中大来上个国，。、？！ab 12");
    QString text;
    for (qsizetype bytes = 0; bytes < size;) {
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

// The table with every record cut after its head character, as a damaged CiBiao.DAT could
// be: 7476 one-character words, most of them many times over.
std::unique_ptr<CWordTable> OneCharacterTable(const CWordTable& table) {
    std::string records(static_cast<size_t>(table.Count()) * sizeof(WordLink), '\0');
    for (int i = 0; i < table.Count(); ++i) {
        const WordLink cut{table.Links().At(i).head, 0};
        std::memcpy(records.data() + static_cast<size_t>(i) * sizeof cut, &cut, sizeof cut);
    }
    FixtureRoot root; // the data root while the table loads
    root.WriteBytes("CiBiao.DAT", records);
    return std::make_unique<CWordTable>();
}

struct Data {
    CWordTable table;
    QString text = TextOf(table, 1000000);
    QString tenth = TextOf(table, 100000);
    QString tenfold = TextOf(table, 10000000);
    std::unique_ptr<CWordTable> oneCharacter = OneCharacterTable(table);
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

void BM_OnePassOneCharacterWords(benchmark::State& state) {
    const CTableWordMarker marker(*data->oneCharacter);
    for (auto _ : state)
        benchmark::DoNotOptimize(marker.Mark(data->text));
}

void BM_SearchPerOneCharacterWord(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MarkBySearching(*data->oneCharacter, data->text));
}

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The reading view as the window shows it.
struct ShownView {
    ShownView() {
        view.resize(900, 700);
        view.ToggleWrap();
        view.show();
    }
    // The text, laid out whole as after a while of reading.
    void Load(const QString& text) {
        view.setPlainText(text);
        view.document()->size();
        QCoreApplication::processEvents();
    }
    CCBEditDbl view;
};

// The whole text coloured in one go, the window frozen until it is done.
void MarkAllAtOnce(CCBEditDbl& view, const CTableWordMarker& marker) {
    const std::vector<MarkRun> runs = marker.Mark(view.toPlainText());
    view.setUpdatesEnabled(false);
    QTextCursor cursor(view.document());
    cursor.beginEditBlock();
    for (const MarkRun& run : runs) {
        QTextCharFormat colour;
        colour.setForeground(run.colour == MarkColour::Blue ? QColor(0, 0, 255)
                                                            : QColor(0, 200, 0));
        cursor.setPosition(run.start);
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(colour);
    }
    cursor.endEditBlock();
    view.setTextCursor(QTextCursor(view.document()));
    view.setUpdatesEnabled(true);
    view.repaint();
}

// Runs the event loop until the view has coloured every word; the longest single pass.
double DrainSlices(CCBEditDbl& view) {
    double longest = 0;
    while (view.Marking()->Pending()) {
        const Clock::time_point start = Clock::now();
        QCoreApplication::processEvents();
        longest = std::max(longest, MillisecondsSince(start));
    }
    return longest;
}

struct MarkTimes {
    double inView = 0;  // from the command to the colours in view on screen
    double all = 0;     // to every word coloured
    double longest = 0; // the longest the window waited at a time
};

// "标记" on the shown view, run until every word is coloured.
MarkTimes MarkOnShownView(CCBEditDbl& view) {
    MarkTimes times;
    bool inView = false;
    const QMetaObject::Connection watch = QObject::connect(
        view.Marking(), &CMarkApplier::inViewColoured, [&inView] { inView = true; });
    const Clock::time_point start = Clock::now();
    view.MarkTableWords();
    times.longest = MillisecondsSince(start);
    // A long text is marked on a thread first; the window answers meanwhile.
    while (!inView) {
        const Clock::time_point pass = Clock::now();
        QCoreApplication::processEvents();
        times.longest = std::max(times.longest, MillisecondsSince(pass));
    }
    QObject::disconnect(watch);
    const Clock::time_point paint = Clock::now();
    view.repaint();
    times.inView = MillisecondsSince(start);
    times.longest = std::max(times.longest, MillisecondsSince(paint));
    times.longest = std::max(times.longest, DrainSlices(view));
    times.all = MillisecondsSince(start);
    return times;
}

void BM_CommandAllAtOnce(benchmark::State& state) {
    ShownView shown;
    const CTableWordMarker marker(data->table);
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.Load(data->text);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        MarkAllAtOnce(shown.view, marker);
        longest = std::max(longest, MillisecondsSince(start));
    }
    state.counters["longest"] = longest;
    state.counters["all"] = benchmark::Counter(longest, benchmark::Counter::kDefaults);
}

// The time is until the colours in view are on screen.
void BM_CommandInSlices(benchmark::State& state) {
    ShownView shown;
    double longest = 0, all = 0;
    for (auto _ : state) {
        shown.Load(data->text);
        const MarkTimes times = MarkOnShownView(shown.view);
        state.SetIterationTime(times.inView / 1000);
        longest = std::max(longest, times.longest);
        all += times.all;
    }
    state.counters["longest"] = longest;
    state.counters["all"] = all / static_cast<double>(state.iterations());
}

// The longest wait of each run of BM_EveryWordColoured, printed after the table.
std::vector<std::pair<std::string, double>> longestWaits;

// From the command to every word coloured, on a text of `kilobytes`; the time is all of it,
// "longest" the longest the window waited at a time, "entries" the kilobytes.
void BM_EveryWordColoured(benchmark::State& state, const char* name, const QString* text,
                          double kilobytes) {
    ShownView shown;
    double longest = 0;
    for (auto _ : state) {
        shown.Load(*text);
        const MarkTimes times = MarkOnShownView(shown.view);
        state.SetIterationTime(times.all / 1000);
        longest = std::max(longest, times.longest);
    }
    state.counters["longest"] = longest;
    state.counters["entries"] = kilobytes;
    longestWaits.emplace_back(name, longest);
}

// The colours of the document, one letter per position: the same after either command?
std::string DocumentColours(const QTextDocument& document) {
    std::string letters;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QColor colour = fragment.charFormat().foreground().color();
            const char letter = !fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush)
                                    ? '.'
                                : colour == QColor(0, 0, 255) ? 'b'
                                : colour == QColor(0, 200, 0) ? 'g'
                                                              : '?';
            letters.append(static_cast<size_t>(fragment.length()), letter);
        }
        letters += '\n';
    }
    return letters;
}

bool SameColoursEitherWay() {
    ShownView atOnce, inSlices;
    atOnce.Load(data->text);
    inSlices.Load(data->text);
    MarkAllAtOnce(atOnce.view, CTableWordMarker(data->table));
    inSlices.view.MarkTableWords();
    DrainSlices(inSlices.view);
    return DocumentColours(*atOnce.view.document()) == DocumentColours(*inSlices.view.document());
}

BENCHMARK(BM_OnePassMarker)->Name("MarkTableWords 1 MB/fast")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPerWord)
    ->Name("MarkTableWords 1 MB/baseline")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_OnePassOneCharacterWords)
    ->Name("MarkTableWords one-character words 1 MB/fast")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPerOneCharacterWord)
    ->Name("MarkTableWords one-character words 1 MB/baseline")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_CommandAllAtOnce)
    ->Name("MarkTableWords shown on the view/baseline")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_CommandInSlices)
    ->Name("MarkTableWords shown on the view/fast")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The largest text the reading view takes, opened from a file until it is all in the view and
// then marked until every word is coloured: the time is all of it; the longest the window
// waited at a time while the file opened, while its pieces came in and while it was marked.
void BM_OpenAndMarkTheLargest(benchmark::State& state) {
    const QString text = TextOf(data->table, CCBEditDbl::kLargestFile - 4096);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("largest.txt"));
    {
        QFile file(path);
        const QByteArray gbk = platform::ToGbk(text);
        if (!file.open(QIODevice::WriteOnly) || file.write(gbk) != gbk.size()) {
            state.SkipWithError("cannot write the text");
            return;
        }
    }
    double open = 0, pieces = 0, marking = 0;
    for (auto _ : state) {
        ShownView shown;
        const Clock::time_point start = Clock::now();
        if (!shown.view.LoadTextFile(path)) {
            state.SkipWithError("the text was refused");
            return;
        }
        open = std::max(open, MillisecondsSince(start));
        while (shown.view.Feed()->Pending()) {
            const Clock::time_point pass = Clock::now();
            QCoreApplication::processEvents();
            pieces = std::max(pieces, MillisecondsSince(pass));
        }
        marking = std::max(marking, MarkOnShownView(shown.view).longest);
        state.SetIterationTime(MillisecondsSince(start) / 1000);
    }
    // The longest wait of each part: opening the file, the pieces coming in, the marking.
    state.counters["open"] = open;
    state.counters["pieces"] = pieces;
    state.counters["marking"] = marking;
    longestWaits.emplace_back("open the largest text the view takes", open);
    longestWaits.emplace_back("the largest text coming in, a piece", pieces);
    longestWaits.emplace_back("the largest text marked", marking);
}

void RegisterSizes() {
    struct Size {
        const char* name;
        const QString* text;
        double kilobytes;
        int iterations;
    };
    const Size sizes[] = {
        {"MarkTableWords every word coloured, 100 kB to 1 MB/small", &data->tenth, 100, 10},
        {"MarkTableWords every word coloured, 100 kB to 1 MB/large", &data->text, 1000, 3},
        {"MarkTableWords every word coloured, 1 MB to 10 MB/small", &data->text, 1000, 3},
        {"MarkTableWords every word coloured, 1 MB to 10 MB/large", &data->tenfold, 10000, 1},
    };
    for (const Size& size : sizes)
        benchmark::RegisterBenchmark(size.name, BM_EveryWordColoured, size.name, size.text,
                                     size.kilobytes)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(size.iterations);
    benchmark::RegisterBenchmark("MarkTableWords on the largest text, opened",
                                 BM_OpenAndMarkTheLargest)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseBenchmarkTable();
    Data loaded;
    data = &loaded;
    for (const CWordTable* table : {&loaded.table, loaded.oneCharacter.get()}) {
        if (CTableWordMarker(*table).ColoursOf(loaded.text.left(50000)) !=
            MarkBySearching(*table, loaded.text.left(50000))) {
            std::fputs("the one-pass and the search-per-word colours differ\n", stderr);
            return 1;
        }
    }
    if (!SameColoursEitherWay()) {
        std::fputs("the command in slices and at once colour differently\n", stderr);
        return 1;
    }
    RegisterSizes();
    const int code = RunBenchmarksWithRatios(argc, argv);
    for (const auto& [name, longest] : longestWaits)
        std::printf("longest wait %-58s %.0f ms\n", name.c_str(), longest);
    return code;
}
