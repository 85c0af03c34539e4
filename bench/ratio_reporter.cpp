/*
 * Records real times under the full run names while the usual table is printed, then divides the
 * time found for one name prefix by the time found for another.
 */
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The prefix must match at the start of the name, and the first match in sorted order wins:
    // "Foo/10" comes before "Foo/2". With no match the result is 0, and RunWithRatio prints no
    // ratio.
    double TimeOf(const std::string& prefix) const {
        for (const auto& [name, time] : seconds_) {
            if (name.rfind(prefix, 0) == 0)
                return time;
        }
        return 0;
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int RunWithRatio(int argc, char** argv, const char* baseline, const char* measured) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double base = reporter.TimeOf(baseline);
    const double fast = reporter.TimeOf(measured);
    if (base > 0 && fast > 0)
        std::printf("ratio %s / %s: %.1f\n", baseline, measured, base / fast);
    return 0;
}
