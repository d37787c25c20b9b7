#include "core/NumberText.h"

#include <benchmark/benchmark.h>

static void BM_NumberTextFloat(benchmark::State& state) {
    float v = -12.375f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberText(v));
        v += 0.125f;
    }
}
BENCHMARK(BM_NumberTextFloat);
