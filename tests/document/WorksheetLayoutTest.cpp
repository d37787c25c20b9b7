// The worksheet's geometry: the fitted grid range, the split into tiles, the
// choice of cell size, orientation and tiles, the easier level's copy, and
// the plotting rows wrapped between points and spread over pages.
#include "document/WorksheetLayout.h"
#include "model/GridSimplify.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace WorksheetLayout;

namespace {

LineList Lines(std::initializer_list<Line> lines) {
    LineList out = EmptyLines();
    for (const Line& l : lines) out.push_back(l);
    return out;
}

std::string Text(const GridRange& r) {
    return std::to_string(r.xmin) + ".." + std::to_string(r.xmax) + " x " + std::to_string(r.ymin) + ".." +
           std::to_string(r.ymax);
}

}  // namespace

TEST(WorksheetFitGrid, GrowsThePointsByAUnitToWholeUnitsWithinTheAxis) {
    const GridRange axis{-50, 50, -50, 50};
    struct Case {
        const char* name;
        LineList lines;
        GridRange limit;
        GridRange expected;
    };
    const Case cases[] = {
        // Around the origin: grown by one unit on each side.
        {"house", Lines({MakeLine({{-17, -25}, {0, 20}, {21, 2}})}), axis, {-18, 22, -26, 21}},
        // Halves go out to the next whole unit before the unit is added.
        {"halves", Lines({MakeLine({{-3.5f, -7.5f}, {12.5f, 4.5f}})}), axis, {-5, 14, -9, 6}},
        // Far from the origin: no axis through the grid, at least ten units.
        {"corner", Lines({MakeLine({{30, 30}, {38, 30}, {34, 38}})}), axis, {29, 39, 29, 39}},
        // An edge within two units of the origin goes to it, so the axes are drawn.
        {"near", Lines({MakeLine({{3, 3}, {20, 14}})}), axis, {0, 21, 0, 15}},
        {"near negative", Lines({MakeLine({{-20, -14}, {-3, -3}})}), axis, {-21, 0, -15, 0}},
        // Never past the axis; a point on the axis's edge keeps the edge.
        {"edge", Lines({MakeLine({{-50, -50}, {50, 50}})}), axis, {-50, 50, -50, 50}},
        // A point beyond the axis (a document can hold one) is cut at the axis.
        {"far off", Lines({MakeLine({{0, 0}, {3.4e38f, 2}})}), axis, {-1, 50, -4, 6}},
        // A tiny picture gets ten units, grown away from the origin's edge.
        {"tiny", Lines({MakeLine({{1, 1}, {2, 2}})}), axis, {0, 10, 0, 10}},
        {"tiny middle", Lines({MakeLine({{20, 20}})}), axis, {15, 25, 15, 25}},
        // A small axis holds less than ten units.
        {"small axis", Lines({MakeLine({{1, 1}})}), GridRange{-3, 3, -2, 2}, {-3, 3, -2, 2}},
        // No points: the whole axis.
        {"empty", Lines({Line{}}), axis, axis},
    };
    for (const Case& c : cases) {
        const GridRange got = FitGrid(PointsExtent(c.lines), c.limit);
        EXPECT_EQ(got, c.expected) << c.name << ": " << Text(got);
    }
}

TEST(WorksheetFitGrid, TheAxisTextsGiveWholeUnits) {
    AxisTexts a;
    EXPECT_EQ(AxisGrid(a), (GridRange{-50, 50, -50, 50}));
    a.Xmin = QStringLiteral("-12.5");
    a.Xmax = QStringLiteral("12.5");
    a.Ymin = QStringLiteral("0");
    a.Ymax = QStringLiteral("7.2");
    EXPECT_EQ(AxisGrid(a), (GridRange{-13, 13, 0, 8}));
    a.Xmin = QStringLiteral("x");  // not a number: the default on that axis
    a.Ymin = QStringLiteral("9");  // no range
    EXPECT_EQ(AxisGrid(a), (GridRange{-50, 50, -50, 50}));
}

TEST(WorksheetTiles, SplitRangeOverlapsByOneUnitAndCoversTheRange) {
    for (int lo : {-50, -41, 0, 7})
        for (int hi : {lo + 1, lo + 2, lo + 25, lo + 82, lo + 100})
            for (int parts = 1; parts <= 6; ++parts) {
                if (hi - lo + parts - 1 < 2 * parts) continue;  // pieces of at least two units
                const auto split = SplitRange(lo, hi, parts);
                ASSERT_EQ(int(split.size()), parts);
                EXPECT_EQ(split.front().first, lo);
                EXPECT_EQ(split.back().second, hi);
                int smallest = 1 << 30, largest = 0;
                for (std::size_t i = 0; i < split.size(); ++i) {
                    const int w = split[i].second - split[i].first;
                    smallest = std::min(smallest, w);
                    largest = std::max(largest, w);
                    if (i > 0) { EXPECT_EQ(split[i].first, split[i - 1].second - 1) << lo << ".." << hi << "/" << parts; }
                }
                EXPECT_LE(largest - smallest, 1) << lo << ".." << hi << "/" << parts;
            }
}

TEST(WorksheetTiles, PlanGridPrefersOnePortraitPageThenLandscapeThenTheFewestTiles) {
    // A4 less the margins and the header, roughly: 483 x 600 points portrait, 730 x 360 landscape.
    const QSizeF portrait(483, 600), landscape(730, 360);
    struct Case {
        GridRange range;
        double rows;        // the rows' height
        bool landscape;
        int tiles;
        bool rowsBeside;
    };
    const Case cases[] = {
        {{0, 10, 0, 10}, 100, false, 1, true},     // 15 mm cells, rows under the grid
        {{-25, 25, -12, 12}, 0, true, 1, false},   // 4.8 mm on portrait, 5.1 mm on landscape
        // 4.3 mm on portrait, 3.2 on landscape: two portrait tiles at 6 mm
        // (landscape needs three at 6 mm, two at 5 mm: the larger cells win).
        {{-20, 20, -20, 20}, 100, false, 2, false},
        {{-22, 22, -26, 21}, 0, true, 2, false},   // the house on the default axis: two at 5 mm
        {{-50, 50, -50, 50}, 0, false, 9, false},  // the whole default axis: nine at 5 mm
    };
    for (const Case& c : cases) {
        const GridPlan plan = PlanGrid(c.range, portrait, landscape, c.rows, 16);
        const std::string name = Text(c.range);
        EXPECT_GE(plan.cell, MinCell - 1e-9) << name;
        EXPECT_LE(plan.cell, MaxCell + 1e-9) << name;
        // The tiles cover the range, row by row from the top left, and each fits its page.
        const QSizeF room = plan.landscape ? landscape : portrait;
        for (const GridRange& t : plan.tiles) {
            EXPECT_LE(t.Width() * plan.cell, room.width() + 1e-6) << name;
            EXPECT_LE(t.Height() * plan.cell, room.height() - (plan.Tiled() ? 16 : 0) + 1e-6) << name;
        }
        EXPECT_EQ(plan.tiles.front().xmin, c.range.xmin) << name;
        EXPECT_EQ(plan.tiles.front().ymax, c.range.ymax) << name;
        EXPECT_EQ(plan.tiles.back().xmax, c.range.xmax) << name;
        EXPECT_EQ(plan.tiles.back().ymin, c.range.ymin) << name;
        EXPECT_EQ(int(plan.tiles.size()), plan.columns * plan.rows) << name;
        EXPECT_EQ(plan.landscape, c.landscape) << name;
        EXPECT_EQ(int(plan.tiles.size()), c.tiles) << name;
        EXPECT_EQ(plan.rowsBeside, c.rowsBeside) << name;
    }
}

TEST(WorksheetTiles, SixMillimetresWhenTheyFitAndTheRowsMoveOnBeforeTheCellsShrinkBelowThat) {
    const QSizeF portrait(483, 600), landscape(730, 360);
    // 30 x 30 units: 16.1 points a cell without rows (5.7 mm), so the rows
    // cannot be beside a 6 mm grid; landscape gives 12 points: portrait at 5.7 mm.
    GridPlan plan = PlanGrid({0, 30, 0, 30}, portrait, landscape, 200, 16);
    EXPECT_FALSE(plan.landscape);
    EXPECT_FALSE(plan.rowsBeside);
    EXPECT_NEAR(plan.cell, 483.0 / 30, 1e-9);
    // 20 x 20 units with few rows: rows beside at 6 mm or more.
    plan = PlanGrid({0, 20, 0, 20}, portrait, landscape, 150, 16);
    EXPECT_TRUE(plan.rowsBeside);
    EXPECT_GE(plan.cell, GoodCell);
    EXPECT_LE((plan.cell * 20) + 150, 600 + 1e-9);
    // 20 units wide, 30 high, many rows: a 6 mm cell beats keeping the rows beside.
    plan = PlanGrid({0, 20, 0, 30}, portrait, landscape, 500, 16);
    EXPECT_FALSE(plan.rowsBeside);
    EXPECT_NEAR(plan.cell, std::min(483.0 / 20, 600.0 / 30), 1e-9);
}

// A picture on a classroom grid: whole numbers one unit in from every edge
// (never along a first quadrant's axis), the longer side filling that, the
// lines simplified as Make Dots does, and no part lost, however small.
TEST(WorksheetLevel, OnAClassroomGridTheLinesAreSimplifiedOnWholeNumbersInsideItsMargin) {
    const LineList picture = Lines({MakeLine({{-17, -25}, {-17, 2}, {-21, 2}, {0, 20}, {21, 2}, {17, 2}, {17, -25}, {-17, -25}}),
                                    MakeLine({{-4, -25}, {-4, -9}, {4, -9}, {4, -25}}),
                                    MakeLine({{-4.2f, 10}, {-4.2001f, 10}, {-4.2f, 10.0001f}, {5, 10}}),
                                    MakeLine({{10, -20}, {10.3f, -20.2f}}),      // a tail far shorter than a unit
                                    MakeLine({{-10, -15}, {-5, -15}, {0, -15}, {5, -15}})});  // points on one straight line
    const LineList before = picture;
    const struct {
        int low, high;
    } grids[] = {{0, 10}, {0, 15}, {0, 20}, {0, 25}, {-10, 10}};
    for (const auto& g : grids) {
        SCOPED_TRACE(std::to_string(g.low) + ".." + std::to_string(g.high));
        const LineList copy = OnClassroomGrid(picture, g.low, g.high);
        ASSERT_EQ(LineCount(copy), LineCount(picture));
        double ymin = 1e9, ymax = -1e9;
        for (std::size_t k = 1; k < copy.size(); ++k) {
            const Line& l = copy[k];
            EXPECT_GE(l.Count(), 1) << "line " << k << " is lost";
            GridSimplify::Polyline poly;
            for (int j = 1; j <= l.Count(); ++j) {
                const float x = l.ValueX[std::size_t(j)], y = l.ValueY[std::size_t(j)];
                EXPECT_EQ(x, std::round(x));
                EXPECT_EQ(y, std::round(y));
                EXPECT_GE(x, g.low + 1);
                EXPECT_LE(x, g.high - 1);
                EXPECT_GE(y, g.low + 1);
                EXPECT_LE(y, g.high - 1);
                ymin = std::min(ymin, double(y));
                ymax = std::max(ymax, double(y));
                poly.points.emplace_back(x, y);
            }
            // Closed lines are checked round their start by the simplifier's own checks.
            const bool closed = l.Count() >= 4 && l.ValueX[1] == l.ValueX[std::size_t(l.Count())] &&
                                l.ValueY[1] == l.ValueY[std::size_t(l.Count())];
            if (closed) {
                poly.points.pop_back();
                poly.closed = true;
            }
            EXPECT_EQ(GridSimplify::RepeatedNeighbours(poly), 0) << "line " << k;
            EXPECT_EQ(GridSimplify::CollinearTriples(poly), 0) << "line " << k;
        }
        // The taller side (45 units against 42) fills the grid less a unit each way.
        EXPECT_EQ(ymin, g.low + 1);
        EXPECT_EQ(ymax, g.high - 1);
        // The outline stays closed; the straight line is its two ends.
        EXPECT_EQ(copy[1].ValueX[1], copy[1].ValueX[std::size_t(copy[1].Count())]);
        EXPECT_EQ(copy[1].ValueY[1], copy[1].ValueY[std::size_t(copy[1].Count())]);
        EXPECT_EQ(copy[5].Count(), 2);
        // On the larger grids the copy covers nearly what the picture moved there does.
        if (g.high - g.low >= 20) {
            EXPECT_GE(Overlap(copy, MovedOntoGrid(picture, g.low, g.high), g.low, g.high), 0.75);
        }
    }
    // The picture itself is untouched.
    for (std::size_t k = 1; k < picture.size(); ++k) EXPECT_EQ(picture[k].ValueX, before[k].ValueX);
}

// Small square shapes keep their shape on a classroom grid: a door and a
// window of a house, drawn with their sides along the axes, keep them so, and
// every point stays by the picture moved there (within half a unit each way).
TEST(WorksheetLevel, OnAClassroomGridSidesAlongTheAxesStayAlongThemAndPointsStayNearTheMovedPicture) {
    const LineList picture = Lines({MakeLine({{2, 2}, {18, 2}, {18, 12}, {10, 19.5f}, {2, 12}, {2, 2}}),
                                    MakeLine({{8, 2}, {8, 8}, {12, 8}, {12, 2}}),                  // the door
                                    MakeLine({{4, 9}, {6.5f, 9}, {6.5f, 11}, {4, 11}, {4, 9}})});  // the window
    const struct {
        int low, high;
    } grids[] = {{0, 10}, {0, 15}, {0, 20}, {0, 25}, {-10, 10}};
    for (const auto& g : grids) {
        SCOPED_TRACE(std::to_string(g.low) + ".." + std::to_string(g.high));
        const LineList copy = OnClassroomGrid(picture, g.low, g.high);
        const LineList moved = MovedOntoGrid(picture, g.low, g.high);
        ASSERT_EQ(copy.size(), moved.size());
        for (std::size_t k = 2; k < copy.size(); ++k) {
            SCOPED_TRACE(k);
            const Line& l = copy[k];
            for (int j = 2; j <= l.Count(); ++j) {
                const bool alongX = l.ValueY[std::size_t(j)] == l.ValueY[std::size_t(j - 1)];
                const bool alongY = l.ValueX[std::size_t(j)] == l.ValueX[std::size_t(j - 1)];
                EXPECT_TRUE(alongX || alongY) << "(" << l.ValueX[std::size_t(j - 1)] << ", " << l.ValueY[std::size_t(j - 1)]
                                              << ") to (" << l.ValueX[std::size_t(j)] << ", " << l.ValueY[std::size_t(j)] << ")";
            }
        }
        for (std::size_t k = 1; k < copy.size(); ++k) {
            SCOPED_TRACE(k);
            const Line& l = copy[k];
            const Line& m = moved[k];
            for (int j = 1; j <= l.Count(); ++j) {
                const QPointF p(l.ValueX[std::size_t(j)], l.ValueY[std::size_t(j)]);
                double nearest = 1e9;  // to the moved line, each way the larger
                for (int i = 2; i <= m.Count(); ++i) {
                    const QPointF a(m.ValueX[std::size_t(i - 1)], m.ValueY[std::size_t(i - 1)]);
                    const QPointF b(m.ValueX[std::size_t(i)], m.ValueY[std::size_t(i)]);
                    const QPointF d = b - a;
                    const double len = QPointF::dotProduct(d, d);
                    const double t = len > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len, 0.0, 1.0) : 0;
                    const QPointF off = p - (a + t * d);
                    nearest = std::min(nearest, std::max(std::abs(off.x()), std::abs(off.y())));
                }
                EXPECT_LE(nearest, 0.5 + 1e-6) << "(" << p.x() << ", " << p.y() << ")";
            }
        }
    }
}

TEST(WorksheetLevel, OverlapIsOneForTheSamePictureAndFallsAsTheyPartOrEmpty) {
    const LineList square = Lines({MakeLine({{2, 2}, {12, 2}, {12, 12}, {2, 12}, {2, 2}})});
    const LineList moved = Lines({MakeLine({{4, 2}, {14, 2}, {14, 12}, {4, 12}, {4, 2}})});
    const LineList far = Lines({MakeLine({{15, 15}, {18, 18}})});
    EXPECT_DOUBLE_EQ(Overlap(square, square, 0, 20), 1.0);
    const double shifted = Overlap(square, moved, 0, 20);
    EXPECT_GT(shifted, 0.6);
    EXPECT_LT(shifted, 0.85);
    EXPECT_EQ(Overlap(square, far, 0, 20), 0.0);
    EXPECT_EQ(Overlap(square, EmptyLines(), 0, 20), 0.0);
}

TEST(WorksheetRows, BreakOnlyBetweenPointsAndEndWithStop) {
    RowMetrics m;
    m.arrow = 3;
    m.tick = 4;
    m.stop = 10;
    m.width = 40;
    struct Case {
        std::vector<std::vector<float>> widths;
        bool ticks;
        // rows as "line:from-to" with "S" for STOP, "H" for a heading
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // 5 + 3 + 5 + 3 + 5 = 21, STOP 10 fits in 40.
        {{{5, 5, 5}}, false, {"H0:0-3S"}},
        // Each row but the last needs room for its arrow at the end.
        {{{10, 10, 10, 10}}, false, {"H0:0-3", "0:3-4S"}},
        // STOP on a row of its own when it does not fit.
        {{{18, 18}}, false, {"H0:0-2", "0:2-2S"}},
        // A point wider than a row gets one of its own.
        {{{50, 5}}, false, {"H0:0-1", "0:1-2S"}},
        // Tick boxes widen every point; an empty line has no rows.
        {{{5, 5, 5}, {}, {7}}, true, {"H0:0-3", "0:3-3S", "H2:0-1S"}},
    };
    for (const Case& c : cases) {
        const auto rows = WrapRows(c.widths, m, c.ticks);
        std::vector<std::string> got;
        for (const Row& r : rows)
            got.push_back(std::string(r.first ? "H" : "") + std::to_string(r.line) + ":" + std::to_string(r.from) + "-" +
                          std::to_string(r.to) + (r.stop ? "S" : ""));
        EXPECT_EQ(got, c.expected);
    }
}

TEST(WorksheetRows, NoRowIsWiderThanItsRoomOnRandomLines) {
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> width(20, 70);
    for (const bool ticks : {false, true}) {
        std::vector<std::vector<float>> widths(40);
        for (auto& line : widths) {
            line.resize(std::size_t(rng() % 30));
            for (float& w : line) w = width(rng);
        }
        RowMetrics m{14, 12, 120, 480};
        const auto rows = WrapRows(widths, m, ticks);
        std::vector<int> next(widths.size(), 0);
        for (const Row& r : rows) {
            // Every point once, in order.
            EXPECT_EQ(r.from, next[std::size_t(r.line)]);
            next[std::size_t(r.line)] = r.to;
            const auto& line = widths[std::size_t(r.line)];
            double w = 0;
            for (int j = r.from; j < r.to; ++j) w += line[std::size_t(j)] + (ticks ? m.tick : 0) + (j > r.from ? m.arrow : 0);
            if (r.to < int(line.size())) w += m.arrow;
            if (r.stop && r.to > r.from) w += m.stop;
            if (r.to - r.from > 1) { EXPECT_LE(w, m.width + 1e-6); }
            EXPECT_EQ(r.stop, r.to == int(line.size()) && (&r == &rows.back() || (&r + 1)->first));
        }
        for (std::size_t i = 0; i < widths.size(); ++i) EXPECT_EQ(next[i], int(widths[i].size()));
    }
}

TEST(WorksheetRows, PagesTakeWhatFitsAndShortBlocksStayTogether) {
    // Line 0 of 3 rows, line 1 of 2 rows, line 2 of 6 rows.
    std::vector<Row> rows;
    auto block = [&](int line, int count) {
        for (int i = 0; i < count; ++i) rows.push_back(Row{line, i, i + 1, i == 0, i + 1 == count});
    };
    block(0, 3);
    block(1, 2);
    block(2, 6);
    // Room for four rows on the first page, eight on the others; rows of 10, gaps of 5.
    const auto placed = PlaceRows(rows, 40, 80, 10, 5);
    ASSERT_EQ(placed.size(), rows.size());
    // Line 0 on page 0; line 1 (would need 5 + 20 more) moves to page 1 whole;
    // line 2 follows it there and splits at the page's end.
    const int expectPage[] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2};
    const double expectTop[] = {0, 10, 20, 0, 10, 25, 35, 45, 55, 65, 0};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(placed[i].page, expectPage[i]) << i;
        EXPECT_DOUBLE_EQ(placed[i].top, expectTop[i]) << i;
    }
    // No room on the first page: everything starts on page 1.
    const auto none = PlaceRows(rows, 0, 80, 10, 5);
    EXPECT_EQ(none.front().page, 1);
    EXPECT_DOUBLE_EQ(RowsHeight(rows, 10, 5), 110 + 10);
}
