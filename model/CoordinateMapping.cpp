#include "model/CoordinateMapping.h"

#include "model/NumberText.h"

#include <cmath>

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
        vx = double(range.Xmin) + (double(px) - GridMargin) / double(g.sx);
        vy = double(range.Ymax) - (double(py) - GridMargin) / double(g.sy);
    }
    if (!std::isfinite(vx)) vx = 0;
    if (!std::isfinite(vy)) vy = 0;
    return NumberText(RoundToTolerance(vx, 1, tolerance)) + QLatin1Char(',') +
           NumberText(RoundToTolerance(vy, 1, tolerance));
}

QString ValueToPixelText(float vx, float vy, const AxisRange& range, QSize outerSize) {
    const GridGeometry g = GridGeometryOf(range, outerSize);
    double px = GridMargin, py = GridMargin;
    if (g.valid) {
        px = (double(vx) - double(range.Xmin)) * double(g.sx) + GridMargin;
        py = (double(range.Ymax) - double(vy)) * double(g.sy) + GridMargin;
    }
    if (!std::isfinite(px)) px = GridMargin;
    if (!std::isfinite(py)) py = GridMargin;
    return NumberText(px) + QLatin1Char(',') + NumberText(py);
}
