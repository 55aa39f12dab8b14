#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Records each run as the console shows it, by the benchmark's name and its argument
// ("ReadBibTeX/1000"), without the decorations of rounds and iteration counts.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // The median over its rounds of a benchmark's wall-clock seconds per iteration; 0 for one
    // that did not run. Processes are compared by the time a user waits.
    double seconds(const std::string& name) const;

    std::map<std::string, std::vector<double>> cpuPerRound;  // in each benchmark's own unit
    std::map<std::string, std::vector<double>> secondsPerRound;  // wall-clock
};

// Runs the registered benchmarks, then prints for each pair (measured, baseline) how many
// times the baseline's CPU time per iteration the measured benchmark took in this run.
// Unless the command line says otherwise, every benchmark runs in 15 rounds interleaved at
// random with the others, and each side of a ratio is the median of its rounds: on a
// machine shared with other builds, a burst of load then touches both sides alike.
int runBenchmarksWithRatios(int argc, char** argv,
                            const std::vector<std::pair<std::string, std::string>>& pairs);

// What a user may wait for one iteration of a benchmark: its name and the milliseconds.
struct Budget {
    std::string benchmark;
    double milliseconds = 0;
};

// Runs the registered benchmarks in rounds as above, then prints beside each budget the
// median over the rounds of the benchmark's wall-clock time per iteration, and whether it
// holds.
int runBenchmarksWithBudgets(int argc, char** argv, const std::vector<Budget>& budgets);

// The median of a list of numbers; 0 for none.
double median(std::vector<double> values);
