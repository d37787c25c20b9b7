#pragma once
// The picture on the grid as a picture file of its own, for slides, web
// pages and documents: the grid surface's drawing (grid lines, axes, their
// numbers, the background picture, the points and the segments joining them)
// drawn afresh at the size asked for, not copied from the screen. PNG at any
// scale, smooth (antialiased) above the grid's own size; SVG with real
// vector lines, circles and text. The printout draws the same.
//
// Every position comes from GridLayout, which the grid drawing (DrawingMod)
// draws from as well: the lines of the grid, the axes' labels and their
// font, the points' boxes and whole pixels; at the grid's own size a PNG
// holds the grid surface's very pixels.

#include "model/PictureModel.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace ImageExport {

// What is drawn: the grid surface as it stands.
struct Scene {
    QSize size;                       // the grid surface's picture (inside its border): the drawing at 1x
    QSize outerSize;                  // its outer size, which the grid's geometry is taken from
    AxisRange range;                  // the live axis range
    const LineList* lines = nullptr;  // lines 1..N with their pixel positions
    QColor pointColour;               // outlines and segments (the grid's red or blue)
    // With firstPoints >= 0 only the first that many points (counted through
    // lines 1..N) are in pointColour, the rest in laterColour, each segment
    // in its end point's: Redraw Coordinates' blue, then what was plotted since.
    int firstPoints = -1;
    QColor laterColour;
    QColor background = Qt::white;    // the grid surface's background colour
    QImage picture;                   // the prepared background picture (full size), or none
    QRect picturePlace;               // its box on the grid surface
};

// What of it, and how large.
struct Options {
    bool grid = true;         // grid lines and the two axes
    bool numbers = true;      // the axes' number labels
    bool picture = true;      // the background picture (PNG only)
    bool transparent = false; // no background colour behind the drawing
    double scale = 1;         // picture pixels per grid surface pixel (PNG)
    bool colours = false;     // lines in their own colours, filled closed lines coloured inside
                              // (as View, Show Line Colours draws the grid)
};

// The largest PNG side in pixels; a larger scale is brought down to it.
inline constexpr int MaxSide = 16384;

// The scale actually used for a drawing of this size: the one asked for
// (above 0, else 1), brought down so that neither side passes MaxSide.
double UsableScale(QSize size, double scale);
// The size of the PNG for a drawing size and scale (each side at least 1).
QSize PngSize(QSize size, double scale);

// Draws the scene in grid surface pixels on a painter whose transform maps
// them where they belong (a printed page, a picture of another size);
// antialiased unless the painter draws at the grid's own size without it.
// Only what touches `visible` (grid surface pixels) is drawn. The painter's
// state is kept.
void Paint(QPainter& p, const Scene& scene, const Options& options, const QRectF& visible);

// The scene as a picture: Format_RGB32, or Format_ARGB32_Premultiplied when
// transparent. Drawn in bands of rows on every core. A null image when the
// scene has no size.
QImage Render(const Scene& scene, const Options& options);

// A line's name, or "Line 3" for line 3 without one.
QString LineTitle(const Line& line, int k);

// The PNG file's bytes (empty on failure).
QByteArray PngBytes(const Scene& scene, const Options& options);
// The SVG file's bytes, at the grid's size, without the background picture.
// With colours, every line is a group of its own titled with its name ("Line
// 3" when it has none), with a real fill under the grid lines for a filled
// closed line and its strokes in its colour.
QByteArray SvgBytes(const Scene& scene, const Options& options, const QString& title = QString());

}  // namespace ImageExport
