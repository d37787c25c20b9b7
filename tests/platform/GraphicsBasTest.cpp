/*
 * Checks two colour gradients against worked pixel values: a smooth one, made as an image by
 * GradientImage or written into an image or Surface by PaintGradient, and a banded one, which
 * BandGradientFills lists as coloured rectangles and PaintBandGradient paints. The expected values
 * pin the rounding, which differs: the smooth gradient truncates its integer steps, while the
 * banded one rounds to nearest, with halves going to even. Painted targets start in a distinct
 * colour, so a pixel that was wrongly written or wrongly missed stands out.
 */
#include "platform/GraphicsBas.h"
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>
#include <string>

using namespace GraphicsBas;

namespace {

// Colours are compared as text such as "255,90,30", so a failed expectation prints channels one
// can read instead of a packed number. Alpha is left out, so these checks say nothing about it.
std::string Rgb(QRgb c) {
    return std::to_string(qRed(c)) + "," + std::to_string(qGreen(c)) + "," + std::to_string(qBlue(c));
}
std::string Rgb(int r, int g, int b) { return Rgb(qRgb(r, g, b)); }
std::string Rgb(const QColor& c) { return Rgb(c.rgb()); }

}  // namespace

TEST(PaintGradient, SinglePixelIsTheTruncatedMeanOfBothColours) {
    const QImage img = GradientImage(1, 1, QColor(255, 255, 255), QColor(0, 0, 0), 0);
    ASSERT_EQ(img.size(), QSize(1, 1));
    EXPECT_EQ(Rgb(img.pixel(0, 0)), Rgb(127, 127, 127));
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(Rgb(GradientImage(1, 1, QColor(255, 255, 255), QColor(0, 0, 0), d).pixel(0, 0)), Rgb(127, 127, 127));
    // Equal colours lose one in an odd channel, since each half is truncated before the sum: 3 / 2
    // + 3 / 2 = 1 + 1 = 2, and 255 gives 127 + 127 = 254. Truncating (3 + 3) / 2 would leave 3.
    EXPECT_EQ(Rgb(GradientImage(1, 1, QColor(3, 5, 255), QColor(3, 5, 255), 2).pixel(0, 0)), Rgb(2, 4, 254));
}

TEST(PaintGradient, LeftToRightRampHasGreyLevelOfItsColumn) {
    // 256 columns make 255 steps, so column j is 255 * j / 255 = j exactly, and a column that is
    // one off cannot hide behind rounding.
    const QImage img = GradientImage(256, 3, QColor(0, 0, 0), QColor(255, 255, 255), 0);
    ASSERT_EQ(img.size(), QSize(256, 3));
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 256; ++j) ASSERT_EQ(Rgb(img.pixel(j, r)), Rgb(j, j, j)) << "row " << r << " column " << j;
}

TEST(PaintGradient, TopToBottomAndDiagonalsUseTheirStepColours) {
    const QColor c1(0, 0, 0), c2(255, 90, 30);
    // Direction 1, two rows: colour 1 on top, colour 2 below.
    const QImage down = GradientImage(5, 2, c1, c2, 1);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(Rgb(down.pixel(j, 0)), Rgb(c1));
        EXPECT_EQ(Rgb(down.pixel(j, 1)), Rgb(c2));
    }
    // Directions 2 and 3 on 3 x 2: four steps c(0) .. c(3).
    const std::string c[4] = {Rgb(0, 0, 0), Rgb(85, 30, 10), Rgb(170, 60, 20), Rgb(255, 90, 30)};
    // A diagonal on w x h has w + h - 1 colours, here 3 + 2 - 1 = 4. Direction 2 counts from the
    // top left and direction 3 from the bottom left: pixel (2, 0) is c(2) in the first and c(1 - 0
    // + 2) = c(3) in the second.
    const QImage diag = GradientImage(3, 2, c1, c2, 2);
    const QImage up = GradientImage(3, 2, c1, c2, 3);
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(Rgb(diag.pixel(j, r)), c[r + j]) << r << "," << j;
            EXPECT_EQ(Rgb(up.pixel(j, r)), c[1 - r + j]) << r << "," << j;
        }
    EXPECT_EQ(Rgb(diag.pixel(0, 0)), Rgb(c1));
    EXPECT_EQ(Rgb(diag.pixel(2, 1)), Rgb(c2));
    EXPECT_EQ(Rgb(up.pixel(0, 1)), Rgb(c1));
    EXPECT_EQ(Rgb(up.pixel(2, 0)), Rgb(c2));
}

TEST(PaintGradient, FallingStepsTruncateTowardsZero) {
    // 10 + (0 - 10) * 1 / 3 = 10 - 3 (not 10 - 4); 200 + (-200 * 2) / 3 = 200 - 133.
    const QImage img = GradientImage(4, 1, QColor(10, 200, 7), QColor(0, 0, 7), 0);
    EXPECT_EQ(Rgb(img.pixel(0, 0)), Rgb(10, 200, 7));
    // Green is 200 - 200 / 3 = 200 - 66 = 134. Blue is 7 at both ends and must not drift in
    // between.
    EXPECT_EQ(Rgb(img.pixel(1, 0)), Rgb(7, 134, 7));
    EXPECT_EQ(Rgb(img.pixel(2, 0)), Rgb(4, 67, 7));
    EXPECT_EQ(Rgb(img.pixel(3, 0)), Rgb(0, 0, 7));
}

TEST(PaintGradient, FillsOnlyItsRectangleOfTheTargetAndNothingWhenEmpty) {
    QImage target(10, 8, QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    // A zero width, a negative height and a direction outside 0 to 3 leave the target alone. The
    // last call has a valid 5 x 5 rectangle, so there it is the direction that stops it.
    PaintGradient(target, 0, 0, 0, 5, Qt::black, Qt::white, 0);
    PaintGradient(target, 0, 0, 5, -1, Qt::black, Qt::white, 1);
    PaintGradient(target, 0, 0, 5, 5, Qt::black, Qt::white, 7);
    EXPECT_TRUE(GradientImage(0, 1, Qt::black, Qt::white, 0).isNull());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(target.pixel(x, y), qRgb(1, 2, 3));

    PaintGradient(target, 7, 6, 4, 3, QColor(0, 0, 0), QColor(30, 60, 90), 2);  // runs off the edges
    // Columns 7 to 9 and rows 6 and 7 of the rectangle lie on the image. Clipping must not rescale
    // the gradient: its colours still count from the full size, 4 + 3 - 1 = 6 of them.
    EXPECT_EQ(Rgb(target.pixel(6, 6)), Rgb(1, 2, 3));
    EXPECT_EQ(Rgb(target.pixel(7, 5)), Rgb(1, 2, 3));
    EXPECT_EQ(Rgb(target.pixel(7, 6)), Rgb(0, 0, 0));
    EXPECT_EQ(Rgb(target.pixel(9, 7)), Rgb(18, 36, 54));  // c(3) of six steps: 30 * 3 / 5

    Surface s;
    s.SetBackColor(QColor(1, 2, 3));
    s.resize(20, 10);
    s.Cls();
    PaintGradient(s, 5, 2, 256, 4, QColor(0, 0, 0), QColor(255, 255, 255), 0);
    EXPECT_EQ(s.Point(4, 2), PackRGB(1, 2, 3));
    EXPECT_EQ(s.Point(5, 1), PackRGB(1, 2, 3));
    EXPECT_EQ(s.Point(5, 2), PackRGB(0, 0, 0));
    // Surface column 19 is gradient column 19 - 5 = 14, thus grey 14, although most of the 256
    // columns fall off the right edge. Rows 2 to 5 are painted, so row 6 keeps the back colour.
    EXPECT_EQ(s.Point(19, 5), PackRGB(14, 14, 14));
    EXPECT_EQ(s.Point(19, 6), PackRGB(1, 2, 3));
}

// The gradient written straight into a surface is, pixel for pixel, the
// gradient image copied in with the painter, wherever it lies: inside, over
// any edge, larger than the surface, or off it altogether.
TEST(PaintGradient, OnASurfaceIsTheGradientImageCopiedInPlace) {
    struct Case {
        int x, y, w, h;
    };
    // On the 40 x 30 surface (39, 29) is the last pixel, while the rectangles at (-3, 10), (40, 0)
    // and (10, -9) only touch an edge from outside: columns -3 to -1 miss column 0 by one.
    const Case cases[] = {{0, 0, 40, 30},  {5, 3, 20, 10},    {-7, -4, 30, 25}, {25, 20, 40, 40},
                          {-50, -60, 200, 150}, {39, 29, 1, 1}, {-3, 10, 3, 5},  {40, 0, 10, 10},
                          {10, -9, 5, 9},   {-1000, -1000, 1100, 1040}};
    const QColor c1(129, 168, 225), c2(25, 71, 152);
    for (const Case& c : cases)
        for (int direction = 0; direction < 4; ++direction) {
            SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.w) + "x" +
                         std::to_string(c.h) + " direction " + std::to_string(direction));
            Surface s;
            s.SetBackColor(QColor(1, 2, 3));
            s.resize(40, 30);
            s.Cls();
            // Taken after Cls and before the gradient, so the comparison also covers the pixels
            // around the rectangle.
            QImage expected = s.Image();
            {
                QPainter p(&expected);
                // Source mode replaces pixels instead of blending them, as a direct write does.
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(QPoint(c.x, c.y), GradientImage(c.w, c.h, c1, c2, direction));
            }
            PaintGradient(s, c.x, c.y, c.w, c.h, c1, c2, direction);
            ASSERT_EQ(s.Image(), expected);
        }
}

TEST(PaintBandGradient, BandsOfRoundedThicknessStepFromColourTwoToColourOne) {
    const QColor white(255, 255, 255), grey(195, 195, 195);
    // 400 high: bands 2 rows thick; band 200 reaches the top.
    const QList<BandFill> tall = BandGradientFills(300, 400, white, grey, 2);
    // Steps 0 to 256 give 257 bands, and one last fill takes what is left above them. The
    // thickness is 400 / 256 = 1.56, rounded to 2, so band i starts at row 400 - 2 * (i + 1).
    ASSERT_EQ(tall.size(), 258);
    EXPECT_EQ(tall[0].rect, QRect(0, 398, 300, 2));
    EXPECT_EQ(Rgb(tall[0].color), Rgb(grey));
    EXPECT_EQ(tall[199].rect, QRect(0, 0, 300, 2));
    EXPECT_EQ(Rgb(tall[199].color), Rgb(242, 242, 242));  // 195 + 199 * 60 / 256 = 241.64
    // Band 200 would start at row 400 - 402 = -2. Bands beyond the window stay in the list, so an
    // index still equals its step. 257 bands need 514 rows, which leaves nothing for the last
    // fill.
    EXPECT_TRUE(tall[200].rect.isEmpty() || tall[200].rect.bottom() < 0);
    EXPECT_EQ(Rgb(tall[256].color), Rgb(white));
    EXPECT_TRUE(tall.back().rect.isEmpty());

    // Painted on a window of that size through a painter passed in.
    QWidget window;
    window.resize(300, 400);
    QImage img(300, 400, QImage::Format_RGB32);
    img.fill(Qt::red);
    {
        QPainter p(&img);
        p.setPen(QColor(0, 0, 255));
        p.setBrush(QColor(0, 255, 0));
        PaintBandGradient(&window, &p, white, grey, 2);
        // The painter is still the caller's, unchanged and usable.
        EXPECT_TRUE(p.isActive());
        EXPECT_EQ(p.pen().color(), QColor(0, 0, 255));
        EXPECT_EQ(p.brush().color(), QColor(0, 255, 0));
        p.drawPoint(150, 200);
    }
    EXPECT_EQ(Rgb(img.pixel(150, 200)), Rgb(0, 0, 255));
    EXPECT_EQ(Rgb(img.pixel(0, 399)), Rgb(grey));
    EXPECT_EQ(Rgb(img.pixel(299, 398)), Rgb(grey));
    EXPECT_EQ(Rgb(img.pixel(10, 397)), Rgb(195, 195, 195));  // 195.234375
    // Rows 2 and 3 are entry 198 counted from 0: 195 + 198 * 60 / 256 = 241.41. Rows 0 and 1 are
    // entry 199, whose 241.64 rounds up.
    EXPECT_EQ(Rgb(img.pixel(10, 2)), Rgb(241, 241, 241));    // band 199: 241.40625
    EXPECT_EQ(Rgb(img.pixel(10, 1)), Rgb(242, 242, 242));
    EXPECT_EQ(Rgb(img.pixel(299, 0)), Rgb(242, 242, 242));
}

TEST(PaintBandGradient, ShortWindowEndsInAFillOfColourOne) {
    // 300 high: bands 1 row thick cover rows 299 .. 43; rows 0 .. 42 are colour 1.
    QWidget window;
    window.resize(50, 300);
    QImage img(50, 300, QImage::Format_RGB32);
    img.fill(Qt::red);
    {
        QPainter p(&img);
        PaintBandGradient(&window, &p, QColor(0, 0, 0), QColor(255, 255, 255), 2);
    }
    EXPECT_EQ(Rgb(img.pixel(0, 299)), Rgb(255, 255, 255));
    EXPECT_EQ(Rgb(img.pixel(49, 298)), Rgb(254, 254, 254));  // 255 - 255/256
    EXPECT_EQ(Rgb(img.pixel(0, 44)), Rgb(1, 1, 1));          // band 256: 0.996
    // Row 43 is the last band, already at colour 1, so the loop includes it, while the last fill
    // is 300 - 257 = 43 rows high and ends at row 42.
    for (int y = 0; y <= 43; ++y) ASSERT_EQ(Rgb(img.pixel(25, y)), Rgb(0, 0, 0)) << "row " << y;
    const QList<BandFill> fills = BandGradientFills(50, 300, QColor(0, 0, 0), QColor(255, 255, 255), 2);
    EXPECT_EQ(fills.back().rect, QRect(0, 0, 50, 43));
}

TEST(PaintBandGradient, LayoutsAndHalfThicknessRoundToEven) {
    const QColor c1(0, 0, 0), c2(255, 255, 255);
    // 640 / 256 = 2.5 -> 2; 896 / 256 = 3.5 -> 4.
    const QList<BandFill> right = BandGradientFills(640, 100, c1, c2, 1);
    ASSERT_EQ(right.size(), 258);
    EXPECT_EQ(right[0].rect, QRect(638, 0, 2, 100));
    EXPECT_EQ(right[1].rect, QRect(636, 0, 2, 100));
    EXPECT_EQ(BandGradientFills(896, 10, c1, c2, 1)[0].rect, QRect(892, 0, 4, 10));

    // Layout 0: the bottom band, then the right band, per step.
    const QList<BandFill> both = BandGradientFills(512, 384, c1, c2, 0);
    ASSERT_EQ(both.size(), 2 * 257 + 1);
    // Each step adds two entries and then shrinks the free rectangle by the thickness, 2 both ways
    // (384 / 256 = 1.5 rounds to 2). Step 1 therefore works in 510 x 382.
    EXPECT_EQ(both[0].rect, QRect(0, 382, 512, 2));
    EXPECT_EQ(both[1].rect, QRect(510, 0, 2, 384));
    EXPECT_EQ(both[2].rect, QRect(0, 380, 510, 2));
    EXPECT_EQ(both[3].rect, QRect(508, 0, 2, 382));
    EXPECT_EQ(Rgb(both[2].color), Rgb(254, 254, 254));

    // Band colours round halves to even: 128/256 of the way from 0 to 1 is 0.5 -> 0.
    const QList<BandFill> tiny = BandGradientFills(1000, 1000, QColor(1, 1, 1), QColor(0, 0, 0), 2);
    // Entry 129 is 129 / 256 = 0.504, just past the half, and so rounds up.
    EXPECT_EQ(Rgb(tiny[128].color), Rgb(0, 0, 0));
    EXPECT_EQ(Rgb(tiny[129].color), Rgb(1, 1, 1));

    // Below 128 pixels the bands are empty and colour 1 covers the whole window.
    QWidget small;
    // 100 / 256 = 0.39 and 120 / 256 = 0.47 both round to a thickness of 0.
    small.resize(100, 120);
    QImage img(100, 120, QImage::Format_RGB32);
    img.fill(Qt::red);
    {
        QPainter p(&img);
        PaintBandGradient(&small, &p, QColor(10, 20, 30), c2, 0);
    }
    EXPECT_EQ(Rgb(img.pixel(0, 0)), Rgb(10, 20, 30));
    EXPECT_EQ(Rgb(img.pixel(99, 119)), Rgb(10, 20, 30));
}

TEST(PaintBandGradient, PaintsASurfaceItselfWhenNoContextIsGiven) {
    Surface s;
    s.SetBackColor(Qt::red);
    s.resize(60, 300);
    s.Cls();
    // Without a painter the result has to land in the surface itself, where Point reads it back.
    // Row 10 lies in the last fill.
    PaintBandGradient(&s, nullptr, QColor(0, 0, 0), QColor(255, 255, 255), 2);
    EXPECT_EQ(s.Point(0, 299), PackRGB(255, 255, 255));
    EXPECT_EQ(s.Point(30, 10), PackRGB(0, 0, 0));
}
