#pragma once
// Which point or segment of the picture a press on the grid lands on, from
// the points' pixel positions (grid surface pixels, as they are drawn).

#include "model/PictureModel.h"

namespace PointPick {

// The point of line k nearest to (x, y) and no further than `radius`
// pixels from it (1..n), 0 for none. Of points equally near, the first.
int NearestPoint(const Line& line, float x, float y, float radius);

struct Hit {
    int line = 0, point = 0;  // 0 for none
};
// The same over every line of the picture, lines in order.
Hit NearestPointOf(const LineList& lines, float x, float y, float radius);

// The segment of the line nearest to (x, y) within `radius` pixels: j for
// the segment from point j to point j + 1, 0 for none.
int NearestSegment(const Line& line, float x, float y, float radius);

}  // namespace PointPick
