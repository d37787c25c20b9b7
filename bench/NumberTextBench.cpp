/*
 * Times NumberText on floats and doubles, and ReadPair on one fixed text. The number loops step
 * their value after each call and wrap it, so the input keeps changing within a bounded range.
 */
#include "model/NumberText.h"

#include <benchmark/benchmark.h>

// Point values as plotting and saving write them: one decimal, halves, and
// values of seven significant digits.
static void BM_NumberTextFloat(benchmark::State& state) {
    float v = -12.375f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberText(v));
        // Eighths are exact in binary, so the sum never drifts: 100 is followed by 100.125, which
        // wraps to -100.
        v += 0.125f;
        if (v > 100) v = -100;
    }
}
BENCHMARK(BM_NumberTextFloat);

static void BM_NumberTextFloatSevenDigits(benchmark::State& state) {
    float v = -99.12345f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberText(v));
        v += 0.0137913f;
        if (v > 100) v = -99.12345f;
    }
}
BENCHMARK(BM_NumberTextFloatSevenDigits);

static void BM_NumberTextDouble(benchmark::State& state) {
    double v = 20.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberText(v));
        // A third has no exact binary form, so the sums tend to carry long fractions.
        v += 1.0 / 3.0;
        if (v > 520) v = 20.0;
    }
}
BENCHMARK(BM_NumberTextDouble);

static void BM_ReadPair(benchmark::State& state) {
    const QString text = QStringLiteral("-12.34567,98.7");
    float x = 0, y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadPair(text, x, y));
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_ReadPair);
