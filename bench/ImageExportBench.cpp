// The picture on the grid saved as a picture (PNG at 4x, SVG), and Save with
// the background picture kept beside the document, against plain floors of
// the same run: a copy of the 4x picture's bytes, a copy of the 12-megapixel
// picture's bytes. Run with --benchmark_repetitions=5 for the min and median.
#include "BenchPictures.h"
#include "BenchSyncs.h"
#include "BenchTiming.h"
#include "core/DrawingMod.h"
#include "document/CoordinateDocument.h"
#include "document/FileIObas.h"
#include "document/ImageExport.h"
#include "picture/SidePicture.h"
#include "platform/AtomicFile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstring>
#include <vector>

namespace {

// The grid surface of a large main window: 1600 x 1000 pixels inside its border.
constexpr QSize kGrid(1600, 1000);
constexpr QSize kOuter(1604, 1004);

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

ImageExport::Scene SceneOf(const LineList& lines) {
    ImageExport::Scene s;
    s.size = kGrid;
    s.outerSize = kOuter;
    s.lines = &lines;
    s.pointColour = DrawingMod::RedrawColor;
    s.background = Qt::white;
    return s;
}

// 32767 points as plotted (a walk over the grid) in one line, or scattered
// over the whole grid (every segment crossing half of it), written as a
// file of state.range(0) times the grid's size.
void BM_ExportPng(benchmark::State& state) {
    const LineList lines = Picture(1, 32767, kOuter, state.range(1) != 0);
    const ImageExport::Scene scene = SceneOf(lines);
    ImageExport::Options o;
    o.scale = double(state.range(0));
    const QString path = Folder().filePath(QStringLiteral("export.png"));
    NoSyncs none;
    AtomicFile::Syncs::Install(&none);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray png = ImageExport::PngBytes(scene, o);
        if (png.isEmpty() || !FileIObas::WriteFileAtomically(path, png, nullptr)) state.SkipWithError("export failed");
        bytes = png.size();
    }
    AtomicFile::Syncs::Install(nullptr);
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_ExportPng)
    ->ArgNames({"scale", "scattered"})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Args({1, 0})
    ->Apply(WallMs);

void BM_ExportSvg(benchmark::State& state) {
    const LineList lines = Picture(1, 32767, kOuter, state.range(0) != 0);
    const ImageExport::Scene scene = SceneOf(lines);
    const QString path = Folder().filePath(QStringLiteral("export.svg"));
    NoSyncs none;
    AtomicFile::Syncs::Install(&none);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray svg = ImageExport::SvgBytes(scene, {});
        if (svg.isEmpty() || !FileIObas::WriteFileAtomically(path, svg, nullptr)) state.SkipWithError("export failed");
        bytes = svg.size();
    }
    AtomicFile::Syncs::Install(nullptr);
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_ExportSvg)->ArgName("scattered")->Arg(0)->Arg(1)->Apply(WallMs);

// The floor for the 4x export: one plain copy of the 4x picture's bytes
// (6400 x 4000 pixels of 4 bytes).
void BM_ExportFloor(benchmark::State& state) {
    const std::size_t bytes = std::size_t(kGrid.width()) * 4 * kGrid.height() * 4 * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ExportFloor)->Apply(WallMs);

// A Line Draw result: white with dark marks along the picture's edges.
QImage LineDrawing(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    quint32 seed = 99;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            if (((x / 25 + y / 31) % 7 == 0) || (seed >> 27) == 0) row[x] = qRgb(0, 0, 0);
        }
    }
    return img;
}

// Save as with the background picture kept beside the document: the side
// picture's PNG made, then document and picture written together, for a
// 4000 x 3000 Exact Copy of a photo (state.range(0) = 1) or a Line Draw
// result (0), with and without the flushes to the disk (state.range(1)).
void BM_SaveWithSidePicture(benchmark::State& state) {
    SidePicture::State side;
    side.image = state.range(0) != 0 ? Photo(4000, 3000) : LineDrawing(4000, 3000);
    side.place = {-40, 30, 80, 60};
    side.locked = true;
    const LineList lines = Picture(30, 3000, kOuter);
    const QString crd = Folder().filePath(QStringLiteral("save.crd"));
    const QString png = SidePicture::PathFor(crd);
    NoSyncs none;
    if (state.range(1) == 0) AtomicFile::Syncs::Install(&none);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray document = CoordinateDocument::Write(AxisTexts{}, lines, "21/12/2023");
        const QByteArray picture = SidePicture::Encode(side);
        if (picture.isEmpty() || !FileIObas::WriteFilesAtomically({{png, picture}, {crd, document}}, nullptr, nullptr))
            state.SkipWithError("save failed");
        bytes = picture.size();
    }
    AtomicFile::Syncs::Install(nullptr);
    state.counters["picture_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_SaveWithSidePicture)
    ->ArgNames({"photo", "syncs"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Apply(WallMs);

// The floor for the save: one plain copy of the 4000 x 3000 picture's bytes.
void BM_SaveFloor(benchmark::State& state) {
    const std::size_t bytes = std::size_t(4000) * 3000 * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SaveFloor)->Apply(WallMs);

}  // namespace
