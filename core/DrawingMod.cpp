#include "core/DrawingMod.h"

#include "core/CoordinateMapping.h"
#include "core/NumberText.h"
#include "platform/Surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace DrawingMod {

int RoundPixel(double v) {
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, -1.0e9, 1.0e9);
    const double f = std::floor(v);
    const double diff = v - f;
    double r = f;
    if (diff > 0.5)
        r = f + 1;
    else if (diff == 0.5)
        r = (std::fmod(f, 2.0) == 0) ? f : f + 1;
    return int(r);
}

QFont LabelFont(int weight, bool italic, bool underline, int height, int width, int escapement) {
    Q_UNUSED(escapement);
    struct Cached {
        int height = -1, width = -1;
        int pixelSize = 0, stretch = 100;
    };
    static Cached cache;
    QFont f(QStringLiteral("Ariel"));
    f.setStyleHint(QFont::SansSerif);
    if (weight > 0) f.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    f.setItalic(italic);
    f.setUnderline(underline);
    const int h = std::max(1, std::abs(height));
    if (cache.height != h || cache.width != width) {
        // A cell of h pixels (ascent plus descent), and the stretch that makes
        // the average character width the one asked for.
        QFont probe = f;
        probe.setPixelSize(h);
        const int cell = QFontMetrics(probe).height();
        int px = h;
        if (cell > 0 && cell != h) px = std::max(1, int(std::lround(double(h) * h / cell)));
        probe.setPixelSize(px);
        int stretch = 100;
        const int avg = QFontMetrics(probe).averageCharWidth();
        if (width > 0 && avg > 0) stretch = std::clamp(int(std::lround(100.0 * width / avg)), 1, 4000);
        cache = Cached{h, width, px, stretch};
    }
    f.setPixelSize(cache.pixelSize);
    f.setStretch(cache.stretch);
    return f;
}

int DrawGridLabel(Surface* dc, int x, int y, const QString& text, bool normal, const QColor& colour, int weight,
                  bool italic, bool underline, int height, int width, int escapement) {
    if (!dc) return 0;
    const QFont font = LabelFont(weight, italic, underline, height, width, escapement);
    if (normal) return dc->DrawText(x, y, text, font, colour) ? 1 : 0;
    // Disabled style: a white copy one pixel down and right under a grey one.
    dc->DrawText(x + 1, y + 1, text, font, QColor(255, 255, 255));
    return dc->DrawText(x, y, text, font, QColor(128, 128, 128)) ? 1 : 0;
}

void DrawAxisGrid(Surface& dc, QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax, bool keepContents) {
    if (!keepContents) dc.Cls();
    AxisRange range;
    range.Xmin = Xmin;
    range.Xmax = Xmax;
    range.Ymin = Ymin;
    range.Ymax = Ymax;
    const GridGeometry g = GridGeometryOf(range, outerSize);
    if (!g.valid) return;
    const float sx = g.sx, sy = g.sy;
    const int bottom = RoundPixel(double(g.H) + GridMargin);
    const int right = RoundPixel(double(g.W) + GridMargin);
    const int xUnits = RoundPixel(double(Xmax) - double(Xmin));
    const int yUnits = RoundPixel(double(Ymax) - double(Ymin));

    dc.SetPen(GridLineColor, 1);
    for (int i = 0; i <= xUnits; ++i) {
        const int x = RoundPixel(double(sx * float(i)) + GridMargin);
        dc.DrawLine(x, GridMargin, x, bottom);
    }
    for (int i = 0; i <= yUnits; ++i) {
        const int y = RoundPixel(double(sy * float(i)) + GridMargin);
        dc.DrawLine(GridMargin, y, right, y);
    }

    dc.SetPen(AxisColor, 2);
    const double yAxisX = double(sx) * std::fabs(double(Xmin));
    const double xAxisY = double(sy) * std::fabs(double(Ymax));
    const int x0 = RoundPixel(yAxisX + GridMargin);
    dc.DrawLine(x0, GridMargin, x0, bottom);
    const int y0 = RoundPixel(xAxisY + GridMargin);
    dc.DrawLine(GridMargin, y0, right, y0);

    for (const GridLabel& label : AxisLabels(outerSize, Xmin, Xmax, Ymin, Ymax))
        DrawGridLabel(&dc, label.x, label.y, label.text, true, LabelColor, 0, false, false, 16, 8, 0);
}

std::vector<GridLabel> AxisLabels(QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax) {
    std::vector<GridLabel> labels;
    AxisRange range;
    range.Xmin = Xmin;
    range.Xmax = Xmax;
    range.Ymin = Ymin;
    range.Ymax = Ymax;
    const GridGeometry g = GridGeometryOf(range, outerSize);
    if (!g.valid) return labels;
    const int xUnits = RoundPixel(double(Xmax) - double(Xmin));
    const int yUnits = RoundPixel(double(Ymax) - double(Ymin));
    // A step of 10 units below 5 pixels per unit, 5 below 20, else 2.
    auto stepFor = [](float scale) { return scale < 5 ? 10 : (scale < 20 ? 5 : 2); };
    const int yStep = stepFor(g.sy), xStep = stepFor(g.sx);
    const int labelX = RoundPixel(double(g.sx) * std::fabs(double(Xmin)));
    for (int t = 0; t <= yUnits; t += yStep)
        labels.push_back({labelX, RoundPixel(double(g.sy) * t + 10), NumberText(float(Ymax - float(t)))});
    const int labelY = RoundPixel(double(g.sy) * std::fabs(double(Ymax)) + GridMargin);
    for (int u = 0; u <= xUnits; u += xStep)
        labels.push_back({RoundPixel(double(g.sx) * u + 10), labelY, NumberText(float(Xmin + float(u)))});
    return labels;
}

namespace {

// The pixels of one point's circle, as the surface's ellipse draws them in
// its 6 x 6 box, kept per outline colour so that a full redraw writes them
// straight into the image's scan lines.
struct PointSprite {
    QRgb outline = 0;
    std::vector<std::array<int, 2>> at;  // offsets from the box's top-left corner
    std::vector<QRgb> colour;
};

const PointSprite& SpriteFor(const QColor& outline) {
    static std::vector<PointSprite> sprites;
    const QRgb key = outline.rgb();
    for (const PointSprite& s : sprites)
        if (s.outline == key) return s;
    // Draw the circle on two backgrounds; the pixels that agree are the drawn ones.
    constexpr int Size = 16, Left = 5;
    QImage drawn[2];
    const QColor backs[2] = {QColor(0, 0, 0), QColor(255, 255, 255)};
    for (int b = 0; b < 2; ++b) {
        Surface scratch;
        scratch.resize(Size, Size);
        scratch.SetBackColor(backs[b]);
        scratch.Cls();
        scratch.SetPen(outline, 1);
        scratch.SetFill(PointFillColor, Surface::FillStyle::Solid);
        scratch.DrawEllipse(Left, Left, Left + 6, Left + 6);
        drawn[b] = scratch.Image().copy();
    }
    PointSprite s;
    s.outline = key;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (drawn[0].pixel(x, y) == drawn[1].pixel(x, y)) {
                s.at.push_back({x - Left, y - Left});
                s.colour.push_back(drawn[0].pixel(x, y));
            }
    sprites.push_back(std::move(s));
    return sprites.back();
}

struct Box {
    int left, top;
};
Box PointBox(float x, float y) { return Box{RoundPixel(double(x) - 3), RoundPixel(double(y) - 3)}; }

void Stamp(uchar* bits, qsizetype bpl, int w, int h, const PointSprite& s, Box box) {
    const std::size_t n = s.at.size();
    if (box.left >= 0 && box.top >= 0 && box.left + 8 <= w && box.top + 8 <= h) {
        for (std::size_t i = 0; i < n; ++i)
            reinterpret_cast<QRgb*>(bits + (box.top + s.at[i][1]) * bpl)[box.left + s.at[i][0]] = s.colour[i];
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const int x = box.left + s.at[i][0], y = box.top + s.at[i][1];
        if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(bits + y * bpl)[x] = s.colour[i];
    }
}

int FixedDiv(int a, int b) {
    if (std::abs(a) > 0x7fff) return int(qint64(a) * (1 << 16) / b);
    return a * (1 << 16) / b;
}

// A one-pixel line between two pixels inside the image, both ends drawn,
// stepping exactly as the painter's cosmetic pen does (26.6 fixed-point
// ends with square caps, a 16.16 slope, the major axis one pixel a step).
void StraightLine(uchar* bits, qsizetype bpl, int X1, int Y1, int X2, int Y2, QRgb c) {
    auto put = [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * bpl)[x] = c; };
    if (X1 == X2 && Y1 == Y2) {
        put(X1, Y1);
        return;
    }
    int x1 = X1 * 64, y1 = Y1 * 64, x2 = X2 * 64, y2 = Y2 * 64;
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        if (y1 > y2) {
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        const int xinc = FixedDiv(x2 - x1, y2 - y1);
        int x = x1 * (1 << 10);
        y1 -= 32;
        x -= xinc >> 1;
        y2 += 32;
        int y = (y1 + 32) >> 6;
        const int ys = (y2 + 32) >> 6;
        const int round = xinc > 0 ? 32 : 0;
        if (y == ys) return;
        x += ((y * 64) + round - y1) * xinc >> 6;
        do {
            put(x >> 16, y);
            x += xinc;
        } while (++y < ys);
    } else {
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int yinc = FixedDiv(y2 - y1, x2 - x1);
        int y = y1 * (1 << 10);
        x1 -= 32;
        y -= yinc >> 1;
        x2 += 32;
        int x = (x1 + 32) >> 6;
        const int xs = (x2 + 32) >> 6;
        const int round = yinc > 0 ? 32 : 0;
        if (x == xs) return;
        y += ((x * 64) + round - x1) * yinc >> 6;
        do {
            put(x, y >> 16);
            y += yinc;
        } while (++x < xs);
    }
}

}  // namespace

void DrawPicturePoint(Surface& dc, float x, float y, const QColor& outline) {
    const Box b = PointBox(x, y);
    dc.SetPen(outline, 1);
    dc.SetFill(PointFillColor, Surface::FillStyle::Solid);
    dc.DrawEllipse(b.left, b.top, RoundPixel(double(x) + 3), RoundPixel(double(y) + 3));
}

void DrawSegment(Surface& dc, float x1, float y1, float x2, float y2, const QColor& colour) {
    dc.SetPen(colour, 1);
    dc.DrawLine(RoundPixel(x1), RoundPixel(y1), RoundPixel(x2), RoundPixel(y2));
}

int DrawLines(Surface& dc, const LineList& lines, const QColor& outline) {
    int count = 0;
    if (LineCount(lines) == 0) return 0;
    const PointSprite& sprite = SpriteFor(outline);
    QImage& img = dc.Image();
    if (img.isNull() || img.format() != QImage::Format_RGB32) {
        // Not the surface's usual image: draw through the surface.
        for (std::size_t k = 1; k < lines.size(); ++k) {
            const Line& ln = lines[k];
            for (int j = 1; j <= ln.Count(); ++j) {
                DrawPicturePoint(dc, ln.PixelX[j], ln.PixelY[j], outline);
                if (j > 1) DrawSegment(dc, ln.PixelX[j - 1], ln.PixelY[j - 1], ln.PixelX[j], ln.PixelY[j], outline);
                if (count < MaxPoints) ++count;
            }
        }
        return count;
    }
    // Circles and segments inside the image go straight into its scan lines;
    // a segment that leaves the image is clipped by the surface's painter,
    // which works on these same (already detached) bits.
    uchar* bits = img.bits();
    const qsizetype bpl = img.bytesPerLine();
    const int w = img.width(), h = img.height();
    const QRgb segment = outline.rgb();
    QPainter* painter = nullptr;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& ln = lines[k];
        const int n = ln.Count();
        int px = 0, py = 0;
        for (int j = 1; j <= n; ++j) {
            const float x = ln.PixelX[j], y = ln.PixelY[j];
            Stamp(bits, bpl, w, h, sprite, PointBox(x, y));
            const int ix = RoundPixel(x), iy = RoundPixel(y);
            if (j > 1) {
                const bool inside = px >= 0 && ix >= 0 && py >= 0 && iy >= 0 && px < w && ix < w && py < h && iy < h;
                if (inside) {
                    StraightLine(bits, bpl, px, py, ix, iy, segment);
                } else {
                    if (!painter) {
                        painter = &dc.Painter();
                        QPen pen(outline);
                        pen.setWidth(0);
                        painter->setPen(pen);
                    }
                    painter->drawLine(px, py, ix, iy);
                }
            }
            px = ix;
            py = iy;
            if (count < MaxPoints) ++count;
        }
    }
    return count;
}

void PlacePointsOnValues(LineList& lines, const AxisRange& range, QSize outerSize) {
    const GridGeometry g = GridGeometryOf(range, outerSize);
    if (!g.valid) return;
    // The same arithmetic as ValueToPixelText; the text round trip is taken
    // only where a 64-bit result lies so near the middle between two floats
    // that its 15-digit text could round the other way.
    auto toFloat = [](double v) {
        const float f = float(v);
        const float next = std::nextafter(f, v > double(f) ? INFINITY : -INFINITY);
        const double half = std::fabs(double(next) - double(f)) / 2;
        if (std::fabs(std::fabs(v - double(f)) - half) > std::fabs(v) * 1e-13) return f;
        float r = f;
        ParseNumber(NumberText(v), r);
        return r;
    };
    for (std::size_t k = 1; k < lines.size(); ++k) {
        Line& ln = lines[k];
        for (int j = 1; j <= ln.Count(); ++j) {
            const double px = (double(ln.ValueX[j]) - double(range.Xmin)) * double(g.sx) + GridMargin;
            const double py = (double(range.Ymax) - double(ln.ValueY[j])) * double(g.sy) + GridMargin;
            if (!std::isfinite(px) || !std::isfinite(py)) continue;
            ln.PixelX[j] = toFloat(px);
            ln.PixelY[j] = toFloat(py);
        }
    }
}

}  // namespace DrawingMod
