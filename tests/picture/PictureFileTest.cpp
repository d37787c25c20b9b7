#include "picture/PictureFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace {
QString Fixture(const char* name) { return TestDataPath(QStringLiteral("pictures/") + QLatin1String(name)); }
}  // namespace

TEST(PictureFile, DamagedAndForeignFilesGiveNoPicture) {
    const char* files[] = {
        "empty.jpg",      // zero bytes
        "text.jpg",       // text with a picture's name
        "png.bmp",        // a PNG: not one of the program's kinds
        "truncated.jpg",  // cut inside the scan data; the decoder would fill in grey
        "badlzw.gif",     // an LZW code that is not defined yet
        "truncated.gif",  // ends inside the picture data
        "huge.bmp",       // claims 50000 x 50000 pixels
        "negheight.bmp",  // a height with no positive value
        "truncated.bmp",  // pixel rows missing
        "no-such-file.bmp",
    };
    for (const char* name : files) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(PictureFile::Read(Fixture(name)).isNull());
    }
}

TEST(PictureFile, ReadsTheThreeKindsByContent) {
    // A top-down BMP (negative height) keeps its first row at the top.
    const QImage bmp = PictureFile::Read(Fixture("topdown.bmp"));
    ASSERT_EQ(bmp.size(), QSize(2, 2));
    EXPECT_EQ(bmp.format(), QImage::Format_RGB32);
    EXPECT_EQ(bmp.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(bmp.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(bmp.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(bmp.pixel(1, 1), qRgb(255, 255, 255));

    const QImage gif = PictureFile::Read(Fixture("good.gif"));
    ASSERT_EQ(gif.size(), QSize(2, 2));
    EXPECT_EQ(gif.format(), QImage::Format_RGB32);
    EXPECT_EQ(gif.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(gif.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(gif.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(gif.pixel(1, 1), qRgb(0, 0, 0));

    EXPECT_EQ(PictureFile::Read(Fixture("intact.jpg")).size(), QSize(48, 32));

    // A JPEG with a GIF's name is still read as the JPEG it is.
    QTemporaryDir dir;
    const QString misnamed = dir.filePath(QStringLiteral("photo.gif"));
    ASSERT_TRUE(QFile::copy(Fixture("intact.jpg"), misnamed));
    EXPECT_EQ(PictureFile::Read(misnamed).size(), QSize(48, 32));
}

TEST(PictureFile, TransparentGifPixelsComeOutWhite) {
    const QImage read = PictureFile::Read(Fixture("clear.gif"));
    ASSERT_EQ(read.size(), QSize(2, 2));
    EXPECT_EQ(read.format(), QImage::Format_RGB32);
    EXPECT_EQ(read.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(read.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(read.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(read.pixel(1, 1), qRgb(255, 255, 255));
}

TEST(PictureFile, GifCodeChecks) {
    QFile good(Fixture("good.gif"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    EXPECT_TRUE(PictureFile::GifComplete(bytes));
    // Every shorter cut of a sound GIF is found out.
    for (qsizetype n = 0; n < bytes.size() - 1; ++n) EXPECT_FALSE(PictureFile::GifComplete(bytes.first(n))) << n;

    // A code equal to the one being defined (the "KwKwK" case) is sound
    // after a first code, not as the first code after a clear.
    const auto gif = [](std::initializer_list<int> codes) {
        QByteArray d("GIF89a");
        d += QByteArray("\x02\x00\x02\x00\x81\x00\x00", 7);
        d += QByteArray("\x00\x00\x00\xff\x00\x00\x00\xff\x00\x00\x00\xff", 12);
        d += QByteArray(",\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02", 11);
        quint32 acc = 0;
        int bits = 0;
        QByteArray data;
        for (int c : codes) {  // three-bit codes only: at most two codes defined
            acc |= quint32(c) << bits;
            bits += 3;
            while (bits >= 8) data += char(acc & 255), acc >>= 8, bits -= 8;
        }
        if (bits) data += char(acc & 255);
        d += char(data.size());
        d += data;
        d += QByteArray("\x00;", 2);
        return d;
    };
    EXPECT_TRUE(PictureFile::GifComplete(gif({4, 1, 6, 5})));
    EXPECT_FALSE(PictureFile::GifComplete(gif({4, 6, 5})));
    EXPECT_FALSE(PictureFile::GifComplete(gif({4, 1, 7, 5})));
}

TEST(PictureFile, JpegAndBmpCompleteness) {
    QFile jpeg(Fixture("intact.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    const QByteArray whole = jpeg.readAll();
    EXPECT_TRUE(PictureFile::JpegComplete(whole));
    EXPECT_FALSE(PictureFile::JpegComplete(whole.first(whole.size() - 2)));
    EXPECT_TRUE(PictureFile::JpegComplete(whole + QByteArray("trailing bytes after the picture")));

    QFile bmp(Fixture("topdown.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    const QByteArray b = bmp.readAll();
    EXPECT_TRUE(PictureFile::BmpComplete(b));
    EXPECT_FALSE(PictureFile::BmpComplete(b.first(b.size() - 1)));
    EXPECT_FALSE(PictureFile::BmpComplete(b.first(20)));

    // Header sizes whose row bytes times rows pass 64 bits.
    QByteArray huge = b;
    for (int at : {18, 22}) {
        huge[at] = char(0xFF), huge[at + 1] = char(0xFF), huge[at + 2] = char(0xFF), huge[at + 3] = char(0x7F);
    }
    EXPECT_FALSE(PictureFile::BmpComplete(huge));
    huge[25] = char(0x80);  // and the height negative: the most negative there is
    huge[22] = huge[23] = huge[24] = 0;
    EXPECT_FALSE(PictureFile::BmpComplete(huge));
}
