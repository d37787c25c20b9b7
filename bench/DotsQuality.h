#pragma once
// How well dots made from a picture show its subject: the intersection over
// union of the filled outlines and the subject's silhouette, each scaled
// into its own bounding box (so the measure is of the shape, not of where
// or how large it lies), and what makes the points hard to plot: running
// collinear triples, repeated neighbours, crossings. Shared by the quality
// benchmark and its test.

#include "model/GridSimplify.h"
#include "model/PictureModel.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace DotsQuality {

// A line of the picture as a polyline in values: a closed line (its last
// point its first again) lists each point once.
inline GridSimplify::Polyline PolylineOf(const Line& line) {
    GridSimplify::Polyline p;
    for (int i = 1; i <= line.Count(); ++i) p.points.emplace_back(line.ValueX[std::size_t(i)], line.ValueY[std::size_t(i)]);
    if (p.points.size() > 3 && p.points.front() == p.points.back()) {
        p.points.pop_back();
        p.closed = true;
    }
    return p;
}

// The opaque pixels (alpha 128 or more) of a picture, 255 in a Grayscale8 image.
inline QImage Silhouette(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* o = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) o[x] = qAlpha(in[x]) >= 128 ? 255 : 0;
    }
    return out;
}

// A Grayscale8 mask cropped to what it marks and scaled to side x side.
inline QImage Normalised(const QImage& mask, int side) {
    int l = mask.width(), t = mask.height(), r = -1, b = -1;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* m = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            if (m[x]) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
    }
    if (r < 0) return QImage();
    QImage scaled = mask.copy(QRect(QPoint(l, t), QPoint(r, b))).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < side; ++y) {
        uchar* m = scaled.scanLine(y);
        for (int x = 0; x < side; ++x) m[x] = m[x] >= 128 ? 255 : 0;
    }
    return scaled;
}

// The closed lines filled (even-odd, so holes stay open), scaled from their
// bounding box to side x side.
inline QImage Filled(const std::vector<GridSimplify::Polyline>& lines, int side) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const GridSimplify::Polyline& l : lines) {
        if (!l.closed || l.points.size() < 3) continue;
        QPolygonF ring(QList<QPointF>(l.points.begin(), l.points.end()));
        path.addPolygon(ring);
        path.closeSubpath();
    }
    QImage out(side, side, QImage::Format_Grayscale8);
    out.fill(0);
    const QRectF box = path.boundingRect();
    if (path.isEmpty() || !(box.width() > 0) || !(box.height() > 0)) return out;
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    // Values grow upwards, pixels downwards.
    p.translate(0, side);
    p.scale(side / box.width(), -side / box.height());
    p.translate(-box.left(), -box.top());
    p.fillPath(path, QColor(255, 255, 255));
    p.end();
    for (int y = 0; y < side; ++y) {
        uchar* m = out.scanLine(y);
        for (int x = 0; x < side; ++x) m[x] = m[x] >= 128 ? 255 : 0;
    }
    return out;
}

inline double IntersectionOverUnion(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull() || a.size() != b.size()) return 0;
    long both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) both += p[x] && q[x], either += p[x] || q[x];
    }
    return either ? double(both) / double(either) : 0;
}

struct Figures {
    double iou = 0;  // 0 where there is no silhouette to compare with
    int points = 0, lines = 0, collinear = 0, repeats = 0, crossings = 0;
};

constexpr int Side = 400;

inline Figures Measure(const std::vector<Line>& made, const QImage& silhouette) {
    Figures f;
    std::vector<GridSimplify::Polyline> lines;
    for (const Line& l : made) {
        lines.push_back(PolylineOf(l));
        f.points += l.Count();
        f.collinear += GridSimplify::CollinearTriples(lines.back());
        f.repeats += GridSimplify::RepeatedNeighbours(lines.back());
    }
    f.lines = int(made.size());
    f.crossings = GridSimplify::Crossings(lines);
    if (!silhouette.isNull()) f.iou = IntersectionOverUnion(Filled(lines, Side), Normalised(silhouette, Side));
    return f;
}

}  // namespace DotsQuality
