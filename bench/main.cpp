// vovo-bench: the benchmarks, as a table. Takes Google Benchmark's options, such as
// --benchmark_filter=Video.
#include <benchmark/benchmark.h>

#include "platform/Runtime.h"

int main(int argc, char** argv) {
    const vovo::Runtime runtime(vovo::Runtime::Display::none);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
