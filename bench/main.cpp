// Entry point of kvl-bench.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
