#include "model/GridSimplify.h"

#include "model/CoordinateMapping.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace GridSimplify {

namespace {

// A point on the snapping lattice: a value times the steps per unit.
struct P {
    long long x = 0, y = 0;
    bool operator==(const P&) const = default;
};

long long Turn(P a, P b, P c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
int Sign(long long v) { return (v > 0) - (v < 0); }

double StepsPerUnit(int16_t tolerance) { return tolerance == 2 ? 1 : tolerance == 1 ? 2 : 10; }

// Values this far out are no picture's; clamping keeps the lattice's
// products far inside 64 bits.
constexpr double FarValue = 1e6;

bool Within(long long lo, long long v, long long hi) { return std::min(lo, hi) <= v && v <= std::max(lo, hi); }
bool OnSegment(P a, P b, P q) { return Turn(a, b, q) == 0 && Within(a.x, q.x, b.x) && Within(a.y, q.y, b.y); }

enum class Meet { Apart, Touch, Cross };

// How the segments a-b and c-d meet: crossing or overlapping along a
// stretch, touching at a point, or apart.
Meet MeetOf(P a, P b, P c, P d) {
    const int o1 = Sign(Turn(a, b, c)), o2 = Sign(Turn(a, b, d)), o3 = Sign(Turn(c, d, a)), o4 = Sign(Turn(c, d, b));
    if (o1 * o2 < 0 && o3 * o4 < 0) return Meet::Cross;
    if (o1 == 0 && o2 == 0 && o3 == 0 && o4 == 0) {
        const bool upright = a.x == b.x && c.x == d.x && a.x == c.x;
        const long long a0 = upright ? a.y : a.x, a1 = upright ? b.y : b.x;
        const long long c0 = upright ? c.y : c.x, c1 = upright ? d.y : d.x;
        const long long lo = std::max(std::min(a0, a1), std::min(c0, c1));
        const long long hi = std::min(std::max(a0, a1), std::max(c0, c1));
        return hi > lo ? Meet::Cross : hi == lo ? Meet::Touch : Meet::Apart;
    }
    if (OnSegment(a, b, c) || OnSegment(a, b, d) || OnSegment(c, d, a) || OnSegment(c, d, b)) return Meet::Touch;
    return Meet::Apart;
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a, ap = p - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    double t = len2 > 0 ? QPointF::dotProduct(ap, ab) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + t * ab - p;
    return std::hypot(q.x(), q.y());
}

QPointF F(P p) { return QPointF(double(p.x), double(p.y)); }

// Douglas-Peucker at a small fraction of a step: a traced pixel outline has
// far more points than any shape on a grid needs, and this keeps the work
// below proportional to the shape, not to the picture's size.
std::vector<QPointF> Thin(const std::vector<QPointF>& pts, double epsilon) {
    const std::size_t n = pts.size();
    if (n < 3) return pts;
    std::vector<char> keep(n, 0);
    keep[0] = keep[n - 1] = 1;
    std::vector<std::pair<std::size_t, std::size_t>> todo{{0, n - 1}};
    while (!todo.empty()) {
        const auto [a, b] = todo.back();
        todo.pop_back();
        double far = epsilon;
        std::size_t at = 0;
        for (std::size_t i = a + 1; i < b; ++i) {
            const double d = DistanceToSegment(pts[i], pts[a], pts[b]);
            if (d > far) far = d, at = i;
        }
        if (at == 0) continue;
        keep[at] = 1;
        todo.push_back({a, at});
        todo.push_back({at, b});
    }
    std::vector<QPointF> out;
    for (std::size_t i = 0; i < n; ++i)
        if (keep[i]) out.push_back(pts[i]);
    return out;
}

// One line being simplified: its traced points on the lattice (continuous)
// and snapped, and the traced points it keeps, in order.
struct Work {
    std::vector<QPointF> pts;
    std::vector<P> snap;
    std::vector<char> banned;  // tried and dropped: never kept again, so refining ends
    std::vector<int> kept;
    bool closed = false;

    int n() const { return int(pts.size()); }
    int m() const { return int(kept.size()); }
    P S(int k) const { return snap[std::size_t(kept[std::size_t(k)])]; }
    int Segments() const { return closed ? m() : m() - 1; }
    int Cost() const { return m() + (closed ? 1 : 0); }
    bool Degenerate() const {
        if (closed) return m() < 3;
        return m() < 2 || (m() == 2 && S(0) == S(1));
    }
    // The end of segment s (the kept position after it).
    int After(int s) const { return (s + 1) % m(); }

    void Erase(int k) {
        banned[std::size_t(kept[std::size_t(k)])] = 1;
        kept.erase(kept.begin() + k);
    }

    // The traced point between the ends of segment s farthest from it, that
    // may still be kept: its distance and index (-1 for none).
    std::pair<double, int> Farthest(int s) const {
        const int from = kept[std::size_t(s)];
        int to = kept[std::size_t(After(s))];
        if (to <= from) to += n();  // a closed line's last segment, or a closed line of one kept point
        const QPointF a = F(S(s)), b = F(S(After(s)));
        double far = -1;
        int at = -1;
        for (int j = from + 1; j < to; ++j) {
            const int i = j % n();
            if (banned[std::size_t(i)]) continue;
            const double d = DistanceToSegment(pts[std::size_t(i)], a, b);
            if (d > far) far = d, at = i;
        }
        return {far, at};
    }

    // Keeps traced point i, in its place among the kept.
    void Keep(int i) { kept.insert(std::upper_bound(kept.begin(), kept.end(), i), i); }

    // Drops kept points that repeat their neighbour or lie on one straight
    // line with both neighbours (a back-and-forth step is such a line),
    // until none is left; a closed line is taken round its start.
    void Clean() {
        bool changed = true;
        while (changed && !Degenerate()) {
            changed = false;
            if (closed) {
                for (int k = 0; k < m() && m() >= 3;) {
                    const P a = S((k + m() - 1) % m()), b = S(k), c = S((k + 1) % m());
                    if (Turn(a, b, c) == 0) {
                        Erase(k);
                        changed = true;
                    } else {
                        ++k;
                    }
                }
                if (m() == 2) Erase(1);  // two points are no closed line
            } else {
                for (int k = 1; k + 1 < m();) {
                    if (Turn(S(k - 1), S(k), S(k + 1)) == 0) {
                        Erase(k);
                        changed = true;
                    } else {
                        ++k;
                    }
                }
            }
        }
    }
};

// The segments of the lines kept so far, found by the lattice cells their
// boxes cover.
class SegmentIndex {
public:
    explicit SegmentIndex(long long cell) : m_cell(std::max<long long>(cell, 1)) {}

    void Add(P a, P b) {
        const int id = int(m_segments.size());
        m_segments.push_back({a, b});
        ForCells(a, b, [&](long long key) { m_cells[key].push_back(id); });
    }
    // Whether a-b crosses, overlaps or touches a segment in the index.
    bool Meets(P a, P b) const {
        bool met = false;
        ForCells(a, b, [&](long long key) {
            if (met) return;
            const auto it = m_cells.find(key);
            if (it == m_cells.end()) return;
            for (int id : it->second) {
                const auto& [c, d] = m_segments[std::size_t(id)];
                if (MeetOf(a, b, c, d) != Meet::Apart) {
                    met = true;
                    return;
                }
            }
        });
        return met;
    }

private:
    template <class Fn>
    void ForCells(P a, P b, Fn fn) const {
        const auto cellOf = [&](long long v) { return v >= 0 ? v / m_cell : -((-v + m_cell - 1) / m_cell); };
        const long long x0 = cellOf(std::min(a.x, b.x)), x1 = cellOf(std::max(a.x, b.x));
        const long long y0 = cellOf(std::min(a.y, b.y)), y1 = cellOf(std::max(a.y, b.y));
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y) fn(x * 4000003LL + y);
    }

    long long m_cell;
    std::vector<std::pair<P, P>> m_segments;
    std::unordered_map<long long, std::vector<int>> m_cells;
};

// Whether segments s < t of w follow one another (and so share a point).
bool Neighbours(const Work& w, int s, int t) { return t == s + 1 || (w.closed && s == 0 && t == w.Segments() - 1); }

// Whether segment s of w crosses, overlaps or touches another of its own
// (not its neighbours) or one of the lines kept before.
bool SegmentMeets(const Work& w, int s, const SegmentIndex& before) {
    const P a = w.S(s), b = w.S(w.After(s));
    if (before.Meets(a, b)) return true;
    for (int t = 0; t < w.Segments(); ++t) {
        if (t == s || Neighbours(w, std::min(s, t), std::max(s, t))) continue;
        if (MeetOf(a, b, w.S(t), w.S(w.After(t))) != Meet::Apart) return true;
    }
    return false;
}

// The first segment of w that meets another (SegmentMeets); -1 for none.
int FirstMeeting(const Work& w, const SegmentIndex& before) {
    for (int s = 0; s < w.Segments(); ++s)
        if (SegmentMeets(w, s, before)) return s;
    return -1;
}

// How many of w's segments meet another.
int Meetings(const Work& w, const SegmentIndex& before) {
    int count = 0;
    for (int s = 0; s < w.Segments(); ++s) count += SegmentMeets(w, s, before);
    return count;
}

// Refining stops where the traced line strays less than a quarter step from
// every segment: the lattice cannot follow it much closer.
constexpr double Close = 0.25;

// The kept points to begin with: for a closed line three far apart (the
// point farthest from the centre, the one farthest from it, and the one
// farthest from the line through both); for an open line its ends, and the
// point farthest from its start when both ends snap together.
void Start(Work& w) {
    if (w.closed) {
        QPointF centre;
        for (const QPointF& p : w.pts) centre += p;
        centre /= double(w.n());
        const auto farthestFrom = [&](auto distance) {
            int at = 0;
            double far = -1;
            for (int i = 0; i < w.n(); ++i)
                if (const double d = distance(w.pts[std::size_t(i)]); d > far) far = d, at = i;
            return at;
        };
        const int a = farthestFrom([&](QPointF p) { return std::hypot(p.x() - centre.x(), p.y() - centre.y()); });
        const QPointF pa = w.pts[std::size_t(a)];
        const int b = farthestFrom([&](QPointF p) { return std::hypot(p.x() - pa.x(), p.y() - pa.y()); });
        const QPointF pb = w.pts[std::size_t(b)];
        const QPointF ab = pb - pa;
        const int c = farthestFrom([&](QPointF p) {
            const QPointF ap = p - pa;
            return std::abs(ab.x() * ap.y() - ab.y() * ap.x());
        });
        for (int i : {a, b, c})
            if (std::find(w.kept.begin(), w.kept.end(), i) == w.kept.end()) w.Keep(i);
    } else {
        w.kept = {0, w.n() - 1};
        if (w.snap.front() == w.snap.back() && w.n() > 2) {
            int at = 1;
            double far = -1;
            for (int i = 1; i + 1 < w.n(); ++i) {
                const QPointF d = w.pts[std::size_t(i)] - w.pts[0];
                if (const double len = std::hypot(d.x(), d.y()); len > far) far = len, at = i;
            }
            w.Keep(at);
        }
    }
    w.Clean();
}

// Keeps the farthest traced point of the segment that strays most, while
// some segment strays more than `close` and the budget `room` allows.
void Refine(Work& w, int room, double close, double shortest) {
    while (!w.Degenerate() && w.Cost() < room) {
        double worst = close;
        int at = -1, span = -1;
        for (int s = 0; s < w.Segments(); ++s)
            if (const auto [d, i] = w.Farthest(s); d > worst) worst = d, at = i, span = s;
        if (at < 0) return;
        // A point closer than the shortest segment to either end is not kept.
        const P p = w.snap[std::size_t(at)], a = w.S(span), b = w.S(w.After(span));
        const auto apart = [&](P q) { return std::hypot(double(p.x - q.x), double(p.y - q.y)); };
        if (shortest > 0 && (apart(a) < shortest || apart(b) < shortest)) {
            w.banned[std::size_t(at)] = 1;
            continue;
        }
        w.Keep(at);
        w.Clean();
    }
}

// How far the traced line between the ends of segment s strays from it: its
// distance from the segment summed along its length, which is about the
// area between them.
double StrayArea(const Work& w, int s) {
    const int from = w.kept[std::size_t(s)];
    int to = w.kept[std::size_t(w.After(s))];
    if (to <= from) to += w.n();
    const QPointF a = F(w.S(s)), b = F(w.S(w.After(s)));
    double area = 0;
    for (int j = from + 1; j <= to; ++j) {
        const QPointF& p = w.pts[std::size_t(j % w.n())];
        const QPointF& q = w.pts[std::size_t((j - 1) % w.n())];
        area += DistanceToSegment(p, a, b) * std::hypot(p.x() - q.x(), p.y() - q.y());
    }
    return area;
}

// Whether point k of w has no repeat and no straight run in the triples it
// is part of.
bool PlainAround(const Work& w, int k) {
    const int m = w.m();
    if (!w.closed && m == 2) return !(w.S(0) == w.S(1));
    for (int c = k - 1; c <= k + 1; ++c) {
        if (!w.closed && (c - 1 < 0 || c + 1 >= m)) continue;
        const auto at = [&](int j) { return w.S((j % m + m) % m); };
        if (Turn(at(c - 1), at(c), at(c + 1)) == 0) return false;
    }
    return true;
}

// Whether a segment next to point k of w meets another of its own or one
// before.
bool MeetsAround(const Work& w, int k, const SegmentIndex& before) {
    const int m = w.m();
    for (int s : {k - 1, k}) {
        if (w.closed) s = (s % m + m) % m;
        if (s < 0 || s >= w.Segments()) continue;
        if (SegmentMeets(w, s, before)) return true;
    }
    return false;
}

// The traced line's stray from the segments next to point k.
double StrayAround(const Work& w, int k) {
    double e = 0;
    const int m = w.m();
    for (int s : {k - 1, k}) {
        if (w.closed) s = (s % m + m) % m;
        if (s >= 0 && s < w.Segments()) e += StrayArea(w, s);
    }
    return e;
}

// The lattice point within `reach` steps of point k's traced point that
// leaves it plain and meeting nothing with the least stray; false when no
// point but its own does better than `worst`.
bool BestPlace(Work& w, int k, const SegmentIndex& before, double reach, double worst, P& best) {
    const int i = w.kept[std::size_t(k)];
    const P was = w.snap[std::size_t(i)];
    const QPointF traced = w.pts[std::size_t(i)];
    bool found = false;
    const long long r = (long long)std::ceil(reach);
    for (long long dx = -r; dx <= r; ++dx)
        for (long long dy = -r; dy <= r; ++dy) {
            const P c{was.x + dx, was.y + dy};
            if (c == was || std::hypot(double(c.x) - traced.x(), double(c.y) - traced.y()) > reach) continue;
            w.snap[std::size_t(i)] = c;
            if (PlainAround(w, k) && !MeetsAround(w, k, before)) {
                if (const double e = StrayAround(w, k); e < worst - 1e-9) worst = e, best = c, found = true;
            }
            w.snap[std::size_t(i)] = was;
        }
    return found;
}

constexpr double NudgeReach = 1.0;
// Moves each kept point to the lattice point next to its traced point
// (within one step) that brings the segments on either side closest to the
// traced line, where that leaves no repeat, no straight run and no meeting:
// rounding each point on its own gives the nearest point, not the best line.
void Nudge(Work& w, const SegmentIndex& before) {
    if (w.Degenerate()) return;
    for (int pass = 0; pass < 3; ++pass) {
        bool moved = false;
        for (int k = 0; k < w.m(); ++k) {
            P to;
            if (MeetsAround(w, k, before)) continue;  // Untangle sees to those
            if (BestPlace(w, k, before, NudgeReach, StrayAround(w, k), to)) {
                w.snap[std::size_t(w.kept[std::size_t(k)])] = to;
                moved = true;
            }
        }
        if (!moved) break;
    }
}

// Mends every meeting of w with itself or the lines before: a segment that
// strays from its traced line is refined where the budget allows; otherwise
// the end of it whose loss leaves the fewest meetings goes. False when the
// line has nothing plottable left.
bool Untangle(Work& w, const SegmentIndex& before, int room, double close) {
    for (int guard = 4 * (w.n() + room); guard > 0 && !w.Degenerate(); --guard) {
        const int s = FirstMeeting(w, before);
        if (s < 0) return true;
        if (w.Cost() < room) {
            if (const auto [d, i] = w.Farthest(s); i >= 0 && d > close) {
                w.Keep(i);
                w.Clean();
                continue;
            }
        }
        // An end moved to a lattice point near its traced one, where that
        // parts them.
        {
            int at = -1;
            P to;
            double least = INFINITY;
            for (int k : {s, w.After(s)}) {
                P c;
                if (BestPlace(w, k, before, 1.5, least, c)) at = k, to = c, least = StrayAround(w, k);
            }
            if (at >= 0) {
                w.snap[std::size_t(w.kept[std::size_t(at)])] = to;
                w.Clean();
                continue;
            }
        }
        int best = -1, fewest = 0;
        for (int k : {s, w.After(s)}) {
            Work trial = w;
            trial.Erase(k);
            trial.Clean();
            if (trial.Degenerate()) continue;
            const int meetings = Meetings(trial, before);
            if (best < 0 || meetings < fewest) best = k, fewest = meetings;
        }
        if (best < 0) return false;
        w.Erase(best);
        w.Clean();
    }
    return !w.Degenerate() && FirstMeeting(w, before) < 0;
}

double Area(const std::vector<QPointF>& pts) {
    double twice = 0;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const QPointF& a = pts[i];
        const QPointF& b = pts[(i + 1) % n];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

double Length(const std::vector<QPointF>& pts) {
    double length = 0;
    for (std::size_t i = 1; i < pts.size(); ++i)
        length += std::hypot(pts[i].x() - pts[i - 1].x(), pts[i].y() - pts[i - 1].y());
    return length;
}

}  // namespace

double StepOf(int16_t tolerance) { return 1.0 / StepsPerUnit(tolerance); }

int Cost(const Polyline& line) { return int(line.points.size()) + (line.closed && !line.points.empty() ? 1 : 0); }

std::vector<Polyline> Simplify(const std::vector<Polyline>& lines, int16_t tolerance, int budget, double shortest,
                               Snapping snapping) {
    const double f = StepsPerUnit(tolerance);
    const auto snap = [&](double v) {
        return std::llround(RoundToTolerance(std::clamp(std::isfinite(v) ? v : 0.0, -FarValue, FarValue), 1, tolerance) * f);
    };
    std::vector<Polyline> out;
    SegmentIndex before(8);
    int room = budget;
    for (const Polyline& line : lines) {
        Work w;
        w.closed = line.closed;
        std::vector<QPointF> pts;
        pts.reserve(line.points.size());
        for (const QPointF& v : line.points) {
            const double x = std::isfinite(v.x()) ? std::clamp(v.x(), -FarValue, FarValue) : 0.0;
            const double y = std::isfinite(v.y()) ? std::clamp(v.y(), -FarValue, FarValue) : 0.0;
            pts.push_back(QPointF(x * f, y * f));
        }
        if (w.closed && pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
        if (w.closed ? std::abs(Area(pts)) < 1 : Length(pts) < 2) continue;  // a speck on this grid
        const int minimum = w.closed ? 4 : 2;
        if (room < minimum) break;
        if (w.closed) pts.push_back(pts.front());  // thinned as a path that comes back to its start
        w.pts = Thin(pts, 0.05);
        if (w.closed) w.pts.pop_back();
        for (const QPointF& p : w.pts) w.snap.push_back(P{snap(p.x() / f), snap(p.y() / f)});
        w.banned.assign(w.pts.size(), 0);
        if (w.n() < (w.closed ? 3 : 2)) continue;
        Start(w);
        Refine(w, room, Close, std::isfinite(shortest) ? std::max(0.0, shortest) * f : 0.0);
        if (snapping == Snapping::Closest) {
            Nudge(w, before);
            w.Clean();
        }
        if (w.Degenerate() || w.Cost() > room || !Untangle(w, before, room, Close)) continue;

        Polyline result;
        result.closed = w.closed;
        std::vector<P> points;
        for (int k = 0; k < w.m(); ++k) points.push_back(w.S(k));
        if (w.closed) {
            long long twice = 0;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const P a = points[i], b = points[(i + 1) % points.size()];
                twice += a.x * b.y - b.x * a.y;
            }
            if (twice > 0) std::reverse(points.begin(), points.end());  // clockwise with y up
            const auto top = std::min_element(points.begin(), points.end(), [](P a, P b) {
                return a.y != b.y ? a.y > b.y : a.x < b.x;
            });
            std::rotate(points.begin(), top, points.end());
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            result.points.push_back(QPointF(double(points[i].x) / f, double(points[i].y) / f));
            if (i + 1 < points.size() || w.closed)
                before.Add(points[i], points[(i + 1) % points.size()]);
        }
        room -= Cost(result);
        out.push_back(std::move(result));
    }
    return out;
}

namespace {
P Fine(QPointF v) { return P{std::llround(v.x() * 1000), std::llround(v.y() * 1000)}; }
}  // namespace

int RepeatedNeighbours(const Polyline& line) {
    const auto& p = line.points;
    int count = 0;
    for (std::size_t i = 1; i < p.size(); ++i) count += Fine(p[i]) == Fine(p[i - 1]);
    if (line.closed && p.size() > 1) count += Fine(p.back()) == Fine(p.front());
    return count;
}

int CollinearTriples(const Polyline& line) {
    const std::size_t n = line.points.size();
    if (n < 3) return 0;
    int count = 0;
    const std::size_t last = line.closed ? n : n - 2;
    for (std::size_t i = 0; i < last; ++i)
        count += Turn(Fine(line.points[i]), Fine(line.points[(i + 1) % n]), Fine(line.points[(i + 2) % n])) == 0;
    return count;
}

int Crossings(const std::vector<Polyline>& lines) {
    struct Seg {
        P a, b;
        std::size_t line, index, of;
        bool closed;
    };
    std::vector<Seg> segs;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const auto& p = lines[l].points;
        const std::size_t n = p.size();
        const std::size_t count = lines[l].closed && n > 2 ? n : (n > 0 ? n - 1 : 0);
        for (std::size_t i = 0; i < count; ++i)
            segs.push_back({Fine(p[i]), Fine(p[(i + 1) % n]), l, i, count, lines[l].closed && n > 2});
    }
    int count = 0;
    for (std::size_t i = 0; i < segs.size(); ++i)
        for (std::size_t j = i + 1; j < segs.size(); ++j) {
            const Seg &s = segs[i], &t = segs[j];
            if (s.line == t.line) {
                const bool neighbours = t.index == s.index + 1 || (s.closed && s.index == 0 && t.index + 1 == s.of);
                if (neighbours) continue;
            }
            count += MeetOf(s.a, s.b, t.a, t.b) == Meet::Cross;
        }
    return count;
}

double FarthestMiss(const Polyline& traced, const Polyline& simplified) {
    const auto& q = simplified.points;
    if (q.empty()) return traced.points.empty() ? 0 : INFINITY;
    double far = 0;
    for (const QPointF& p : traced.points) {
        double near = std::hypot(p.x() - q[0].x(), p.y() - q[0].y());
        const std::size_t segs = simplified.closed ? q.size() : q.size() - 1;
        for (std::size_t i = 0; i < segs; ++i) near = std::min(near, DistanceToSegment(p, q[i], q[(i + 1) % q.size()]));
        far = std::max(far, near);
    }
    return far;
}

}  // namespace GridSimplify
