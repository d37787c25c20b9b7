/*
 * Encodes generated images and decodes them again, expecting the same size, alpha and pixels. The
 * sizes and formats vary how many bytes a row takes and how many bands the rows fill, and two
 * compression levels must give equal pictures. Text entries are read back both by PictureFile and
 * by Qt's own reader, and input that cannot be written must give an empty array.
 */
#include "platform/PngWriter.h"

#include "picture/PictureFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

namespace {

// The same seed gives the same image, since the generator simply wraps at 32 bits. It is drawn
// with alpha and converted last, so an opaque or grey format drops what it cannot hold. Pixel (0,
// 0) falls in a plain block, which makes the one-pixel case white.
QImage Pattern(int w, int h, QImage::Format format, quint32 seed) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Plain stretches and noise, as a drawing on a photo has them.
            const bool plain = (x / 7 + y / 5) % 3 == 0;
            img.setPixel(x, y, plain ? qRgba(255, 255, 255, 255) : qRgba(int(seed >> 24), int(seed >> 16) & 255,
                                                                          int(seed >> 8) & 255, int(seed >> 1) & 255));
        }
    return img.convertToFormat(format);
}

}  // namespace

TEST(PngWriter, WhatItWritesDecodesToTheSamePixels) {
    struct Case {
        const char* what;
        int w, h;
        QImage::Format format;
    } cases[] = {
        {"one pixel", 1, 1, QImage::Format_RGB32},
        {"an odd width", 37, 11, QImage::Format_RGB32},
        {"many bands", 1000, 700, QImage::Format_RGB32},             // 2.1 MB of rows: three bands
        {"one row per band", 300000, 3, QImage::Format_RGB32},       // a row of 900 kB
        {"see-through", 53, 29, QImage::Format_ARGB32},
        {"see-through, many bands", 800, 700, QImage::Format_ARGB32},
        {"premultiplied", 41, 17, QImage::Format_ARGB32_Premultiplied},
        {"grey", 19, 23, QImage::Format_Grayscale8},
        {"24-bit", 31, 7, QImage::Format_RGB888},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage image = Pattern(c.w, c.h, c.format, quint32(c.w * 31 + c.h));
        for (int level : {1, 6}) {
            const QByteArray png = PngWriter::Encode(image, {}, level);
            ASSERT_FALSE(png.isEmpty());
            // The length found from the PNG's own structure must be the whole array, so nothing
            // may trail the picture.
            EXPECT_EQ(PictureFile::PngLength(png), png.size());
            const QImage back = DecodedPng(png);
            ASSERT_EQ(back.size(), image.size()) << level;
            EXPECT_EQ(back.hasAlphaChannel(), image.hasAlphaChannel());
            // Compared as straight (not premultiplied) colours.
            const QImage::Format as = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
            EXPECT_EQ(back.convertToFormat(as), image.convertToFormat(as)) << level;
        }
    }
}

// Among the refused keywords, 80 bytes is one more than the format allows, and "a\0b" needs its
// explicit length or it would end at the zero byte.
TEST(PngWriter, TextsComeBeforeThePictureAndReadBack) {
    const QImage image = Pattern(20, 10, QImage::Format_RGB32, 3);
    const QList<PngWriter::Text> texts{{"Dotwise.Left", "-12.5"}, {"Comment", "caf\xe9"}};
    const QByteArray png = PngWriter::Encode(image, texts);
    ASSERT_FALSE(png.isEmpty());
    EXPECT_EQ(PictureFile::PngTexts(png), texts);
    EXPECT_LT(png.indexOf("tEXt"), png.indexOf("IDAT"));
    QByteArray copy = png;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // No image is read first, so the texts must be reachable ahead of the pixel data. The byte E9
    // is Latin-1, the encoding of tEXt, and comes back as U+00E9.
    EXPECT_EQ(reader.text(QStringLiteral("Dotwise.Left")), QStringLiteral("-12.5"));
    EXPECT_EQ(reader.text(QStringLiteral("Comment")), QStringLiteral("caf\u00e9"));

    // Keywords the format does not allow give nothing at all.
    for (const QByteArray& bad : {QByteArray(), QByteArray(80, 'k'), QByteArray("a\0b", 3), QByteArray(" lead"),
                                  QByteArray("trail ")})
        EXPECT_TRUE(PngWriter::Encode(image, {{bad, "x"}}).isEmpty());
    EXPECT_TRUE(PngWriter::Encode(QImage()).isEmpty());
}
