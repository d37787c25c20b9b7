#include "model/GridLayout.h"

#include "model/CoordinateMapping.h"
#include "model/NumberText.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

namespace GridLayout {

namespace {
double RoundHalfEven(double v) {
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff > 0.5) return f + 1;
    if (diff == 0.5) return std::floor(f / 2) * 2 == f ? f : f + 1;
    return f;
}
}  // namespace

int RoundPixel(double v) {
    if (std::isnan(v)) return 0;
    // Far-off positions (an overflowed conversion among them) stay far off
    // on their own side.
    return int(RoundHalfEven(std::clamp(v, -1.0e9, 1.0e9)));
}

double DrawingPixel(float v) {
    if (std::isinf(v)) return std::copysign(double(std::numeric_limits<float>::max()), double(v));
    return RoundHalfEven(double(v));  // NaN stays NaN
}

namespace {

// The cell's pixel size and the stretch found for a label height and width.
struct LabelMetrics {
    int height = 0, width = 0;
    int pixelSize = 0, stretch = 100;
};

// The metrics found so far, shared by every thread: pictures are exported on
// several threads at once, and the start finds the grid's on a thread of its
// own before the window's first grid needs them. Finding them takes two
// loads of the face at other sizes.
std::mutex labelMetricsMutex;
std::vector<LabelMetrics>& FoundLabelMetrics() {
    static std::vector<LabelMetrics> found;
    return found;
}

}  // namespace

QFont LabelFont(int weight, bool italic, bool underline, int height, int width, int escapement) {
    Q_UNUSED(escapement);
    QFont f(QStringLiteral("Ariel"));
    f.setStyleHint(QFont::SansSerif);
    if (weight > 0) f.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    f.setItalic(italic);
    f.setUnderline(underline);
    const int h = std::max(1, std::abs(height));
    LabelMetrics metrics;
    bool found = false;
    {
        const std::lock_guard lock(labelMetricsMutex);
        for (const LabelMetrics& m : FoundLabelMetrics())
            if (m.height == h && m.width == width) {
                metrics = m;
                found = true;
                break;
            }
    }
    if (!found) {
        // A cell of h pixels (ascent plus descent), and the stretch that makes
        // the average character width the one asked for.
        QFont probe = f;
        probe.setPixelSize(h);
        const int cell = QFontMetrics(probe).height();
        int px = h;
        if (cell > 0 && cell != h) px = std::max(1, int(std::lround(double(h) * h / cell)));
        probe.setPixelSize(px);
        int stretch = 100;
        const int avg = QFontMetrics(probe).averageCharWidth();
        if (width > 0 && avg > 0) stretch = std::clamp(int(std::lround(100.0 * width / avg)), 1, 4000);
        metrics = LabelMetrics{h, width, px, stretch};
        const std::lock_guard lock(labelMetricsMutex);
        std::vector<LabelMetrics>& all = FoundLabelMetrics();
        // A few sizes are ever asked for; a caller of ever new ones finds
        // them again rather than growing the list without end.
        if (all.size() >= 64) all.erase(all.begin());
        all.push_back(metrics);
    }
    f.setPixelSize(metrics.pixelSize);
    f.setStretch(metrics.stretch);
    return f;
}

namespace {
GridGeometry GeometryOf(QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax) {
    AxisRange range;
    range.Xmin = Xmin;
    range.Xmax = Xmax;
    range.Ymin = Ymin;
    range.Ymax = Ymax;
    return GridGeometryOf(range, outerSize);
}
}  // namespace

GridLines GridLinesOf(QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax) {
    GridLines lines;
    const GridGeometry g = GeometryOf(outerSize, Xmin, Xmax, Ymin, Ymax);
    if (!g.valid) return lines;
    lines.valid = true;
    lines.sx = g.sx;
    lines.sy = g.sy;
    lines.left = lines.top = GridMargin;
    lines.bottom = RoundPixel(double(g.H) + GridMargin);
    lines.right = RoundPixel(double(g.W) + GridMargin);
    lines.xLines = std::max(0, RoundPixel(double(Xmax) - double(Xmin)) + 1);
    lines.yLines = std::max(0, RoundPixel(double(Ymax) - double(Ymin)) + 1);
    lines.yAxisX = RoundPixel(double(g.sx) * std::fabs(double(Xmin)) + GridMargin);
    lines.xAxisY = RoundPixel(double(g.sy) * std::fabs(double(Ymax)) + GridMargin);
    return lines;
}

int GridLines::X(int i) const { return RoundPixel(double(sx * float(i)) + GridMargin); }
int GridLines::Y(int i) const { return RoundPixel(double(sy * float(i)) + GridMargin); }

std::vector<GridLabel> AxisLabels(QSize outerSize, float Xmin, float Xmax, float Ymin, float Ymax) {
    std::vector<GridLabel> labels;
    const GridGeometry g = GeometryOf(outerSize, Xmin, Xmax, Ymin, Ymax);
    if (!g.valid) return labels;
    const int xUnits = RoundPixel(double(Xmax) - double(Xmin));
    const int yUnits = RoundPixel(double(Ymax) - double(Ymin));
    // A step of 10 units below 5 pixels per unit, 5 below 20, else 2.
    auto stepFor = [](float scale) { return scale < 5 ? 10 : (scale < 20 ? 5 : 2); };
    const int yStep = stepFor(g.sy), xStep = stepFor(g.sx);
    const int labelX = RoundPixel(double(g.sx) * std::fabs(double(Xmin)));
    for (int t = 0; t <= yUnits; t += yStep)
        labels.push_back({labelX, RoundPixel(double(g.sy) * t + 10), NumberText(float(Ymax - float(t)))});
    const int labelY = RoundPixel(double(g.sy) * std::fabs(double(Ymax)) + GridMargin);
    for (int u = 0; u <= xUnits; u += xStep)
        labels.push_back({RoundPixel(double(g.sx) * u + 10), labelY, NumberText(float(Xmin + float(u)))});
    return labels;
}

PointBox PointBoxOf(float x, float y) {
    return PointBox{RoundPixel(double(x) - 3), RoundPixel(double(y) - 3), RoundPixel(double(x) + 3),
                    RoundPixel(double(y) + 3)};
}

}  // namespace GridLayout
