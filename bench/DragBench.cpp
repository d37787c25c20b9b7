// The background picture stretched after a drag, and one step of a drag with
// its outline repainted.
#include "picture/BackgroundImage.h"
#include "picture/m_API.h"
#include "picture/m_CtrlDrag.h"
#include "platform/Surface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace {

QImage Photo(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) line[x] = qRgb((x * 7) & 255, (y * 5) & 255, ((x ^ y) * 3) & 255);
    }
    return img;
}

}  // namespace

// A 12-megapixel picture into an 800 x 600 picture box.
static void BM_RedrawBackgroundPicture(benchmark::State& state) {
    BackgroundImageData picture;
    picture.BackgroundDC = Photo(4000, 3000);
    picture.BackgroundWidth = 4000;
    picture.BackgroundHeight = 3000;
    QWidget top;
    top.resize(820, 620);
    auto* p2 = new Surface(&top);
    p2->setGeometry(10, 10, 800, 600);
    top.show();
    QApplication::processEvents();
    m_CtrlDrag::DragEnvironment environment;
    environment.PictureBox = p2;
    environment.Picture = &picture;
    m_API::EnableDragContainer(&top, false, std::nullopt, std::nullopt, nullptr, &environment);
    for (auto _ : state) m_CtrlDrag::RedrawBackgroundPicture(&top);
    m_API::ReleaseAllContainers();
}
BENCHMARK(BM_RedrawBackgroundPicture)->Unit(benchmark::kMillisecond);

// One mouse move of a resize drag on a 600 x 440 grid: the step itself and
// the repaint of the outline's old and new band.
static void BM_DragStep(benchmark::State& state) {
    QWidget top;
    top.setGeometry(0, 0, 700, 500);
    auto* p1 = new Surface(&top);
    p1->setGeometry(20, 20, 600, 440);
    p1->Cls();
    auto* p2 = new Surface(p1);
    p2->setGeometry(100, 80, 300, 200);
    top.show();
    QApplication::processEvents();
    m_API::EnableDragContainer(p1, true, true, false, nullptr);
    m_CtrlDrag::StartDrag(p1, p2, 8);
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        const QPoint local(300 + (i & 63), 250 + (i & 31));
        ++i;
        const QPoint global = p1->mapToGlobal(local);
        QCursor::setPos(global);
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(global), QPointF(global), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p1, &move);
        QApplication::processEvents();
    }
    m_CtrlDrag::AbortDrag(p1);
    m_API::ReleaseAllContainers();
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);
