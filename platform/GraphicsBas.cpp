#include "platform/GraphicsBas.h"

#include "platform/Surface.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace GraphicsBas {

namespace {

// Nearest whole number, halves to the even neighbour.
int RoundHalfEven(double v) {
    const double f = std::floor(v);
    const double frac = v - f;
    double r = f;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(f, 2.0) != 0)) r = f + 1;
    return int(r);
}

// Step colour i of n (m = n - 1) from c1 to c2 with whole-number arithmetic,
// each division truncated towards zero.
int StepComponent(int a, int b, qint64 i, qint64 m) {
    if (m == 0) return a / 2 + b / 2;
    return int(a + (qint64(b) - a) * i / m);
}

}  // namespace

QImage GradientImage(int w, int h, QColor c1, QColor c2, int direction) {
    if (w < 1 || h < 1 || direction < 0 || direction > 3) return QImage();
    QImage img(w, h, QImage::Format_RGB32);
    if (img.isNull()) return img;  // too large to allocate
    const qint64 n = direction == 0 ? w : direction == 1 ? h : qint64(w) + h - 1;
    const qint64 m = n - 1;
    std::vector<QRgb> steps(static_cast<std::size_t>(n));
    const int r1 = c1.red(), g1 = c1.green(), b1 = c1.blue();
    const int r2 = c2.red(), g2 = c2.green(), b2 = c2.blue();
    for (qint64 i = 0; i < n; ++i)
        steps[std::size_t(i)] =
            qRgb(StepComponent(r1, r2, i, m), StepComponent(g1, g2, i, m), StepComponent(b1, b2, i, m));
    // Every row is a run of consecutive step colours (or one colour for direction 1).
    const std::size_t rowBytes = std::size_t(w) * sizeof(QRgb);
    for (int r = 0; r < h; ++r) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(r));
        switch (direction) {
            case 0: std::memcpy(row, steps.data(), rowBytes); break;
            case 1: std::fill_n(row, w, steps[std::size_t(r)]); break;
            case 2: std::memcpy(row, steps.data() + r, rowBytes); break;
            case 3: std::memcpy(row, steps.data() + (h - 1 - r), rowBytes); break;
        }
    }
    return img;
}

void PaintGradient(Surface& dc, int x, int y, int w, int h, QColor c1, QColor c2, int direction) {
    const QImage img = GradientImage(w, h, c1, c2, direction);
    if (img.isNull()) return;
    dc.BlockCopy(x, y, w, h, img);
    dc.update();
}

void PaintGradient(QImage& dc, int x, int y, int w, int h, QColor c1, QColor c2, int direction) {
    const QImage img = GradientImage(w, h, c1, c2, direction);
    if (img.isNull() || dc.isNull()) return;
    QPainter p(&dc);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(x, y), img);
}

QList<BandFill> BandGradientFills(int outerWidth, int outerHeight, QColor c1, QColor c2, int layout) {
    const int bx = RoundHalfEven(outerWidth / 256.0);
    const int by = RoundHalfEven(outerHeight / 256.0);
    int right = outerWidth, bottom = outerHeight;
    // Steps are exact multiples of 1/256, so 256 of them land on colour 1 exactly.
    const double target[3] = {double(c1.red()), double(c1.green()), double(c1.blue())};
    double colour[3] = {double(c2.red()), double(c2.green()), double(c2.blue())};
    double step[3];
    for (int k = 0; k < 3; ++k) step[k] = (target[k] - colour[k]) / 256;
    auto current = [&] { return QColor(RoundHalfEven(colour[0]), RoundHalfEven(colour[1]), RoundHalfEven(colour[2])); };
    // left, top, right, bottom as the fills take them; a band may come out empty or inverted.
    auto band = [](int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); };
    QList<BandFill> fills;
    fills.reserve(2 * 257 + 1);
    for (int i = 0; i < 257; ++i) {
        const QColor c = current();
        switch (layout) {
            case 0:
                fills.append({band(0, bottom - by, right, bottom), c});
                fills.append({band(right - bx, 0, right, bottom), c});
                bottom -= by;
                right -= bx;
                break;
            case 1:
                fills.append({band(right - bx, 0, right, bottom), c});
                right -= bx;
                break;
            case 2:
                fills.append({band(0, bottom - by, right, bottom), c});
                bottom -= by;
                break;
            default: break;
        }
        for (int k = 0; k < 3; ++k)
            if (colour[k] != target[k]) colour[k] += step[k];
    }
    fills.append({band(0, 0, right, bottom), current()});
    return fills;
}

void PaintBandGradient(QWidget* window, QPainter* dc, QColor c1, QColor c2, int layout) {
    if (!window) return;
    const QSize outer = window->frameGeometry().size();
    const QList<BandFill> fills = BandGradientFills(outer.width(), outer.height(), c1, c2, layout);
    auto paintAll = [&](QPainter& p) {
        for (const BandFill& f : fills)
            if (!f.rect.isEmpty()) p.fillRect(f.rect, f.color);
    };
    if (dc) {
        paintAll(*dc);  // fillRect leaves the painter's pen, brush and state as they were
        return;
    }
    // The window's own drawing context: a surface's backing image, or the
    // widget itself while it handles a paint event.
    if (auto* surface = qobject_cast<Surface*>(window)) {
        paintAll(surface->Painter());
        surface->update();
        return;
    }
    QPainter own(window);
    if (own.isActive()) paintAll(own);
}

}  // namespace GraphicsBas
