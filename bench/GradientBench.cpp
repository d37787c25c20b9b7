/*
 * Times filling 1920 x 1080 pixels with a gradient, into a bare QImage for direction values 0 to 3
 * and into a Surface for direction 2.
 */
#include "platform/GraphicsBas.h"
#include "platform/Surface.h"

#include <benchmark/benchmark.h>

#include <QImage>

// A full-HD window background: the gradient computed into one buffer and copied once.
static void BM_PaintGradient1920x1080(benchmark::State& state) {
    QImage target(1920, 1080, QImage::Format_RGB32);
    const int direction = int(state.range(0));
    for (auto _ : state) {
        GraphicsBas::PaintGradient(target, 0, 0, 1920, 1080, QColor(129, 168, 225), QColor(197, 221, 250), direction);
        // constBits does not detach, so no deep copy of the pixels can enter the timed loop.
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PaintGradient1920x1080)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Size and colours match the QImage benchmark, so compare this with its /2 run.
static void BM_PaintGradientSurface1920x1080(benchmark::State& state) {
    // Not shown here, and the loop processes no events.
    Surface s;
    s.resize(1920, 1080);
    for (auto _ : state) {
        GraphicsBas::PaintGradient(s, 0, 0, 1920, 1080, QColor(129, 168, 225), QColor(197, 221, 250), 2);
        benchmark::DoNotOptimize(s.Image().constBits());
    }
}
BENCHMARK(BM_PaintGradientSurface1920x1080)->Unit(benchmark::kMillisecond);
