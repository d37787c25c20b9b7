#pragma once
// Wall-clock time in milliseconds (much of the work runs on several
// threads), with the minimum of the repetitions beside their median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The minimum of the repetitions beside their median, in the case's own unit.
inline void WithMin(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
    });
}

inline void WallMs(benchmark::internal::Benchmark* b) { WithMin(b->Unit(benchmark::kMillisecond)->UseRealTime()); }
