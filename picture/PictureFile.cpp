#include "picture/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <zlib.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <mutex>
#include <new>
#include <optional>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PictureFile {
namespace {

quint32 Le32(QByteArrayView b, qsizetype at) {
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16 |
           quint32(uchar(b[at + 3])) << 24;
}
quint16 Le16(QByteArrayView b, qsizetype at) { return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8); }
quint16 Be16(QByteArrayView b, qsizetype at) { return quint16(uchar(b[at]) << 8 | uchar(b[at + 1])); }
quint32 Be32(QByteArrayView b, qsizetype at) {
    return quint32(uchar(b[at])) << 24 | quint32(uchar(b[at + 1])) << 16 | quint32(uchar(b[at + 2])) << 8 |
           quint32(uchar(b[at + 3]));
}

std::function<void(const QString&)>& BeforeReadHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

// What tells whether a file changed while it was read.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The stamp of an open regular file; nothing for anything else.
std::optional<FileStamp> Stamp(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// JPEG markers that stand alone, without a length: the start of image,
// restarts and TEM.
bool StandaloneMarker(int m) { return m == 0xD8 || (m >= 0xD0 && m <= 0xD7) || m == 0x01; }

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

qsizetype JpegLength(QByteArrayView b) {
    const qsizetype n = b.size();
    if (n < 4 || uchar(b[0]) != 0xFF || uchar(b[1]) != 0xD8) return -1;
    const char* d = b.data();
    // The next 0xFF at or after pos, or n.
    const auto nextFF = [&](qsizetype pos) {
        const void* at = pos < n ? std::memchr(d + pos, 0xFF, size_t(n - pos)) : nullptr;
        return at ? static_cast<const char*>(at) - d : n;
    };
    qsizetype pos = 2;
    bool scanned = false;
    for (;;) {
        // A marker: 0xFF, any fill bytes 0xFF, the code. The decoder passes
        // over stray bytes before it.
        pos = nextFF(pos);
        while (pos < n && uchar(d[pos]) == 0xFF) ++pos;
        if (pos >= n) return -1;
        const int marker = uchar(d[pos++]);
        if (marker == 0xD9) return scanned ? pos : -1;  // end of image
        if (marker == 0x00 || StandaloneMarker(marker)) continue;
        if (pos + 2 > n) return -1;
        const int length = Be16(b, pos);
        if (length < 2 || pos + length > n) return -1;
        pos += length;
        if (marker != 0xDA) continue;
        // A start of scan: its coded data runs to the next marker, where a
        // data byte 0xFF is followed by 0 and a restart marker stays inside.
        scanned = true;
        for (;;) {
            pos = nextFF(pos);
            if (pos + 1 >= n) return -1;
            const int next = uchar(d[pos + 1]);
            if (next == 0xFF) {
                ++pos;
            } else if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                pos += 2;
            } else {
                break;
            }
        }
    }
}

bool JpegComplete(QByteArrayView bytes) { return JpegLength(bytes) > 0; }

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

namespace {
// Whether an uncompressed bitmap's pixel rows all lie inside a file of
// fileSize bytes that begins with the bytes b (its headers at least).
bool BmpRowsFit(QByteArrayView b, qint64 fileSize) {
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
    const qint64 available = fileSize - qint64(offset);
    return available >= 0 && rows <= available / stride;
}
}  // namespace

bool BmpComplete(QByteArrayView b) { return BmpRowsFit(b, b.size()); }

namespace {
constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";

// One chunk of a PNG: where its data starts, how long it is, and its type.
struct PngChunk {
    qsizetype data = 0;
    qsizetype length = 0;
    QByteArrayView type;
};

// Follows the chunks of a PNG from its signature to IEND, handing each to
// visit; the length through IEND, or -1 when the chunks do not follow one
// another as the format asks before it.
template <typename Visit>
qsizetype FollowPngChunks(QByteArrayView b, Visit&& visit) {
    const qsizetype n = b.size();
    if (n < 8 || b.first(8) != QByteArrayView(PngSignature, 8)) return -1;
    qsizetype pos = 8;
    bool first = true, data = false;
    for (;;) {
        if (pos + 12 > n) return -1;
        const quint32 length = Be32(b, pos);
        if (length > 0x7FFFFFFFu || qsizetype(length) > n - pos - 12) return -1;
        const QByteArrayView type = b.sliced(pos + 4, 4);
        for (const char c : type)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return -1;
        if (first && (type != "IHDR" || length != 13)) return -1;
        first = false;
        if (type == "IDAT") data = true;
        visit(PngChunk{pos + 8, qsizetype(length), type});
        pos += 12 + qsizetype(length);
        if (type == "IEND") return data ? pos : -1;
    }
}
}  // namespace

qsizetype PngLength(QByteArrayView b) {
    return FollowPngChunks(b, [](const PngChunk&) {});
}

std::optional<PngHeader> PngHeaderOf(QByteArrayView b) {
    // The signature, then IHDR: length 13, the type, 13 bytes, the CRC.
    if (b.size() < 33 || b.first(8) != QByteArrayView(PngSignature, 8) || Be32(b, 8) != 13 ||
        b.sliced(12, 4) != "IHDR")
        return std::nullopt;
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(b.data() + 12), 17));
    if (crc != Be32(b, 29)) return std::nullopt;
    // libpng's own limits on the header (png_check_IHDR with its default
    // largest width and height): anything else it refuses with a line on
    // standard error.
    constexpr quint32 MaxSide = 1000000;
    const quint32 width = Be32(b, 16), height = Be32(b, 20);
    const int depth = uchar(b[24]), colour = uchar(b[25]);
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) return std::nullopt;
    bool depthFits = false;
    switch (colour) {
        case 0: depthFits = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16; break;
        case 3: depthFits = depth == 1 || depth == 2 || depth == 4 || depth == 8; break;
        case 2:
        case 4:
        case 6: depthFits = depth == 8 || depth == 16; break;
        default: break;
    }
    if (!depthFits || b[26] != 0 || b[27] != 0 || uchar(b[28]) > 1) return std::nullopt;
    return PngHeader{int(width), int(height), depth, colour};
}

namespace {
// Whether the chunk's CRC, over its type and data, is the one stored after it.
bool PngChunkCrcHolds(QByteArrayView b, const PngChunk& c) {
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(b.data() + c.data - 4), uInt(c.length + 4)));
    return crc == Be32(b, c.data + c.length);
}
}  // namespace

bool PngDataComplete(QByteArrayView b, const PngHeader& header) {
    // The bytes the rows take once inflated: a filter byte and the row's
    // pixels, for the whole picture or for each of the seven passes of an
    // interlaced one.
    const int channels = header.colourType == 0 || header.colourType == 3 ? 1
                         : header.colourType == 4                         ? 2
                         : header.colourType == 2                         ? 3
                                                                          : 4;
    const qint64 bits = qint64(channels) * header.bitDepth;
    const auto rowBytes = [&](qint64 w) { return w > 0 ? 1 + (w * bits + 7) / 8 : 0; };
    const qint64 w = header.width, h = header.height;
    qint64 expected = 0;
    if (uchar(b[28]) == 0) {
        expected = h * rowBytes(w);
    } else {
        const int x0[] = {0, 4, 0, 2, 0, 1, 0}, dx[] = {8, 8, 4, 4, 2, 2, 1};
        const int y0[] = {0, 0, 4, 0, 2, 0, 1}, dy[] = {8, 8, 8, 4, 4, 2, 2};
        for (int pass = 0; pass < 7; ++pass) {
            const qint64 pw = (w - x0[pass] + dx[pass] - 1) / dx[pass], ph = (h - y0[pass] + dy[pass] - 1) / dy[pass];
            if (pw > 0 && ph > 0) expected += ph * rowBytes(pw);
        }
    }
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    char out[65536];
    qint64 inflated = 0;
    int status = Z_OK;
    FollowPngChunks(b, [&](const PngChunk& c) {
        if (c.type != "IDAT" || status != Z_OK) return;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(b.data() + c.data));
        z.avail_in = uInt(c.length);
        while (status == Z_OK && (z.avail_in > 0 || z.avail_out == 0)) {
            z.next_out = reinterpret_cast<Bytef*>(out);
            z.avail_out = sizeof out;
            status = inflate(&z, Z_NO_FLUSH);
            inflated += qint64(sizeof out - z.avail_out);
            if (status == Z_BUF_ERROR) status = Z_OK;  // no progress: the next chunk goes on
            if (z.avail_in == 0 && z.avail_out > 0) break;
        }
    });
    inflateEnd(&z);
    return (status == Z_OK || status == Z_STREAM_END) && inflated >= expected;
}

bool PngCriticalChunksSound(QByteArrayView b) {
    bool sound = true;
    const qsizetype length = FollowPngChunks(b, [&](const PngChunk& c) {
        // A critical chunk's type begins with a capital letter.
        if (sound && c.type.front() >= 'A' && c.type.front() <= 'Z') sound = PngChunkCrcHolds(b, c);
    });
    return length >= 0 && sound;
}

QList<std::pair<QByteArray, QByteArray>> PngTexts(QByteArrayView b) {
    QList<std::pair<QByteArray, QByteArray>> texts;
    const qsizetype length = FollowPngChunks(b, [&](const PngChunk& c) {
        if (c.type != "tEXt" || !PngChunkCrcHolds(b, c)) return;
        const QByteArrayView body = b.sliced(c.data, c.length);
        const qsizetype zero = body.indexOf('\0');
        if (zero < 1 || zero > 79) return;
        texts.append({body.first(zero).toByteArray(), body.sliced(zero + 1).toByteArray()});
    });
    if (length < 0) texts.clear();
    return texts;
}

qsizetype WebpLength(QByteArrayView b) {
    if (b.size() < 20 || !b.startsWith("RIFF") || b.sliced(8, 4) != "WEBP") return -1;
    const quint32 size = Le32(b, 4);
    if (size < 12 || qint64(size) > qint64(b.size()) - 8) return -1;
    const qsizetype end = 8 + qsizetype(size);
    // The chunks inside: four-letter type, length, data padded to an even length.
    qsizetype pos = 12;
    bool first = true;
    while (pos < end) {
        if (pos + 8 > end) return -1;
        const QByteArrayView type = b.sliced(pos, 4);
        const quint32 length = Le32(b, pos + 4);
        if (qint64(length) > qint64(end - pos - 8)) return -1;
        if (first && type != "VP8 " && type != "VP8L" && type != "VP8X") return -1;
        first = false;
        pos += 8 + qsizetype(length) + qsizetype(length & 1);
    }
    return pos == end || pos == end + 1 ? end : -1;
}

namespace {
// The kind of picture the bytes begin with, by content ("bmp", "jpeg",
// "gif", another kind's name, or empty).
QByteArray FormatOf(QBuffer& buffer) {
    QImageReader probe(&buffer);
    probe.setDecideFormatFromContent(true);
    return probe.format();
}

QImage ReadWith(QIODevice* device, const QByteArray& format) {
    QImageReader reader(device, format);
    reader.setAllocationLimit(AllocationLimitMB);
    // A photo taken with the camera held upright is stored on its side with
    // a note of which way up it goes (the Exif orientation of a JPEG, a
    // TIFF's own): the picture is read the way up it was taken.
    reader.setAutoTransform(true);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) return QImage();
    return picture;
}

// The TIFF library writes its warnings and errors about a damaged file (a
// bogus strip count, a strip cut short) to standard error itself, past the
// toolkit's message handler, where they would stand between the command
// line's own lines. They are handed to the toolkit's messages instead, as the
// other decoders' are. The library is the one the toolkit's TIFF plugin uses
// (loaded here by its name before the plugin looks at any file, and kept);
// where it is not installed nothing changes.
void TiffMessage(const char* module, const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    if (module && *module)
        qWarning("%s: %s", module, text);
    else
        qWarning("%s", text);
}
}  // namespace

void RouteDecoderMessages() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Handler = void (*)(const char*, const char*, va_list);
        using SetHandler = Handler (*)(Handler);
        for (const char* name : {"libtiff.so.6", "libtiff.so.5"}) {
            void* library = ::dlopen(name, RTLD_LAZY);
            if (!library) continue;
            for (const char* set : {"TIFFSetWarningHandler", "TIFFSetErrorHandler"})
                if (const auto setHandler = reinterpret_cast<SetHandler>(::dlsym(library, set)))
                    setHandler(&TiffMessage);
            return;
        }
    });
}

namespace {
constexpr qint64 LimitBytes = qint64(AllocationLimitMB) * 1024 * 1024;

// Whether the decoder's pixels for the PNG would pass the allocation limit:
// 16 bits with colour or transparency are decoded at 8 bytes a pixel (16-bit
// grey at 2, within MaxPixels).
bool PngDecodesTooLarge(const PngHeader& header) {
    return header.bitDepth == 16 && header.colourType != 0 && qint64(header.width) * header.height * 8 > LimitBytes;
}

// The decoding of DecodeBytes; why says why there is no picture.
QImage DecodeChecked(QByteArrayView bytes, Refusal& why) {
    why = Refusal::Damaged;
    if (bytes.isEmpty()) {
        why = Refusal::Unreadable;
        return QImage();
    }
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return QImage();

    RouteDecoderMessages();  // before the TIFF plugin first reads a file
    const QByteArray format = FormatOf(buffer);
    // A PNG's header, read once for every check below.
    std::optional<PngHeader> png;
    // A picture larger than the limit is refused from its header, before the
    // decoder makes its pixels. A 16-bit PNG is decoded at 8 bytes a pixel.
    if (format == "png") {
        png = PngHeaderOf(bytes);
        if (!png) return QImage();
        if (qint64(png->width) * png->height > MaxPixels || PngDecodesTooLarge(*png)) {
            why = Refusal::TooLarge;
            return QImage();
        }
    } else if (!format.isEmpty()) {
        const QSize size = HeaderSizeOf(bytes.first(std::min(bytes.size(), HeaderBytes)));
        if (!size.isEmpty() && qint64(size.width()) * size.height() > MaxPixels) {
            why = Refusal::TooLarge;
            return QImage();
        }
    }
    // The decoders let some damage pass (a JPEG or BMP cut short shows grey
    // or stale rows, a broken GIF stream shows noise, a PNG cut inside its
    // last chunk shows the whole picture): look for it first. The PNG, WebP
    // and TIFF decoders refuse a picture whose data ends early themselves.
    if (format == "jpeg") {
        const qsizetype length = JpegLength(bytes);
        if (length < 0) return QImage();
        // The decoder gets the picture only, not what may follow its end.
        buffer.close();
        data = QByteArray::fromRawData(bytes.data(), length);
        buffer.setBuffer(&data);
        if (!buffer.open(QIODevice::ReadOnly)) return QImage();
    } else if (format == "gif") {
        if (!GifComplete(bytes)) return QImage();
    } else if (format == "bmp") {
        if (!BmpComplete(bytes)) return QImage();
    } else if (format == "png" || format == "webp") {
        // The decoder gets the picture only, as for a JPEG.
        const qsizetype length = format == "png" ? PngLength(bytes) : WebpLength(bytes);
        if (length < 0) return QImage();
        // The PNG decoder refuses a critical chunk whose checksum does not
        // match, but tells standard error first, past the toolkit's message
        // handler: a damaged picture is refused here, without that line.
        if (format == "png" && !PngCriticalChunksSound(bytes.first(length))) return QImage();
        // Its picture data that does not inflate to all of its rows would
        // be told there too ("Not enough image data").
        if (format == "png" && !PngDataComplete(bytes.first(length), *png)) return QImage();
        buffer.close();
        data = QByteArray::fromRawData(bytes.data(), length);
        buffer.setBuffer(&data);
        if (!buffer.open(QIODevice::ReadOnly)) return QImage();
    } else if (format != "tiff") {
        return QImage();
    }

    buffer.seek(0);
    QImage picture = ReadWith(&buffer, format);
    if (!picture.isNull()) {
        why = Refusal::None;
    } else if (png) {
        // A 16-bit grey picture with transparency is decoded at 8 bytes a
        // pixel too: the decoder's allocation limit refused it.
        if (png->bitDepth == 16 && qint64(png->width) * png->height * 8 > LimitBytes)
            why = Refusal::TooLarge;
    }
    return picture;
}
}  // namespace

QImage DecodeBytes(QByteArrayView bytes, Refusal* why) {
    Refusal refusal = Refusal::None;
    QImage picture = DecodeChecked(bytes, refusal);
    if (why) *why = refusal;
    return picture;
}

void PaintOnWhite(QImage& target, const QImage& picture) {
    if (target.isNull() || picture.isNull()) return;
    QPainter p(&target);
    if (picture.hasAlphaChannel()) {
        p.fillRect(picture.rect(), Qt::white);
    } else {
        p.setCompositionMode(QPainter::CompositionMode_Source);
    }
    p.drawImage(0, 0, picture);
}

namespace {
QImage Opaque(QImage picture) {
    if (picture.isNull() || picture.format() == QImage::Format_RGB32) return picture;
    QImage opaque(picture.size(), QImage::Format_RGB32);
    PaintOnWhite(opaque, picture);
    return opaque;
}
}  // namespace

QImage ReadBytes(QByteArrayView bytes, Refusal* why) { return Opaque(DecodeBytes(bytes, why)); }

namespace {
// Reads count bytes at offset; fewer when the file ends first; -1 on an error.
qint64 ReadAt(int fd, char* into, qint64 count, qint64 offset) {
    qint64 got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, into + got, size_t(count - got), off_t(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += n;
    }
    return got;
}

// The whole file in memory, or empty when it did not end where it ended
// before, or changed meanwhile.
QByteArray ReadWhole(int fd, const FileStamp& before) {
    QByteArray bytes;
    try {
        bytes = QByteArray(qsizetype(before.size), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        return {};
    }
    char more = 0;
    if (ReadAt(fd, bytes.data(), before.size, 0) != before.size || ReadAt(fd, &more, 1, before.size) != 0)
        return {};
    const std::optional<FileStamp> after = Stamp(fd);
    if (!after || !(*after == before)) return {};
    return bytes;
}
}  // namespace

void SetBeforeReadHook(std::function<void(const QString&)> hook) { BeforeReadHook() = std::move(hook); }

namespace {
// A file opened for reading as a picture file is: without waiting, and only
// when it is a regular file of 1 to maxBytes bytes (a named pipe would wait
// for a writer for ever, a device never ends).
struct OpenFile {
    int fd = -1;
    FileStamp before;
    OpenFile(const QString& path, qint64 maxBytes) {
        const QByteArray native = QFile::encodeName(path);
        if (native.isEmpty()) return;
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        const std::optional<FileStamp> stamp = Stamp(fd);
        if (!stamp || stamp->size <= 0 || stamp->size > maxBytes) {
            ::close(fd);
            fd = -1;
            return;
        }
        before = *stamp;
        if (BeforeReadHook()) BeforeReadHook()(path);
    }
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
};
}  // namespace

QByteArray ReadFileBytes(const QString& path, qint64 maxBytes) {
    const OpenFile file(path, std::min(maxBytes, MaxFileBytes));
    if (file.fd < 0) return {};
    return ReadWhole(file.fd, file.before);
}

namespace {
QImage DecodeFile(const QString& path, Refusal& why) {
    why = Refusal::Unreadable;
    const OpenFile opened(path, MaxFileBytes);
    if (opened.fd < 0) return QImage();
    const int fd = opened.fd;
    const std::optional<FileStamp> before = opened.before;

    // The kind, from the first bytes. A BMP is about as large as its
    // picture: its rows are decoded straight from the file, not from a copy
    // of it in memory. The other kinds are read into memory whole.
    QByteArray head(qsizetype(std::min<qint64>(before->size, 4096)), Qt::Uninitialized);
    const qint64 headBytes = ReadAt(fd, head.data(), head.size(), 0);
    if (headBytes <= 0) return QImage();
    head.truncate(headBytes);
    QBuffer headBuffer(&head);
    if (!headBuffer.open(QIODevice::ReadOnly)) return QImage();
    if (FormatOf(headBuffer) != "bmp") {
        const QByteArray whole = ReadWhole(fd, *before);
        if (whole.isEmpty()) return QImage();
        return DecodeChecked(whole, why);
    }

    why = Refusal::Damaged;
    if (!BmpRowsFit(head, before->size)) return QImage();
    const QSize size = HeaderSizeOf(head);
    if (!size.isEmpty() && qint64(size.width()) * size.height() > MaxPixels) {
        why = Refusal::TooLarge;
        return QImage();
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) || !file.seek(0)) return QImage();
    const QImage picture = ReadWith(&file, "bmp");
    // Rows read from a file cut short or written to meanwhile are not the picture.
    const std::optional<FileStamp> after = Stamp(fd);
    if (!after || !(*after == *before)) {
        why = Refusal::Unreadable;
        return QImage();
    }
    return picture;
}
}  // namespace

QImage Decode(const QString& path, Refusal* why) {
    Refusal refusal = Refusal::Unreadable;
    QImage picture = DecodeFile(path, refusal);
    if (why) *why = picture.isNull() ? refusal : Refusal::None;
    return picture;
}

QImage Read(const QString& path, Refusal* why) { return Opaque(Decode(path, why)); }

namespace {
// A TIFF's width and height from its first directory (tags 256 and 257), the
// bytes read through at(offset, count); an empty size when they are not there.
template <typename ReadAtFn>
QSize TiffSize(QByteArrayView head, ReadAtFn&& at) {
    if (head.size() < 8) return {};
    const bool little = head.startsWith(QByteArrayView("II*\0", 4));
    if (!little && !head.startsWith(QByteArrayView("MM\0*", 4))) return {};
    const auto u16 = [little](QByteArrayView b, qsizetype i) { return little ? Le16(b, i) : Be16(b, i); };
    const auto u32 = [little](QByteArrayView b, qsizetype i) { return little ? Le32(b, i) : Be32(b, i); };
    const quint32 offset = u32(head, 4);
    const QByteArray countBytes = at(offset, 2);
    if (countBytes.size() != 2) return {};
    const int count = std::min<int>(u16(countBytes, 0), 4096);
    const QByteArray entries = at(qint64(offset) + 2, qint64(count) * 12);
    if (entries.size() != count * 12) return {};
    qint64 width = 0, height = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype e = qsizetype(i) * 12;
        const int tag = u16(entries, e), type = u16(entries, e + 2);
        if ((tag != 256 && tag != 257) || u32(entries, e + 4) != 1) continue;
        const qint64 value = type == 3 ? u16(entries, e + 8) : type == 4 ? u32(entries, e + 8) : 0;
        (tag == 256 ? width : height) = value;
    }
    if (width <= 0 || height <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return {};
    return QSize(int(width), int(height));
}
}  // namespace

QSize HeaderSizeOf(QByteArrayView head) {
    head = head.first(std::min(head.size(), HeaderBytes));
    if (head.isEmpty()) return {};
    if (head.startsWith(QByteArrayView(PngSignature, 8))) {
        const std::optional<PngHeader> header = PngHeaderOf(head);
        return header ? QSize(header->width, header->height) : QSize();
    }
    const auto within = [&](qint64 offset, qint64 count) {
        if (offset < 0 || count < 0 || offset + count > head.size()) return QByteArray();
        return head.sliced(qsizetype(offset), qsizetype(count)).toByteArray();
    };
    if (head.startsWith(QByteArrayView("II*\0", 4)) || head.startsWith(QByteArrayView("MM\0*", 4))) return TiffSize(head, within);
    // A GIF is decoded at its logical screen's size.
    if ((head.startsWith("GIF87a") || head.startsWith("GIF89a")) && head.size() >= 10) {
        const QSize screen(Le16(head, 6), Le16(head, 8));
        return screen.isEmpty() ? QSize() : screen;
    }
    QByteArray data = QByteArray::fromRawData(head.data(), head.size());
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    RouteDecoderMessages();
    const QByteArray format = FormatOf(buffer);
    if (format != "jpeg" && format != "bmp" && format != "webp") return {};
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(AllocationLimitMB);
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

QSize HeaderSize(const QString& path) {
    const OpenFile file(path, MaxFileBytes);
    if (file.fd < 0) return {};
    QByteArray head(qsizetype(std::min<qint64>(file.before.size, HeaderBytes)), Qt::Uninitialized);
    const qint64 got = ReadAt(file.fd, head.data(), head.size(), 0);
    if (got <= 0) return {};
    head.truncate(qsizetype(got));
    if (head.startsWith(QByteArrayView("II*\0", 4)) || head.startsWith(QByteArrayView("MM\0*", 4))) {
        // A TIFF's directory may lie anywhere, often after its strips: only
        // it is read, within the file.
        const qint64 size = file.before.size;
        return TiffSize(head, [&](qint64 offset, qint64 count) {
            QByteArray bytes;
            if (offset < 0 || count < 0 || offset + count > size) return bytes;
            bytes.resize(qsizetype(count));
            if (ReadAt(file.fd, bytes.data(), count, offset) != count) bytes.clear();
            return bytes;
        });
    }
    return HeaderSizeOf(head);
}

}  // namespace PictureFile
