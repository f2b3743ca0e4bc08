// What the benchmark programs' main routines share: Google Benchmark's
// arguments, a number of repetitions by default, and on the console a
// reporter of the program's own that adds its table of ratios.
#pragma once

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// Runs the registered benchmarks: `repetitions` times each, with their
// aggregates only, unless the command line names a number (0: once). On
// the console with the reporter that `makeReporter(colour)` returns, in any
// other format with the library's own. Returns the exit status.
template <class MakeReporter>
int RunBenchmarks(int argc, char** argv, int repetitions, MakeReporter makeReporter)
{
    bool console = true;
    bool colour = isatty(fileno(stdout)) != 0;
    bool repeated = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--benchmark_format=") && argument != "--benchmark_format=console")
            console = false;
        if (argument == "--benchmark_color=false")
            colour = false;
        if (argument.starts_with("--benchmark_repetitions="))
            repeated = true;
    }
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitionsArgument = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    if (!repeated && repetitions > 0)
        arguments.insert(arguments.begin() + 1, {repetitionsArgument.data(), aggregatesOnly.data()});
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
