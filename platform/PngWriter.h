#pragma once
// Writing a picture as PNG bytes, fast enough for pictures of tens of
// megapixels: the rows are filtered and compressed in bands on every core,
// the bands joined into the one zlib stream the format asks for (each band
// ends on a byte boundary with an empty stored block, and the stream's
// checksum is combined from the bands' own).
//
// An opaque picture is written as 8-bit RGB, one with an alpha channel as
// 8-bit RGBA (not premultiplied). Text chunks (tEXt) come before the picture
// data, so a reader finds them before it decodes a single row.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <utility>

namespace PngWriter {

// keyword (1 to 79 Latin-1 characters, no NUL) and its Latin-1 text.
using Text = std::pair<QByteArray, QByteArray>;

// The PNG of image with the texts, compressed at zlib level 1 (fastest) to
// 9 (smallest). Empty for a null image or a keyword the format does not
// allow (empty, over 79 characters, a NUL, a blank at either end).
QByteArray Encode(const QImage& image, const QList<Text>& texts = {}, int level = 1);

}  // namespace PngWriter
