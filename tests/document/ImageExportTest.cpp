// The picture on the grid as a PNG or SVG file of its own: drawn afresh by
// the grid drawing's routines at the size asked for.
#include "document/ImageExport.h"

#include "core/DrawingMod.h"
#include "platform/Surface.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QSvgRenderer>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr QSize kOuter(544, 444);  // a 2-pixel border round a 540 x 440 picture
constexpr QSize kInner(540, 440);

LineList SomeLines() {
    LineList lines = EmptyLines();
    Line a;
    // A horizontal segment, a slanted one, a lone point far off to the right
    // and a segment to it that crosses the grid's right edge.
    a.AddPoint(100, 100, 0, 0);
    a.AddPoint(200, 100, 0, 0);
    a.AddPoint(300, 250, 0, 0);
    a.AddPoint(5000, 300, 0, 0);
    lines.push_back(a);
    Line b;
    b.AddPoint(60.4f, 380.6f, 0, 0);
    lines.push_back(b);
    Line empty;
    lines.push_back(empty);
    return lines;
}

ImageExport::Scene SceneOf(const LineList& lines, const QColor& colour = DrawingMod::PlotColor) {
    ImageExport::Scene s;
    s.size = kInner;
    s.outerSize = kOuter;
    s.lines = &lines;
    s.pointColour = colour;
    s.background = QColor(240, 240, 240);
    return s;
}

// The grid surface's own drawing of the same scene.
QImage SurfaceDrawing(const ImageExport::Scene& s, bool grid = true) {
    Surface surface;
    surface.resize(kInner);
    surface.SetBackColor(s.background);
    surface.Cls();
    if (!s.picture.isNull()) {
        const QImage stretched = s.picture.scaled(s.picturePlace.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        surface.BlockCopy(s.picturePlace.x(), s.picturePlace.y(), stretched.width(), stretched.height(), stretched);
    }
    if (grid) DrawingMod::DrawAxisGrid(surface, kOuter, s.range.Xmin, s.range.Xmax, s.range.Ymin, s.range.Ymax, true);
    DrawingMod::DrawLines(surface, *s.lines, s.pointColour);
    return surface.Image().copy();
}

int Count(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) n += (row[x] | 0xFF000000u) == (colour | 0xFF000000u);
    }
    return n;
}

}  // namespace

TEST(ImageExport, AtTheGridsSizeThePngHoldsTheGridSurfacesPixels) {
    const LineList lines = SomeLines();
    for (const QColor& colour : {DrawingMod::PlotColor, DrawingMod::RedrawColor}) {
        SCOPED_TRACE(colour.name().toStdString());
        ImageExport::Scene s = SceneOf(lines, colour);
        const QImage png = DecodedPng(ImageExport::PngBytes(s, {}));
        ASSERT_EQ(png.size(), kInner);
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), SurfaceDrawing(s));
    }
    // With a background picture under the grid, as a locked picture lies.
    ImageExport::Scene s = SceneOf(lines);
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) picture.setPixel(x, y, qRgb(x % 256, y, 128));
    s.picture = picture;
    s.picturePlace = QRect(50, 60, 150, 100);
    EXPECT_EQ(ImageExport::Render(s, {}), SurfaceDrawing(s));
    // Without the grid and numbers: the picture and the lines only.
    ImageExport::Options bare;
    bare.grid = bare.numbers = false;
    EXPECT_EQ(ImageExport::Render(s, bare), SurfaceDrawing(s, false));
}

TEST(ImageExport, LargerPngsAreTheSameDrawingSmoothAndSharp) {
    const LineList lines = SomeLines();
    const ImageExport::Scene s = SceneOf(lines);
    for (double scale : {2.0, 4.0}) {
        SCOPED_TRACE(scale);
        ImageExport::Options o;
        o.scale = scale;
        const QImage png = DecodedPng(ImageExport::PngBytes(s, o));
        ASSERT_EQ(png.size(), kInner * scale);
        const int k = int(scale);
        // The horizontal segment from (100, 100) to (200, 100) covers the
        // rows of pixel row 100, fully red between the two circles, over the
        // grid lines it crosses; the row above it is no part of it.
        for (int x = 110 * k; x < 190 * k; x += 3) {
            EXPECT_EQ(png.pixel(x, 100 * k), DrawingMod::PlotColor.rgb()) << x;
            EXPECT_EQ(png.pixel(x, 100 * k + k - 1), DrawingMod::PlotColor.rgb()) << x;
            EXPECT_NE(png.pixel(x, 100 * k - 1), DrawingMod::PlotColor.rgb()) << x;
        }
        // Smooth: the slanted segment has pixels between red and what lies under it.
        int between = 0;
        for (int y = 110 * k; y < 240 * k; ++y)
            for (int x = 205 * k; x < 295 * k; ++x) {
                const QRgb c = png.pixel(x, y);
                if (qRed(c) > 245 && qGreen(c) > 20 && qGreen(c) < 200) ++between;
            }
        EXPECT_GT(between, 50 * k);
        // The lone point's green fill at the middle of its circle, from
        // (57, 378) to (63, 384).
        EXPECT_EQ(png.pixel(60 * k, 381 * k), DrawingMod::PointFillColor.rgb());
        EXPECT_EQ(png.pixel(60 * k, 378 * k + k / 2), DrawingMod::PlotColor.rgb());
        // The axes cross in black where the grid drawing puts them.
        const DrawingMod::GridLines g = DrawingMod::GridLinesOf(kOuter, -50, 50, -50, 50);
        EXPECT_EQ(png.pixel(g.yAxisX * k, g.xAxisY * k), qRgb(0, 0, 0));
        EXPECT_EQ(png.pixel(g.yAxisX * k - k, 30 * k), qRgb(0, 0, 0));
        EXPECT_EQ(png.pixel(g.yAxisX * k + k - 1, 30 * k), qRgb(0, 0, 0));
        EXPECT_NE(png.pixel(g.yAxisX * k + k, 30 * k), qRgb(0, 0, 0));
    }
}

TEST(ImageExport, ChoicesAndTransparency) {
    const LineList lines = SomeLines();
    const ImageExport::Scene s = SceneOf(lines);
    ImageExport::Options o;
    o.scale = 2;
    const QImage all = ImageExport::Render(s, o);
    EXPECT_GT(Count(all, DrawingMod::GridLineColor.rgb()), 1000);
    EXPECT_GT(Count(all, DrawingMod::LabelColor.rgb()), 200);

    o.grid = false;
    const QImage noGrid = ImageExport::Render(s, o);
    EXPECT_EQ(Count(noGrid, DrawingMod::GridLineColor.rgb()), 0);
    EXPECT_EQ(Count(noGrid, qRgb(0, 0, 0)), 0);  // no axes
    EXPECT_GT(Count(noGrid, DrawingMod::LabelColor.rgb()), 200);

    o.numbers = false;
    const QImage bare = ImageExport::Render(s, o);
    EXPECT_EQ(Count(bare, DrawingMod::LabelColor.rgb()), 0);
    EXPECT_EQ(bare.pixel(150 * 2, 100 * 2 + 1), DrawingMod::PlotColor.rgb());

    o.transparent = true;
    const QImage clear = DecodedPng(ImageExport::PngBytes(s, o));
    ASSERT_TRUE(clear.hasAlphaChannel());
    EXPECT_EQ(qAlpha(clear.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(clear.pixel(400, 600)), 0);
    EXPECT_EQ(clear.pixel(150 * 2, 100 * 2 + 1), DrawingMod::PlotColor.rgb());

    // The background picture only when asked for.
    ImageExport::Scene withPicture = s;
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    withPicture.picture = picture;
    withPicture.picturePlace = QRect(400, 300, 40, 40);
    ImageExport::Options pic;
    pic.scale = 2;
    EXPECT_EQ(ImageExport::Render(withPicture, pic).pixel(2 * 405, 2 * 305), qRgb(10, 200, 30));
    pic.picture = false;
    EXPECT_EQ(ImageExport::Render(withPicture, pic).pixel(2 * 405, 2 * 305), qRgb(240, 240, 240));
}

TEST(ImageExport, SizesStayWithinTheLimit) {
    EXPECT_EQ(ImageExport::PngSize(QSize(540, 440), 4), QSize(2160, 1760));
    EXPECT_EQ(ImageExport::PngSize(QSize(540, 440), 0.5), QSize(270, 220));
    EXPECT_EQ(ImageExport::PngSize(QSize(540, 440), 0), QSize(540, 440));
    EXPECT_EQ(ImageExport::PngSize(QSize(540, 440), NAN), QSize(540, 440));
    EXPECT_EQ(ImageExport::PngSize(QSize(8000, 1000), 4), QSize(16384, 2048));
    EXPECT_EQ(ImageExport::PngSize(QSize(1000, 9000), 2), QSize(1820, 16384));
    ImageExport::Scene none;
    EXPECT_TRUE(ImageExport::Render(none, {}).isNull());
    EXPECT_TRUE(ImageExport::PngBytes(none, {}).isEmpty());
    EXPECT_TRUE(ImageExport::SvgBytes(none, {}).isEmpty());
}

TEST(ImageExport, TheSvgHoldsOneLinePerSegmentAndOneCirclePerPoint) {
    const LineList lines = SomeLines();
    const ImageExport::Scene s = SceneOf(lines);
    for (bool grid : {false, true}) {
        SCOPED_TRACE(grid);
        ImageExport::Options o;
        o.grid = grid;
        o.numbers = grid;
        const QByteArray svg = ImageExport::SvgBytes(s, o, QStringLiteral("pic"));
        ASSERT_FALSE(svg.isEmpty());
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 540, 440));
        EXPECT_TRUE(svg.contains("<title>pic</title>"));
        const QString text = QString::fromUtf8(svg);
        const auto count = [&](const char* pattern) {
            return int(text.count(QRegularExpression(QString::fromLatin1(pattern))));
        };
        const int gridLines = grid ? 101 + 101 + 2 : 0;
        EXPECT_EQ(count("<(polyline|path|line)\\b"), 3 + gridLines);  // 3 segments
        EXPECT_EQ(count("<(ellipse|circle)\\b"), 4);  // the point far off is not drawn
        EXPECT_EQ(count("<text\\b"), grid ? int(DrawingMod::AxisLabels(kOuter, -50, 50, -50, 50).size()) : 0);
        // Drawn by an SVG renderer, the segment lies where the PNG has it.
        QImage drawn(kInner, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter p(&drawn);
        renderer.render(&p);
        p.end();
        EXPECT_EQ(drawn.pixel(150, 100), DrawingMod::PlotColor.rgb());
    }
}
