// The picture manipulator on a 12-megapixel photo, in the real window: from
// the click on Line Draw, Edge Draw, Lighter or Darker to the finished
// picture, with the events, the repaints and the progress bar of the scan.
// BM_PicEdgeFrm_LoadAndHandOver reports the process's peak memory after a
// picture was loaded, drawn and handed over (run it on its own with
// --benchmark_filter to measure that alone).
//
// The floor they are measured against is a plain copy of the photo's 48 MB
// (BM_Floor_Memcpy48MB), in the same run. With --benchmark_repetitions=5
// every case here reports the min and the median of the five.
#include "BenchPictures.h"
#include "BenchTiming.h"
#include "core/MainFrm.h"
#include "picture/BackgroundImage.h"
#include "tests/support/MainFrmControls.h"
#include "picture/PicEdgeFrm.h"
#include "picture/mdlFilter.h"
#include "platform/Surface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kWidth = 4000, kHeight = 3000;

const QString& PhotoPath(int width = kWidth, int height = kHeight) {
    static QTemporaryDir dir;
    static std::map<std::pair<int, int>, QString> paths;
    QString& path = paths[{width, height}];
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("photo%1x%2.jpg").arg(width).arg(height));
        Photo(width, height).save(path, "JPEG", 90);
    }
    return path;
}

void Click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Opens the window on the photo over a main window, runs body inside it and
// hands the drawing over if handOver, else closes it.
bool InWindow(const std::function<void(PicEdgeFrm&)>& body, bool handOver = false, int width = kWidth,
              int height = kHeight, QImage* handedOver = nullptr) {
    MainFrm main;
    const MainFrmControls ui(main);
    ui.P1->resize(900, 640);
    PicEdgeFrm frm(&main);
    QTimer::singleShot(0, &frm, [&] {
        body(frm);
        if (handOver)
            Click(frm.cmdUse);
        else
            frm.close();
    });
    const bool handed = frm.Load_Picture(PhotoPath(width, height));
    if (handed) TakeHandedOverPicture(*ui.P1, *ui.P2, frm.HandedOverDrawing());
    if (handed && handedOver) *handedOver = frm.HandedOverDrawing();
    return handed;
}

double PeakMegabytes() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return use.ru_maxrss / 1024.0;
}



}  // namespace

// ---- The floor ---------------------------------------------------------------

// Copying the 48 MB of a 4000 x 3000 picture from one buffer to another,
// both touched before, so no page is faulted in while it is timed.
static void BM_Floor_Memcpy48MB(benchmark::State& state) {
    const size_t bytes = size_t(kWidth) * kHeight * 4;
    std::unique_ptr<char[]> from(new char[bytes]), to(new char[bytes]);
    std::memset(from.get(), 1, bytes);
    std::memset(to.get(), 2, bytes);
    for (auto _ : state) {
        std::memcpy(to.get(), from.get(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(bytes));
}
BENCHMARK(BM_Floor_Memcpy48MB)->Apply(WallMs);

// ---- In the window -------------------------------------------------------------

static void BM_PicEdgeFrm_LineDraw(benchmark::State& state) {
    PhotoPath();
    InWindow([&](PicEdgeFrm& f) {
        for (auto _ : state) Click(f.StartLineArt);
    });
}
BENCHMARK(BM_PicEdgeFrm_LineDraw)->Apply(WallMs);

static void BM_PicEdgeFrm_EdgeDraw(benchmark::State& state) {
    PhotoPath();
    InWindow([&](PicEdgeFrm& f) {
        for (auto _ : state) Click(f.StartEdgeDetect);
    });
}
BENCHMARK(BM_PicEdgeFrm_EdgeDraw)->Apply(WallMs);

// Lighter and Darker on the photo and on one of a quarter of its pixels:
// the time should grow with the pixels, four times.
static void BM_PicEdgeFrm_Lighter(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    PhotoPath(w, h);
    InWindow([&](PicEdgeFrm& f) {
        for (auto _ : state) Click(f.cmdFilter[0]);
    }, false, w, h);
}
BENCHMARK(BM_PicEdgeFrm_Lighter)->Args({4000, 3000})->Args({2000, 1500})->Apply(WallMs);

static void BM_PicEdgeFrm_Darker(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    PhotoPath(w, h);
    InWindow([&](PicEdgeFrm& f) {
        for (auto _ : state) Click(f.cmdFilter[1]);
    }, false, w, h);
}
BENCHMARK(BM_PicEdgeFrm_Darker)->Args({4000, 3000})->Args({2000, 1500})->Apply(WallMs);

// The whole round: load the photo, Line Draw, hand it over into P2 (scaled).
static void BM_PicEdgeFrm_LoadAndHandOver(benchmark::State& state) {
    PhotoPath();
    for (auto _ : state) {
        QImage drawing;
        const bool handed = InWindow([](PicEdgeFrm& f) { Click(f.StartLineArt); }, true, kWidth, kHeight, &drawing);
        if (!handed || drawing.width() != kWidth) state.SkipWithError("nothing handed over");
        state.counters["peak_MB"] = PeakMegabytes();
    }
}
BENCHMARK(BM_PicEdgeFrm_LoadAndHandOver)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// ---- The pixel loops alone ---------------------------------------------------
// On plain QImages (no window, no huge pages asked for), every thread the
// process may use.

static void BM_mdlFilter_LineDraw(benchmark::State& state) {
    const QImage src = Photo();
    QImage dest(src.size(), QImage::Format_RGB32);
    dest.fill(Qt::white);
    for (auto _ : state) mdlFilter::LineDrawColumns(src, dest, 0, src.width(), {});
    state.counters["threads"] = mdlFilter::ScanThreads();
}
BENCHMARK(BM_mdlFilter_LineDraw)->Apply(WallMs);

static void BM_mdlFilter_EdgeDraw(benchmark::State& state) {
    const QImage src = Photo();
    QImage dest(src.size(), QImage::Format_RGB32);
    dest.fill(Qt::white);
    for (auto _ : state) mdlFilter::EdgeDrawColumns(src, dest, 0, src.width(), {});
}
BENCHMARK(BM_mdlFilter_EdgeDraw)->Apply(WallMs);

// Lighter at three sizes: a picture that fits the processor's caches shows
// faster per pixel; beyond them the time grows with the pixels.
static void BM_mdlFilter_Lighter(benchmark::State& state) {
    QImage picture = Photo(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) mdlFilter::FilterPicture(2, picture);
    state.counters["time_per_pixel"] = benchmark::Counter(
        double(picture.width()) * picture.height(), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_mdlFilter_Lighter)->Args({2000, 1500})->Args({4000, 3000})->Args({8000, 6000})->Apply(WallMs);
