#include "platform/ThinLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// 16.16 quotient as the painter's stroker takes it.
int FixedDiv16(int a, int b) {
    if (std::abs(a) > 0x7fff) return int(qint64(a) * (1 << 16) / b);
    return a * (1 << 16) / b;
}

// 26.6 fixed point, truncated towards zero.
int Fixed6(double v) { return int(v * 64.0); }

}  // namespace

bool ClipLineToBox(double& x1, double& y1, double& x2, double& y2, double xmin, double xmax, double ymin,
                   double ymax) {
    // The painter's order: the start on X, the end on X, then both on Y.
    if (x1 < xmin) {
        if (x2 <= xmin) return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax) return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin) return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax) return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return true;
}

bool ClipSegmentToBox(double& x1, double& y1, double& x2, double& y2, double xmin, double xmax, double ymin,
                      double ymax) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    if (x1 == x2 && y1 == y2) return x1 >= xmin && x1 <= xmax && y1 >= ymin && y1 <= ymax;
    // The line a x + b y = c through both ends. The cross product c is taken
    // with fused multiply-adds, so it keeps its precision when the ends are
    // huge and their products nearly cancel; a point of the line is then
    // found from its other coordinate without any large difference.
    const double a = y2 - y1, b = x1 - x2;
    const double p = x2 * y1;
    const double c = std::fma(x1, y2, -p) - std::fma(x2, y1, -p);
    // Along the axis the segment moves more on: the part of its range that
    // lies in the box on that axis and whose other coordinate does too.
    const bool alongX = std::fabs(b) >= std::fabs(a);
    double& u1 = alongX ? x1 : y1;
    double& v1 = alongX ? y1 : x1;
    double& u2 = alongX ? x2 : y2;
    double& v2 = alongX ? y2 : x2;
    const double du = alongX ? a : b, dv = alongX ? b : a;  // coefficients of u and v; dv is never 0
    const double umin = alongX ? xmin : ymin, umax = alongX ? xmax : ymax;
    const double vmin = alongX ? ymin : xmin, vmax = alongX ? ymax : xmax;
    auto vAt = [&](double u) { return (c - du * u) / dv; };
    auto uAt = [&](double v) { return (c - dv * v) / du; };
    double lo = std::max(std::min(u1, u2), umin), hi = std::min(std::max(u1, u2), umax);
    if (du != 0) {
        const double ua = uAt(vmin), ub = uAt(vmax);
        lo = std::max(lo, std::min(ua, ub));
        hi = std::min(hi, std::max(ua, ub));
    } else if (v1 < vmin || v1 > vmax) {
        return false;
    }
    if (!(lo <= hi)) return false;
    // An end inside the box stays exactly as it is.
    auto pull = [&](double& u, double& v) {
        if (u >= lo && u <= hi && v >= vmin && v <= vmax) return;
        u = std::clamp(u, lo, hi);
        if (du != 0) v = std::clamp(vAt(u), vmin, vmax);  // else the line keeps its v
    };
    pull(u1, v1);
    pull(u2, v2);
    return true;
}

bool PrepareThinLine(double x1, double y1, double x2, double y2, QSize image, ThinLine& out) {
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0) return false;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    if (x1 == x2 && y1 == y2) {
        // No length: the one pixel at its ends.
        if (x1 < 0 || y1 < 0 || x1 >= w || y1 >= h) return false;
        out = ThinLine{true, int(y1), int(y1) + 1, int(x1) * (1 << 16), 0, int(y1), int(y1) + 1};
        return true;
    }
    // Clipped in floating point first, so that far-off ends never overflow
    // the fixed-point stepping. Ends beyond a billion pixels, whose
    // differences the painter's clip would lose, are first brought in along
    // their own line.
    constexpr double PainterReach = 1.0e9, Near = 1 << 24;
    if (std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)}) > PainterReach &&
        !ClipSegmentToBox(x1, y1, x2, y2, -Near, Near, -Near, Near))
        return false;
    if (!ClipLineToBox(x1, y1, x2, y2, -1, w + 1, -1, h + 1)) return false;
    const int X1 = Fixed6(x1), Y1 = Fixed6(y1), X2 = Fixed6(x2), Y2 = Fixed6(y2);
    const bool yMajor = std::abs(X2 - X1) < std::abs(Y2 - Y1);
    // One pixel per row (yMajor) or per column, along the major axis M with
    // the minor axis m following it; nothing when clipping left no length.
    int M1 = yMajor ? Y1 : X1, m1 = yMajor ? X1 : Y1, M2 = yMajor ? Y2 : X2, m2 = yMajor ? X2 : Y2;
    if (M1 == M2) return false;
    if (M1 > M2) {
        std::swap(M1, M2);
        std::swap(m1, m2);
    }
    const int inc = FixedDiv16(m2 - m1, M2 - M1);
    int m = m1 * (1 << 10);
    // Square caps: half a pixel beyond both ends.
    M1 -= 32;
    m -= inc >> 1;
    M2 += 32;
    const int from = (M1 + 32) >> 6;
    const int to = (M2 + 32) >> 6;
    const int round = inc > 0 ? 32 : 0;
    if (from == to) return false;
    m += ((from * 64) + round - M1) * inc >> 6;
    const int first = std::max(from, 0), end = std::min(to, yMajor ? h : w);
    if (first >= end) return false;
    m = int(quint32(m) + quint32(first - from) * quint32(inc));
    if (yMajor) {
        out = ThinLine{true, first, end, m, inc, first, end};
        return true;
    }
    const int ya = m >> 16, yb = int(quint32(m) + quint32(end - 1 - first) * quint32(inc)) >> 16;
    const int top = std::max(std::min(ya, yb), 0), bottom = std::min(std::max(ya, yb) + 1, h);
    if (top >= bottom) return false;
    out = ThinLine{false, first, end, m, inc, top, bottom, inc != 0 ? 1.0 / inc : 0.0};
    return true;
}

void StepThinLine(const ThinLine& line, uchar* bits, qsizetype bytesPerLine, int width, int top, int bottom,
                  QRgb colour) {
    top = std::max(top, line.top);
    bottom = std::min(bottom, line.bottom);
    if (top >= bottom) return;
    // The step is held in a local: the image's pixels could alias the line,
    // and reading it again after every store would hold up the loop.
    const quint32 inc = quint32(line.step);
    if (line.yMajor) {
        quint32 x = quint32(line.at) + quint32(top - line.first) * inc;
        uchar* row = bits + top * bytesPerLine;
        for (int y = top; y < bottom; ++y, x += inc, row += bytesPerLine) {
            const int px = int(x) >> 16;
            if (px >= 0 && px < width) reinterpret_cast<QRgb*>(row)[px] = colour;
        }
        return;
    }
    // The columns whose row lies in top..bottom - 1: the row of column k is
    // (at + k * step) >> 16, which moves one way only.
    const int n = line.end - line.first;
    const qint64 at = line.at, step = line.step;
    const qint64 T = qint64(top) << 16, B = qint64(bottom) << 16;
    // The first k from which v(k) = at + k * step lies at or past the limit
    // in the line's direction (0 or n when none); estimated in floating
    // point, then made exact.
    auto reach = [&](qint64 limit) -> int {
        const auto past = [&](qint64 k) { return step > 0 ? at + k * step >= limit : at + k * step < limit; };
        qint64 k = qint64(std::clamp(std::floor(double(limit - at) * line.perStep), 0.0, double(n)));
        while (k > 0 && past(k - 1)) --k;
        while (k < n && !past(k)) ++k;
        return int(k);
    };
    int k0 = 0, k1 = n;
    if (step > 0) {
        k0 = reach(T);
        k1 = reach(B);
    } else if (step < 0) {
        k0 = reach(B);
        k1 = reach(T);
    } else if (at < T || at >= B) {
        return;
    }
    QRgb* const column = reinterpret_cast<QRgb*>(bits) + line.first;
    quint32 v = quint32(line.at) + quint32(k0) * inc;
    for (int k = k0; k < k1; ++k, v += inc)
        reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(column) + (int(v) >> 16) * bytesPerLine)[k] = colour;
}
