#include "platform/PngWriter.h"

#include "platform/Parallel.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace PngWriter {
namespace {

void PutBe32(QByteArray& out, quint32 v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

// Appends one chunk: length, type, data, and the CRC of type and data.
void PutChunk(QByteArray& out, const char* type, const char* data, qsizetype length) {
    PutBe32(out, quint32(length));
    out.append(type, 4);
    out.append(data, length);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // (zlib takes a null buffer as a request for the starting value.)
    if (length > 0) crc = crc32_z(crc, reinterpret_cast<const Bytef*>(data), size_t(length));
    PutBe32(out, quint32(crc));
}

bool KeywordAllowed(const QByteArray& k) {
    if (k.isEmpty() || k.size() > 79 || k.front() == ' ' || k.back() == ' ') return false;
    for (const char c : k)
        if (c == '\0') return false;
    return true;
}

// One band of rows, filtered and compressed.
struct Band {
    QByteArray deflated;
    uLong adler = 1;
    qsizetype rawBytes = 0;
    bool ok = false;
};

// A row's samples: RGB or RGBA, 8 bits each, from a row of RGB32 or ARGB32.
void Samples(const QImage& image, int y, bool alpha, unsigned char* out) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int w = image.width();
    if (alpha) {
        for (int x = 0; x < w; ++x) {
            out[0] = uchar(qRed(row[x]));
            out[1] = uchar(qGreen(row[x]));
            out[2] = uchar(qBlue(row[x]));
            out[3] = uchar(qAlpha(row[x]));
            out += 4;
        }
    } else {
        for (int x = 0; x < w; ++x) {
            out[0] = uchar(qRed(row[x]));
            out[1] = uchar(qGreen(row[x]));
            out[2] = uchar(qBlue(row[x]));
            out += 3;
        }
    }
}

// Rows y0..y1 - 1 with the "Up" filter (each byte less the one above it),
// which leaves runs of zeros wherever rows repeat, as the plain parts of a
// drawing do, and costs one subtraction a byte; deflated as raw data ending
// on a byte boundary (or, for the last band, ending the stream).
Band Compress(const QImage& source, bool alpha, int y0, int y1, int level, bool last) {
    Band band;
    // A premultiplied picture's band (and the row above it) in straight
    // colours, converted as the toolkit converts them.
    QImage straight;
    const QImage* rows = &source;
    int first = 0;
    if (source.format() == QImage::Format_ARGB32_Premultiplied) {
        first = y0 > 0 ? y0 - 1 : 0;
        straight = source.copy(0, first, source.width(), y1 - first).convertToFormat(QImage::Format_ARGB32);
        if (straight.isNull()) return band;
        rows = &straight;
    }
    const QImage& image = *rows;
    const int channels = alpha ? 4 : 3;
    const qsizetype rowBytes = qsizetype(image.width()) * channels;
    std::vector<unsigned char> above(static_cast<std::size_t>(rowBytes), 0);
    std::vector<unsigned char> current(static_cast<std::size_t>(rowBytes));
    if (y0 > 0) Samples(image, y0 - 1 - first, alpha, above.data());
    std::vector<unsigned char> raw(std::size_t((rowBytes + 1) * (y1 - y0)));
    unsigned char* out = raw.data();
    for (int y = y0; y < y1; ++y) {
        Samples(image, y - first, alpha, current.data());
        *out++ = 2;  // filter type Up
        for (qsizetype i = 0; i < rowBytes; ++i) out[i] = uchar(current[std::size_t(i)] - above[std::size_t(i)]);
        out += rowBytes;
        std::swap(above, current);
    }
    band.rawBytes = qsizetype(raw.size());
    band.adler = adler32_z(1, raw.data(), raw.size());

    z_stream z{};
    if (deflateInit2(&z, std::clamp(level, 1, 9), Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return band;
    band.deflated.resize(qsizetype(deflateBound(&z, uLong(raw.size()))) + 16);
    z.next_in = raw.data();
    z.avail_in = uInt(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    z.avail_out = uInt(band.deflated.size());
    const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = last ? result == Z_STREAM_END : (result == Z_OK && z.avail_in == 0);
    band.deflated.truncate(band.deflated.size() - qsizetype(z.avail_out));
    deflateEnd(&z);
    return band;
}

}  // namespace

QByteArray Encode(const QImage& source, const QList<Text>& texts, int level) {
    if (source.isNull()) return {};
    for (const Text& t : texts)
        if (!KeywordAllowed(t.first)) return {};
    const bool alpha = source.hasAlphaChannel();
    QImage converted;
    const QImage* image = &source;
    const bool usable = alpha ? (source.format() == QImage::Format_ARGB32 ||
                                 source.format() == QImage::Format_ARGB32_Premultiplied)
                              : source.format() == QImage::Format_RGB32;
    if (!usable) {
        converted = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (converted.isNull()) return {};
        image = &converted;
    }
    const int w = image->width(), h = image->height();
    const qsizetype rowBytes = qsizetype(w) * (alpha ? 4 : 3) + 1;
    // Bands of about a megabyte: large enough to compress well, small enough
    // to keep every core busy.
    const int bandRows = int(std::clamp<qsizetype>((1 << 20) / rowBytes, 1, h));
    const int bands = (h + bandRows - 1) / bandRows;
    std::vector<Band> parts(static_cast<std::size_t>(bands));
    Parallel::Spread(bands, [&](int b) {
        const int y0 = b * bandRows, y1 = std::min(h, y0 + bandRows);
        parts[std::size_t(b)] = Compress(*image, alpha, y0, y1, level, b == bands - 1);
    });
    uLong adler = parts[0].adler;
    qsizetype total = 0;
    for (std::size_t b = 0; b < parts.size(); ++b) {
        if (!parts[b].ok) return {};
        if (b > 0) adler = adler32_combine(adler, parts[b].adler, z_off_t(parts[b].rawBytes));
        total += parts[b].deflated.size();
    }

    QByteArray png;
    png.reserve(total + 1024 + 12 * bands);
    png.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    PutBe32(header, quint32(w));
    PutBe32(header, quint32(h));
    header.append(char(8));               // bits per sample
    header.append(char(alpha ? 6 : 2));   // RGBA or RGB
    header.append(3, '\0');               // deflate, adaptive filtering, no interlace
    PutChunk(png, "IHDR", header.constData(), header.size());
    for (const Text& t : texts) {
        const QByteArray body = t.first + '\0' + t.second;
        PutChunk(png, "tEXt", body.constData(), body.size());
    }
    // The zlib stream: its header (deflate, 32 KiB window, no dictionary),
    // the bands, and the checksum of all the filtered rows. One IDAT chunk
    // per band.
    for (int b = 0; b < bands; ++b) {
        QByteArray data;
        if (b == 0) data.append("\x78\x01", 2);
        data.append(parts[std::size_t(b)].deflated);
        parts[std::size_t(b)].deflated = QByteArray();
        if (b == bands - 1) PutBe32(data, quint32(adler));
        PutChunk(png, "IDAT", data.constData(), data.size());
    }
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace PngWriter
