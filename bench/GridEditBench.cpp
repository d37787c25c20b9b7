// One step of a point dragged on the grid of the main window: the pointer's
// move, the point and its two segments drawn again over the grid as it
// shows without them, and the repaint of what changed.
#include "BenchPictures.h"
#include "tests/support/MainFrmControls.h"
#include "core/GridEditor.h"
#include "core/MainFrm.h"
#include "model/CoordinatesMod.h"
#include "platform/Surface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace {

void SendMouse(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF global = to->mapToGlobal(at);
    QMouseEvent e(type, at, global, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &e);
}

// A picture of 32767 points in one line on a 1600 x 1000 grid surface, its
// middle point carried around by the mouse; scattered: every segment
// crosses half the surface, so each step redraws long segments.
void BM_GridDragStep(benchmark::State& state) {
    CoordinatesMod::Settings settings;
    settings.PointTolerance = 2;
    MainFrm win(settings);
    win.resize(1600 + 189 + 40, 1000 + 56 + 40);
    win.move(0, 0);
    win.show();
    QApplication::processEvents();  // the window's own layout first
    const MainFrmControls ui(win);
    ui.P1->resize(1600, 1000);
    QApplication::processEvents();
    // The window keeps within the screen: on one smaller than it, part of
    // the grid lies outside and is never painted (see the README's Performance
    // for a screen that holds it).
    if (ui.P1->size() != QSize(1600, 1000)) state.SkipWithError("the grid surface is not 1600 x 1000 pixels");
    state.counters["window_fits"] = win.screen()->availableGeometry().contains(win.frameGeometry());
    win.Document().ReplaceLines(Picture(1, MaxPoints, ui.P1->OuterSize(), state.range(0) != 0));
    win.FillLineList();
    win.SelectLine(0);
    win.RedrawCoordinates();
    QApplication::processEvents();
    const Line& line = win.Document().Lines()[1];
    const int b = ui.P1->BorderWidth();
    const QPointF point(line.PixelX[MaxPoints / 2] + b, line.PixelY[MaxPoints / 2] + b);
    SendMouse(ui.P1, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    if (!win.findChild<GridEditor*>()->Dragging()) state.SkipWithError("the press did not pick the point up");
    int i = 0;
    for (auto _ : state) {
        ++i;
        SendMouse(ui.P1, QEvent::MouseMove, point + QPointF((i * 7) % 61 - 30, (i * 5) % 41 - 20), Qt::NoButton,
                  Qt::LeftButton);
        QApplication::processEvents();  // the repaint of the part that changed
    }
    state.counters["grid_width"] = ui.P1->width();
    state.counters["grid_height"] = ui.P1->height();
    SendMouse(ui.P1, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
}
BENCHMARK(BM_GridDragStep)
    ->ArgName("scattered")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->ComputeStatistics("min", [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
    });

}  // namespace
