// Saving and opening the largest coordinate documents: 32767 points as 32767
// lines of one point, or as one line of 32767 points; and a tenth of that,
// to see that the cost grows linearly. Saves are timed with and without the
// flushes to the disk that make them last (the settings file's too). The
// floors: for an open, reading the same file, splitting its lines and
// finding its keys; for a save, the same bytes written over a file in place.
#include "store/IniFile.h"
#include "store/REGbas.h"
#include "core/MainFrm.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "BenchSyncs.h"
#include "BenchTiming.h"
#include "model/CoordinateMapping.h"
#include "model/PictureModel.h"
#include "document/CoordinateDocument.h"
#include "document/CoordinateListing.h"
#include "document/FileIObas.h"
#include "platform/AtomicFile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

// state.range(0): points in all; state.range(1): 1 = one point per line, 0 = one line.
LineList BenchLines(int points, bool onePerLine) {
    LineList lines = EmptyLines();
    if (!onePerLine) lines.push_back(Line{});
    for (int i = 0; i < points; ++i) {
        if (onePerLine) lines.push_back(Line{});
        const float x = float((i * 37) % 2001 - 1000) / 20.0f;
        const float y = float((i * 91) % 2001 - 1000) / 20.0f + 0.05f;
        lines.back().AddPoint(0, 0, x, y);
    }
    return lines;
}

QTemporaryDir& BenchFolder() {
    static QTemporaryDir dir;
    return dir;
}

// The document of BenchLines, written once for the open cases.
QString OpenDocumentPath(int points, bool onePerLine) {
    const QString path = BenchFolder().filePath(QStringLiteral("open-%1-%2.crd").arg(points).arg(onePerLine));
    if (!QFile::exists(path))
        FileIObas::WriteFileAtomically(
            path, CoordinateDocument::Write(AxisTexts{}, BenchLines(points, onePerLine), "21/12/2023"), nullptr);
    return path;
}

void BM_DocumentOpen(benchmark::State& state) {
    const int points = int(state.range(0));
    const QString path = OpenDocumentPath(points, state.range(1) != 0);
    CoordinateDocument::Contents c;
    for (auto _ : state) {
        // Each open reads and parses the file afresh. Dropping the last parse
        // and the last picture read is not part of an open.
        state.PauseTiming();
        IniFile::ClearCache();
        c = CoordinateDocument::Contents{};
        state.ResumeTiming();
        c = CoordinateDocument::Read(path);
        PlacePointsOnValues(c.lines, AxisRange{}, QSize(540, 440), WithoutScale::GridCorner);
        benchmark::DoNotOptimize(c.lines.data());
    }
    if (TotalPoints(c.lines) != points) state.SkipWithError("points lost");
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_DocumentOpen)
    ->ArgNames({"points", "onePerLine"})
    ->Args({3277, 1})
    ->Args({32767, 1})
    ->Args({3277, 0})
    ->Args({32767, 0})
    ->Apply(WallMs);

// The floor for an open: the same file read, split into its lines, and on
// each line the "=" of its key found, with nothing kept.
void BM_DocumentOpenFloor(benchmark::State& state) {
    const QString path = OpenDocumentPath(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("no file");
        const QByteArray bytes = f.readAll();
        const char* d = bytes.constData();
        const char* const end = d + bytes.size();
        qsizetype keys = 0, nameBytes = 0;
        while (d < end) {
            const char* lineEnd = static_cast<const char*>(std::memchr(d, '\n', std::size_t(end - d)));
            if (!lineEnd) lineEnd = end;
            if (const void* eq = std::memchr(d, '=', std::size_t(lineEnd - d))) {
                ++keys;
                nameBytes += static_cast<const char*>(eq) - d;
            }
            d = lineEnd + 1;
        }
        benchmark::DoNotOptimize(keys);
        benchmark::DoNotOptimize(nameBytes);
    }
}
BENCHMARK(BM_DocumentOpenFloor)
    ->ArgNames({"points", "onePerLine"})
    ->Args({32767, 1})
    ->Args({32767, 0})
    ->Apply(WallMs);

// state.range(2): 1 = with the flushes of the new file and its folder, as
// the program saves; 0 = without them (the rest of the save on its own).
void BM_DocumentSave(benchmark::State& state) {
    const int points = int(state.range(0));
    const LineList lines = BenchLines(points, state.range(1) != 0);
    const QString path = BenchFolder().filePath(QStringLiteral("save.crd"));
    NoSyncs none;
    if (state.range(2) == 0) AtomicFile::Syncs::Install(&none);
    for (auto _ : state) {
        const QByteArray bytes = CoordinateDocument::Write(AxisTexts{}, lines, "21/12/2023");
        if (!FileIObas::WriteFileAtomically(path, bytes, nullptr)) state.SkipWithError("write failed");
    }
    AtomicFile::Syncs::Install(nullptr);
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_DocumentSave)
    ->ArgNames({"points", "onePerLine", "syncs"})
    ->Args({32767, 1, 1})
    ->Args({32767, 1, 0})
    ->Args({32767, 0, 1})
    ->Args({32767, 0, 0})
    ->Apply(WallMs);

// The document's bytes made from the picture, nothing written: the part of
// a save that is the program's own.
void BM_DocumentWrite(benchmark::State& state) {
    const LineList lines = BenchLines(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(CoordinateDocument::Write(AxisTexts{}, lines, "21/12/2023"));
}
BENCHMARK(BM_DocumentWrite)->ArgNames({"points", "onePerLine"})->Args({32767, 1})->Args({32767, 0})->Apply(WallMs);

// The floor for the saves: the same bytes written over a file in place,
// without a new file, a rename or a flush.
void BM_DocumentSaveFloor(benchmark::State& state) {
    const QByteArray bytes =
        CoordinateDocument::Write(AxisTexts{}, BenchLines(int(state.range(0)), state.range(1) != 0), "21/12/2023");
    const QString path = BenchFolder().filePath(QStringLiteral("floor.crd"));
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_DocumentSaveFloor)
    ->ArgNames({"points", "onePerLine"})
    ->Args({32767, 1})
    ->Args({32767, 0})
    ->Apply(WallMs);

// The settings window's store: the five keys of the settings file, each
// written through WriteIniValue (a whole file replaced per key), with and
// without the flushes (state.range(0)).
void BM_SettingsSave(benchmark::State& state) {
    const QString path = BenchFolder().filePath(QStringLiteral("Dotwise.ini"));
    NoSyncs none;
    if (state.range(0) == 0) AtomicFile::Syncs::Install(&none);
    const QString section = QStringLiteral("Settings");
    for (auto _ : state) {
        for (const char* key : {"PointTolerance", "Xmax", "Xmin", "Ymax", "Ymin"})
            if (REGbas::WriteIniValue(section, QString::fromLatin1(key), QStringLiteral("-50"), path) !=
                QStringLiteral("1"))
                state.SkipWithError("write failed");
    }
    AtomicFile::Syncs::Install(nullptr);
}
BENCHMARK(BM_SettingsSave)->ArgName("syncs")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_CoordinatesString(benchmark::State& state) {
    const LineList lines = BenchLines(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(CoordinateListing::CoordinatesString(AxisTexts{}, lines));
}
BENCHMARK(BM_CoordinatesString)
    ->ArgNames({"points", "onePerLine"})
    ->Args({32767, 1})
    ->Args({32767, 0})
    ->Unit(benchmark::kMillisecond);

// File, Open... in the main window as the user sees it: reset, read, list
// the lines, fill the point list and redraw all points.
void BM_MainFrmOpen(benchmark::State& state) {
    const int points = int(state.range(0));
    const bool onePerLine = state.range(1) != 0;
    const QString path = BenchFolder().filePath(QStringLiteral("frm-%1-%2.crd").arg(points).arg(onePerLine));
    FileIObas::WriteFileAtomically(
        path, CoordinateDocument::Write(AxisTexts{}, BenchLines(points, onePerLine), "21/12/2023"), nullptr);
    ScriptedPrompt prompt;
    MainFrm w;
    w.resize(1200, 900);
    w.show();
    for (auto _ : state) {
        state.PauseTiming();
        IniFile::ClearCache();
        prompt.QueueFile(path);
        state.ResumeTiming();
        w.mnuFileOpen_Click();
    }
    if (TotalPoints(w.Document().Lines()) != points || !prompt.Messages().isEmpty()) state.SkipWithError("not opened");
}
BENCHMARK(BM_MainFrmOpen)
    ->ArgNames({"points", "onePerLine"})
    ->Args({32767, 1})
    ->Args({32767, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
