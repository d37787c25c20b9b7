// The picture file reader over arbitrary bytes: no crash, no hang, and a
// picture that comes out is a non-empty RGB32 image. The completeness checks
// run on every input too, since the reader skips them for other kinds; a
// JPEG's length lies inside the bytes.
#include "FuzzSupport.h"
#include "picture/PictureFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype jpegLength = PictureFile::JpegLength(bytes);
    if (jpegLength != -1 && (jpegLength < 4 || jpegLength > bytes.size())) std::abort();
    if (PictureFile::JpegComplete(bytes) != (jpegLength > 0)) std::abort();
    (void)PictureFile::GifComplete(bytes);
    (void)PictureFile::BmpComplete(bytes);
    const QImage picture = PictureFile::ReadBytes(bytes);
    if (!picture.isNull() && (picture.format() != QImage::Format_RGB32 || picture.width() <= 0 || picture.height() <= 0))
        std::abort();
    return 0;
}
