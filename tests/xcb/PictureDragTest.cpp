// The picture on the grid, moved and resized with the real pointer on a real
// X server: quick clicks, the outline on the screen, the picture's clipping.
#include "picture/m_API.h"
#include "picture/m_CtrlDrag.h"
#include "platform/InvertingOutline.h"
#include "platform/Surface.h"
#include "support/MainFrmProbe.h"
#include "support/RealXMainWindowTest.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

namespace {

// The drag under way on the main window's grid, as the engine keeps it.
const m_CtrlDrag::DragStateData& DragIn(const MainFrm& w) {
    static const m_CtrlDrag::DragStateData none;
    const m_CtrlDrag::ContainerDrag* d = m_CtrlDrag::DragOf(MainFrmControls(w).P1);
    return d ? d->State : none;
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

class PictureDragTest : public RealXMainWindowTest {
protected:
    PictureDragTest() { asksNothing = true; }
    void SetUp() override {
        RealXMainWindowTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        PutPictureOnGrid(*w, Pattern(400, 300), QRect(60, 40, 200, 150));
        ASSERT_TRUE(RealX::Sync());
    }

    // The drag is over and the handles are shown. Waits without moving the
    // pointer and without any X request that brings an event back, so a
    // release that waits for the next event keeps waiting.
    bool HandlesBackWithoutMoving() {
        return QTest::qWaitFor([this] { return !DragIn(*w).Dragging && GrabHandlesShown(*w) == 8; }, 3000);
    }

    // The screen shows the grid surface as it paints itself: the picture,
    // the handles, and no outline left on it.
    void ExpectScreenShowsTheGrid(const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(RealX::Sync());
        const QImage screen = RealX::ScreenShotOf(ui.P1);
        const QImage own = ui.P1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), own.size());
        int differ = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) differ += screen.pixel(x, y) != own.pixel(x, y);
        EXPECT_EQ(differ, 0);
    }

    QPoint OnPicture() const { return ui.P2->mapToGlobal(QPoint(100, 75)); }
    QPoint OnEmptyGrid() const { return ui.P1->mapToGlobal(QPoint(500, 400)); }
};

TEST_F(PictureDragTest, AQuickClickOnThePictureShowsTheHandlesAndLeavesNoOutline) {
    const QRect place = ui.P2->geometry();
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
            ui.P1->installEventFilter(&filter);
            ASSERT_TRUE(RealX::Press());
        } else {
            ASSERT_TRUE(RealX::ClickWhileRunning());
        }
        EXPECT_TRUE(HandlesBackWithoutMoving());
        ui.P1->removeEventFilter(&filter);
        EXPECT_EQ(filter.done, c.releaseDuringPress);
        EXPECT_TRUE(DragIn(*w).ScreenDC.isNull());
        EXPECT_EQ(ui.P2->geometry(), place);
        ExpectScreenShowsTheGrid(c.name);
    }
    RealX::SaveScreenShot(QStringLiteral("xcb_quick_click"));
}

TEST_F(PictureDragTest, TheDragOutlineShowsAcrossTheWholeScreen) {
    struct Case {
        const char* name;
        int handle;      // 0: carry the picture itself
        QPoint by;       // how far the pointer goes, from the window's right edge
        bool applied;    // whether the picture takes the outline's place
    } cases[] = {
        // The outline half beyond the window's right edge; let go there,
        // outside the grid, the move is dropped.
        {"a move carried beyond the window", 0, QPoint(70, 60), false},
        // The right-bottom handle taken beyond the window's right and bottom
        // edges; a resize is kept wherever it is let go.
        {"a resize beyond the window", 8, QPoint(120, 90), true},
        // The left handle carried past the right edge: the outline turns
        // inside out on its way and ends beyond the window.
        {"a resize inside out", 4, QPoint(60, 0), true},
    };
    const QRect start = ui.P2->geometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each from the picture's first place, nothing selected.
        ui.P2->setGeometry(start);
        ASSERT_TRUE(RealX::MoveWhileRunning(OnEmptyGrid()));
        ASSERT_TRUE(RealX::ClickWhileRunning());
        ASSERT_TRUE(QTest::qWaitFor([this] { return GrabHandlesShown(*w) == 0; }, 3000));
        const QRect window = w->frameGeometry();
        const QRect place = ui.P2->geometry();
        QWidget* handle = nullptr;
        QRegion handles;  // shown before the drag and after it, hidden during it
        if (c.handle != 0) {
            ASSERT_TRUE(RealX::MoveWhileRunning(OnPicture() + QPoint(-40, -30)));
            ASSERT_TRUE(RealX::ClickWhileRunning());
            ASSERT_TRUE(HandlesBackWithoutMoving());
            handle = m_API::WindowFromHandle(m_API::GetProp(ui.P1, ("HwndGrab" + std::to_string(c.handle)).c_str()));
            for (int i = 1; i <= 8; ++i) {
                const QWidget* h =
                    m_API::WindowFromHandle(m_API::GetProp(ui.P1, ("HwndGrab" + std::to_string(i)).c_str()));
                handles += QRect(h->mapToGlobal(QPoint(0, 0)), h->size());
            }
        }
        ASSERT_TRUE(RealX::Sync());
        const QImage calm = RealX::ScreenShot();
        const QRect screen = calm.rect();

        // (Away from where the last test clicked, which would make a double click.)
        const QPoint grab = handle ? handle->mapToGlobal(QPoint(3, 3)) : OnPicture() + QPoint(30, 20);
        const QPoint end(window.right() + c.by.x(), grab.y() + c.by.y());
        ASSERT_TRUE(RealX::MoveTo(grab));
        ASSERT_TRUE(RealX::Press());
        ASSERT_TRUE(QTest::qWaitFor([&] { return DragIn(*w).Dragging; }, 3000));
        ASSERT_FALSE(DragIn(*w).ScreenDC.isNull());
        EXPECT_EQ(DragIn(*w).ScreenDC->ReachOf(), InvertingOutline::Reach::Screen);
        ASSERT_TRUE(RealX::MoveWhileRunning(grab + (end - grab) / 2));
        ASSERT_TRUE(RealX::MoveWhileRunning(end));
        ASSERT_TRUE(RealX::Sync());
        ASSERT_TRUE(DragIn(*w).Dragging);
        const m_API::WinRect f = DragIn(*w).FrameRect;
        // Let the outline paint.
        ASSERT_TRUE(RealX::Sync());
        const QImage dragging = RealX::ScreenShot();
        RealX::SaveScreenShot(QStringLiteral("xcb_outline_%1").arg(c.handle));

        const QRegion band = InvertingOutline::Band(f.left, f.top, f.right, f.bottom, 3) & screen;
        // The top bar's readout follows the pointer, as it should.
        const QLabel* readout = ui.lblCursor;
        const QRect live(readout->mapToGlobal(QPoint(0, 0)), readout->size());
        int inverted = 0, wrong = 0, outside = 0, elsewhere = 0;
        for (int y = 0; y < calm.height(); ++y)
            for (int x = 0; x < calm.width(); ++x) {
                const QPoint at(x, y);
                if (handles.contains(at)) continue;
                if (live.contains(at) && !band.contains(at)) continue;
                if (band.contains(at)) {
                    const bool ok = (dragging.pixel(at) & 0xFFFFFF) == (~calm.pixel(at) & 0xFFFFFF);
                    (ok ? inverted : wrong)++;
                    outside += ok && !window.contains(at);
                } else {
                    // Nothing else on the screen changes.
                    elsewhere += dragging.pixel(at) != calm.pixel(at);
                }
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(elsewhere, 0);
        // A good part of the outline lies beyond the window, and some on it.
        EXPECT_GT(outside, inverted / 5);
        EXPECT_LT(outside, inverted);

        ASSERT_TRUE(RealX::Release());
        EXPECT_TRUE(HandlesBackWithoutMoving());
        if (c.applied) {
            const QPoint tl = ui.P2->parentWidget()->mapFromGlobal(QPoint(std::min(f.left, f.right), std::min(f.top, f.bottom)));
            EXPECT_EQ(ui.P2->geometry(), QRect(tl, QSize(std::abs(f.right - f.left), std::abs(f.bottom - f.top))));
        } else {
            EXPECT_EQ(ui.P2->geometry(), place);
        }
        // The outline is gone: the screen shows what it showed before, but
        // for the grid surface, which shows itself as it paints now.
        ASSERT_TRUE(RealX::Sync());
        const QImage after = RealX::ScreenShot();
        const QRect grid(ui.P1->mapToGlobal(QPoint(0, 0)), ui.P1->size());
        int changed = 0;
        for (int y = 0; y < calm.height(); ++y)
            for (int x = 0; x < calm.width(); ++x)
                changed += !grid.contains(x, y) && !live.contains(x, y) && after.pixel(x, y) != calm.pixel(x, y);
        EXPECT_EQ(changed, 0);
        ExpectScreenShowsTheGrid("after the drag");
    }
}

}  // namespace
