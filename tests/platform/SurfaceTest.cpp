#include "platform/Surface.h"

#include <gtest/gtest.h>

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
