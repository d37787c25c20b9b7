#include "picture/PictureFile.h"

#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QString Fixture(const char* name) { return TestDataPath(QStringLiteral("pictures/") + QLatin1String(name)); }

// Runs a routine between the size check and the read for as long as it lives.
struct BeforeRead {
    explicit BeforeRead(std::function<void(const QString&)> hook) { PictureFile::SetBeforeReadHook(std::move(hook)); }
    ~BeforeRead() { PictureFile::SetBeforeReadHook({}); }
};
}  // namespace

TEST(PictureFile, DamagedAndForeignFilesGiveNoPicture) {
    const char* files[] = {
        "empty.jpg",      // zero bytes
        "text.jpg",       // text with a picture's name
        "icon.bmp",       // an icon: not one of the program's kinds
        "drawing.png",    // an SVG drawing: not one of them either
        "truncated.jpg",  // cut inside the scan data; the decoder would fill in grey
        "badlzw.gif",     // an LZW code that is not defined yet
        "truncated.gif",  // ends inside the picture data
        "huge.bmp",       // claims 50000 x 50000 pixels
        "negheight.bmp",  // a height with no positive value
        "truncated.bmp",  // pixel rows missing
        "truncated.png",  // cut inside its picture data
        "noend.png",      // every pixel there, its closing chunk cut short
        "badcrc.png",     // the picture data's checksum does not match
        "truncated.webp", // cut in half
        "truncated.tif",  // its strip cut short
        "hugeclaim.png",  // claims 65535 x 65535 pixels
        "hugeclaim.webp", // claims 16383 x 16383 pixels
        "hugeclaim.tif",  // claims 100000 x 100000 pixels
        "no-such-file.bmp",
    };
    for (const char* name : files) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(PictureFile::Read(Fixture(name)).isNull());
    }
}

TEST(PictureFile, ReadsEveryKindByContent) {
    // The same 2 x 2 picture as a top-down BMP (negative height: its first
    // row stays at the top), a PNG, a lossless WebP and a TIFF, and as a GIF
    // whose last pixel is black; and a PNG with a BMP's name, read as the PNG
    // it is.
    const struct {
        const char* name;
        QRgb last;
    } kinds[] = {{"topdown.bmp", qRgb(255, 255, 255)}, {"good.png", qRgb(255, 255, 255)},
                 {"good.webp", qRgb(255, 255, 255)},   {"good.tif", qRgb(255, 255, 255)},
                 {"good.gif", qRgb(0, 0, 0)}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QImage read = PictureFile::Read(Fixture(kind.name));
        ASSERT_EQ(read.size(), QSize(2, 2));
        EXPECT_EQ(read.format(), QImage::Format_RGB32);
        EXPECT_EQ(read.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(read.pixel(1, 0), qRgb(0, 255, 0));
        EXPECT_EQ(read.pixel(0, 1), qRgb(0, 0, 255));
        EXPECT_EQ(read.pixel(1, 1), kind.last);
    }
    const QImage misnamedPng = PictureFile::Read(Fixture("png.bmp"));
    ASSERT_EQ(misnamedPng.size(), QSize(3, 2));
    EXPECT_EQ(misnamedPng.pixel(2, 1), qRgb(255, 0, 0));

    EXPECT_EQ(PictureFile::Read(Fixture("intact.jpg")).size(), QSize(48, 32));

    // A JPEG with a GIF's name is still read as the JPEG it is.
    QTemporaryDir dir;
    const QString misnamed = dir.filePath(QStringLiteral("photo.gif"));
    ASSERT_TRUE(QFile::copy(Fixture("intact.jpg"), misnamed));
    EXPECT_EQ(PictureFile::Read(misnamed).size(), QSize(48, 32));
}

TEST(PictureFile, TransparentPixelsComeOutWhite) {
    for (const char* name : {"clear.gif", "clear.png"}) {
        SCOPED_TRACE(name);
        const QImage read = PictureFile::Read(Fixture(name));
        ASSERT_EQ(read.size(), QSize(2, 2));
        EXPECT_EQ(read.format(), QImage::Format_RGB32);
        EXPECT_EQ(read.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(read.pixel(1, 0), qRgb(0, 0, 255));
        EXPECT_EQ(read.pixel(0, 1), qRgb(0, 0, 255));
        EXPECT_EQ(read.pixel(1, 1), qRgb(255, 255, 255));
    }
}

namespace {
QByteArray Encoded(const QImage& image, const char* format, int quality = -1, int compression = -1) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) writer.setQuality(quality);
    if (compression >= 0) writer.setCompression(compression);
    EXPECT_TRUE(writer.write(image)) << format;
    return buffer.data();
}

QImage Noise(int w, int h, quint32 seed) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    return img;
}
}  // namespace

TEST(PictureFile, EveryShorterCutOfAPngWebpOrTiffGivesNoPicture) {
    // Pictures as other programs write them (the TIFF's directory after its
    // strips, an LZW TIFF, lossy and lossless WebP, an interlaced-free PNG)
    // and the fixtures (a TIFF's directory before its strip).
    const QImage picture = Noise(24, 16, 5);
    struct Kind {
        const char* what;
        QByteArray bytes;
    } kinds[] = {
        {"PNG", Encoded(picture, "png")},
        {"lossy WebP", Encoded(picture, "webp", 80)},
        {"lossless WebP", Encoded(picture, "webp", 100)},
        {"TIFF", Encoded(picture, "tiff")},
        {"LZW TIFF", Encoded(picture, "tiff", -1, 1)},
        {"good.tif", WholeFile(Fixture("good.tif"))},
        {"good.png", WholeFile(Fixture("good.png"))},
        {"good.webp", WholeFile(Fixture("good.webp"))},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        ASSERT_FALSE(kind.bytes.isEmpty());
        const QImage whole = PictureFile::ReadBytes(kind.bytes);
        ASSERT_FALSE(whole.isNull());
        // A lossless kind gives the very pixels.
        if (QByteArrayView(kind.what) != "lossy WebP" && whole.size() == picture.size()) {
            EXPECT_EQ(whole, picture);
        }
        for (qsizetype n = 0; n < kind.bytes.size(); ++n)
            ASSERT_TRUE(PictureFile::ReadBytes(kind.bytes.first(n)).isNull()) << "cut to " << n;
        // Bytes after the picture are not part of it.
        EXPECT_EQ(PictureFile::ReadBytes(kind.bytes + QByteArray(1000, 'x')), whole);
    }
}

TEST(PictureFile, PngAndWebpLengths) {
    const QByteArray png = WholeFile(Fixture("good.png"));
    ASSERT_FALSE(png.isEmpty());
    EXPECT_EQ(PictureFile::PngLength(png), png.size());
    EXPECT_EQ(PictureFile::PngLength(png + "more"), png.size());
    for (qsizetype n = 0; n < png.size(); ++n) EXPECT_EQ(PictureFile::PngLength(png.first(n)), -1) << n;

    const QByteArray sig("\x89PNG\r\n\x1a\n", 8);
    const auto chunk = [](const char* type, const QByteArray& body) {
        QByteArray c;
        for (int shift : {24, 16, 8, 0}) c += char(quint32(body.size()) >> shift);
        c += type;
        c += body;
        c += QByteArray(4, '\0');  // CRCs are the decoder's business here
        return c;
    };
    const QByteArray ihdr = chunk("IHDR", QByteArray(13, '\1'));
    const QByteArray idat = chunk("IDAT", QByteArray("zz"));
    const QByteArray iend = chunk("IEND", QByteArray());
    struct Case {
        const char* what;
        QByteArray bytes;
        qsizetype length;
    } cases[] = {
        {"the smallest sound order", sig + ihdr + idat + iend, 8 + 25 + 14 + 12},
        {"a text chunk between", sig + ihdr + chunk("tEXt", QByteArray("a\0b", 3)) + idat + iend, 8 + 25 + 15 + 14 + 12},
        {"no IDAT before IEND", sig + ihdr + iend, -1},
        {"IDAT before IHDR", sig + idat + ihdr + iend, -1},
        {"a short IHDR", sig + chunk("IHDR", QByteArray(12, '\1')) + idat + iend, -1},
        {"a type that is no letters", sig + ihdr + chunk("ID4T", "zz") + idat + iend, -1},
        {"a length past the end", sig + ihdr + QByteArray("\x7f\xff\xff\xffIDAT", 8) + iend, -1},
        {"a length over 2^31 - 1", sig + ihdr + QByteArray("\xff\xff\xff\xffIDAT", 8) + iend, -1},
        {"no signature", ihdr + idat + iend, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PictureFile::PngLength(c.bytes), c.length);
    }

    const QByteArray webp = WholeFile(Fixture("good.webp"));
    ASSERT_FALSE(webp.isEmpty());
    EXPECT_EQ(PictureFile::WebpLength(webp), webp.size());
    EXPECT_EQ(PictureFile::WebpLength(webp + "more"), webp.size());
    for (qsizetype n = 0; n < webp.size(); ++n) EXPECT_EQ(PictureFile::WebpLength(webp.first(n)), -1) << n;
    QByteArray grown = webp;
    grown[4] = char(uchar(grown[4]) + 2);  // the container claims two bytes more than there are
    EXPECT_EQ(PictureFile::WebpLength(grown), -1);
    QByteArray other = webp;
    other.replace(12, 4, "JUNK");  // the first chunk is no picture's
    EXPECT_EQ(PictureFile::WebpLength(other), -1);
}

TEST(PictureFile, PngTextsAreTakenOnlyWithTheirChecksums) {
    QImage image = Noise(4, 3, 9);
    image.setText(QStringLiteral("Alpha"), QStringLiteral("one"));
    image.setText(QStringLiteral("Beta"), QStringLiteral("two words"));
    const QByteArray png = Encoded(image, "png");
    const auto texts = PictureFile::PngTexts(png);
    const QList<std::pair<QByteArray, QByteArray>> expected{{"Alpha", "one"}, {"Beta", "two words"}};
    EXPECT_EQ(texts, expected);
    // A text whose checksum does not match is left out; the rest stays.
    QByteArray damaged = png;
    const qsizetype at = damaged.indexOf("two words");
    ASSERT_GT(at, 0);
    damaged[at] = 'T';
    EXPECT_EQ(PictureFile::PngTexts(damaged), (QList<std::pair<QByteArray, QByteArray>>{{"Alpha", "one"}}));
    // Nothing from a PNG cut short or from another kind.
    EXPECT_TRUE(PictureFile::PngTexts(png.first(png.size() - 1)).isEmpty());
    EXPECT_TRUE(PictureFile::PngTexts(WholeFile(Fixture("intact.jpg"))).isEmpty());
}

// What the process writes to standard error while a routine runs.
QByteArray StandardErrorOf(const std::function<void()>& run) {
    std::fflush(stderr);
    char name[] = "/tmp/dotwise-stderr-XXXXXX";
    const int file = ::mkstemp(name);
    if (file < 0) return "no temporary file";
    ::unlink(name);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    run();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    QByteArray written;
    char buffer[4096];
    ::lseek(file, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(file, buffer, sizeof buffer)) > 0;) written.append(buffer, n);
    ::close(file);
    return written;
}

// The toolkit's messages while a routine runs.
struct ToolkitMessages {
    ToolkitMessages() {
        Collected().clear();
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            Collected() << m;
        });
    }
    ~ToolkitMessages() { qInstallMessageHandler(m_previous); }
    static QStringList& Collected() {
        static QStringList messages;
        return messages;
    }

private:
    QtMessageHandler m_previous = nullptr;
};

// A damaged picture is refused without a line of its decoder's own on
// standard error, where the command line's one line per file would be mixed
// with it: what the decoders have to say goes through the toolkit's message
// handler (which the command line leaves out), or is never said, for a PNG
// refused before it is decoded. A checksum that does not match in a chunk the
// picture does not need only leaves that chunk out, as the decoder does.
TEST(PictureFile, DamagedPicturesWriteNothingToStandardError) {
    QImage image = Noise(6, 5, 3);
    image.setText(QStringLiteral("Note"), QStringLiteral("kept"));
    const QByteArray png = Encoded(image, "png");
    const QImage sound = PictureFile::ReadBytes(png);
    ASSERT_FALSE(sound.isNull());
    const auto broken = [&](const char* type) {
        QByteArray b = png;
        const qsizetype at = b.indexOf(type);
        if (at > 0) b[at + 4] = char(uchar(b[at + 4]) ^ 0x40);  // the chunk's first data byte
        return b;
    };
    const struct {
        const char* what;
        QByteArray bytes;
        bool refused;
        const char* told;  // what the toolkit's messages say, if anything
    } cases[] = {
        {"the PNG whose picture data's checksum does not match", WholeFile(Fixture("badcrc.png")), true, nullptr},
        {"PNG picture data changed", broken("IDAT"), true, nullptr},
        {"a PNG header changed", broken("IHDR"), true, nullptr},
        {"a PNG text changed", broken("tEXt"), false, nullptr},
        {"a PNG header of width 0", PngWithHeader(0, 20), true, nullptr},
        {"a PNG header wider than its decoder takes", PngWithHeader(2000000, 1, 8, 0), true, nullptr},
        {"a PNG header of a bit depth its colour type has not", PngWithHeader(20, 20, 4, 2), true, nullptr},
        {"a PNG header of an unknown interlacing",
         PngSignatureBytes() + PngChunk("IHDR", QByteArray("\0\0\0\x14\0\0\0\x14\x08\x02\0\0\x07", 13)) +
             PngSomeIdat() + PngChunk("IEND", {}),
         true, nullptr},
        {"a TIFF whose strip is cut short", WholeFile(Fixture("truncated.tif")), true, "TIFF"},
        {"a TIFF that claims 100000 x 100000 pixels", WholeFile(Fixture("hugeclaim.tif")), true, nullptr},
        {"a PNG whose picture data ends before its rows",
         PngSignatureBytes() + PngIhdr(20, 40) + PngSomeIdat() + PngChunk("IEND", {}), true, nullptr},
        {"a PNG whose picture data does not inflate",
         PngSignatureBytes() + PngIhdr(20, 20) + PngChunk("IDAT", QByteArray("\x78\x9c\xff\xff\xff\xff", 6)) +
             PngChunk("IEND", {}),
         true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.isEmpty());
        QImage read;
        QStringList told;
        const QByteArray said = StandardErrorOf([&] {
            const ToolkitMessages messages;
            read = PictureFile::ReadBytes(c.bytes);
            told = ToolkitMessages::Collected();
        });
        EXPECT_EQ(read.isNull(), c.refused);
        if (!c.refused) {
            EXPECT_EQ(read, sound);
        }
        EXPECT_TRUE(said.isEmpty()) << said.constData();
        if (c.told) {
            EXPECT_TRUE(told.join(QLatin1Char('\n')).contains(QLatin1String(c.told))) << told.join(QLatin1Char('\n')).toStdString();
        }
    }
    EXPECT_TRUE(PictureFile::PngCriticalChunksSound(png));
    EXPECT_TRUE(PictureFile::PngCriticalChunksSound(broken("tEXt")));
    EXPECT_FALSE(PictureFile::PngCriticalChunksSound(broken("IDAT")));
    EXPECT_FALSE(PictureFile::PngCriticalChunksSound(png.first(png.size() - 1)));
}

// A JPEG with an Exif orientation, as a camera held upright writes it: the
// picture is stored on its side and read the way up it goes.
QByteArray WithOrientation(const QByteArray& jpeg, quint16 orientation) {
    // An Exif block (little-endian TIFF) with one entry, Orientation (0x0112), right after SOI.
    QByteArray tiff("II*\0\x08\0\0\0\x01\0", 10);
    const char entry[12] = {'\x12', '\x01', '\x03', '\0', '\x01', '\0', '\0', '\0',
                            char(orientation & 0xFF), char(orientation >> 8), '\0', '\0'};
    tiff.append(entry, 12);
    tiff.append(QByteArray(4, '\0'));  // no next directory
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment += char((app1.size() + 2) >> 8);
    segment += char((app1.size() + 2) & 0xFF);
    return jpeg.first(2) + segment + app1 + jpeg.sliced(2);
}

TEST(PictureFile, APhotoStoredOnItsSideIsReadTheWayUpItWasTaken) {
    // 60 x 40, black in the top left quarter.
    QImage stored(60, 40, QImage::Format_RGB32);
    stored.fill(Qt::white);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) stored.setPixel(x, y, qRgb(0, 0, 0));
    const QByteArray jpeg = Encoded(stored, "jpeg", 95);
    const struct {
        quint16 orientation;
        QSize size;
        QPoint black;  // the middle of the black quarter as the picture is read
        QPoint white;
    } cases[] = {
        {1, {60, 40}, {15, 10}, {45, 30}},  // as stored
        {3, {60, 40}, {45, 30}, {15, 10}},  // upside down
        {6, {40, 60}, {30, 15}, {10, 45}},  // turned a quarter clockwise to be upright
        {8, {40, 60}, {10, 45}, {30, 15}},  // a quarter the other way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const QImage read = PictureFile::ReadBytes(WithOrientation(jpeg, c.orientation));
        ASSERT_EQ(read.size(), c.size);
        EXPECT_LT(qGray(read.pixel(c.black)), 40);
        EXPECT_GT(qGray(read.pixel(c.white)), 215);
    }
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

TEST(PictureFile, AFileThatChangesWhileItIsReadGivesNoPicture) {
    // Pictures large enough that their decoders read far past the first
    // pages: a BMP (decoded straight from the file) and a JPEG (read into
    // memory first).
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage big(1500, 1000, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) big.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    struct Kind {
        const char* format;
        QString path;
    } kinds[] = {{"BMP", dir.filePath(QStringLiteral("big.bmp"))},
                 {"JPEG", dir.filePath(QStringLiteral("big.jpg"))},
                 {"PNG", dir.filePath(QStringLiteral("big.png"))},
                 {"TIFF", dir.filePath(QStringLiteral("big.tif"))}};
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.format);
        ASSERT_TRUE(big.save(kind.path, kind.format, 95));
        const QByteArray sound = WholeFile(kind.path);
        ASSERT_GT(sound.size(), 1024 * 1024);
        const QImage expected = PictureFile::Read(kind.path);
        ASSERT_EQ(expected.size(), big.size());

        struct Case {
            const char* what;
            std::function<void(const QString&)> change;
        } cases[] = {
            {"cut to its header", [](const QString& p) { QFile::resize(p, 100); }},
            {"cut to half", [&](const QString& p) { QFile::resize(p, sound.size() / 2); }},
            {"emptied", [](const QString& p) { QFile::resize(p, 0); }},
            {"grown", [](const QString& p) {
                 QFile f(p);
                 ASSERT_TRUE(f.open(QIODevice::Append));
                 f.write("more bytes");
             }},
            {"written over with other bytes", [&](const QString& p) {
                 QByteArray other = sound;
                 other[other.size() / 2] = char(other[other.size() / 2] ^ 1);
                 QFile f(p);
                 ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                 f.write(other);
                 f.setFileTime(QFileInfo(p).lastModified().addSecs(-10), QFileDevice::FileModificationTime);
             }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            {
                QFile f(kind.path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                ASSERT_EQ(f.write(sound), sound.size());
            }
            int calls = 0;
            BeforeRead hook([&](const QString& p) {
                ++calls;
                c.change(p);
            });
            EXPECT_TRUE(PictureFile::Read(kind.path).isNull());
            EXPECT_EQ(calls, 1);
        }
        // Left alone, the same file reads.
        {
            QFile f(kind.path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(sound), sound.size());
        }
        EXPECT_EQ(PictureFile::Read(kind.path), expected);
    }
    EXPECT_EQ(PictureFile::Read(kinds[0].path), big);
}

TEST(PictureFile, FilesLargerThanTheLimitAreNotRead) {
    // A sound JPEG followed by zeros (a sparse file: nothing is written).
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray jpeg = WholeFile(Fixture("intact.jpg"));
    struct Case {
        qint64 size;
        bool read;
    } cases[] = {
        {PictureFile::MaxFileBytes, true},
        {PictureFile::MaxFileBytes + 1, false},
        {20LL * 1000 * 1000 * 1000, false},  // 20 GB
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QString path = dir.filePath(QStringLiteral("padded.jpg"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(jpeg), jpeg.size());
            ASSERT_TRUE(f.resize(c.size));
        }
        int reads = 0;
        BeforeRead hook([&](const QString&) { ++reads; });
        const QImage read = PictureFile::Read(path);
        EXPECT_EQ(read.isNull(), !c.read);
        if (c.read) {
            EXPECT_EQ(read.size(), QSize(48, 32));
        }
        EXPECT_EQ(reads, c.read ? 1 : 0);  // refused on its size alone
        QFile::remove(path);
    }
}

TEST(PictureFile, AJpegEndsAtItsEndOfImageMarker) {
    const QByteArray intact = WholeFile(Fixture("intact.jpg"));
    ASSERT_FALSE(intact.isEmpty());
    EXPECT_EQ(PictureFile::JpegLength(intact), intact.size());
    // Every shorter cut is found out.
    for (qsizetype n = 0; n < intact.size(); ++n) EXPECT_EQ(PictureFile::JpegLength(intact.first(n)), -1) << n;

    // What follows the end is never looked at, even bytes that look like
    // the start of another scan, and the decoder does not get it either.
    const QByteArray followed[] = {
        intact + QByteArray("\xFF\xDA\x00\x08 not a scan", 16),
        intact + QByteArray(8 * 1024 * 1024, '\0'),
        intact + intact.first(intact.size() / 2),
    };
    for (const QByteArray& bytes : followed) {
        EXPECT_EQ(PictureFile::JpegLength(bytes), intact.size());
        EXPECT_EQ(PictureFile::ReadBytes(bytes).size(), QSize(48, 32));
    }

    // A progressive JPEG: several scans before the end.
    QImage gradient(64, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) gradient.setPixel(x, y, qRgb(x * 4, y * 6, 128));
    QBuffer progressive;
    progressive.open(QIODevice::WriteOnly);
    QImageWriter writer(&progressive, "jpeg");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(gradient));
    const QByteArray p = progressive.data();
    ASSERT_GT(p.count(QByteArrayView("\xFF\xDA", 2)), 1);
    EXPECT_EQ(PictureFile::JpegLength(p), p.size());
    EXPECT_EQ(PictureFile::ReadBytes(p).size(), QSize(64, 40));

    // The markers inside and between segments, on made-up bytes.
    const QByteArray soi("\xFF\xD8", 2), eoi("\xFF\xD9", 2);
    const QByteArray sos("\xFF\xDA\x00\x03\x01", 5);  // start of scan with a one-byte header
    const QByteArray app("\xFF\xE1\x00\x0A", 4);         // a segment of 8 bytes follows
    struct Case {
        const char* what;
        QByteArray bytes;
        qsizetype length;
    } cases[] = {
        {"stuffed zero and restart in the scan", soi + sos + QByteArray("\x12\xFF\x00\x34\xFF\xD3\x56", 7) + eoi, 16},
        {"fill bytes before the end", soi + sos + QByteArray("\x12\xFF\xFF\xFF", 4) + eoi, 13},
        {"stray bytes between segments", soi + QByteArray("junk", 4) + sos + eoi, 13},
        {"a segment holding end and scan markers", soi + app + QByteArray("\xFF\xDA\xFF\xD9\xFF\xD9\x00\x00", 8) + sos + eoi, 21},
        {"no scan before the end", soi + app + QByteArray(8, '\0') + eoi, -1},
        {"no end after the scan", soi + sos + QByteArray("\x12\x34\xFF\x00", 4), -1},
        {"a segment longer than the file", soi + QByteArray("\xFF\xE1\x7F\xFF", 4) + sos + eoi, -1},
        {"a segment length below 2", soi + QByteArray("\xFF\xE1\x00\x01", 4) + sos + eoi, -1},
        {"no start of image", sos + eoi, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PictureFile::JpegLength(c.bytes), c.length);
        EXPECT_EQ(PictureFile::JpegComplete(c.bytes), c.length > 0);
    }
}

// Why a file gave no picture: a picture whose header is sound but whose
// pixels would pass the decode limit is too large, not damaged.
TEST(PictureFile, APictureTooLargeToDecodeIsToldFromOneThatIsDamaged) {
    using PictureFile::Refusal;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* what;
        QByteArray bytes;
        Refusal why;
    } cases[] = {
        {"a sound PNG", PngWithHeader(20, 20), Refusal::None},
        {"16-bit grey and alpha, 6000 x 6000 (8 bytes a pixel: 288 MB)", PngWithHeader(6000, 6000, 16, 4), Refusal::TooLarge},
        {"16-bit RGB, 6000 x 6000", PngWithHeader(6000, 6000, 16, 2), Refusal::TooLarge},
        {"RGB, 9000 x 9000 (81 megapixels)", PngWithHeader(9000, 9000), Refusal::TooLarge},
        {"a PNG claiming 65535 x 65535", WholeFile(Fixture("hugeclaim.png")), Refusal::TooLarge},
        {"a JPEG claiming 65500 x 65500", WholeFile(Fixture("hugeclaim.jpg")), Refusal::TooLarge},
        {"a WebP claiming 16383 x 16383", WholeFile(Fixture("hugeclaim.webp")), Refusal::TooLarge},
        {"16-bit grey, 8000 x 8000, within the limit but its data short", PngWithHeader(8000, 8000, 16, 0), Refusal::Damaged},
        {"a PNG cut inside its data", WholeFile(Fixture("truncated.png")), Refusal::Damaged},
        {"a PNG of width 0", PngWithHeader(0, 20), Refusal::Damaged},
        {"text", QByteArray("not a picture at all"), Refusal::Damaged},
        {"an empty file", QByteArray(), Refusal::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("picture"));
        ASSERT_TRUE(WriteWholeFile(path, c.bytes));
        Refusal fromFile = Refusal::Unreadable, fromBytes = Refusal::Unreadable;
        EXPECT_EQ(PictureFile::Read(path, &fromFile).isNull(), c.why != Refusal::None);
        EXPECT_EQ(fromFile, c.why);
        PictureFile::ReadBytes(c.bytes, &fromBytes);
        EXPECT_EQ(fromBytes, c.why);
    }
    Refusal missing = Refusal::None;
    EXPECT_TRUE(PictureFile::Read(dir.filePath(QStringLiteral("no-such-file.png")), &missing).isNull());
    EXPECT_EQ(missing, Refusal::Unreadable);
}

// The size a picture's header gives, read as a picture file is read and
// from its first bytes only: the size of every kind, nothing for what would
// be refused, at once for a named pipe, and a TIFF's directory wherever it
// lies. A text chunk claiming 2 GB after the header is never looked at.
TEST(PictureFile, TheHeaderSizeIsReadWithoutWaitingOrAllocatingWhatItClaims) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage picture = Noise(37, 23, 5);
    QByteArray bomb = PngSignatureBytes() + PngIhdr(100, 80);
    bomb += QByteArray("\x7f\xff\xff\xff", 4) + "tEXt" + QByteArray(150, 'x');
    // A TIFF whose directory comes after a large strip, past the bytes looked at.
    const QByteArray tiff = Encoded(Noise(700, 200, 9), "tiff", -1, 0);
    ASSERT_GT(tiff.size(), PictureFile::HeaderBytes);
    const struct {
        const char* name;
        QByteArray bytes;
        QSize size;
    } cases[] = {
        {"a.png", Encoded(picture, "png"), picture.size()},
        {"a.jpg", Encoded(picture, "jpeg"), picture.size()},
        {"a.gif", WholeFile(Fixture("good.gif")), QImage(Fixture("good.gif")).size()},
        {"a.bmp", Encoded(picture, "bmp"), picture.size()},
        {"a.webp", Encoded(picture, "webp"), picture.size()},
        {"large.tif", tiff, QSize(700, 200)},
        {"bomb.png", bomb, QSize(100, 80)},
        {"claim.png", WholeFile(Fixture("hugeclaim.png")), QSize(65535, 65535)},
        {"nowidth.png", PngWithHeader(0, 20), QSize()},
        {"badheader.png", PngWithHeader(20, 20, 3, 2), QSize()},
        {"text.png", QByteArray("no picture"), QSize()},
        {"empty.png", QByteArray(), QSize()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        ASSERT_TRUE(WriteWholeFile(path, c.bytes));
        EXPECT_EQ(PictureFile::HeaderSize(path), c.size);
        if (c.bytes.size() <= PictureFile::HeaderBytes) {
            EXPECT_EQ(PictureFile::HeaderSizeOf(c.bytes), c.size);
        }
    }
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("pipe.png")));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    EXPECT_EQ(PictureFile::HeaderSize(QFile::decodeName(pipe)), QSize());
    ASSERT_TRUE(QFile::link(QFile::decodeName(pipe), dir.filePath(QStringLiteral("link.png"))));
    EXPECT_EQ(PictureFile::HeaderSize(dir.filePath(QStringLiteral("link.png"))), QSize());
    EXPECT_EQ(PictureFile::HeaderSize(QStringLiteral("/dev/zero")), QSize());
    EXPECT_EQ(PictureFile::HeaderSize(dir.path()), QSize());
}
