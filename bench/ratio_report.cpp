#include "ratio_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                cpuPerIteration[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cpuPerIteration;
};

}  // namespace

int runBenchmarksWithRatios(int argc, char** argv,
                            const std::vector<std::pair<std::string, std::string>>& pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios (CPU time, same run):\n");
    for (const auto& [measured, baseline] : pairs) {
        const auto m = reporter.cpuPerIteration.find(measured);
        const auto b = reporter.cpuPerIteration.find(baseline);
        if (m == reporter.cpuPerIteration.end() || b == reporter.cpuPerIteration.end()
            || b->second <= 0)
            continue;
        std::printf("  %-40s %8.2fx %s\n", measured.c_str(), m->second / b->second,
                    baseline.c_str());
    }
    benchmark::Shutdown();
    return 0;
}
