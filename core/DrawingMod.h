#pragma once
// Drawing on the grid surface: the grid lines, the axes with their labels,
// and the plotted points with the segments joining them. The routines take
// the surface, its outer size and the axis range as arguments; the main
// window's methods of the same names read those from its live controls.

#include "model/GridLayout.h"
#include "model/PictureModel.h"

#include <QColor>
#include <QSize>
#include <QString>

class Surface;

namespace DrawingMod {

// The grid's colours, its whole pixels, the label font, the grid's lines and
// labels and the points' boxes are worked out in GridLayout, where the
// picture export and the printout take them from too.
using GridLayout::AxisColor;
using GridLayout::GridLineColor;
using GridLayout::LabelColor;
using GridLayout::PlotColor;
using GridLayout::PointFillColor;
using GridLayout::RedrawColor;
using GridLayout::RoundPixel;
using GridLayout::DrawingPixel;
using GridLayout::LabelFont;
using GridLayout::GridLabel;
using GridLayout::AxisLabels;
using GridLayout::GridLines;
using GridLayout::GridLinesOf;
using GridLayout::PointBox;
using GridLayout::PointBoxOf;

// Draws text with its top-left corner at (x, y), transparent background;
// normal false draws it embossed in the disabled style. 0 when there is no
// surface (nothing drawn), 1 otherwise.
int DrawGridLabel(Surface* dc, int x, int y, const QString& text, bool normal, const QColor& colour, int weight,
                  bool italic, bool underline, int height, int width, int escapement);

// The grid of one line per axis unit, the two axes and their number labels
// for the range, on a surface of the given outer size. Clears the surface
// first unless keepContents. Does not refresh. Draws nothing when the range
// gives no scale (equal limits, limits that are not numbers).
void DrawAxisGrid(Surface& dc, QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax, bool keepContents);
// Finds the grid labels' font (its cell and stretch, kept for every thread)
// without drawing: for a start that does it on another thread before the
// first grid. Any thread.
void PrepareGridLabelFont();

// One point: the ellipse in the box from (x - 3, y - 3) to (x + 3, y + 3),
// each corner rounded, outlined in `outline` and filled in the point green;
// nothing when the box lies off the surface.
void DrawPicturePoint(Surface& dc, float x, float y, const QColor& outline);
// The segment between two pixel positions (rounded), pen width 1, clipped to
// the surface however far off its ends lie.
void DrawSegment(Surface& dc, float x1, float y1, float x2, float y2, const QColor& colour);

// Every point and segment of the picture in order (each segment after the
// circle of its end point), outlines and segments in `outline`; with
// colours, a line with a colour of its own in that colour. Returns the
// number of points drawn (at most MaxPoints). Neither clears nor refreshes.
int DrawLines(Surface& dc, const LineList& lines, const QColor& outline, bool colours = false);
// The outline a line is drawn with: its own colour when colours are shown
// and it has one, otherwise `outline`.
QColor LineOutline(const Line& line, const QColor& outline, bool colours);
// The insides of the filled closed lines in their light colours, for under
// the grid lines. Neither clears nor refreshes.
void DrawFills(Surface& dc, const LineList& lines);

}  // namespace DrawingMod
