#include "ratio_report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr const char* kDefaultRounds = "--benchmark_repetitions=15";
constexpr const char* kDefaultInterleaving = "--benchmark_enable_random_interleaving=true";

// The name without the decorations of rounds and iteration counts.
std::string nameOf(const benchmark::BenchmarkReporter::Run& run)
{
    const benchmark::BenchmarkName& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + '/' + name.args;
}

class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                cpuPerRound[nameOf(run)].push_back(run.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::vector<double>> cpuPerRound;
};

bool hasOption(int argc, char** argv, const char* option)
{
    return std::any_of(argv + 1, argv + argc, [option](const char* argument) {
        return std::strncmp(argument, option, std::strlen(option)) == 0;
    });
}

}  // namespace

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

int runBenchmarksWithRatios(int argc, char** argv,
                            const std::vector<std::pair<std::string, std::string>>& pairs)
{
    std::vector<char*> arguments(argv, argv + argc);
    std::string rounds = kDefaultRounds;
    std::string interleaving = kDefaultInterleaving;
    if (!hasOption(argc, argv, "--benchmark_repetitions"))
        arguments.push_back(rounds.data());
    if (!hasOption(argc, argv, "--benchmark_enable_random_interleaving"))
        arguments.push_back(interleaving.data());
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios (medians of CPU time per iteration, rounds interleaved in this run):\n");
    for (const auto& [measured, baseline] : pairs) {
        const auto m = reporter.cpuPerRound.find(measured);
        const auto b = reporter.cpuPerRound.find(baseline);
        if (m == reporter.cpuPerRound.end() || b == reporter.cpuPerRound.end())
            continue;
        const double baselineMedian = median(b->second);
        if (baselineMedian <= 0)
            continue;
        std::printf("  %-40s %8.2fx %s (%zu and %zu rounds)\n", measured.c_str(),
                    median(m->second) / baselineMedian, baseline.c_str(), m->second.size(),
                    b->second.size());
    }
    benchmark::Shutdown();
    return 0;
}
