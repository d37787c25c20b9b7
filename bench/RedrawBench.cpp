// The grid surface's full redraw and one plotting click, as the main window
// runs them.
#include "BenchPictures.h"
#include "BenchTiming.h"
#include "tests/support/MainFrmControls.h"
#include "model/CoordinatesMod.h"
#include "core/DrawingMod.h"
#include "core/MainFrm.h"
#include "platform/Surface.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// The window's grid surface.
Surface* Grid(const MainFrm& w) { return MainFrmControls(w).P1; }

// A shown main window whose grid surface is w x h outer pixels, on the axis
// -50 to 50 whatever the settings say.
std::unique_ptr<MainFrm> WindowWithGrid(int w, int h, int16_t tolerance) {
    CoordinatesMod::Settings settings;
    settings.PointTolerance = tolerance;
    auto win = std::make_unique<MainFrm>(settings);
    win->resize(w + 189 + 40, h + 56 + 40);
    win->show();
    MainFrmControls(*win).P1->resize(w, h);
    const AxisTexts axis;
    const QString texts[4] = {axis.Xmin, axis.Ymin, axis.Xmax, axis.Ymax};
    for (int i = 0; i < 4; ++i) MainFrmControls(*win).Text1[i]->setText(texts[i]);
    return win;
}

void BM_RedrawCoordinates(benchmark::State& state) {
    auto win = WindowWithGrid(1600, 1000, int16_t(state.range(1)));
    win->Document().ReplaceLines(Picture(int(state.range(0)), 32767, Grid(*win)->OuterSize(), state.range(2) != 0));
    Surface* grid = Grid(*win);
    for (auto _ : state) {
        win->RedrawCoordinates();
        benchmark::DoNotOptimize(grid->Image().constBits());
    }
    state.counters["points"] = double(win->Document().CoordinateCount());
}
// 32767 points in 1 line and in 300 lines, with tolerance 0 (points stay)
// and 2 (every point re-placed on its value); the last case scatters the
// points over the whole grid, so every segment crosses half the surface.
BENCHMARK(BM_RedrawCoordinates)
    ->Args({1, 0, 0})
    ->Args({300, 2, 0})
    ->Args({1, 2, 0})
    ->Args({1, 2, 1})
    ->Apply(WallMs);

void BM_PlottingClick(benchmark::State& state) {
    auto win = WindowWithGrid(1600, 1000, 2);
    // 30000 points already; the current (last) line holds state.range(0) of them.
    const int current = int(state.range(0));
    LineList pic = Picture(30, 30000 - current, Grid(*win)->OuterSize());
    LineList last = Picture(1, current, Grid(*win)->OuterSize());
    pic.push_back(last[1]);
    win->Document().ReplaceLines(pic);
    win->RedrawCoordinates();
    win->Command4_Click();  // plotting on; the last line has points, so a new line opens
    win->Document().RemoveLastLine();
    win->FillLineList();
    win->SelectLine(int(win->Document().Lines().size()) - 2);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> px(20, 1580), py(20, 980);
    for (auto _ : state) win->P1_MouseDown(1, 0, px(rng), py(rng));
    state.counters["points_at_end"] = double(TotalPoints(win->Document().Lines()));
}
BENCHMARK(BM_PlottingClick)->Arg(1)->Arg(30000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The parts of a full redraw on their own. The grid is drawn afresh when the
// surface holds something else (here one pixel), and copied from the last
// drawing when a cleared surface of the same size gets the same grid again.
void BM_DrawAxisGrid(benchmark::State& state) {
    const bool plain = state.range(0) != 0;
    Surface s;
    s.resize(1600, 1000);
    s.SetBackColor(Qt::white);
    for (auto _ : state) {
        s.Cls();
        if (!plain) s.PSet(0, 0, PackRGB(255, 255, 255));
        DrawingMod::DrawAxisGrid(s, s.OuterSize(), -50, 50, -50, 50, true);
        benchmark::DoNotOptimize(s.Image().constBits());
    }
}
BENCHMARK(BM_DrawAxisGrid)->ArgName("cleared")->Arg(0)->Arg(1)->Apply(WallMs);

void BM_DrawLines(benchmark::State& state) {
    Surface s;
    s.resize(1600, 1000);
    s.SetBackColor(Qt::white);
    s.Cls();
    const LineList pic = Picture(1, 32767, s.OuterSize(), state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawingMod::DrawLines(s, pic, DrawingMod::RedrawColor));
        benchmark::DoNotOptimize(s.Image().constBits());
    }
}
BENCHMARK(BM_DrawLines)->ArgName("scattered")->Arg(0)->Arg(1)->Apply(WallMs);

// The floor for the redraw: one plain copy of the grid surface's bytes
// (1600 x 1000 pixels of 4 bytes) into another buffer of that size.
void BM_Floor_MemcpySurface(benchmark::State& state) {
    const std::size_t bytes = std::size_t(1600) * 1000 * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(bytes));
}
BENCHMARK(BM_Floor_MemcpySurface)->Apply(WallMs);

}  // namespace
