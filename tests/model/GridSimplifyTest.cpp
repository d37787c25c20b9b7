// Lines in values made plottable: snapped, no repeats, no straight runs, no
// back-and-forth, no crossings, as close to the traced line as the budget allows.
#include "model/GridSimplify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

using GridSimplify::Polyline;

namespace {

Polyline Closed(std::vector<QPointF> points) { return Polyline{std::move(points), true}; }
Polyline Open(std::vector<QPointF> points) { return Polyline{std::move(points), false}; }

// A circle of `n` points.
Polyline Circle(QPointF centre, double radius, int n = 400) {
    Polyline line{{}, true};
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        line.points.push_back(centre + radius * QPointF(std::cos(a), std::sin(a)));
    }
    return line;
}

// The outline of a rectangle as a pixel tracer gives it: every pixel
// corner along each side, all of them in straight runs.
Polyline Staircase(double left, double bottom, double right, double top, double pixel) {
    Polyline line{{}, true};
    for (double x = left; x < right; x += pixel) line.points.push_back({x, top});
    for (double y = top; y > bottom; y -= pixel) line.points.push_back({right, y});
    for (double x = right; x > left; x -= pixel) line.points.push_back({x, bottom});
    for (double y = bottom; y < top; y += pixel) line.points.push_back({left, y});
    return line;
}

// A star-shaped blob with random radii, smooth enough to be an outline.
Polyline Blob(std::mt19937& random, QPointF centre, double radius) {
    std::uniform_real_distribution<double> wobble(0.55, 1.0);
    std::vector<double> r(9);
    for (double& v : r) v = wobble(random);
    Polyline line{{}, true};
    const int n = 360;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n * r.size();
        const std::size_t k = std::size_t(t);
        const double u = t - double(k);
        const double s = (1 - std::cos(u * std::numbers::pi)) / 2;
        const double rr = radius * (r[k] * (1 - s) + r[(k + 1) % r.size()] * s);
        const double a = 2 * std::numbers::pi * i / n;
        line.points.push_back(centre + rr * QPointF(std::cos(a), std::sin(a)));
    }
    return line;
}

int TotalCost(const std::vector<Polyline>& lines) {
    int cost = 0;
    for (const Polyline& l : lines) cost += GridSimplify::Cost(l);
    return cost;
}

// Every value a multiple of the step, within a rounding error.
bool OnLattice(const std::vector<Polyline>& lines, double step) {
    for (const Polyline& l : lines)
        for (const QPointF& p : l.points) {
            const double kx = p.x() / step, ky = p.y() / step;
            if (std::abs(kx - std::round(kx)) > 1e-9 || std::abs(ky - std::round(ky)) > 1e-9) return false;
        }
    return true;
}

// Points that two lines share, or one line at two places: lines that touch.
int SharedPoints(const std::vector<Polyline>& lines) {
    std::vector<std::pair<long long, long long>> all;
    for (const Polyline& l : lines)
        for (const QPointF& p : l.points) all.push_back({std::llround(p.x() * 1000), std::llround(p.y() * 1000)});
    std::sort(all.begin(), all.end());
    return int(all.end() - std::unique(all.begin(), all.end()));
}

// What must hold of every result.
void ExpectPlottable(const std::vector<Polyline>& out, int budget, double step) {
    EXPECT_LE(TotalCost(out), budget);
    EXPECT_EQ(SharedPoints(out), 0);
    EXPECT_TRUE(OnLattice(out, step));
    EXPECT_EQ(GridSimplify::Crossings(out), 0);
    for (const Polyline& l : out) {
        EXPECT_EQ(GridSimplify::RepeatedNeighbours(l), 0);
        EXPECT_EQ(GridSimplify::CollinearTriples(l), 0);
        EXPECT_GE(l.points.size(), l.closed ? 3u : 2u);
    }
}

}  // namespace

TEST(GridSimplify, TheChecksCountWhatTheySay) {
    // RepeatedNeighbours: a closed line's last and first are neighbours.
    EXPECT_EQ(GridSimplify::RepeatedNeighbours(Open({{0, 0}, {0, 0}, {1, 0}, {1, 0}})), 2);
    EXPECT_EQ(GridSimplify::RepeatedNeighbours(Closed({{0, 0}, {1, 0}, {0, 0}})), 1);
    EXPECT_EQ(GridSimplify::RepeatedNeighbours(Open({{0, 0}, {1, 0}, {0, 0}})), 0);
    // CollinearTriples: straight runs, back-and-forth steps, across a closed line's start.
    EXPECT_EQ(GridSimplify::CollinearTriples(Open({{0, 0}, {1, 1}, {2, 2}, {2, 3}})), 1);
    EXPECT_EQ(GridSimplify::CollinearTriples(Open({{43, 14}, {43, 15}, {43, 14}})), 1);
    EXPECT_EQ(GridSimplify::CollinearTriples(Closed({{0, 5}, {5, 5}, {5, 0}, {0, 0}, {0, 2.5}})), 1);  // (0,0) (0,2.5) (0,5)
    EXPECT_EQ(GridSimplify::CollinearTriples(Closed({{0, 5}, {5, 5}, {5, 0}, {0, 0}})), 0);
    // Crossings: a figure eight crosses once; a shared corner of two lines is no crossing,
    // an overlap along a stretch is.
    EXPECT_EQ(GridSimplify::Crossings({Closed({{0, 0}, {4, 4}, {4, 0}, {0, 4}})}), 1);
    EXPECT_EQ(GridSimplify::Crossings({Closed({{0, 0}, {4, 0}, {4, 4}}), Closed({{4, 4}, {8, 4}, {8, 8}})}), 0);
    EXPECT_EQ(GridSimplify::Crossings({Open({{0, 0}, {4, 0}}), Open({{2, 0}, {6, 0}})}), 1);
    EXPECT_EQ(GridSimplify::Crossings({Open({{0, 0}, {4, 0}, {4, 4}, {2, -2}})}), 1);
    // FarthestMiss: the traced point farthest from the simplified line.
    EXPECT_DOUBLE_EQ(GridSimplify::FarthestMiss(Open({{0, 0}, {2, 3}, {4, 0}}), Open({{0, 0}, {4, 0}})), 3);
}

TEST(GridSimplify, APixelOutlineOfARectangleIsItsFourCornersFromTheTopLeftClockwise) {
    const struct {
        int16_t tolerance;
        double pixel;
    } cases[] = {{2, 0.1}, {1, 0.05}, {0, 0.01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tolerance);
        const auto out = GridSimplify::Simplify({Staircase(2, 3, 12, 8, c.pixel)}, c.tolerance, 100);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_TRUE(out[0].closed);
        const std::vector<QPointF> corners{{2, 8}, {12, 8}, {12, 3}, {2, 3}};
        ASSERT_EQ(out[0].points.size(), corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(out[0].points[i].x(), corners[i].x(), 1e-9);
            EXPECT_NEAR(out[0].points[i].y(), corners[i].y(), 1e-9);
        }
    }
}

TEST(GridSimplify, BackAndForthAndRepeatsAfterSnappingGo) {
    // A wobble smaller than the step: after snapping it would go (43,14) (43,15) (43,14).
    const Polyline wobbly = Open({{40, 14}, {43.1, 14.2}, {43.2, 14.6}, {43.05, 13.9}, {46, 14.1}, {46, 18}});
    const auto out = GridSimplify::Simplify({wobbly}, 2, 100);
    ASSERT_EQ(out.size(), 1u);
    ExpectPlottable(out, 100, 1);
    const std::vector<QPointF> expected{{40, 14}, {46, 14}, {46, 18}};
    EXPECT_EQ(out[0].points, expected);
}

TEST(GridSimplify, RandomOutlinesComeOutPlottableAndCloseWhereTheBudgetAllows) {
    std::mt19937 random(7);
    const struct {
        int16_t tolerance;
        int budget;
        double radius;
    } cases[] = {{2, 100, 8}, {2, 30, 8}, {1, 100, 8}, {0, 200, 8}, {2, 100, 3}, {2, 2000, 40}};
    for (const auto& c : cases) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(testing::Message() << "tolerance " << c.tolerance << " budget " << c.budget << " round " << round);
            const Polyline outline = Blob(random, {10, 10}, c.radius);
            // A hole inside it and a second shape overlapping the first's edge region.
            Polyline hole = Blob(random, {10, 10}, c.radius * 0.3);
            const auto out = GridSimplify::Simplify({outline, hole}, c.tolerance, c.budget);
            ASSERT_FALSE(out.empty());
            ExpectPlottable(out, c.budget, GridSimplify::StepOf(c.tolerance));
            if (c.budget >= 100) {
                // Within a step of the traced line: half a step of straying allowed,
                // and half a step's diagonal of snapping.
                EXPECT_LE(GridSimplify::FarthestMiss(outline, out[0]), 1.25 * GridSimplify::StepOf(c.tolerance));
            }
        }
    }
}

TEST(GridSimplify, AShapeNeedsFewerPointsThanAGenerousBudgetAndMoreBudgetFollowsCloser) {
    const Polyline circle = Circle({10, 10}, 8);
    const auto generous = GridSimplify::Simplify({circle}, 2, 2000);
    ASSERT_EQ(generous.size(), 1u);
    EXPECT_LT(TotalCost(generous), 60);
    const auto tight = GridSimplify::Simplify({circle}, 2, 9);
    ASSERT_EQ(tight.size(), 1u);
    EXPECT_LE(TotalCost(tight), 9);
    EXPECT_GT(GridSimplify::FarthestMiss(circle, tight[0]), GridSimplify::FarthestMiss(circle, generous[0]));
    EXPECT_LE(GridSimplify::FarthestMiss(circle, generous[0]), 1.0);
}

TEST(GridSimplify, LinesComeInTheirOrderWhileTheBudgetLastsAndSpecksGo) {
    const Polyline outline = Circle({10, 10}, 8);
    const Polyline hole = Circle({10, 10}, 3);
    const Polyline speck = Circle({5, 5}, 0.4);     // less than a square step
    const Polyline shortLine = Open({{3, 15}, {4, 15.5}});  // shorter than two steps
    const auto alone = GridSimplify::Simplify({outline}, 2, 1000);
    const auto all = GridSimplify::Simplify({outline, speck, shortLine, hole}, 2, 1000);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].points, alone[0].points);  // the outline spends what it needs first
    EXPECT_LT(GridSimplify::FarthestMiss(hole, all[1]), 1.0);
    // A budget the outline fills leaves no room for the hole.
    const int outlineCost = GridSimplify::Cost(alone[0]);
    const auto cut = GridSimplify::Simplify({outline, hole}, 2, outlineCost + 3);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].points, alone[0].points);
    // Nothing at all when no line fits.
    EXPECT_TRUE(GridSimplify::Simplify({outline}, 2, 3).empty());
    EXPECT_TRUE(GridSimplify::Simplify({}, 2, 100).empty());
}

TEST(GridSimplify, LinesThatRoundingWouldCrossOrJoinAreKeptApart) {
    // Two zigzags 0.4 apart: rounded to whole numbers they would lie on one
    // another. The first keeps its shape; the second may not touch it.
    Polyline first{{}, false}, second{{}, false};
    for (int i = 0; i <= 16; ++i) {
        const double y = (i % 2) ? 4.3 : 2.2;
        first.points.push_back({double(i), y});
        second.points.push_back({double(i) + 0.1, y + 0.4});
    }
    const auto alone = GridSimplify::Simplify({first}, 2, 200);
    const auto both = GridSimplify::Simplify({first, second}, 2, 200);
    ASSERT_FALSE(both.empty());
    EXPECT_EQ(both[0].points, alone[0].points);
    ExpectPlottable(both, 200, 1);
    // Two diagonals that snapping would lay on one another: the second goes.
    const Polyline a = Open({{0, 0.4}, {10, 10.4}}), b = Open({{1, 1.45}, {9, 9.45}});
    const auto diagonals = GridSimplify::Simplify({a, b}, 2, 100);
    ASSERT_EQ(diagonals.size(), 1u);
    EXPECT_EQ(diagonals[0].points, (std::vector<QPointF>{{0, 0}, {10, 10}}));
    // An outline pinched to a narrow neck: rounding may not make it cross itself.
    const Polyline pinched = Closed({{2, 2}, {18, 2}, {18, 9.8}, {10.4, 9.8}, {10.4, 10.2}, {18, 10.2}, {18, 18},
                                     {2, 18}, {2, 10.3}, {9.6, 10.3}, {9.6, 9.7}, {2, 9.7}});
    const auto mended = GridSimplify::Simplify({pinched}, 2, 100);
    ASSERT_EQ(mended.size(), 1u);
    ExpectPlottable(mended, 100, 1);
}

TEST(GridSimplify, ValuesThatAreNoNumbersOrFarOffDoNotBreakIt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto out = GridSimplify::Simplify(
        {Closed({{0, 0}, {1e300, 0}, {nan, 5}, {0, 1e300}}), Open({{nan, nan}, {nan, nan}})}, 2, 100);
    ExpectPlottable(out, 100, 1);
}
