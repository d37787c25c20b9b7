// Placing the traced polylines on the grid: the picture's place and size on
// the grid surface, the program's pixel-to-value mapping with the tolerance,
// the order of the new lines and the picture's limits.
#include "model/CoordinateMapping.h"
#include "model/NumberText.h"
#include "picture/mdlTrace.h"

#include <algorithm>
#include <cmath>

namespace mdlTrace {

namespace {

struct GridPoint {
    float px = 0, py = 0, vx = 0, vy = 0;
};
bool SameValue(const GridPoint& a, const GridPoint& b) { return a.vx == b.vx && a.vy == b.vy; }
// Higher on the grid; of two at the same height, the left one.
bool Above(const GridPoint& a, const GridPoint& b) { return a.vy > b.vy || (a.vy == b.vy && a.vx < b.vx); }

struct Drafted {
    std::vector<GridPoint> points;
    double length = 0;
};

// Points that snap to the value of the point before them are merged into it.
void MergeRepeats(std::vector<GridPoint>& run) {
    run.erase(std::unique(run.begin(), run.end(), SameValue), run.end());
}

double PixelLength(const std::vector<GridPoint>& p) {
    double length = 0;
    for (std::size_t i = 1; i < p.size(); ++i) length += std::hypot(double(p[i].px - p[i - 1].px), double(p[i].py - p[i - 1].py));
    return length;
}

// A closed run starts at its top-most point, runs clockwise on the screen and
// ends on its first point again; an open one starts at its upper end.
void Finish(std::vector<GridPoint> run, bool closed, std::vector<Drafted>& out) {
    MergeRepeats(run);
    if (closed)
        while (run.size() > 1 && SameValue(run.back(), run.front())) run.pop_back();
    if (run.size() < 2) return;
    if (closed && run.size() >= 3) {
        double area = 0;
        for (std::size_t i = 0; i < run.size(); ++i) {
            const GridPoint& a = run[i];
            const GridPoint& b = run[(i + 1) % run.size()];
            area += double(a.px) * b.py - double(b.px) * a.py;
        }
        if (area < 0) std::reverse(run.begin(), run.end());
        std::rotate(run.begin(), std::min_element(run.begin(), run.end(), Above), run.end());
        run.push_back(run.front());
    } else if (Above(run.back(), run.front())) {
        std::reverse(run.begin(), run.end());
    }
    Drafted d;
    d.length = PixelLength(run);
    d.points = std::move(run);
    out.push_back(std::move(d));
}

}  // namespace

GridLines PlaceOnGrid(const std::vector<Polyline>& polylines, const GridPlacement& place) {
    GridLines result;
    const AxisRange& r = place.range;
    if (!GridGeometryOf(r, place.surfaceOuter).valid) return result;
    if (!(place.traced.width() > 0) || !(place.traced.height() > 0) || !(place.box.width() > 0) ||
        !(place.box.height() > 0))
        return result;
    const double kx = place.box.width() / place.traced.width();
    const double ky = place.box.height() / place.traced.height();

    std::vector<Drafted> drafted;
    for (const Polyline& line : polylines) {
        // Each point where it shows on the grid surface: the pixel a click on
        // it gives (the traced pixel's centre, less half a pixel), and that
        // click's value.
        std::vector<GridPoint> mapped;
        std::vector<char> inside;
        mapped.reserve(line.points.size());
        for (const QPointF& q : line.points) {
            GridPoint g;
            g.px = float(place.box.left() + q.x() * kx - 0.5);
            g.py = float(place.box.top() + q.y() * ky - 0.5);
            if (!std::isfinite(g.px) || !std::isfinite(g.py)) continue;
            if (!PixelToValue(g.px, g.py, r, place.surfaceOuter, place.tolerance, g.vx, g.vy)) continue;
            mapped.push_back(g);
            inside.push_back(g.vx >= r.Xmin && g.vx <= r.Xmax && g.vy >= r.Ymin && g.vy <= r.Ymax);
        }
        // A line leaving the grid is split there instead of being joined across the outside.
        std::vector<std::vector<GridPoint>> runs(1);
        for (std::size_t i = 0; i < mapped.size(); ++i) {
            if (inside[i])
                runs.back().push_back(mapped[i]);
            else if (!runs.back().empty())
                runs.emplace_back();
        }
        if (runs.size() > 1 && runs.back().empty()) runs.pop_back();
        const bool whole = std::all_of(inside.begin(), inside.end(), [](char c) { return c != 0; });
        if (line.closed && whole) {
            Finish(std::move(runs.front()), true, drafted);
            continue;
        }
        // A closed line cut by the grid's edge: its last run goes on into its first.
        if (line.closed && runs.size() > 1 && !inside.empty() && inside.front() && inside.back()) {
            std::vector<GridPoint>& last = runs.back();
            last.insert(last.end(), runs.front().begin(), runs.front().end());
            runs.front() = std::move(last);
            runs.pop_back();
        }
        for (std::vector<GridPoint>& run : runs) Finish(std::move(run), false, drafted);
    }

    // The longest line first, then the others from the top down and from left to right.
    if (!drafted.empty()) {
        const auto longest = std::max_element(drafted.begin(), drafted.end(), [](const Drafted& a, const Drafted& b) {
            if (a.length != b.length) return a.length < b.length;
            return Above(b.points.front(), a.points.front());
        });
        std::rotate(drafted.begin(), longest, longest + 1);
        std::stable_sort(drafted.begin() + 1, drafted.end(), [](const Drafted& a, const Drafted& b) {
            return Above(a.points.front(), b.points.front());
        });
    }

    // The picture's limits: lines are added in order while there is room;
    // the line that does not fit is cut short.
    int pointsRoom = std::max(0, place.pointsRoom);
    int linesRoom = std::max(0, place.linesRoom);
    for (const Drafted& d : drafted) {
        const int n = int(d.points.size());
        const int take = linesRoom > 0 && pointsRoom >= 2 ? std::min(n, pointsRoom) : 0;
        result.pointsLeftOut += n - take;
        if (take == 0) continue;
        Line line;
        for (int i = 0; i < take; ++i) {
            const GridPoint& g = d.points[std::size_t(i)];
            line.AddPoint(g.px, g.py, g.vx, g.vy);
        }
        result.lines.push_back(std::move(line));
        result.points += take;
        pointsRoom -= take;
        --linesRoom;
    }
    return result;
}

double UnitOnGrid(QSize picture, QSizeF box) {
    if (picture.isEmpty() || !(box.width() > 0) || !(box.height() > 0)) return 1;
    return std::sqrt(picture.width() / box.width() * (picture.height() / box.height()));
}

GridLines LinesFromPicture(const QImage& picture, TraceOptions options, GridPlacement place) {
    if (picture.isNull()) return GridLines();
    options.unit = UnitOnGrid(picture.size(), place.box.size());
    place.traced = QSizeF(picture.size());
    return PlaceOnGrid(TracePicture(picture, options), place);
}

}  // namespace mdlTrace
