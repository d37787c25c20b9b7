#pragma once
// Dots from the picture: the prepared background picture traced into
// polylines and placed on the grid as new lines.
//
// Two steps, both without windows:
// 1. TracePicture: the picture's marked pixels (or the edges of a photo) are
//    traced as the outlines of the shapes or as the centre lines of thin
//    strokes, smoothed if asked, and simplified to a number of points spread
//    over the lines by their length. The polylines are in the traced image's
//    pixels, continuous: pixel (u, v) covers u..u+1 and v..v+1, so its centre
//    is (u + 0.5, v + 0.5).
// 2. PlaceOnGrid: the polylines are mapped through the picture's place and
//    size on the grid surface to axis values with the program's one mapping
//    (PixelToValueText with the tolerance), put in a natural order, and held
//    to the picture's 32767 points.

#include "model/PictureModel.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

namespace mdlTrace {

// Whether pictures can be traced in this process. The image work is a module
// of its own, loaded at the first trace (mdlTrace_Engine.h); where it cannot
// be loaded every trace below finds nothing. Empty when the tracer is there,
// otherwise the message to show, saying why. The first call loads it.
QString TracerUnavailable();

// What is traced.
enum class Source {
    Marked,  // the marked pixels, as Line Draw and Edge Draw leave them
    Edges,   // the edges of a photo handed over with Exact Copy
};
// How it is traced.
enum class Shape {
    Outline,  // the outlines of the marked shapes, holes included
    Centre,   // the centre lines of thin strokes (their skeleton)
};

constexpr int MinDraftPoints = 10;
constexpr int MaxDraftPoints = 2000;
constexpr int DefaultDraftPoints = 150;
// Edge threshold used when none is given: the strength of the weakest edge
// kept, in brightness steps.
constexpr int AutomaticThreshold = -1;

// Line Draw and Edge Draw mark pixels light grey (215, 215, 215) on white; a
// pixel counts as marked when its brightness is at most halfway to white, so
// darker drawings (black on white) are traced as well.
constexpr int MarkedLevel = 235;

// The options of a trace. Lengths are in pixels of the grid surface, so the
// preview's reduced copy and the full picture make the same draft: `unit` is
// the number of pixels of the traced image that cover one grid pixel.
struct TraceOptions {
    Source source = Source::Marked;
    int threshold = AutomaticThreshold;  // Edges: 1..255, or AutomaticThreshold
    Shape shape = Shape::Outline;
    int points = DefaultDraftPoints;  // points in all, MinDraftPoints..MaxDraftPoints
    double smallest = 4;              // parts and holes smaller than a square of this side are dropped
    double shortest = 2;              // no segment shorter than this
    bool smooth = true;               // smooth the traced lines before simplifying
    double unit = 1;
};

struct Polyline {
    std::vector<QPointF> points;
    bool closed = false;  // an outline or a loop: the last point joins the first
};

// The pixels to trace: a Format_Grayscale8 image, 255 where a pixel is
// marked (Marked) or lies on an edge (Edges), 0 elsewhere. Marked pixels come
// at the picture's size; edges at about one pixel to a grid pixel (the size
// of the picture divided by options.unit, when that is above 1).
QImage MarkedPixels(const QImage& picture, const TraceOptions& options);

// A mask reduced to `size` for the preview: a pixel of the copy is marked
// when any pixel it covers is, so thin strokes survive the reduction.
QImage ReduceMask(const QImage& mask, QSize size);

// Traces a mask of MarkedPixels. Closed lines start at their top-most point
// (the left-most of several) and run clockwise as seen on the screen; open
// lines start at their upper end. At most options.points points in all; when
// there are more lines than points allow, the shortest are left out.
std::vector<Polyline> TraceMask(const QImage& mask, const TraceOptions& options);

// TraceMask in two halves, so a change of the number of points or of the
// shortest segment need not trace again. FollowMask: the lines of the mask,
// smoothed and oriented, the longest first (no more than the largest number
// of points could keep). SimplifyLines: the points spent over them.
std::vector<Polyline> FollowMask(const QImage& mask, const TraceOptions& options);
std::vector<Polyline> SimplifyLines(const std::vector<Polyline>& lines, const TraceOptions& options);

// MarkedPixels, then TraceMask.
std::vector<Polyline> TracePicture(const QImage& picture, const TraceOptions& options);

// Where the traced picture lies on the grid surface.
struct GridPlacement {
    QRectF box;            // the picture's place and size, in the grid surface's inner pixels
    QSizeF traced;         // the size of the image the polylines were traced on
    QSize surfaceOuter;    // the grid surface's outer size
    AxisRange range;       // the axis range
    int16_t tolerance = 2; // the point tolerance
    int pointsRoom = MaxPoints;  // points the picture can still take
    int linesRoom = MaxLines;    // lines the picture can still take
};

struct GridLines {
    std::vector<Line> lines;  // the new lines in order, each with its placeholder element 0
    int points = 0;           // their points in all
    int pointsLeftOut = 0;    // points of the draft that the picture's limits left out
};

// Maps the polylines onto the grid as lines of points, each with the pixel
// position where it lies on the grid surface (as a click there would give)
// and its value snapped with the tolerance. Points that fall outside the
// grid are dropped (a line leaving the grid is split there); repeated points
// after snapping are merged; a closed line ends on its first point again.
// Order: the longest line first, then the others by the position of their
// first point, top to bottom and left to right; every closed line starts at
// its top-most point and runs clockwise.
GridLines PlaceOnGrid(const std::vector<Polyline>& polylines, const GridPlacement& place);

// The pixels of a picture of `picture` pixels that cover one grid pixel when
// it is shown in `box` on the grid surface (1 for an empty picture or box).
double UnitOnGrid(QSize picture, QSizeF box);

// What "Create Lines" makes of the full picture lying at place.box on the
// grid: the picture traced with the options (their unit taken from its
// size on the grid), then placed on the grid.
GridLines LinesFromPicture(const QImage& picture, TraceOptions options, GridPlacement place);

}  // namespace mdlTrace
