/*
 * Finds a grid in one fixed table, by word or by axis texts, and works out how a pixel box lands
 * in it. FitAreaOf gives the target area, FitInto turns box and area into a scale and origin, and
 * Fit converts pixels with them, flipping y.
 */
#include "model/ClassroomGrid.h"

#include <algorithm>

namespace ClassroomGrid {

AxisTexts Grid::Texts() const {
    const QString lo = QString::number(low), hi = QString::number(high);
    return AxisTexts{lo, lo, hi, hi};
}

QRectF Grid::FitArea() const { return FitAreaOf(Range()); }

QRectF FitAreaOf(const AxisRange& r) {
    QRectF area(QPointF(r.Xmin, r.Ymin), QPointF(r.Xmax, r.Ymax));
    // Both sides shrink or neither does: an axis 10 by 2 units keeps its whole area.
    if (area.width() > 2 && area.height() > 2) area.adjust(1, 1, -1, -1);
    return area;
}

const std::vector<Grid>& All() {
    // Built once and never changed, so the pointers Find and OfAxis hand out stay valid.
    static const std::vector<Grid> grids{
        {QStringLiteral("10"), 0, 10},   {QStringLiteral("15"), 0, 15},    {QStringLiteral("20"), 0, 20},
        {QStringLiteral("25"), 0, 25},   {QStringLiteral("pm10"), -10, 10},
    };
    return grids;
}

QStringList Words() {
    QStringList words;
    for (const Grid& g : All()) words << g.word;
    return words;
}

const Grid* Find(const QString& word) {
    for (const Grid& g : All())
        if (g.word == word) return &g;
    return nullptr;
}

const Grid* OfAxis(const AxisTexts& texts) {
    for (const Grid& g : All())
        if (g.Texts() == texts) return &g;
    return nullptr;
}

QRectF Fit::ValuesOf(const QRectF& pixelBox) const {
    const QPointF a = ToValues(pixelBox.topLeft()), b = ToValues(pixelBox.bottomRight());
    return QRectF(QPointF(a.x(), b.y()), QPointF(b.x(), a.y()));
}

Fit FitInto(const QRectF& box, const QRectF& area) {
    Fit fit;
    const double w = box.width(), h = box.height();
    // The negated tests catch NaN as well as zero and negative sizes; scale then stays 0.
    if (!(w > 0) || !(h > 0) || !(area.width() > 0) || !(area.height() > 0)) {
        fit.origin = area.center();
        return fit;
    }
    // The tighter side decides: 200 by 100 pixels into 1..19 gives min(0.09, 0.18) = 0.09, so 18
    // by 9 units, left 1, top 14.5.
    fit.scale = std::min(area.width() / w, area.height() / h);
    const double fw = w * fit.scale, fh = h * fit.scale;
    const double left = area.left() + (area.width() - fw) / 2;
    const double top = area.bottom() - (area.height() - fh) / 2;  // the highest value the box reaches
    // The box's top-left pixel lands at (left, top); shift the origin so the
    // picture's pixel (0, 0) is where it belongs.
    fit.origin = QPointF(left - fit.scale * box.left(), top + fit.scale * box.top());
    return fit;
}

}  // namespace ClassroomGrid
