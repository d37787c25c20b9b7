#include "picture/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <cstdint>

namespace PictureFile {
namespace {

quint32 Le32(QByteArrayView b, qsizetype at) {
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16 |
           quint32(uchar(b[at + 3])) << 24;
}
quint16 Le16(QByteArrayView b, qsizetype at) { return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8); }

// Reads the LZW codes of one image's data sub-blocks starting at pos;
// returns false on a code not yet defined or when the blocks run past the
// end. pos ends after the block terminator.
bool CheckLzw(QByteArrayView b, qsizetype& pos, int minSize) {
    const qsizetype n = b.size();
    if (minSize < 1 || minSize > 11) return false;
    const int clear = 1 << minSize, eoi = clear + 1;
    int width = minSize + 1, next = eoi + 1;
    bool first = true, ended = false;
    quint32 acc = 0;
    int bits = 0;
    for (;;) {
        if (pos >= n) return false;
        const int len = uchar(b[pos++]);
        if (len == 0) return true;
        if (pos + len > n) return false;
        for (int i = 0; i < len && !ended; ++i) {
            acc |= quint32(uchar(b[pos + i])) << bits;
            bits += 8;
            while (bits >= width && !ended) {
                const int code = int(acc & ((1u << width) - 1));
                acc >>= width;
                bits -= width;
                if (code == clear) {
                    width = minSize + 1, next = eoi + 1, first = true;
                } else if (code == eoi) {
                    ended = true;
                } else {
                    // A literal, a code already in the table, or (after the
                    // first code) the one being defined right now.
                    if (first ? code >= clear : code > next) return false;
                    if (!first && next < 4096) ++next;
                    first = false;
                    if (next == (1 << width) && width < 12) ++width;
                }
            }
        }
        pos += len;
    }
}

bool SkipSubBlocks(QByteArrayView b, qsizetype& pos) {
    for (;;) {
        if (pos >= b.size()) return false;
        const int len = uchar(b[pos++]);
        if (len == 0) return true;
        pos += len;
    }
}

}  // namespace

bool JpegComplete(QByteArrayView bytes) {
    const QByteArrayView sos("\xFF\xDA", 2), eoi("\xFF\xD9", 2);
    const qsizetype lastScan = bytes.lastIndexOf(sos);
    if (lastScan < 0) return false;
    return bytes.lastIndexOf(eoi) > lastScan;
}

bool GifComplete(QByteArrayView b) {
    if (b.size() < 13 || !(b.startsWith("GIF87a") || b.startsWith("GIF89a"))) return false;
    qsizetype pos = 13;
    const int flags = uchar(b[10]);
    if (flags & 0x80) pos += 3 * (qsizetype(1) << ((flags & 7) + 1));
    for (;;) {
        if (pos >= b.size()) return false;
        const int kind = uchar(b[pos++]);
        if (kind == 0x21) {  // extension: label, then sub-blocks
            if (pos >= b.size()) return false;
            ++pos;
            if (!SkipSubBlocks(b, pos)) return false;
        } else if (kind == 0x2C) {  // image descriptor
            if (pos + 9 > b.size()) return false;
            const int imageFlags = uchar(b[pos + 8]);
            pos += 9;
            if (imageFlags & 0x80) pos += 3 * (qsizetype(1) << ((imageFlags & 7) + 1));
            if (pos >= b.size()) return false;
            const int minSize = uchar(b[pos++]);
            return CheckLzw(b, pos, minSize);
        } else {
            return false;  // the trailer before any image, or a stray byte
        }
    }
}

bool BmpComplete(QByteArrayView b) {
    if (b.size() < 14 + 16 || !b.startsWith("BM")) return false;
    const quint32 offset = Le32(b, 10);
    const quint32 headerSize = Le32(b, 14);
    qint64 width = 0, height = 0;
    int bitCount = 0;
    quint32 compression = 0;
    if (headerSize == 12) {  // the old core header
        width = Le16(b, 18);
        height = qint16(Le16(b, 20));
        bitCount = Le16(b, 24);
    } else {
        if (headerSize < 40 || b.size() < 14 + 40) return false;
        width = qint32(Le32(b, 18));
        height = qint32(Le32(b, 22));
        bitCount = Le16(b, 28);
        compression = Le32(b, 30);
    }
    // Run-length and embedded JPEG/PNG bitmaps have no fixed size to check.
    if (compression != 0 && compression != 3 && compression != 6) return true;
    if (width <= 0 || height == 0 || bitCount <= 0 || bitCount > 32) return false;
    const qint64 rows = height < 0 ? -height : height;
    // Rows and stride come from the file: compare by division, since their
    // product can pass any integer.
    const qint64 stride = ((width * bitCount + 31) / 32) * 4;
    const qint64 available = qint64(b.size()) - qint64(offset);
    return available >= 0 && rows <= available / stride;
}

QImage ReadBytes(QByteArrayView bytes) {
    if (bytes.isEmpty()) return QImage();
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return QImage();

    QByteArray format;
    {
        QImageReader probe(&buffer);
        probe.setDecideFormatFromContent(true);
        format = probe.format();
    }
    if (format != "bmp" && format != "jpeg" && format != "gif") return QImage();
    // The decoders let some damage pass (a JPEG or BMP cut short shows grey
    // or stale rows, a broken GIF stream shows noise): look for it first.
    const bool complete = format == "jpeg"  ? JpegComplete(bytes)
                          : format == "gif" ? GifComplete(bytes)
                                            : BmpComplete(bytes);
    if (!complete) return QImage();

    buffer.seek(0);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(AllocationLimitMB);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) return QImage();
    if (picture.hasAlphaChannel()) {
        QImage opaque(picture.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter p(&opaque);
        p.drawImage(0, 0, picture);
        p.end();
        return opaque;
    }
    if (picture.format() != QImage::Format_RGB32) picture.convertTo(QImage::Format_RGB32);
    return picture;
}

QImage Read(const QString& path) {
    // Only a regular file: opening a named pipe would wait for a writer for ever.
    if (!QFileInfo(path).isFile()) return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return QImage();
    if (uchar* mapped = file.map(0, file.size())) {
        QImage picture = ReadBytes(QByteArrayView(mapped, file.size()));
        file.unmap(mapped);
        return picture;
    }
    // Files that cannot be mapped are read whole; the decoded picture is
    // several times larger than any file worth reading anyway.
    return ReadBytes(file.readAll());
}

}  // namespace PictureFile
