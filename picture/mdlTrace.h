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
#include <QRect>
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
    Marked,   // the marked pixels, as Line Draw and Edge Draw leave them
    Edges,    // the edges of a photo handed over with Exact Copy
    Subject,  // the subject's outline: see SubjectMask below
};
// How it is traced.
enum class Shape {
    Outline,  // the outlines of the marked shapes, holes included
    Centre,   // the centre lines of thin strokes (their skeleton)
};

constexpr int MinDraftPoints = 10;
constexpr int MaxDraftPoints = 2000;
constexpr int DefaultDraftPoints = 150;
// The points of a draft for one of the classroom grids (ClassroomGrid.h).
constexpr int ClassroomDraftPoints = 100;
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
    // Subject: the rectangle the subject lies in, in the picture's pixels;
    // empty for the picture inset by 5% on each side.
    QRect rect;
};

// The subject's mask is made at no more than this many pixels (a picture
// on a grid is never finer than that), which also bounds the work of
// following its outlines whatever the picture's size.
constexpr double SubjectPixels = 1 << 20;
// The outlines of marked pixels are followed on a mask of no more than this
// many pixels: a larger one is reduced first (a reduced pixel is marked
// when any pixel it covers is), so that no picture within the limits takes
// more than a moment, noise included.
constexpr double FollowPixels = 4e6;

struct Polyline {
    std::vector<QPointF> points;
    bool closed = false;  // an outline or a loop: the last point joins the first
};

// The pixels to trace: a Format_Grayscale8 image, 255 where a pixel is
// marked (Marked), lies on an edge (Edges) or belongs to the subject
// (Subject), 0 elsewhere. The subject is the opaque part of a picture with
// transparency; otherwise, where the picture's border is plain or nearly so
// (clip art, scans), what differs from that background and is not joined to
// the border through it; otherwise (a photo) what OpenCV's GrabCut finds in
// options.rect. The subject comes at no more than SubjectPixels. Marked pixels come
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

// ---- Dots for a class: the whole picture traced once, then placed on the
// grid's values and simplified there (GridSimplify), so that every point is
// one a pupil can plot: snapped, no repeats, no straight runs, no crossings.

// How the traced picture is put on the grid.
enum class Placing {
    Fit,       // its lines fitted into the axis, aspect kept, one unit from the edges (ClassroomGrid::FitInto)
    HandOver,  // where the picture lies on the grid surface
};

// A picture's lines as traced, before they are placed: in the picture's
// pixels, the most telling first (the longest).
struct TracedPicture {
    std::vector<Polyline> lines;
    QSize picture;
};

// The mask of the whole picture (MarkedPixels) followed into lines
// (FollowMask), in the picture's pixels: the slow half, run once for each
// choice of source, shape, sizes and smoothing.
TracedPicture TraceWhole(const QImage& picture, const TraceOptions& options);

struct DotsPlacement {
    Placing placing = Placing::Fit;
    QRectF box;            // HandOver: the picture's place on the grid surface, in its inner pixels
    QSize surfaceOuter;    // the grid surface's outer size
    AxisRange range;
    int16_t tolerance = 2;
    int pointsRoom = MaxPoints;
    int linesRoom = MaxLines;
    double shortest = 0;   // no segment shorter, in grid pixels (TraceOptions::shortest)
};

struct Dots : GridLines {
    // Where the picture lies on the grid surface under the lines (for Fit,
    // the place it is moved to), in the surface's inner pixels; empty when
    // no line was made.
    QRectF pictureBox;
};

// The fast half: the traced lines placed and simplified to `points` points
// at the most (closed lines end on their first point again, which counts),
// the picture's limits kept. Every point's pixel position lies on its value.
Dots PlaceDots(const TracedPicture& traced, int points, const DotsPlacement& place);

// The picture's pixels to a grid pixel once it is placed so (TraceOptions::unit).
double UnitFor(QSize picture, const DotsPlacement& place);

// Where a whole picture of `picture` pixels lies on the grid surface (inner
// pixels) when it is fitted into the axis as Placing::Fit fits lines:
// aspect kept, one unit from the edges, centred. Empty without a scale.
QRectF FittedPictureBox(QSize picture, const AxisRange& range, QSize surfaceOuter);

// TraceWhole with the unit of UnitFor, then PlaceDots with the options'
// points and shortest segment.
Dots MakeDots(const QImage& picture, TraceOptions options, const DotsPlacement& place);

}  // namespace mdlTrace
