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
            times_[name.substr(0, slash)][name.substr(slash + 1)] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios() const {
        Print("baseline", "fast");
        Print("measured", "reference");
    }

private:
    // For every name with both forms: the time of `over` divided by the time of `under`.
    void Print(const char* over, const char* under) const {
        for (const auto& [name, forms] : times_) {
            const auto a = forms.find(over);
            const auto b = forms.find(under);
            if (a == forms.end() || b == forms.end() || b->second <= 0)
                continue;
            std::printf("ratio %-40s %s / %s = %.1f\n", name.c_str(), over, under,
                        a->second / b->second);
        }
    }

    std::map<std::string, std::map<std::string, double>> times_;
};

} // namespace

int RunBenchmarksWithRatios(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
