#include "document/Worksheet.h"

#include <benchmark/benchmark.h>

namespace {

// A picture of n points in lines of perLine points, values as plotting snaps them.
Worksheet::Picture Picture(int n, int perLine) {
    Worksheet::Picture s;
    Line line;
    for (int j = 1; j <= n; ++j) {
        line.AddPoint(0, 0, float((j * 7) % 101 - 50) / 2, float((j * 13) % 101 - 50) / 2);
        if (j % perLine == 0 || j == n) {
            s.lines.push_back(line);
            line = Line{};
        }
    }
    return s;
}

// The whole worksheet PDF: listing, wrapping, pages, grids and answer key.
void BM_WorksheetPdf(benchmark::State& state) {
    const Worksheet::Picture sheet = Picture(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(Worksheet::PdfBytes(sheet, Worksheet::Choices{}));
}

}  // namespace

// Points, points per line: lines of 60, one line of them all, and 32767 lines of one point.
BENCHMARK(BM_WorksheetPdf)
    ->Args({300, 60})
    ->Args({32767, 60})
    ->Args({32767, 32767})
    ->Args({32767, 1})
    ->Unit(benchmark::kMillisecond);
