// The background picture on the grid through the real main window: Lock and
// Unlock, Hide and Show, the stamp under the grid, Load Picture's dialog, and
// the engine on the grid surface, with real mouse clicks.
#include "model/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "picture/PicEdgeFrm.h"
#include "picture/ClsEvents.h"
#include "picture/m_API.h"
#include "picture/m_CtrlDrag.h"
#include "platform/GradientButton.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"
#include "platform/WindowStyle.h"
#include "support/MainFrmProbe.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

using namespace m_API;

namespace {

using Mouse::MoveTo;
using Mouse::Press;
using Mouse::Release;

class BackgroundPictureTest : public MainWindowTest {
protected:
    // Waits until the window is really on the screen, as the tests send mouse events to it and
    // compare what it draws. The border width is read once here and turns P1's client pixels into
    // the widget positions that geometry() and pos() use.
    void SetUp() override {
        MakeWindow(QSize());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        b = ui.P1->BorderWidth();
    }
    // Destroys the window while the rest of the fixture is still there.
    void TearDown() override {
        w.reset();
    }

    // The state a hand-over leaves (picture kept, P2 sized, filled and
    // placed at `place` in P1's client pixels), brought onto the grid
    // unlocked by the program's own Lock and Unlock.
    void PictureOnGrid(QRect place) {
        // The full picture is always 400 by 300, whatever size `place` has, so a place of 200 by
        // 150 shows it at half size.
        PutPictureOnGrid(*w, Pattern(400, 300), place);
        ASSERT_FALSE(w->Document().BackgroundImage().Locked);
        ASSERT_TRUE(ui.P2->isVisible());
        // Taken while the picture is unlocked, when it lies in P2 and not in P1's own image.
        // StampShare needs this copy, so PictureOnGrid has to run before it.
        gridOnly = ui.P1->Image().copy();
    }

    // Share of the pixels of P2's place on P1 (clipped to P1) that show P2's
    // picture unchanged, counted where the grid alone leaves the background
    // (the grid lines, labels and lines are drawn over the picture).
    double StampShare() const {
        const QImage& now = ui.P1->Image();
        const QImage& pic = ui.P2->Image();
        // P2's position counts from P1's outer edge, the image from inside the border. With P2 at
        // (60 + b, 40 + b), its pixel (0, 0) is compared with the image's pixel (60, 40).
        const QPoint at = ui.P2->pos() - QPoint(b, b);
        int same = 0, all = 0;
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x) {
                const QPoint g = at + QPoint(x, y);
                if (!now.rect().contains(g) || !gridOnly.rect().contains(g)) continue;
                // Only places that are white on the bare grid are compared. The mask drops the
                // alpha byte, which may differ between the images without any visible difference.
                if ((gridOnly.pixel(g) & 0xFFFFFF) != 0xFFFFFF) continue;
                ++all;
                same += (now.pixel(g) & 0xFFFFFF) == (pic.pixel(x, y) & 0xFFFFFF);
            }
        // 0.0 also comes out when there is no place to compare, so a result of 1.0 proves that
        // some pixels were looked at. A 0.0 for an unstamped grid relies on the picture having no
        // white at the places compared.
        return all ? double(same) / all : 0.0;
    }

    // Load Picture with a picture file chosen in the dialog; the manipulator
    // makes an exact copy and hands it over, or is closed without one.
    void LoadPicture(const QImage& picture, bool handOver = true) {
        // The number gives each load of one test its own file, so a second picture does not
        // overwrite the first.
        const QString path = dir.filePath(QStringLiteral("photo%1.bmp").arg(++loads));
        ASSERT_TRUE(picture.save(path, "BMP"));
        prompt.QueueFile(path, QStringLiteral("photo.bmp"));
        // The click at the end does not return until the manipulator closes. The timer is set
        // before it and fires inside the dialog's own event loop, which is the only moment the
        // window can be worked from here.
        QTimer::singleShot(0, w.get(), [handOver] {
            auto* f = qobject_cast<PicEdgeFrm*>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "no picture manipulator";
                // Some other dialog is closed, because it would otherwise keep the click below
                // from ever returning.
                if (QWidget* m = QApplication::activeModalWidget()) m->close();
                return;
            }
            if (!handOver) {
                f->close();
                return;
            }
            // The copy has to be made before cmdUse, which hands over what was copied.
            QTest::mousePress(f->cmdCopy, Qt::LeftButton);
            QTest::mouseRelease(f->cmdCopy, Qt::LeftButton);
            QTest::mouseClick(f->cmdUse, Qt::LeftButton);
        });
        Click(ui.Command2);
    }

    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A window of fixed size has equal minimum and maximum sizes; any difference between them
    // leaves room to resize.
    bool Resizable() const { return w->minimumSize() != w->maximumSize(); }
    bool EngineOn() const { return HasProp(ui.P1, "PrevWndProc"); }
    int HandlesShown() const { return GrabHandlesShown(*w); }
    QWidget* Handle(int i) const {
        // The engine keeps each handle's window under a numbered property of P1, "HwndGrab1" to
        // "HwndGrab8", so `i` runs from 1 to 8.
        return WindowFromHandle(GetProp(ui.P1, ("HwndGrab" + std::to_string(i)).c_str()));
    }
    // A click on P2 without moving: selects it.
    void ClickPicture() {
        // The press goes to the picture and the release to P1, in P1's coordinates, at the same
        // spot. The picture must be larger than 20 pixels each way, with this corner inside the
        // grid.
        const QPoint in(20, 20);
        Press(ui.P2, in);
        Release(ui.P1, ui.P2->mapToParent(in));
    }
    // Handle 8 sits at the bottom-right corner, so `by` is added to the picture's width and height
    // while its top-left stays. The handles must be showing, which takes a ClickPicture first.
    void DragHandle8(QPoint by) {
        QWidget* h = Handle(8);
        const QPoint start = h->mapTo(ui.P1, QPoint(3, 3));
        Press(h, QPoint(3, 3));
        MoveTo(ui.P1, start + by);
        Release(ui.P1, start + by);
    }

    int b = 0;
    int loads = 0;
    QImage gridOnly;  // the grid and lines without the picture
};

TEST_F(BackgroundPictureTest, WithoutAPictureOnlyLoadPictureIsAvailable) {
    EXPECT_TRUE(ui.Command2->isEnabled());
    EXPECT_EQ(ui.Command3->text(), QStringLiteral("Lock"));
    EXPECT_FALSE(ui.Command3->isEnabled());
    EXPECT_EQ(ui.Command5->text(), QStringLiteral("Hide"));
    EXPECT_FALSE(ui.Command5->isEnabled());
    EXPECT_FALSE(ui.P2->isVisible());
    EXPECT_FALSE(EngineOn());
    EXPECT_TRUE(Resizable());
}

TEST_F(BackgroundPictureTest, UnlockedPictureIsMovedAndResizedOnTheGrid) {
    PictureOnGrid(QRect(60, 40, 200, 150));
    EXPECT_TRUE(EngineOn());
    EXPECT_EQ(HandlesShown(), 0);
    EXPECT_EQ(ui.Command3->text(), QStringLiteral("Lock"));
    EXPECT_TRUE(ui.Command3->isEnabled());
    EXPECT_FALSE(ui.Command5->isEnabled());
    // Unlocked, the picture is a control of its own on top of P1, and P1's image holds the bare
    // grid only.
    EXPECT_EQ(StampShare(), 0.0);

    ClickPicture();
    EXPECT_EQ(HandlesShown(), 8);
    // A press and release on one spot selects without moving or resizing anything.
    EXPECT_EQ(ui.P2->geometry(), QRect(60 + b, 40 + b, 200, 150));
    DragHandle8(QPoint(50, 20));
    EXPECT_EQ(ui.P2->geometry(), QRect(60 + b, 40 + b, 250, 170));
    // Stretched afresh from the full picture at the new size.
    const QImage want = w->Document().BackgroundImage().BackgroundDC.scaled(250, 170, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // One pixel near the middle is compared with a smooth scaling of the kept 400 by 300 picture.
    // Scaling the 200 by 150 view up instead would lose detail with each resize.
    EXPECT_EQ(ui.P2->Image().pixel(125, 85), want.pixel(125, 85));

    // A move by the picture itself, inside the grid.
    Press(ui.P2, QPoint(30, 30));
    // The spot is worked out from P2's position after the press, before any move, so both mouse
    // positions below count from where the picture was taken hold of.
    const QPoint grab = ui.P2->mapToParent(QPoint(30, 30));
    MoveTo(ui.P1, grab + QPoint(-20, 35));
    Release(ui.P1, grab + QPoint(-20, 35));
    // The move by (-20, 35) takes the corner from (60, 40) to (40, 75); the size left by the
    // resize stays at 250 by 170.
    EXPECT_EQ(ui.P2->geometry(), QRect(40 + b, 75 + b, 250, 170));
    SaveShot(w.get(), QStringLiteral("picture_unlocked_selected"));

    // A click on the empty grid clears the selection.
    Press(ui.P1, QPoint(480, 400));
    Release(ui.P1, QPoint(480, 400));
    EXPECT_EQ(HandlesShown(), 0);
}

TEST_F(BackgroundPictureTest, TheHiddenProgressBarIsNeverPickedUp) {
    PictureOnGrid(QRect(60, 40, 200, 150));
    ClickPicture();
    ASSERT_EQ(HandlesShown(), 8);
    // Counts the presses that reach the grid itself, to show at the end that the hidden bar does
    // not swallow them.
    QSignalSpy downs(ui.P1, &Surface::MouseDown);
    // The top-left strip of the grid where the hidden XProg1 lies: a click
    // and a drag there select nothing and move nothing.
    ASSERT_TRUE(ui.XProg1->isHidden());
    const QRect bar = ui.XProg1->geometry();
    // Halfway along the bar and 3 pixels above its lower end: surely inside its rectangle, though
    // the bar is not visible.
    const QPoint on = bar.topLeft() + QPoint(bar.width() / 2, bar.height() - 3);
    Press(ui.P1, on);
    EXPECT_FALSE(m_CtrlDrag::Dragging(ui.P1));
    MoveTo(ui.P1, on + QPoint(80, 60));
    Release(ui.P1, on + QPoint(80, 60));
    // The press counts as one on the empty grid, so it also clears the selection that ClickPicture
    // made.
    EXPECT_EQ(GetProp(ui.P1, "SelectedHwnd"), 0);
    EXPECT_EQ(HandlesShown(), 0);
    EXPECT_EQ(ui.XProg1->geometry(), bar);
    EXPECT_EQ(ui.P2->geometry(), QRect(60 + b, 40 + b, 200, 150));
    EXPECT_EQ(downs.count(), 1);
}

TEST_F(BackgroundPictureTest, LockStampsThePictureUnderTheGridAndFixesTheWindow) {
    PictureOnGrid(QRect(60, 40, 200, 150));
    ClickPicture();
    // Taking the maximise button and the sizing border away changes the window's frame; the size
    // is kept to show that the window itself does not change with it.
    const QSize size = w->size();
    Click(ui.Command3);

    EXPECT_TRUE(w->Document().BackgroundImage().Locked);
    EXPECT_FALSE(ui.P2->isVisible());
    EXPECT_EQ(ui.Command3->text(), QStringLiteral("Unlock"));
    EXPECT_TRUE(ui.Command3->isEnabled());
    EXPECT_EQ(ui.Command5->text(), QStringLiteral("Hide"));
    EXPECT_TRUE(ui.Command5->isEnabled());
    // The picture lies under the grid: most of its place shows it, the grid
    // lines and labels are drawn over the rest.
    const double share = StampShare();
    // Exactly 1.0 holds because StampShare leaves out the places where the grid draws something of
    // its own.
    EXPECT_EQ(share, 1.0);
    // The grid is drawn over it.
    EXPECT_NE(ui.P1->Image().copy(ui.P2->geometry().translated(-b, -b)), ui.P2->Image());
    // The engine is off and the window keeps its size without a maximise button.
    EXPECT_FALSE(EngineOn());
    // Locking takes the whole engine down: the property on P1, the entry in the register and the
    // event object all go.
    EXPECT_TRUE(ContainerRegister().isEmpty());
    EXPECT_EQ(DragEventsOf(*w), nullptr);
    EXPECT_FALSE(Resizable());
    EXPECT_EQ(w->size(), size);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(WindowStyle::GetWindowStyle(w.get()) & (WindowStyle::WS_THICKFRAME | WindowStyle::WS_MAXIMIZEBOX), 0u);
    // Qt can hide a window when its flags are changed, so being visible here means it was shown
    // again.
    EXPECT_TRUE(w->isVisible());
    SaveShot(w.get(), QStringLiteral("picture_locked"));

    // A click where the picture was selects nothing now.
    const QImage before = ui.P1->Image().copy();
    Press(ui.P1, QPoint(100, 100));
    Release(ui.P1, QPoint(100, 100));
    EXPECT_FALSE(m_CtrlDrag::Dragging(ui.P1));
    EXPECT_EQ(HandlesShown(), 0);
    EXPECT_EQ(ui.P1->Image(), before);
}

TEST_F(BackgroundPictureTest, UnlockPutsThePictureBackOnTopAndDragsWorkAgain) {
    PictureOnGrid(QRect(60, 40, 200, 150));
    // The second round starts from what the first left behind, the larger picture included: 200 by
    // 150 grows to 210 by 155 and then to 220 by 160. State left over from an earlier Lock would
    // show there.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Click(ui.Command3);  // Lock
        Click(ui.Command3);  // Unlock
        EXPECT_FALSE(w->Document().BackgroundImage().Locked);
        EXPECT_TRUE(ui.P2->isVisible());
        EXPECT_EQ(ui.Command3->text(), QStringLiteral("Lock"));
        EXPECT_FALSE(ui.Command5->isEnabled());
        EXPECT_EQ(StampShare(), 0.0);
        EXPECT_TRUE(Resizable());
        EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(EngineOn());
        // The selection does not survive a Lock; the picture has to be clicked again before its
        // handles can be dragged.
        EXPECT_EQ(HandlesShown(), 0);
        ClickPicture();
        EXPECT_EQ(HandlesShown(), 8);
        const QRect before = ui.P2->geometry();
        DragHandle8(QPoint(10, 5));
        EXPECT_EQ(ui.P2->geometry(), before.adjusted(0, 0, 10, 5));
    }
    // Resizing works again after the Unlock.
    const int width = w->width();
    w->resize(width + 60, w->height() + 40);
    EXPECT_EQ(w->width(), width + 60);
}

TEST_F(BackgroundPictureTest, HideThenShowBringsTheSameStampBack) {
    PictureOnGrid(QRect(60, 40, 200, 150));
    Click(ui.Command3);
    // The whole grid is kept, not only the picture's place, so that Show must bring back every
    // pixel of it.
    const QImage locked = ui.P1->Image().copy();
    const QRect place = ui.P2->geometry();

    Click(ui.Command5);
    EXPECT_TRUE(w->Document().BackgroundImage().Hidden);
    EXPECT_EQ(ui.Command5->text(), QStringLiteral("Show"));
    EXPECT_TRUE(ui.Command5->isEnabled());
    // While hidden, the picture can only be shown again: it stays locked and Lock/Unlock is not
    // offered, and the window keeps its fixed size.
    EXPECT_FALSE(ui.Command3->isEnabled());
    EXPECT_EQ(StampShare(), 0.0);
    EXPECT_FALSE(Resizable());
    SaveShot(w.get(), QStringLiteral("picture_hidden"));

    Click(ui.Command5);
    EXPECT_FALSE(w->Document().BackgroundImage().Hidden);
    EXPECT_EQ(ui.Command5->text(), QStringLiteral("Hide"));
    EXPECT_TRUE(ui.Command3->isEnabled());
    EXPECT_EQ(ui.P2->geometry(), place);
    EXPECT_EQ(ui.P1->Image(), locked);
}

TEST_F(BackgroundPictureTest, LockWithThePicturePartlyOutsideStampsTheInsidePart) {
    struct Case {
        const char* name;
        QPoint at;  // P2's top-left in P1's client pixels
    } cases[] = {{"above and left", QPoint(-50, -30)}, {"below and right", QPoint(420, 360)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At (-50, -30) a picture of 200 by 150 covers client pixels 0 to 149 across and 0 to 119
        // down; the other case runs off at the right and at the bottom.
        PictureOnGrid(QRect(c.at, QSize(200, 150)));
        const QSize gridSize = ui.P1->Image().size();
        Click(ui.Command3);
        // A stamp that reaches past the edge must be cut off there and not make the grid's image
        // larger.
        EXPECT_EQ(ui.P1->Image().size(), gridSize);
        EXPECT_EQ(StampShare(), 1.0);
        // Unlocks again, so the next case starts with no stamp on the grid and its copy of the
        // bare grid is right.
        Click(ui.Command3);
    }
}

TEST_F(BackgroundPictureTest, TheUnlockedPictureStaysInsideTheGridsBorder) {
    // P2 reaching past the grid surface's edges, as a drag or a hand-over can
    // leave it: the 2-pixel sunken border stays, as the stamp keeps off it.
    struct Case {
        const char* name;
        QPoint at;  // P2's top-left in P1's client pixels
    } cases[] = {{"over the top-left corner", QPoint(-50, -30)},
                 {"over the bottom-right corner", QPoint(420, 360)},
                 {"over the left edge only", QPoint(-1, 100)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the later cases the previous picture is still on the grid here. That does no harm, as
        // this image is compared only along the border, where no picture may show.
        const QImage calm = ui.P1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        PictureOnGrid(QRect(c.at, QSize(200, 150)));
        const QImage shown = ui.P1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The same border is checked in a drawing of the whole window too, since P1 drawn by
        // itself need not show what it looks like inside its parent.
        const QImage inWindow = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint p1At = ui.P1->mapTo(w.get(), QPoint(0, 0));
        const QRect inner = ui.P1->rect().adjusted(b, b, -b, -b);
        const QRect place = ui.P2->geometry();
        int borderChanged = 0, pictureShown = 0, pictureMissing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QPoint pt(x, y);
                if (!place.contains(pt)) continue;
                // The case at (-1, 100) gives the smallest overlap: with a border of 2, P2 starts
                // at x = 1 and covers just the inner column of the border.
                if (!inner.contains(pt)) {
                    borderChanged += shown.pixel(pt) != calm.pixel(pt);
                    borderChanged += inWindow.pixel(pt + p1At) != calm.pixel(pt);
                } else {
                    // The grabbed image is opaque, so the alpha byte is set on the picture's pixel
                    // before the two are compared.
                    const bool same = shown.pixel(pt) == (ui.P2->Image().pixel(pt - place.topLeft()) | 0xFF000000);
                    (same ? pictureShown : pictureMissing)++;
                }
            }
        EXPECT_EQ(borderChanged, 0);
        // Without this, a picture that was not drawn at all would also leave the border unchanged.
        EXPECT_GT(pictureShown, 0);
        EXPECT_EQ(pictureMissing, 0);
        // Clicks on the part that still shows select it as before.
        const QPoint seen = ui.P2->mapFromParent((place & inner).center());
        Press(ui.P2, seen);
        Release(ui.P1, ui.P2->mapToParent(seen));
        EXPECT_EQ(HandlesShown(), 8);
        EXPECT_EQ(ui.P2->geometry(), place);
        // A spot that none of the three pictures covers; it clears the selection before the next
        // case.
        Press(ui.P1, QPoint(480, 200));
        Release(ui.P1, QPoint(480, 200));
    }
}

TEST_F(BackgroundPictureTest, StartPlottingLocksAnUnlockedPictureAndUndoKeepsTheStamp) {
    PictureOnGrid(QRect(60, 40, 200, 150));
    // Starting to plot does the Lock by itself, with the same effects as the button: P2 hidden,
    // the caption changed, the stamp drawn and the window fixed.
    StartStop();
    EXPECT_TRUE(w->Document().Plotting());
    EXPECT_TRUE(w->Document().BackgroundImage().Locked);
    EXPECT_FALSE(ui.P2->isVisible());
    EXPECT_EQ(ui.Command3->text(), QStringLiteral("Unlock"));
    EXPECT_EQ(StampShare(), 1.0);
    EXPECT_FALSE(Resizable());

    // Plot two points and undo one with the right button: the redraw keeps
    // the picture under the grid.
    ClickGrid(100, 100);
    // The first point lies on the picture and stays; the second lies beside it and is the one
    // undone. The circle of the first is why the share below may fall a little short of 1.
    ClickGrid(300, 200);
    ClickGrid(300, 200, Qt::RightButton);
    EXPECT_EQ(w->Document().Lines().back().Count(), 1);
    // All but the remaining point's circle.
    EXPECT_GT(StampShare(), 0.99);
    SaveShot(w.get(), QStringLiteral("picture_plotting"));
}

TEST_F(BackgroundPictureTest, RedrawStampsOnlyALockedShownPicture) {
    struct Case {
        const char* name;
        int locks, hides;
        bool stamped;
    } cases[] = {{"unlocked", 0, 0, false}, {"locked", 1, 0, true}, {"locked and hidden", 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWindow(QSize());
        PictureOnGrid(QRect(60, 40, 200, 150));
        // The counts in the table are numbers of clicks. Hide is available only once the picture
        // is locked, so the locks come first.
        for (int i = 0; i < c.locks; ++i) Click(ui.Command3);
        for (int i = 0; i < c.hides; ++i) Click(ui.Command5);
        QTest::mouseClick(ui.Command6, Qt::LeftButton);
        if (c.stamped)
            EXPECT_EQ(StampShare(), 1.0);
        else
            EXPECT_EQ(StampShare(), 0.0);
    }
}

// The grid drawn alone (an axis typed, New, the undo or redo of an axis
// step) keeps a locked, shown picture under it, as its buttons say; the
// points wait for the next full redraw.
TEST_F(BackgroundPictureTest, TheGridOfANewAxisKeepsALockedShownPicture) {
    struct State {
        const char* name;
        int locks, hides;
        bool stamped;
        const char* lock;
        const char* hide;
    } states[] = {{"unlocked", 0, 0, false, "Lock", "Hide"},
                  {"locked", 1, 0, true, "Unlock", "Hide"},
                  {"locked and hidden", 1, 1, false, "Unlock", "Show"}};
    struct Action {
        const char* name;
        std::function<void()> act;
        bool pointsGo;  // New takes the lines away; the others only hide them
    } actions[] = {
        {"an axis typed",
         [this] {
             QTest::mouseClick(ui.Text1[2], Qt::LeftButton);
             QTest::keyClicks(ui.Text1[2], QStringLiteral("25"));
             // The box held a number before; reading just "25" now shows that the click selected
             // it, so that typing replaces it.
             ASSERT_EQ(ui.Text1[2]->text(), QStringLiteral("25"));
         },
         false},
        {"File, New",
         [this] {
             // Marked as saved, the document lets New go ahead without a question, for which no
             // answer is queued.
             w->Document().MarkSaved();
             ui.mnuFileNew->trigger();
         },
         true},
        {"an axis step undone",
         [this] {
             QTest::mouseClick(ui.Text1[0], Qt::LeftButton);
             QTest::keyClicks(ui.Text1[0], QStringLiteral("30"));
             QTest::mouseClick(ui.Command6, Qt::LeftButton);  // the points drawn again
             // One undo brings "-50" back although two keys were typed, so the typing counts as a
             // single step.
             ui.mnuUndo->trigger();
             ASSERT_EQ(ui.Text1[0]->text(), QStringLiteral("-50"));
         },
         false},
        {"an axis step done again",
         [this] {
             QTest::mouseClick(ui.Text1[3], Qt::LeftButton);
             QTest::keyClicks(ui.Text1[3], QStringLiteral("40"));
             ui.mnuUndo->trigger();
             // The undo hides the points as well. They are drawn again here so that their absence
             // at the end is the redo's doing.
             QTest::mouseClick(ui.Command6, Qt::LeftButton);
             ui.mnuRedo->trigger();
             ASSERT_EQ(ui.Text1[3]->text(), QStringLiteral("40"));
         },
         false},
    };
    // The points are drawn in pure green, so counting that colour tells whether they show. The
    // pattern picture and the grid must have none of it, or the counts of 0 below could not hold.
    auto greenPixels = [this] {
        int n = 0;
        const QImage& img = ui.P1->Image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == 0x00FF00;
        return n;
    };
    for (const State& st : states) {
        for (const Action& a : actions) {
            SCOPED_TRACE(std::string(st.name) + ", " + a.name);
            MakeWindow(QSize());
            ASSERT_TRUE(ActivateWindow());  // a click in an axis box gives it the focus
            PictureOnGrid(QRect(60, 40, 200, 150));
            for (int i = 0; i < st.locks; ++i) Click(ui.Command3);
            for (int i = 0; i < st.hides; ++i) Click(ui.Command5);
            // Two points away from the picture, drawn by a full redraw.
            w->Document().ReplaceLines(MakeLines({{{10, 30}, {20, -30}}}));
            QTest::mouseClick(ui.Command6, Qt::LeftButton);
            // Shows that the points were visible before the action; otherwise finding none after
            // it would prove nothing.
            ASSERT_GT(greenPixels(), 0);
            ASSERT_EQ(StampShare() > 0.9, st.stamped);
            a.act();
            if (st.stamped)
                EXPECT_GT(StampShare(), 0.7);  // the new grid's lines cross it
            else
                EXPECT_EQ(StampShare(), 0.0);
            EXPECT_EQ(greenPixels(), 0);
            // The points leave the grid's image but not the document: except after New, both are
            // still there, and the next full redraw finds them.
            EXPECT_EQ(w->Document().TotalPoints(), a.pointsGo ? 0 : 2);
            EXPECT_EQ(ui.Command3->text(), QString::fromLatin1(st.lock));
            EXPECT_EQ(ui.Command5->text(), QString::fromLatin1(st.hide));
            EXPECT_EQ(ui.P2->isVisible(), st.locks == 0);
            // The next full redraw shows the points over it again.
            QTest::mouseClick(ui.Command6, Qt::LeftButton);
            EXPECT_EQ(greenPixels() > 0, !a.pointsGo);
            if (st.stamped) {
                EXPECT_GT(StampShare(), 0.7);
            }
        }
    }
}

TEST_F(BackgroundPictureTest, EveryEnablingGivesTheGridTheNewEventObject) {
    PictureOnGrid(QRect(60, 40, 200, 150));
    // The QPointer turns null when its object is destroyed, which tells a replaced event object
    // from one that was kept and used again.
    QPointer<ClsEvents> first = DragEventsOf(*w);
    ASSERT_FALSE(first.isNull());
    w->Allow_DragDropResize(-1);
    ASSERT_NE(DragEventsOf(*w), nullptr);
    EXPECT_TRUE(first.isNull());
    // P1 refers to the event object by handle, so the property must follow the replacement; the
    // old handle would lead to an object that is gone. The register must hold the grid once, not
    // once for each enabling.
    EXPECT_EQ(GetProp(ui.P1, "ClassPtr"), DragEventsOf(*w)->Handle());
    EXPECT_EQ(ContainerRegister().size(), 1);

    // Only True and False count.
    ClsEvents* current = DragEventsOf(*w);
    // A value that is neither -1 nor 0 is ignored: the engine stays on with the very same event
    // object.
    w->Allow_DragDropResize(5);
    EXPECT_EQ(DragEventsOf(*w), current);
    EXPECT_TRUE(EngineOn());
    w->Allow_DragDropResize(0);
    EXPECT_EQ(DragEventsOf(*w), nullptr);
    EXPECT_FALSE(EngineOn());
    EXPECT_EQ(GetProp(ui.P1, "GridSize"), 0);
}

TEST_F(BackgroundPictureTest, ClosingTheWindowReleasesTheGrid) {
    PictureOnGrid(QRect(60, 40, 200, 150));
    ClickPicture();
    ASSERT_TRUE(EngineOn());
    // The window is closed but not destroyed, so the properties can still be read; the engine must
    // have let go of both P1 and P2 by then.
    w->close();
    EXPECT_FALSE(EngineOn());
    EXPECT_TRUE(ContainerRegister().isEmpty());
    EXPECT_FALSE(HasProp(ui.P2, "PrevWndProc"));
}

TEST_F(BackgroundPictureTest, LoadPictureAsksForAPictureAndACancelChangesNothing) {
    w->Settings().AppDir = QStringLiteral("/tmp/dotwise-app/");
    // With no picture and then with one, as a cancel has to leave either state alone.
    for (bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture);
        if (withPicture) PictureOnGrid(QRect(60, 40, 200, 150));
        const QRect place = ui.P2->geometry();
        const QImage grid = ui.P1->Image().copy();
        // Forgets what was recorded before, so that exactly one dialog belongs to the click.
        prompt.Clear();
        prompt.QueueCancel();
        Click(ui.Command2);
        const QList<ScriptedPrompt::Record> dialogs = prompt.FileDialogs();
        ASSERT_EQ(dialogs.size(), 1);
        const FileDialogRequest& r = dialogs.first().dialog;
        EXPECT_EQ(r.title, QStringLiteral(" Select a picture to open:"));
        // The classic filter first and preselected, then every kind the reader takes.
        ASSERT_EQ(r.filters.size(), 2);
        EXPECT_EQ(r.filters[0].description, QStringLiteral("Picture (*.bmp;*.jpg;*.gif)"));
        EXPECT_EQ(r.filters[0].pattern, QStringLiteral("*.bmp;*.jpg;*.gif"));
        EXPECT_EQ(r.filters[1].description,
                  QStringLiteral("All pictures (*.bmp *.jpg *.jpeg *.gif *.png *.webp *.tif *.tiff)"));
        EXPECT_EQ(r.filters[1].pattern, QStringLiteral("*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.webp;*.tif;*.tiff"));
        EXPECT_EQ(r.initialFolder, w->Settings().AppDir);
        EXPECT_EQ(r.owner, w.get());
        EXPECT_FALSE(r.save);
        // Only these three options are looked at; the dialog may set others as well.
        EXPECT_EQ(r.options & (OFN_Explorer | OFN_PathMustExist | OFN_FileMustExist),
                  OFN_Explorer | OFN_PathMustExist | OFN_FileMustExist);
        EXPECT_EQ(w->Document().BackgroundImage().Loaded, withPicture);
        EXPECT_EQ(ui.P2->isVisible(), withPicture);
        EXPECT_EQ(ui.P2->geometry(), place);
        EXPECT_EQ(ui.Command3->isEnabled(), withPicture);
        EXPECT_EQ(ui.P1->Image(), grid);
    }
}

TEST_F(BackgroundPictureTest, LoadPictureBringsThePreparedPictureOnTopUnlocked) {
    const QImage photo = Pattern(300, 200);
    LoadPicture(photo);
    EXPECT_TRUE(w->Document().BackgroundImage().Loaded);
    EXPECT_FALSE(w->Document().BackgroundImage().Locked);
    EXPECT_TRUE(ui.P2->isVisible());
    EXPECT_EQ(ui.P2->size(), QSize(300, 200));
    EXPECT_EQ(ui.P2->Image().convertToFormat(QImage::Format_RGB32), photo);
    EXPECT_EQ(ui.Command3->text(), QStringLiteral("Lock"));
    EXPECT_TRUE(ui.Command3->isEnabled());
    EXPECT_EQ(ui.Command5->text(), QStringLiteral("Hide"));
    EXPECT_FALSE(ui.Command5->isEnabled());
    EXPECT_TRUE(EngineOn());
    // No handles until the first click on the picture is released.
    EXPECT_EQ(HandlesShown(), 0);
    SaveShot(w.get(), QStringLiteral("picture_loaded"));
    ClickPicture();
    EXPECT_EQ(HandlesShown(), 8);
    DragHandle8(QPoint(-100, -50));
    // 300 by 200 less 100 and 50. The picture was handed over at its own size, so the numbers are
    // those of the file.
    EXPECT_EQ(ui.P2->size(), QSize(200, 150));
    // Stretched from the full picture, not from the shown one.
    const QImage want = photo.scaled(200, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(ui.P2->Image().convertToFormat(QImage::Format_RGB32), want.convertToFormat(QImage::Format_RGB32));
}

TEST_F(BackgroundPictureTest, AfterLockANewPictureIsUnlockedButTheWindowStaysFixedUntilTheNextUnlock) {
    LoadPicture(Pattern(300, 200));
    // Taken while the first picture is unlocked, so it shows the grid with no stamp; the second
    // load has to bring the locked grid back to exactly this.
    const QImage plainGrid = ui.P1->Image().copy();
    Click(ui.Command3);
    ASSERT_FALSE(Resizable());
    LoadPicture(Pattern(240, 120));
    EXPECT_FALSE(w->Document().BackgroundImage().Locked);
    EXPECT_TRUE(ui.P2->isVisible());
    EXPECT_EQ(ui.P2->size(), QSize(240, 120));
    EXPECT_EQ(ui.Command3->text(), QStringLiteral("Lock"));
    EXPECT_FALSE(ui.Command5->isEnabled());
    EXPECT_EQ(ui.P1->Image(), plainGrid);  // the old stamp is gone
    EXPECT_TRUE(EngineOn());
    // The new picture is free to move, yet the window is still fixed from the Lock before it.
    // Loading does not release the window; only an Unlock does, so the two clicks below are a Lock
    // followed by an Unlock.
    EXPECT_FALSE(Resizable());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    Click(ui.Command3);
    Click(ui.Command3);
    EXPECT_TRUE(Resizable());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(BackgroundPictureTest, ANewPictureWhileTheOldIsSelectedTakesTheHandlesAlong) {
    LoadPicture(Pattern(300, 200));
    ClickPicture();
    ASSERT_EQ(HandlesShown(), 8);
    LoadPicture(Pattern(120, 80));
    const QRect r = ui.P2->geometry();
    EXPECT_EQ(r.size(), QSize(120, 80));
    EXPECT_EQ(HandlesShown(), 8);
    // Handle 8 starts just past the bottom-right corner, and handle 1 ends just before the
    // top-left one, 7 pixels up and to the left. For the new picture of 120 by 80 they must have
    // moved in from the old 300 by 200.
    EXPECT_EQ(Handle(8)->pos(), r.topLeft() + QPoint(r.width(), r.height()));
    EXPECT_EQ(Handle(1)->pos(), r.topLeft() - QPoint(7, 7));
    EXPECT_EQ(GetProp(ui.P1, "ClassPtr"), DragEventsOf(*w)->Handle());
    // The resize must start from the new size: 120 + 30 and 80 + 20 give 150 by 100.
    DragHandle8(QPoint(30, 20));
    EXPECT_EQ(ui.P2->size(), QSize(150, 100));
}

TEST_F(BackgroundPictureTest, APictureLoadedWhileTheOldWasHiddenOffersHideAgain) {
    LoadPicture(Pattern(300, 200));
    Click(ui.Command3);
    Click(ui.Command5);
    ASSERT_EQ(ui.Command5->text(), QStringLiteral("Show"));
    LoadPicture(Pattern(200, 100));
    EXPECT_FALSE(w->Document().BackgroundImage().Hidden);
    EXPECT_EQ(ui.Command5->text(), QStringLiteral("Hide"));
    EXPECT_FALSE(ui.Command5->isEnabled());
    EXPECT_TRUE(ui.Command3->isEnabled());
    // After the reset one Lock and one Hide are enough to hide the new picture. Had the hidden
    // state been left over from the old one, this click on Hide would have shown the picture
    // instead.
    Click(ui.Command3);
    Click(ui.Command5);
    EXPECT_TRUE(w->Document().BackgroundImage().Hidden);
    EXPECT_EQ(ui.Command5->text(), QStringLiteral("Show"));
}

TEST_F(BackgroundPictureTest, AManipulatorClosedWithoutAPictureChangesNothing) {
    LoadPicture(Pattern(300, 200));
    ClickPicture();
    const QRect place = ui.P2->geometry();
    const QImage picture = ui.P2->Image().copy();
    // The address is compared below: the same event object means that the engine was not set up
    // again, which would have replaced it.
    ClsEvents* events = DragEventsOf(*w);
    LoadPicture(Pattern(100, 50), false);
    EXPECT_EQ(ui.P2->geometry(), place);
    EXPECT_EQ(ui.P2->Image(), picture);
    EXPECT_EQ(DragEventsOf(*w), events);
    EXPECT_EQ(HandlesShown(), 8);
    EXPECT_TRUE(ui.P2->isVisible());
}

}  // namespace
