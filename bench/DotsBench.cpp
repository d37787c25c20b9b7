// Dots from the picture: tracing and simplifying a 4000 x 3000 line-art
// picture as Line Draw leaves it (the final lines of "Create Lines"), with a
// plain copy of the same picture's pixels as the floor of the run.
#include "picture/mdlFilter.h"
#include "picture/mdlTrace.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Strokes, rings, filled shapes and specks in the mark grey on white, the
// way Line Draw leaves a drawing or a photo.
QImage LineArt(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QColor mark = QColor::fromRgb(mdlFilter::MarkColour);
    QRandomGenerator rng(18);
    const double s = w / 4000.0;
    auto at = [&] { return QPointF(rng.bounded(w), rng.bounded(h)); };
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 120; ++i) {
        p.setPen(QPen(mark, (3 + rng.bounded(4)) * s));
        const double r = (30 + rng.bounded(470)) * s;
        p.drawEllipse(at(), r, r * (0.5 + rng.bounded(1.0)));
    }
    for (int i = 0; i < 60; ++i) {
        p.setPen(QPen(mark, (3 + rng.bounded(6)) * s));
        QPolygonF line;
        for (int k = 0; k < 6; ++k) line << at();
        p.drawPolyline(line);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    for (int i = 0; i < 30; ++i) {
        const double r = (20 + rng.bounded(200)) * s;
        p.drawEllipse(at(), r, r * (0.3 + rng.bounded(1.0)));
    }
    for (int i = 0; i < 5000; ++i) p.drawRect(QRectF(at(), QSizeF(1 + rng.bounded(2), 1 + rng.bounded(2))));
    return img;
}

const QImage& Art4000() {
    static const QImage art = LineArt(4000, 3000);
    return art;
}

// The full picture handed over at 80 % of an 800 x 600 grid surface: 640 x 480.
mdlTrace::TraceOptions FinalOptions(mdlTrace::Shape shape) {
    mdlTrace::TraceOptions o;
    o.shape = shape;
    o.points = 150;
    o.unit = 4000.0 / 640;
    return o;
}

void BM_Dots_TraceLineArt(benchmark::State& state) {
    const QImage& art = Art4000();
    const auto o = FinalOptions(state.range(0) == 0 ? mdlTrace::Shape::Outline : mdlTrace::Shape::Centre);
    std::size_t lines = 0;
    for (auto _ : state) {
        const std::vector<mdlTrace::Polyline> traced = mdlTrace::TracePicture(art, o);
        lines = traced.size();
        benchmark::DoNotOptimize(traced.data());
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_Dots_TraceLineArt)->ArgName("centre")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A 4000 x 3000 photo handed over as it is (Exact Copy), traced from its
// edges with the threshold found automatically: outlines, centre lines.
void BM_Dots_TracePhotoEdges(benchmark::State& state) {
    static const QImage photo = [] {
        QImage img(4000, 3000, QImage::Format_RGB32);
        quint32 seed = 12345;
        for (int y = 0; y < img.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int grain = int(seed >> 28) - 8;
                const int shade = std::hypot(x - 2000.0, y - 1500.0) < 1100 ? 70 : 190;
                row[x] = qRgb(std::clamp(shade + x / 80 + grain, 0, 255), std::clamp(shade + grain, 0, 255),
                              std::clamp(shade + y / 60 + grain, 0, 255));
            }
        }
        return img;
    }();
    mdlTrace::TraceOptions o = FinalOptions(state.range(0) == 0 ? mdlTrace::Shape::Outline : mdlTrace::Shape::Centre);
    o.source = mdlTrace::Source::Edges;
    std::size_t lines = 0;
    for (auto _ : state) {
        const std::vector<mdlTrace::Polyline> traced = mdlTrace::TracePicture(photo, o);
        lines = traced.size();
        benchmark::DoNotOptimize(traced.data());
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_Dots_TracePhotoEdges)->ArgName("centre")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: copying the picture's 48 MB of pixels once.
void BM_Dots_FloorCopy4000x3000(benchmark::State& state) {
    const QImage& art = Art4000();
    std::vector<uchar> copy(std::size_t(art.sizeInBytes()));
    for (auto _ : state) {
        std::memcpy(copy.data(), art.constBits(), copy.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Dots_FloorCopy4000x3000)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- The window's preview ------------------------------------------------------

#include "core/DotsFrm.h"
#include "picture/HandOver.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>

namespace {

// A 1000 x 750 line-art picture handed over onto an 800 x 600 grid surface
// (80 %: 640 x 480), as marked pixels, and one move of a slider: the full
// picture's lines placed and simplified again (the points slider) or traced
// again (the smallest-part slider), off the window's thread, until the new
// draft is shown; or (held:1) only the window thread's part of the move,
// what the window is kept from other events for.
void BM_DotsFrm_PreviewAfterSliderMove(benchmark::State& state) {
    DotsInput in;
    in.picture = LineArt(1000, 750);
    const HandOver::Place place = HandOver::Geometry(1000, 750, 800, 600);
    in.box = QRectF(place.left, place.top, place.width, place.height);
    in.surfaceOuter = QSize(800, 600);
    in.choices.source = mdlTrace::Source::Marked;
    DotsFrm frm(in);
    if (state.range(0) == 1) frm.optTraceCentre->setChecked(true);
    QSlider* slider = state.range(1) == 0 ? frm.sldPoints : frm.sldSmallest;
    const int a = slider->value(), b = a + 1;
    const bool held = state.range(2) == 1;
    frm.show();
    frm.Draft();
    for (auto _ : state) {
        slider->setValue(slider->value() == a ? b : a);
        if (held) state.PauseTiming();
        frm.Draft();
        if (held) state.ResumeTiming();
    }
    state.counters["lines"] = double(frm.Draft().lines.size());
    frm.hide();
}
BENCHMARK(BM_DotsFrm_PreviewAfterSliderMove)
    ->ArgNames({"centre", "smallest", "held"})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({0, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// ---- The whole command in the main window ---------------------------------------

#include "core/MainFrm.h"
#include "model/PictureHistory.h"
#include "picture/BackgroundImage.h"
#include "platform/Prompt.h"
#include "tests/support/MainFrmControls.h"

#include <QPushButton>

namespace {

// Picture, Make Dots from Picture... on a 4000 x 3000 line-art picture handed
// over onto an 800 x 600 grid surface and locked: the window opened (its
// copies made and the first draft traced), Create Lines (the full picture
// traced), the lines added as one step and drawn. Undo between the runs is
// not timed.
void BM_MakeDots_CreateLinesInTheMainWindow(benchmark::State& state) {
    MainFrm w;
    const MainFrmControls ui(w);
    w.resize(1000, 700);
    w.show();
    ui.P1->resize(800, 600);
    TakeHandedOverPicture(*ui.P1, *ui.P2, Art4000());
    const int b = ui.P1->BorderWidth();
    w.Document().SetBackgroundPicture(Art4000(), ui.P2->geometry().translated(-b, -b));
    w.LockCommand();
    ScriptedPrompt prompt;
    const auto createLines = [](QDialog& d) {
        if (auto* button = d.findChild<QPushButton*>(QStringLiteral("cmdCreateLines"))) button->click();
    };
    int points = 0;
    for (auto _ : state) {
        prompt.QueueWindow(createLines);
        ui.mnuMakeDots->trigger();
        state.PauseTiming();
        points = w.Document().TotalPoints();
        if (points == 0) state.SkipWithError("no lines were made");
        w.mnuUndo_Click();
        prompt.Clear();
        state.ResumeTiming();
    }
    state.counters["points"] = double(points);
    w.hide();
}
BENCHMARK(BM_MakeDots_CreateLinesInTheMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
