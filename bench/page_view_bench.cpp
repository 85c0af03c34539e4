// The classification page built from all 7476 entries and shown by its view (build, serving
// through the "res" scheme, the browser's load, the patch round trip), against the browser
// alone loading the same HTML from a file: what the view adds to the least a display costs.
// And the word page's update as the user sees it (the record written in, served, loaded and
// shown by the browser) with the stroke order against the same without it.
// Needs a display: xvfb-run -a build/bin/page_view_bench (QUORIN_BUNDLED_ROOT picks the data).
#include "bench_table.h"
#include "ratio_main.h"

#include "data/word_record.h"
#include "pages/page_kind.h"
#include "pages/page_word.h"
#include "pageview/page_view.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

constexpr int kTimeoutMs = 60000;
constexpr int kLookMs = 700;

void ShownByView(benchmark::State& state) {
    CCBPageView<CPageKind> view;
    view.resize(900, 700);
    view.show();
    QSignalSpy shown(&view, &CCBPageViewBase::pageShown);
    view.Create();
    shown.wait(kTimeoutMs);
    shown.clear();
    view.OnCommand(cmd::page::kCountAll);
    shown.wait(kTimeoutMs);
    for (auto _ : state) {
        shown.clear();
        view.OnCommand(cmd::page::kCountAll);
        if (!shown.wait(kTimeoutMs))
            state.SkipWithError("the page was not shown");
    }
}

void ShownByBareBrowser(benchmark::State& state) {
    CPageKind page;
    page.SetCountLimit(CWordTable::kEntries);
    page.LoadTemplate();
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/quorin-bench-XXXXXX.htm"));
    if (!file.open() || file.write(QByteArray::fromStdString(page.SerializeHtml())) < 0 ||
        !file.flush()) {
        state.SkipWithError("cannot write the page");
        return;
    }
    const QUrl url = QUrl::fromLocalFile(file.fileName());
    QWebEngineView browser;
    browser.resize(900, 700);
    browser.show();
    QSignalSpy loaded(browser.page(), &QWebEnginePage::loadFinished);
    browser.load(url); // the browser's first page is slower for both
    loaded.wait(kTimeoutMs);
    for (auto _ : state) {
        loaded.clear();
        browser.load(url);
        if (!loaded.wait(kTimeoutMs))
            state.SkipWithError("the page was not loaded");
    }
}

// Two records shown in turn; without strokes the page is given an empty stroke table.
void WordPageShown(benchmark::State& state, bool strokes) {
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
    StrokeTable table;
    if (strokes && !table.Load()) {
        state.SkipWithError("the data root has no stroke file");
        return;
    }
    CCBPageView<CPageWord> view;
    view.page().SetStrokes(std::move(table));
    view.resize(900, 700);
    view.show();
    QSignalSpy shown(&view, &CCBPageViewBase::pageShown);
    view.Create();
    shown.wait(kTimeoutMs);
    // Between updates the page stays in view long enough for the pen to be writing when the
    // next word comes; only the updates are timed.
    int turn = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        shown.clear();
        view.Change([&](CPageWord& page) { page.ShowRecord(records[turn]); });
        turn ^= 1;
        if (!shown.wait(kTimeoutMs))
            state.SkipWithError("the page was not shown");
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
        QTest::qWait(kLookMs);
    }
}

// Most of the work is in the browser's threads and processes: the ratio compares wall-clock
// times.
BENCHMARK(ShownByBareBrowser)->Name("FullClassificationPage/reference");
BENCHMARK(ShownByView)->Name("FullClassificationPage/measured");
BENCHMARK_CAPTURE(WordPageShown, without, false)
    ->Name("WordPageShown/reference")
    ->UseManualTime()
    ->Iterations(30);
BENCHMARK_CAPTURE(WordPageShown, with, true)
    ->Name("WordPageShown/measured")
    ->UseManualTime()
    ->Iterations(30);

} // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    UseBenchmarkTable();
    RegisterPageScheme();
    QApplication app(argc, argv);
    return RunBenchmarksWithRatios(argc, argv);
}
