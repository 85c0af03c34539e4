// The classification page built from all 7476 entries and shown by its view (build, serving
// through the "res" scheme, the browser's load, the patch round trip), against the browser
// alone loading the same HTML from a file: what the view adds to the least a display costs.
// And the word page's update as the user sees it (the record written in and the shown page
// patched in place) with the stroke order against the same without it; and that update against
// a bare browser making the same changes to the same page with a script of plain DOM calls.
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
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <algorithm>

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

// Two records of the bundled table (的话 and 看守, grids of different sizes), as the
// container builds them.
void TwoRecords(WordRecord (&records)[2]) {
    CWordTable data;
    for (const ExtraKind kind : kAllExtraKinds)
        data.LoadExtra(kind);
    const CKindName names;
    CWordRecordBuilder builder(data);
    for (int r = 0; r < 2; ++r) {
        const WordRecord& built = builder.BuildWordRecord(DetailRowOf(data, names, r * 100));
        records[r].Init(0, built.Count());
        for (int i = 0; i < built.Count(); ++i)
            records[r].Add(built.At(i));
    }
}

// Two records shown in turn; without strokes the page is given an empty stroke table.
void WordPageShown(benchmark::State& state, bool strokes) {
    WordRecord records[2];
    TwoRecords(records);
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
    QSignalSpy loads(view.Browser()->page(), &QWebEnginePage::loadStarted);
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
    // The first record fills the template by a reload; every later one patches.
    state.counters["reloads"] = std::max(0, static_cast<int>(loads.count()) - 1);
}

QString JsString(const std::string& utf8) {
    const QString array = QString::fromUtf8(
        QJsonDocument(QJsonArray{QString::fromStdString(utf8)}).toJson(QJsonDocument::Compact));
    return array.mid(1, array.size() - 2);
}

// The patches as plain DOM calls, the straightforward script a page of its own would run.
QString PlainScript(const std::vector<DomPatch>& patches) {
    QString script = QStringLiteral("var a = document.getElementsByTagName('*'), t;");
    for (const DomPatch& p : patches) {
        const QString el = QStringLiteral("a[%1]").arg(p.element);
        switch (p.kind) {
        case DomPatch::kText:
            script += el + QStringLiteral(".textContent = %1;").arg(JsString(p.value));
            break;
        case DomPatch::kClass:
        case DomPatch::kAttribute:
            script +=
                el +
                QStringLiteral(".setAttribute(%1, %2);").arg(JsString(p.name), JsString(p.value));
            break;
        case DomPatch::kDisplay:
            script += el + QStringLiteral(".style.display = %1;").arg(JsString(p.value));
            break;
        case DomPatch::kRemove:
            script += el + QStringLiteral(".remove();");
            break;
        case DomPatch::kInsert:
            script += QStringLiteral("t = document.createElement('template'); t.innerHTML = %1;")
                          .arg(JsString(p.value));
            script += el + QStringLiteral(".insertBefore(t.content, %1);")
                               .arg(p.before >= 0 ? QStringLiteral("a[%1]").arg(p.before)
                                                  : QStringLiteral("null"));
            break;
        case DomPatch::kSelect:
        case DomPatch::kClearSelection:
            break;
        }
    }
    return script + QStringLiteral(" a.length;");
}

// The same two records with their strokes, changed in a bare browser by plain scripts of the
// very changes the view sends.
void WordPageBarePatch(benchmark::State& state) {
    WordRecord records[2];
    TwoRecords(records);
    StrokeTable table;
    if (!table.Load()) {
        state.SkipWithError("the data root has no stroke file");
        return;
    }
    CPageWord page;
    page.SetStrokes(std::move(table));
    page.linkNotify = [](const CStr&) {};
    page.LoadTemplate();
    // Shown once each first, so that the page the scripts start from is the one they return to.
    page.ShowRecord(records[0]);
    page.ShowRecord(records[1]);
    page.ShowRecord(records[0]);
    const std::string start = page.SerializeHtml();
    QString scripts[2];
    for (int r = 0; r < 2; ++r) {
        page.ShowRecord(records[r ^ 1]);
        scripts[r] = PlainScript(page.TakeChanges().patches);
    }
    if (page.SerializeHtml() != start) {
        state.SkipWithError("the page does not return to where it started");
        return;
    }
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/quorin-bench-XXXXXX.htm"));
    if (!file.open() || file.write(QByteArray::fromStdString(start)) < 0 || !file.flush()) {
        state.SkipWithError("cannot write the page");
        return;
    }
    QWebEngineView browser;
    browser.resize(900, 700);
    browser.show();
    QSignalSpy loaded(browser.page(), &QWebEnginePage::loadFinished);
    browser.load(QUrl::fromLocalFile(file.fileName()));
    loaded.wait(kTimeoutMs);
    int turn = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QEventLoop loop;
        bool done = false;
        browser.page()->runJavaScript(scripts[turn], [&](const QVariant&) {
            done = true;
            loop.quit();
        });
        turn ^= 1;
        QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
        if (!done)
            loop.exec();
        if (!done)
            state.SkipWithError("the script did not answer");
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
BENCHMARK(WordPageBarePatch)->Name("WordPagePatched/reference")->UseManualTime()->Iterations(30);
BENCHMARK_CAPTURE(WordPageShown, patched, true)
    ->Name("WordPagePatched/measured")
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
