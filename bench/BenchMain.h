#pragma once

// The start of every benchmark program's main: runs the registered Google Benchmarks and tells
// whether the paired figures should follow. With --benchmark_filter only the benchmarks it picks
// run, so the paired figures are left out.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace bench {

// The program's exit status when it should end now (an unknown argument), else nothing, with
// `paired` set to whether the paired figures should run.
inline std::optional<int> runRegisteredBenchmarks(int& argc, char** argv, bool& paired) {
    paired = true;
    for (int i = 1; i < argc; ++i) {
        paired = paired && !std::string(argv[i]).starts_with("--benchmark_filter");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return std::nullopt;
}

}  // namespace bench
