#pragma once
// Wall-clock time in milliseconds (much of the work runs on several
// threads), with the minimum of the repetitions beside their median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

inline void WallMs(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
    });
}
