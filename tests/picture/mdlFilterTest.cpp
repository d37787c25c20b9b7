/*
 * Tests the pixel filters of mdlFilter: line drawing, edge drawing and brightness steps. The first
 * group pins single results with hand-worked colours, thresholds and sizes. The second restates
 * each rule as a slow loop over single pixels and compares its picture with the one the column
 * routines give, over many sizes, options and run widths. Pictures come from generators with fixed
 * seeds, so a failure comes back with the same pixels. The last test drives Sweep alone, with
 * recorded runs and ticks instead of a picture.
 */
#include "picture/mdlFilter.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <algorithm>
#include <vector>

using namespace mdlFilter;

namespace {

QImage Picture(int w, int h, QRgb fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// The packed colour of an image pixel, worked out from its channels.
PackedColor PackedQRgbForTest(QRgb p) { return PackedColor(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16); }

// An exact match of the whole value. On these RGB32 pictures pixel() reports the alpha as opaque,
// so MarkColour has to be opaque too.
bool Marked(const QImage& img, int x, int y) { return img.pixel(x, y) == MarkColour; }

// Adds each bool as 0 or 1. It tells marks from everything else, so a count of 0 does not show
// that the rest is white.
int CountMarked(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += Marked(img, x, y);
    return n;
}

}  // namespace

TEST(mdlFilter, SplitRGBAndChannelAverage) {
    // The -1 can be no channel value, so an output that SplitRGB left unwritten would show.
    int r = -1, g = -1, b = -1;
    // Red sits in the lowest byte and blue in the third, the reverse of QRgb. The edge rule
    // depends on this order, since it subtracts packed values as whole numbers.
    SplitRGB(PackedColor(10 | 200 << 8 | 250 << 16), r, g, b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 200);
    EXPECT_EQ(b, 250);

    struct Case {
        int r, g, b;
        bool useR, useG, useB;
        int average;
    } cases[] = {
        {200, 100, 50, true, true, false, 150},
        {200, 120, 0, true, true, false, 160},
        {157, 157, 255, true, true, false, 157},
        {100, 101, 7, true, true, false, 100},  // 100.5: halves go to the even neighbour
        {101, 102, 7, true, true, false, 102},  // 101.5
        {0, 1, 200, true, true, false, 0},      // 0.5
        {255, 0, 0, false, false, true, 0},
        {10, 20, 31, true, true, true, 20},     // 20.33
        {10, 20, 32, true, true, true, 21},     // 20.67
        {0, 255, 255, false, true, true, 255},
        {99, 0, 0, true, false, false, 99},
    };
    // The sum is divided by the number of channels chosen, so 10, 20, 31 gives 61 / 3 = 20.33 and
    // so 20. Halves go to the even side: 201 / 2 = 100.5 gives 100, but 203 / 2 = 101.5 gives 102.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        EXPECT_EQ(ChannelAverage(PackedColor(c.r | c.g << 8 | c.b << 16), c.useR, c.useG, c.useB), c.average);
    }
}

// A pixel is marked when its rounded average is at most the tolerance, and Invert marks exactly
// the others. Options are listed as red, green, blue, invert, tolerance. An empty list means red
// and green at 157: with blue counted as well, (157, 157, 255) would average 190 and stay
// unmarked.
TEST(mdlFilter, LineDrawMarksDarkPixelsOnWhite) {
    struct Case {
        QRgb colour;
        LineDrawOptions o;
        bool marked;
    } cases[] = {
        {qRgb(200, 100, 50), {}, true},     // average 150 <= 157
        {qRgb(200, 120, 0), {}, false},     // 160
        {qRgb(157, 157, 255), {}, true},    // exactly the tolerance
        {qRgb(100, 101, 255), {true, true, false, false, 100}, true},   // 100.5 -> 100
        {qRgb(101, 102, 0), {true, true, false, false, 101}, false},    // 101.5 -> 102
        {qRgb(255, 255, 255), {true, true, false, false, 255}, true},   // T = 255 marks everything
        {qRgb(0, 0, 0), {true, true, false, true, 255}, false},         // ... and with Invert nothing
        {qRgb(0, 1, 90), {true, true, false, false, 0}, true},          // T = 0: 0.5 counts as 0
        {qRgb(0, 2, 0), {true, true, false, false, 0}, false},
        {qRgb(255, 0, 0), {false, false, true, false, 157}, true},      // only blue, on pure red
        {qRgb(200, 100, 50), {true, true, false, true, 157}, false},    // Invert swaps
        {qRgb(200, 120, 0), {true, true, false, true, 157}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.colour << std::dec << " T=" << c.o.tolerance
                                        << " invert=" << c.o.invert);
        // Starts as a null image, so LineDraw itself has to give it the size of the source.
        QImage dest;
        LineDraw(Picture(3, 2, c.colour), dest, c.o);
        ASSERT_EQ(dest.size(), QSize(3, 2));
        // The source has one colour, so either all 3 x 2 = 6 pixels are marked or none is.
        EXPECT_EQ(CountMarked(dest), c.marked ? 6 : 0);
        if (!c.marked) {
            // An unmarked pixel has to be written white; the count alone would also accept
            // leftover memory or the source's colour.
            EXPECT_EQ(dest.pixel(1, 1), qRgb(255, 255, 255));
        }
    }
}

// The per-pixel rule, pixel by pixel through packed colours, against the
// column routines on random pictures and every channel choice.
TEST(mdlFilter, ScansGiveWhatThePerPixelRulesGive) {
    QRandomGenerator rng(42);
    QImage src(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            // Neighbouring pixels often equal or close, so small differences occur.
            const int base = int(rng.bounded(256));
            src.setPixel(x, y, (x + y) % 3 == 0 ? src.pixel(std::max(0, x - 1), y)
                                                : qRgb(base, int(rng.bounded(256)), (base + int(rng.bounded(3))) % 256));
        }
    // Bits 0, 1 and 2 choose red, green and blue, so 1 to 7 covers each choice of at least one
    // channel; 5, for example, is red and blue. 0 is left out because no channels have no average.
    for (int mask = 1; mask < 8; ++mask)
        for (int t : {0, 1, 100, 157, 254, 255})
            for (bool inv : {false, true}) {
                LineDrawOptions o{bool(mask & 1), bool(mask & 2), bool(mask & 4), inv, t};
                QImage dest;
                LineDraw(src, dest, o);
                for (int y = 0; y < src.height(); ++y)
                    for (int x = 0; x < src.width(); ++x) {
                        const int a = ChannelAverage(PackedQRgbForTest(src.pixel(x, y)), o.red, o.green, o.blue);
                        // The two settings are exact opposites here. That does not hold for the
                        // edge rule below.
                        ASSERT_EQ(Marked(dest, x, y), inv ? a > t : a <= t) << x << "," << y << " mask " << mask;
                    }
            }
    for (int t : {0, 1, 2, 10, 40, 157, 255})
        for (bool inv : {false, true}) {
            QImage dest;
            EdgeDraw(src, dest, EdgeDrawOptions{inv, t});
            // The threshold is the cube of the tolerance. At 157 it is 3869893; at 255 it is
            // 16581375, still below the largest packed difference of 16777215, so even the highest
            // tolerance can leave edges.
            const double cube = double(t) * t * t;
            for (int y = 0; y < src.height(); ++y)
                for (int x = 0; x < src.width(); ++x) {
                    bool expect = false;
                    // Row 0 has no pixel above and column 0 none to the left, so both stay
                    // unmarked, with Invert too.
                    if (x > 0 && y > 0) {
                        const auto c = [&](int px, int py) { return qint32(PackedQRgbForTest(src.pixel(px, py))); };
                        const double d1 = std::abs(c(x, y) - c(x, y - 1)), d2 = std::abs(c(x, y) - c(x - 1, y));
                        // Either neighbour is enough in both settings, so Invert is not the
                        // negation. A pixel equal to the one above but 100 blue steps from the one
                        // on its left is marked with Invert on and with it off.
                        expect = inv ? (d1 <= cube || d2 <= cube) : (d1 > cube || d2 > cube);
                    }
                    ASSERT_EQ(Marked(dest, x, y), expect) << x << "," << y << " T " << t;
                }
        }
}

TEST(mdlFilter, EdgeDrawOnOneColourAndOnThinPictures) {
    QImage dest;
    // Every difference is 0, which is never above a cube of 0 or more. The inverted rule asks for
    // at most the cube, so the same picture then gets a mark wherever both neighbours exist.
    EdgeDraw(Picture(6, 5, qRgb(30, 60, 90)), dest, {});
    EXPECT_EQ(CountMarked(dest), 0);
    EdgeDraw(Picture(6, 5, qRgb(30, 60, 90)), dest, {true, 157});
    EXPECT_EQ(CountMarked(dest), 5 * 4);  // all but column 0 and row 0
    for (int x = 0; x < 6; ++x) EXPECT_FALSE(Marked(dest, x, 0));
    for (int y = 0; y < 5; ++y) EXPECT_FALSE(Marked(dest, 0, y));

    // One pixel wide or high: nothing is ever tested.
    QImage stripe(1, 9, QImage::Format_RGB32), bar(9, 1, QImage::Format_RGB32);
    // Each neighbouring pair differs by 30 blue steps, so at tolerance 0 the plain rule would
    // leave marks if it tested along the one direction that has neighbours.
    for (int i = 0; i < 9; ++i) {
        stripe.setPixel(0, i, qRgb(0, 0, i * 30));
        bar.setPixel(i, 0, qRgb(0, 0, i * 30));
    }
    for (const QImage& thin : {stripe, bar})
        for (bool inv : {false, true}) {
            EdgeDraw(thin, dest, {inv, 0});
            EXPECT_EQ(CountMarked(dest), 0);
        }
}

TEST(mdlFilter, EdgeDrawWeighsBlueAboveRed) {
    // A black 8 x 8 picture with a 3 x 3 square at (2, 2)..(4, 4).
    const auto square = [](QRgb c) {
        QImage img = Picture(8, 8, qRgb(0, 0, 0));
        for (int y = 2; y <= 4; ++y)
            for (int x = 2; x <= 4; ++x) img.setPixel(x, y, c);
        return img;
    };
    QImage dest;
    // The strongest red step is a packed difference of 255, far below 157 cubed, so a full red
    // square on black shows no edge at this tolerance.
    EdgeDraw(square(qRgb(255, 0, 0)), dest, {false, 157});
    EXPECT_EQ(CountMarked(dest), 0);

    EdgeDraw(square(qRgb(0, 0, 255)), dest, {false, 157});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // A pixel is compared only with the one above and the one to its left. The top and
            // left sides are therefore marked inside the square, 3 + 3 - 1 = 5 pixels, and the
            // bottom and right sides one pixel outside it, 3 + 3 = 6. The corner (5, 5) stays
            // unmarked, as both its neighbours are black.
            const bool inSquare = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            const bool firstInside = inSquare && (x == 2 || y == 2);
            const bool firstBelowOrRight = (y == 5 && x >= 2 && x <= 4) || (x == 5 && y >= 2 && y <= 4);
            EXPECT_EQ(Marked(dest, x, y), firstInside || firstBelowOrRight) << x << "," << y;
        }

    // Blue steps of 59 are not edges at the default tolerance, 60 are.
    EdgeDraw(square(qRgb(0, 0, 59)), dest, {false, 157});
    EXPECT_EQ(CountMarked(dest), 0);
    EdgeDraw(square(qRgb(0, 0, 60)), dest, {false, 157});
    EXPECT_EQ(CountMarked(dest), 5 + 6);

    // T = 0: any difference at all.
    EdgeDraw(square(qRgb(1, 0, 0)), dest, {false, 0});
    EXPECT_EQ(CountMarked(dest), 5 + 6);
}

// Filter 2 adds 32 and stops at 255, so 250 becomes 255. Filter 4 subtracts 32 and drops the sign,
// so 10 becomes 22 and 31 becomes 1.
TEST(mdlFilter, BrightnessSteps) {
    struct Case {
        int filter;
        int times;
        QRgb before, after;
    } cases[] = {
        {2, 1, qRgb(10, 200, 250), qRgb(42, 232, 255)},
        {4, 1, qRgb(10, 200, 250), qRgb(22, 168, 218)},
        {4, 1, qRgb(0, 16, 31), qRgb(32, 16, 1)},
        {2, 1, qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {4, 1, qRgb(0, 0, 0), qRgb(32, 32, 32)},
        {4, 2, qRgb(0, 0, 0), qRgb(0, 0, 0)},  // reflects at zero, and back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "filter " << c.filter << " x" << c.times);
        // 16 x 16 is 256 pixels, the least that gets the full step of 32. A smaller picture here
        // would change by 2 and break the expected values.
        QImage img = Picture(16, 16, c.before);
        for (int i = 0; i < c.times; ++i) ASSERT_TRUE(FilterPicture(c.filter, img));
        EXPECT_EQ(img.pixel(0, 0), c.after);
        EXPECT_EQ(img.pixel(15, 15), c.after);
    }
}

TEST(mdlFilter, SmallPicturesStepByTwoWithoutProgress) {
    // The area decides, not the width or height: 15 x 16 = 240 is small, while 200 x 2 = 400 is
    // not.
    for (QSize size : {QSize(15, 16), QSize(16, 16), QSize(200, 2)}) {
        SCOPED_TRACE(size.width());
        QImage img = Picture(size.width(), size.height(), qRgb(100, 100, 100));
        std::vector<int> columns;
        ASSERT_TRUE(FilterPicture(2, img, -1, -1, -1, -1, [&](int x) {
            // Each call comes after a whole strip, with the picture done up to x.
            EXPECT_EQ(img.pixel(x, size.height() - 1), qRgb(132, 132, 132));
            // The last call reports the last column, which has no pixel to its right to look at.
            if (x + 1 < size.width()) {
                EXPECT_EQ(img.pixel(x + 1, 0), qRgb(100, 100, 100));
            }
            columns.push_back(x);
        }));
        const bool small = size.width() * size.height() < 256;
        EXPECT_EQ(img.pixel(size.width() - 1, size.height() - 1), small ? qRgb(102, 102, 102) : qRgb(132, 132, 132));
        if (small) {
            EXPECT_TRUE(columns.empty());
            continue;
        }
        ASSERT_FALSE(columns.empty());
        EXPECT_EQ(columns.front(), std::min(size.width(), StripColumns) - 1);  // after the first strip
        // The argument is the last column done, counted from 0, hence x + 1. The final strip may
        // be narrower and ends at the picture's edge.
        for (int x : columns) EXPECT_TRUE((x + 1) % StripColumns == 0 || x == size.width() - 1) << x;
        EXPECT_TRUE(std::is_sorted(columns.begin(), columns.end()));
    }
}

TEST(mdlFilter, FilterPictureRectangleAndUnknownFilter) {
    QImage img = Picture(20, 20, qRgb(100, 100, 100));
    // An unknown filter number returns false and leaves the pixels as they were.
    EXPECT_FALSE(FilterPicture(3, img));
    EXPECT_EQ(img.pixel(5, 5), qRgb(100, 100, 100));
    // The arguments are left, top, right and bottom, with both ends included. The rectangle has
    // only 9 pixels, yet they go from 100 to 68: the size of the whole picture, 400 pixels, picks
    // the step.
    ASSERT_TRUE(FilterPicture(4, img, 2, 3, 4, 5));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(img.pixel(x, y), (x >= 2 && x <= 4 && y >= 3 && y <= 5) ? qRgb(68, 68, 68) : qRgb(100, 100, 100));
}

// ---- The scans against the rules, pixel by pixel -----------------------------

namespace {

// Line Draw and Edge Draw as the window's rules state them: the drawing is
// cleared to white, then every column from left to right, every row from top
// to bottom, one pixel at a time through its packed colour.
void ReferenceLineDrawColumns(const QImage& src, QImage& dest, int x0, int x1, const LineDrawOptions& o) {
    // x1 itself is not drawn. Splitting a picture into runs gives the same result as one run over
    // all columns, since each pixel depends on the source alone.
    for (int x = x0; x < x1; ++x)
        for (int y = 0; y < src.height(); ++y) {
            const int a = ChannelAverage(PackedQRgbForTest(src.pixel(x, y)), o.red, o.green, o.blue);
            int v = a > o.tolerance ? 255 : 0;
            if (o.invert) v = 255 - v;
            // Only marks are written. The caller has to hand in a white image, or the picture the
            // marks are to lie on.
            if (v == 0) dest.setPixel(x, y, MarkColour);
        }
}

// Works on columns x0 up to but not including x1 and, like the line version, writes marks only.
// Neighbours are read from the source, never from the drawing, so marks already made cannot cause
// others.
void ReferenceEdgeDrawColumns(const QImage& src, QImage& dest, int x0, int x1, const EdgeDrawOptions& o) {
    const auto c = [&](int x, int y) { return qint32(PackedQRgbForTest(src.pixel(x, y))); };
    const double cube = double(o.tolerance) * o.tolerance * o.tolerance;
    const auto fires = [&](double d) { return o.invert ? d <= cube : d > cube; };
    // Only a run that starts at column 0 is moved to 1. A later run compares its first column with
    // source column x0 - 1, so no edge is lost at the seam between two runs.
    for (int x = std::max(x0, 1); x < x1; ++x)
        for (int y = 1; y < src.height(); ++y) {
            if (fires(std::abs(c(x, y) - c(x, y - 1)))) dest.setPixel(x, y, MarkColour);
            if (fires(std::abs(c(x, y) - c(x - 1, y)))) dest.setPixel(x, y, MarkColour);
        }
}

QImage White(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(WhiteColour);
    return img;
}

// Pictures with what the rules are sensitive to: neighbours often equal or a
// step of one apart in one channel, channel sums on both sides of a rounding
// half, any colour at all.
QImage RandomPicture(int w, int h, quint32 seed) {
    QRandomGenerator rng(seed);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb p = qRgb(int(rng.bounded(256)), int(rng.bounded(256)), int(rng.bounded(256)));
            const int kind = int(rng.bounded(6));
            if (kind == 0 && x > 0) p = img.pixel(x - 1, y);
            if (kind == 1 && y > 0) p = img.pixel(x, y - 1);
            // Flips one of the 24 colour bits, which moves a single channel by a power of two from
            // 1 to 128 and leaves the alpha byte alone.
            if (kind == 2 && x > 0) p = img.pixel(x - 1, y) ^ (1u << rng.bounded(24));
            if (kind == 3) {
                const int r = int(rng.bounded(256));
                // Green equals red or is one above it. In the second case their average ends in a
                // half, such as 100 and 101 giving 100.5, the input where rounding to even
                // matters. At 255 the cap makes them equal.
                p = qRgb(r, std::min(255, r + int(rng.bounded(2))), int(rng.bounded(256)));
            }
            img.setPixel(x, y, p);
        }
    return img;
}

// Byte-for-byte equality of the pixels, with the first differing pixel.
testing::AssertionResult SamePixels(const QImage& got, const QImage& want) {
    // Size and format come first, because the loop below reads the rows of both images as 32-bit
    // words within the bounds of the wanted one.
    if (got.size() != want.size())
        return testing::AssertionFailure() << "size " << got.width() << "x" << got.height();
    if (got.format() != want.format()) return testing::AssertionFailure() << "format " << got.format();
    for (int y = 0; y < want.height(); ++y) {
        // Whole words are compared, so the fourth byte of RGB32 counts too. pixel() would always
        // report it as opaque and hide a difference there.
        const auto* g = reinterpret_cast<const quint32*>(got.constScanLine(y));
        const auto* w = reinterpret_cast<const quint32*>(want.constScanLine(y));
        for (int x = 0; x < want.width(); ++x)
            if (g[x] != w[x])
                return testing::AssertionFailure() << "pixel " << x << "," << y << ": " << std::hex << g[x]
                                                   << " instead of " << w[x];
    }
    return testing::AssertionSuccess();
}

// Includes pictures one pixel wide or high, widths just below, at and above 64, and larger odd
// sizes.
const QSize kSizes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {63, 5}, {64, 3}, {65, 9}, {129, 17}, {333, 41}};

}  // namespace

TEST(mdlFilterScans, LineDrawMatchesTheRulesForEverySetting) {
    quint32 seed = 1;
    for (QSize size : kSizes) {
        const QImage src = RandomPicture(size.width(), size.height(), seed++);
        // The scan writes every pixel: whatever the drawing held before goes.
        QImage dest = RandomPicture(size.width(), size.height(), seed++);
        // Only 333 x 41 has more than 3000 pixels and takes the coarser tolerance step. As 17 x 15
        // = 255, it still reaches both ends of the range.
        for (int mask = 1; mask < 8; ++mask)
            for (int t = 0; t <= 255; t += (size.width() * size.height() > 3000 ? 17 : 1))
                for (bool inv : {false, true}) {
                    const LineDrawOptions o{bool(mask & 1), bool(mask & 2), bool(mask & 4), inv, t};
                    QImage want = White(size);
                    ReferenceLineDrawColumns(src, want, 0, size.width(), o);
                    // The drawing is not cleared between settings, so it still holds the marks of
                    // the one before. A pixel the scan failed to write would show up in the
                    // comparison.
                    LineDrawColumns(src, dest, 0, size.width(), o);
                    ASSERT_TRUE(SamePixels(dest, want))
                        << size.width() << "x" << size.height() << " channels " << mask << " T " << t << " inv " << inv;
                }
    }
}

TEST(mdlFilterScans, EdgeDrawMatchesTheRulesForEverySetting) {
    quint32 seed = 100;
    for (QSize size : kSizes) {
        const QImage src = RandomPicture(size.width(), size.height(), seed++);
        QImage dest = RandomPicture(size.width(), size.height(), seed++);
        for (int t = 0; t <= 255; ++t)
            for (bool inv : {false, true}) {
                const EdgeDrawOptions o{inv, t};
                QImage want = White(size);
                ReferenceEdgeDrawColumns(src, want, 0, size.width(), o);
                // The drawing starts with random colours while the wanted image is white, so the
                // scan also has to whiten row 0 and column 0, where the rule tests nothing.
                EdgeDrawColumns(src, dest, 0, size.width(), o);
                ASSERT_TRUE(SamePixels(dest, want))
                    << size.width() << "x" << size.height() << " T " << t << " inv " << inv;
            }
    }
}

// A large picture, so the rows are shared among every thread, swept in runs
// of columns of any width with the options changing between the runs, and
// with runs that only add marks over what the drawing holds (an Exact Copy
// made during the scan).
TEST(mdlFilterScans, SweptInRunsWithChangingOptionsOnManyThreads) {
    const QImage src = RandomPicture(1001, 347, 7);
    QRandomGenerator rng(8);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // Even rounds draw lines and odd rounds draw edges, three of each.
        const bool edge = round % 2 == 1;
        QImage want = White(src.size());
        QImage dest = RandomPicture(src.width(), src.height(), 9 + round);
        bool overwritten = false;
        for (int x = 0; x < src.width();) {
            // A run is 1 to 300 columns wide, cut at the right edge, so the loop always moves on.
            const int x1 = std::min(src.width(), x + 1 + int(rng.bounded(300)));
            // Happens at most once a round. It also replaces the columns already scanned, in both
            // images, so their earlier marks are gone from both.
            if (!overwritten && rng.bounded(4) == 0) {  // the copy, between two runs
                overwritten = true;
                want = src.copy();
                dest = src.copy();
            }
            // After the copy an unmarked pixel has to keep the source's colour, where a full write
            // would turn it white. The reference needs no such switch, as it sets nothing but
            // marks.
            const ScanWrite write = overwritten ? ScanWrite::MarksOnly : ScanWrite::All;
            const int t = int(rng.bounded(256));
            const bool inv = rng.bounded(2) == 1;
            if (edge) {
                // t / 8 is at most 31, whose cube is 29791. A green step counts 256, so 116 of
                // them stay below that and 117 exceed it: green differences decide here too, not
                // just blue ones.
                ReferenceEdgeDrawColumns(src, want, x, x1, {inv, t / 8});
                EdgeDrawColumns(src, dest, x, x1, {inv, t / 8}, write);
            } else {
                const int mask = 1 + int(rng.bounded(7));
                const LineDrawOptions o{bool(mask & 1), bool(mask & 2), bool(mask & 4), inv, t};
                ReferenceLineDrawColumns(src, want, x, x1, o);
                LineDrawColumns(src, dest, x, x1, o, write);
            }
            x = x1;
        }
        ASSERT_TRUE(SamePixels(dest, want));
    }
}

TEST(mdlFilterScans, BrightnessMatchesTheRules) {
    // min(255, |v + step|) on each channel through SplitRGB, one pixel at a time.
    const auto reference = [](QImage& img, int step, QRect r) {
        // QRect's right() and bottom() are the last column and row inside, hence <= in both loops.
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                int red, green, blue;
                SplitRGB(PackedQRgbForTest(img.pixel(x, y)), red, green, blue);
                const auto f = [&](int v) { return std::min(255, std::abs(v + step)); };
                img.setPixel(x, y, qRgb(f(red), f(green), f(blue)));
            }
    };
    quint32 seed = 50;
    for (QSize size : {QSize(1, 1), QSize(15, 16), QSize(16, 16), QSize(3, 101), QSize(67, 5), QSize(513, 301)}) {
        QImage want = RandomPicture(size.width(), size.height(), seed++);
        QImage got = want.copy();
        // The filters pile up on the same two images, so the repeated 4s also run on values that
        // were already reflected at zero.
        for (int filter : {2, 4, 4, 2, 4, 4, 4}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " filter " << filter);
            // The step comes from FilterStep itself, so this checks how it is applied to the
            // pixels. The step sizes are pinned by the tests with written-out colours above.
            reference(want, FilterStep(filter, size.width(), size.height()), want.rect());
            ASSERT_TRUE(FilterPicture(filter, got));
            ASSERT_TRUE(SamePixels(got, want));
        }
        // A rectangle of the picture only, with odd edges.
        if (size.width() > 4 && size.height() > 4) {
            // Built from two corner points, both inside, so it leaves out columns and rows at each
            // side. In the 67 x 5 picture it is a single row, y = 2.
            const QRect r(QPoint(1, 2), QPoint(size.width() - 2, size.height() - 3));
            reference(want, FilterStep(4, size.width(), size.height()), r);
            ASSERT_TRUE(FilterPicture(4, got, r.left(), r.top(), r.right(), r.bottom()));
            ASSERT_TRUE(SamePixels(got, want));
        }
    }
}

TEST(mdlFilterScans, SweepCoversEveryColumnOnceAndTicksAtStrips) {
    struct Case {
        int first, end;
        int stopAfterTicks;  // 0: never stop
    } cases[] = {{0, 1, 0}, {0, 64, 0}, {0, 65, 0}, {1, 4000, 0}, {5, 100000, 0}, {0, 100000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.end);
        std::vector<std::pair<int, int>> runs;
        std::vector<int> ticks;
        Sweep(
            c.first, c.end,
            [&](int x0, int x1) {
                // Some work per column, so the runs grow to fill a tick.
                volatile unsigned sink = 0;
                // The volatile variable keeps the compiler from dropping the loop, without which
                // the runs would take almost no time.
                for (int i = 0; i < (x1 - x0) * 50; ++i) sink = sink + unsigned(i);
                runs.emplace_back(x0, x1);
            },
            [&](int done) {
                ticks.push_back(done);
                // Returning false asks Sweep to stop. With stopAfterTicks at 1 the very first tick
                // does so, since 1 < 1 is false.
                return c.stopAfterTicks == 0 || int(ticks.size()) < c.stopAfterTicks;
            });
        ASSERT_FALSE(runs.empty());
        ASSERT_FALSE(ticks.empty());
        // The first run is one strip, and the first tick comes right after it.
        EXPECT_EQ(runs.front(), std::make_pair(c.first, std::min(c.end, c.first + StripColumns)));
        EXPECT_EQ(ticks.front(), runs.front().second);
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_LT(runs[i].first, runs[i].second);
            // Strips are counted from the first column of the sweep, not from 0: a sweep from 5
            // has its strip ends at 5 plus multiples of StripColumns.
            EXPECT_TRUE((runs[i].second - c.first) % StripColumns == 0 || runs[i].second == c.end);
            if (i > 0) {
                // Each run starts where the one before ended. Together with the checks on the
                // first start and the last end, this shows that no column is skipped or done
                // twice.
                EXPECT_EQ(runs[i].first, runs[i - 1].second);
            }
        }
        // Every tick comes at the end of a run.
        for (int t : ticks)
            EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [&](auto& r) { return r.second == t; })) << t;
        if (c.stopAfterTicks) {
            EXPECT_EQ(runs.size(), 1u);  // nothing runs after a tick said stop
        } else {
            // Checked only for sweeps that were not stopped, as a stopped one ends before the last
            // column.
            EXPECT_EQ(runs.back().second, c.end);
        }
    }
}
