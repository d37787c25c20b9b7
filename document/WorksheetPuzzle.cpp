#include "document/WorksheetPuzzle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace WorksheetPuzzle {

double OverlapArea(const QRectF& a, const QRectF& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return w > 0 && h > 0 ? w * h : 0;
}

QString LabelText(const Dot& dot) {
    QString text;
    for (const int n : dot.numbers) {
        if (!text.isEmpty()) text += QLatin1Char('/');
        text += QString::number(n);
    }
    return text.isEmpty() ? QString::number(dot.number) : text;
}

double LabelWidth(const Dot& dot, double font, const NumberMetrics& metrics) {
    const std::vector<int> one{dot.number};
    const std::vector<int>& numbers = dot.numbers.empty() ? one : dot.numbers;
    int digits = 0;
    for (int n : numbers)
        for (digits += 1; n >= 10; n /= 10) ++digits;
    return (digits * metrics.digit + double(numbers.size() - 1) * metrics.slash) * font;
}

QRectF DotBox(const Plan& plan, const Dot& dot) {
    const double r = dot.start ? plan.startRadius : plan.dotRadius;
    return QRectF(dot.at.x() - r, dot.at.y() - r, 2 * r, 2 * r);
}

namespace {

constexpr double kGap = 0.9;       // between a dot's mark and its number
constexpr double kPad = 0.5;       // kept clear around a number
constexpr double kBucket = 12;     // the index's cell, about one number wide
constexpr std::size_t kCrowd = 24; // joins listed per cell at most

int Digits(int n) {
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

// Does the segment a-b pass through the box?
bool SegmentHitsBox(QPointF a, QPointF b, const QRectF& box) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// A uniform grid of buckets over the page area, each listing the dots, the
// numbers and the joins that touch it; a query visits each item once.
class Index {
public:
    Index(const QRectF& area, int dots, int segments)
        : m_left(area.left() - kBucket), m_top(area.top() - kBucket),
          m_nx(std::max(1, int(std::ceil((area.width() + 2 * kBucket) / kBucket)))),
          m_ny(std::max(1, int(std::ceil((area.height() + 2 * kBucket) / kBucket)))),
          m_dots(std::size_t(m_nx) * std::size_t(m_ny)), m_labels(m_dots.size()), m_segments(m_dots.size()),
          m_dotSeen(std::size_t(dots), 0), m_labelSeen(std::size_t(dots), 0), m_segSeen(std::size_t(segments), 0) {}

    template <class F>
    void ForCells(const QRectF& box, F&& f) const {
        const int x0 = Cell(box.left() - m_left, m_nx), x1 = Cell(box.right() - m_left, m_nx);
        const int y0 = Cell(box.top() - m_top, m_ny), y1 = Cell(box.bottom() - m_top, m_ny);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) f(std::size_t(y) * std::size_t(m_nx) + std::size_t(x));
    }
    void AddDot(int i, const QRectF& box) {
        ForCells(box, [&](std::size_t c) { m_dots[c].push_back(i); });
    }
    void AddLabel(int i, const QRectF& box) {
        ForCells(box, [&](std::size_t c) { m_labels[c].push_back(i); });
    }
    void RemoveLabel(int i, const QRectF& box) {
        ForCells(box, [&](std::size_t c) {
            auto& v = m_labels[c];
            v.erase(std::remove(v.begin(), v.end(), i), v.end());
        });
    }
    // Walks the segment's cells in small steps (a join is rarely long).
    void AddSegment(int i, QPointF a, QPointF b) {
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        const int steps = std::max(1, int(std::ceil(len / (kBucket * 0.5))));
        std::size_t last = std::size_t(-1);
        for (int s = 0; s <= steps; ++s) {
            const double t = double(s) / steps;
            const QPointF p(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t);
            const QRectF pt(p.x() - kBucket * 0.5, p.y() - kBucket * 0.5, kBucket, kBucket);
            ForCells(pt, [&](std::size_t c) {
                if (c == last) return;
                // Where joins crowd a cell (a scatter of far-apart points) they no
                // longer steer the numbers: the cell lists only the first few.
                auto& v = m_segments[c];
                if ((v.empty() || v.back() != i) && v.size() < kCrowd) v.push_back(i);
                last = c;
            });
        }
    }

    template <class F>
    void Dots(const QRectF& box, F&& f) { Visit(m_dots, m_dotSeen, box, f); }
    template <class F>
    void Labels(const QRectF& box, F&& f) { Visit(m_labels, m_labelSeen, box, f); }
    template <class F>
    void Segments(const QRectF& box, F&& f) { Visit(m_segments, m_segSeen, box, f); }

private:
    static int Cell(double v, int n) { return std::clamp(int(std::floor(v / kBucket)), 0, n - 1); }
    // Calls f once for each item listed in the cells the box touches.
    template <class F>
    void Visit(const std::vector<std::vector<int>>& cells, std::vector<unsigned>& seen, const QRectF& box, F& f) {
        ++m_stamp;
        ForCells(box, [&](std::size_t c) {
            for (int i : cells[c])
                if (seen[std::size_t(i)] != m_stamp) {
                    seen[std::size_t(i)] = m_stamp;
                    f(i);
                }
        });
    }

    double m_left, m_top;
    int m_nx, m_ny;
    std::vector<std::vector<int>> m_dots, m_labels, m_segments;
    std::vector<unsigned> m_dotSeen, m_labelSeen, m_segSeen;
    unsigned m_stamp = 0;
};

// The candidate places around a dot, in order of preference: the four
// diagonals, the four sides, then the directions between them; each close
// by, then the same a little further out.
struct Direction {
    double x, y;
};
constexpr double kC = 0.70710678, kA = 0.92387953, kB = 0.38268343;
constexpr Direction kAround[] = {{kC, -kC}, {kC, kC},  {-kC, -kC}, {-kC, kC}, {1, 0},   {-1, 0},  {0, -1}, {0, 1},
                                 {kA, -kB}, {kA, kB},  {-kA, -kB}, {-kA, kB}, {kB, -kA}, {-kB, -kA}, {kB, kA}, {-kB, kA}};

// The box of w x h moved from the dot in the direction until it just clears
// the square of half-side g around the dot.
QRectF Candidate(QPointF at, double g, double w, double h, Direction u) {
    const double tx = std::abs(u.x) > 1e-9 ? (g + w / 2) / std::abs(u.x) : 1e300;
    const double ty = std::abs(u.y) > 1e-9 ? (g + h / 2) / std::abs(u.y) : 1e300;
    const double t = std::min(tx, ty);
    return QRectF(at.x() + u.x * t - w / 2, at.y() + u.y * t - h / 2, w, h);
}

// The page as a grid of one-point cells counting the marks on each: what a
// box covers is the sum over its cells, however many marks are stacked there.
// For pictures of thousands of points, where exact areas would cost too much.
class Occupancy {
public:
    explicit Occupancy(const QRectF& area)
        : m_left(area.left()), m_top(area.top()), m_w(std::max(1, int(std::ceil(area.width())))),
          m_h(std::max(1, int(std::ceil(area.height())))), m_cells(std::size_t(m_w) * std::size_t(m_h), 0) {}
    void Add(const QRectF& box) {
        Span(box, [&](std::uint32_t& c) { ++c; });
    }
    double Sum(const QRectF& box) {
        double sum = 0;
        Span(box, [&](std::uint32_t& c) { sum += c; });
        return sum;
    }

private:
    template <class F>
    void Span(const QRectF& box, F&& f) {
        const int x0 = std::max(0, int(std::floor(box.left() - m_left))), x1 = std::min(m_w, int(std::ceil(box.right() - m_left)));
        const int y0 = std::max(0, int(std::floor(box.top() - m_top))), y1 = std::min(m_h, int(std::ceil(box.bottom() - m_top)));
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* row = m_cells.data() + std::size_t(y) * std::size_t(m_w);
            for (int x = x0; x < x1; ++x) f(row[x]);
        }
    }
    double m_left, m_top;
    int m_w, m_h;
    std::vector<std::uint32_t> m_cells;
};

struct Spot {
    QRectF box;
    double font = 0;
    double hard = 0;   // what it covers
    double soft = 0;   // how well it reads
    bool found = false;
};

struct Placer {
    const QRectF& area;
    const NumberMetrics& metrics;
    Plan& plan;
    std::vector<std::pair<QPointF, QPointF>> segments;
    Index index;
    std::size_t firstFont = 0;  // the largest size the dots' spacing leaves room for
    std::vector<QPointF> away;  // per dot, the unit direction away from its neighbours (0 for none)
    bool crowded = false;       // more numbers than the page can hold apart: a short search

    // What a number's box covers besides other numbers: other dots, and
    // anything off the page, which weighs more than anything it could cover there.
    double CoversDots(int dot, const QRectF& padded) {
        double hard = 0;
        index.Dots(padded, [&](int i) {
            if (i != dot) hard += OverlapArea(padded, DotBox(plan, plan.dots[std::size_t(i)]));
        });
        if (!area.contains(padded.adjusted(kPad, kPad, -kPad, -kPad)))
            hard += std::max(1e-3, padded.width() * padded.height() - OverlapArea(padded, area)) * 1e6;
        return hard;
    }
    // The hard cost (the area of other numbers and dots covered, or off the
    // page) and the soft one (joins crossed, then the order of preference).
    std::pair<double, double> Cost(int dot, const QRectF& box, int skipLabel) {
        const QRectF padded = box.adjusted(-kPad, -kPad, kPad, kPad);
        double hard = CoversDots(dot, padded);
        index.Labels(padded, [&](int i) {
            if (i != skipLabel) hard += OverlapArea(padded, plan.labels[std::size_t(i)].box);
        });
        double soft = 0;
        // A shared dot's label is long and reads as one number only when no
        // line runs through it: for it, a line crossed counts as covered.
        const bool shared = plan.dots[std::size_t(dot)].numbers.size() > 1;
        if (!crowded)
            index.Segments(box, [&](int s) {
                const auto& [a, b] = segments[std::size_t(s)];
                if (SegmentHitsBox(a, b, box)) (shared ? hard : soft) += 4;
            });
        return {hard, soft};
    }

    // Calls f(box, font, preference) for every place of dot k's number at the
    // font sizes from `first` on, ring by ring; f returns true to stop.
    template <class F>
    void Candidates(int k, std::size_t font, std::size_t lastFont, F&& f) {
        const Dot& dot = plan.dots[std::size_t(k)];
        const double radius = dot.start ? plan.startRadius : plan.dotRadius;
        for (; font <= lastFont; ++font) {
            const double size = FontSteps[font];
            const double w = LabelWidth(dot, size, metrics), h = metrics.height * size;
            // The smallest size may also go a step further out.
            const bool last = font + 1 == std::size(FontSteps);
            const double rings[] = {0.0, h * 0.6, h * 1.3};
            const std::size_t ringCount = crowded ? 1 : last ? 3 : 2;
            int order = 0;
            for (std::size_t ring = 0; ring < ringCount; ++ring)
                for (std::size_t d = 0; d < (crowded ? 4u : std::size(kAround)); ++d) {
                    const Direction& u = kAround[d];
                    const QRectF box = Candidate(dot.at, radius + kGap + rings[ring], w, h, u);
                    // Away from the dot's neighbours on its line: outside the shape.
                    const double along = u.x * away[std::size_t(k)].x() + u.y * away[std::size_t(k)].y();
                    if (f(box, size, order++ * 0.01 + double(ring) + (1 - along) * 0.4)) return;
                }
        }
    }

    // The best place for dot k's number: clear of everything at the largest
    // size that has such a place, else the least covering at any size.
    Spot Search(int k, int skipLabel) {
        Spot best, clear;
        double clearFont = 0;
        Candidates(k, firstFont, std::size(FontSteps) - 1, [&](const QRectF& box, double font, double pref) {
            // A smaller size only where nothing fits at the larger.
            if (clear.found && font < clearFont) return true;
            auto [hard, soft] = Cost(k, box, skipLabel);
            soft += pref;
            if (hard <= 1e-9) {
                if (!clear.found || soft < clear.soft) {
                    clear = Spot{box, font, 0, soft, true};
                    clearFont = font;
                }
            } else if (!best.found || hard < best.hard - 1e-9 || (std::abs(hard - best.hard) <= 1e-9 && soft < best.soft)) {
                best = Spot{box, font, hard, soft, true};
            }
            return false;
        });
        return clear.found ? clear : best;
    }

    void Commit(int k, const Spot& spot) {
        plan.labels[std::size_t(k)] = Label{spot.box, spot.font, k};
        index.AddLabel(k, spot.box);
    }

    bool Overlapping(int k) {
        const Label& l = plan.labels[std::size_t(k)];
        return Cost(k, l.box, k).first > 1e-9;
    }

    // Number k covers something wherever it goes: find a place where it
    // would cover only one other number, and move that one to a clear place.
    // Number k is not in the index when this is called; true when both moved.
    bool Nudge(int k) {
        bool done = false;
        Candidates(k, firstFont, std::size(FontSteps) - 1, [&](const QRectF& box, double font, double) {
            const QRectF padded = box.adjusted(-kPad, -kPad, kPad, kPad);
            if (CoversDots(k, padded) > 1e-9) return false;
            int other = -1, count = 0;
            index.Labels(padded, [&](int i) {
                if (OverlapArea(padded, plan.labels[std::size_t(i)].box) > 0) {
                    other = i;
                    ++count;
                }
            });
            if (count != 1) return false;
            const Label kept = plan.labels[std::size_t(other)];
            index.RemoveLabel(other, kept.box);
            Commit(k, Spot{box, font, 0, 0, true});
            const Spot moved = Search(other, other);
            if (moved.found && moved.hard <= 1e-9) {
                Commit(other, moved);
                done = true;
                return true;
            }
            index.RemoveLabel(k, box);
            Commit(other, Spot{kept.box, kept.font, 0, 0, true});
            return false;
        });
        return done;
    }
};

}  // namespace

Plan MakePlan(const LineList& lines, const QRectF& area, const NumberMetrics& metrics) {
    Plan plan;
    // The dots in axis units first, then fitted to the area.
    struct Raw {
        double x, y;
        bool start, loop;
    };
    std::vector<Raw> raw;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& line = lines[k];
        std::vector<Raw> own;
        for (int j = 1; j <= line.Count(); ++j) {
            const double x = line.ValueX[std::size_t(j)], y = line.ValueY[std::size_t(j)];
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            if (!own.empty() && own.back().x == x && own.back().y == y) continue;
            own.push_back(Raw{x, y, own.empty(), false});
        }
        if (own.empty()) continue;
        const bool closed = own.size() >= 4 && own.back().x == own.front().x && own.back().y == own.front().y;
        if (closed) {
            own.pop_back();
            own.front().loop = true;
        }
        std::vector<int> stroke;
        for (std::size_t i = 0; i < own.size(); ++i) stroke.push_back(int(raw.size() + i));
        if (closed) stroke.push_back(stroke.front());
        plan.strokeLine.push_back(int(k));
        plan.strokeNumbers.emplace_back(int(raw.size()) + 1, int(raw.size() + own.size()));
        raw.insert(raw.end(), own.begin(), own.end());
        plan.strokes.push_back(std::move(stroke));
    }
    if (raw.empty()) return plan;

    double xmin = raw[0].x, xmax = xmin, ymin = raw[0].y, ymax = ymin;
    for (const Raw& r : raw) {
        xmin = std::min(xmin, r.x);
        xmax = std::max(xmax, r.x);
        ymin = std::min(ymin, r.y);
        ymax = std::max(ymax, r.y);
    }
    // The marks and the first font size follow the dots' spacing: the
    // average room each dot has on the page.
    const int n = int(raw.size());
    const double spacing = std::sqrt(area.width() * area.height() / n);
    plan.dotRadius = std::clamp(spacing * 0.06, 0.9, 2.0);
    plan.startRadius = plan.dotRadius * 2;
    std::size_t firstFont = 0;
    while (firstFont + 1 < std::size(FontSteps)) {
        const double f = FontSteps[firstFont];
        if (Digits(n) * metrics.digit * f * metrics.height * f <= spacing * spacing * 0.3) break;
        ++firstFont;
    }
    // Room around the dots for the numbers of the outermost ones.
    const double big = FontSteps[firstFont];
    const double padX = Digits(n) * metrics.digit * big + plan.startRadius + kGap + 2;
    const double padY = metrics.height * big + plan.startRadius + kGap + 2;
    const QRectF inner = area.adjusted(padX, padY, -padX, -padY);
    const double spanX = xmax - xmin, spanY = ymax - ymin;
    double scale = 1;
    if (spanX > 0 || spanY > 0)
        scale = std::min(spanX > 0 ? inner.width() / spanX : 1e300, spanY > 0 ? inner.height() / spanY : 1e300);
    plan.scale = scale;
    const double cx = inner.center().x() - (xmin + xmax) / 2 * scale;
    const double cy = inner.center().y() + (ymin + ymax) / 2 * scale;
    // Points at one place are one dot: its numbers in order, a start mark
    // where any of them starts a line.
    std::vector<int> dotOf(raw.size());
    {
        std::map<std::pair<double, double>, int> at;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const auto [it, added] = at.emplace(std::make_pair(raw[i].x, raw[i].y), int(plan.dots.size()));
            if (added) {
                Dot d;
                d.at = QPointF(cx + raw[i].x * scale, cy - raw[i].y * scale);
                d.number = int(i + 1);
                plan.dots.push_back(d);
            }
            Dot& d = plan.dots[std::size_t(it->second)];
            d.numbers.push_back(int(i + 1));
            d.start = d.start || raw[i].start;
            d.loop = d.loop || raw[i].loop;
            dotOf[i] = it->second;
        }
    }
    for (auto& stroke : plan.strokes)
        for (int& i : stroke) i = dotOf[std::size_t(i)];

    std::vector<std::pair<QPointF, QPointF>> segments;
    for (const auto& stroke : plan.strokes)
        for (std::size_t s = 1; s < stroke.size(); ++s)
            segments.emplace_back(plan.dots[std::size_t(stroke[s - 1])].at, plan.dots[std::size_t(stroke[s])].at);
    // Away from a dot's neighbours: the sum of the unit directions from them to it.
    std::vector<QPointF> away(plan.dots.size());
    for (const auto& stroke : plan.strokes)
        for (std::size_t s = 0; s < stroke.size(); ++s) {
            const int i = stroke[s];
            QPointF sum;
            for (const std::size_t nb : {s - 1, s + 1}) {
                if (nb >= stroke.size() || stroke[nb] == i) continue;
                const QPointF d = plan.dots[std::size_t(i)].at - plan.dots[std::size_t(stroke[nb])].at;
                const double l = std::hypot(d.x(), d.y());
                if (l > 0) sum += d / l;
            }
            const double l = std::hypot(sum.x(), sum.y());
            if (l > 1e-6) away[std::size_t(i)] += sum / l;
        }
    for (QPointF& a : away) {
        const double l = std::hypot(a.x(), a.y());
        a = l > 1e-6 ? a / l : QPointF();
    }
    Placer placer{area,      metrics, plan, segments, Index(area, int(plan.dots.size()), int(segments.size())),
                  firstFont, away};
    // When the numbers at the smallest size would cover more than half the
    // page, they cannot all stand apart: a short search (the four diagonals,
    // close by) keeps a picture of thousands of points quick.
    const double smallest = FontSteps[std::size(FontSteps) - 1];
    placer.crowded = n * Digits(n) * metrics.digit * smallest * metrics.height * smallest > 0.5 * area.width() * area.height();
    for (std::size_t i = 0; i < plan.dots.size(); ++i) placer.index.AddDot(int(i), DotBox(plan, plan.dots[i]));
    if (!placer.crowded)
        for (std::size_t s = 0; s < segments.size(); ++s)
            placer.index.AddSegment(int(s), segments[s].first, segments[s].second);

    plan.labels.resize(plan.dots.size());
    // The most crowded dots choose first: they have the fewest places left.
    std::vector<int> order(plan.dots.size());
    for (std::size_t k = 0; k < plan.dots.size(); ++k) order[k] = int(k);
    if (!placer.crowded) {
        std::vector<int> crowd(plan.dots.size(), 0);
        for (std::size_t k = 0; k < plan.dots.size(); ++k) {
            const QPointF at = plan.dots[k].at;
            placer.index.Dots(QRectF(at.x() - 14, at.y() - 14, 28, 28), [&](int) { ++crowd[k]; });
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return crowd[std::size_t(a)] > crowd[std::size_t(b)]; });
    }
    if (placer.crowded) {
        // Each number at the smallest size on the diagonal that covers least.
        Occupancy ink(area);
        for (const Dot& d : plan.dots) ink.Add(DotBox(plan, d));
        const double size = FontSteps[std::size(FontSteps) - 1];
        for (std::size_t k = 0; k < plan.dots.size(); ++k) {
            const Dot& d = plan.dots[k];
            const double w = LabelWidth(d, size, metrics), h = metrics.height * size;
            const double g = (d.start ? plan.startRadius : plan.dotRadius) + kGap;
            QRectF best;
            double least = 0;
            for (std::size_t c = 0; c < 4; ++c) {
                const QRectF box = Candidate(d.at, g, w, h, kAround[c]);
                const double cost = area.contains(box) ? ink.Sum(box) : 1e300;
                if (c == 0 || cost < least) {
                    least = cost;
                    best = box;
                }
            }
            plan.labels[k] = Label{best, size, int(k)};
            ink.Add(best);
        }
        return plan;
    }
    for (const int k : order) placer.Commit(k, placer.Search(k, -1));
    // Numbers that still cover something are placed again among all the
    // others, moving a neighbour where that clears them, while they are few
    // enough for that to help.
    if (!placer.crowded) {
        for (int pass = 0; pass < 6; ++pass) {
            std::vector<int> again;
            for (std::size_t k = 0; k < plan.dots.size(); ++k)
                if (placer.Overlapping(int(k))) again.push_back(int(k));
            if (again.empty() || again.size() * 4 > plan.dots.size()) break;
            for (const int k : again) {
                if (!placer.Overlapping(k)) continue;  // cleared by an earlier move
                const Label was = plan.labels[std::size_t(k)];
                placer.index.RemoveLabel(k, was.box);
                const Spot spot = placer.Search(k, k);
                if (spot.hard <= 1e-9 || !placer.Nudge(k)) placer.Commit(k, spot);
            }
        }
    }
    return plan;
}

}  // namespace WorksheetPuzzle
