// The picture drawing of the grid surface: the fast full redraw must put
// down exactly the pixels of drawing each circle and segment one by one.
#include "core/CoordinateMapping.h"
#include "core/DrawingMod.h"
#include "core/NumberText.h"
#include "platform/Surface.h"

#include <gtest/gtest.h>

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
            DrawingMod::PlacePointsOnValues(pic, r, outer);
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
    DrawingMod::PlacePointsOnValues(pic, flat, QSize(540, 440));
    EXPECT_EQ(pic[1].PixelX[1], 33.0f);
    EXPECT_EQ(pic[1].PixelY[1], 44.0f);
}

}  // namespace
