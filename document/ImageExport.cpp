#include "document/ImageExport.h"

#include "model/GridLayout.h"
#include "platform/Parallel.h"
#include "platform/PngWriter.h"
#include "platform/ThinLine.h"
#include "model/LineStyles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPolygonF>
#include <QFontInfo>
#include <QPainter>
#include <QSvgGenerator>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ImageExport {
namespace {

// One point's circle drawn smooth at a scale, once, for stamping: its
// pixels (premultiplied) and where they start from the box's scaled corner.
struct Sprite {
    QImage image;
    int offset = 0;
};

Sprite SpriteFor(const QColor& outline, double scale) {
    Sprite sprite;
    sprite.offset = 1;
    const int side = int(std::ceil(6 * scale)) + 2 * sprite.offset;
    sprite.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.image.fill(Qt::transparent);
    QPainter p(&sprite.image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(sprite.offset, sprite.offset);
    p.scale(scale, scale);
    QPen pen(outline);
    pen.setWidthF(1.0);
    p.setPen(pen);
    p.setBrush(GridLayout::PointFillColor);
    p.drawEllipse(QRectF(0.5, 0.5, 5, 5));
    return sprite;
}

// A picture being rendered in bands: where a band's rows lie, so that the
// segments at the grid's own size go straight into the scan lines with the
// grid surface's own line stepper, and the smooth circles are stamped.
struct Target {
    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    QSize size;
    int top = 0, bottom = 0;  // the band's rows, bottom excluded
    bool exact = false;       // the grid's own size, not smoothed
    double scale = 1;
    const Sprite* sprite = nullptr;
    const Sprite* later = nullptr;     // the circle in the scene's laterColour
    const Sprite* coloured = nullptr;  // with line colours: entry i the circle of line colour i
};

// Lays a premultiplied sprite over the target's band at (x, y).
void Stamp(const Target& t, const Sprite& sprite, int x, int y) {
    const QImage& img = sprite.image;
    const int x0 = std::max(x, 0), x1 = std::min(x + img.width(), t.size.width());
    const int y0 = std::max(y, t.top), y1 = std::min(y + img.height(), t.bottom);
    for (int row = y0; row < y1; ++row) {
        const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(row - y)) + (x0 - x);
        QRgb* dst = reinterpret_cast<QRgb*>(t.bits + row * t.bytesPerLine) + x0;
        for (int col = x0; col < x1; ++col, ++src, ++dst) {
            const QRgb s = *src;
            const uint a = qAlpha(s);
            if (a == 0) continue;
            if (a == 255) {
                *dst = s;
                continue;
            }
            // Premultiplied source over: d = s + d * (1 - a).
            const uint keep = 255 - a;
            const QRgb d = *dst;
            *dst = qRgba(qRed(s) + (qRed(d) * keep + 127) / 255, qGreen(s) + (qGreen(d) * keep + 127) / 255,
                         qBlue(s) + (qBlue(d) * keep + 127) / 255, a + (qAlpha(d) * keep + 127) / 255);
        }
    }
}

// A smooth segment of `width` pixels with square ends, from (x1, y1) to
// (x2, y2) in the target's pixels (pixel centres at half pixels), laid over
// the target's band: each pixel takes the colour by the share of it the
// segment's rectangle covers (the product of the shares along and across
// the segment, which is exact for level and upright segments).
void SmoothSegment(const Target& t, double x1, double y1, double x2, double y2, double width, QRgb colour) {
    const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    // Unit vectors along and across; a segment without length is a square.
    const double ax = length > 0 ? dx / length : 1, ay = length > 0 ? dy / length : 0;
    const double nx = -ay, ny = ax;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double hu = length / 2 + width / 2 + 0.5, hv = width / 2 + 0.5;  // half extents with the blur
    const double reach = std::fabs(ax) * hu + std::fabs(nx) * hv, reachY = std::fabs(ay) * hu + std::fabs(ny) * hv;
    const int top = std::max(t.top, int(std::floor(my - reachY))), bottom = std::min(t.bottom, int(std::ceil(my + reachY)) + 1);
    const int w = t.size.width();
    const uint cr = qRed(colour), cg = qGreen(colour), cb = qBlue(colour);
    for (int y = top; y < bottom; ++y) {
        const double py = y + 0.5 - my;
        // The columns where both |u| <= hu and |v| <= hv may hold.
        double lo = mx - reach, hi = mx + reach;
        const auto narrow = [&](double a, double b, double h) {
            // |a * (x - mx) + b * py| <= h
            if (std::fabs(a) < 1e-12) {
                if (std::fabs(b * py) > h) lo = 1, hi = 0;
                return;
            }
            const double c1 = (-h - b * py) / a + mx, c2 = (h - b * py) / a + mx;
            lo = std::max(lo, std::min(c1, c2));
            hi = std::min(hi, std::max(c1, c2));
        };
        narrow(ax, ay, hu);
        narrow(nx, ny, hv);
        if (lo > hi) continue;
        const int x0 = std::max(0, int(std::floor(lo - 0.5))), x1c = std::min(w, int(std::ceil(hi + 0.5)));
        QRgb* row = reinterpret_cast<QRgb*>(t.bits + y * t.bytesPerLine);
        for (int x = x0; x < x1c; ++x) {
            const double px = x + 0.5 - mx;
            const double u = std::fabs(px * ax + py * ay), v = std::fabs(px * nx + py * ny);
            const double cover = std::clamp(hu - u, 0.0, 1.0) * std::clamp(hv - v, 0.0, 1.0);
            if (cover <= 0) continue;
            const uint a = uint(cover * 255 + 0.5);
            if (a >= 255) {
                row[x] = colour | 0xFF000000u;
                continue;
            }
            const uint keep = 255 - a;
            const QRgb d = row[x];
            row[x] = qRgba(int((cr * a + qRed(d) * keep + 127) / 255), int((cg * a + qGreen(d) * keep + 127) / 255),
                           int((cb * a + qBlue(d) * keep + 127) / 255), int(a + (qAlpha(d) * keep + 127) / 255));
        }
    }
}

// What every band draws, worked out once.
struct Prepared {
    GridLayout::GridLines grid;
    std::vector<GridLayout::GridLabel> labels;
    QFont font;
    bool colours = false;  // lines in their own colours, filled ones coloured inside
    bool lines = true;     // the points and segments (an SVG with colours writes its own)
};

Prepared Prepare(const Scene& scene, const Options& options, bool vector) {
    Prepared d;
    const AxisRange& r = scene.range;
    if (options.grid) d.grid = GridLayout::GridLinesOf(scene.outerSize, r.Xmin, r.Xmax, r.Ymin, r.Ymax);
    if (options.numbers) d.labels = GridLayout::AxisLabels(scene.outerSize, r.Xmin, r.Xmax, r.Ymin, r.Ymax);
    d.font = GridLayout::LabelFont(0, false, false, 16, 8, 0);
    d.colours = options.colours;
    // A vector file names the face the label font was given, which another
    // machine may have, rather than the name the font mapper took it from.
    if (vector) d.font.setFamily(QFontInfo(d.font).family());
    return d;
}

// A closed line's inside as a polygon through its points' drawing pixels
// (moved by `half` for a smooth drawing); empty when a point lies nowhere.
QPolygonF FillPolygon(const Line& ln, double half) {
    QPolygonF polygon;
    polygon.reserve(ln.Count());
    for (int j = 1; j <= ln.Count(); ++j) {
        const double x = GridLayout::DrawingPixel(ln.PixelX[j]), y = GridLayout::DrawingPixel(ln.PixelY[j]);
        if (!std::isfinite(x) || !std::isfinite(y)) return {};
        polygon.append(QPointF(x + half, y + half));
    }
    return polygon;
}

// Whether a point's circle is drawn: one of two pixels or more across whose
// box (with its outline) reaches into near.
bool CircleShown(const GridLayout::PointBox& b, const QRectF& near) {
    return b.right - b.left >= 2 && b.bottom - b.top >= 2 && b.right + 1 >= near.left() &&
           b.left - 1 <= near.right() && b.bottom + 1 >= near.top() && b.top - 1 <= near.bottom();
}

// Whether the scene's point at this place (1.., through lines 1..N) is one
// drawn after the first points, in laterColour.
bool IsLater(const Scene& scene, int point) { return scene.firstPoints >= 0 && point > scene.firstPoints; }

// The scene without its background picture, in grid surface pixels. With
// exact, at the grid's own size and without smoothing, every pixel is the
// grid surface's: the same pens and calls, and the surface's line stepper for
// the segments; otherwise the same shapes, smooth, at any scale: one-pixel
// lines run through the middle of the pixels they cover on the surface.
void PaintScene(QPainter& p, const Scene& scene, const Prepared& d, const QRectF& visible, const Target* target) {
    const Target* exact = target && target->exact ? target : nullptr;
    const Sprite* sprite = target && !target->exact ? target->sprite : nullptr;
    const bool smooth = !exact;
    const double half = smooth ? 0.5 : 0.0;
    // Margins for what reaches into the visible part from outside it: the
    // axes' width, a point's circle, a label's box.
    const QRectF near = visible.adjusted(-8, -8, 8, 8);

    // The filled insides, under the grid lines, as the grid surface has them.
    if (d.colours && d.lines && scene.lines) {
        p.save();
        p.setPen(Qt::NoPen);
        for (std::size_t k = 1; k < scene.lines->size(); ++k) {
            const Line& ln = (*scene.lines)[k];
            if (!ln.Filled() || ln.Style.Colour == LineColour::None) continue;
            const QPolygonF polygon = FillPolygon(ln, half);
            if (polygon.isEmpty() || !polygon.boundingRect().intersects(near)) continue;
            p.setBrush(LineStyles::FillRgb(ln.Style.Colour));
            p.drawPolygon(polygon, Qt::OddEvenFill);
        }
        p.restore();
    }

    if (d.grid.valid) {
        const GridLayout::GridLines& g = d.grid;
        QPen thin(GridLayout::GridLineColor);
        thin.setWidthF(smooth ? 1.0 : 0.0);
        p.setPen(thin);
        const auto line = [&](int x1, int y1, int x2, int y2, double offset) {
            if (smooth)
                p.drawLine(QLineF(x1 + offset, y1 + offset, x2 + offset, y2 + offset));
            else
                p.drawLine(x1, y1, x2, y2);
        };
        for (int i = 0; i < g.xLines; ++i) {
            const int x = g.X(i);
            if (x >= near.left() && x <= near.right()) line(x, g.top, x, g.bottom, half);
        }
        for (int i = 0; i < g.yLines; ++i) {
            const int y = g.Y(i);
            if (y >= near.top() && y <= near.bottom()) line(g.left, y, g.right, y, half);
        }
        // The two-pixel axes cover a pixel on each side of their line.
        QPen axis(GridLayout::AxisColor);
        axis.setWidth(2);
        p.setPen(axis);
        line(g.yAxisX, g.top, g.yAxisX, g.bottom, 0);
        line(g.left, g.xAxisY, g.right, g.xAxisY, 0);
    }

    if (!d.labels.empty()) {
        p.setFont(d.font);
        p.setPen(GridLayout::LabelColor);
        const int height = 2 * 16;
        for (const GridLayout::GridLabel& label : d.labels) {
            if (label.y + height < near.top() || label.y > near.bottom()) continue;
            p.drawText(QRect(label.x, label.y, 100000, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                       label.text);
        }
    }

    if (!scene.lines || !d.lines) return;
    const QBrush fill(GridLayout::PointFillColor);
    const LineList& lines = *scene.lines;
    int before = 0;  // the points of the lines before this one
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& ln = lines[k];
        // A line with a colour of its own is drawn in it when colours are shown.
        const bool own = d.colours && ln.Style.Colour != LineColour::None;
        const Sprite* ownSprite = sprite && own && target->coloured ? &target->coloured[int(ln.Style.Colour)] : nullptr;
        QColor colour;
        QPen outline;
        QRgb segmentColour = 0;
        const Sprite* lineSprite = nullptr;
        for (int j = 1; j <= ln.Count(); ++j) {
            const bool later = !own && IsLater(scene, before + j);
            if (j == 1 || later != IsLater(scene, before + j - 1)) {
                colour = own ? LineStyles::Rgb(ln.Style.Colour) : later ? scene.laterColour : scene.pointColour;
                outline = QPen(colour);
                outline.setWidthF(smooth ? 1.0 : 0.0);
                segmentColour = colour.rgb();
                lineSprite = ownSprite ? ownSprite : later && target ? target->later : sprite;
            }
            const float x = ln.PixelX[j], y = ln.PixelY[j];
            if (!std::isnan(x) && !std::isnan(y)) {
                const GridLayout::PointBox b = GridLayout::PointBoxOf(x, y);
                if (CircleShown(b, near)) {
                    if (lineSprite) {
                        // The same circle at every point: stamped, on the nearest pixel.
                        Stamp(*target, *lineSprite, int(std::lround(b.left * target->scale)) - lineSprite->offset,
                              int(std::lround(b.top * target->scale)) - lineSprite->offset);
                    } else {
                        p.setPen(outline);
                        p.setBrush(fill);
                        // The surface's one-pixel outline of QRect(l, t, w, h) covers l..l + w.
                        if (smooth)
                            p.drawEllipse(
                                QRectF(b.left + 0.5, b.top + 0.5, b.right - b.left - 1, b.bottom - b.top - 1));
                        else
                            p.drawEllipse(QRect(b.left, b.top, b.right - b.left - 1, b.bottom - b.top - 1));
                    }
                }
            }
            if (j == 1) continue;
            double x1 = GridLayout::DrawingPixel(ln.PixelX[j - 1]), y1 = GridLayout::DrawingPixel(ln.PixelY[j - 1]);
            double x2 = GridLayout::DrawingPixel(x), y2 = GridLayout::DrawingPixel(y);
            if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) continue;
            if (exact) {
                ThinLine thin;
                if (PrepareThinLine(x1, y1, x2, y2, exact->size, thin) && thin.bottom > exact->top &&
                    thin.top < exact->bottom)
                    StepThinLine(thin, exact->bits, exact->bytesPerLine, exact->size.width(), exact->top,
                                 exact->bottom, segmentColour);
                continue;
            }
            if (!ClipSegmentToBox(x1, y1, x2, y2, near.left(), near.right(), near.top(), near.bottom())) continue;
            if (target) {
                const double k = target->scale;
                SmoothSegment(*target, (x1 + half) * k, (y1 + half) * k, (x2 + half) * k, (y2 + half) * k, k,
                              segmentColour);
                continue;
            }
            p.setPen(outline);
            p.drawLine(QLineF(x1 + half, y1 + half, x2 + half, y2 + half));
        }
        before += ln.Count();
    }
}

// The part of the background picture that falls on an image of `size`
// pixels when the picture's box there is `box`, scaled smoothly to it, and
// where it goes. The whole picture is scaled at once, as the grid surface
// scales it into its box, unless most of the box lies outside the image.
struct PlacedPicture {
    QImage image;
    QPoint at;
};
PlacedPicture PlacePicture(const QImage& picture, const QRect& box, QSize size) {
    PlacedPicture placed;
    const QRect shown = box & QRect(QPoint(0, 0), size);
    if (picture.isNull() || box.isEmpty() || shown.isEmpty()) return placed;
    if (qint64(box.width()) * box.height() <= 4 * qint64(shown.width()) * shown.height()) {
        placed.image = picture.size() == box.size()
                           ? picture
                           : picture.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        placed.at = box.topLeft();
        return placed;
    }
    // The source pixels under the shown part, a pixel more on every side.
    const double fx = double(picture.width()) / box.width(), fy = double(picture.height()) / box.height();
    const QRect source = QRect(int(std::floor((shown.left() - box.left()) * fx)), int(std::floor((shown.top() - box.top()) * fy)),
                               int(std::ceil(shown.width() * fx)) + 1, int(std::ceil(shown.height() * fy)) + 1) &
                         picture.rect();
    placed.image = picture.copy(source).scaled(int(std::lround(source.width() / fx)),
                                               int(std::lround(source.height() / fy)), Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
    placed.at = QPoint(box.left() + int(std::lround(source.left() / fx)), box.top() + int(std::lround(source.top() / fy)));
    return placed;
}

QRect ScaledBox(const QRect& box, double scale) {
    const int left = int(std::lround(box.left() * scale)), top = int(std::lround(box.top() * scale));
    const int right = int(std::lround((box.left() + box.width()) * scale));
    const int bottom = int(std::lround((box.top() + box.height()) * scale));
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

QByteArray SvgColour(const QColor& c) { return c.name(QColor::HexRgb).toLatin1(); }

QByteArray SvgNumber(double v) { return QByteArray::number(v, 'f', 2).replace(".00", ""); }

QByteArray SvgPoints(const QPolygonF& polygon) {
    QByteArray out;
    for (const QPointF& pt : polygon) {
        if (!out.isEmpty()) out += ' ';
        out += SvgNumber(pt.x()) + ',' + SvgNumber(pt.y());
    }
    return out;
}

QByteArray XmlText(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

// The background and the filled insides, each filled line's inside titled
// with its name.
QByteArray SvgUnderGrid(const Scene& scene, const Options& options) {
    QByteArray out;
    if (!options.transparent)
        out += "<rect x=\"0\" y=\"0\" width=\"" + QByteArray::number(scene.size.width()) + "\" height=\"" +
               QByteArray::number(scene.size.height()) + "\" fill=\"" + SvgColour(scene.background) +
               "\" stroke=\"none\"/>\n";
    const LineList& lines = *scene.lines;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& ln = lines[k];
        if (!ln.Filled() || ln.Style.Colour == LineColour::None) continue;
        const QPolygonF polygon = FillPolygon(ln, 0.5);
        if (polygon.isEmpty()) continue;
        out += "<polygon class=\"fill\" points=\"" + SvgPoints(polygon) + "\" fill=\"" +
               SvgColour(LineStyles::FillRgb(ln.Style.Colour)) + "\" fill-rule=\"evenodd\" stroke=\"none\"><title>" +
               XmlText(LineTitle(ln, int(k))) + "</title></polygon>\n";
    }
    return out;
}

// Every line as a group titled with its name: its points' circles and the
// segments joining them, in its colour, in the grid's order.
QByteArray SvgLines(const Scene& scene) {
    QByteArray out;
    const LineList& lines = *scene.lines;
    const QByteArray pointFill = SvgColour(GridLayout::PointFillColor);
    // A circle wholly off the drawing is left out, as the picture leaves it.
    const QRectF near = QRectF(QPointF(0, 0), QSizeF(scene.size)).adjusted(-8, -8, 8, 8);
    int before = 0;  // the points of the lines before this one
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& ln = lines[k];
        const bool own = ln.Style.Colour != LineColour::None;
        const QByteArray colour = SvgColour(own ? LineStyles::Rgb(ln.Style.Colour) : scene.pointColour);
        // A point drawn after the first ones, and its segment, in the later colour.
        const QByteArray later = " stroke=\"" + SvgColour(scene.laterColour) + "\"";
        const auto stroke = [&](int j) { return !own && IsLater(scene, before + j) ? later : QByteArray(); };
        out += "<g class=\"line\" stroke=\"" + colour + "\" stroke-width=\"1\" fill=\"" + pointFill + "\"><title>" +
               XmlText(LineTitle(ln, int(k))) + "</title>\n";
        for (int j = 1; j <= ln.Count(); ++j) {
            const float x = ln.PixelX[j], y = ln.PixelY[j];
            if (!std::isnan(x) && !std::isnan(y)) {
                const GridLayout::PointBox b = GridLayout::PointBoxOf(x, y);
                if (CircleShown(b, near)) {
                    const double rx = (b.right - b.left - 1) / 2.0, ry = (b.bottom - b.top - 1) / 2.0;
                    out += "<ellipse cx=\"" + SvgNumber(b.left + 0.5 + rx) + "\" cy=\"" + SvgNumber(b.top + 0.5 + ry) +
                           "\" rx=\"" + SvgNumber(rx) + "\" ry=\"" + SvgNumber(ry) + "\"" + stroke(j) + "/>\n";
                }
            }
            if (j == 1) continue;
            const double x1 = GridLayout::DrawingPixel(ln.PixelX[j - 1]), y1 = GridLayout::DrawingPixel(ln.PixelY[j - 1]);
            const double x2 = GridLayout::DrawingPixel(x), y2 = GridLayout::DrawingPixel(y);
            if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) continue;
            out += "<line x1=\"" + SvgNumber(x1 + 0.5) + "\" y1=\"" + SvgNumber(y1 + 0.5) + "\" x2=\"" +
                   SvgNumber(x2 + 0.5) + "\" y2=\"" + SvgNumber(y2 + 0.5) + "\"" + stroke(j) + "/>\n";
        }
        before += ln.Count();
        out += "</g>\n";
    }
    return out;
}

}  // namespace

QString LineTitle(const Line& line, int k) {
    return line.Style.Name.isEmpty() ? QCoreApplication::translate("ImageExport", "Line %1").arg(k) : line.Style.Name;
}

double UsableScale(QSize size, double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    const int side = std::max({size.width(), size.height(), 1});
    return std::min(scale, double(MaxSide) / side);
}

QSize PngSize(QSize size, double scale) {
    const double s = UsableScale(size, scale);
    return QSize(std::clamp(int(std::lround(size.width() * s)), 1, MaxSide),
                 std::clamp(int(std::lround(size.height() * s)), 1, MaxSide));
}

void Paint(QPainter& p, const Scene& scene, const Options& options, const QRectF& visible) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (options.picture && !scene.picture.isNull() && !scene.picturePlace.isEmpty()) {
        p.save();
        p.setClipRect(QRectF(QPointF(0, 0), QSizeF(scene.size)), Qt::IntersectClip);
        p.drawImage(QRectF(scene.picturePlace), scene.picture);
        p.restore();
    }
    const Prepared d = Prepare(scene, options, false);
    PaintScene(p, scene, d, visible, nullptr);
    p.restore();
}

QImage Render(const Scene& scene, const Options& options) {
    if (scene.size.isEmpty()) return QImage();
    const double s = UsableScale(scene.size, options.scale);
    const QSize size = PngSize(scene.size, s);
    const QImage::Format format = options.transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage image(size, format);
    if (image.isNull()) return image;
    image.fill(options.transparent ? QColor(Qt::transparent) : scene.background);
    const bool exact = s == 1;
    const Sprite sprite = exact ? Sprite{} : SpriteFor(scene.pointColour, s);
    const Sprite later = exact || scene.firstPoints < 0 ? Sprite{} : SpriteFor(scene.laterColour, s);
    std::vector<Sprite> coloured;
    if (!exact && options.colours) {
        coloured.resize(LineColourCount);
        for (int i = 1; i < LineColourCount; ++i) coloured[std::size_t(i)] = SpriteFor(LineStyles::Rgb(LineColour(i)), s);
    }

    PlacedPicture picture;
    if (options.picture && !scene.picture.isNull() && !scene.picturePlace.isEmpty())
        picture = PlacePicture(scene.picture, exact ? scene.picturePlace : ScaledBox(scene.picturePlace, s), size);
    const Prepared d = Prepare(scene, options, false);

    // Bands of rows on every core; each band draws everything that reaches
    // it, in the grid surface's order, so every pixel ends as it would in
    // one pass.
    uchar* bits = image.bits();
    const qsizetype bpl = image.bytesPerLine();
    // About four bands for every core, of at least 64 rows.
    const int cores = std::max(1, QThread::idealThreadCount());
    const int bandRows = std::max(64, (size.height() + 4 * cores - 1) / (4 * cores));
    const int bands = (size.height() + bandRows - 1) / bandRows;
    Parallel::Spread(bands, [&](int b) {
        const int y0 = b * bandRows, y1 = std::min(size.height(), y0 + bandRows);
        QImage band(bits + y0 * bpl, size.width(), y1 - y0, bpl, format);
        QPainter p(&band);
        p.setRenderHint(QPainter::Antialiasing, !exact);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.translate(0, -y0);
        if (!picture.image.isNull()) {
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(picture.at, picture.image);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        p.scale(s, s);
        const QRectF visible(0, y0 / s, size.width() / s, (y1 - y0) / s);
        const Target target{bits, bpl, size, y0, y1, exact, s, exact ? nullptr : &sprite,
                            exact ? nullptr : &later, coloured.empty() ? nullptr : coloured.data()};
        PaintScene(p, scene, d, visible, &target);
    });
    return image;
}

QByteArray PngBytes(const Scene& scene, const Options& options) {
    const QImage image = Render(scene, options);
    if (image.isNull()) return {};
    return PngWriter::Encode(image, {{"Software", "Dotwise"}}, 3);
}

QByteArray SvgBytes(const Scene& scene, const Options& options, const QString& title) {
    if (scene.size.isEmpty()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(scene.size);
    svg.setViewBox(QRect(QPoint(0, 0), scene.size));
    svg.setResolution(96);
    if (!title.isEmpty()) svg.setTitle(title);
    svg.setDescription(QStringLiteral("A coordinate picture made with Dotwise"));
    QPainter p;
    if (!p.begin(&svg)) return {};
    // With colours the background, the fills and the lines are written here
    // rather than by the generator, which can give no element a title.
    const bool colours = options.colours && scene.lines;
    if (!options.transparent && !colours) p.fillRect(QRect(QPoint(0, 0), scene.size), scene.background);
    Options vector = options;
    vector.picture = false;
    p.setRenderHint(QPainter::Antialiasing, true);
    Prepared d = Prepare(scene, vector, true);
    d.lines = !colours;
    PaintScene(p, scene, d, QRectF(QPointF(0, 0), QSizeF(scene.size)), nullptr);
    if (!p.end()) return {};
    buffer.close();
    if (colours) {
        // The background and the fills go under the generator's grid, the
        // lines over it.
        const qsizetype defs = bytes.indexOf("</defs>");
        const qsizetype end = bytes.lastIndexOf("</svg>");
        if (defs < 0 || end < defs) return {};
        const qsizetype under = defs + qsizetype(sizeof "</defs>") - 1;
        bytes.insert(end, SvgLines(scene));
        bytes.insert(under, SvgUnderGrid(scene, options));
    }
    return bytes;
}

}  // namespace ImageExport
