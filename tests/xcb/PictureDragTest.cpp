// The picture on the grid, moved and resized with the real pointer on a real
// X server: quick clicks, the outline on the screen, the picture's clipping.
#include "app/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "picture/BackgroundImage.h"
#include "picture/m_API.h"
#include "picture/m_CtrlDrag.h"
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

}  // namespace
