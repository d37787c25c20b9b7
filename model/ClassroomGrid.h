#pragma once
// The classroom grids: the few axis ranges a class plots on, with the words
// the command line and the settings use for them, and how a picture is
// fitted into one.
//
//   word   range              kind
//   "10"   0..10 on both      first quadrant
//   "15"   0..15 on both      first quadrant
//   "20"   0..20 on both      first quadrant
//   "25"   0..25 on both      first quadrant
//   "pm10" -10..10 on both    four quadrants
//
// A picture is fitted into a grid's fitting area: the grid less one unit
// from each edge, which on a first-quadrant grid is also one unit from both
// axes (1..N-1); on -10..10 it is -9..9. The fitted box keeps its aspect
// ratio, fills the area's width or height and is centred in the other.

#include "model/PictureModel.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace ClassroomGrid {

struct Grid {
    QString word;         // "10", "15", "20", "25" or "pm10"
    int low = 0, high = 0;  // the range on both axes: low..high
    bool firstQuadrant() const { return low == 0; }
    AxisRange Range() const { return AxisRange{float(low), float(low), float(high), float(high)}; }
    // The four axis box texts (Xmin, Ymin, Xmax, Ymax), as a document holds them.
    AxisTexts Texts() const;
    // The area a picture is fitted into, in axis values (y up: top() is the
    // lowest value, bottom() the highest, as QRectF counts).
    QRectF FitArea() const;
};

// The five grids in the order a list shows them: 0..10, 0..15, 0..20, 0..25, -10..10.
const std::vector<Grid>& All();
// Their words in that order.
QStringList Words();
// The grid of a word (exactly as listed, e.g. "20" or "pm10"); nullptr for any other.
const Grid* Find(const QString& word);
// The grid whose range is exactly `texts` (e.g. "0","0","20","20"); nullptr for any other.
const Grid* OfAxis(const AxisTexts& texts);

// Where a picture box lands when fitted: value = (origin.x + scale * u,
// origin.y - scale * v) for a pixel position (u, v) of the picture (v
// growing downwards), so the box's top-left corner goes to `origin`.
struct Fit {
    double scale = 0;   // axis units per pixel, the same on both axes
    QPointF origin;     // the values of the box's top-left corner
    QPointF ToValues(QPointF pixel) const { return {origin.x() + scale * pixel.x(), origin.y() - scale * pixel.y()}; }
    // The box's place in axis values (left, top = highest y value), as
    // QRectF(left, lowest y, width, height).
    QRectF ValuesOf(const QRectF& pixelBox) const;
};

// The area a picture is fitted into on any axis: the axis less one unit
// from each edge (so from both axes too where they are its edges), or the
// whole axis where it is two units across or less. A classroom grid's
// FitArea().
QRectF FitAreaOf(const AxisRange& range);

// Fits `box` (pixels of the picture, any position) into `area` (axis
// values): aspect ratio kept, as large as the area allows, centred. An empty
// box gives scale 0 and its corner at the area's centre.
Fit FitInto(const QRectF& box, const QRectF& area);
// FitInto the grid's fitting area.
inline Fit FitInto(const QRectF& box, const Grid& grid) { return FitInto(box, grid.FitArea()); }

}  // namespace ClassroomGrid
