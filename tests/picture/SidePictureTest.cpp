// The picture kept beside its document (NAME.crd.png): its place in axis
// units, its locked and hidden state, a reader that refuses every damaged
// or foreign file, and a save of document and picture that replaces both
// or neither.
#include "picture/SidePicture.h"

#include "model/NumberText.h"
#include "document/FileIObas.h"
#include "picture/PictureFile.h"
#include "platform/AtomicFile.h"
#include "platform/PngWriter.h"
#include "support/FailingTarget.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QBuffer>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

#include <sys/stat.h>

namespace {

QImage Picture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 7 & 255, y * 5 & 255, (x + y) & 255));
    return img;
}

// Noise, which no compression makes smaller.
QImage Noise(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    quint32 seed = 17;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    return img;
}

SidePicture::State SomeState() {
    SidePicture::State s;
    s.image = Picture(40, 30);
    s.place = {-12.5, 30.25, 20, 15.5};
    s.locked = true;
    s.hidden = false;
    return s;
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A PNG of the picture with the texts given, as another program (or a
// damaged file) may hold them.
QByteArray WithTexts(const QList<PngWriter::Text>& texts) { return PngWriter::Encode(Picture(8, 6), texts); }

QList<PngWriter::Text> SoundTexts() {
    return {{"Dotwise.Left", "-12.5"}, {"Dotwise.Top", "30.25"}, {"Dotwise.Width", "20"},
            {"Dotwise.Height", "15.5"}, {"Dotwise.Locked", "1"},  {"Dotwise.Hidden", "0"}};
}

}  // namespace

TEST(SidePicture, NameBesideTheDocument) {
    EXPECT_EQ(SidePicture::PathFor(QStringLiteral("/tmp/pic.crd")), QStringLiteral("/tmp/pic.crd.png"));
    EXPECT_EQ(SidePicture::PathFor(QStringLiteral("PIC.CRD.crd")), QStringLiteral("PIC.CRD.crd.png"));
}

TEST(SidePicture, PlaceInAxisUnitsFollowsTheGridSize) {
    const AxisRange axis;  // -50 to 50
    // 540 x 440: 5 pixels per x unit, 4 per y unit, the grid's corner at (20, 20).
    const auto place = SidePicture::AxisPlace(QRect(20, 20, 100, 80), axis, QSize(540, 440));
    ASSERT_TRUE(place);
    EXPECT_EQ(*place, (SidePicture::Place{-50, 50, 20, 20}));
    EXPECT_EQ(SidePicture::PixelPlace(*place, axis, QSize(540, 440)), QRect(20, 20, 100, 80));
    // In a window twice as large it covers the same units: twice the pixels.
    EXPECT_EQ(SidePicture::PixelPlace(*place, axis, QSize(1040, 840)), QRect(20, 20, 200, 160));
    // Another axis: the same units lie elsewhere.
    AxisRange quarter;
    quarter.Xmin = -100, quarter.Xmax = 0, quarter.Ymin = 0, quarter.Ymax = 100;
    EXPECT_EQ(SidePicture::PixelPlace(*place, quarter, QSize(540, 440)), QRect(270, 220, 100, 80));

    // Every box a user can make comes back to the pixel, at odd sizes and places too.
    for (const QRect& box : {QRect(-37, 411, 1, 1), QRect(123, -9, 517, 333), QRect(0, 0, 2000, 1500)}) {
        for (const QSize outer : {QSize(540, 440), QSize(1317, 911)}) {
            const auto p = SidePicture::AxisPlace(box, axis, outer);
            ASSERT_TRUE(p);
            // Through the file's texts, as Save and Open take it.
            SidePicture::Place read;
            ASSERT_TRUE(ParseNumber(NumberText(p->left), read.left));
            ASSERT_TRUE(ParseNumber(NumberText(p->top), read.top));
            ASSERT_TRUE(ParseNumber(NumberText(p->width), read.width));
            ASSERT_TRUE(ParseNumber(NumberText(p->height), read.height));
            EXPECT_EQ(SidePicture::PixelPlace(read, axis, outer), box);
        }
    }

    // No scale, no place.
    AxisRange flat;
    flat.Xmin = flat.Xmax = 3;
    EXPECT_FALSE(SidePicture::AxisPlace(QRect(0, 0, 5, 5), flat, QSize(540, 440)));
    EXPECT_FALSE(SidePicture::PixelPlace({0, 0, 1, 1}, flat, QSize(540, 440)));
    // A place far beyond the grid asks for no giant picture box.
    const auto far = SidePicture::PixelPlace({-50, 50, 900000, 900000}, axis, QSize(540, 440));
    ASSERT_TRUE(far);
    EXPECT_EQ(*far, QRect(20, 20, 4 * 540, 4 * 440));
    EXPECT_EQ(SidePicture::PixelPlace({999999, -999999, 1e-9, 1e-9}, axis, QSize(540, 440)),
              QRect(4 * 540, 4 * 440, 1, 1));
}

TEST(SidePicture, WhatIsWrittenReadsBack) {
    struct Case {
        bool locked, hidden, hiddenRead;
    } cases[] = {{false, false, false}, {true, false, false}, {true, true, true}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "locked " << c.locked << " hidden " << c.hidden);
        SidePicture::State s = SomeState();
        s.locked = c.locked;
        s.hidden = c.hidden;
        const QByteArray bytes = SidePicture::Encode(s);
        ASSERT_FALSE(bytes.isEmpty());
        // A PNG any viewer shows: the picture at full size.
        EXPECT_EQ(PictureFile::ReadBytes(bytes), s.image);
        const SidePicture::ReadResult r = SidePicture::Decode(bytes);
        ASSERT_EQ(r.outcome, SidePicture::Outcome::Read);
        EXPECT_EQ(r.state.image, s.image);
        EXPECT_EQ(r.state.place, s.place);
        EXPECT_EQ(r.state.locked, c.locked);
        EXPECT_EQ(r.state.hidden, c.hiddenRead);
    }
    // Nothing to write without a picture or a place.
    SidePicture::State none = SomeState();
    none.image = QImage();
    EXPECT_TRUE(SidePicture::Encode(none).isEmpty());
    SidePicture::State flat = SomeState();
    flat.place.width = 0;
    EXPECT_TRUE(SidePicture::Encode(flat).isEmpty());
    flat.place.width = NAN;
    EXPECT_TRUE(SidePicture::Encode(flat).isEmpty());
}

TEST(SidePicture, DamagedOrForeignFilesAreRefused) {
    const QByteArray sound = WithTexts(SoundTexts());
    ASSERT_EQ(SidePicture::Decode(sound).outcome, SidePicture::Outcome::Read);

    // The sound texts with one of them changed (an empty value: left out).
    const auto changed = [](const char* key, const QByteArray& value) {
        QList<PngWriter::Text> texts;
        for (const auto& t : SoundTexts())
            if (t.first != key) texts.append(t);
            else if (!value.isEmpty()) texts.append({t.first, value});
        return WithTexts(texts);
    };
    QByteArray badPixels = sound;
    badPixels[badPixels.indexOf("IDAT") + 6] ^= 0x40;  // the picture data's CRC no longer matches
    QByteArray badText = sound;
    badText[badText.indexOf("-12.5")] = '+';  // that text chunk's CRC no longer matches

    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"a plain PNG", PngWriter::Encode(Picture(8, 6))},
        {"a JPEG with the PNG's name", FileBytesOf(TestDataPath(QStringLiteral("pictures/intact.jpg")))},
        {"cut short", sound.first(sound.size() - 20)},
        {"the picture data damaged", badPixels},
        {"a text damaged", badText},
        {"no left", changed("Dotwise.Left", "")},
        {"no hidden flag", changed("Dotwise.Hidden", "")},
        {"a left that is no number", changed("Dotwise.Left", "left")},
        {"an exponent", changed("Dotwise.Top", "1e3")},
        {"a blank in the number", changed("Dotwise.Top", " 3")},
        {"not a number", changed("Dotwise.Left", "nan")},
        {"beyond a million units", changed("Dotwise.Left", "1000001")},
        {"no width", changed("Dotwise.Width", "0")},
        {"a negative height", changed("Dotwise.Height", "-2")},
        {"a flag of 2", changed("Dotwise.Locked", "2")},
        {"a flag in words", changed("Dotwise.Hidden", "yes")},
        {"a very long number", changed("Dotwise.Width", QByteArray(70, '1'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SidePicture::Decode(c.bytes).outcome, SidePicture::Outcome::Damaged);
    }
    // A picture of another program's kind of PNG texts besides ours is ours all the same.
    QList<PngWriter::Text> more = SoundTexts();
    more.prepend({"Software", "another program"});
    EXPECT_EQ(SidePicture::Decode(WithTexts(more)).outcome, SidePicture::Outcome::Read);
}

TEST(SidePicture, ReadFromAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(SidePicture::Read(dir.filePath(QStringLiteral("none.crd.png"))).outcome, SidePicture::Outcome::Missing);
    EXPECT_EQ(SidePicture::Read(QString()).outcome, SidePicture::Outcome::Missing);

    const QString path = dir.filePath(QStringLiteral("pic.crd.png"));
    Put(path, SidePicture::Encode(SomeState()));
    const SidePicture::ReadResult r = SidePicture::Read(path);
    ASSERT_EQ(r.outcome, SidePicture::Outcome::Read);
    EXPECT_EQ(r.state.place, SomeState().place);
    EXPECT_TRUE(SidePicture::IsSidePicture(path));

    // Not a regular file, empty, larger than any picture file, changing while read.
    const QString folder = dir.filePath(QStringLiteral("folder.crd.png"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = dir.filePath(QStringLiteral("pipe.crd.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString empty = dir.filePath(QStringLiteral("empty.crd.png"));
    Put(empty, QByteArray());
    const QString vast = dir.filePath(QStringLiteral("vast.crd.png"));
    Put(vast, SidePicture::Encode(SomeState()));
    ASSERT_TRUE(QFile::resize(vast, PictureFile::MaxFileBytes + 1));
    const QString dangling = dir.filePath(QStringLiteral("dangling.crd.png"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dangling));
    for (const QString& p : {folder, pipe, empty, vast, dangling}) {
        SCOPED_TRACE(p.toStdString());
        EXPECT_EQ(SidePicture::Read(p).outcome, SidePicture::Outcome::Damaged);
        EXPECT_FALSE(SidePicture::IsSidePicture(p));
    }
    const QString shrinking = dir.filePath(QStringLiteral("shrinking.crd.png"));
    Put(shrinking, SidePicture::Encode(SomeState()));
    PictureFile::SetBeforeReadHook([&](const QString& p) {
        if (p == shrinking) QFile::resize(p, 100);
    });
    EXPECT_EQ(SidePicture::Read(shrinking).outcome, SidePicture::Outcome::Damaged);
    PictureFile::SetBeforeReadHook({});

    // A user's own PNG is no side picture.
    const QString own = dir.filePath(QStringLiteral("own.png"));
    Put(own, PngWriter::Encode(Picture(4, 4)));
    EXPECT_FALSE(SidePicture::IsSidePicture(own));
    EXPECT_FALSE(SidePicture::IsSidePicture(dir.filePath(QStringLiteral("none.png"))));
}

// ---- Saving document and picture together ---------------------------------

TEST(SaveWithPicture, BothFilesAreReplacedTogether) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString crd = dir.filePath(QStringLiteral("pic.crd"));
    const QString png = SidePicture::PathFor(crd);
    Put(crd, "old document");
    Put(png, "old picture");
    const QByteArray picture = SidePicture::Encode(SomeState());
    QString error, failed;
    ASSERT_TRUE(FileIObas::WriteFilesAtomically({{png, picture}, {crd, "new document"}}, &error, &failed))
        << error.toStdString();
    EXPECT_EQ(FileBytesOf(crd), "new document");
    EXPECT_EQ(FileBytesOf(png), picture);
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("pic.crd"), QStringLiteral("pic.crd.png")}));
}

class FailedPictureSave : public ::testing::TestWithParam<FailingTargetKind> {};

TEST_P(FailedPictureSave, KeepsBothOldFiles) {
    // The picture is larger than anything a full disk still takes.
    SidePicture::State big = SomeState();
    big.image = Noise(200, 150);
    const QByteArray picture = SidePicture::Encode(big);
    ASSERT_GT(picture.size(), 64 * 1024);
    FailingTarget target(GetParam(), QStringLiteral("pic.crd.png"), "old picture",
                         {{QStringLiteral("pic.crd"), "old document"}});
    if (!target.SkipReason().isEmpty()) GTEST_SKIP() << target.SkipReason().toStdString();
    const QString png = target.Path();
    const QString crd = png.chopped(4);
    QString error, failed;
    EXPECT_FALSE(FileIObas::WriteFilesAtomically({{png, picture}, {crd, "new document"}}, &error, &failed));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(failed, png);
    EXPECT_EQ(target.Changes(), "");
}

INSTANTIATE_TEST_SUITE_P(Targets, FailedPictureSave, ::testing::ValuesIn(AllFailingTargets),
                         FailingTargetParamName);

namespace {
// Runs a routine at each data flush of a write.
class FlushHook final : public AtomicFile::Syncs {
public:
    explicit FlushHook(std::function<void(int)> hook) : m_hook(std::move(hook)) { Install(this); }
    ~FlushHook() override { Install(nullptr); }
    bool SyncFile(int fd) override {
        m_hook(++m_count);
        return Syncs::SyncFile(fd);
    }

private:
    std::function<void(int)> m_hook;
    int m_count = 0;
};
}  // namespace

TEST(SaveWithPicture, ARenameRefusedHalfWayPutsThePictureBack) {
    // The document's name becomes a folder after both new files are ready,
    // so its rename fails after the picture's has been made: an old picture
    // comes back, a new one is taken away again, and no new file is left.
    for (const bool oldPicture : {true, false}) {
        SCOPED_TRACE(oldPicture ? "an old picture" : "no picture before");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString crd = dir.filePath(QStringLiteral("pic.crd"));
        const QString png = SidePicture::PathFor(crd);
        if (oldPicture) Put(png, "old picture");
        QString error, failed;
        {
            FlushHook hook([&](int flush) {
                if (flush == 2) {
                    ASSERT_TRUE(QDir().mkdir(crd));
                }
            });
            EXPECT_FALSE(FileIObas::WriteFilesAtomically({{png, SidePicture::Encode(SomeState())}, {crd, "doc"}},
                                                         &error, &failed));
        }
        EXPECT_EQ(failed, crd);
        EXPECT_TRUE(QFileInfo(crd).isDir());
        QStringList left{QStringLiteral("pic.crd")};
        if (oldPicture) {
            EXPECT_EQ(FileBytesOf(png), "old picture");
            left << QStringLiteral("pic.crd.png");
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  left);
    }
}
