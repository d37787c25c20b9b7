#pragma once
// The mapping between grid surface pixels and axis values, and the snapping
// of values to the point tolerance.
//
// Grid geometry: a margin of 20 pixels; W and H are the surface's outer width
// and height minus 40; the grid's left edge is at x = 20, its top at y = 20;
// sx = W / (Xmax - Xmin) and sy = H / (Ymax - Ymin) pixels per unit (floats).

#include "model/PictureModel.h"

#include <QSize>
#include <QString>
#include <cstdint>

constexpr int GridMargin = 20;

struct GridGeometry {
    int W = 0, H = 0;
    float sx = 0, sy = 0;
    // False when the range breaks the precondition (limits not numbers,
    // maximum not above minimum) or the surface leaves no grid; the mappings
    // then give defined results instead of dividing by zero.
    bool valid = false;
};

GridGeometry GridGeometryOf(const AxisRange& range, QSize outerSize);

// Converts the four axis texts as complete numbers; false if any is not one.
bool AxisRangeFromTexts(const AxisTexts& texts, AxisRange& out);

// Snaps a value: 0 one decimal place, 1 nearest half, 2 nearest whole number.
double RoundToTolerance(double v, int16_t digits, int16_t tolerance);

// Pair text of the snapped axis values under a pixel.
QString PixelToValueText(float px, float py, const AxisRange& range, QSize outerSize, int16_t tolerance);
// Pair text of the pixel position of a value, each number from a 64-bit value.
QString ValueToPixelText(float vx, float vy, const AxisRange& range, QSize outerSize);
