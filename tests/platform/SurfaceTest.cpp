#include "platform/Surface.h"
#include "platform/ThinLine.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

TEST(Surface, KeepsDrawingInItsImageAndReadsPackedColours) {
    Surface s;
    s.SetBackColor(Qt::white);
    s.resize(40, 30);
    s.Cls();
    EXPECT_EQ(s.Image().size(), QSize(40, 30));
    EXPECT_EQ(s.Point(0, 0), PackRGB(255, 255, 255));
    s.PSet(3, 4, PackRGB(10, 20, 30));
    EXPECT_EQ(s.Point(3, 4), PackRGB(10, 20, 30));
    EXPECT_EQ(s.Point(-1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(s.Point(40, 0), 0xFFFFFFFFu);
}

TEST(Surface, BorderLeavesInnerAreaForTheImage) {
    Surface s;
    s.SetBorderWidth(2);
    s.resize(540, 440);
    EXPECT_EQ(s.OuterSize(), QSize(540, 440));
    EXPECT_EQ(s.InnerSize(), QSize(536, 436));
    EXPECT_EQ(s.Image().size(), QSize(536, 436));
}

TEST(Surface, EllipseStaysInsideItsBoxWithoutRightAndBottomEdge) {
    Surface s;
    s.SetBackColor(Qt::white);
    s.resize(30, 30);
    s.Cls();
    s.SetPen(QColor(255, 0, 0), 1);
    s.SetFill(QColor(0, 255, 0));
    s.DrawEllipse(7, 7, 13, 13);  // a point at (10, 10)
    const QImage& img = s.Image();
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    EXPECT_EQ(minX, 7);
    EXPECT_EQ(maxX, 12);
    EXPECT_EQ(minY, 7);
    EXPECT_EQ(maxY, 12);
    EXPECT_EQ(s.Point(10, 10), PackRGB(0, 255, 0));
}

// One-pixel lines written straight into the image must be the painter's
// pixels for the same ends: inside, crossing an edge, and with ends far off
// the image (up to the float range), where the painter clips in floating point.
TEST(SurfaceClippedLine, PutsDownThePaintersPixelsForAnyEnds) {
    std::mt19937 rng(29);
    const QSize sizes[] = {QSize(64, 48), QSize(37, 90), QSize(1, 1), QSize(5, 200)};
    int drawnOnSome = 0, compared = 0;
    for (const QSize size : sizes) {
        const int w = size.width(), h = size.height();
        QImage blank(size, QImage::Format_RGB32);
        blank.fill(Qt::white);
        std::uniform_int_distribution<int> inX(0, w - 1), inY(0, h - 1), nearX(-40, w + 40), nearY(-40, h + 40);
        std::uniform_int_distribution<int> kind(0, 5), exponent(4, 38), sign(0, 1);
        auto end = [&](bool isX) -> double {
            switch (kind(rng)) {
                case 0:
                case 1: return isX ? inX(rng) : inY(rng);
                case 2:
                case 3: return isX ? nearX(rng) : nearY(rng);
                case 4: return (sign(rng) ? -1.0 : 1.0) * std::floor(std::pow(10.0, exponent(rng)) * 1.37);
                default: return (sign(rng) ? -1.0 : 1.0) * double(std::uniform_int_distribution<int>(0, 1000000000)(rng));
            }
        };
        Surface fast, painter;
        for (Surface* s : {&fast, &painter}) {
            s->resize(size);
            s->SetBackColor(Qt::white);
            s->SetPen(QColor(0, 0, 255), 1);
        }
        for (int i = 0; i < 6000; ++i) {
            const double x1 = end(true), y1 = end(false), x2 = end(true), y2 = end(false);
            fast.Cls();
            painter.Cls();
            fast.DrawClippedLine(x1, y1, x2, y2);
            QPainter& p = painter.Painter();
            QPen pen(QColor(0, 0, 255));
            pen.setWidth(0);
            p.setPen(pen);
            p.drawLine(QLineF(x1, y1, x2, y2));
            ASSERT_EQ(fast.Image(), painter.Image())
                << "size " << w << "x" << h << " line " << x1 << "," << y1 << " - " << x2 << "," << y2;
            ++compared;
            if (fast.Image() != blank) ++drawnOnSome;
        }
    }
    EXPECT_EQ(compared, 24000);
    // Most lines touch the image, so the comparison is about drawn pixels.
    EXPECT_GT(drawnOnSome, compared / 3);
}

// A prepared line written band by band (as a redraw spreads its rows over
// threads) must give the pixels of writing it whole.
TEST(SurfaceClippedLine, BandsOfRowsAddUpToTheWholeLine) {
    std::mt19937 rng(31);
    const QSize size(90, 70);
    std::uniform_int_distribution<int> endX(-200, 290), endY(-150, 220), cut(1, 69);
    QImage whole(size, QImage::Format_RGB32), banded(size, QImage::Format_RGB32);
    int drawn = 0;
    for (int i = 0; i < 4000; ++i) {
        ThinLine line;
        if (!PrepareThinLine(endX(rng), endY(rng), endX(rng), endY(rng), size, line)) continue;
        ++drawn;
        whole.fill(Qt::white);
        banded.fill(Qt::white);
        StepThinLine(line, whole.bits(), whole.bytesPerLine(), size.width(), 0, size.height(), qRgb(255, 0, 0));
        std::vector<int> cuts{0, size.height()};
        for (int c = 0; c < 4; ++c) cuts.push_back(cut(rng));
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t b = 0; b + 1 < cuts.size(); ++b)
            StepThinLine(line, banded.bits(), banded.bytesPerLine(), size.width(), cuts[b], cuts[b + 1], qRgb(255, 0, 0));
        ASSERT_EQ(whole, banded) << "line " << i;
    }
    EXPECT_GT(drawn, 1000);
}
