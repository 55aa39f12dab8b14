/*
 * Runs the registered Google Benchmark cases in repeated rounds and sums them up as ratios or as
 * times against budgets. Both entry points hand the command line to runInRounds, which adds
 * default options and drives a RecordingReporter whose maps gather one value a round under a plain
 * name. Medians are then looked up by that name, so a name that recorded nothing drops out of the
 * report. A figure over budget is only printed and leaves the exit status at 0; 1 means a rejected
 * argument.
 */
#include "ratio_report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kDefaultRounds = "--benchmark_repetitions=15";
constexpr const char* kDefaultInterleaving = "--benchmark_enable_random_interleaving=true";

// The name without the decorations of rounds and iteration counts.
std::string nameOf(const benchmark::BenchmarkReporter::Run& run)
{
    const benchmark::BenchmarkName& name = run.run_name;
    // Iterations, repetitions and clock type sit in other fields of BenchmarkName, so a benchmark
    // registered with UseRealTime is still found without a suffix.
    return name.args.empty() ? name.function_name : name.function_name + '/' + name.args;
}

bool hasOption(int argc, char** argv, const char* option)
{
    return std::any_of(argv + 1, argv + argc, [option](const char* argument) {
        // Comparing the prefix finds the option with whatever value follows it, as in
        // --benchmark_repetitions=3.
        return std::strncmp(argument, option, std::strlen(option)) == 0;
    });
}

// Runs the benchmarks in interleaved rounds, unless the command line says otherwise, into
// `reporter`; false when the command line has an argument no benchmark knows.
bool runInRounds(int argc, char** argv, RecordingReporter& reporter)
{
    std::vector<char*> arguments(argv, argv + argc);
    // Local copies, because the argument list needs pointers to modifiable text, and they must
    // outlive the calls that read it.
    std::string rounds = kDefaultRounds;
    std::string interleaving = kDefaultInterleaving;
    if (!hasOption(argc, argv, "--benchmark_repetitions"))
        arguments.push_back(rounds.data());
    if (!hasOption(argc, argv, "--benchmark_enable_random_interleaving"))
        arguments.push_back(interleaving.data());
    int count = int(arguments.size());
    // Initialize removes the options it knows and lowers count; what remains past the program name
    // is unrecognised.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return true;
}

}  // namespace

void RecordingReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Repetitions also yield aggregate rows such as mean and stddev; counting them as rounds
        // would skew the median.
        if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
            cpuPerRound[nameOf(run)].push_back(run.GetAdjustedCPUTime());
            // Adjusted times are in the benchmark's display unit and the multiplier is units per
            // second, so 250 ms / 1000 is 0.25 s.
            secondsPerRound[nameOf(run)].push_back(
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

double RecordingReporter::seconds(const std::string& name) const
{
    const auto found = secondsPerRound.find(name);
    return found == secondsPerRound.end() ? 0.0 : median(found->second);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    // Places only the middle value, with nothing larger before it. For {4, 1, 3, 2} that is 3, the
    // largest before it is 2, and the median is 2.5.
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

int runBenchmarksWithRatios(int argc, char** argv,
                            const std::vector<std::pair<std::string, std::string>>& pairs)
{
    RecordingReporter reporter;
    if (!runInRounds(argc, argv, reporter))
        return 1;
    std::printf("\nratios (medians of CPU time per iteration, rounds interleaved in this run):\n");
    for (const auto& [measured, baseline] : pairs) {
        const auto m = reporter.cpuPerRound.find(measured);
        const auto b = reporter.cpuPerRound.find(baseline);
        if (m == reporter.cpuPerRound.end() || b == reporter.cpuPerRound.end())
            continue;
        // A zero median cannot serve as divisor. CPU times are in each benchmark's own unit, so
        // both sides of a pair need the same one.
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

int runBenchmarksWithBudgets(int argc, char** argv, const std::vector<Budget>& budgets)
{
    RecordingReporter reporter;
    if (!runInRounds(argc, argv, reporter))
        return 1;
    std::printf("\nbudgets (medians of wall-clock time per iteration, rounds interleaved):\n");
    for (const Budget& budget : budgets) {
        const auto found = reporter.secondsPerRound.find(budget.benchmark);
        if (found == reporter.secondsPerRound.end())
            continue;
        const double milliseconds = median(found->second) * 1000;
        std::printf("  %-40s %8.3f ms   budget %6.1f ms   %s (%zu rounds)\n",
                    budget.benchmark.c_str(), milliseconds, budget.milliseconds,
                    milliseconds <= budget.milliseconds ? "within" : "OVER", found->second.size());
    }
    benchmark::Shutdown();
    return 0;
}
