#pragma once
// Drawing on the grid surface: the grid lines, the axes with their labels,
// and the plotted points with the segments joining them. The routines take
// the surface, its outer size and the axis range as arguments; the main
// window's methods of the same names read those from its live controls.

#include "model/PictureModel.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <vector>

class Surface;

namespace DrawingMod {

// Colours of the grid surface.
inline const QColor GridLineColor{192, 192, 255};
inline const QColor AxisColor{0, 0, 0};
inline const QColor LabelColor{0, 0, 255};
inline const QColor PointFillColor{0, 255, 0};
inline const QColor PlotColor{255, 0, 0};    // points plotted, undone, loaded
inline const QColor RedrawColor{0, 0, 255};  // points after Redraw Coordinates

// Whole pixels from fractional ones: to nearest, halves to the even neighbour.
// Positions beyond a billion pixels (infinity among them) are taken as a
// billion on their side, which is off any surface.
int RoundPixel(double v);

// A point's position as the drawing takes it: the whole pixel, of any size,
// with a position beyond the float range (a conversion that overflowed) kept
// at the largest float on its side, so that it and its segments stay far off
// in the right direction. NaN stays NaN (no position: nothing is drawn).
double DrawingPixel(float v);

// The label font: face "Ariel" (the font mapper picks the installed face),
// a character cell of `height` pixels and an average character width of
// `width` pixels.
QFont LabelFont(int weight, bool italic, bool underline, int height, int width, int escapement);

// Draws text with its top-left corner at (x, y), transparent background;
// normal false draws it embossed in the disabled style. 0 when there is no
// surface (nothing drawn), 1 otherwise.
int DrawGridLabel(Surface* dc, int x, int y, const QString& text, bool normal, const QColor& colour, int weight,
                  bool italic, bool underline, int height, int width, int escapement);

// One number label of the axes: its text and its top-left corner.
struct GridLabel {
    int x = 0, y = 0;
    QString text;
};
// The labels of both axes for the range and outer size: the Y labels from the
// top of the range down, then the X labels from the left. Empty when the
// range gives no scale.
std::vector<GridLabel> AxisLabels(QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax);

// The grid of one line per axis unit, the two axes and their number labels
// for the range, on a surface of the given outer size. Clears the surface
// first unless keepContents. Does not refresh. Draws nothing when the range
// gives no scale (equal limits, limits that are not numbers).
void DrawAxisGrid(Surface& dc, QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax, bool keepContents);

// One point: the ellipse in the box from (x - 3, y - 3) to (x + 3, y + 3),
// each corner rounded, outlined in `outline` and filled in the point green;
// nothing when the box lies off the surface.
void DrawPicturePoint(Surface& dc, float x, float y, const QColor& outline);
// The segment between two pixel positions (rounded), pen width 1, clipped to
// the surface however far off its ends lie.
void DrawSegment(Surface& dc, float x1, float y1, float x2, float y2, const QColor& colour);

// Every point and segment of the picture in order (each segment after the
// circle of its end point), outlines and segments in `outline`. Returns the
// number of points drawn (at most MaxPoints). Neither clears nor refreshes.
int DrawLines(Surface& dc, const LineList& lines, const QColor& outline);

}  // namespace DrawingMod
