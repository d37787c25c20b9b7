/*
 * Checks the conversions between pixels on a drawing surface and values on two axes, with the
 * rounding and number texts they rest on. The grid leaves 20 pixels clear on each side, and value
 * (Xmin, Ymax) sits at pixel (20, 20), since pixel y grows downwards. The text functions act as
 * the reference: the float functions must give exactly what writing a number and reading it back
 * gives. Ranges without a usable scale are covered too.
 */
#include "model/CoordinateMapping.h"
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <limits>
#include <string>

namespace {
std::string S(const QString& s) { return s.toStdString(); }
const QSize Example(540, 440);  // W = 500, H = 400, sx = 5, sy = 4 on -50..50
}  // namespace

TEST(RoundToTolerance, SnapsByTheToleranceTables) {
    // Tolerance 1 rounds twice: 3.25 becomes 3.3 and then 3.5, while 3.24 becomes 3.2 and then 3.
    // Tolerance 2 must not do so, or 2.46 would pass through 2.5 and end at 3 instead of 2.
    const struct {
        int tolerance;
        double v;
        double expected;
    } cases[] = {
        // One decimal place, halves away from zero.
        {0, 2.44, 2.4}, {0, 2.46, 2.5}, {0, -2.46, -2.5}, {0, 0.25, 0.3}, {0, -0.25, -0.3}, {0, 7.0, 7.0},
        // Nearest half, decided on the one-decimal value.
        {1, 7.1, 7}, {1, 7.26, 7.5}, {1, 7.75, 8}, {1, 0.5, 0.5}, {1, -0.34, -0.5}, {1, -0.87, -1}, {1, 0.93, 1},
        {1, 3.25, 3.5}, {1, 3.24, 3}, {1, 3.2, 3}, {1, -3.1, -3}, {1, -0.2, 0}, {1, 3.4, 3.5}, {1, -3.6, -3.5},
        {1, -0.3, -0.5}, {1, 3.8, 4}, {1, -3.9, -4}, {1, -0.8, -1}, {1, 0.9, 1}, {1, 3.7, 3.5}, {1, 12.0, 12},
        {1, 0.96, 1}, {1, -49.95, -50}, {1, 49.84, 50},
        // Nearest whole number from the value itself, halves away from zero.
        {2, 2.5, 3}, {2, -2.5, -3}, {2, 2.49, 2}, {2, 2.46, 2}, {2, -0.4, 0}, {2, 49.5, 50},
        // Any other tolerance acts as one decimal place.
        {5, 2.46, 2.5}, {-1, 0.25, 0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("tolerance " + std::to_string(c.tolerance) + " value " + std::to_string(c.v));
        const double r = RoundToTolerance(c.v, 1, int16_t(c.tolerance));
        EXPECT_DOUBLE_EQ(r, c.expected);
        // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign needs a check of its own.
        EXPECT_FALSE(std::signbit(r) && r == 0) << "negative zero";
    }
    for (int t : {0, 1, 2, 3}) {
        for (double zero : {0.0, -0.0, 0.04, -0.04}) {
            const double r = RoundToTolerance(zero, 1, int16_t(t));
            EXPECT_EQ(r, 0.0);
            EXPECT_EQ(S(NumberText(r)), "0");
            EXPECT_FALSE(std::signbit(r));
        }
    }
}

TEST(Mapping, PixelsAndValuesOnTheExampleGrid) {
    const AxisRange range;  // -50..50 on both axes
    const GridGeometry g = GridGeometryOf(range, Example);
    EXPECT_TRUE(g.valid);
    EXPECT_EQ(g.W, 500);
    EXPECT_EQ(g.H, 400);
    EXPECT_EQ(g.sx, 5.0f);
    EXPECT_EQ(g.sy, 4.0f);

    // Pixel (283, 201) is (283 - 20) / 5 - 50 = 2.6 and 50 - (201 - 20) / 4 = 4.75 before the
    // tolerance is applied. Pixel (0, 0) lies in the margin and still gives -54,55: positions off
    // the grid are not clamped.
    const struct {
        float px, py;
        int tolerance;
        const char* pair;
    } toValue[] = {
        {270, 220, 2, "0,0"},   {20, 20, 2, "-50,50"},     {520, 420, 2, "50,-50"},  {270, 220, 0, "0,0"},
        {283, 201, 0, "2.6,4.8"}, {283, 201, 1, "2.5,5"},  {283, 201, 2, "3,5"},     {271.5f, 220, 0, "0.3,0"},
        {0, 0, 0, "-54,55"},    {269, 221, 0, "-0.2,-0.3"}, {269, 221, 1, "0,-0.5"},
    };
    for (const auto& c : toValue) {
        SCOPED_TRACE(c.pair);
        EXPECT_EQ(S(PixelToValueText(c.px, c.py, range, Example, int16_t(c.tolerance))), c.pair);
    }
    // The way back is (vx - Xmin) * sx + 20 and (Ymax - vy) * sy + 20, without a tolerance. 0.1f
    // is really 0.10000000149, and five times that surplus shows in the last digits of
    // 270.500000007451.
    const struct {
        float vx, vy;
        const char* pair;
    } toPixel[] = {
        {0, 0, "270,220"}, {-50, 50, "20,20"}, {50, -50, "520,420"}, {2.5f, -1.25f, "282.5,225"}, {0.5f, 0, "272.5,220"}, {0.1f, 0, "270.500000007451,220"},
    };
    for (const auto& c : toPixel) {
        SCOPED_TRACE(c.pair);
        EXPECT_EQ(S(ValueToPixelText(c.vx, c.vy, range, Example)), c.pair);
    }
}

TEST(Mapping, OtherRangesAndSizesScaleEachAxisOnItsOwn) {
    const AxisRange range{-10, -100, 20, 0};  // Xmin, Ymin, Xmax, Ymax
    const QSize outer(340, 240);             // W 300 -> sx 10; H 200 -> sy 2
    EXPECT_EQ(S(PixelToValueText(20, 20, range, outer, 2)), "-10,0");
    EXPECT_EQ(S(PixelToValueText(320, 220, range, outer, 2)), "20,-100");
    EXPECT_EQ(S(PixelToValueText(125, 120, range, outer, 0)), "0.5,-50");
    EXPECT_EQ(S(ValueToPixelText(0.5f, -50, range, outer)), "125,120");
    // Pixel texts are 64-bit products of the 32-bit scales: sx = 500/3 and
    // sy = 400/3 as floats on 0..3.
    const AxisRange thirds{0, 0, 3, 3};
    // 500 / 3 as a float is 166.66667175293, plus the margin of 20. For y, 3 * 133.333328247 + 20
    // stays just short of 420; a scale kept as a double would lose that difference.
    EXPECT_EQ(S(ValueToPixelText(1, 0, thirds, Example)), "186.66667175293,419.999984741211");
}

TEST(Mapping, BrokenRangesGiveTheTopLeftWithoutDividingByZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Without a usable scale the value is the top left corner, Xmin and Ymax, where a limit that
    // is not finite reads as 0. The wide range has finite limits, but their distance of 6e38
    // exceeds the largest float, about 3.4e38. QSize(40, 30) leaves a grid width of 40 - 2 * 20 =
    // 0.
    const struct {
        const char* what;
        AxisRange range;
        QSize outer;
        const char* value;  // PixelToValueText(270, 220), tolerance 0
    } cases[] = {
        {"equal X limits", {10, -50, 10, 50}, Example, "10,50"},
        {"equal Y limits", {-50, 5, 50, 5}, Example, "-50,5"},
        {"maximum below minimum", {50, 50, -50, -50}, Example, "50,-50"},
        {"not a number", {nan, -50, 50, 50}, Example, "0,50"},
        {"infinite", {-inf, -50, inf, 50}, Example, "0,50"},
        {"range too wide for a float", {-3e38f, -50, 3e38f, 50}, Example, "-3e38,50"},
        {"surface without a grid", {-50, -50, 50, 50}, QSize(40, 30), "-50,50"},
        {"no surface", {-50, -50, 50, 50}, QSize(0, 0), "-50,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(GridGeometryOf(c.range, c.outer).valid);
        const QString value = PixelToValueText(270, 220, c.range, c.outer, 0);
        // For this case the table's text is only a marker: the limit is written in plain digits,
        // so the test checks for a missing exponent and the second number.
        if (std::string(c.value) == "-3e38,50") {
            EXPECT_TRUE(value.endsWith(QStringLiteral(",50"))) << S(value);
            EXPECT_FALSE(value.contains(QLatin1Char('e'))) << S(value);
        } else {
            EXPECT_EQ(S(value), c.value);
        }
        EXPECT_EQ(S(ValueToPixelText(0, 0, c.range, c.outer)), "20,20");
        float x = 0, y = 0;
        EXPECT_TRUE(ReadPair(value, x, y)) << S(value);
    }
}

TEST(AxisRangeFromTexts, ReadsFourCompleteNumbers) {
    AxisRange r{1, 2, 3, 4};
    EXPECT_TRUE(AxisRangeFromTexts(AxisTexts{QStringLiteral("-100"), QStringLiteral("-0.5"), QStringLiteral("100"),
                                             QStringLiteral("7")},
                                   r));
    EXPECT_EQ(r.Xmin, -100.0f);
    EXPECT_EQ(r.Ymin, -0.5f);
    EXPECT_EQ(r.Xmax, 100.0f);
    EXPECT_EQ(r.Ymax, 7.0f);
    // The first text below ends in the letter O, not a zero. One incomplete number makes the whole
    // call fail, and Xmin must still hold its old 1.
    AxisRange keep{1, 2, 3, 4};
    EXPECT_FALSE(AxisRangeFromTexts(AxisTexts{QStringLiteral("-5O"), QStringLiteral("-50"), QStringLiteral("50"),
                                              QStringLiteral("50")},
                                    keep));
    EXPECT_EQ(keep.Xmin, 1.0f);
}

// Plotting and the picture tracer take a click's values as PixelToValueText's
// pair read back as floats.
TEST(PixelToValue, IsThePairTextReadBack) {
    const AxisRange ranges[] = {AxisRange{}, AxisRange{-100, -7, 13, 100}, AxisRange{-0.5f, -0.25f, 0.5f, 0.75f}};
    const QSize sizes[] = {Example, QSize(1600, 1000), QSize(777, 613)};
    for (const AxisRange& r : ranges)
        for (QSize outer : sizes)
            for (int16_t tolerance : {int16_t(0), int16_t(1), int16_t(2)})
                for (float px = -30; px < float(outer.width()) + 30; px += 37.25f) {
                    // px starts left of the surface and runs past its right edge, with py on a
                    // slanted line, so points outside the grid are compared too.
                    const float py = px * 0.7f - 11;
                    float want_x = 0, want_y = 0, x = 0, y = 0;
                    ASSERT_TRUE(ReadPair(PixelToValueText(px, py, r, outer, tolerance), want_x, want_y));
                    ASSERT_TRUE(PixelToValue(px, py, r, outer, tolerance, x, y));
                    ASSERT_EQ(x, want_x);
                    ASSERT_EQ(y, want_y);
                }
    // A value too large for a float (a grid of a billionth of a unit per
    // pixel, far beyond its edge) reads as 0 on its side, and says so.
    const AxisRange huge{-1e38f, -50, 1e38f, 50};
    // Both start at 1, so a 0 afterwards was written by the call. The width of 2e38 still fits a
    // float and gives sx = 500 / 2e38 = 2.5e-36, which takes -1e30 pixels to about -4e65. The 0 in
    // y is simply the value of pixel 220.
    float x = 1, y = 1;
    EXPECT_FALSE(PixelToValue(-1e30f, 220, huge, Example, 0, x, y));
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

// One value-to-pixel mapping places points for Redraw, Open and editing.
TEST(ValueToPixelMapping, PlacesAtThePairTextOfThePixelReadAsFloats) {
    // The fixed seed makes a failure repeatable. Values up to 150 either way go past the limits of
    // the ranges below, so places off the grid are tested as well.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> v(-150, 150);
    const AxisRange ranges[] = {AxisRange{}, AxisRange{-100, -7, 13, 100}, AxisRange{0, 0, 1, 3}};
    const QSize sizes[] = {Example, QSize(1600, 1000), QSize(777, 613)};
    for (const AxisRange& r : ranges)
        for (QSize outer : sizes) {
            const ValueToPixelMapping mapping(r, outer);
            ASSERT_TRUE(mapping.HasScale());
            for (int i = 0; i < 2000; ++i) {
                const float vx = i < 1000 ? std::round(v(rng) * 10) / 10 : v(rng), vy = v(rng);
                float want_x = 0, want_y = 0, x = 0, y = 0;
                ASSERT_TRUE(ReadPair(ValueToPixelText(vx, vy, r, outer), want_x, want_y));
                mapping.Place(vx, vy, x, y);
                ASSERT_EQ(x, want_x) << vx;
                ASSERT_EQ(y, want_y) << vy;
            }
        }
}

// A pixel number becomes a float through its text, whichever shortcut
// FloatFromText takes: held against writing the text and reading it, for
// numbers of every kind, most of all those halfway between two floats or
// close to it, where the text's 15th digit decides.
TEST(FloatFromText, IsTheNumbersTextReadBack) {
    std::mt19937 rng(19);
    auto below = [&](int n) { return int(rng() % unsigned(n)); };
    // Random bit patterns reach tiny floats as well as large ones; infinities, NaN and sizes above
    // 1e37 are drawn again. The bound also keeps the neighbour that halfway takes finite.
    auto anyFloat = [&] {
        float f = 0;
        do f = std::bit_cast<float>(std::uint32_t(rng()));
        while (!std::isfinite(f) || std::fabs(f) > 1e37f);
        return f;
    };
    // The point halfway between f and the next float away from zero.
    auto halfway = [](float f) {
        // Zero steps upwards. A float has 24 significant bits and a double 53, so the sum of two
        // neighbours and its half are exact, and the result is a true tie.
        const float next = std::nextafter(f, f < 0 ? -INFINITY : INFINITY);
        return (double(f) + double(next)) / 2;
    };
    // A float of a few digits, as a plotted or traced value is.
    auto shortValue = [&] { return float(below(200001) - 100000) / float(std::vector<int>{1, 2, 4, 10, 20, 100}[std::size_t(below(6))]); };
    // Each call of make draws fresh numbers from the one shared rng, so adding or reordering kinds
    // changes what the later ones test.
    const struct {
        const char* kind;
        std::function<double()> make;
    } cases[] = {
        {"any double in the float range", [&] {
             // The first draw fills bits 21 to 52 and the second is mixed into bits 0 to 31. These
             // 53 random bits, scaled by 2^-53, are the fraction added to 1.
             const double mantissa = 1 + std::ldexp(double(std::uint64_t(rng()) << 21 ^ rng()), -53);
             return std::ldexp(mantissa, below(250) - 125) * (below(2) ? -1 : 1);
         }},
        {"halfway between any two floats", [&] { return halfway(anyFloat()); }},
        {"halfway between pixel-sized floats", [&] { return halfway(std::ldexp(float(rng() % (1u << 24)), -below(24)) * (below(2) ? -1.0f : 1.0f)); }},
        {"halfway, far out where the 16th digit ties", [&] { return halfway(std::ldexp(float((1u << 23) + rng() % (1u << 23)), -10 - below(2))); }},
        {"a few double steps from halfway", [&] {
             double v = halfway(std::ldexp(float(rng() % (1u << 24)), -below(20)));
             // i comes from -3 to 3 and counts towards 0 while v moves one double at a time: 2
             // moves it up twice, -1 down once, and 0 leaves the exact tie.
             for (int i = below(7) - 3; i != 0; i += i < 0 ? 1 : -1) v = std::nextafter(v, i < 0 ? -INFINITY : INFINITY);
             return v;
         }},
        {"within 1e-13 of halfway", [&] {
             const double h = halfway(std::ldexp(float(rng() % (1u << 24)), -below(20)));
             // The factor is off 1 by at most 1000 * 1e-16 = 1e-13, which covers offsets that 15
             // digits can still show and ones they cannot.
             return h * (1 + (double(below(2001)) - 1000) * 1e-16);
         }},
        {"a value placed on a whole-numbered scale", [&] {
             const double scale = double(std::vector<int>{1, 2, 4, 5, 8, 10, 16, 25}[std::size_t(below(8))]);
             return (double(shortValue()) + 50) * scale + 20;
         }},
        {"a value placed on any scale", [&] {
             const float scale = float(100 + below(3000)) / float(1 + below(400));
             return (double(shortValue()) - double(float(below(201) - 100))) * double(scale) + 20;
         }},
        {"a whole number", [&] { return double(int(rng() % 200000001) - 100000000); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (int i = 0; i < 40000; ++i) {
            const double v = c.make();
            float want = float(v);
            ParseNumber(NumberText(v), want);
            // Comparing bits also tells -0 from 0, which comparing the floats would not.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(FloatFromText(v)), std::bit_cast<std::uint32_t>(want))
                << S(NumberText(v)) << " (" << std::hexfloat << v << ")";
        }
    }
    // Halfway points whose text is the point itself read as the float with
    // the even last bit, whichever side that lies on.
    for (const double v : {16384 + std::ldexp(1.0, -10), 16384 + std::ldexp(3.0, -10), -(16384 + std::ldexp(5.0, -10))}) {
        // Just above 16384 = 2^14 floats are 2^-9 apart, so 2^-10 is half a step, and
        // 16384.0009765625 needs only 15 digits. One half step falls back to 16384, three rise to
        // 16384 + 2^-8, and five, here negative, shrink to that same size.
        float want = 0;
        ParseNumber(NumberText(v), want);
        EXPECT_EQ(FloatFromText(v), want) << S(NumberText(v));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(want) % 2, 0u) << S(NumberText(v));
    }
}

TEST(ValueToPixelMapping, FarOffValuesKeepTheirDirectionAndNoNumberGoesToTheCorner) {
    const ValueToPixelMapping mapping(AxisRange{}, Example);  // centre (270, 220), sx = 5, sy = 4
    struct Case {
        const char* what;
        float vx, vy;
        double slope;  // dy / dx from the centre, as the values have it
    };
    // Five times this value no longer fits a float, so Place has to shorten both offsets by the
    // same factor. In the first case 5 * big to the right and 4 * big upwards keep the slope -4 /
    // 5 = -0.8.
    const float big = 3.4e38f;
    for (const Case& c : {Case{"up and right", big, big, -0.8}, Case{"down and left", -big / 2, -big, -1.6},
                          Case{"right", big, 0, 0}}) {
        SCOPED_TRACE(c.what);
        float x = 0, y = 0;
        mapping.Place(c.vx, c.vy, x, y);
        ASSERT_TRUE(std::isfinite(x) && std::isfinite(y));
        EXPECT_GE(std::fabs(x) + std::fabs(y), 1e30f);  // far off every surface
        EXPECT_NEAR((double(y) - 220) / (double(x) - 270), c.slope, 1e-6);
    }
    // A position within the float range stays exact, however far off.
    float x = 0, y = 0;
    mapping.Place(1e30f, 0, x, y);
    EXPECT_EQ(x, float(double(1e30f) * 5 + 270));
    EXPECT_EQ(y, 220.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN affects its own axis alone: x goes to the corner's 20, while y is placed as usual at (50
    // - 5) * 4 + 20 = 200.
    mapping.Place(nan, 5, x, y);
    EXPECT_EQ(x, 20.0f);
    EXPECT_EQ(y, 200.0f);
}

TEST(PlacePointsOnValues, WithoutAScaleKeepsThePositionsOrGoesToTheCorner) {
    AxisRange flat;
    // Only the X limits are equal, yet without a scale Place sends both coordinates to the corner.
    flat.Xmax = flat.Xmin;
    const ValueToPixelMapping none(flat, Example);
    EXPECT_FALSE(none.HasScale());
    float x = 0, y = 0;
    none.Place(7, 8, x, y);
    EXPECT_EQ(x, 20.0f);
    EXPECT_EQ(y, 20.0f);
    for (WithoutScale mode : {WithoutScale::KeepPositions, WithoutScale::GridCorner}) {
        // EmptyLines already holds an entry at index 0, so the line added here is lines[1]; its
        // points count from 1 too.
        LineList lines = EmptyLines();
        lines.emplace_back();
        lines.back().AddPoint(33, 44, 5, 5);
        PlacePointsOnValues(lines, flat, Example, mode);
        const bool kept = mode == WithoutScale::KeepPositions;
        EXPECT_EQ(lines[1].PixelX[1], kept ? 33.0f : 20.0f);
        EXPECT_EQ(lines[1].PixelY[1], kept ? 44.0f : 20.0f);
        // With a scale both place the point on its value.
        PlacePointsOnValues(lines, AxisRange{}, Example, mode);
        // (5 + 50) * 5 + 20 = 295 and (50 - 5) * 4 + 20 = 200, whether the first call kept the
        // point or moved it to the corner.
        EXPECT_EQ(lines[1].PixelX[1], 295.0f);
        EXPECT_EQ(lines[1].PixelY[1], 200.0f);
    }
}

TEST(PlacePointsOnValues, PlacesEveryPointOfEveryLineInLongPictures) {
    // More points than one run, over lines of every length, empty ones too.
    LineList lines = EmptyLines();
    // The lines hold 0, 37, 74 and so on up to 39 * 37 = 1443 points, 28860 in all. The values
    // stay inside the default range, so no right place is below 20, and a point that was skipped
    // still shows its -1.
    for (int k = 0; k < 40; ++k) {
        lines.emplace_back();
        for (int j = 0; j < k * 37; ++j) lines.back().AddPoint(-1, -1, float(j % 101 - 50), float(k - 20));
    }
    PlacePointsOnValues(lines, AxisRange{}, Example);
    for (std::size_t k = 1; k < lines.size(); ++k)
        for (int j = 1; j <= lines[k].Count(); ++j) {
            // Whole values and whole scales make this float arithmetic exact, so plain equality
            // holds.
            ASSERT_EQ(lines[k].PixelX[std::size_t(j)], (lines[k].ValueX[std::size_t(j)] + 50) * 5 + 20) << k << "," << j;
            ASSERT_EQ(lines[k].PixelY[std::size_t(j)], (50 - lines[k].ValueY[std::size_t(j)]) * 4 + 20) << k << "," << j;
        }
}
