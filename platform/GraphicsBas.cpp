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

namespace {

// Writes the w x h gradient with its top left at (x, y) into a 32-bit image,
// clipped to the image: the pixels GradientImage has, copied. Only the step
// colours that land on the image are worked out.
void WriteGradient(QImage& img, int x, int y, int w, int h, QColor c1, QColor c2, int direction) {
    if (w < 1 || h < 1 || direction < 0 || direction > 3 || img.isNull()) return;
    const qint64 cBegin = std::max<qint64>(0, -qint64(x)), cEnd = std::min<qint64>(w, qint64(img.width()) - x);
    const qint64 rBegin = std::max<qint64>(0, -qint64(y)), rEnd = std::min<qint64>(h, qint64(img.height()) - y);
    if (cBegin >= cEnd || rBegin >= rEnd) return;
    const qint64 n = direction == 0 ? w : direction == 1 ? h : qint64(w) + h - 1;
    const qint64 m = n - 1;
    // The step index of row r, column c: c, r, r + c or (h - 1 - r) + c.
    qint64 lo = 0, hi = 0;
    switch (direction) {
        case 0: lo = cBegin; hi = cEnd - 1; break;
        case 1: lo = rBegin; hi = rEnd - 1; break;
        case 2: lo = rBegin + cBegin; hi = (rEnd - 1) + (cEnd - 1); break;
        default: lo = (h - rEnd) + cBegin; hi = (h - 1 - rBegin) + (cEnd - 1); break;
    }
    std::vector<QRgb> steps(static_cast<std::size_t>(hi - lo + 1));
    const int ra = c1.red(), ga = c1.green(), ba = c1.blue();
    const int rb = c2.red(), gb = c2.green(), bb = c2.blue();
    for (qint64 i = lo; i <= hi; ++i)
        steps[std::size_t(i - lo)] =
            qRgb(StepComponent(ra, rb, i, m), StepComponent(ga, gb, i, m), StepComponent(ba, bb, i, m));
    const qint64 cols = cEnd - cBegin;
    const std::size_t rowBytes = std::size_t(cols) * sizeof(QRgb);
    for (qint64 r = rBegin; r < rEnd; ++r) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(int(y + r))) + (x + cBegin);
        switch (direction) {
            case 0: std::memcpy(row, steps.data() + (cBegin - lo), rowBytes); break;
            case 1: std::fill_n(row, cols, steps[std::size_t(r - lo)]); break;
            case 2: std::memcpy(row, steps.data() + (r + cBegin - lo), rowBytes); break;
            default: std::memcpy(row, steps.data() + ((h - 1 - r) + cBegin - lo), rowBytes); break;
        }
    }
}

// Formats whose pixels an opaque QRgb is, as a copy with the painter would leave it.
bool TakesRgbDirectly(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QImage GradientImage(int w, int h, QColor c1, QColor c2, int direction) {
    if (w < 1 || h < 1 || direction < 0 || direction > 3) return QImage();
    QImage img(w, h, QImage::Format_RGB32);
    if (img.isNull()) return img;  // too large to allocate
    WriteGradient(img, 0, 0, w, h, c1, c2, direction);
    return img;
}

void PaintGradient(Surface& dc, int x, int y, int w, int h, QColor c1, QColor c2, int direction) {
    if (w < 1 || h < 1 || direction < 0 || direction > 3) return;
    // Straight into the surface's image: no gradient image of the whole
    // window is made and copied (at start and at every resize).
    if (QImage& img = dc.Image(); TakesRgbDirectly(img.format())) {
        WriteGradient(img, x, y, w, h, c1, c2, direction);
        dc.update();
        return;
    }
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
