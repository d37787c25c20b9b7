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
// the image (up to a billion pixels, where the painter clips in floating point).
TEST(SurfaceClippedLine, PutsDownThePaintersPixelsForAnyEnds) {
    std::mt19937 rng(29);
    const QSize sizes[] = {QSize(64, 48), QSize(37, 90), QSize(1, 1), QSize(5, 200)};
    int drawnOnSome = 0, compared = 0;
    for (const QSize size : sizes) {
        const int w = size.width(), h = size.height();
        QImage blank(size, QImage::Format_RGB32);
        blank.fill(Qt::white);
        std::uniform_int_distribution<int> inX(0, w - 1), inY(0, h - 1), nearX(-40, w + 40), nearY(-40, h + 40);
        std::uniform_int_distribution<int> kind(0, 5), exponent(2, 9), sign(0, 1);
        auto end = [&](bool isX) -> double {
            switch (kind(rng)) {
                case 0:
                case 1: return isX ? inX(rng) : inY(rng);
                case 2:
                case 3: return isX ? nearX(rng) : nearY(rng);
                case 4: return (sign(rng) ? -1.0 : 1.0) * std::floor(std::pow(10.0, exponent(rng)) * 0.937);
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
            painter.DrawLine(int(x1), int(y1), int(x2), int(y2));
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

// Within one pixel: every inked pixel of one image has an inked pixel of
// the other in its 3 x 3 neighbourhood.
bool InkWithinOnePixel(const QImage& a, const QImage& b) {
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == white) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.valid(x + dx, y + dy) && b.pixel(x + dx, y + dy) != white;
            if (!near) return false;
        }
    return true;
}

// Ends further off than the painter's clipping holds (to the float range and
// beyond): the line keeps its course. A line through a point near the image
// with a small whole-number direction, its ends pushed out along it by up
// to 1e37 times, against the same line drawn by the painter from ends just
// outside the image: the same pixels, but for a crossing exactly halfway
// between two pixels, which either may round its own way.
TEST(SurfaceClippedLine, EndsBeyondABillionPixelsKeepTheLinesCourse) {
    std::mt19937 rng(37);
    const QSize size(80, 60);
    std::uniform_int_distribution<int> atX(-20, 100), atY(-20, 80), dir(-7, 7), exponent(10, 37), both(0, 2);
    Surface fast, painter;
    for (Surface* s : {&fast, &painter}) {
        s->resize(size);
        s->SetBackColor(Qt::white);
        s->SetPen(QColor(0, 0, 255), 1);
    }
    QImage blank(size, QImage::Format_RGB32);
    blank.fill(Qt::white);
    int drawn = 0, same = 0;
    for (int i = 0; i < 3000; ++i) {
        const double px = atX(rng), py = atY(rng);
        const int p = dir(rng), q = dir(rng);
        if (p == 0 && q == 0) continue;
        // Both ends far off, on opposite sides, pushed out by a power of two
        // small enough that the ends keep the point's offset exactly.
        const bool twoFar = both(rng) == 0;
        const double far = twoFar ? std::ldexp(1.0, 31 + exponent(rng) % 18) : std::pow(10.0, exponent(rng));
        const int reach = 4 * 100 / std::max(std::abs(p), std::abs(q)) + 1;  // just past the image
        fast.Cls();
        painter.Cls();
        fast.DrawClippedLine(twoFar ? px - p * far : px, twoFar ? py - q * far : py, px + p * far, py + q * far);
        painter.DrawLine(int(px) - (twoFar ? p * reach : 0), int(py) - (twoFar ? q * reach : 0), int(px) + p * reach,
                         int(py) + q * reach);
        const QImage& a = fast.Image();
        const QImage& b = painter.Image();
        ASSERT_TRUE(InkWithinOnePixel(a, b) && InkWithinOnePixel(b, a))
            << "through " << px << "," << py << " direction " << p << "," << q << " far " << far
            << (twoFar ? " both ways" : "");
        if (b != blank) ++drawn;
        if (a == b) ++same;
    }
    EXPECT_GT(drawn, 1000);
    EXPECT_GT(same, 3000 * 9 / 10);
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
