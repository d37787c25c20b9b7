// Dots for a class: the traced picture placed on the grid's values, fitted
// or where it lies, and simplified there for plotting.
#include "model/ClassroomGrid.h"
#include "model/CoordinateMapping.h"
#include "model/GridSimplify.h"
#include "picture/mdlTrace.h"
#include "picture/mdlTrace_Engine.h"

#include <algorithm>
#include <cmath>

namespace mdlTrace {

namespace {

QRectF BoxOf(const std::vector<Polyline>& lines) {
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    for (const Polyline& line : lines)
        for (const QPointF& q : line.points) {
            l = std::min(l, q.x()), r = std::max(r, q.x());
            t = std::min(t, q.y()), b = std::max(b, q.y());
        }
    return r >= l && b >= t ? QRectF(QPointF(l, t), QPointF(r, b)) : QRectF();
}

// Where a picture pixel position lands in values, and where the picture
// lies on the surface for that.
struct Mapping {
    ClassroomGrid::Fit fit;  // Fit
    double kx = 1, ky = 1;   // HandOver: surface pixels per picture pixel
    bool handOver = false;
};

// Where a picture lies on the surface when its pixels land on values by
// `fit`: its pixel (u, v) at a click's place (u - 0.5, v - 0.5 from the box).
QRectF PictureBoxOf(const ClassroomGrid::Fit& fit, QSize picture, const AxisRange& r, const GridGeometry& g) {
    const QRectF v = fit.ValuesOf(QRectF(QPointF(0, 0), QSizeF(picture)));
    const double left = PixelXOf(v.left(), r, g) + 0.5, top = PixelYOf(v.bottom(), r, g) + 0.5;
    return QRectF(left, top, v.width() * g.sx, v.height() * g.sy);
}

}  // namespace

TracedPicture TraceWhole(const QImage& picture, const TraceOptions& options) {
    TracedPicture traced;
    traced.picture = picture.size();
    if (picture.isNull()) return traced;
    const QImage mask = MarkedPixels(picture, options);
    if (mask.isNull()) return traced;
    const double kx = double(picture.width()) / mask.width(), ky = double(picture.height()) / mask.height();
    TraceOptions o = options;
    o.unit = SafeUnit(options.unit) / std::sqrt(kx * ky);
    traced.lines = FollowMask(mask, o);
    if (kx != 1 || ky != 1)
        for (Polyline& l : traced.lines)
            for (QPointF& q : l.points) q = QPointF(q.x() * kx, q.y() * ky);
    return traced;
}

double UnitFor(QSize picture, const DotsPlacement& place) {
    if (place.placing == Placing::HandOver) return UnitOnGrid(picture, place.box.size());
    const GridGeometry g = GridGeometryOf(place.range, place.surfaceOuter);
    if (!g.valid || picture.isEmpty()) return 1;
    const ClassroomGrid::Fit fit = ClassroomGrid::FitInto(QRectF(QPointF(0, 0), QSizeF(picture)), ClassroomGrid::FitAreaOf(place.range));
    return UnitOnGrid(picture, QSizeF(picture.width() * fit.scale * g.sx, picture.height() * fit.scale * g.sy));
}

Dots PlaceDots(const TracedPicture& traced, int points, const DotsPlacement& place) {
    Dots result;
    const AxisRange& r = place.range;
    const GridGeometry g = GridGeometryOf(r, place.surfaceOuter);
    if (!g.valid || traced.picture.isEmpty() || traced.lines.empty()) return result;

    // The traced lines in values, unsnapped; a line leaving the grid is split
    // there instead of being joined across the outside.
    Mapping m;
    m.handOver = place.placing == Placing::HandOver;
    if (m.handOver) {
        if (!(place.box.width() > 0) || !(place.box.height() > 0)) return result;
        m.kx = place.box.width() / traced.picture.width();
        m.ky = place.box.height() / traced.picture.height();
    } else {
        m.fit = ClassroomGrid::FitInto(BoxOf(traced.lines), ClassroomGrid::FitAreaOf(r));
        if (!(m.fit.scale > 0)) return result;
    }
    const auto toValues = [&](QPointF q) {
        if (!m.handOver) return m.fit.ToValues(q);
        // The pixel a click on the traced point gives (its centre, less half a pixel).
        // As a 32-bit click position, so that its value is the click's to the last bit.
        const float px = float(place.box.left() + q.x() * m.kx - 0.5), py = float(place.box.top() + q.y() * m.ky - 0.5);
        return QPointF(ValueXOf(px, r, g), ValueYOf(py, r, g));
    };
    const auto inside = [&](QPointF v) {
        return std::isfinite(v.x()) && std::isfinite(v.y()) && v.x() >= r.Xmin && v.x() <= r.Xmax && v.y() >= r.Ymin &&
               v.y() <= r.Ymax;
    };
    std::vector<GridSimplify::Polyline> inValues;
    for (const Polyline& line : traced.lines) {
        std::vector<std::vector<QPointF>> runs(1);
        bool whole = true;
        for (const QPointF& q : line.points) {
            const QPointF v = toValues(q);
            if (inside(v)) {
                runs.back().push_back(v);
            } else {
                whole = false;
                if (!runs.back().empty()) runs.emplace_back();
            }
        }
        if (runs.back().empty()) runs.pop_back();
        if (line.closed && whole && !runs.empty()) {
            inValues.push_back({std::move(runs.front()), true});
            continue;
        }
        // A closed line cut by the grid's edge: its last run goes on into its first.
        if (line.closed && runs.size() > 1 && inside(toValues(line.points.front())) && inside(toValues(line.points.back()))) {
            runs.back().insert(runs.back().end(), runs.front().begin(), runs.front().end());
            runs.front() = std::move(runs.back());
            runs.pop_back();
        }
        for (auto& run : runs) inValues.push_back({std::move(run), false});
    }

    const int budget = std::clamp(points, MinDraftPoints, MaxDraftPoints);
    const double pixelsPerUnit = (double(g.sx) + double(g.sy)) / 2;
    const std::vector<GridSimplify::Polyline> simple =
        GridSimplify::Simplify(inValues, place.tolerance, budget, place.shortest / pixelsPerUnit,
                               // Where the picture lies, a point has the value a click on it gives.
                               m.handOver ? GridSimplify::Snapping::Nearest : GridSimplify::Snapping::Closest);

    // The picture's limits: lines are added in order while there is room;
    // the line that does not fit is cut short.
    const ValueToPixelMapping toPixels(r, place.surfaceOuter);
    int pointsRoom = std::max(0, place.pointsRoom);
    int linesRoom = std::max(0, place.linesRoom);
    for (const GridSimplify::Polyline& s : simple) {
        std::vector<QPointF> p = s.points;
        if (s.closed && !p.empty()) p.push_back(p.front());
        const int n = int(p.size());
        const int take = linesRoom > 0 && pointsRoom >= 2 ? std::min(n, pointsRoom) : 0;
        result.pointsLeftOut += n - take;
        if (take == 0) continue;
        Line line;
        for (int i = 0; i < take; ++i) {
            const float vx = float(p[std::size_t(i)].x()), vy = float(p[std::size_t(i)].y());
            float px = 0, py = 0;
            toPixels.Place(vx, vy, px, py);
            line.AddPoint(px, py, vx, vy);
        }
        result.lines.push_back(std::move(line));
        result.points += take;
        pointsRoom -= take;
        --linesRoom;
    }
    if (result.lines.empty()) return result;
    result.pictureBox = m.handOver ? place.box : PictureBoxOf(m.fit, traced.picture, r, g);
    return result;
}

QRectF FittedPictureBox(QSize picture, const AxisRange& range, QSize surfaceOuter) {
    const GridGeometry g = GridGeometryOf(range, surfaceOuter);
    if (!g.valid || picture.isEmpty()) return QRectF();
    const QRectF whole(QPointF(0, 0), QSizeF(picture));
    return PictureBoxOf(ClassroomGrid::FitInto(whole, ClassroomGrid::FitAreaOf(range)), picture, range, g);
}

Dots MakeDots(const QImage& picture, TraceOptions options, const DotsPlacement& place) {
    if (picture.isNull()) return Dots();
    options.unit = UnitFor(picture.size(), place);
    DotsPlacement p = place;
    p.shortest = options.shortest;
    return PlaceDots(TraceWhole(picture, options), options.points, p);
}

}  // namespace mdlTrace
