// What the benchmark programs' main routines share: Google Benchmark's
// arguments, a number of repetitions by default, and on the console a
// reporter of the program's own that adds its table of ratios.
#pragma once

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// The console table, then what the derived reporter prints in Finalize from
// the medians: each benchmark's median time in milliseconds, by its
// arguments and its name. Without repetitions the single run's time stands
// in for the median.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    explicit MedianReporter(bool colour) : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration;
            if (!median && !single)
                continue;
            Time& time = m_times[run.run_name.args][run.run_name.function_name];
            if (median || !time.median) {
                time.ms = run.GetAdjustedRealTime() * Milliseconds(run.time_unit);
                time.median = median;
            }
        }
    }

protected:
    // Every benchmark's median in milliseconds, by its arguments ("" for
    // none), then by its name.
    std::map<std::string, std::map<std::string, double>> Medians() const
    {
        std::map<std::string, std::map<std::string, double>> medians;
        for (const auto& [args, byName] : m_times) {
            for (const auto& [name, time] : byName)
                medians[args][name] = time.ms;
        }
        return medians;
    }

private:
    struct Time {
        double ms = 0;
        bool median = false;
    };

    static double Milliseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1.0;
        case benchmark::kSecond:
            return 1e3;
        }
        return 1.0;
    }

    std::map<std::string, std::map<std::string, Time>> m_times;
};

// Runs the registered benchmarks: `repetitions` times each, with their
// aggregates only, unless the command line names a number (0: once); the
// repetitions of all of them interleaved at random, unless the command line
// says otherwise, so that the benchmarks a ratio compares are measured over
// the same stretch of the machine's time, not one after the other. On
// the console with the reporter that `makeReporter(colour)` returns, in any
// other format with the library's own. Returns the exit status.
template <class MakeReporter>
int RunBenchmarks(int argc, char** argv, int repetitions, MakeReporter makeReporter)
{
    bool console = true;
    bool colour = isatty(fileno(stdout)) != 0;
    bool repeated = false;
    bool interleaved = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--benchmark_format=") && argument != "--benchmark_format=console")
            console = false;
        if (argument == "--benchmark_color=false")
            colour = false;
        if (argument.starts_with("--benchmark_repetitions="))
            repeated = true;
        if (argument.starts_with("--benchmark_enable_random_interleaving="))
            interleaved = true;
    }
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitionsArgument = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    if (!repeated && repetitions > 0)
        arguments.insert(arguments.begin() + 1, {repetitionsArgument.data(), aggregatesOnly.data()});
    if (!interleaved)
        arguments.insert(arguments.begin() + 1, interleaving.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    if (console) {
        const std::unique_ptr<benchmark::BenchmarkReporter> reporter = makeReporter(colour);
        benchmark::RunSpecifiedBenchmarks(reporter.get());
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
