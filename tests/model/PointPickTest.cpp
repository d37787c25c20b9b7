// Which point or segment a press on the grid lands on.
#include "model/PointPick.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

Line LineOf(std::initializer_list<std::pair<float, float>> pixels) {
    Line line;
    for (const auto& [x, y] : pixels) line.AddPoint(x, y, 0, 0);
    return line;
}

TEST(PointPick, TheNearestPointWithinReachWins) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Line line = LineOf({{100, 100}, {106, 100}, {nan, 100}, {3.4e38f, 3.4e38f}, {200, 200}});
    struct Case {
        float x, y;
        int point;
    } cases[] = {
        {100, 100, 1}, {102, 100, 1},  // nearer to the first
        {104, 100, 2}, {103, 100, 1},  // halfway: the first of the two
        {100, 105, 1},                 // 5 pixels: still within reach
        {100, 105.1f, 0},              // beyond
        {203, 204, 5},                 // 3-4-5
        {3.4e38f, 3.4e38f, 4},         // far off, where a far-off point lies
        {nan, nan, 0},                 // a position that is no number hits nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(PointPick::NearestPoint(line, c.x, c.y, 5), c.point);
    }
    EXPECT_EQ(PointPick::NearestPoint(Line{}, 0, 0, 5), 0);
}

TEST(PointPick, AcrossLinesTheNearestOfAllWins) {
    LineList lines = EmptyLines();
    lines.push_back(LineOf({{100, 100}, {150, 100}}));
    lines.push_back(Line{});
    lines.push_back(LineOf({{103, 100}}));
    const PointPick::Hit near3 = PointPick::NearestPointOf(lines, 102, 100, 5);
    EXPECT_EQ(near3.line, 3);
    EXPECT_EQ(near3.point, 1);
    const PointPick::Hit near1 = PointPick::NearestPointOf(lines, 149, 103, 5);
    EXPECT_EQ(near1.line, 1);
    EXPECT_EQ(near1.point, 2);
    EXPECT_EQ(PointPick::NearestPointOf(lines, 300, 300, 5).line, 0);
}

TEST(PointPick, ASegmentWithinReachAnywhereAlongIt) {
    const Line line = LineOf({{100, 100}, {200, 100}, {200, 200}, {200, 200}});
    struct Case {
        float x, y;
        int segment;
    } cases[] = {
        {150, 104, 1},  // 4 pixels below the first segment
        {150, 104.5f, 0},
        {96, 100, 1},   // beyond its end, within reach of the end itself
        {95, 100, 0},
        {203, 150, 2},  // beside the second
        {198, 101, 1},  // at the corner: the nearer of the two
        {201, 101, 2},
        {201, 199, 2},  // nearer than the last segment, which has no length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(PointPick::NearestSegment(line, c.x, c.y, 4), c.segment);
    }
    EXPECT_EQ(PointPick::NearestSegment(LineOf({{100, 100}}), 100, 100, 4), 0);  // a lone point has none
}

}  // namespace
