#include "model/CoordinateMapping.h"

#include "model/NumberText.h"
#include "platform/Parallel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

GridGeometry GridGeometryOf(const AxisRange& range, QSize outerSize) {
    GridGeometry g;
    g.W = outerSize.width() - 2 * GridMargin;
    g.H = outerSize.height() - 2 * GridMargin;
    const bool finite = std::isfinite(range.Xmin) && std::isfinite(range.Xmax) && std::isfinite(range.Ymin) &&
                        std::isfinite(range.Ymax);
    if (!finite || !(range.Xmax > range.Xmin) || !(range.Ymax > range.Ymin)) return g;
    g.sx = float(g.W) / (range.Xmax - range.Xmin);
    g.sy = float(g.H) / (range.Ymax - range.Ymin);
    g.valid = std::isfinite(g.sx) && std::isfinite(g.sy) && g.sx > 0 && g.sy > 0;
    return g;
}

bool AxisRangeFromTexts(const AxisTexts& texts, AxisRange& out) {
    AxisRange r;
    if (!ParseNumber(texts.Xmin, r.Xmin) || !ParseNumber(texts.Ymin, r.Ymin) || !ParseNumber(texts.Xmax, r.Xmax) ||
        !ParseNumber(texts.Ymax, r.Ymax))
        return false;
    out = r;
    return true;
}

namespace {
// Nearest whole number, halves away from zero.
double RoundHalfAway(double v) { return std::round(v); }
}  // namespace

double RoundToTolerance(double v, int16_t digits, int16_t tolerance) {
    const double f = std::pow(10.0, digits);
    const double r = RoundHalfAway(v * f) / f + 0.0;  // + 0.0: never negative zero
    if (tolerance == 2) return RoundHalfAway(v) + 0.0;
    if (tolerance != 1) return r;
    const QString text = NumberText(r);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return r;
    const QStringView t = QStringView(text).left(point);  // whole part with its sign ("-0" for -0.4)
    const QChar d = text.back();                           // the tenths digit
    double whole = 0;
    ParseNumber(t, whole);
    whole += 0.0;  // plain zero, never negative zero
    if (d == QLatin1Char('1') || d == QLatin1Char('2')) return whole;
    if (d == QLatin1Char('8') || d == QLatin1Char('9')) return v > 0 ? whole + 1 : (v < 0 ? whole - 1 : whole);
    double half = 0;
    ParseNumber(t.toString() + QStringLiteral(".5"), half);
    return half;
}

QString PixelToValueText(float px, float py, const AxisRange& range, QSize outerSize, int16_t tolerance) {
    const GridGeometry g = GridGeometryOf(range, outerSize);
    double vx = range.Xmin, vy = range.Ymax;  // the grid's top-left value when there is no scale
    if (g.valid) {
        vx = ValueXOf(px, range, g);
        vy = ValueYOf(py, range, g);
    }
    if (!std::isfinite(vx)) vx = 0;
    if (!std::isfinite(vy)) vy = 0;
    return NumberText(RoundToTolerance(vx, 1, tolerance)) + QLatin1Char(',') +
           NumberText(RoundToTolerance(vy, 1, tolerance));
}

namespace {

// px = (x - Xmin) * sx + 20 and py = (Ymax - y) * sy + 20 in 64 bits; the
// grid's corner where there is no scale or no number.
void ExactPixel(float vx, float vy, const AxisRange& range, const GridGeometry& g, double& px, double& py) {
    px = GridMargin;
    py = GridMargin;
    if (g.valid) {
        px = PixelXOf(vx, range, g);
        py = PixelYOf(vy, range, g);
    }
    if (!std::isfinite(px)) px = GridMargin;
    if (!std::isfinite(py)) py = GridMargin;
}

// A 64-bit pixel number as its 15-digit text reads back as a float. The
// text lies within 5e-15 of v (relative), so unless v is that close to a
// point halfway between two floats, the text reads back as the float nearest
// to v; only there is the text written and read.
float FloatFromText(double v) {
    const float f = float(v);
    const float next = std::nextafter(f, v > double(f) ? INFINITY : -INFINITY);
    const double half = std::fabs(double(next) - double(f)) / 2;
    if (std::fabs(std::fabs(v - double(f)) - half) > std::fabs(v) * 1e-13) return f;
    float r = f;
    ParseNumber(NumberText(v), r);
    return r;
}

}  // namespace

QString ValueToPixelText(float vx, float vy, const AxisRange& range, QSize outerSize) {
    double px = 0, py = 0;
    ExactPixel(vx, vy, range, GridGeometryOf(range, outerSize), px, py);
    return NumberText(px) + QLatin1Char(',') + NumberText(py);
}

bool PixelToValue(float px, float py, const AxisRange& range, QSize outerSize, int16_t tolerance, float& vx,
                  float& vy) {
    const QString t = PixelToValueText(px, py, range, outerSize, tolerance);
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    const bool xRead = ParseNumber(QStringView(t).left(comma), vx);
    const bool yRead = ParseNumber(QStringView(t).mid(comma + 1), vy);
    if (!xRead) vx = 0;
    if (!yRead) vy = 0;
    return xRead && yRead;
}

ValueToPixelMapping::ValueToPixelMapping(const AxisRange& range, QSize outerSize)
    : m_range(range), m_geometry(GridGeometryOf(range, outerSize)) {}

void ValueToPixelMapping::Place(float vx, float vy, float& px, float& py) const {
    double x = 0, y = 0;
    ExactPixel(vx, vy, m_range, m_geometry, x, y);
    constexpr double FloatMax = std::numeric_limits<float>::max();
    constexpr double Reach = 1 << 24;
    if (std::fabs(x) > FloatMax || std::fabs(y) > FloatMax) {
        const double cx = GridMargin + m_geometry.W / 2.0, cy = GridMargin + m_geometry.H / 2.0;
        const double dx = x - cx, dy = y - cy;
        const double t = FloatMax / 2 / std::max(std::fabs(dx), std::fabs(dy));
        if (std::fabs(dx) > Reach) x = cx + dx * t;
        if (std::fabs(dy) > Reach) y = cy + dy * t;
    }
    px = FloatFromText(x);
    py = FloatFromText(y);
}

void PlacePointsOnValues(LineList& lines, const AxisRange& range, QSize outerSize, WithoutScale withoutScale) {
    const ValueToPixelMapping mapping(range, outerSize);
    if (!mapping.HasScale() && withoutScale == WithoutScale::KeepPositions) return;
    // Runs of points placed side by side.
    const std::vector<PointRun> runs = RunsOf(lines, 4096);
    Parallel::Spread(int(runs.size()), [&](int i) {
        ForEachPoint(lines, runs[std::size_t(i)], [&](std::size_t k, int j) {
            Line& ln = lines[k];
            mapping.Place(ln.ValueX[j], ln.ValueY[j], ln.PixelX[j], ln.PixelY[j]);
        });
    });
}
