#pragma once
// The mapping between grid surface pixels and axis values, and the snapping
// of values to the point tolerance: the one place where a click becomes a
// value and a value a pixel position (plotting, Redraw, a resize, Open, the
// point editing, the picture tracer).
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

// The mapping itself for a geometry with a scale, in 64 bits and unsnapped:
// the grid's left edge (x = 20) is Xmin, its top edge (y = 20) is Ymax.
inline double PixelXOf(double vx, const AxisRange& r, const GridGeometry& g) {
    return (vx - double(r.Xmin)) * double(g.sx) + GridMargin;
}
inline double PixelYOf(double vy, const AxisRange& r, const GridGeometry& g) {
    return (double(r.Ymax) - vy) * double(g.sy) + GridMargin;
}
inline double ValueXOf(double px, const AxisRange& r, const GridGeometry& g) {
    return double(r.Xmin) + (px - GridMargin) / double(g.sx);
}
inline double ValueYOf(double py, const AxisRange& r, const GridGeometry& g) {
    return double(r.Ymax) - (py - GridMargin) / double(g.sy);
}

// Converts the four axis texts as complete numbers; false if any is not one.
bool AxisRangeFromTexts(const AxisTexts& texts, AxisRange& out);

// Snaps a value: 0 one decimal place, 1 nearest half, 2 nearest whole number.
double RoundToTolerance(double v, int16_t digits, int16_t tolerance);

// Pair text of the snapped axis values under a pixel.
QString PixelToValueText(float px, float py, const AxisRange& range, QSize outerSize, int16_t tolerance);
// Pair text of the pixel position of a value, each number from a 64-bit value.
QString ValueToPixelText(float vx, float vy, const AxisRange& range, QSize outerSize);

// The snapped axis values under a pixel as 32-bit floats: PixelToValueText's
// pair read back. A side whose text reads as no float is 0, and the result
// is then false.
bool PixelToValue(float px, float py, const AxisRange& range, QSize outerSize, int16_t tolerance, float& vx,
                  float& vy);

// A 64-bit pixel number as its text (NumberText) reads back as a 32-bit
// float: ParseNumber of that text, without writing it where the number alone
// decides the float. For finite v within the float range.
float FloatFromText(double v);

// Value to pixel for one axis range and grid size, as the model keeps pixel
// positions: ValueToPixelText's pair read back as 32-bit floats.
class ValueToPixelMapping {
public:
    ValueToPixelMapping(const AxisRange& range, QSize outerSize);
    // False when the range gives no scale (see GridGeometry::valid).
    bool HasScale() const { return m_geometry.valid; }
    // The position of a value on the grid. A position beyond the float range
    // (a far-off value of a damaged document) is moved in along the line from
    // the grid's centre until it fits, so that segments from the grid to it
    // keep their direction; an offset within a surface's reach stays as it
    // is, so a segment between two such points that crosses the grid keeps
    // its row or column. A value that is no number, and every value when
    // there is no scale, lands on the grid's top-left corner (20, 20).
    void Place(float vx, float vy, float& px, float& py) const;

private:
    AxisRange m_range;
    GridGeometry m_geometry;
};

// What placing does when the range gives no scale.
enum class WithoutScale {
    KeepPositions,  // the points keep their positions instead of collapsing onto the corner
    GridCorner,     // every point goes to the grid's top-left corner, as ValueToPixelText says
};

// Moves every point's pixel position onto its value (ValueToPixelMapping),
// runs of points side by side on the processor's cores.
void PlacePointsOnValues(LineList& lines, const AxisRange& range, QSize outerSize,
                         WithoutScale withoutScale = WithoutScale::KeepPositions);
