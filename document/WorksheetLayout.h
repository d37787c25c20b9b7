#pragma once
// The worksheet's geometry without any painting: the grid's range, cell size,
// orientation and tiles; the plotting rows wrapped between points and spread
// over pages; the easier level's copy of the picture. Lengths are in points
// (1/72 inch). Plain values in, plain values out: no globals, any thread.

#include "model/PictureModel.h"

#include <QSizeF>
#include <utility>
#include <vector>

namespace WorksheetLayout {

constexpr double Mm = 72.0 / 25.4;     // points per millimetre
constexpr double MinCell = 5 * Mm;     // a grid cell is never smaller
constexpr double GoodCell = 6 * Mm;    // from here every grid line is numbered
constexpr double MaxCell = 15 * Mm;    // large squares for a small grid, up to 15 mm
constexpr int MinGridUnits = 10;       // a fitted grid spans at least this, where the axis allows

// A grid's range in whole units.
struct GridRange {
    int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    int Width() const { return xmax - xmin; }
    int Height() const { return ymax - ymin; }
    bool operator==(const GridRange&) const = default;
};

// The bounding box of the picture's points; empty when there is none.
struct Extent {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool empty = true;
};
Extent PointsExtent(const LineList& lines);

// The axis texts' range, widened to whole units; -50..50 on an axis whose
// texts are not numbers or give no range.
GridRange AxisGrid(const AxisTexts& axis);

// "Fit to the picture": the points' extent grown by one unit and out to whole
// units, never past `limit` (the whole axis range); an edge within two units
// of the origin is taken to it, so the axes are drawn; at least MinGridUnits
// on each axis where the limit allows. The limit itself when there are no points.
GridRange FitGrid(const Extent& points, const GridRange& limit);

// lo..hi split into `parts` ranges that follow one another with one unit of
// overlap and differ in size by at most one unit.
std::vector<std::pair<int, int>> SplitRange(int lo, int hi, int parts);

// Where the grid goes: one page, or tiles on several pages, all at one cell size.
struct GridPlan {
    GridRange range;
    double cell = 0;          // points per unit
    bool landscape = false;   // the grid pages' orientation
    int columns = 1, rows = 1;          // tiles across and down
    std::vector<GridRange> tiles;       // row by row, from the top left
    bool rowsBeside = false;  // every plotting row fits under the grid on its page
    bool Tiled() const { return tiles.size() > 1; }
};

// Chooses the cell size, orientation and tiles for the range: the room for the
// grid's lines on a grid page in either orientation, and the height the
// plotting rows need under an untiled portrait grid (with their gap). In order:
// portrait with every row under the grid at 6 mm or more, portrait at 6 mm,
// landscape at 6 mm, portrait at 5 mm, landscape at 5 mm; otherwise the fewest
// tiles at 6 or 5 mm, whose pages give `tileLabel` of their height to the
// tile's label. Cells are as large as the room allows, up to 15 mm.
GridPlan PlanGrid(const GridRange& range, QSizeF portrait, QSizeF landscape, double rowsHeight, double tileLabel);

// The picture on a classroom grid of low..high on both axes: moved and scaled
// by one factor into the grid less one unit from each edge (so on a first
// quadrant nothing runs along an axis), every point on its nearest whole number
// and the lines simplified on the grid as Make Dots does: no point repeats its
// neighbour, no three running points on one line, nothing back and forth. A
// line the simplifier would leave out (a short tail) keeps its snapped points,
// so no part of the picture is lost. A closed line stays closed. Pixel
// positions are left at 0.
LineList OnClassroomGrid(const LineList& lines, int low, int high);
// The same from the picture already moved there (MovedOntoGrid).
LineList SnappedOntoGrid(const LineList& moved, int low, int high);
// The same picture moved and scaled there exactly, without snapping: what the
// snapped copy is measured against.
LineList MovedOntoGrid(const LineList& lines, int low, int high);
// How much two pictures on the grid low..high cover the same squares: the
// intersection over the union of what they ink, each line drawn one unit
// wide and a closed line filled. 1 for the same picture; 0 when either is empty.
double Overlap(const LineList& a, const LineList& b, int low, int high);

// The plotting rows: each line's points in order, broken only between points.
struct RowMetrics {
    double arrow = 0;       // " → " between two points
    double tick = 0;        // a tick box after a point, with its gap
    double stop = 0;        // the gap and "STOP — lift your pencil"
    double width = 0;       // room for the points, after the heading column
};
struct Row {
    int line = 0;           // index into the lines given to WrapRows
    int from = 0, to = 0;   // the line's points [from, to) on this row
    bool first = false;     // the line's first row, which carries its heading
    bool stop = false;      // ends with STOP
    bool check = false;     // a check line of its own after point to-1 (from == to)
};
// `widths[i][j]` is the width of point j of line i. Every row but a line's
// last ends with an arrow; STOP follows the last point, or has a row of its
// own when it does not fit there. A point wider than a row gets one of its own.
std::vector<Row> WrapRows(const std::vector<std::vector<float>>& widths, const RowMetrics& m, bool ticks);

// Rows put on pages: the first page's room (under the grid, 0 for none) and
// every later page's, the height of a row and the gap before a line's block.
// A block of up to four rows that does not fit in what is left of a page
// starts the next one.
struct PlacedRow {
    int page = 0;           // 0: the grid's page, 1.. the pages after it
    double top = 0;         // from the top of that page's room
};
std::vector<PlacedRow> PlaceRows(const std::vector<Row>& rows, double firstRoom, double pageRoom, double rowHeight,
                                 double blockGap);
// The height all rows take when they go on one page.
double RowsHeight(const std::vector<Row>& rows, double rowHeight, double blockGap);

}  // namespace WorksheetLayout
