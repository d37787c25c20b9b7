// The picture manipulator on a 12-megapixel photo, in the real window: from
// the click on Line Draw, Edge Draw, Lighter or Darker to the finished
// picture, with the events, the repaints and the progress bar of the scan.
// BM_PicEdgeFrm_LoadAndHandOver reports the process's peak memory after a
// picture was loaded, drawn and handed over (run it on its own with
// --benchmark_filter to measure that alone).
#include "core/MainFrm.h"
#include "picture/BackgroundImage.h"
#include "picture/PicEdgeFrm.h"
#include "picture/mdlFilter.h"
#include "platform/Surface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <sys/resource.h>

namespace {

constexpr int kWidth = 4000, kHeight = 3000;

// A photo-like picture: smooth light and colour changes with some grain.
QImage Photo() {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 28) - 8;
            const int r = (x * 255 / kWidth + grain) & 255;
            const int g = (y * 255 / kHeight + grain) & 255;
            const int b = (((x / 40) ^ (y / 40)) & 1 ? 200 : 40) + grain;
            line[x] = qRgb(r, g, b);
        }
    }
    return img;
}

const QString& PhotoPath() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("photo.jpg"));
        Photo().save(p, "JPEG", 90);
        return p;
    }();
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
bool InWindow(const std::function<void(PicEdgeFrm&)>& body, bool handOver = false) {
    MainFrm main;
    if (!main.P1) main.P1 = new Surface(&main);
    if (!main.P2) main.P2 = new Surface(main.P1);
    main.P1->resize(900, 640);
    PicEdgeFrm frm(&main);
    QTimer::singleShot(0, &frm, [&] {
        body(frm);
        if (handOver)
            Click(frm.cmdUse);
        else
            frm.close();
    });
    return frm.Load_Picture(PhotoPath());
}

double PeakMegabytes() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return use.ru_maxrss / 1024.0;
}

}  // namespace

static void BM_PicEdgeFrm_LineDraw(benchmark::State& state) {
    PhotoPath();
    InWindow([&](PicEdgeFrm& f) {
        for (auto _ : state) Click(f.StartLineArt);
    });
}
BENCHMARK(BM_PicEdgeFrm_LineDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_PicEdgeFrm_EdgeDraw(benchmark::State& state) {
    PhotoPath();
    InWindow([&](PicEdgeFrm& f) {
        for (auto _ : state) Click(f.StartEdgeDetect);
    });
}
BENCHMARK(BM_PicEdgeFrm_EdgeDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_PicEdgeFrm_Lighter(benchmark::State& state) {
    PhotoPath();
    InWindow([&](PicEdgeFrm& f) {
        for (auto _ : state) Click(f.cmdFilter[0]);
    });
}
BENCHMARK(BM_PicEdgeFrm_Lighter)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_PicEdgeFrm_Darker(benchmark::State& state) {
    PhotoPath();
    InWindow([&](PicEdgeFrm& f) {
        for (auto _ : state) Click(f.cmdFilter[1]);
    });
}
BENCHMARK(BM_PicEdgeFrm_Darker)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole round: load the photo, Line Draw, hand it over into P2 (scaled).
static void BM_PicEdgeFrm_LoadAndHandOver(benchmark::State& state) {
    PhotoPath();
    for (auto _ : state) {
        const bool handed = InWindow([](PicEdgeFrm& f) { Click(f.StartLineArt); }, true);
        if (!handed || BackgroundImage.BackgroundWidth != kWidth) state.SkipWithError("nothing handed over");
    }
    state.counters["peak_MB"] = PeakMegabytes();
    BackgroundImage = {};
}
BENCHMARK(BM_PicEdgeFrm_LoadAndHandOver)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The scans alone, without the window, for comparison.
static void BM_mdlFilter_LineDrawColumns(benchmark::State& state) {
    const QImage src = Photo();
    QImage dest(src.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        dest.fill(Qt::white);
        for (int x = 0; x < kWidth; ++x) mdlFilter::LineDrawColumn(src, dest, x, {});
    }
}
BENCHMARK(BM_mdlFilter_LineDrawColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_mdlFilter_EdgeDrawColumns(benchmark::State& state) {
    const QImage src = Photo();
    QImage dest(src.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        dest.fill(Qt::white);
        for (int x = 1; x < kWidth; ++x) mdlFilter::EdgeDrawColumn(src, dest, x, {});
    }
}
BENCHMARK(BM_mdlFilter_EdgeDrawColumns)->Unit(benchmark::kMillisecond)->UseRealTime();
