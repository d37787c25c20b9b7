// The kept window place fitted to the screens there are at the next start,
// and the recent documents' list as the settings file keeps it.
#include "model/RecentPictures.h"
#include "model/WindowPlace.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Only the size is that of the inner area. The top-left corner goes into the place unchanged and
// is the frame's corner as well, as Outer reads it.
WindowPlace::Place At(QRect inner, QSize frame = QSize(0, 0)) {
    WindowPlace::Place p;
    p.topLeft = inner.topLeft();
    p.size = inner.size();
    p.frameExtra = frame;
    return p;
}

// The frame adds to width and height only: 790 x 563 inside with a frame of 10 x 37 gives 800 x
// 600 at the same corner.
QRect Outer(const WindowPlace::Place& p) { return QRect(p.topLeft, p.size + p.frameExtra); }

TEST(WindowPlaceTest, APlaceIsFittedToTheScreensOfTheNextStart) {
    // A primary screen with a panel at its top, and a second one to its right.
    const QList<QRect> two = {QRect(0, 30, 1920, 1050), QRect(1920, 0, 1280, 1024)};
    // Measured with the frame: a place that is too small is expected at exactly this outer size
    // with either frame below.
    const QSize minimum(559, 557);
    // Places and expected results are outer rectangles. On the second screen, which ends at 1920 +
    // 1280 = 3200, a window from 2800 to 3600 goes back by 400 to 2400. With that screen gone the
    // limit is 1920, so the left edge becomes 1920 - 800 = 1120. Larger than everything, it is cut
    // to the area around both screens, 3200 x 1080.
    const struct {
        const char* what;
        QList<QRect> screens;
        QRect outer;
        QRect expected;
    } cases[] = {
        {"inside the primary screen", two, QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        {"inside the second screen", two, QRect(2000, 50, 800, 600), QRect(2000, 50, 800, 600)},
        {"under the panel", two, QRect(100, 0, 800, 600), QRect(100, 30, 800, 600)},
        {"mostly on the second, past its right edge", two, QRect(2800, 100, 800, 600), QRect(2400, 100, 800, 600)},
        {"the second screen gone", {two[0]}, QRect(2000, 50, 800, 600), QRect(1120, 50, 800, 600)},
        {"on no screen at all", two, QRect(-5000, -5000, 800, 600), QRect(0, 30, 800, 600)},
        {"across both, larger than either", two, QRect(1000, 40, 2000, 900), QRect(1000, 40, 2000, 900)},
        {"larger than all of them", two, QRect(0, 0, 9000, 9000), QRect(0, 0, 3200, 1080)},
        {"below the smallest size", two, QRect(300, 300, 100, 100), QRect(300, 300, 559, 557)},
        {"no screens known", {}, QRect(300, 300, 100, 100), QRect(300, 300, 559, 557)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QSize frame : {QSize(0, 0), QSize(10, 37)}) {
            // The frame is taken off the size here and added again by Outer, so both frames share
            // one expected rectangle.
            const WindowPlace::Place kept = At(QRect(c.outer.topLeft(), c.outer.size() - frame), frame);
            const WindowPlace::Place fitted = WindowPlace::Fitted(kept, c.screens, minimum);
            EXPECT_EQ(Outer(fitted), c.expected);
            EXPECT_EQ(fitted.frameExtra, frame);
        }
    }
}

TEST(WindowPlaceTest, OnlyACompletePlaceIsReadBack) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Dotwise.ini"));
    EXPECT_FALSE(WindowPlace::Read(ini));  // the first run
    // A negative left edge is a valid place, as a window may stand partly off the screen; reading
    // must not refuse it.
    WindowPlace::Place p = At(QRect(-40, 12, 900, 700), QSize(2, 30));
    p.maximised = true;
    ASSERT_TRUE(WindowPlace::Write(ini, p));
    const std::optional<WindowPlace::Place> back = WindowPlace::Read(ini);
    // ASSERT, since the lines below would otherwise read an empty optional.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->topLeft, p.topLeft);
    EXPECT_EQ(back->size, p.size);
    EXPECT_EQ(back->frameExtra, p.frameExtra);
    EXPECT_TRUE(back->maximised);

    // Each section differs from a complete one in a single entry, so that entry alone must make
    // Read refuse the whole place instead of filling in a part of it.
    const struct {
        const char* what;
        const char* section;
    } damaged[] = {
        {"a key missing", "Left=1\r\nTop=2\r\nWidth=800\r\nFrameWidth=0\r\nFrameHeight=0\r\nMaximised=0"},
        {"no number", "Left=1\r\nTop=x\r\nWidth=800\r\nHeight=600\r\nFrameWidth=0\r\nFrameHeight=0\r\nMaximised=0"},
        {"no size", "Left=1\r\nTop=2\r\nWidth=0\r\nHeight=600\r\nFrameWidth=0\r\nFrameHeight=0\r\nMaximised=0"},
        {"beyond any desktop", "Left=1\r\nTop=2\r\nWidth=99999999\r\nHeight=600\r\nFrameWidth=0\r\nFrameHeight=0\r\n"
                               "Maximised=0"},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        QFile f(ini);
        // Opening with WriteOnly empties the file first, so nothing of the complete place written
        // above, or of the case before, is left to be read.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\r\n[Window]\r\n") + d.section);
        // Closed before reading, so that the buffered bytes are in the file.
        f.close();
        EXPECT_FALSE(WindowPlace::Read(ini));
    }
}

TEST(RecentPicturesTest, PathsAreKeptAsOnePlainLineEachAndReadBackAsTheyWere) {
    const char* const paths[] = {
        "/home/ann/pic.crd",
        "/home/ann/My pictures /star .crd",  // blanks at the ends of names
        "/home/ann/R&D=1 [x]; #y.crd",       // what INI lines give a meaning
        "/home/ann/Bilder/Haus ü 図.crd",    // beyond Latin-1
        "/tmp/100% sure.crd",
    };
    for (const char* p : paths) {
        SCOPED_TRACE(p);
        const QString path = QString::fromUtf8(p);
        const QString kept = RecentPictures::Encoded(path);
        for (const QChar c : kept) {
            // Only visible ASCII, 33 to 126, may appear. That rules out blanks and line breaks,
            // which an entry on one line of a settings file could lose or be split by.
            EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127) << kept.toStdString();
            EXPECT_NE(c, u'=');
            EXPECT_NE(c, u'[');
        }
        EXPECT_EQ(RecentPictures::Decoded(kept), path);
    }
    // A path made of letters, digits, slashes, dots, hyphens and underscores stays readable as it
    // is.
    EXPECT_EQ(RecentPictures::Encoded(QStringLiteral("/home/ann/pic-1_a.crd")), QStringLiteral("/home/ann/pic-1_a.crd"));
}

TEST(RecentPicturesTest, TheNewestGoesInFrontOnceAndTheListHoldsEight) {
    QStringList list;
    // Ten entries go in one after another, each in front, so 10 down to 3 remain and the two
    // oldest, 1 and 2, fall off the end.
    for (int i = 1; i <= 10; ++i) list = RecentPictures::WithFront(list, QStringLiteral("/d/%1.crd").arg(i));
    ASSERT_EQ(list.size(), RecentPictures::MaxEntries);
    EXPECT_EQ(list.front(), QStringLiteral("/d/10.crd"));
    EXPECT_EQ(list.back(), QStringLiteral("/d/3.crd"));
    // The same file under another spelling moves to the front.
    list = RecentPictures::WithFront(list, QStringLiteral("/d/x/../5.crd"));
    EXPECT_EQ(list.front(), QStringLiteral("/d/5.crd"));
    // The entry is moved and not added, so nothing drops off the end for it.
    EXPECT_EQ(list.size(), RecentPictures::MaxEntries);
    EXPECT_EQ(list.count(QStringLiteral("/d/5.crd")), 1);
}

TEST(RecentPicturesTest, TwoProgramsKeepEachOthersEntries) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Dotwise.ini"));
    // Both objects work on one file, as two running programs would; neither is told of the other's
    // additions.
    RecentPictures first(ini), second(ini);
    first.Add(QStringLiteral("/a.crd"));
    second.Add(QStringLiteral("/b.crd"));
    first.Add(QStringLiteral("/c.crd"));
    // /b.crd was added by second only, so first must take it from the file when adding /c.crd. Its
    // own entries stay in front of the other's, although /b.crd is newer than /a.crd.
    EXPECT_EQ(RecentPictures::Read(ini), (QStringList{"/c.crd", "/a.crd", "/b.crd"}));
    first.Clear();
    // Clearing also removes what the other program added.
    EXPECT_TRUE(RecentPictures::Read(ini).isEmpty());
}

}  // namespace
