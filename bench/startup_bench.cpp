// Start-up, against the least a browser window costs (a process that shows a QMainWindow
// holding one QWebEngineView with a small page, until the page has loaded):
// - usable: from the process start to the main window painted with its native views filled,
//   the record of the first word in the record view and the find box taking keys;
// - home: from the process start to the home page shown in that window.
// Each run starts a fresh process (this program again, in one of its two roles) and times it
// until it reports the moment asked for.
// Needs a display: xvfb-run -a build/bin/startup_bench (QUORIN_BUNDLED_ROOT picks the data).
#include "bare_browser.h"
#include "ratio_main.h"

#include "pageview/page_view.h"
#include "platform/qtcore/gbk_text.h"
#include "rules/cb_list_dbl.h"
#include "shell/find_box.h"
#include "shell/main_frame.h"
#include "shell/startup.h"
#include "shell/view_container.h"
#include "views/cb_edit_dbl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kTimeoutMs = 60000;
constexpr const char* kRoleOption = "--startup-role";

void Report(const char* moment) {
    std::puts(moment);
    std::fflush(stdout);
}

// The window is usable when the pages start: it has painted, and the record view and the
// find box must be ready by then, or the moment is not reported.
void ReportUsable(const CMainFrame& frame) {
    // The window's own focus: where keys go once the window system activates it.
    const QWidget* focus = frame.focusWidget();
    const bool typing = focus && (focus == frame.FindBox() || frame.FindBox()->isAncestorOf(focus));
    const CStr first = frame.View()->DetailList().CellText(0, 0);
    const bool record = !first.IsEmpty() && frame.View()->RecordView()->toPlainText().contains(
                                                platform::FromGbk(first.View()));
    Report(typing && record ? "usable" : "unusable");
}

// The program itself: usable, then ready when the home page is shown.
int RunProgram(int argc, char** argv) {
    return RunQuorin(argc, argv, [](CMainFrame& frame) {
        QObject::connect(frame.View(), &CCBView::pagesStarting, &frame,
                         [&frame] { ReportUsable(frame); });
        QObject::connect(frame.View()->HomePage(), &CCBPageViewBase::pageShown, &frame, [] {
            Report("ready");
            QCoreApplication::quit();
        });
    });
}

// The floor the browser engine sets.
int RunFloor(int argc, char** argv) {
    return RunBareBrowser(argc, argv, [] {
        Report("ready");
        QCoreApplication::quit();
    });
}

// Starts this program in `role` and waits for it to report `moment`; the time taken, or -1
// (also when the program reports the window unusable).
double TimeTo(const char* role, const QByteArray& moment) {
    QProcess child;
    const QTemporaryDir home;
    QProcessEnvironment env = FirstStartEnvironment(home);
    child.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kRoleOption), QString::fromLatin1(role)});
    QByteArray said;
    double seconds = -1;
    while (seconds < 0 && !said.contains("unusable") && child.waitForReadyRead(kTimeoutMs)) {
        said += child.readAll();
        if (said.split('\n').contains(moment))
            seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    }
    if (seconds < 0 || !child.waitForFinished(kTimeoutMs)) {
        child.kill();
        child.waitForFinished();
    }
    return seconds;
}

struct Moment {
    const char* role;
    const char* moment;
};

void Startup(benchmark::State& state, Moment moment) {
    for (auto _ : state) {
        const double seconds = TimeTo(moment.role, moment.moment);
        if (seconds < 0) {
            state.SkipWithError("the process never reported it");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

// Each moment against the same floor, so that each ratio comes from one pair.
void Register(const char* name, Moment measured) {
    for (const auto& [form, moment] :
         {std::pair{"reference", Moment{"floor", "ready"}}, std::pair{"measured", measured}}) {
        benchmark::RegisterBenchmark((std::string(name) + "/" + form).c_str(), Startup, moment)
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
}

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
    Register("Startup_usable", {"program", "usable"});
    Register("Startup_home", {"program", "ready"});
    return RunBenchmarksWithRatios(argc, argv);
}
