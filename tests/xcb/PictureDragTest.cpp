// The picture on the grid, moved and resized with the real pointer on a real
// X server: quick clicks, the outline on the screen, the picture's clipping.
#include "app/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "picture/BackgroundImage.h"
#include "picture/m_API.h"
#include "picture/m_CtrlDrag.h"
#include "platform/InvertingOutline.h"
#include "platform/Surface.h"
#include "support/MainFrmProbe.h"
#include "support/RealX.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <memory>

using m_CtrlDrag::DragState;

namespace {

QImage Pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(40 + (x * 7) % 200, 30 + (y * 5) % 200, 90));
    return img;
}

// Lets the pointer's release go out while the grid surface is still busy
// with the press: the release of a quick click on a loaded machine.
class ReleaseDuringPress : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && !done) {
            done = true;
            RealX::Release();
        }
        return false;
    }
    bool done = false;
};

class PictureDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoordinatesMod::PointTolerance = 2;
        CoordinatesMod::DefaultAxis = AxisTexts{};
        w = std::make_unique<MainFrm>();
        w->show();
        ASSERT_TRUE(RealX::WaitExposed(w.get()));
        PutPictureOnGrid(*w, Pattern(400, 300), QRect(60, 40, 200, 150));
        ASSERT_TRUE(RealX::Sync());
    }
    void TearDown() override {
        w.reset();
        BackgroundImage = {};
    }

    // The drag is over and the handles are shown. Waits without moving the
    // pointer and without any X request that brings an event back, so a
    // release that waits for the next event keeps waiting.
    bool HandlesBackWithoutMoving() {
        return QTest::qWaitFor([this] { return !DragState.Dragging && GrabHandlesShown(*w) == 8; }, 3000);
    }

    // The screen shows the grid surface as it paints itself: the picture,
    // the handles, and no outline left on it.
    void ExpectScreenShowsTheGrid(const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(RealX::Sync());
        const QImage screen = RealX::ScreenShotOf(w->P1);
        const QImage own = w->P1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), own.size());
        int differ = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) differ += screen.pixel(x, y) != own.pixel(x, y);
        EXPECT_EQ(differ, 0);
    }

    QPoint OnPicture() const { return w->P2->mapToGlobal(QPoint(100, 75)); }
    QPoint OnEmptyGrid() const { return w->P1->mapToGlobal(QPoint(500, 400)); }

    std::unique_ptr<MainFrm> w;
};

TEST_F(PictureDragTest, AQuickClickOnThePictureShowsTheHandlesAndLeavesNoOutline) {
    const QRect place = w->P2->geometry();
    struct Case {
        const char* name;
        bool releaseDuringPress;
    } cases[] = {
        // The release reaches the program while it is still busy with the
        // press, as a quick click on a loaded machine does.
        {"release while the press is handled", true},
        // A click as `xdotool click 1` makes it, the program waiting in its
        // event loop meanwhile.
        {"xdotool click 1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from nothing selected.
        ASSERT_TRUE(RealX::MoveWhileRunning(OnEmptyGrid()));
        ASSERT_TRUE(RealX::ClickWhileRunning());
        ASSERT_TRUE(QTest::qWaitFor([this] { return GrabHandlesShown(*w) == 0; }, 3000));

        ReleaseDuringPress filter;
        ASSERT_TRUE(RealX::MoveWhileRunning(OnPicture()));
        if (c.releaseDuringPress) {
            w->P1->installEventFilter(&filter);
            ASSERT_TRUE(RealX::Press());
        } else {
            ASSERT_TRUE(RealX::ClickWhileRunning());
        }
        EXPECT_TRUE(HandlesBackWithoutMoving());
        w->P1->removeEventFilter(&filter);
        EXPECT_EQ(filter.done, c.releaseDuringPress);
        EXPECT_TRUE(DragState.ScreenDC.isNull());
        EXPECT_EQ(w->P2->geometry(), place);
        ExpectScreenShowsTheGrid(c.name);
    }
    RealX::SaveScreenShot(QStringLiteral("xcb_quick_click"));
}

TEST_F(PictureDragTest, TheDragOutlineShowsAcrossTheWholeScreen) {
    ASSERT_EQ(GrabHandlesShown(*w), 0);
    const QRect place = w->P2->geometry();
    const QImage calm = RealX::ScreenShot();
    const QRect screen = calm.rect();
    const QRect window = w->frameGeometry();

    // Pick the picture up and carry it right and down until its outline
    // lies half beyond the main window's right edge.
    // (Away from where the last test clicked, which would make a double click.)
    const QPoint grab = OnPicture() + QPoint(30, 20);
    ASSERT_TRUE(RealX::MoveTo(grab));
    ASSERT_TRUE(RealX::Press());
    ASSERT_TRUE(QTest::qWaitFor([] { return DragState.Dragging; }, 3000));
    ASSERT_FALSE(DragState.ScreenDC.isNull());
    EXPECT_EQ(DragState.ScreenDC->ReachOf(), InvertingOutline::Reach::Screen);
    const QPoint far = grab + QPoint(window.right() - place.width() / 2 - w->P2->mapToGlobal(QPoint(0, 0)).x(), 60);
    ASSERT_TRUE(RealX::MoveWhileRunning(grab + (far - grab) / 2));
    ASSERT_TRUE(RealX::MoveWhileRunning(far));
    ASSERT_TRUE(RealX::Sync());
    ASSERT_TRUE(DragState.Dragging);
    const m_API::WinRect f = DragState.FrameRect;
    ASSERT_EQ(QPoint(f.left, f.top), w->P2->mapToGlobal(QPoint(0, 0)) + (far - grab));
    // Let the outline's windows paint.
    ASSERT_TRUE(RealX::Sync());
    const QImage dragging = RealX::ScreenShot();
    RealX::SaveScreenShot(QStringLiteral("xcb_outline_beyond_the_window"));

    const QRegion band = InvertingOutline::Band(f.left, f.top, f.right, f.bottom, 3) & screen;
    int inverted = 0, wrong = 0, outside = 0;
    for (const QRect& r : band)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const bool ok = (dragging.pixel(x, y) & 0xFFFFFF) == (~calm.pixel(x, y) & 0xFFFFFF);
                (ok ? inverted : wrong)++;
                outside += ok && !window.contains(x, y);
            }
    EXPECT_EQ(wrong, 0);
    // About half of the outline lies beyond the window, half on it.
    EXPECT_GT(outside, inverted / 3);
    EXPECT_LT(outside, inverted * 2 / 3);
    // Nothing else on the screen changed.
    int elsewhere = 0;
    for (int y = 0; y < calm.height(); ++y)
        for (int x = 0; x < calm.width(); ++x)
            elsewhere += !band.contains(QPoint(x, y)) && dragging.pixel(x, y) != calm.pixel(x, y);
    EXPECT_EQ(elsewhere, 0);

    // Released outside the grid: the move is abandoned, the outline goes and
    // the screen shows what it showed before, with the handles now.
    ASSERT_TRUE(RealX::Release());
    EXPECT_TRUE(HandlesBackWithoutMoving());
    EXPECT_EQ(w->P2->geometry(), place);
    ASSERT_TRUE(RealX::Sync());
    const QImage after = RealX::ScreenShot();
    int restored = 0, changed = 0;
    for (int y = 0; y < calm.height(); ++y)
        for (int x = 0; x < calm.width(); ++x) {
            if (w->P1->geometry().translated(w->P1->parentWidget()->mapToGlobal(QPoint(0, 0))).contains(x, y))
                continue;  // the handles show there now
            (after.pixel(x, y) == calm.pixel(x, y) ? restored : changed)++;
        }
    EXPECT_EQ(changed, 0);
    ExpectScreenShowsTheGrid("after the drag");
}

}  // namespace
