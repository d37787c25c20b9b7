#pragma once
// Reading the picture files the user chooses to trace: BMP, JPEG and GIF,
// recognised by their content whatever their name. Picture files come from
// outside: a file that is damaged, cut short, of another kind or that claims
// more pixels than the program will allocate gives a null image.

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace PictureFile {

// The most memory one decoded picture may take, in megabytes (64 megapixels).
inline constexpr int AllocationLimitMB = 256;

// The picture in Format_RGB32 (transparent pixels on white), or a null image.
QImage Read(const QString& path);
// The same for a file's bytes.
QImage ReadBytes(QByteArrayView bytes);

// Checks the decoder leaves to the caller, on the file's bytes. Each returns
// false for a file of its kind that is cut short or broken.
// JPEG: an end-of-image marker follows the last start of scan.
bool JpegComplete(QByteArrayView bytes);
// GIF: the blocks up to the end of the first image are all there and its
// LZW codes refer only to codes already defined.
bool GifComplete(QByteArrayView bytes);
// BMP: an uncompressed bitmap's pixel rows all lie inside the file.
bool BmpComplete(QByteArrayView bytes);

}  // namespace PictureFile
