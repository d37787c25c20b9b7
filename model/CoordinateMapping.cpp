#include "model/CoordinateMapping.h"

#include "model/NumberText.h"
#include "platform/Parallel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <optional>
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

// Powers of ten and of five as 128-bit integers.
using Wide = unsigned __int128;
constexpr std::array<Wide, 39> Pow10Wide = [] {
    std::array<Wide, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();
constexpr std::array<Wide, 50> Pow5Wide = [] {
    std::array<Wide, 50> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
    return p;
}();

int BitWidth(Wide n) {
    const auto high = std::uint64_t(n >> 64);
    return high ? 64 + std::bit_width(high) : std::bit_width(std::uint64_t(n));
}

// The decimal digits of n (n >= 1).
int DecimalDigits(Wide n) {
    const int t = (BitWidth(n) * 1233) >> 12;  // about log10(2) * bits
    return t - (n < Pow10Wide[std::size_t(t)]) + 1;
}

// For v exactly halfway between the adjacent floats a and b: the float that
// v's NumberText reads back as, from v's exact decimal digits. The text is v
// rounded to 15 significant digits (the shortest text of at most 15 digits
// that reads back as v is that rounding), and it reads back as the float on
// its side of v, or, where it is v itself, as the float with the even last
// bit, which float(v) gives. Nothing where the 15 digits are a tie or v's
// digits do not fit 128 bits: the text decides there.
std::optional<float> HalfwayFloat(double v, float a, float b) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(v), &exponent);  // |v| = fraction * 2^exponent
    auto bits = std::uint64_t(std::ldexp(fraction, 53));          // exact: a double has 53 bits
    int e = exponent - 53;
    const int zeros = std::countr_zero(bits);
    bits >>= zeros;
    e += zeros;
    Wide n = 0;  // |v| = n * 10^-k, or n where e >= 0
    const int width = std::bit_width(bits);
    if (e >= 0) {
        if (width + e > 127) return std::nullopt;
        n = Wide(bits) << e;
    } else {
        const auto k = std::size_t(-e);
        if (k >= Pow5Wide.size() || width + BitWidth(Pow5Wide[k]) > 128) return std::nullopt;
        n = Wide(bits) * Pow5Wide[k];
    }
    const int digits = DecimalDigits(n);
    if (digits <= 15) return float(v);
    const Wide unit = Pow10Wide[std::size_t(digits - 15)];
    const Wide rest = n % unit, half = unit / 2;
    if (rest == 0) return float(v);
    if (rest == half) return std::nullopt;
    const bool aSmaller = std::fabs(a) < std::fabs(b);
    const float smaller = aSmaller ? a : b, larger = aSmaller ? b : a;
    return rest < half ? smaller : larger;
}

}  // namespace

// The text lies within 5e-15 of v (relative), so unless v is that close to
// a point halfway between two floats, the text reads back as the float
// nearest to v. At a point exactly halfway (a pixel number of a value with
// few digits on a whole-numbered scale lands there about once in eight) its
// digits decide; only close by, and where they cannot, is the text written
// and read.
// The float next to f towards v (as std::nextafter), stepping its bits: two
// of these for every point an open places, and the library's call costs
// more than the rest of the check.
static float NextFloatTowards(float f, double v) {
    const bool up = v > double(f);
    if (!std::isfinite(f)) return std::nextafter(f, up ? INFINITY : -INFINITY);
    if (f == 0) return up ? std::numeric_limits<float>::denorm_min() : -std::numeric_limits<float>::denorm_min();
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
    return std::bit_cast<float>((f > 0) == up ? bits + 1 : bits - 1);
}

float FloatFromText(double v) {
    const float f = float(v);
    const float next = NextFloatTowards(f, v);
    const double half = std::fabs(double(next) - double(f)) / 2;
    if (std::fabs(std::fabs(v - double(f)) - half) > std::fabs(v) * 1e-13) return f;
    if (std::isfinite(next) && v == (double(f) + double(next)) / 2)
        if (const std::optional<float> r = HalfwayFloat(v, f, next)) return *r;
    char text[400];
    float r = f;
    ParseNumber(QByteArrayView(text, NumberTextTo(text, v)), r);
    return r;
}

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
