#pragma once

#include <string>

// One figure of the suite: the median processor time of the benchmark named subject over
// that of the benchmark named limit, both measured in the same run, against goal (the
// largest ratio that meets it). The ratio of the median wall times is shown beside it.
void CompareWithLimit(std::string subject, std::string limit, double goal);

// Runs the registered benchmarks, each repeated, the repetitions of all of them interleaved
// at random so that a load on the machine falls on subjects and limits alike; then prints
// one line per figure, starting with "ratio". Command-line flags of Google Benchmark
// override the defaults. Answers the exit code: non-zero when a figure could not be measured.
int RunAgainstLimits(int argc, char** argv);
