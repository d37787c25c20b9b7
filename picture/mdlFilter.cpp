#include "picture/mdlFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace mdlFilter {
namespace {

bool Readable(const QImage& img) {
    return img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32;
}

bool MakeWritable(QImage& img) {
    if (img.isNull()) return false;
    if (!Readable(img)) img.convertTo(QImage::Format_RGB32);
    return Readable(img);
}

// Pixel (x, y) of a 32-bit image through its first scan line and stride.
inline const QRgb* PixelAt(const uchar* bits, qsizetype stride, int x, int y) {
    return reinterpret_cast<const QRgb*>(bits + stride * y) + x;
}
inline QRgb* PixelAt(uchar* bits, qsizetype stride, int x, int y) {
    return reinterpret_cast<QRgb*>(bits + stride * y) + x;
}

// A pixel whose channel average is exactly halfway rounds to the even value;
// nearbyint does that in the default rounding mode.
int RoundHalfEven(double v) { return int(std::nearbyint(v)); }

}  // namespace

void SplitRGB(PackedColor c, int& red, int& green, int& blue) {
    red = int(c % 256);
    green = int((c / 256) % 256);
    blue = int(c / 65536);
}

int16_t ChannelAverage(PackedColor c, bool useRed, bool useGreen, bool useBlue) {
    const int blue = int(c / 65536);
    const int green = int((c - PackedColor(blue) * 65536) / 256);
    const int red = int(c - PackedColor(blue) * 65536 - PackedColor(green) * 256);
    int sum = 0, count = 0;
    if (useRed) sum += red, ++count;
    if (useGreen) sum += green, ++count;
    if (useBlue) sum += blue, ++count;
    if (count == 0) return 0;
    return int16_t(RoundHalfEven(double(sum) / count));
}

void LineDrawColumn(const QImage& source, QImage& dest, int x, const LineDrawOptions& o) {
    if (!Readable(source) || !MakeWritable(dest)) return;
    const int rows = std::min(source.height(), dest.height());
    if (x < 0 || x >= source.width() || x >= dest.width()) return;

    // Whether a pixel is marked depends only on the sum of its ticked
    // channels: decide it once per possible sum, and again only when the
    // options change (a scan calls this once per column).
    thread_local LineDrawOptions lutFor{};
    thread_local std::array<bool, 766> marked{};
    thread_local bool lutReady = false;
    if (!lutReady || lutFor.red != o.red || lutFor.green != o.green || lutFor.blue != o.blue ||
        lutFor.invert != o.invert || lutFor.tolerance != o.tolerance) {
        const int count = int(o.red) + int(o.green) + int(o.blue);
        for (int sum = 0; sum <= 765; ++sum) {
            const int a = count ? RoundHalfEven(double(sum) / count) : 0;
            const int v = a > o.tolerance ? 255 : 0;
            marked[sum] = (o.invert ? 255 - v : v) == 0;
        }
        lutFor = o;
        lutReady = true;
    }
    const QRgb rm = o.red ? 0xFFu : 0, gm = o.green ? 0xFFu : 0, bm = o.blue ? 0xFFu : 0;

    const uchar* sb = source.constBits();
    const qsizetype ss = source.bytesPerLine();
    uchar* db = dest.bits();
    const qsizetype ds = dest.bytesPerLine();
    for (int y = 0; y < rows; ++y) {
        const QRgb p = *PixelAt(sb, ss, x, y);
        const unsigned sum = ((p >> 16) & rm) + ((p >> 8) & gm) + (p & bm);
        if (marked[sum]) *PixelAt(db, ds, x, y) = MarkColour;
    }
}

void EdgeDrawColumn(const QImage& source, QImage& dest, int x, const EdgeDrawOptions& o) {
    if (!Readable(source) || !MakeWritable(dest)) return;
    const int rows = std::min(source.height(), dest.height());
    if (x < 1 || x >= source.width() || x >= dest.width()) return;

    // Differences of packed colours are below 2^24, the cube of the
    // tolerance at most 255^3: both exact as 64-bit integers.
    const long long t = std::clamp(o.tolerance, 0, 255);
    const long long cube = t * t * t;
    const uchar* sb = source.constBits();
    const qsizetype ss = source.bytesPerLine();
    uchar* db = dest.bits();
    const qsizetype ds = dest.bytesPerLine();
    if (rows < 2) return;
    long long above = ToPacked(*PixelAt(sb, ss, x, 0));
    for (int y = 1; y < rows; ++y) {
        const QRgb* row = PixelAt(sb, ss, x, y);
        const long long c = ToPacked(row[0]);
        const long long left = ToPacked(row[-1]);
        const long long d1 = std::llabs(c - above);
        const long long d2 = std::llabs(c - left);
        const bool fires = o.invert ? (d1 <= cube || d2 <= cube) : (d1 > cube || d2 > cube);
        if (fires) *PixelAt(db, ds, x, y) = MarkColour;
        above = c;
    }
}

void LineDraw(const QImage& source, QImage& dest, const LineDrawOptions& o) {
    const QImage src = Readable(source) ? source : source.convertToFormat(QImage::Format_RGB32);
    dest = QImage(src.size(), QImage::Format_RGB32);
    dest.fill(Qt::white);
    for (int x = 0; x < src.width(); ++x) LineDrawColumn(src, dest, x, o);
}

void EdgeDraw(const QImage& source, QImage& dest, const EdgeDrawOptions& o) {
    const QImage src = Readable(source) ? source : source.convertToFormat(QImage::Format_RGB32);
    dest = QImage(src.size(), QImage::Format_RGB32);
    dest.fill(Qt::white);
    for (int x = 1; x < src.width(); ++x) EdgeDrawColumn(src, dest, x, o);
}

int FilterStep(int filter, int width, int height) {
    const bool small = qint64(width) * height < 256;
    switch (filter) {
        case 2: return small ? 2 : 32;
        case 4: return small ? -2 : -32;
        default: return 0;
    }
}

namespace {
void FilterRows(QImage& picture, int x, int top, int bottom, int step) {
    std::array<QRgb, 256> channel{};
    for (int v = 0; v < 256; ++v) channel[v] = QRgb(std::min(255, std::abs(v + step)));
    uchar* b = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (int y = top; y <= bottom; ++y) {
        QRgb* p = PixelAt(b, stride, x, y);
        const QRgb c = *p;
        *p = (c & 0xFF000000u) | (channel[(c >> 16) & 0xFF] << 16) | (channel[(c >> 8) & 0xFF] << 8) |
             channel[c & 0xFF];
    }
}
}  // namespace

void FilterColumn(QImage& picture, int x, int step) {
    if (!MakeWritable(picture) || x < 0 || x >= picture.width()) return;
    FilterRows(picture, x, 0, picture.height() - 1, step);
}

bool FilterPicture(int n, QImage& picture, int left, int top, int right, int bottom,
                   const std::function<void(int x)>& afterColumn) {
    if (!MakeWritable(picture)) return false;
    const int W = picture.width(), H = picture.height();
    const int step = FilterStep(n, W, H);
    if (step == 0) return false;
    if (left == -1 && top == -1 && right == -1 && bottom == -1) {
        left = 0, top = 0, right = W - 1, bottom = H - 1;
    }
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, W - 1), bottom = std::min(bottom, H - 1);
    if (left > right || top > bottom) return false;
    const bool small = qint64(W) * H < 256;
    for (int x = left; x <= right; ++x) {
        FilterRows(picture, x, top, bottom, step);
        if (!small && afterColumn) afterColumn(x);
    }
    return true;
}

}  // namespace mdlFilter
