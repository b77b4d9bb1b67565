/*
 * Runs the registered benchmarks through a console reporter that also records each benchmark's
 * median processor and wall seconds by name. It then prints, for each subject and limit pair
 * queued by CompareWithLimit, the processor-time ratio against its goal. Pairs must be queued
 * before RunAgainstLimits, which reads them only after every run has ended. A pair with either
 * time unrecorded makes the exit code 1; a missed goal is printed but leaves it 0.
 */
#include "LimitReport.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Figure {
    std::string subject;
    std::string limit;
    double goal;
};

// A function-local static, so figures queued from anywhere before the run land in one list, in the
// order they were queued.
std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

// Seconds per iteration: the processor time of the thread, which the other work of a busy
// machine does not stretch, and the wall time.
struct Times {
    double cpu;
    double wall;
};

// Keeps the median times of every benchmark while the console shows the runs: the median
// of the repetitions, or the one run's times without repetitions.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // Colours only when standard output is a terminal, so output piped to a file stays plain.
    RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions only the median aggregate is kept; without them, the single
            // iteration run.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if ((median || single) && !run.error_occurred && run.iterations > 0) {
                // Adjusted times come in the run's own unit; dividing by its multiplier gives
                // seconds, e.g. 5e6 ns / 1e9 = 0.005 s.
                const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
                // Keyed by the benchmark's name, the same text CompareWithLimit receives.
                times_[run.run_name.function_name] = {run.GetAdjustedCPUTime() / unit,
                                                      run.GetAdjustedRealTime() / unit};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::optional<Times> Median(const std::string& name) const {
        const auto found = times_.find(name);
        // Zero or negative times count as unmeasured, which also keeps the ratio from dividing by
        // zero.
        if (found == times_.end() || found->second.cpu <= 0 || found->second.wall <= 0)
            return std::nullopt;
        return found->second;
    }

private:
    std::map<std::string, Times> times_;
};

std::string Duration(double seconds) {
    // Picks the largest unit the value reaches: 0.0042 s prints as "4.2 ms"; below a microsecond
    // it falls through to nanoseconds.
    const std::pair<double, const char*> units[] = {{1, "s"}, {1e-3, "ms"}, {1e-6, "us"}};
    for (const auto& [scale, name] : units) {
        if (seconds >= scale) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3g %s", seconds / scale, name);
            return text;
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3g ns", seconds * 1e9);
    return text;
}

} // namespace

void CompareWithLimit(std::string subject, std::string limit, double goal) {
    Figures().push_back({std::move(subject), std::move(limit), goal});
}

int RunAgainstLimits(int argc, char** argv) {
    // Defaults first, so that flags given on the command line win.
    std::vector<char*> args{argv[0]};
    // Static writable arrays because Initialize takes mutable char pointers that must outlive it.
    static char repetitions[] = "--benchmark_repetitions=10";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char minTime[] = "--benchmark_min_time=0.2";
    static char aggregates[] = "--benchmark_display_aggregates_only=true";
    for (char* flag : {repetitions, interleave, minTime, aggregates})
        args.push_back(flag);
    // The user's flags go after the defaults, so a repeated flag takes the later value.
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    // Initialize removes the flags it recognises and lowers count to what is left.
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    int status = 0;
    std::printf("\n");
    for (const Figure& figure : Figures()) {
        const auto subject = reporter.Median(figure.subject);
        const auto limit = reporter.Median(figure.limit);
        if (!subject || !limit) {
            std::printf("ratio    n/a   (goal <= %.1f x) NOT MEASURED  %s vs %s\n", figure.goal,
                        figure.subject.c_str(), figure.limit.c_str());
            // An unmeasured figure fails the run; a missed goal below only prints MISSED.
            status = 1;
            continue;
        }
        const double ratio = subject->cpu / limit->cpu;
        std::printf("ratio %6.2f x (goal <= %.1f x) %-7s %s: %s vs %s: %s (wall %.2f x)\n", ratio,
                    figure.goal, ratio <= figure.goal ? "met" : "MISSED", figure.subject.c_str(),
                    Duration(subject->cpu).c_str(), figure.limit.c_str(),
                    Duration(limit->cpu).c_str(), subject->wall / limit->wall);
    }
    return status;
}
