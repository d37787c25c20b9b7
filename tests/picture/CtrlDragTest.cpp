// The move-and-resize engine on a plain container: a grid-like surface with
// a picture box and a hidden progress bar on it, driven by real mouse events.
#include "picture/ClsEvents.h"
#include "picture/m_API.h"
#include "picture/m_CtrlDrag.h"
#include "platform/InvertingOutline.h"
#include "platform/Surface.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace m_API;
using namespace m_CtrlDrag;

namespace {

// A picture whose every pixel differs from its neighbours, so that a stretch
// of it is recognisable.
QImage Pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
    return img;
}

using Mouse::MoveTo;
using Mouse::Press;
using Mouse::Release;

QRect Geometry(const QWidget* w) { return w->geometry(); }

// The drag under way in a container, as the engine keeps it; none for a
// container that is not enabled.
const DragStateData& DragStateIn(const QWidget* container) {
    // A reference is returned, so the answer for a container without a drag record must outlive
    // the call. Ask again after enabling or releasing a container and do not keep the reference,
    // since the record behind it may have gone.
    static const DragStateData none;
    const ContainerDrag* d = DragOf(container);
    return d ? d->State : none;
}

// A window with the container P1 in it, and P2 and the hidden bar as children of P1. Qt's parents
// own the widgets; the raw pointers only look at them, so a test that deletes one must set its
// pointer to null if the destructor still uses it. Members go in reverse order, which means that
// events and environment are gone before top: the destructor has to detach the engine from them
// first.
struct Rig {
    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    Surface* P1 = nullptr;
    Surface* P2 = nullptr;
    QProgressBar* XProg1 = nullptr;
    std::unique_ptr<ClsEvents> events = std::make_unique<ClsEvents>();
    BackgroundImageData BackgroundImage;  // the picture each drag stretches into P2 again
    DragEnvironment environment;

    Rig() {
        top->setObjectName(QStringLiteral("Top"));
        top->setGeometry(40, 40, 700, 500);
        P1 = new Surface(top.get());
        P1->setObjectName(QStringLiteral("P1"));
        P1->setGeometry(20, 20, 600, 440);
        P1->SetBackColor(QColor(230, 230, 230));
        P1->Cls();
        P2 = new Surface(P1);
        P2->setObjectName(QStringLiteral("P2"));
        P2->setGeometry(100, 80, 200, 150);
        XProg1 = new QProgressBar(P1);
        XProg1->setObjectName(QStringLiteral("XProg1"));
        XProg1->setGeometry(0, -1, 161, 14);
        // Hidden explicitly, so that showing the window below does not show the bar with it.
        XProg1->hide();
        top->show();
        // The tests need a window that is really up. EXPECT is used because ASSERT returns from
        // its function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(top.get()));

        BackgroundImage.BackgroundDC = Pattern(400, 300);
        BackgroundImage.BackgroundWidth = 400;
        BackgroundImage.BackgroundHeight = 300;
        // The environment points at members of this Rig, so the Rig must stay where it is while
        // the container is enabled.
        environment.PictureBox = P2;
        environment.Picture = &BackgroundImage;
        SetGridSize(P1, 8);
        SetShowGrid(P1, false);
        // Without snapping, a child follows the mouse to the pixel, which the expected rectangles
        // of the tests rely on.
        SetSnapToGrid(P1, false);
        EXPECT_TRUE(EnableDragContainer(P1, true, true, false, events.get(), &environment));
    }
    // A test that stops early may leave a drag under way; it is ended first so that neither the
    // mouse grab nor the outline reaches the next test. Then the containers are released,
    // including those that a test enabled itself.
    ~Rig() {
        AbortDrag(P1);
        ReleaseAllContainers();
    }

    // The engine records its handles as properties HwndGrab1 to HwndGrab8 of the container, so
    // they are looked up anew each time and never kept across a release.
    QWidget* Handle(int i) const { return WindowFromHandle(GetProp(P1, ("HwndGrab" + std::to_string(i)).c_str())); }
    int HandlesShown() const {
        int n = 0;
        // A handle that does not exist counts as not shown, so this also works on a released
        // container.
        for (int i = 1; i <= 8; ++i) n += Handle(i) && Handle(i)->isVisible();
        return n;
    }
    QWidget* Selected() const { return WindowFromHandle(GetProp(P1, "SelectedHwnd")); }
    // Clicks P2 without moving: selects it and shows its handles.
    void Select() {
        const QPoint in = P2->rect().center();
        Press(P2, in);
        // The press makes P1 grab the mouse, so the release goes to P1 and the point is turned
        // into its pixels.
        Release(P1, P2->mapToParent(in));
    }
    // Drags handle i by (dx, dy) with the button released at the end point
    // over `releaseOn` (the capturing container in the real program).
    void DragHandle(int i, int dx, int dy) {
        QWidget* h = Handle(i);
        // (3, 3) is the middle of a handle of 7 x 7. The point is expressed in P1's pixels because
        // P1 receives the moves that follow.
        const QPoint start = h->mapTo(P1, QPoint(3, 3));
        Press(h, QPoint(3, 3));
        // A stop halfway: the result must depend on the whole way from the press and not on the
        // sum or number of moves.
        MoveTo(P1, start + QPoint(dx / 2, dy / 2));
        MoveTo(P1, start + QPoint(dx, dy));
        Release(P1, start + QPoint(dx, dy));
    }
};

}  // namespace

TEST(CtrlDrag, ClickWithoutMovingKeepsThePlaceShowsTheHandlesAndStretchesAgain) {
    Rig rig;
    // Watches the container, although the press goes to P2: the engine has to pass the click on.
    QSignalSpy downs(rig.P1, &Surface::MouseDown);
    // Red makes a repaint visible. Were the image left alone by the click, the comparison with the
    // stretched picture below would fail.
    rig.P2->Image().fill(Qt::red);  // anything but the picture
    const QRect before = Geometry(rig.P2);

    rig.Select();

    EXPECT_EQ(Geometry(rig.P2), before);
    EXPECT_EQ(rig.Selected(), rig.P2);
    EXPECT_EQ(rig.HandlesShown(), 8);
    EXPECT_FALSE(DragStateIn(rig.P1).Dragging);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // The grid's own mouse-down handling still saw the click.
    EXPECT_EQ(downs.count(), 1);
    // The picture of 400 x 300 brought to P2's 200 x 150 in the same smooth way. Both images are
    // converted to one format before they are compared, so that only the pixels count.
    const QImage expected = rig.BackgroundImage.BackgroundDC.scaled(200, 150, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
    EXPECT_EQ(rig.P2->Image().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    SaveShot(rig.top.get(), QStringLiteral("ctrldrag_selected"));
}

TEST(CtrlDrag, HandlesSitAroundTheChildTouchingItsEdges) {
    // An ordinary child, one a single pixel wide and one a single pixel high, where the middle
    // handles are wider than the edge they belong to.
    struct Case {
        QRect child;
    } cases[] = {{QRect(100, 80, 200, 150)}, {QRect(50, 60, 1, 40)}, {QRect(30, 30, 9, 1)}};
    for (const Case& c : cases) {
        Rig rig;
        rig.P2->setGeometry(c.child);
        rig.Select();
        // R and B lie one past the last pixel, unlike QRect::right() and bottom(), which are one
        // less. Handles placed there touch the edge without covering it.
        const int L = c.child.left(), T = c.child.top(), R = L + c.child.width(), B = T + c.child.height();
        const int W = R - L, H = B - T;
        // Entry 0 is unused so that the index is the handle's number. For the first case handle 1
        // lies at (93, 73), handle 2 at (197, 73), handle 5 at (300, 152) and handle 8 at (300,
        // 230).
        const QPoint want[9] = {{},
                                {L - 7, T - 7},
                                {L + W / 2 - 3, T - 7},
                                {R, T - 7},
                                {L - 7, T + H / 2 - 3},
                                {R, T + H / 2 - 3},
                                {L - 7, B},
                                {L + W / 2 - 3, B},
                                {R, B}};
        for (int i = 1; i <= 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rig.Handle(i)->geometry(), QRect(want[i], QSize(7, 7)));
            EXPECT_EQ(GetProp(rig.Handle(i), "GrabBoxID"), i);
        }
        // With a width of 1, W / 2 is 0, so the top and bottom middle handles reach three pixels
        // to either side of the one column.
        if (W == 1) {
            EXPECT_EQ(rig.Handle(2)->x(), L - 3);
            EXPECT_EQ(rig.Handle(7)->x(), L - 3);
        }
    }
}

TEST(CtrlDrag, HandlesShowTheHighlightColourAndTheSizingCursors) {
    Rig rig;
    rig.Select();
    // Again with an unused entry 0. Handles opposite each other, such as 1 and 8 or 3 and 6, share
    // a cursor.
    const Qt::CursorShape want[9] = {Qt::ArrowCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                     Qt::SizeBDiagCursor, Qt::SizeHorCursor,   Qt::SizeHorCursor,
                                     Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(rig.Handle(i)->cursor().shape(), want[i]) << i;
    // Checks the centre and two corners: the fill is the highlight colour and the border the
    // colour of highlighted text, both from the handle's own palette.
    const QImage face = rig.Handle(1)->grab().toImage();
    const QPalette pal = rig.Handle(1)->palette();
    EXPECT_EQ(face.size(), QSize(7, 7));
    EXPECT_EQ(face.pixel(3, 3), pal.color(QPalette::Highlight).rgb());
    EXPECT_EQ(face.pixel(0, 0), pal.color(QPalette::HighlightedText).rgb());
    EXPECT_EQ(face.pixel(6, 6), pal.color(QPalette::HighlightedText).rgb());
}

TEST(CtrlDrag, ClickOnTheEmptyGridClearsTheSelection) {
    Rig rig;
    rig.Select();
    ASSERT_EQ(rig.HandlesShown(), 8);
    // P2 ends at (300, 230) and its handles seven pixels further, so this point hits neither.
    Press(rig.P1, QPoint(500, 400));
    Release(rig.P1, QPoint(500, 400));
    EXPECT_EQ(GetProp(rig.P1, "SelectedHwnd"), 0);
    EXPECT_EQ(rig.HandlesShown(), 0);
}

TEST(CtrlDrag, HandleDragsResizeByTheMouseMovement) {
    struct Case {
        int handle, dx, dy;
        QRect want;  // from (100, 80, 200 x 150)
    } cases[] = {
        {8, 50, 20, QRect(100, 80, 250, 170)},   // right and bottom
        {1, -10, -30, QRect(90, 50, 210, 180)},  // left and top
        {2, 40, 25, QRect(100, 105, 200, 125)},  // top only, sideways movement ignored
        {5, 30, 40, QRect(100, 80, 230, 150)},   // right only
        {7, 0, -50, QRect(100, 80, 200, 100)},   // bottom only
        {3, 10, 10, QRect(100, 90, 210, 140)},   // right and top
        {6, 10, 10, QRect(110, 80, 190, 160)},   // left and bottom
        // The left edge dragged past the right one: the edges swap at the
        // release, so the old right edge (300) becomes the left.
        {4, 260, 0, QRect(300, 80, 60, 150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        Rig rig;
        rig.Select();
        // Handle 4 shows the swap: the left edge goes from 100 to 360 while the right one stays at
        // 300, and put in order that is 300 to 360, 60 wide. Handle 1 moves two edges: left 90 and
        // top 50 against the fixed 300 and 230 give 210 x 180.
        rig.DragHandle(c.handle, c.dx, c.dy);
        EXPECT_EQ(Geometry(rig.P2), c.want);
        EXPECT_EQ(rig.HandlesShown(), 8);
        // The handles must have been placed again for the new rectangle: for handle 8 dragged by
        // (50, 20), that is (350, 250).
        EXPECT_EQ(rig.Handle(8)->pos(), c.want.topLeft() + QPoint(c.want.width(), c.want.height()));
        // Stretched from the stored picture and not from what P2 showed before, so one resize
        // after another would not blur it further. The middle pixel stands for the whole.
        const QImage expected = rig.BackgroundImage.BackgroundDC.scaled(c.want.size(), Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation);
        EXPECT_EQ(rig.P2->Image().pixel(c.want.width() / 2, c.want.height() / 2),
                  expected.pixel(c.want.width() / 2, c.want.height() / 2));
    }
}

TEST(CtrlDrag, DuringADragOnlyTheInvertingOutlineFollowsTheMouse) {
    Rig rig;
    rig.Select();
    // Taken before the press, as the reference for which pixels the outline has changed.
    const QImage calm = rig.top->grab().toImage();
    QWidget* h8 = rig.Handle(8);
    const QPoint start = h8->mapTo(rig.P1, QPoint(3, 3));
    Press(h8, QPoint(3, 3));
    // ASSERT, because the checks below reach through ScreenDC, the outline that belongs to a drag.
    ASSERT_TRUE(DragStateIn(rig.P1).Dragging);
    // The offscreen platform has no screen to read: the outline is drawn
    // over the window (tests/xcb checks it across the screen).
    EXPECT_EQ(DragStateIn(rig.P1).ScreenDC->ReachOf(), InvertingOutline::Reach::Window);
    // The press was on the handle, yet the container holds the mouse, so the moves and the release
    // come to P1 wherever the cursor is.
    EXPECT_EQ(QWidget::mouseGrabber(), rig.P1);
    EXPECT_EQ(rig.HandlesShown(), 0);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeFDiagCursor);

    MoveTo(rig.P1, start + QPoint(50, 20));
    // The child itself waits for the release.
    EXPECT_EQ(Geometry(rig.P2), QRect(100, 80, 200, 150));
    // Copied, so that later moves do not change it. Frame and child are both in screen pixels;
    // handle 8 moves the right and bottom edges only, hence the 50 and 20 on these two.
    const WinRect frame = DragStateIn(rig.P1).FrameRect;
    const WinRect child = GetWindowRect(rig.P2);
    EXPECT_EQ(frame, (WinRect{child.left, child.top, child.right + 50, child.bottom + 20}));

    // The band under the outline is inverted, the inside left alone.
    const QImage dragging = rig.top->grab().toImage();
    // grab() works in the window's own pixels, so the screen position of the frame is converted
    // first.
    const QPoint topLeftOnTop = rig.top->mapFromGlobal(QPoint(frame.left, frame.top));
    const QPoint onBorder = topLeftOnTop + QPoint(120, 0);
    const QPoint inside = topLeftOnTop + QPoint(120, 30);
    // The mask drops the alpha byte, which ~ would turn over as well. A grey of 230 appears as 25
    // under the outline, and inverting it once more gives the old colour back.
    EXPECT_EQ(dragging.pixel(onBorder) & 0xFFFFFF, ~calm.pixel(onBorder) & 0xFFFFFF);
    EXPECT_EQ(dragging.pixel(inside), calm.pixel(inside));
    SaveShot(rig.top.get(), QStringLiteral("ctrldrag_outline"));

    // A move that leaves the rectangle as it is asks for no repaint.
    const int requests = DragStateIn(rig.P1).ScreenDC->RepaintRequests();
    // The same point again. Drawing must depend on the rectangle and not on the arrival of a mouse
    // event.
    MoveTo(rig.P1, start + QPoint(50, 20));
    EXPECT_EQ(DragStateIn(rig.P1).ScreenDC->RepaintRequests(), requests);

    // Wherever the mouse goes during a resize, the sizing cursor stays.
    MoveTo(rig.P1, QPoint(-15, 300));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeFDiagCursor);
    // Back to the earlier point, so that the release leaves the rectangle expected at the end.
    MoveTo(rig.P1, start + QPoint(50, 20));
    Release(rig.P1, start + QPoint(50, 20));
    // Everything taken for the drag is given back at the release: the cursor, the mouse and the
    // outline.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(DragStateIn(rig.P1).ScreenDC.isNull());
    EXPECT_EQ(Geometry(rig.P2), QRect(100, 80, 250, 170));
}

TEST(CtrlDrag, MovesAreAppliedInsideTheContainerAndAbandonedOutside) {
    // P1 is 600 pixels wide, so x = 600 is one past its last pixel and still counts as inside. The
    // other two points lie over the window beside P1 and above the window altogether.
    struct Case {
        const char* name;
        QPoint releaseAt;  // in P1's pixels, the cursor's end point
        bool applied;
    } cases[] = {
        {"inside", QPoint(260, 200), true},
        {"on the right edge", QPoint(600, 200), true},
        {"outside, over the window", QPoint(640, 200), false},
        {"outside, above the window", QPoint(200, -40), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        const QPoint grab(150, 120);  // on P2, in P1's pixels
        // (150, 120) on P1 is (50, 40) on P2. Nothing was selected before, so a drag can begin
        // with the first press.
        Press(rig.P2, rig.P2->mapFromParent(grab));
        EXPECT_EQ(rig.HandlesShown(), 0);
        MoveTo(rig.P1, c.releaseAt);
        Release(rig.P1, c.releaseAt);
        // Inside, the child moves by the way the cursor went: (260, 200) minus (150, 120) is (110,
        // 80), which puts P2 at (210, 160).
        const QPoint d = c.releaseAt - grab;
        EXPECT_EQ(Geometry(rig.P2), c.applied ? QRect(100, 80, 200, 150).translated(d) : QRect(100, 80, 200, 150));
        // An abandoned move leaves the child selected with its handles, exactly as an applied one
        // does.
        EXPECT_EQ(rig.Selected(), rig.P2);
        EXPECT_EQ(rig.HandlesShown(), 8);
    }
}

TEST(CtrlDrag, AResizeReleasedOutsideTheContainerIsApplied) {
    Rig rig;
    rig.Select();
    QWidget* h5 = rig.Handle(5);
    Press(h5, QPoint(3, 3));
    const QPoint start = h5->mapTo(rig.P1, QPoint(3, 3));
    const QPoint out(640, 150);  // beyond P1's right edge
    MoveTo(rig.P1, out);
    Release(rig.P1, out);
    // Unlike a move, a resize has no limit at the container's edge. The cursor starts at x = 303,
    // so the width becomes 200 + 640 - 303 = 537; the vertical movement is ignored by handle 5.
    EXPECT_EQ(Geometry(rig.P2), QRect(100, 80, 200 + out.x() - start.x(), 150));
}

TEST(CtrlDrag, AClickOnAHiddenHandlesSpotIsIgnored) {
    Rig rig;
    rig.Select();
    // Released and enabled again (as Lock and Unlock do): the new handles
    // lie hidden at the top-left corner while the selection record stays.
    ReleaseDragControl(rig.P1);
    ASSERT_TRUE(EnableDragContainer(rig.P1, true, true, false, rig.events.get()));
    // The selection is kept as a property of the container that a release leaves alone, which is
    // how a selected child without visible handles can come about.
    ASSERT_EQ(rig.Selected(), rig.P2);
    ASSERT_EQ(rig.HandlesShown(), 0);
    QSignalSpy downs(rig.P1, &Surface::MouseDown);

    // (3, 3) lies within the seven pixels where the hidden handles wait. It must neither start a
    // resize nor clear the selection, while the grid still gets its mouse-down.
    Press(rig.P1, QPoint(3, 3));
    EXPECT_FALSE(DragStateIn(rig.P1).Dragging);
    Release(rig.P1, QPoint(3, 3));
    EXPECT_EQ(rig.Selected(), rig.P2);
    EXPECT_EQ(downs.count(), 1);

    // Beside the handles but on the hidden progress bar: nothing is picked
    // up; the click lands on the grid itself and clears the selection.
    Press(rig.P1, QPoint(100, 5));
    EXPECT_FALSE(DragStateIn(rig.P1).Dragging);
    Release(rig.P1, QPoint(100, 5));
    EXPECT_EQ(GetProp(rig.P1, "SelectedHwnd"), 0);
    EXPECT_EQ(rig.HandlesShown(), 0);
    EXPECT_EQ(downs.count(), 2);
}

TEST(CtrlDrag, AHiddenChildIsNeverSelectedOrDragged) {
    // The bar's normal place is the strip from y = -1 to 12 at P1's left. In the last case it is
    // laid over P2 instead, and the click at (150, 105) is within both.
    struct Case {
        const char* name;
        QPoint click;          // in P1's pixels
        bool progressOverP2;   // the hidden progress bar lies on top of P2
        bool hideP2;
    } cases[] = {
        {"the hidden progress bar's strip", QPoint(100, 5), false, false},
        {"its top-left corner", QPoint(1, 1), false, false},
        {"a hidden picture box", QPoint(150, 120), false, true},
        {"a picture box under the hidden bar", QPoint(150, 105), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.Select();
        ASSERT_EQ(rig.HandlesShown(), 8);
        if (c.progressOverP2) {
            rig.XProg1->setGeometry(120, 100, 161, 14);
            // Raised so that it is the first child found under the mouse; the engine has to skip
            // it and go on looking.
            rig.XProg1->raise();
        }
        if (c.hideP2) rig.P2->hide();
        const QRect before = Geometry(rig.P2);
        // The press goes straight to P1, as the window system delivers it over a hidden child, so
        // the engine itself has to find what lies at the point.
        Press(rig.P1, c.click);
        MoveTo(rig.P1, c.click + QPoint(40, 30));
        Release(rig.P1, c.click + QPoint(40, 30));
        if (c.progressOverP2) {
            // The bar is passed over and the picture box below it is moved.
            EXPECT_EQ(rig.Selected(), rig.P2);
            EXPECT_EQ(Geometry(rig.P2), before.translated(40, 30));
            EXPECT_EQ(rig.HandlesShown(), 8);
        } else {
            EXPECT_EQ(GetProp(rig.P1, "SelectedHwnd"), 0);
            EXPECT_EQ(Geometry(rig.P2), before);
            EXPECT_EQ(rig.HandlesShown(), 0);
        }
        // A drag started on the bar by mistake could have changed its size.
        EXPECT_EQ(Geometry(rig.XProg1).size(), QSize(161, 14));
        EXPECT_FALSE(DragStateIn(rig.P1).Dragging);
    }
}

TEST(CtrlDrag, AHiddenChildGetsNoHandlesAndNoDragFromTheProgram) {
    Rig rig;
    // Called as the program would, without a click, so the refusal of hidden children must be in
    // these functions too and not only in the search under the mouse.
    StartDrag(rig.P1, rig.XProg1, 0);
    EXPECT_FALSE(DragStateIn(rig.P1).Dragging);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    PlaceGrabBoxes(rig.P1, rig.XProg1);
    EXPECT_EQ(rig.HandlesShown(), 0);
    // A selected picture box that is hidden takes its handles away, also
    // when it is moved meanwhile; shown again and moved, it has them back.
    rig.Select();
    ASSERT_EQ(rig.HandlesShown(), 8);
    rig.P2->hide();
    EXPECT_EQ(rig.HandlesShown(), 0);
    // Moving a selected child normally places its handles again; while it is hidden this must not
    // make them visible.
    rig.P2->move(120, 90);
    EXPECT_EQ(rig.HandlesShown(), 0);
    rig.P2->show();
    rig.P2->move(130, 90);
    EXPECT_EQ(rig.HandlesShown(), 8);
    // Seven pixels left of and above the new corner: (130 - 7, 90 - 7).
    EXPECT_EQ(rig.Handle(1)->pos(), QPoint(123, 83));
}

TEST(CtrlDrag, ReleasingRemovesTheRecordsAndAnotherEnablingWorksAgain) {
    Rig rig;
    rig.Select();
    ReleaseDragControl(rig.P1);
    for (const char* gone : {"PrevWndProc", "AcceptDragDrop", "ClassPtr", "GridSize", "SnapToGrid", "ShowGrid",
                             "GridBrush", "GridBrushBMP", "HwndGrab1", "HwndGrab8"})
        EXPECT_FALSE(HasProp(rig.P1, gone)) << gone;
    // DragEnabled and AllowEdit stay behind after a release, so they do not tell whether a
    // container is enabled at present; PrevWndProc goes with the release.
    EXPECT_EQ(GetProp(rig.P1, "DragEnabled"), 1);
    EXPECT_TRUE(HasProp(rig.P1, "AllowEdit"));
    EXPECT_FALSE(HasProp(rig.P2, "PrevWndProc"));
    EXPECT_EQ(GetProp(rig.P2, "DragEnabled"), 1);
    EXPECT_TRUE(ContainerRegister().isEmpty());
    // P1 was the only container, so the class of the handles goes with it; enabling has to
    // register it again, as checked further down.
    EXPECT_FALSE(GrabBoxClassRegistered());
    // The handles must be gone when the call returns and not merely be marked for deletion later,
    // since a new enabling makes eight more.
    EXPECT_TRUE(rig.P1->findChildren<GrabBox20*>().isEmpty());

    // Released: a click on P2 no longer reaches the container.
    QSignalSpy downs(rig.P1, &Surface::MouseDown);
    Press(rig.P2, QPoint(10, 10));
    // Released on P2 itself, as no container grabs the mouse any more.
    Release(rig.P2, QPoint(10, 10));
    EXPECT_EQ(downs.count(), 0);
    EXPECT_FALSE(DragStateIn(rig.P1).Dragging);

    ASSERT_TRUE(EnableDragContainer(rig.P1, true, true, false, rig.events.get()));
    EXPECT_TRUE(GrabBoxClassRegistered());
    rig.Select();
    EXPECT_EQ(rig.HandlesShown(), 8);
    // A full drag shows that the second enabling connected the child and the handles again and not
    // just the records.
    rig.DragHandle(8, 50, 20);
    EXPECT_EQ(Geometry(rig.P2), QRect(100, 80, 250, 170));
}

TEST(CtrlDrag, EnablingChecksTheControlAndChangesNothingTwice) {
    Rig rig;
    auto* label = new QLabel(rig.top.get());
    EXPECT_FALSE(EnableDragContainer(nullptr, true));
    EXPECT_FALSE(EnableDragContainer(label, true));
    // A refused control must not be left half set up.
    EXPECT_FALSE(HasProp(label, "PrevWndProc"));
    ClsEvents other;
    // Enabling a second time is refused as a whole: the first listener stays, the container is
    // registered once and there are still eight handles, not sixteen.
    EXPECT_FALSE(EnableDragContainer(rig.P1, true, true, false, &other));
    EXPECT_EQ(GetProp(rig.P1, "ClassPtr"), rig.events->Handle());
    EXPECT_EQ(ContainerRegister().size(), 1);
    EXPECT_EQ(rig.P1->findChildren<GrabBox20*>().size(), 8);

    // A form is a container too.
    auto form = std::make_unique<QWidget>();
    EXPECT_TRUE(EnableDragContainer(form.get(), false));
    // The register keeps the order in which the containers were enabled.
    EXPECT_EQ(ContainerRegister(), (QList<qintptr>{WindowHandle(rig.P1), WindowHandle(form.get())}));
}

TEST(CtrlDrag, ReleasingDuringADragEndsItCleanly) {
    Rig rig;
    Press(rig.P2, QPoint(20, 20));
    ASSERT_TRUE(DragStateIn(rig.P1).Dragging);
    MoveTo(rig.P1, QPoint(200, 200));
    // A QPointer becomes null when its object is deleted, so it can tell about the outline after
    // the drag record has gone.
    const QPointer<InvertingOutline> outline = DragStateIn(rig.P1).ScreenDC;
    ASSERT_FALSE(outline.isNull());
    ReleaseDragControl(rig.P1);
    EXPECT_FALSE(DragStateIn(rig.P1).Dragging);
    EXPECT_EQ(DragStateIn(rig.P1).DragContainer, 0);
    // For a released container DragStateIn answers with its empty state, so it is the mouse
    // grabber and the outline pointer that show the drag itself has ended.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(outline.isNull());
    EXPECT_EQ(Geometry(rig.P2), QRect(100, 80, 200, 150));
    // The late release does nothing, and a new drag can start.
    Release(rig.P1, QPoint(200, 200));
    EXPECT_EQ(Geometry(rig.P2), QRect(100, 80, 200, 150));
    ASSERT_TRUE(EnableDragContainer(rig.P1, true, true, false, rig.events.get()));
    Press(rig.P2, QPoint(20, 20));
    EXPECT_TRUE(DragStateIn(rig.P1).Dragging);
    // The same point as at the press, seen from P1, so this drag ends without moving the child.
    Release(rig.P1, rig.P2->mapToParent(QPoint(20, 20)));
    EXPECT_FALSE(DragStateIn(rig.P1).Dragging);
}

// A container that goes while enabled leaves the register at once, and a
// drag under way in it lets go of the mouse, the cursor and the outline.
TEST(CtrlDrag, AContainerDestroyedDuringADragLeavesTheRegisterAndEndsTheDrag) {
    Rig rig;
    Press(rig.P2, QPoint(20, 20));
    ASSERT_TRUE(DragStateIn(rig.P1).Dragging);
    const QPointer<InvertingOutline> outline = DragStateIn(rig.P1).ScreenDC;
    ASSERT_FALSE(outline.isNull());
    // Read before the deletion, since the widget cannot be asked for its handle afterwards.
    const qintptr h = WindowHandle(rig.P1);
    delete rig.P1;
    // Deleting P1 deleted its child P2 with it. P1 must be null here because the Rig's destructor
    // hands it to AbortDrag.
    rig.P1 = nullptr;
    rig.P2 = nullptr;
    EXPECT_FALSE(ContainerRegister().contains(h));
    EXPECT_FALSE(GrabBoxClassRegistered());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(outline.isNull());
}

TEST(CtrlDrag, ReleaseAllEndsWhenARegisteredContainerIsGone) {
    Rig rig;
    auto* doomed = new Surface(rig.top.get());
    ASSERT_TRUE(EnableDragContainer(doomed, true));
    auto* form = new QWidget;
    ASSERT_TRUE(EnableDragContainer(form, false));
    // Both go without being released first. An entry left in the register would keep a loop that
    // waits for an empty register from ending.
    delete doomed;
    delete form;
    ReleaseAllContainers();
    EXPECT_TRUE(ContainerRegister().isEmpty());
    // The container that still exists must be released properly in spite of the two that are gone.
    EXPECT_FALSE(HasProp(rig.P1, "PrevWndProc"));
    EXPECT_FALSE(GrabBoxClassRegistered());
}

TEST(CtrlDrag, ASelectedChildDestroyedClearsTheSelection) {
    Rig rig;
    rig.Select();
    ASSERT_EQ(rig.HandlesShown(), 8);
    delete rig.P2;
    rig.P2 = nullptr;
    // The record holds a window's handle; left standing, it would name a window that no longer
    // exists.
    EXPECT_EQ(GetProp(rig.P1, "SelectedHwnd"), 0);
    EXPECT_EQ(rig.HandlesShown(), 0);
    // Where P2 stood there is only grid now, so the click must not find or show anything.
    Press(rig.P1, QPoint(150, 120));
    Release(rig.P1, QPoint(150, 120));
    EXPECT_EQ(rig.HandlesShown(), 0);
}

TEST(CtrlDrag, SelectedChildMovedByTheProgramTakesItsHandlesAlong) {
    Rig rig;
    rig.Select();
    rig.P2->setGeometry(10, 20, 30, 40);
    // The child's right and bottom ends, 10 + 30 and 20 + 40; handle 1 sits seven pixels before
    // its corner. No mouse event is involved.
    EXPECT_EQ(rig.Handle(8)->pos(), QPoint(40, 60));
    EXPECT_EQ(rig.Handle(1)->pos(), QPoint(3, 13));
}

TEST(CtrlDrag, GridSizeIsClampedAndItsBrushIsOneDotPerCell) {
    Rig rig;
    struct Case {
        int asked, kept;
    } cases[] = {{1, 3}, {3, 3}, {8, 8}, {256, 256}, {300, 256}};
    for (const Case& c : cases) {
        SetGridSize(rig.P1, c.asked);
        EXPECT_EQ(GetProp(rig.P1, "GridSize"), c.kept) << c.asked;
        // In a mono image each pixel is 0 or 1, so the dots can be counted: a single one per cell,
        // at its top-left corner, repeats as the grid when the brush fills an area.
        const QImage dots = GridBrushOf(rig.P1).texture().toImage().convertToFormat(QImage::Format_Mono);
        // ASSERT, so that the loops below do not read outside an image of another size.
        ASSERT_EQ(dots.size(), QSize(c.kept, c.kept));
        int set = 0;
        for (int y = 0; y < c.kept; ++y)
            for (int x = 0; x < c.kept; ++x) set += dots.pixelIndex(x, y) == 1;
        EXPECT_EQ(set, 1);
        EXPECT_EQ(dots.pixelIndex(0, 0), 1);
    }
    // A new grid size must not switch on the display or the snapping that the Rig turned off.
    EXPECT_EQ(GetProp(rig.P1, "ShowGrid"), 0);
    EXPECT_EQ(GetProp(rig.P1, "SnapToGrid"), 0);
}

TEST(CtrlDrag, EventsAreRaisedWithScreenPixelsAndTheirVerdictsAreKept) {
    Rig rig;
    QStringList seen;
    // The lambdas run within the signal's emission, so what they write to the reference parameters
    // is there when the engine goes on.
    QObject::connect(rig.events.get(), &ClsEvents::BeginDrag, [&](qintptr c, qintptr o, bool&) {
        seen << QStringLiteral("BeginDrag");
        EXPECT_EQ(c, WindowHandle(rig.P1));
        EXPECT_EQ(o, WindowHandle(rig.P2));
    });
    QObject::connect(rig.events.get(), &ClsEvents::DragMove, [&](qintptr, qintptr, int& X, int& Y, int& W, int& H) {
        seen << QStringLiteral("DragMove %1 %2 %3 %4").arg(X).arg(Y).arg(W).arg(H);
    });
    QObject::connect(rig.events.get(), &ClsEvents::StopDrag,
                     [&](qintptr, qintptr, int& X, int& Y, int& W, int& H, bool&) {
                         seen << QStringLiteral("StopDrag %1 %2 %3 %4").arg(X).arg(Y).arg(W).arg(H);
                         // Changed only after the text was recorded, so the list shows the
                         // engine's own place, and the geometry at the end shows the listener's.
                         Y -= 5;  // the listener's final place is taken
                     });
    // P2's screen position before the drag, which the expected texts are built from.
    const QPoint o = rig.P2->mapToGlobal(QPoint(0, 0));
    Press(rig.P2, QPoint(10, 10));
    MoveTo(rig.P1, QPoint(120, 100));  // (10, 10) on P2 is (110, 90) on P1
    Release(rig.P1, QPoint(120, 100));
    // A single move gives a single DragMove, and the release at the same point adds none before
    // StopDrag.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("BeginDrag"),
                                 QStringLiteral("DragMove %1 %2 200 150").arg(o.x() + 10).arg(o.y() + 10),
                                 QStringLiteral("StopDrag %1 %2 200 150").arg(o.x() + 10).arg(o.y() + 10)}));
    // The drag moves P2 by (10, 10) to (110, 90); the listener takes 5 off the top, which makes
    // 85.
    EXPECT_EQ(Geometry(rig.P2), QRect(110, 85, 200, 150));
}

TEST(CtrlDrag, CancelledDragsLeaveTheChildSelectedInItsPlace) {
    for (bool atBegin : {true, false}) {
        SCOPED_TRACE(atBegin ? "BeginDrag" : "StopDrag");
        Rig rig;
        if (atBegin) {
            QObject::connect(rig.events.get(), &ClsEvents::BeginDrag, [](qintptr, qintptr, bool& Cancel) { Cancel = true; });
        } else {
            QObject::connect(rig.events.get(), &ClsEvents::StopDrag,
                             [](qintptr, qintptr, int&, int&, int&, int&, bool& Cancel) { Cancel = true; });
        }
        Press(rig.P2, QPoint(10, 10));
        // Cancelled in BeginDrag, the drag never starts; cancelled in StopDrag, it runs as usual
        // and only its result is dropped.
        EXPECT_EQ(DragStateIn(rig.P1).Dragging, !atBegin);
        // A long way, (190, 210) from the press, so that a cancelled drag that was applied after
        // all would show.
        MoveTo(rig.P1, QPoint(300, 300));
        Release(rig.P1, QPoint(300, 300));
        EXPECT_EQ(Geometry(rig.P2), QRect(100, 80, 200, 150));
        EXPECT_EQ(rig.Selected(), rig.P2);
        EXPECT_EQ(rig.HandlesShown(), 8);
    }
}

TEST(CtrlDrag, AMoveReleasedOverAnotherContainerDropsTheChildThereUnlessRejected) {
    for (bool reject : {false, true}) {
        SCOPED_TRACE(reject ? "rejected" : "accepted");
        Rig rig;
        // P1 is made narrower so that it ends at x = 420 in the window, before the second
        // container begins at 440.
        rig.P1->setGeometry(20, 20, 400, 440);
        auto* other = new Surface(rig.top.get());
        other->setObjectName(QStringLiteral("Other"));
        other->setGeometry(440, 20, 240, 440);
        other->show();
        ClsEvents otherEvents;
        // The question goes to the listener of the container under the mouse, with the container
        // the child comes from as the second argument.
        QObject::connect(&otherEvents, &ClsEvents::MouseOut, [&](qintptr src, qintptr from, qintptr obj, bool& Reject) {
            EXPECT_EQ(src, WindowHandle(other));
            EXPECT_EQ(from, WindowHandle(rig.P1));
            EXPECT_EQ(obj, WindowHandle(rig.P2));
            Reject = reject;
        });
        ASSERT_TRUE(EnableDragContainer(other, true, true, false, &otherEvents));
        Press(rig.P2, QPoint(10, 10));  // (110, 90) on P1
        // The point (50, 60) on the other container, in the pixels of P1, which still holds the
        // mouse: (470, 60), beyond its right edge.
        const QPoint over = rig.P1->mapFromGlobal(other->mapToGlobal(QPoint(50, 60)));
        MoveTo(rig.P1, over);
        Release(rig.P1, over);
        if (reject) {
            EXPECT_EQ(rig.P2->parentWidget(), rig.P1);
            EXPECT_EQ(Geometry(rig.P2), QRect(100, 80, 200, 150));
        } else {
            EXPECT_EQ(rig.P2->parentWidget(), other);
            // The child keeps its place under the cursor: (50, 60) less the (10, 10) at which it
            // was grabbed.
            EXPECT_EQ(Geometry(rig.P2), QRect(40, 50, 200, 150));
            // Qt hides a widget when it gets another parent, so the drop has to show it again.
            EXPECT_TRUE(rig.P2->isVisible());
            EXPECT_EQ(WindowFromHandle(GetProp(other, "SelectedHwnd")), rig.P2);
        }
        // The listener is a local that goes before the Rig does, so the containers are released
        // while it still exists. Deleting the second container also deletes P2 if it was dropped
        // there; the Rig's destructor does not use P2.
        ReleaseAllContainers();
        delete other;
    }
}

TEST(CtrlDrag, AChildResizedToNoWidthKeepsItsHandlesAndShowsNothing) {
    Rig rig;
    rig.Select();
    // Brings the right edge exactly onto the left one: 100 + 200 - 200 = 100. The edges meet
    // without swapping.
    rig.DragHandle(5, -200, 0);
    EXPECT_EQ(Geometry(rig.P2).topLeft(), QPoint(100, 80));
    EXPECT_EQ(rig.P2->width(), 0);
    EXPECT_EQ(rig.P2->height(), 150);
    EXPECT_EQ(rig.HandlesShown(), 8);
    // With no width the middle is the left edge itself, so handle 2 is at 100 - 3 = 97, and handle
    // 5 at x = 100, halfway down: 80 + 75 - 3 = 152.
    EXPECT_EQ(rig.Handle(2)->pos(), QPoint(97, 73));
    EXPECT_EQ(rig.Handle(5)->pos(), QPoint(100, 152));
    // The picture is stretched to the new size here too, and a width of 0 must give an empty image
    // and no failure.
    EXPECT_EQ(rig.P2->Image().width(), 0);
    // It can still be made wide again by its right handle.
    rig.DragHandle(5, 40, 0);
    EXPECT_EQ(rig.P2->width(), 40);
}
