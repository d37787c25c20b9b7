// The picture drawing of the grid surface: the fast full redraw must put
// down exactly the pixels of drawing each circle and segment one by one.
#include "model/CoordinateMapping.h"
#include "core/DrawingMod.h"
#include "model/NumberText.h"
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Each point and segment drawn through the surface's own operations, in order.
void DrawOneByOne(Surface& s, const LineList& lines, const QColor& outline) {
    using DrawingMod::RoundPixel;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& ln = lines[k];
        for (int j = 1; j <= ln.Count(); ++j) {
            const float x = ln.PixelX[j], y = ln.PixelY[j];
            s.SetPen(outline, 1);
            s.SetFill(DrawingMod::PointFillColor, Surface::FillStyle::Solid);
            s.DrawEllipse(RoundPixel(x - 3.0), RoundPixel(y - 3.0), RoundPixel(x + 3.0), RoundPixel(y + 3.0));
            if (j > 1)
                s.DrawLine(RoundPixel(ln.PixelX[j - 1]), RoundPixel(ln.PixelY[j - 1]), RoundPixel(x), RoundPixel(y));
        }
    }
}

LineList RandomPicture(unsigned seed, int lines, int points, QSize area) {
    std::mt19937 rng(seed);
    // Positions beyond the edges, on halves and close together, so circles
    // overlap segments and are clipped.
    std::uniform_real_distribution<float> px(-8, float(area.width()) + 8), py(-8, float(area.height()) + 8);
    std::uniform_int_distribution<int> near(-4, 4), half(0, 3);
    LineList pic = EmptyLines();
    for (int k = 0; k < lines; ++k) {
        Line ln;
        float x = px(rng), y = py(rng);
        for (int j = 0; j < points; ++j) {
            if (j % 3 == 0) {
                x = px(rng);
                y = py(rng);
            } else {
                x += float(near(rng)) + 0.5f * float(half(rng) == 0);
                y += float(near(rng));
            }
            ln.AddPoint(x, y, 0, 0);
        }
        pic.push_back(ln);
    }
    return pic;
}

TEST(DrawingModLines, FullRedrawPutsDownThePixelsOfDrawingOneByOne) {
    for (unsigned seed : {1u, 2u, 3u}) {
        for (const QColor& outline : {DrawingMod::PlotColor, DrawingMod::RedrawColor}) {
            const LineList pic = RandomPicture(seed, 12, 60, QSize(120, 90));
            Surface fast, reference;
            for (Surface* s : {&fast, &reference}) {
                s->resize(120, 90);
                s->SetBackColor(Qt::white);
                s->Cls();
            }
            EXPECT_EQ(DrawingMod::DrawLines(fast, pic, outline), 12 * 60);
            DrawOneByOne(reference, pic, outline);
            ASSERT_EQ(fast.Image(), reference.Image()) << "seed " << seed;
        }
    }
}

// Each circle through the surface's ellipse and each segment through the
// painter's own line, from the rounded pixel positions.
void DrawOneByOneWithPainter(Surface& s, const LineList& lines, const QColor& outline) {
    using DrawingMod::RoundPixel;
    const QSize size = s.Image().size();
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& ln = lines[k];
        for (int j = 1; j <= ln.Count(); ++j) {
            const int x = RoundPixel(ln.PixelX[j]), y = RoundPixel(ln.PixelY[j]);
            if (std::abs(x) < 4 * size.width() && std::abs(y) < 4 * size.height()) {
                s.SetPen(outline, 1);
                s.SetFill(DrawingMod::PointFillColor, Surface::FillStyle::Solid);
                s.DrawEllipse(x - 3, y - 3, x + 3, y + 3);
            }
            if (j > 1) {
                QPainter& p = s.Painter();
                QPen pen(outline);
                pen.setWidth(0);
                p.setPen(pen);
                p.drawLine(RoundPixel(ln.PixelX[j - 1]), RoundPixel(ln.PixelY[j - 1]), x, y);
            }
        }
    }
}

// A picture large enough to be drawn in bands of rows on several threads,
// with lines crossing the edges and ends far off on every side (up to a
// billion pixels, as far as the painter's own clipping holds).
TEST(DrawingModLines, LargeRedrawWithFarOffEndsPutsDownThePaintersPixels) {
    const QSize size(700, 520);
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> onX(-30, float(size.width()) + 30), onY(-30, float(size.height()) + 30);
    std::uniform_int_distribution<int> kind(0, 9), exponent(3, 9), sign(0, 1);
    auto far = [&](float onSurface) -> float {
        if (kind(rng) != 0) return onSurface;
        return (sign(rng) ? -1.0f : 1.0f) * float(std::pow(10.0, exponent(rng)) * 0.93);
    };
    LineList pic = EmptyLines();
    for (int k = 0; k < 40; ++k) {
        Line ln;
        for (int j = 0; j < 250; ++j) ln.AddPoint(far(onX(rng)), far(onY(rng)), 0, 0);
        pic.push_back(ln);
    }
    Surface fast, reference;
    for (Surface* s : {&fast, &reference}) {
        s->resize(size);
        s->SetBackColor(Qt::white);
        s->Cls();
    }
    EXPECT_EQ(DrawingMod::DrawLines(fast, pic, DrawingMod::RedrawColor), 40 * 250);
    DrawOneByOneWithPainter(reference, pic, DrawingMod::RedrawColor);
    EXPECT_EQ(fast.Image(), reference.Image());
}

// The redraw of points whose values lie far off the axis range (as a
// document can hold them): each is re-placed from its value and its segment
// from the origin runs towards it, off the side it lies beyond, with no
// circle drawn at an edge.
TEST(DrawingModLines, FarOffValuesAreDrawnTowardsWhereTheyLie) {
    struct Case {
        const char* name;
        float vx, vy;
        QPoint through;  // a pixel of the segment from the origin (270, 220)
        QPoint notThrough;
    };
    const float big = 3.4e38f;
    const Case cases[] = {
        {"right", big, 0, {530, 220}, {10, 220}},
        {"left", -big, 0, {10, 220}, {530, 220}},
        {"up", 0, big, {270, 5}, {270, 435}},
        {"down", 0, -big, {270, 435}, {270, 5}},
        // sx = 5, sy = 4: the segment rises 4 pixels for every 5 to the right.
        {"up and right", big, big, {520, 20}, {470, 20}},
        {"down and left", -big / 2, -big, {145, 420}, {70, 420}},
    };
    const AxisRange range;  // -50 to 50
    for (const Case& c : cases) {
        LineList pic = EmptyLines();
        Line ln;
        ln.AddPoint(0, 0, 0, 0);
        ln.AddPoint(0, 0, c.vx, c.vy);
        pic.push_back(ln);
        Surface s;
        s.resize(540, 440);
        s.SetBackColor(Qt::white);
        s.Cls();
        PlacePointsOnValues(pic, range, s.OuterSize());
        EXPECT_TRUE(std::isfinite(pic[1].PixelX[2]) && std::isfinite(pic[1].PixelY[2])) << c.name;
        DrawingMod::DrawLines(s, pic, DrawingMod::RedrawColor);
        auto inkNear = [&](QPoint at) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (s.Point(at.x() + dx, at.y() + dy) == PackRGB(0, 0, 255)) return true;
            return false;
        };
        EXPECT_TRUE(inkNear(c.through)) << c.name;
        EXPECT_FALSE(inkNear(c.notThrough)) << c.name;
        // Only the origin's circle is green.
        int green = 0;
        for (int y = 0; y < 440; ++y)
            for (int x = 0; x < 540; ++x)
                if (s.Point(x, y) == PackRGB(0, 255, 0)) {
                    EXPECT_LE(std::abs(x - 270) + std::abs(y - 220), 4) << c.name << " at " << x << "," << y;
                    ++green;
                }
        EXPECT_GT(green, 0) << c.name;
    }
}

// The plain segment of plotting and of the highlight: ends far off or at
// infinity are clipped on their way, in their own direction.
TEST(DrawingModLines, SegmentToAFarOffEndKeepsItsDirection) {
    struct Case {
        const char* name;
        float x2, y2;
        QPoint through, notThrough;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"infinity right", inf, 100, {190, 100}, {10, 100}},
        {"infinity down", 100, inf, {100, 140}, {100, 10}},
        {"beyond a billion, half as steep", 3e9f, 1.5e9f + 50, {180, 140}, {140, 140}},
        {"beyond a billion to the left", -3e9f, 100, {5, 100}, {190, 100}},
    };
    for (const Case& c : cases) {
        Surface s;
        s.resize(200, 150);
        s.SetBackColor(Qt::white);
        s.Cls();
        DrawingMod::DrawSegment(s, 100, 100, c.x2, c.y2, DrawingMod::PlotColor);
        EXPECT_EQ(s.Point(c.through.x(), c.through.y()), PackRGB(255, 0, 0)) << c.name;
        EXPECT_EQ(s.Point(c.notThrough.x(), c.notThrough.y()), PackRGB(255, 255, 255)) << c.name;
    }
}

// The grid is copied from its last drawing onto a cleared surface of the
// same size, range and background: it must be the grid drawn afresh, and a
// change of any of them, or a surface holding a picture, draws it again.
TEST(DrawingModGrid, ACopiedGridIsTheGridDrawnAfresh) {
    struct Case {
        const char* name;
        QSize size;
        float xmin, xmax, ymin, ymax;
        QColor back;
    };
    const Case cases[] = {
        {"default", {540, 440}, -50, 50, -50, 50, Qt::white},
        {"same again", {540, 440}, -50, 50, -50, 50, Qt::white},
        {"other range", {540, 440}, -10, 10, -100, 0, Qt::white},
        {"other size", {613, 457}, -10, 10, -100, 0, Qt::white},
        {"other background", {613, 457}, -10, 10, -100, 0, QColor(250, 240, 200)},
        {"back to the default", {540, 440}, -50, 50, -50, 50, Qt::white},
    };
    for (const Case& c : cases) {
        Surface copied, fresh;
        for (Surface* s : {&copied, &fresh}) {
            s->resize(c.size);
            s->SetBackColor(c.back);
            s->Cls();
        }
        // Cleared twice over: the second drawing may come from the first.
        DrawingMod::DrawAxisGrid(copied, copied.OuterSize(), c.xmin, c.xmax, c.ymin, c.ymax, false);
        DrawingMod::DrawAxisGrid(copied, copied.OuterSize(), c.xmin, c.xmax, c.ymin, c.ymax, false);
        // A pixel set to the background colour: the same image, but no longer
        // known to be plain, so the grid is drawn line by line.
        fresh.PSet(0, 0, PackQRgb(c.back.rgb()));
        DrawingMod::DrawAxisGrid(fresh, fresh.OuterSize(), c.xmin, c.xmax, c.ymin, c.ymax, true);
        EXPECT_EQ(copied.Image(), fresh.Image()) << c.name;
    }
    // A surface holding a picture gets the grid over the picture.
    Surface picture;
    picture.resize(540, 440);
    picture.SetBackColor(Qt::white);
    picture.Cls();
    picture.FillRect(100, 100, 200, 200, QColor(200, 0, 0));
    DrawingMod::DrawAxisGrid(picture, picture.OuterSize(), -50, 50, -50, 50, true);
    EXPECT_EQ(picture.Point(103, 103), PackRGB(200, 0, 0));
    EXPECT_EQ(picture.Point(100, 102), PackRGB(192, 192, 255));  // a grid line across it
}

TEST(DrawingModLines, EmptyPictureDrawsNothingAndCountsZero) {
    Surface s;
    s.resize(50, 50);
    s.SetBackColor(Qt::white);
    s.Cls();
    const QImage before = s.Image().copy();
    EXPECT_EQ(DrawingMod::DrawLines(s, EmptyLines(), DrawingMod::PlotColor), 0);
    const LineList oneEmptyLine(2);  // the placeholder and one line without points
    EXPECT_EQ(DrawingMod::DrawLines(s, oneEmptyLine, DrawingMod::PlotColor), 0);
    EXPECT_EQ(s.Image(), before);
}

TEST(DrawingModLines, PlacingPointsOnValuesMatchesTheValueToPixelMapping) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> v(-100, 100);
    const AxisRange ranges[] = {AxisRange{}, AxisRange{-100, -7, 13, 100}, AxisRange{0, 0, 1, 3}};
    const QSize sizes[] = {QSize(540, 440), QSize(1600, 1000), QSize(777, 613)};
    for (const AxisRange& r : ranges)
        for (QSize outer : sizes) {
            LineList pic = EmptyLines();
            Line ln;
            for (int i = 0; i < 400; ++i) ln.AddPoint(0, 0, std::round(v(rng) * 10) / 10, v(rng));
            pic.push_back(ln);
            PlacePointsOnValues(pic, r, outer);
            for (int j = 1; j <= pic[1].Count(); ++j) {
                float x = 0, y = 0;
                ASSERT_TRUE(ReadPair(ValueToPixelText(pic[1].ValueX[j], pic[1].ValueY[j], r, outer), x, y));
                ASSERT_EQ(pic[1].PixelX[j], x) << j;
                ASSERT_EQ(pic[1].PixelY[j], y) << j;
            }
        }
}

TEST(DrawingModLines, NoScaleLeavesPointsWhereTheyAre) {
    LineList pic = EmptyLines();
    Line ln;
    ln.AddPoint(33, 44, 5, 5);
    pic.push_back(ln);
    AxisRange flat;
    flat.Xmin = 0;
    flat.Xmax = 0;
    PlacePointsOnValues(pic, flat, QSize(540, 440));
    EXPECT_EQ(pic[1].PixelX[1], 33.0f);
    EXPECT_EQ(pic[1].PixelY[1], 44.0f);
}

}  // namespace
