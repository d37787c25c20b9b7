#include "core/DrawingMod.h"

#include "model/CoordinateMapping.h"
#include "model/LineStyles.h"
#include "model/NumberText.h"
#include "platform/Parallel.h"
#include "platform/Surface.h"
#include "platform/ThinLine.h"

#include <QFontMetrics>
#include <QPolygonF>
#include <QPainter>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace DrawingMod {

int DrawGridLabel(Surface* dc, int x, int y, const QString& text, bool normal, const QColor& colour, int weight,
                  bool italic, bool underline, int height, int width, int escapement) {
    if (!dc) return 0;
    const QFont font = LabelFont(weight, italic, underline, height, width, escapement);
    if (normal) return dc->DrawText(x, y, text, font, colour) ? 1 : 0;
    // Disabled style: a white copy one pixel down and right under a grey one.
    dc->DrawText(x + 1, y + 1, text, font, QColor(255, 255, 255));
    return dc->DrawText(x, y, text, font, QColor(128, 128, 128)) ? 1 : 0;
}

namespace {

// The grid as last drawn on a plain surface, with what it was drawn for: a
// redraw of the same grid on a plain surface copies it instead of drawing
// its lines and labels again.
struct DrawnGrid {
    QSize outerSize;
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    QRgb back = 0;
    QImage image;
    bool Fits(const QImage& img, QSize outer, float x0, float x1, float y0, float y1, QRgb backColor) const {
        return !image.isNull() && image.size() == img.size() && image.format() == img.format() &&
               image.bytesPerLine() == img.bytesPerLine() && outerSize == outer && Xmin == x0 && Xmax == x1 &&
               Ymin == y0 && Ymax == y1 && back == backColor;
    }
};
DrawnGrid& LastGrid() {
    static DrawnGrid grid;
    return grid;
}

void DrawGridLines(Surface& dc, QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax);

// The labels' cell height and average character width, in pixels.
constexpr int LabelHeight = 16, LabelWidth = 8;

}  // namespace

void PrepareGridLabelFont() { LabelFont(0, false, false, LabelHeight, LabelWidth, 0); }

void DrawAxisGrid(Surface& dc, QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax, bool keepContents) {
    if (!keepContents) dc.Cls();
    if (!dc.IsPlain()) {
        DrawGridLines(dc, outerSize, Xmin, Xmax, Ymin, Ymax);
        return;
    }
    const QRgb back = dc.BackColor().rgb();
    DrawnGrid& last = LastGrid();
    QImage& img = dc.Image();
    if (last.Fits(img, outerSize, Xmin, Xmax, Ymin, Ymax, back)) {
        std::memcpy(img.bits(), last.image.constBits(), std::size_t(img.sizeInBytes()));
        return;
    }
    DrawGridLines(dc, outerSize, Xmin, Xmax, Ymin, Ymax);
    last.image = QImage();  // frees the old grid before the copy of the new one
    last.image = dc.Image().copy();
    last.outerSize = outerSize;
    last.Xmin = Xmin;
    last.Xmax = Xmax;
    last.Ymin = Ymin;
    last.Ymax = Ymax;
    last.back = back;
}

namespace {

void DrawGridLines(Surface& dc, QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax) {
    const GridLines g = GridLinesOf(outerSize, Xmin, Xmax, Ymin, Ymax);
    if (!g.valid) return;
    // The one-pixel lines straight into the image, with the pen's pixels: a
    // painter's line costs as much as a whole row of the image.
    dc.SetPen(GridLineColor, 1);
    for (int i = 0; i < g.xLines; ++i) dc.DrawClippedLine(g.X(i), g.top, g.X(i), g.bottom);
    for (int i = 0; i < g.yLines; ++i) dc.DrawClippedLine(g.left, g.Y(i), g.right, g.Y(i));

    dc.SetPen(AxisColor, 2);
    dc.DrawLine(g.yAxisX, g.top, g.yAxisX, g.bottom);
    dc.DrawLine(g.left, g.xAxisY, g.right, g.xAxisY);

    for (const GridLabel& label : AxisLabels(outerSize, Xmin, Xmax, Ymin, Ymax))
        DrawGridLabel(&dc, label.x, label.y, label.text, true, LabelColor, 0, false, false, LabelHeight, LabelWidth, 0);
}

}  // namespace

namespace {

// The pixels of one point's circle, as the surface's ellipse draws them in
// its 6 x 6 box, kept per outline colour so that a full redraw writes them
// straight into the image's scan lines.
struct PointSprite {
    QRgb outline = 0;
    std::vector<std::array<int, 2>> at;  // offsets from the box's top-left corner
    std::vector<QRgb> colour;
    int left = 0, right = 0, top = 0, bottom = 0;  // extent of the offsets, right and bottom excluded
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
    for (const auto& at : s.at) {
        s.left = std::min(s.left, at[0]);
        s.right = std::max(s.right, at[0] + 1);
        s.top = std::min(s.top, at[1]);
        s.bottom = std::max(s.bottom, at[1] + 1);
    }
    sprites.push_back(std::move(s));
    return sprites.back();
}

struct Box {
    int left, top;
};
Box CornerOf(float x, float y) { return Box{RoundPixel(double(x) - 3), RoundPixel(double(y) - 3)}; }

// The circle's pixels in rows top..bottom - 1 (within the image).
void Stamp(uchar* bits, qsizetype bpl, int w, int top, int bottom, const PointSprite& s, Box box) {
    const std::size_t n = s.at.size();
    if (box.left + s.left >= 0 && box.top + s.top >= top && box.left + s.right <= w && box.top + s.bottom <= bottom) {
        for (std::size_t i = 0; i < n; ++i)
            reinterpret_cast<QRgb*>(bits + (box.top + s.at[i][1]) * bpl)[box.left + s.at[i][0]] = s.colour[i];
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const int x = box.left + s.at[i][0], y = box.top + s.at[i][1];
        if (x >= 0 && y >= top && x < w && y < bottom) reinterpret_cast<QRgb*>(bits + y * bpl)[x] = s.colour[i];
    }
}

// A point as the full redraw draws it: its whole-pixel position, the corner
// of its circle's box, and whether it begins its line (no segment to it).
struct DrawPoint {
    float x = 0, y = 0;  // DrawingPixel of the position (whole, or NaN)
    Box box{0, 0};
    bool first = false;
    std::uint8_t colour = 0;  // its line's entry in the palette (0: the outline given)
};

// The circles and the segments' colours the full redraw draws with: entry 0
// the outline given, entry i the line colour i.
struct Palette {
    std::vector<PointSprite> sprites;
    std::vector<QRgb> segments;
};

// The circles and segments of the picture in drawing order, written into
// rows top..bottom - 1 only. Each band of rows takes every circle and segment
// that reaches it in order, so every pixel ends as the last one that covers
// it left it, whichever band and thread draws it.
void DrawBand(const std::vector<DrawPoint>& points, QSize size, uchar* bits, qsizetype bpl, int top, int bottom,
              const Palette& palette) {
    const int w = size.width();
    const float ftop = float(top), fbottom = float(bottom);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const DrawPoint& p = points[i];
        const PointSprite& sprite = palette.sprites[p.colour];
        const QRgb segment = palette.segments[p.colour];
        if (!std::isnan(p.x) && !std::isnan(p.y) && p.box.top + sprite.bottom > top && p.box.top + sprite.top < bottom &&
            p.box.left + sprite.right > 0 && p.box.left + sprite.left < w)
            Stamp(bits, bpl, w, top, bottom, sprite, p.box);
        if (p.first) continue;
        const DrawPoint& q = points[i - 1];
        // A segment's rows lie within a pixel of its ends' rows.
        if (std::max(p.y, q.y) + 2 < ftop || std::min(p.y, q.y) - 2 >= fbottom) continue;
        ThinLine line;
        if (PrepareThinLine(q.x, q.y, p.x, p.y, size, line)) StepThinLine(line, bits, bpl, w, top, bottom, segment);
    }
}

}  // namespace

void DrawPicturePoint(Surface& dc, float x, float y, const QColor& outline) {
    const Box b = CornerOf(x, y);
    const QSize size = dc.Image().size();
    if (std::isnan(x) || std::isnan(y) || b.left >= size.width() || b.top >= size.height() || b.left + 8 <= 0 ||
        b.top + 8 <= 0)
        return;  // off the surface
    dc.SetPen(outline, 1);
    dc.SetFill(PointFillColor, Surface::FillStyle::Solid);
    dc.DrawEllipse(b.left, b.top, RoundPixel(double(x) + 3), RoundPixel(double(y) + 3));
}

void DrawSegment(Surface& dc, float x1, float y1, float x2, float y2, const QColor& colour) {
    dc.SetPen(colour, 1);
    dc.DrawClippedLine(DrawingPixel(x1), DrawingPixel(y1), DrawingPixel(x2), DrawingPixel(y2));
}

QColor LineOutline(const Line& line, const QColor& outline, bool colours) {
    return colours && line.Style.Colour != LineColour::None ? LineStyles::Rgb(line.Style.Colour) : outline;
}

void DrawFills(Surface& dc, const LineList& lines) {
    // Coloured inside: filled and given a colour to fill with.
    auto coloured = [](const Line& ln) { return ln.Filled() && ln.Style.Colour != LineColour::None; };
    // Most pictures have none: then the painter is not touched.
    bool any = false;
    for (std::size_t k = 1; k < lines.size() && !any; ++k) any = coloured(lines[k]);
    if (!any) return;
    QPainter& p = dc.Painter();
    p.save();
    p.setPen(Qt::NoPen);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& ln = lines[k];
        if (!coloured(ln)) continue;
        QPolygonF polygon;
        polygon.reserve(ln.Count());
        bool drawable = true;
        for (int j = 1; j <= ln.Count(); ++j) {
            const double x = DrawingPixel(ln.PixelX[j]), y = DrawingPixel(ln.PixelY[j]);
            if (!std::isfinite(x) || !std::isfinite(y)) drawable = false;
            polygon.append(QPointF(x, y));
        }
        if (!drawable) continue;
        p.setBrush(LineStyles::FillRgb(ln.Style.Colour));
        p.drawPolygon(polygon, Qt::OddEvenFill);
    }
    p.restore();
}

int DrawLines(Surface& dc, const LineList& lines, const QColor& outline, bool colours) {
    int count = 0;
    if (LineCount(lines) == 0) return 0;
    QImage& img = dc.Image();
    if (img.isNull() || img.depth() != 32) {
        // Not the surface's usual image: draw through the surface.
        for (std::size_t k = 1; k < lines.size(); ++k) {
            const Line& ln = lines[k];
            const QColor c = LineOutline(ln, outline, colours);
            for (int j = 1; j <= ln.Count(); ++j) {
                DrawPicturePoint(dc, ln.PixelX[j], ln.PixelY[j], c);
                if (j > 1) DrawSegment(dc, ln.PixelX[j - 1], ln.PixelY[j - 1], ln.PixelX[j], ln.PixelY[j], c);
                if (count < MaxPoints) ++count;
            }
        }
        return count;
    }
    // Circles and segments go straight into the image's scan lines, clipped
    // to it, in bands of rows drawn side by side.
    count = std::min(TotalPoints(lines), MaxPoints);
    // Copies: a new colour's sprite may move the others.
    Palette palette;
    palette.sprites.push_back(SpriteFor(outline));
    palette.segments.push_back(outline.rgb());
    if (colours)
        for (int i = 1; i < LineColourCount; ++i) {
            palette.sprites.push_back(SpriteFor(LineStyles::Rgb(LineColour(i))));
            palette.segments.push_back(LineStyles::Rgb(LineColour(i)).rgb());
        }
    uchar* bits = img.bits();
    const qsizetype bpl = img.bytesPerLine();
    const int h = img.height();
    // Every point's drawing position, worked out side by side in runs.
    constexpr int RunPoints = 4096;
    const std::vector<PointRun> runs = RunsOf(lines, RunPoints);
    std::vector<DrawPoint> points(std::size_t(TotalPoints(lines)));
    Parallel::Spread(int(runs.size()), [&](int i) {
        std::size_t at = std::size_t(i) * RunPoints;
        ForEachPoint(lines, runs[std::size_t(i)], [&](std::size_t k, int j) {
            const float x = lines[k].PixelX[j], y = lines[k].PixelY[j];
            const std::uint8_t colour = colours ? std::uint8_t(lines[k].Style.Colour) : 0;
            points[at++] = DrawPoint{float(DrawingPixel(x)), float(DrawingPixel(y)), CornerOf(x, y), j == 1, colour};
        });
    });
    // One band of rows per thread; a small picture at once on this thread.
    const int threads = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
    const int bands = runs.size() < 2 ? 1 : std::clamp(h / 16, 1, threads);
    const int rowsPerBand = (h + bands - 1) / bands;
    Parallel::Spread(bands, [&](int b) {
        DrawBand(points, img.size(), bits, bpl, b * rowsPerBand, std::min(h, (b + 1) * rowsPerBand), palette);
    });
    return count;
}

}  // namespace DrawingMod
