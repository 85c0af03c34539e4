// Memory: the proportional set size (PSS) of the program and every process it started (the
// browser's zygote and renderers among them) once every tab of both tab controls has been
// opened, against the least a browser program costs: a QMainWindow with one QWebEngineView
// showing a small page. Each run starts a fresh process (this program again, in one of its
// two roles), waits for its "ready" and adds up the PSS of its process tree.
// Needs a display: xvfb-run -a build/bin/memory_bench (QUORIN_BUNDLED_ROOT picks the data).
#include "bare_browser.h"
#include "shell/main_frame.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kTimeoutMs = 60000;
constexpr int kTabStepMs = 400; // long enough for a tab's first fill to start its page
constexpr int kSettleMs = 4000; // renderers started late have loaded their pages by then
constexpr const char* kRoleOption = "--memory-role";

void ReportReadyLater() {
    QTimer::singleShot(kSettleMs, [] {
        std::puts("ready");
        std::fflush(stdout);
    });
}

// Brings every tab of the window's tab controls forward once, one after the other.
void OpenEveryTab(CMainFrame& frame) {
    int delay = 0;
    for (QTabWidget* tabs : frame.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            delay += kTabStepMs;
            QTimer::singleShot(delay, tabs, [tabs, i] { tabs->setCurrentIndex(i); });
        }
    }
    QTimer::singleShot(delay, &frame, [] { ReportReadyLater(); });
}

int RunProgram(int argc, char** argv) {
    return RunQuorin(argc, argv, [](CMainFrame& frame) { OpenEveryTab(frame); });
}

int RunFloor(int argc, char** argv) {
    return RunBareBrowser(argc, argv, [] { ReportReadyLater(); });
}

// Every process descended from `root`, itself included.
std::vector<qint64> ProcessTree(qint64 root) {
    std::multimap<qint64, qint64> children;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = name.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The parent is the second field after the command, which ends at the last ')'.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children.emplace(fields[1].toLongLong(), pid);
    }
    std::vector<qint64> tree{root};
    for (size_t i = 0; i < tree.size(); ++i) {
        const auto [first, last] = children.equal_range(tree[i]);
        for (auto it = first; it != last; ++it)
            tree.push_back(it->second);
    }
    return tree;
}

struct Footprint {
    double pssMb = -1;    // the whole process tree's proportional set size
    double ussMb = 0;     // its pages no other process shares (private clean and dirty)
    double mainPssMb = 0; // the program's own process
    int processes = 0;
};

// Adds the sizes of /proc/PID/smaps_rollup to `footprint`; the proportional one is returned.
double AddSizes(qint64 pid, Footprint& footprint) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    double pss = 0;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        const double mb = line.mid(colon + 1).trimmed().split(' ').value(0).toDouble() / 1024;
        const QByteArray key = line.left(colon);
        if (key == "Pss")
            pss = mb;
        else if (key == "Private_Clean" || key == "Private_Dirty")
            footprint.ussMb += mb;
    }
    footprint.pssMb += pss;
    ++footprint.processes;
    return pss;
}

// Starts this program in `role`, waits for its "ready" and measures its process tree.
Footprint MeasureRole(const char* role) {
    QProcess child;
    const QTemporaryDir home;
    QProcessEnvironment env = FirstStartEnvironment(home);
    env.insert(QStringLiteral("QUORIN_SPEECH_ENGINE"), QStringLiteral("none"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kRoleOption), QString::fromLatin1(role)});
    Footprint footprint;
    while (child.waitForReadyRead(kTimeoutMs)) {
        if (!child.readAll().contains("ready"))
            continue;
        footprint.pssMb = 0;
        for (qint64 pid : ProcessTree(child.processId())) {
            const double pss = AddSizes(pid, footprint);
            if (pid == child.processId())
                footprint.mainPssMb = pss;
        }
        break;
    }
    child.kill();
    child.waitForFinished();
    return footprint;
}

std::map<std::string, Footprint> measured;

void Memory(benchmark::State& state, const char* role) {
    for (auto _ : state) {
        const Footprint footprint = MeasureRole(role);
        if (footprint.pssMb < 0) {
            state.SkipWithError("the process never reported ready");
            return;
        }
        state.counters["PSS_MB"] = footprint.pssMb;
        state.counters["main_PSS_MB"] = footprint.mainPssMb;
        state.counters["USS_MB"] = footprint.ussMb;
        state.counters["processes"] = footprint.processes;
        measured[role] = footprint;
    }
}

BENCHMARK_CAPTURE(Memory, reference, "floor")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Memory, measured, "program")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (argc == 3 && std::strcmp(argv[1], kRoleOption) == 0) {
        int childArgc = 1;
        return std::strcmp(argv[2], "program") == 0 ? RunProgram(childArgc, argv)
                                                    : RunFloor(childArgc, argv);
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto program = measured.find("program");
    const auto floor = measured.find("floor");
    if (program == measured.end() || floor == measured.end())
        return 1;
    const Footprint& ours = program->second;
    const Footprint& bare = floor->second;
    std::printf("memory every tab open: PSS %.0f MB, private %.0f MB in %d processes; bare "
                "browser: PSS %.0f MB, private %.0f MB in %d\n",
                ours.pssMb, ours.ussMb, ours.processes, bare.pssMb, bare.ussMb, bare.processes);
    std::printf("ratio %-40s measured / reference = %.2f\n", "Memory/every_tab_pss",
                ours.pssMb / bare.pssMb);
    std::printf("ratio %-40s measured / reference = %.2f\n", "Memory/every_tab_private",
                ours.ussMb / bare.ussMb);
    return 0;
}
