/*
 * Keeps the times of the benchmark runs while the library prints its usual console table, then
 * prints ratios between runs whose names differ only after the last slash. ReportRuns fills forms_
 * and PrintRatios reads it, so the benchmarks must run first. A name that lacks one of the two
 * forms gets no ratio line.
 */
#include "ratio_main.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // The name as registered, without suffixes such as "/iterations:2".
            const std::string name = run.run_name.function_name;
            const size_t slash = name.rfind('/');
            if (slash == std::string::npos)
                continue;
            // "Poem/measured" is filed under "Poem" as the form "measured". A repeated run
            // overwrites the earlier one, so the last repetition counts.
            Form& form = forms_[name.substr(0, slash)][name.substr(slash + 1)];
            // The adjusted time is per iteration in the run's own unit, and the multiplier is
            // units per second: 5 ms gives 5 / 1e3 * 1e9 = 5e6 ns.
            form.ns =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            // Without the counter, entries stays 0 and PrintPerEntry skips the name.
            if (const auto entries = run.counters.find("entries"); entries != run.counters.end())
                form.entries = entries->second.value;
        }
    }

    void PrintRatios() const {
        Print("baseline", "fast");
        Print("measured", "reference");
        PrintPerEntry("large", "small");
    }

private:
    struct Form {
        double ns = 0; // per iteration
        double entries = 0;
    };

    // For every name with both forms: the cost per entry of each and their ratio.
    void PrintPerEntry(const char* over, const char* under) const {
        for (const auto& [name, forms] : forms_) {
            const auto a = forms.find(over);
            const auto b = forms.find(under);
            if (a == forms.end() || b == forms.end() || a->second.entries <= 0 ||
                b->second.entries <= 0 || b->second.ns <= 0)
                continue;
            // 7000 ns over 1000 entries is 7 ns, 100 ns over 10 entries is 10 ns, so the ratio is
            // 0.70.
            const double perA = a->second.ns / a->second.entries;
            const double perB = b->second.ns / b->second.entries;
            std::printf("per entry %-36s %s %.0f entries: %.0f ns, %s %.0f entries: %.0f ns\n",
                        name.c_str(), over, a->second.entries, perA, under, b->second.entries,
                        perB);
            std::printf("ratio %-40s %s / %s per entry = %.2f\n", name.c_str(), over, under,
                        perA / perB);
        }
    }

    // For every name with both forms: the time of `over` divided by the time of `under`.
    void Print(const char* over, const char* under) const {
        for (const auto& [name, forms] : forms_) {
            const auto a = forms.find(over);
            const auto b = forms.find(under);
            if (a == forms.end() || b == forms.end() || b->second.ns <= 0)
                continue;
            std::printf("ratio %-40s %s / %s = %.1f\n", name.c_str(), over, under,
                        a->second.ns / b->second.ns);
        }
    }

    std::map<std::string, std::map<std::string, Form>> forms_;
};

} // namespace

int RunBenchmarksWithRatios(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken the library's own flags out of argv, so a leftover argument
    // ends the program before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
