/*
 * Builds test inputs from constants and arguments alone, so each run gets the same data: line
 * lists, drawn images and hand-assembled PNG bytes. Lines and their points are counted from 1, and
 * the loops here rely on that. The PNG helpers build on one another: PngChunk frames the header,
 * data and end chunks, and PngWithHeader joins them behind the signature.
 */
#include "support/Pictures.h"

#include "model/NumberText.h"
#include "picture/mdlFilter.h"

#include <QPainter>
#include <cmath>
#include <zlib.h>

AxisTexts Axis(const char* xmin, const char* ymin, const char* xmax, const char* ymax) {
    AxisTexts a;
    a.Xmin = QString::fromLatin1(xmin);
    a.Ymin = QString::fromLatin1(ymin);
    a.Xmax = QString::fromLatin1(xmax);
    a.Ymax = QString::fromLatin1(ymax);
    return a;
}

LineStyle Style(LineColour colour, bool fill, const char* name) {
    LineStyle s;
    s.Colour = colour;
    s.Fill = fill;
    s.Name = QString::fromUtf8(name);
    return s;
}

Line MakeLine(std::initializer_list<std::pair<float, float>> points) {
    Line line;
    for (auto [x, y] : points) line.AddPoint(0, 0, x, y);
    return line;
}

std::vector<std::vector<std::string>> PointTexts(const LineList& lines) {
    std::vector<std::vector<std::string>> out;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        std::vector<std::string> pts;
        for (int j = 1; j <= lines[k].Count(); ++j)
            pts.push_back(PairText(lines[k].ValueX[std::size_t(j)], lines[k].ValueY[std::size_t(j)]).toStdString());
        out.push_back(pts);
    }
    return out;
}

LineList TracedFlower() {
    LineList lines = EmptyLines();
    // Rounds to the nearest half: 12.34 doubles to 24.68, rounds to 25 and gives 12.5. Halves are
    // exact in a float, so no rounding noise gets into the values.
    auto half = [](double v) { return float(std::round(v * 2) / 2); };
    Line outline;
    for (int i = 0; i < 200; ++i) {
        // The radius swings between 31 and 49 five times in a turn, which makes five petals. The
        // first point, at t = 0, is (40, 0).
        const double t = 2 * M_PI * i / 200, r = 40 + 9 * std::sin(5 * t);
        outline.AddPoint(0, 0, half(r * std::cos(t)), half(r * std::sin(t)));
    }
    // The loop stops one step short of the full turn, so the first point, at index 1, is added
    // again to close the outline.
    outline.AddPoint(0, 0, outline.ValueX[1], outline.ValueY[1]);
    lines.push_back(outline);
    // With radius 8 around x = -14 and 14, the eyes span -22 to -6 and 6 to 22, so they do not
    // touch.
    for (const double cx : {-14.0, 14.0}) {
        Line eye;
        for (int i = 0; i < 50; ++i) {
            const double t = 2 * M_PI * i / 50;
            eye.AddPoint(0, 0, half(cx + 8 * std::cos(t)), half(10 + 8 * std::sin(t)));
        }
        lines.push_back(eye);
    }
    return lines;
}

QImage LineDrawnHouse(bool specks) {
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QColor mark = QColor::fromRgb(mdlFilter::MarkColour);
    p.setPen(QPen(mark, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(110, 130, 180, 140));
    p.drawPolygon(QPolygonF({QPointF(100, 130), QPointF(200, 40), QPointF(300, 130)}));
    p.drawRect(QRectF(180, 200, 40, 70));
    if (specks) {
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        // The specks start at x = 20, 50 and so on to 350, in rows 285 to 287. The walls end at y
        // = 270 plus half a stroke, so the specks stay separate from the house.
        for (int i = 0; i < 12; ++i) p.drawRect(20 + 30 * i, 285, 3, 3);
    }
    return img;
}

QImage BlackDisc() {
    QImage disc(160, 120, QImage::Format_RGB32);
    disc.fill(Qt::white);
    // The comparison is strict, so a pixel exactly 40 away stays white: row 60 is black from x =
    // 41 to 119.
    for (int y = 0; y < disc.height(); ++y)
        for (int x = 0; x < disc.width(); ++x)
            if ((x - 80) * (x - 80) + (y - 60) * (y - 60) < 40 * 40) disc.setPixel(x, y, qRgb(0, 0, 0));
    return disc;
}

QImage Filled(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

QImage Pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // Red climbs by 7 per column and wraps at 200: x = 28 gives 236 and x = 29 gives 43. Green
    // does the same by 5 per row.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(40 + (x * 7) % 200, 30 + (y * 5) % 200, 90));
    return img;
}

QByteArray PngChunk(const QByteArray& type, const QByteArray& data) {
    QByteArray c;
    const auto be32 = [&c](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8) c.append(char((v >> shift) & 0xFF));
    };
    be32(quint32(data.size()));
    // The CRC covers the type and the data but not the length, while the length counts the data
    // alone.
    const QByteArray typed = type + data;
    c += typed;
    be32(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
    return c;
}

QByteArray PngIhdr(quint32 width, quint32 height, int depth, int colour) {
    QByteArray d;
    for (quint32 v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) d.append(char((v >> shift) & 0xFF));
    for (const int c : {depth, colour, 0, 0, 0}) d.append(char(c));
    return PngChunk("IHDR", d);
}

QByteArray PngSignatureBytes() { return QByteArray("\x89PNG\r\n\x1a\n", 8); }

QByteArray PngSomeIdat() {
    // Each of the 20 rows is one filter byte, 0 for none, followed by 20 pixels of 3 bytes.
    const QByteArray rows(20 * (1 + 60), '\0');
    uLongf size = compressBound(uLong(rows.size()));
    // compressBound gives the worst case; compress then writes the real length into size, and
    // truncate drops the unused tail.
    QByteArray z(qsizetype(size), Qt::Uninitialized);
    compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(rows.constData()),
             uLong(rows.size()));
    z.truncate(qsizetype(size));
    return PngChunk("IDAT", z);
}

// The data chunk stays the same whatever the header says, so other dimensions give a file whose
// header and data disagree although its CRCs are right.
QByteArray PngWithHeader(quint32 width, quint32 height, int depth, int colour) {
    return PngSignatureBytes() + PngIhdr(width, height, depth, colour) + PngSomeIdat() + PngChunk("IEND", {});
}
