/*
 * Works out where a worksheet's grid and plotting rows go, and makes the copy of the picture that
 * is rounded to a small grid. For the grid, the axis texts or the picture's extent give a
 * whole-unit range, and PlanGrid turns that range into a cell size, an orientation and tiles. For
 * the rows, WrapRows breaks each line's points by width, RowsHeight gives the height PlanGrid can
 * reserve, and PlaceRows spreads the rows over pages. For the copy, MovedOntoGrid scales the
 * picture, SnappedOntoGrid rounds it, and Overlap compares two such pictures. Lines and points are
 * counted from 1 throughout.
 */
#include "document/WorksheetLayout.h"

#include "model/ClassroomGrid.h"
#include "model/CoordinateMapping.h"
#include "model/GridSimplify.h"
#include "model/NumberText.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace WorksheetLayout {

// The first finite point seeds all four edges. Growing from the zeros of a fresh Extent would pull
// the origin into every box.
Extent PointsExtent(const LineList& lines) {
    Extent e;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& line = lines[k];
        for (int j = 1; j <= line.Count(); ++j) {
            const double x = line.ValueX[std::size_t(j)], y = line.ValueY[std::size_t(j)];
            // One NaN or infinite value would spoil the box, and with it the scale of the whole
            // picture, so the point is left out.
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            if (e.empty) {
                e = Extent{x, x, y, y, false};
                continue;
            }
            e.xmin = std::min(e.xmin, x);
            e.xmax = std::max(e.xmax, x);
            e.ymin = std::min(e.ymin, y);
            e.ymax = std::max(e.ymax, y);
        }
    }
    return e;
}

namespace {

// Whole units outward from a min..max text pair; the default where they give no range.
std::pair<int, int> WholeUnits(const QString& minText, const QString& maxText) {
    double a = 0, b = 0;
    // Texts of "-2.5" and "7.2" give -3..8. The bound of a million keeps the casts to int in
    // range, and b > a refuses an empty or reversed axis.
    if (ParseNumber(minText, a) && ParseNumber(maxText, b) && b > a && std::abs(a) < 1e6 && std::abs(b) < 1e6)
        return {int(std::floor(a)), int(std::ceil(b))};
    return {-50, 50};
}

// One axis of the fitted grid.
std::pair<int, int> FitAxis(double lo, double hi, int limLo, int limHi) {
    // Clamped while still a double, so the cast below cannot overflow for far-off points. It needs
    // limLo <= limHi. Points from 3.2 to 7.1 within -50..50 give 2..9 here; the low edge then goes
    // to 0, and the growing loop takes the high edge to 10.
    const double a0 = std::clamp(std::floor(lo) - 1, double(limLo), double(limHi));
    const double b0 = std::clamp(std::ceil(hi) + 1, double(limLo), double(limHi));
    int a = int(a0), b = int(b0);
    if (a > 0 && a <= 2 && limLo <= 0) a = 0;
    if (b < 0 && b >= -2 && limHi >= 0) b = 0;
    // Grow a small grid away from the origin's edge, otherwise on both sides in turn.
    while (b - a < MinGridUnits) {
        const bool canLo = a > limLo, canHi = b < limHi;
        if (!canLo && !canHi) break;
        // An even width grows at the high end and an odd one at the low end, which makes the sides
        // alternate. An edge lying on 0 stays there, and a side already at its limit passes its
        // turn to the other.
        bool hiSide = (b - a) % 2 == 0;
        if (a == 0) hiSide = true;
        if (b == 0) hiSide = false;
        if (hiSide && !canHi) hiSide = false;
        if (!hiSide && !canLo) hiSide = true;
        if (hiSide) ++b;
        else --a;
    }
    return {a, b};
}

// Tiles needed along one side: pieces of at most `per` cells overlapping by one.
int TilesAlong(int units, double cell, double room) {
    const int per = int(std::floor(room / cell + 1e-9));
    if (units <= per) return 1;
    if (per < 2) return units;  // no room for two cells: one unit per tile
    // This is (units - 1) / (per - 1) rounded up: n tiles sharing one unit at each seam cover n *
    // (per - 1) + 1 units. For 30 units at 12 per tile that is 39 / 11 = 3 tiles, which could
    // cover 34, where two would reach only 23.
    return (units - 1 + (per - 1) - 1) / (per - 1);
}

}  // namespace

GridRange AxisGrid(const AxisTexts& axis) {
    const auto [x0, x1] = WholeUnits(axis.Xmin, axis.Xmax);
    const auto [y0, y1] = WholeUnits(axis.Ymin, axis.Ymax);
    return GridRange{x0, x1, y0, y1};
}

GridRange FitGrid(const Extent& points, const GridRange& limit) {
    if (points.empty) return limit;
    const auto [x0, x1] = FitAxis(points.xmin, points.xmax, limit.xmin, limit.xmax);
    const auto [y0, y1] = FitAxis(points.ymin, points.ymax, limit.ymin, limit.ymax);
    return GridRange{x0, x1, y0, y1};
}

std::vector<std::pair<int, int>> SplitRange(int lo, int hi, int parts) {
    std::vector<std::pair<int, int>> out;
    parts = std::max(1, parts);
    // Each of the parts - 1 seams is counted twice. For 0..30 in 3 parts the total is 32, so the
    // widths are 11, 11 and 10 and the ranges 0..11, 10..21 and 20..30.
    const int total = hi - lo + parts - 1;  // units counted once per tile
    const int base = total / parts, extra = total % parts;
    int start = lo;
    for (int i = 0; i < parts; ++i) {
        const int w = base + (i < extra ? 1 : 0);
        out.emplace_back(start, start + w);
        // Steps back one unit, so that the next range repeats the last unit of this one.
        start += w - 1;
    }
    return out;
}

GridPlan PlanGrid(const GridRange& range, QSizeF portrait, QSizeF landscape, double rowsHeight, double tileLabel) {
    const int w = std::max(1, range.Width()), h = std::max(1, range.Height());
    // The largest square cell that fits both ways. A reserve taller than the room gives a negative
    // size, which fails the tests below.
    auto fit = [&](QSizeF room, double reserve) {
        return std::min({room.width() / w, (room.height() - reserve) / h, MaxCell});
    };
    GridPlan plan;
    plan.range = range;
    plan.tiles = {range};
    struct Try {
        bool landscape;
        double reserve;
        double least;
    };
    // In order of preference; the first entry that reaches its least cell wins and takes the full
    // size found, not the least. For a 20 by 20 range on 500 by 700 points, rows of 200 leave a
    // cell of 25, above the 17 of GoodCell. Rows of 400 leave only 15, so the second entry wins,
    // without the rows.
    const Try tries[] = {{false, rowsHeight, GoodCell}, {false, 0, GoodCell}, {true, 0, GoodCell},
                         {false, 0, MinCell},           {true, 0, MinCell}};
    for (const Try& t : tries) {
        const double cell = fit(t.landscape ? landscape : portrait, t.reserve);
        // The small tolerance keeps a cell of exactly the least size from being refused through
        // rounding.
        if (cell + 1e-9 >= t.least) {
            plan.cell = cell;
            plan.landscape = t.landscape;
            plan.rowsBeside = !t.landscape && t.reserve > 0;
            return plan;
        }
    }
    // Tiles: the fewest pages, then the larger cells, then portrait.
    portrait.rheight() -= tileLabel;
    // Both sizes were passed by value, so taking off the label's height here does not reach the
    // caller.
    landscape.rheight() -= tileLabel;
    int best = 0;
    for (const bool land : {false, true}) {
        for (const double cell : {GoodCell, MinCell}) {
            const QSizeF room = land ? landscape : portrait;
            const int across = TilesAlong(w, cell, room.width());
            const int down = TilesAlong(h, cell, room.height());
            // The strict comparison lets the earlier candidate keep a tie, and portrait is tried
            // before landscape. The cell tried here only settles the number of tiles; the real
            // size is worked out afterwards.
            if (best == 0 || across * down < best) {
                best = across * down;
                plan.landscape = land;
                plan.columns = across;
                plan.rows = down;
            }
        }
    }
    const QSizeF room = plan.landscape ? landscape : portrait;
    const auto xs = SplitRange(range.xmin, range.xmax, plan.columns);
    const auto ys = SplitRange(range.ymin, range.ymax, plan.rows);
    int widest = 1, tallest = 1;
    for (const auto& [a, b] : xs) widest = std::max(widest, b - a);
    for (const auto& [a, b] : ys) tallest = std::max(tallest, b - a);
    // Sized by the widest and tallest tiles so that one cell size suits them all, which pages that
    // are to be joined need. It may come out larger than the size tried.
    plan.cell = std::min({room.width() / widest, room.height() / tallest, MaxCell});
    plan.tiles.clear();
    // SplitRange runs upwards in y while the tiles are listed from the top of the picture, hence
    // the reversed walk over the rows.
    for (auto y = ys.rbegin(); y != ys.rend(); ++y)
        for (const auto& x : xs) plan.tiles.push_back(GridRange{x.first, x.second, y->first, y->second});
    return plan;
}

namespace {

// The fit of the picture's extent into the grid's fitting area; empty lines when there is nothing to fit.
ClassroomGrid::Fit FitOf(const LineList& lines, int low, int high) {
    // Taken over all lines together, so one fit serves the whole picture and its parts keep their
    // places relative to each other.
    const Extent e = PointsExtent(lines);
    // y grows downwards in the fit's picture box: a value's y is its negative.
    const QRectF box = e.empty ? QRectF() : QRectF(e.xmin, -e.ymax, e.xmax - e.xmin, e.ymax - e.ymin);
    ClassroomGrid::Grid grid;
    grid.low = low;
    grid.high = high;
    return ClassroomGrid::FitInto(box, grid);
}

bool IsClosed(const Line& line) {
    const int m = line.Count();
    // Four points are the least for a closed shape: a triangle and its repeated first point. The
    // comparison is exact, so an end merely close to the start leaves the line open.
    return m >= 4 && line.ValueX[1] == line.ValueX[std::size_t(m)] && line.ValueY[1] == line.ValueY[std::size_t(m)];
}

}  // namespace

LineList MovedOntoGrid(const LineList& lines, int low, int high) {
    const ClassroomGrid::Fit fit = FitOf(lines, low, high);
    LineList out = EmptyLines();
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& line = lines[k];
        Line moved;
        moved.Style = line.Style;  // the same line moved: its colour and name go with it
        for (int j = 1; j <= line.Count(); ++j) {
            const double x = line.ValueX[std::size_t(j)], y = line.ValueY[std::size_t(j)];
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            // The fit was made in a box with y downwards, so y is negated on the way in as it was
            // for the box.
            const QPointF v = fit.ToValues(QPointF(x, -y));
            moved.AddPoint(0, 0, float(v.x()), float(v.y()));
        }
        // Pushed even when no point was left, so the lines keep their order and number.
        out.push_back(std::move(moved));
    }
    return out;
}

LineList OnClassroomGrid(const LineList& lines, int low, int high) {
    return SnappedOntoGrid(MovedOntoGrid(lines, low, high), low, high);
}

// Expects finite values, as MovedOntoGrid leaves them, and low <= high for the clamps.
LineList SnappedOntoGrid(const LineList& moved, int low, int high) {
    constexpr int16_t wholeNumbers = 2;
    LineList out = EmptyLines();
    for (std::size_t k = 1; k < moved.size(); ++k) {
        const Line& line = moved[k];
        GridSimplify::Polyline poly;
        poly.closed = IsClosed(line);
        // The repeated end point of a closed line is held back, since the closed flag already
        // stands for it; it is put back after simplifying.
        const int m = line.Count() - (poly.closed ? 1 : 0);
        for (int j = 1; j <= m; ++j) poly.points.emplace_back(line.ValueX[std::size_t(j)], line.ValueY[std::size_t(j)]);
        // Each line on its own, with room for as many points as it was drawn with;
        // each point on its nearest whole number, as a small door or window on a
        // coarse grid keeps its square corners only so.
        const std::vector<GridSimplify::Polyline> kept =
            poly.points.empty() ? std::vector<GridSimplify::Polyline>{}
                                : GridSimplify::Simplify({poly}, wholeNumbers, std::max(4, 2 * line.Count() + 2), 0,
                                                         GridSimplify::Snapping::Nearest);
        Line copy;
        copy.Style = line.Style;
        // Clamps to the grid and drops a point equal to the one before it, as rounding often
        // brings neighbours together.
        auto add = [&](double x, double y) {
            const float vx = float(std::clamp(x, double(low), double(high)));
            const float vy = float(std::clamp(y, double(low), double(high)));
            const int n = copy.Count();
            if (n > 0 && copy.ValueX[std::size_t(n)] == vx && copy.ValueY[std::size_t(n)] == vy) return;
            copy.AddPoint(0, 0, vx, vy);
        };
        if (!kept.empty() && !kept.front().points.empty()) {
            for (const QPointF& pt : kept.front().points) add(pt.x(), pt.y());
            // Appended directly, and only when there is more than one point, so a shape shrunk to
            // a single point is not given a second copy of it.
            if (kept.front().closed && copy.Count() > 1) copy.AddPoint(0, 0, copy.ValueX[1], copy.ValueY[1]);
        } else {
            // Too small for the simplifier: its snapped points, so the part stays.
            for (int j = 1; j <= line.Count(); ++j)
                add(RoundToTolerance(line.ValueX[std::size_t(j)], 1, wholeNumbers),
                    RoundToTolerance(line.ValueY[std::size_t(j)], 1, wholeNumbers));
        }
        out.push_back(std::move(copy));
    }
    return out;
}

double Overlap(const LineList& a, const LineList& b, int low, int high) {
    constexpr int kPixels = 8;  // per unit
    // Leaves a margin of one unit on every side, so strokes along the edge are not cut off. A grid
    // of 0..10 gives 96 pixels, and the value (0, 10) lands on pixel (8, 8).
    const int side = std::max(1, (high - low) * kPixels) + 2 * kPixels;
    auto ink = [&](const LineList& lines) {
        QImage img(side, side, QImage::Format_Grayscale8);
        img.fill(0);
        QPainter p(&img);
        // Without smoothing a pixel is either inked or not, which the counting below relies on.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::white, kPixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        auto at = [&](const Line& l, int j) {
            return QPointF((l.ValueX[std::size_t(j)] - low + 1) * kPixels, (high + 1 - l.ValueY[std::size_t(j)]) * kPixels);
        };
        for (std::size_t k = 1; k < lines.size(); ++k) {
            const Line& l = lines[k];
            QPolygonF poly;
            for (int j = 1; j <= l.Count(); ++j) poly << at(l, j);
            if (poly.size() == 1) p.drawPoint(poly.first());
            else if (IsClosed(l)) p.drawPolygon(poly);
            else p.drawPolyline(poly);
        }
        // The painter must let go of the image before it is returned.
        p.end();
        return img;
    };
    const QImage x = ink(a), y = ink(b);
    qint64 both = 0, either = 0;
    for (int r = 0; r < side; ++r) {
        const uchar* px = x.constScanLine(r);
        const uchar* py = y.constScanLine(r);
        for (int c = 0; c < side; ++c) {
            both += px[c] && py[c];
            either += px[c] || py[c];
        }
    }
    // Two blank pictures have no union, and the test avoids dividing by zero.
    return either > 0 ? double(both) / double(either) : 0;
}

// With a width of 100, an arrow of 10 and three points of 30, the second point needs 30 + 10 + 30
// + 10 = 80 and fits. The third needs 70 + 10 + 30 = 110 and starts a new row.
std::vector<Row> WrapRows(const std::vector<std::vector<float>>& widths, const RowMetrics& m, bool ticks) {
    std::vector<Row> rows;
    const double tick = ticks ? m.tick : 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const std::vector<float>& line = widths[i];
        const int n = int(line.size());
        // A line without points gives no rows, but Row::line still holds the index into widths, so
        // later lines are not renumbered.
        if (n == 0) continue;
        Row row{int(i), 0, 0, true, false};
        double x = 0;
        for (int j = 0; j < n; ++j) {
            const double w = line[std::size_t(j)] + tick;
            // The first point of a row is taken without a width test, so a point wider than the
            // row cannot cause endless breaking.
            if (row.to > row.from) {
                // A row that does not end the line carries the arrow of the break.
                const double need = x + m.arrow + w + (j + 1 < n ? m.arrow : 0);
                if (need > m.width) {
                    rows.push_back(row);
                    row = Row{int(i), j, j, false, false};
                    x = w;
                } else {
                    x += m.arrow + w;
                }
            } else {
                x = w;
            }
            row.to = j + 1;
        }
        if (x + m.stop <= m.width) {
            row.stop = true;
            rows.push_back(row);
        } else {
            rows.push_back(row);
            // An empty range at n with first unset: the row carries only STOP and still belongs to
            // its line's block in PlaceRows.
            rows.push_back(Row{int(i), n, n, false, true});
        }
    }
    return rows;
}

std::vector<PlacedRow> PlaceRows(const std::vector<Row>& rows, double firstRoom, double pageRoom, double rowHeight,
                                 double blockGap) {
    std::vector<PlacedRow> out;
    out.reserve(rows.size());
    int page = 0;
    double room = firstRoom, y = 0;
    for (std::size_t r = 0; r < rows.size();) {
        // A block runs from one row marked first up to the next.
        std::size_t end = r + 1;
        while (end < rows.size() && !rows[end].first) ++end;
        const std::size_t count = end - r;
        double gap = y > 0 ? blockGap : 0;
        // A short block stays together when a fresh page would hold it.
        if (count <= 4 && y + gap + rowHeight * double(count) > room && (y > 0 || room < rowHeight) &&
            rowHeight * double(count) <= pageRoom) {
            // With rows of 20, a gap of 10, a first room of 50 and later pages of 100, a lone row
            // takes 0..20. A block of two would then end at 70, so it starts page 1 at the top,
            // with no gap.
            ++page;
            room = pageRoom;
            y = 0;
            gap = 0;
        }
        for (; r < end; ++r) {
            // A row at the top of a page moves on only when the page cannot hold even one row,
            // such as a first room of 0. Otherwise blank pages would appear.
            if (y + gap + rowHeight > room && (y > 0 || room < rowHeight)) {
                ++page;
                room = pageRoom;
                y = 0;
                gap = 0;
            }
            out.push_back(PlacedRow{page, y + gap});
            y += gap + rowHeight;
            // The gap stands before the block's first row only.
            gap = 0;
        }
    }
    return out;
}

double RowsHeight(const std::vector<Row>& rows, double rowHeight, double blockGap) {
    double h = 0;
    // Counts gaps as PlaceRows does, with none before the very first block: five rows of 20 in two
    // blocks with a gap of 10 take 110.
    for (std::size_t r = 0; r < rows.size(); ++r) h += rowHeight + (rows[r].first && r > 0 ? blockGap : 0);
    return h;
}

}  // namespace WorksheetLayout
