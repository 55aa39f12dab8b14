#pragma once

#include <string>
#include <utility>
#include <vector>

// Runs the registered benchmarks, then prints for each pair (measured, baseline) how many
// times the baseline's CPU time per iteration the measured benchmark took in this run.
int runBenchmarksWithRatios(int argc, char** argv,
                            const std::vector<std::pair<std::string, std::string>>& pairs);
