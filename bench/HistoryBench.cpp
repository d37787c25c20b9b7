// Never losing work, timed: a plotting click while the undo history and the
// recovery file keep up with every point; Undo and Redo of the steps that end
// in Redraw Coordinates on the largest picture; the recovery file's write of
// the largest picture, with the part of it that runs on the window's thread.
#include "BenchPictures.h"
#include "BenchSyncs.h"
#include "BenchTiming.h"
#include "core/MainFrm.h"
#include "document/CoordinateDocument.h"
#include "document/Recovery.h"
#include "model/CoordinatesMod.h"
#include "model/PictureDocument.h"
#include "model/PictureHistory.h"
#include "model/PictureSteps.h"
#include "platform/Surface.h"
#include "tests/support/MainFrmControls.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>
#include <random>

namespace {

constexpr int MostPoints = 32767;

// A shown main window whose grid surface is 1600 x 1000 outer pixels, on the
// axis -50 to 50, points snapped to whole numbers.
std::unique_ptr<MainFrm> BenchWindow() {
    CoordinatesMod::Settings settings;
    settings.PointTolerance = 2;
    auto win = std::make_unique<MainFrm>(settings);
    win->resize(1600 + 189 + 40, 1000 + 56 + 40);
    win->show();
    const MainFrmControls ui(*win);
    ui.P1->resize(1600, 1000);
    const AxisTexts axis;
    const QString texts[4] = {axis.Xmin, axis.Ymin, axis.Xmax, axis.Ymax};
    for (int i = 0; i < 4; ++i) ui.Text1[i]->setText(texts[i]);
    return win;
}

QTemporaryDir& RecoveryFolder() {
    static QTemporaryDir dir;
    return dir;
}

// One plotting click on a picture of 30000 points that were all plotted by
// clicks, so the history holds 30000 steps, with the recovery file kept as
// the program keeps it (each click schedules its write; the write itself
// runs later, on its own thread). The current line holds 1 point or all 30000.
// Budget: 0.1 ms a click.
void BM_PlottingClickWithHistory(benchmark::State& state) {
    auto win = BenchWindow();
    RecoveryWriter recovery(win->Document(), RecoveryFolder().path());
    const int lines = state.range(0) != 0 ? 1 : 30;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> px(20, 1580), py(20, 980);
    for (int k = 0; k < lines; ++k) {
        win->Command4_Click();  // Start Plotting
        for (int i = 0; i < 30000 / lines; ++i) win->P1_MouseDown(1, 0, px(rng), py(rng));
        if (k + 1 < lines) win->Command4_Click();  // Stop Plotting
    }
    if (state.range(0) == 0) {
        // The 30 lines done, a new one of 1 point is plotted on.
        win->Command4_Click();
        win->Command4_Click();
        win->P1_MouseDown(1, 0, px(rng), py(rng));
    }
    const int steps = win->History().Count();
    for (auto _ : state) win->P1_MouseDown(1, 0, px(rng), py(rng));
    state.counters["steps_before"] = double(steps);
    state.counters["points_at_end"] = double(win->Document().TotalPoints());
    recovery.Finish();
}
BENCHMARK(BM_PlottingClickWithHistory)
    ->ArgName("oneLine")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(WithMin);

// Undo (redo:0) or Redo (redo:1) of a step that ends in Redraw Coordinates,
// on 32767 points in 300 lines: Remove Coordinate of a point of the first
// line (step:0) and Remove Line of the first line (step:1). Each undo puts
// the point or the line back and redraws every point, as the step's own
// command redraws; the redo between two undos is not timed. Budget: 40 ms.
void BM_UndoRedrawStep(benchmark::State& state) {
    auto win = BenchWindow();
    const MainFrmControls ui(*win);
    win->Document().ReplaceLines(Picture(300, MostPoints, ui.P1->OuterSize()));
    win->FillLineList();
    win->RedrawCoordinates();
    win->SelectLine(0);
    if (state.range(0) == 0) {
        ui.cl1->setCurrentRow(5);
        win->cl1_Click();
        win->cmd1_Click();  // Remove Coordinate
    } else {
        // Remove Line without its question: the step it pushes, and its redraw.
        win->History().Push(new RemoveLineStep(win->Document(), 1));
        win->FillLineList();
        win->SelectLine(0);
        win->RedrawCoordinates();
    }
    if (win->History().Count() != 1) state.SkipWithError("no step to undo");
    const bool redo = state.range(1) != 0;
    if (redo) win->mnuUndo_Click();
    for (auto _ : state) {
        if (redo) {
            win->mnuRedo_Click();
        } else {
            win->mnuUndo_Click();
        }
        state.PauseTiming();
        if (redo) {
            win->mnuUndo_Click();
        } else {
            win->mnuRedo_Click();
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(ui.P1->Image().constBits());
    }
    state.counters["points"] = double(win->Document().TotalPoints());
}
BENCHMARK(BM_UndoRedrawStep)
    ->ArgNames({"step", "redo"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Apply(WallMs);

// The recovery file of 32767 points (in 300 lines, or in 32767 lines of one
// point) written as the program writes it: a change, the snapshot taken on
// the window's thread when the write is due, the document made and written
// atomically on the writer's thread, until that thread is idle again. With
// syncs:0 the two flushes to the disk do nothing. Budget: 15 ms, of which
// the window's thread does only the snapshot (BM_RecoverySnapshot).
void BM_RecoveryWrite(benchmark::State& state) {
    PictureDocument doc;
    const int lines = state.range(0) != 0 ? MostPoints : 300;
    doc.ReplaceLines(Picture(lines, MostPoints, QSize(1600, 1000)));
    doc.MarkUnsaved();
    NoSyncs none;
    if (state.range(1) == 0) AtomicFile::Syncs::Install(&none);
    RecoveryWriter recovery(doc, RecoveryFolder().path());
    recovery.SetDelays(0, 0);
    float y = 1;
    for (auto _ : state) {
        // A change (one value edited back and forth), due at once.
        doc.EditPoint(1, 1, 1, y = -y);
        while (recovery.WriteScheduled()) QCoreApplication::processEvents();
        recovery.WaitUntilIdle();
    }
    if (!recovery.LastError().isEmpty() || !QFile::exists(recovery.FilePath()))
        state.SkipWithError("the recovery file was not written");
    recovery.Finish();
    AtomicFile::Syncs::Install(nullptr);
    state.SetItemsProcessed(state.iterations() * MostPoints);
}
BENCHMARK(BM_RecoveryWrite)
    ->ArgNames({"onePerLine", "syncs"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Apply(WallMs);

// The part of the recovery write that runs on the window's thread: the
// picture's values copied flat for the writer's thread.
void BM_RecoverySnapshot(benchmark::State& state) {
    PictureDocument doc;
    doc.ReplaceLines(Picture(state.range(0) != 0 ? MostPoints : 300, MostPoints, QSize(1600, 1000)));
    for (auto _ : state) benchmark::DoNotOptimize(doc.Values());
}
BENCHMARK(BM_RecoverySnapshot)
    ->ArgName("onePerLine")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(WithMin);

// The floor for the recovery write: the same file's bytes written over a
// file in place, without a new file, a rename or a flush.
void BM_RecoveryWriteFloor(benchmark::State& state) {
    const LineList lines = Picture(state.range(0) != 0 ? MostPoints : 300, MostPoints, QSize(1600, 1000));
    const QByteArray date =
        CoordinateDocument::DateText(QDate::currentDate(), CoordinateDocument::SystemDateSeparator());
    const QByteArray bytes = CoordinateDocument::Write(AxisTexts{}, lines, date);
    const QString path = RecoveryFolder().filePath(QStringLiteral("floor.crd"));
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_RecoveryWriteFloor)->ArgName("onePerLine")->Arg(0)->Arg(1)->Apply(WallMs);

}  // namespace
