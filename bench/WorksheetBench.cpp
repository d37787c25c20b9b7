#include "document/Worksheet.h"

#include <benchmark/benchmark.h>

namespace {

// A picture of n points in lines of about 60 points, values as plotting snaps them.
Worksheet::Sheet Picture(int n) {
    Worksheet::Sheet s;
    Line line;
    for (int j = 1; j <= n; ++j) {
        line.AddPoint(0, 0, float((j * 7) % 101 - 50) / 2, float((j * 13) % 101 - 50) / 2);
        if (j % 60 == 0 || j == n) {
            s.lines.push_back(line);
            line = Line{};
        }
    }
    return s;
}

// The whole worksheet PDF: listing, wrapping, pages, grids and answer key.
void BM_WorksheetPdf(benchmark::State& state) {
    const Worksheet::Sheet sheet = Picture(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Worksheet::PdfBytes(sheet));
}

}  // namespace

BENCHMARK(BM_WorksheetPdf)->Arg(300)->Arg(32767)->Unit(benchmark::kMillisecond);
