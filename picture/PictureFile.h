#pragma once
// Reading the picture files the user chooses to trace: BMP, JPEG, GIF, PNG,
// WebP and TIFF, recognised by their content whatever their name. Picture files come from
// outside: a file that is damaged, cut short, of another kind, too large, that
// changes while it is read or that claims more pixels than the program will
// allocate gives a null image. Files are read with plain reads, never mapped
// (a mapped file cut short takes the bytes away under the decoder): a BMP,
// about as large as its picture, is decoded straight from the file, the
// other kinds from a copy in memory; either way a file that changes size or
// is written to meanwhile gives a null image.

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace PictureFile {

// The most memory one decoded picture may take, in megabytes (64 megapixels).
inline constexpr int AllocationLimitMB = 256;
// The largest picture file that is read at all, in bytes (300 MiB): no
// picture the decode limit lets through needs a larger file (64 megapixels
// as an uncompressed 32-bit BMP take 256 MiB).
inline constexpr qint64 MaxFileBytes = 300LL * 1024 * 1024;

// The most pixels a picture may have (64 megapixels): a header that claims
// more is refused before the decoder sees the file, whatever the decoder's own
// pixel format would take.
inline constexpr qint64 MaxPixels = qint64(AllocationLimitMB) * 1024 * 1024 / 4;

// Why a file gave no picture.
enum class Refusal {
    None,
    Unreadable,  // no regular file, empty, over MaxFileBytes, or changed while it was read
    Damaged,     // damaged, cut short or of another kind
    TooLarge,    // a sound header, but more pixels than the decode limit allows
};

// The picture as its decoder gives it: in the decoder's own pixel format,
// possibly with transparent pixels. A null image for a file that is no
// regular file, is empty or larger than MaxFileBytes, changed while it was
// read, or is damaged, cut short, of another kind or too large; why (when
// given) says which.
QImage Decode(const QString& path, Refusal* why = nullptr);
// The same for a file's bytes.
QImage DecodeBytes(QByteArrayView bytes, Refusal* why = nullptr);

// The picture in Format_RGB32 (transparent pixels on white), or a null image.
QImage Read(const QString& path, Refusal* why = nullptr);
// The same for a file's bytes.
QImage ReadBytes(QByteArrayView bytes, Refusal* why = nullptr);

// How much of a file HeaderSize looks at, at most.
inline constexpr qsizetype HeaderBytes = 256 * 1024;
// The picture's width and height as its header gives them, read as Decode
// reads the file (no waiting on a named pipe, regular files of 1 byte to
// MaxFileBytes only) and from its first HeaderBytes at most, so that nothing
// in the file can make it allocate more: a PNG's IHDR as the checks before
// decoding read it (the decoder never sees the file), a TIFF's first
// directory, the other kinds by their decoders' header reading on those
// bytes. An empty size when the file would be refused or its header lies
// further in. For the memory a picture will take before it is read.
QSize HeaderSize(const QString& path);
// The same for the first bytes of a file.
QSize HeaderSizeOf(QByteArrayView head);

// Paints a decoded picture into the top-left corner of an opaque image,
// transparent pixels on white; where the picture has no transparency its
// pixels replace the image's.
void PaintOnWhite(QImage& target, const QImage& picture);

// For tests: a routine run with the path after the file's size was checked
// and before its bytes are read (an empty one: none).
void SetBeforeReadHook(std::function<void(const QString& path)> hook);

// Checks the decoder leaves to the caller, on the file's bytes. Each returns
// false for a file of its kind that is cut short or broken, and none looks
// further into the bytes than the decoder will.
// JPEG: the length of the picture at the start of bytes, through the
// end-of-image marker that ends it after at least one scan (following its
// segments from the start), or -1 when it ends before that or is broken.
qsizetype JpegLength(QByteArrayView bytes);
bool JpegComplete(QByteArrayView bytes);
// GIF: the blocks up to the end of the first image are all there and its
// LZW codes refer only to codes already defined.
bool GifComplete(QByteArrayView bytes);
// BMP: an uncompressed bitmap's pixel rows all lie inside the file.
bool BmpComplete(QByteArrayView bytes);
// PNG: the length of the picture at the start of bytes, through the end of
// its IEND chunk (following its chunks from the signature on: IHDR first, at
// least one IDAT, every chunk inside the bytes), or -1.
qsizetype PngLength(QByteArrayView bytes);
// Hands what the TIFF library has to say about a damaged file (which it
// would write to standard error itself) to the toolkit's messages, as the
// other decoders' messages go. Decoding a picture does it; a caller that
// opens pictures with the toolkit's readers directly runs it first.
void RouteDecoderMessages();

// PNG: whether the header chunk at the start of bytes is one the decoder
// takes (its checksum sound, width and height of 1 to 1000000, a bit depth
// its colour type has, the one compression and filter method, interlacing 0
// or 1); its width, height and bit depth when so. The decoder would tell
// standard error about any other, past the toolkit's message handler.
struct PngHeader {
    int width = 0, height = 0, bitDepth = 0, colourType = 0;
};
std::optional<PngHeader> PngHeaderOf(QByteArrayView bytes);

// PNG: whether its picture data (the IDAT chunks) inflates without an
// error to at least the bytes its rows take by its header (PngHeaderOf's),
// as the decoder asks.
bool PngDataComplete(QByteArrayView bytes, const PngHeader& header);

// PNG: whether the chunks follow one another as PngLength asks and every
// critical chunk (IHDR, PLTE, IDAT, IEND and the like) has a sound CRC.
bool PngCriticalChunksSound(QByteArrayView bytes);
// WebP: the length of the RIFF container at the start of bytes (its chunks
// all inside it, the first one a picture's), or -1.
qsizetype WebpLength(QByteArrayView bytes);
// A TIFF needs no check of its own: its directory and strips are found by
// their offsets, and its decoder refuses a file that ends before any of them.

// The text chunks (tEXt: keyword, Latin-1 text) of a PNG whose chunks follow
// one another as PngLength asks, in file order, each with a sound CRC; a
// chunk whose CRC does not match is left out. Empty for anything else.
QList<std::pair<QByteArray, QByteArray>> PngTexts(QByteArrayView bytes);

// The whole of a regular file of at most maxBytes, read with plain reads;
// empty when it is no regular file, empty, larger, or changed while it was
// read (the same rules as a picture file).
QByteArray ReadFileBytes(const QString& path, qint64 maxBytes = MaxFileBytes);

}  // namespace PictureFile
