// Damaged picture files chosen with the main window's Load Picture: the user
// is told, no manipulator opens, and whatever picture was on the grid
// (none, one still movable, one locked under the grid) stays as it was.
// The files are the damaged-picture corpus in tests/data/pictures.
#include "model/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "picture/PicEdgeFrm.h"
#include "picture/PictureFile.h"
#include "picture/m_API.h"
#include "platform/GradientButton.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

namespace {

enum class OnGrid { Nothing, Movable, Locked };

struct GridState {
    bool loaded, locked, p2Visible, lockEnabled, hideEnabled, engine;
    QRect p2Place;
    QImage p1, p2, background;
    bool operator==(const GridState&) const = default;
};

class DamagedPictureTest : public MainWindowTest, public ::testing::WithParamInterface<OnGrid> {
protected:
    void SetUp() override {
        MakeWindow(QSize());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override {
        w.reset();
    }

    // Load Picture of path; with handOver the manipulator makes an exact
    // copy and hands it over. A manipulator that opens unasked is closed
    // and counted.
    void LoadPicture(const QString& path, bool handOver) {
        prompt.QueueFile(path, QStringLiteral("picture"));
        QTimer::singleShot(0, w.get(), [this, handOver] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* f = qobject_cast<PicEdgeFrm*>(modal);
            if (!f || !handOver) {
                if (modal) {
                    ++unaskedWindows;
                    modal->close();
                }
                return;
            }
            QTest::mousePress(f->cmdCopy, Qt::LeftButton);
            QTest::mouseRelease(f->cmdCopy, Qt::LeftButton);
            QTest::mouseClick(f->cmdUse, Qt::LeftButton);
        });
        QTest::mouseClick(ui.Command2, Qt::LeftButton);
    }

    GridState State() const {
        return {w->Document().BackgroundImage().Loaded,
                w->Document().BackgroundImage().Locked,
                ui.P2->isVisible(),
                ui.Command3->isEnabled(),
                ui.Command5->isEnabled(),
                m_API::HasProp(ui.P1, "PrevWndProc"),
                ui.P2->geometry(),
                ui.P1->Image().copy(),
                ui.P2->Image().copy(),
                w->Document().BackgroundImage().BackgroundDC.copy()};
    }

    int unaskedWindows = 0;
};

std::string Name(const ::testing::TestParamInfo<OnGrid>& info) {
    return info.param == OnGrid::Nothing ? "no_picture" : info.param == OnGrid::Movable ? "movable_picture" : "locked_picture";
}

}  // namespace

TEST_P(DamagedPictureTest, IsReportedAndLeavesTheGridAsItWas) {
    if (GetParam() != OnGrid::Nothing) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QImage good(120, 90, QImage::Format_RGB32);
        good.fill(qRgb(30, 90, 200));
        const QString path = dir.filePath(QStringLiteral("good.bmp"));
        ASSERT_TRUE(good.save(path, "BMP"));
        LoadPicture(path, true);
        ASSERT_TRUE(w->Document().BackgroundImage().Loaded);
        if (GetParam() == OnGrid::Locked) QTest::mouseClick(ui.Command3, Qt::LeftButton);
        ASSERT_EQ(w->Document().BackgroundImage().Locked, GetParam() == OnGrid::Locked);
    }
    const GridState before = State();

    // Truncated JPEG, GIF with a bad LZW stream, BMP claiming 50000 x 50000
    // or a height with no positive value, an empty file, text named .jpg, an
    // icon named .bmp and a drawing (SVG) named .png, a GIF and a BMP cut
    // short, a GIF and a JPEG claiming 65535 x 65535 and 65500 x 65500
    // (make_huge_claims.py); a PNG cut short, one cut in its closing chunk
    // and one with a wrong checksum, a WebP and a TIFF cut short, and a PNG,
    // a WebP and a TIFF claiming more than the decode limit (make_formats.py).
    QStringList files;
    for (const char* name : {"truncated.jpg", "badlzw.gif", "huge.bmp", "negheight.bmp", "empty.jpg", "text.jpg",
                             "icon.bmp", "drawing.png", "truncated.gif", "truncated.bmp", "hugeclaim.gif",
                             "hugeclaim.jpg", "truncated.png", "noend.png", "badcrc.png", "truncated.webp",
                             "truncated.tif", "hugeclaim.png", "hugeclaim.webp", "hugeclaim.tif"})
        files << TestDataPath(QStringLiteral("pictures/") + QLatin1String(name));
    // Not a file at all: a folder, a named pipe nobody writes to (opening it
    // for reading would wait for a writer for ever), a link to a device.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    files << scratch.path();
    const QString pipe = scratch.filePath(QStringLiteral("pipe.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    files << pipe;
    const QString zero = scratch.filePath(QStringLiteral("zero.jpg"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    files << zero;
    // A sound JPEG that a sparse file stretches to 20 GB: refused on its
    // size, without reading it.
    const QString vast = scratch.filePath(QStringLiteral("vast.jpg"));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("pictures/intact.jpg")), vast));
    ASSERT_TRUE(QFile::resize(vast, 20LL * 1000 * 1000 * 1000));
    files << vast;
    // A sound picture that is cut short after its size was checked, while
    // it is being read.
    const QString shrinking = scratch.filePath(QStringLiteral("shrinking.bmp"));
    QImage big(1600, 1200, QImage::Format_RGB32);
    big.fill(qRgb(200, 30, 30));
    ASSERT_TRUE(big.save(shrinking, "BMP"));
    files << shrinking;
    PictureFile::SetBeforeReadHook([&](const QString& path) {
        if (path == shrinking) QFile::resize(path, 8192);
    });
    struct NoHook {
        ~NoHook() { PictureFile::SetBeforeReadHook({}); }
    } noHook;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        prompt.Clear();
        LoadPicture(file, false);
        EXPECT_EQ(unaskedWindows, 0);
        const QList<ScriptedPrompt::Record> messages = prompt.Messages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].icon, MsgIconExclamation);
        EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
        EXPECT_TRUE(State() == before);
    }

    // The program goes on: Lock (or Unlock) still works on what was there.
    if (GetParam() != OnGrid::Nothing) {
        QTest::mouseClick(ui.Command3, Qt::LeftButton);
        EXPECT_NE(w->Document().BackgroundImage().Locked, GetParam() == OnGrid::Locked);
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, DamagedPictureTest,
                         ::testing::Values(OnGrid::Nothing, OnGrid::Movable, OnGrid::Locked), Name);
