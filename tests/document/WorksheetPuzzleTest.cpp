// The dot-to-dot puzzle's plan: the dots numbered along the lines, a closed
// line's last point as its first dot, the picture fitted to the page, and the
// numbers placed without covering one another or any dot.
#include "document/WorksheetPuzzle.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace WorksheetPuzzle;

namespace {

const QRectF Area(36, 120, 523, 680);  // an A4 page's room under the puzzle's heading

// Every number box against every other and against every dot but its own;
// the first fault found, or an empty text.
std::string Overlaps(const Plan& plan, const QRectF& area) {
    for (std::size_t a = 0; a < plan.labels.size(); ++a) {
        const QRectF& box = plan.labels[a].box;
        if (!area.contains(box)) return "number " + std::to_string(a + 1) + " leaves the page";
        if (plan.labels[a].font < 6) return "number " + std::to_string(a + 1) + " below 6 points";
        for (std::size_t b = a + 1; b < plan.labels.size(); ++b)
            if (OverlapArea(box, plan.labels[b].box) > 0)
                return "numbers " + std::to_string(a + 1) + " and " + std::to_string(b + 1);
        for (std::size_t d = 0; d < plan.dots.size(); ++d)
            if (d != std::size_t(plan.labels[a].dot) && OverlapArea(box, DotBox(plan, plan.dots[d])) > 0)
                return "number " + std::to_string(a + 1) + " and dot " + std::to_string(d + 1);
    }
    return {};
}

}  // namespace

TEST(WorksheetPuzzle, NumbersTheDotsAlongEachLineGoingOnWithTheCount) {
    LineList lines = EmptyLines();
    lines.push_back(MakeLine({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));  // closed
    lines.push_back(MakeLine({{20, 0}, {25, 5}, {25, 5}, {30, 0}}));          // a point repeated
    lines.push_back(Line{});                                                 // no points
    lines.push_back(MakeLine({{15, 20}}));                                   // one point
    lines.push_back(MakeLine({{40, 0}, {45, 5}, {40, 0}}));                  // back to its start: too short to be closed
    const Plan plan = MakePlan(lines, Area, NumberMetrics{});
    // Numbers 9 and 11 share their place: one dot.
    ASSERT_EQ(plan.dots.size(), 10u);
    for (std::size_t i = 0; i < plan.dots.size(); ++i) EXPECT_EQ(plan.dots[i].number, int(i) + 1);
    EXPECT_EQ(plan.dots[8].numbers, (std::vector<int>{9, 11}));
    EXPECT_EQ(LabelText(plan.dots[8]), "9/11");
    EXPECT_EQ(LabelText(plan.dots[9]), "10");
    const bool starts[] = {true, false, false, false, true, false, false, true, true, false};
    for (std::size_t i = 0; i < plan.dots.size(); ++i) EXPECT_EQ(plan.dots[i].start, starts[i]) << i + 1;
    EXPECT_TRUE(plan.dots[0].loop);
    EXPECT_FALSE(plan.dots[4].loop);
    EXPECT_FALSE(plan.dots[8].loop);
    const std::vector<std::vector<int>> strokes = {{0, 1, 2, 3, 0}, {4, 5, 6}, {7}, {8, 9, 8}};
    EXPECT_EQ(plan.strokes, strokes);
    ASSERT_EQ(plan.labels.size(), plan.dots.size());
    // Far apart, every number gets the largest size.
    for (const Label& l : plan.labels) EXPECT_EQ(l.font, FontSteps[0]);
    // The square stays square: y upwards on the axis is downwards on the page.
    const QPointF a = plan.dots[0].at, b = plan.dots[1].at, c = plan.dots[2].at;
    EXPECT_NEAR(b.x() - a.x(), a.y() - c.y(), 1e-6);
    EXPECT_NEAR(b.y(), a.y(), 1e-9);
    EXPECT_GT(a.y(), c.y());
    EXPECT_EQ(Overlaps(plan, Area), "");
}

// Does the segment from a to b pass through the box?
bool Crosses(QPointF a, QPointF b, const QRectF& box) {
    for (int i = 0; i <= 400; ++i) {
        const QPointF p = a + (b - a) * (i / 400.0);
        if (box.contains(p)) return true;
    }
    return false;
}

// Places that several points share, in one line and across lines: each is
// one dot with one label of all its numbers in order, which covers no dot,
// no other label and no line.
TEST(WorksheetPuzzle, APlaceSharedByPointsIsOneDotWithOneLabelOfAllItsNumbers) {
    struct Case {
        const char* name;
        LineList lines;
        QPointF shared;           // in axis units
        std::vector<int> numbers;
        const char* label;
        bool start;               // a line starts there
    };
    LineList two = EmptyLines();
    // Line 1 has 32 points along a zigzag; line 2 starts at its 3rd point.
    Line zig;
    for (int j = 0; j < 32; ++j) zig.AddPoint(0, 0, float(j), float(j % 2 ? 6 : 0));
    two.push_back(zig);
    two.push_back(MakeLine({{2, 0}, {2, -8}, {10, -8}}));
    LineList eight = EmptyLines();  // a figure of eight: through its middle twice
    eight.push_back(MakeLine({{0, 0}, {5, 5}, {10, 0}, {5, -5}, {0, 0}, {-5, 5}, {-10, 0}, {-5, -5}, {0, -1}}));
    LineList three = EmptyLines();  // three lines from one point
    for (const QPointF to : {QPointF(10, 0), QPointF(0, 10), QPointF(-10, -10)})
        three.push_back(MakeLine({{0, 0}, {float(to.x()), float(to.y())}}));
    const Case cases[] = {
        {"a line starting on another", two, QPointF(2, 0), {3, 33}, "3/33", true},
        {"a figure of eight", eight, QPointF(0, 0), {1, 5}, "1/5", true},
        {"three lines from one point", three, QPointF(0, 0), {1, 3, 5}, "1/3/5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Plan plan = MakePlan(c.lines, Area, NumberMetrics{});
        int found = -1;
        for (std::size_t i = 0; i < plan.dots.size(); ++i)
            if (plan.dots[i].numbers.size() > 1) {
                EXPECT_EQ(found, -1) << "a second shared dot";
                found = int(i);
            }
        ASSERT_GE(found, 0);
        const Dot& d = plan.dots[std::size_t(found)];
        EXPECT_EQ(d.numbers, c.numbers);
        EXPECT_EQ(LabelText(d), c.label);
        EXPECT_EQ(d.start, c.start);
        // One label per dot, never two at one place.
        ASSERT_EQ(plan.labels.size(), plan.dots.size());
        for (std::size_t i = 0; i < plan.dots.size(); ++i)
            for (std::size_t j = i + 1; j < plan.dots.size(); ++j) EXPECT_NE(plan.dots[i].at, plan.dots[j].at);
        EXPECT_EQ(Overlaps(plan, Area), "");
        // The shared label as wide as its text, clear of every line.
        const Label& l = plan.labels[std::size_t(found)];
        EXPECT_NEAR(l.box.width(), LabelWidth(d, l.font, NumberMetrics{}), 1e-6);
        for (const auto& stroke : plan.strokes)
            for (std::size_t s = 1; s < stroke.size(); ++s)
                EXPECT_FALSE(Crosses(plan.dots[std::size_t(stroke[s - 1])].at, plan.dots[std::size_t(stroke[s])].at, l.box))
                    << "a line through " << c.label;
        // The strokes go through the shared dot each time.
        int visits = 0;
        for (const auto& stroke : plan.strokes) visits += int(std::count(stroke.begin(), stroke.end(), found));
        EXPECT_EQ(visits, int(c.numbers.size()));
    }
}

TEST(WorksheetPuzzle, FillsTheAreaKeepingTheProportions) {
    struct Case {
        LineList lines;
        bool widthBound;  // the picture's width meets the area's
    };
    LineList wide = EmptyLines(), tall = EmptyLines();
    wide.push_back(MakeLine({{-50, 0}, {50, 10}}));
    tall.push_back(MakeLine({{0, -50}, {10, 50}}));
    for (const auto& [lines, widthBound] : {Case{wide, true}, Case{tall, false}}) {
        const Plan plan = MakePlan(lines, Area, NumberMetrics{});
        ASSERT_EQ(plan.dots.size(), 2u);
        const QRectF span = QRectF(plan.dots[0].at, plan.dots[1].at).normalized();
        for (const auto& d : plan.dots) EXPECT_TRUE(Area.contains(d.at));
        // Most of the area's length on the bound side, leaving room for the numbers.
        EXPECT_GT(widthBound ? span.width() / Area.width() : span.height() / Area.height(), 0.85);
        EXPECT_NEAR(span.width() / span.height(), widthBound ? 10 : 0.1, 1e-6);
    }
}

TEST(WorksheetPuzzle, NoNumberCoversAnotherOrADotOnDensePictures) {
    struct Case {
        const char* name;
        LineList lines;
    };
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> v(-50, 50);
    LineList scatter = EmptyLines();
    for (int k = 0; k < 10; ++k) {
        Line line;
        for (int j = 0; j < 30; ++j) line.AddPoint(0, 0, std::round(v(rng)), std::round(v(rng)));
        scatter.push_back(line);
    }
    const Case cases[] = {{"traced flower", TracedFlower()}, {"300 scattered points", scatter}};
    for (const Case& c : cases) {
        const Plan plan = MakePlan(c.lines, Area, NumberMetrics{});
        EXPECT_GE(plan.dots.size(), 290u) << c.name;
        EXPECT_EQ(plan.labels.size(), plan.dots.size()) << c.name;
        EXPECT_EQ(Overlaps(plan, Area), "") << c.name;
        // Numbers sit beside their own dots.
        for (const Label& l : plan.labels) {
            const QPointF at = plan.dots[std::size_t(l.dot)].at;
            const double dx = std::max({l.box.left() - at.x(), at.x() - l.box.right(), 0.0});
            const double dy = std::max({l.box.top() - at.y(), at.y() - l.box.bottom(), 0.0});
            EXPECT_LT(std::hypot(dx, dy), 14) << c.name << " " << l.dot + 1;
        }
    }
}

TEST(WorksheetPuzzle, ThirtyTwoThousandPointsAllGetANumber) {
    LineList lines = EmptyLines();
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> v(-50, 50);
    Line line;
    for (int j = 1; j <= MaxPoints; ++j) {
        line.AddPoint(0, 0, v(rng), v(rng));
        if (j % 60 == 0) {
            lines.push_back(line);
            line = Line{};
        }
    }
    lines.push_back(line);
    const Plan plan = MakePlan(lines, Area, NumberMetrics{});
    ASSERT_EQ(plan.dots.size(), std::size_t(MaxPoints));
    for (const Label& l : plan.labels) {
        ASSERT_GE(l.font, 6);
        ASSERT_TRUE(Area.contains(l.box));
    }
    EXPECT_EQ(plan.labels.back().dot, MaxPoints - 1);
}
