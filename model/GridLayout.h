#pragma once
// Where the grid surface's drawing puts things, in whole pixels, without
// drawing anything: the grid's lines, the axes and their number labels, the
// label font, the points' boxes, and the colours. The grid drawing
// (DrawingMod) draws from it on the grid surface; the picture export and the
// printout draw the same picture from it at other sizes.

#include "model/PictureModel.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <vector>

namespace GridLayout {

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

// The lines of the grid for the range and outer size, in whole pixels: the
// vertical lines x = X(0..xLines - 1), one per x unit, from y = top to
// y = bottom; the horizontal lines y = Y(0..yLines - 1), one per y unit,
// from x = left to x = right; the y axis at x = yAxisX and the x axis at
// y = xAxisY over the same extent. valid false (and no lines) when the range
// gives no scale.
struct GridLines {
    bool valid = false;
    int xLines = 0, yLines = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    int yAxisX = 0, xAxisY = 0;
    float sx = 0, sy = 0;
    int X(int i) const;
    int Y(int i) const;
};
GridLines GridLinesOf(QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax);

// One number label of the axes: its text and its top-left corner.
struct GridLabel {
    int x = 0, y = 0;
    QString text;
};
// The labels of both axes for the range and outer size: the Y labels from the
// top of the range down, then the X labels from the left. Empty when the
// range gives no scale.
std::vector<GridLabel> AxisLabels(QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax);

// The box of one point's ellipse, from (x - 3, y - 3) to (x + 3, y + 3),
// each corner rounded (right and bottom excluded).
struct PointBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};
PointBox PointBoxOf(float x, float y);

}  // namespace GridLayout
