// The classification page built from all 7476 entries and shown by its view (build, serving
// through the "res" scheme, the browser's load, the patch round trip), against the browser
// alone loading the same HTML from a file: what the view adds to the least a display costs.
// Needs a display: xvfb-run -a build/bin/page_view_bench (QUORIN_BUNDLED_ROOT picks the data).
#include "bench_table.h"
#include "ratio_main.h"

#include "pages/page_kind.h"
#include "pageview/page_view.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

constexpr int kTimeoutMs = 60000;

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

// Most of the work is in the browser's threads and processes: the ratio compares wall-clock
// times.
BENCHMARK(ShownByBareBrowser)->Name("FullClassificationPage/reference");
BENCHMARK(ShownByView)->Name("FullClassificationPage/measured");

} // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    UseBenchmarkTable();
    RegisterPageScheme();
    QApplication app(argc, argv);
    return RunBenchmarksWithRatios(argc, argv);
}
