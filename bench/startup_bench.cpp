// Start-up: from the process start to the main window shown with every list filled and the
// home page loaded, against the least a browser window costs: a process that shows a
// QMainWindow holding one QWebEngineView with a small page. Each run starts a fresh process
// (this program again, in one of its two roles) and times it until it reports "ready".
// Needs a display: xvfb-run -a build/bin/startup_bench (QUORIN_BUNDLED_ROOT picks the data).
#include "bare_browser.h"
#include "ratio_main.h"

#include "pageview/page_view.h"
#include "shell/main_frame.h"
#include "shell/startup.h"
#include "shell/view_container.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kTimeoutMs = 60000;
constexpr const char* kRoleOption = "--startup-role";

void ReportReady() {
    std::puts("ready");
    std::fflush(stdout);
}

// The program itself, ready when the home page is shown.
int RunProgram(int argc, char** argv) {
    return RunQuorin(argc, argv, [](CMainFrame& frame) {
        CCBPageViewBase* home = frame.View()->HomePage();
        QObject::connect(home, &CCBPageViewBase::pageShown, &frame, [] {
            ReportReady();
            QCoreApplication::quit();
        });
    });
}

// The floor the browser engine sets.
int RunFloor(int argc, char** argv) {
    return RunBareBrowser(argc, argv, [] {
        ReportReady();
        QCoreApplication::quit();
    });
}

// Starts this program in `role` and waits for its "ready"; the time taken, or -1.
double TimeToReady(const char* role) {
    QProcess child;
    const QTemporaryDir home;
    QProcessEnvironment env = FirstStartEnvironment(home);
    child.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kRoleOption), QString::fromLatin1(role)});
    while (child.waitForReadyRead(kTimeoutMs)) {
        if (child.readAll().contains("ready")) {
            const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            child.waitForFinished(kTimeoutMs);
            return seconds;
        }
    }
    child.kill();
    child.waitForFinished();
    return -1;
}

void Startup(benchmark::State& state, const char* role) {
    for (auto _ : state) {
        const double seconds = TimeToReady(role);
        if (seconds < 0) {
            state.SkipWithError("the process never reported ready");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

BENCHMARK_CAPTURE(Startup, reference, "floor")
    ->Name("Startup/reference")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, measured, "program")
    ->Name("Startup/measured")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (argc == 3 && std::strcmp(argv[1], kRoleOption) == 0) {
        if (std::strcmp(argv[2], "program") == 0) {
            int childArgc = 1;
            return RunProgram(childArgc, argv);
        }
        int childArgc = 1;
        return RunFloor(childArgc, argv);
    }
    QCoreApplication app(argc, argv);
    return RunBenchmarksWithRatios(argc, argv);
}
