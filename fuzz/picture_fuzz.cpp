// The picture file reader over arbitrary bytes: no crash, no hang, and a
// picture that comes out is a non-empty RGB32 image. The completeness checks
// run on every input too, since the reader skips them for other kinds; a
// JPEG's, PNG's and WebP's length lies inside the bytes, and a PNG's texts
// come only from a PNG that is whole.
#include "FuzzSupport.h"
#include "picture/PictureFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype jpegLength = PictureFile::JpegLength(bytes);
    if (jpegLength != -1 && (jpegLength < 4 || jpegLength > bytes.size())) std::abort();
    if (PictureFile::JpegComplete(bytes) != (jpegLength > 0)) std::abort();
    const qsizetype pngLength = PictureFile::PngLength(bytes);
    if (pngLength != -1 && (pngLength < 8 + 25 + 12 + 12 || pngLength > bytes.size())) std::abort();
    const qsizetype webpLength = PictureFile::WebpLength(bytes);
    if (webpLength != -1 && (webpLength < 20 || webpLength > bytes.size())) std::abort();
    const auto texts = PictureFile::PngTexts(bytes);
    if (!texts.isEmpty() && pngLength < 0) std::abort();
    for (const auto& [key, value] : texts)
        if (key.isEmpty() || key.size() > 79 || key.contains('\0')) std::abort();
    (void)PictureFile::GifComplete(bytes);
    (void)PictureFile::BmpComplete(bytes);
    const QImage picture = PictureFile::ReadBytes(bytes);
    if (!picture.isNull() && (picture.format() != QImage::Format_RGB32 || picture.width() <= 0 || picture.height() <= 0))
        std::abort();
    return 0;
}
