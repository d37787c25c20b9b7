/*
 * Finds the point or segment a press falls on by walking the candidates in order and keeping the
 * nearest within the radius. The three searches share one scheme: squared distances are compared
 * with the squared radius, so no root is taken. Indices start at 1, which leaves 0 free to mean no
 * hit.
 */
#include "model/PointPick.h"

#include <cmath>
#include <limits>

namespace PointPick {

namespace {

// Squared distance from (x, y) to point j, in double so that far-off
// positions neither overflow nor round into a hit; NaN never hits.
double Distance2(const Line& line, int j, double x, double y) {
    const double dx = double(line.PixelX[std::size_t(j)]) - x, dy = double(line.PixelY[std::size_t(j)]) - y;
    return dx * dx + dy * dy;
}

}  // namespace

int NearestPoint(const Line& line, float x, float y, float radius) {
    const double limit = double(radius) * double(radius);
    int best = 0;
    double bestD = std::numeric_limits<double>::infinity();
    for (int j = 1; j <= line.Count(); ++j) {
        const double d = Distance2(line, j, x, y);
        // The limit is inclusive: at radius 5 a point 3 across and 4 down gives 25 <= 25 and hits.
        // The strict < keeps the earlier of two equal points.
        if (d <= limit && d < bestD) {
            best = j;
            bestD = d;
        }
    }
    return best;
}

Hit NearestPointOf(const LineList& lines, float x, float y, float radius) {
    const double limit = double(radius) * double(radius);
    Hit best;
    double bestD = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= LineCount(lines); ++k) {
        const Line& line = lines[std::size_t(k)];
        for (int j = 1; j <= line.Count(); ++j) {
            const double d = Distance2(line, j, x, y);
            if (d <= limit && d < bestD) {
                best = Hit{k, j};
                bestD = d;
            }
        }
    }
    return best;
}

int NearestSegment(const Line& line, float x, float y, float radius) {
    const double limit = double(radius) * double(radius);
    int best = 0;
    double bestD = std::numeric_limits<double>::infinity();
    // Stops one short because point j + 1 is read; a line of one point has no segment.
    for (int j = 1; j < line.Count(); ++j) {
        const double ax = line.PixelX[std::size_t(j)], ay = line.PixelY[std::size_t(j)];
        const double bx = line.PixelX[std::size_t(j + 1)], by = line.PixelY[std::size_t(j + 1)];
        const double vx = bx - ax, vy = by - ay;
        const double len2 = vx * vx + vy * vy;
        // The nearest place of the segment: its foot on the line, held between the two ends.
        double t = len2 > 0 ? ((double(x) - ax) * vx + (double(y) - ay) * vy) / len2 : 0;
        // fmin would turn a NaN into 1, hence the test first. From (0, 0) to (10, 0), a press at
        // (12, 3) gives t = 1.2, held to 1, and d = 4 + 9 = 13.
        t = std::isfinite(t) ? std::fmax(0.0, std::fmin(1.0, t)) : 0;
        const double dx = ax + t * vx - double(x), dy = ay + t * vy - double(y);
        const double d = dx * dx + dy * dy;
        if (d <= limit && d < bestD) {
            best = j;
            bestD = d;
        }
    }
    return best;
}

}  // namespace PointPick
