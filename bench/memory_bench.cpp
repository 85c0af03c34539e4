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

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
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

qint64 ParentOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The parent is the second field after the command, which ends at the last ')'.
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
}

// Every process descended from `root`, itself included.
std::vector<qint64> ProcessTree(qint64 root) {
    std::multimap<qint64, qint64> children;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = name.toLongLong(&isPid);
        if (!isPid)
            continue;
        if (const qint64 parent = ParentOf(pid))
            children.emplace(parent, pid);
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
    // Memory no file backs (heaps, stacks): unlike PSS, it does not move with what the rest of
    // the machine happens to share of the libraries.
    double anonMb = 0;
    int processes = 0;
    // The PSS of each kind of process (the browser's "--type=", "main" for the program).
    std::map<std::string, std::vector<double>> byKind;
};

// The browser's helper processes name their kind on the command line ("--type=zygote");
// what a zygote forks (the renderers) keeps the zygote's.
std::string CommandLineKind(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return "gone";
    for (const QByteArray& argument : file.readAll().split('\0')) {
        if (argument.startsWith("--type="))
            return argument.mid(7).toStdString();
    }
    return "other";
}

std::string ProcessKind(qint64 pid, qint64 program) {
    if (pid == program)
        return "main";
    const std::string kind = CommandLineKind(pid);
    if (kind == "zygote" && CommandLineKind(ParentOf(pid)) == "zygote")
        return "renderer";
    return kind;
}

// "main 213, renderer 31+30+29, ..." in MB.
std::string KindSummary(const Footprint& footprint) {
    std::string summary;
    for (const auto& [kind, sizes] : footprint.byKind) {
        summary += summary.empty() ? "" : ", ";
        summary += kind + " ";
        for (size_t i = 0; i < sizes.size(); ++i)
            summary += (i ? "+" : "") + std::to_string(static_cast<int>(sizes[i] + 0.5));
    }
    return summary;
}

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
        else if (key == "Anonymous")
            footprint.anonMb += mb;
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
            footprint.byKind[ProcessKind(pid, child.processId())].push_back(pss);
            if (pid == child.processId())
                footprint.mainPssMb = pss;
        }
        break;
    }
    child.kill();
    child.waitForFinished();
    return footprint;
}

// Every repetition's footprint of each role.
std::map<std::string, std::vector<Footprint>> measured;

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
        state.counters["anon_MB"] = footprint.anonMb;
        state.counters["processes"] = footprint.processes;
        measured[role].push_back(footprint);
    }
}

// PSS moves with the machine's other processes: three of each, and the medians compared.
constexpr int kRepetitions = 3;
BENCHMARK_CAPTURE(Memory, reference, "floor")
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Memory, measured, "program")
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

// The footprint of median PSS among `runs` (not empty).
Footprint Median(std::vector<Footprint> runs) {
    std::sort(runs.begin(), runs.end(),
              [](const Footprint& a, const Footprint& b) { return a.pssMb < b.pssMb; });
    return runs[runs.size() / 2];
}

double MedianOf(const std::vector<Footprint>& runs, double Footprint::*size) {
    std::vector<double> sizes;
    for (const Footprint& run : runs)
        sizes.push_back(run.*size);
    std::sort(sizes.begin(), sizes.end());
    return sizes[sizes.size() / 2];
}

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
    const Footprint ours = Median(program->second);
    const Footprint bare = Median(floor->second);
    const double oursAnon = MedianOf(program->second, &Footprint::anonMb);
    const double bareAnon = MedianOf(floor->second, &Footprint::anonMb);
    std::printf("memory every tab open (median of %zu): PSS %.0f MB, private %.0f MB, anonymous "
                "%.0f MB in %d processes; bare browser (median of %zu): PSS %.0f MB, private "
                "%.0f MB, anonymous %.0f MB in %d\n",
                program->second.size(), ours.pssMb, ours.ussMb, oursAnon, ours.processes,
                floor->second.size(), bare.pssMb, bare.ussMb, bareAnon, bare.processes);
    std::printf("PSS by process, MB: ours %s; bare browser %s\n", KindSummary(ours).c_str(),
                KindSummary(bare).c_str());
    std::printf("ratio %-40s measured / reference = %.2f\n", "Memory/every_tab_pss",
                ours.pssMb / bare.pssMb);
    std::printf("ratio %-40s measured / reference = %.2f\n", "Memory/every_tab_private",
                MedianOf(program->second, &Footprint::ussMb) /
                    MedianOf(floor->second, &Footprint::ussMb));
    std::printf("ratio %-40s measured / reference = %.2f\n", "Memory/every_tab_anonymous",
                oursAnon / bareAnon);
    return 0;
}
