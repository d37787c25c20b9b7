// Editing on the grid with the real pointer on a real X server: a point
// dragged to a grid place, Esc during the drag, a press away from the points
// still reaching the picture's move-and-resize engine, the right-click undo,
// and the point list's context menu.
#include "core/GridEditor.h"
#include "model/CoordinateMapping.h"
#include "support/MainFrmProbe.h"
#include "support/RealXMainWindowTest.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

namespace {

const QRgb Cyan = qRgb(0, 255, 255);
const QRgb Red = qRgb(255, 0, 0);

QImage Pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(200, 180 + (x * 3) % 60, 160 + (y * 5) % 80));
    return img;
}

class GridEditXTest : public RealXMainWindowTest {
protected:
    GridEditXTest() { asksNothing = true; }
    void SetUp() override {
        RealXMainWindowTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // Line 1 along the X axis, line 2 above it; tolerance: whole numbers.
        w->Document().ReplaceLines(MakeLines({{{-20, 0}, {0, 0}, {20, 0}}, {{-20, 30}, {20, 30}}}));
        w->FillLineList();
        ui.Cbo->setEnabled(true);
        ui.cl1->setEnabled(true);
        w->RedrawCoordinates();
        ui.Cbo->setCurrentIndex(0);
        ASSERT_TRUE(RealX::Sync());
    }

    // Where a value lies on the grid, in the grid surface's drawing pixels.
    QPointF PixelOf(float vx, float vy) const {
        float px = 0, py = 0;
        ValueToPixelMapping(w->LiveAxis(), ui.P1->OuterSize()).Place(vx, vy, px, py);
        return QPointF(px, py);
    }
    // The real pointer onto a drawing pixel of the grid surface.
    bool PointTo(QPointF p) { return PointToGrid(p.toPoint()); }
    QRgb ScreenAt(QPointF p) const { return GridOnScreen().pixel(p.toPoint()); }
    // A red pixel within one pixel of p, on the screen or in the grid's own image.
    bool RedNearOnScreen(QPointF p) const { return RedNear(GridOnScreen(), p); }
    bool RedNearInImage(QPointF p) const { return RedNear(ui.P1->Image(), p); }
    static bool RedNear(const QImage& img, QPointF p) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((img.pixel(p.toPoint() + QPoint(dx, dy)) & 0xFFFFFF) == (Red & 0xFFFFFF)) return true;
        return false;
    }
    bool Dragging() const { return w->findChild<GridEditor*>()->Dragging(); }
    QStringList Picture() const { return PointValueTexts(*w); }
};

TEST_F(GridEditXTest, APointDraggedToAGridPlaceTakesItsSnappedValue) {
    const QPointF target = PixelOf(10, 15) + QPointF(1, -1);  // within the snapping of (10,15)
    ASSERT_TRUE(PointTo(PixelOf(0, 0) + QPointF(2, 2)));
    ASSERT_TRUE(RealX::Press());
    // In steps, as a hand moves it.
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(PointTo(PixelOf(0, 0) + (target - PixelOf(0, 0)) * (i / 4.0)));
    ASSERT_TRUE(RealX::Sync());
    EXPECT_TRUE(Dragging());
    // On the screen the point follows the pointer, its two segments with it.
    EXPECT_EQ(ScreenAt(target), Cyan);
    EXPECT_TRUE(RedNearOnScreen((PixelOf(-20, 0) + target) / 2));
    EXPECT_TRUE(RedNearOnScreen((PixelOf(20, 0) + target) / 2));
    EXPECT_EQ(Picture()[0], QStringLiteral("-20,0 0,0 20,0"));
    RealX::SaveScreenShot(QStringLiteral("xcb_grid_drag"));

    ASSERT_TRUE(RealX::Release());
    ASSERT_TRUE(RealX::Sync());
    EXPECT_FALSE(Dragging());
    EXPECT_EQ(Picture(), (QStringList{"-20,0 10,15 20,0", "-20,30 20,30"}));
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Move Point"));
    // Drawn on its value, its segments to both neighbours redrawn.
    EXPECT_EQ(ui.P1->Point(qRound(PixelOf(10, 15).x()), qRound(PixelOf(10, 15).y())), PackRGB(0, 255, 255));
    const QPointF left = (PixelOf(-20, 0) + PixelOf(10, 15)) / 2, right = (PixelOf(10, 15) + PixelOf(20, 0)) / 2;
    EXPECT_TRUE(RedNearInImage(left));
    EXPECT_TRUE(RedNearInImage(right));
    EXPECT_TRUE(RedNearOnScreen(left));
}

TEST_F(GridEditXTest, TheFirstPointOfAClosedLineCarriesTheLastAndTheReadoutFollows) {
    w->Document().ReplaceLines(MakeLines({{{-20, 0}, {0, 20}, {20, 0}, {-20, 0}}}));
    w->FillLineList();
    w->RedrawCoordinates();
    ui.Cbo->setCurrentIndex(0);
    ASSERT_TRUE(RealX::Sync());
    const QPointF from = PixelOf(-20, 0), target = PixelOf(-30, -10) + QPointF(1, 1);
    ASSERT_TRUE(PointTo(from));
    ASSERT_TRUE(RealX::Press());
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(PointTo(from + (target - from) * (i / 4.0)));
    ASSERT_TRUE(RealX::Sync());
    ASSERT_TRUE(Dragging());
    // Joined to the second point and to the last but one, as the line's corner.
    EXPECT_EQ(ScreenAt(target), Cyan);
    EXPECT_TRUE(RedNearOnScreen((PixelOf(0, 20) + target) / 2));
    EXPECT_TRUE(RedNearOnScreen((PixelOf(20, 0) + target) / 2));
    EXPECT_EQ(ui.lblCursor->text(), QStringLiteral("x = -30, y = -10"));
    RealX::SaveScreenShot(QStringLiteral("xcb_closed_line_drag"));
    ASSERT_TRUE(RealX::Release());
    ASSERT_TRUE(RealX::Sync());
    EXPECT_EQ(Picture(), QStringList{"-30,-10 0,20 20,0 -30,-10"});
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Move Point"));
    ASSERT_NO_FATAL_FAILURE(PressKeys(QStringLiteral("ctrl+z")));
    EXPECT_EQ(Picture(), QStringList{"-20,0 0,20 20,0 -20,0"});
}

TEST_F(GridEditXTest, EscDuringADragPutsThePointBack) {
    ASSERT_TRUE(PointTo(PixelOf(20, 0)));
    ASSERT_TRUE(RealX::Press());
    ASSERT_TRUE(PointTo(PixelOf(30, -20)));
    ASSERT_TRUE(PointTo(PixelOf(35, -25)));
    ASSERT_TRUE(RealX::Sync());
    ASSERT_TRUE(Dragging());
    ASSERT_NO_FATAL_FAILURE(PressKeys(QStringLiteral("Escape")));
    EXPECT_FALSE(Dragging());
    ASSERT_TRUE(RealX::Release());
    ASSERT_TRUE(RealX::Sync());
    EXPECT_EQ(Picture()[0], QStringLiteral("-20,0 0,0 20,0"));
    EXPECT_FALSE(ui.mnuUndo->isEnabled());
    EXPECT_EQ(ScreenAt(PixelOf(20, 0)), Cyan);  // back, and chosen
    EXPECT_NE(ScreenAt(PixelOf(35, -25)), Cyan);
}

TEST_F(GridEditXTest, APressAwayFromThePointsStillReachesThePicture) {
    // The picture unlocked over the left of the grid, line 1's first point under it.
    const QPointF corner = PixelOf(-30, 10);
    PutPictureOnGrid(*w, Pattern(300, 200), QRect(corner.toPoint(), PixelOf(-10, -10).toPoint()).normalized());
    ASSERT_TRUE(RealX::Sync());
    ASSERT_EQ(GrabHandlesShown(*w), 0);
    const QRect place = ui.P2->geometry();
    // On the picture, away from every point: the engine takes it and selects the picture.
    ASSERT_TRUE(PointTo(PixelOf(-25, 5)));
    ASSERT_TRUE(RealX::Click());
    ASSERT_TRUE(QTest::qWaitFor([this] { return GrabHandlesShown(*w) == 8; }, 3000));
    EXPECT_FALSE(Dragging());
    // On the grid away from the points: the engine clears the selection.
    ASSERT_TRUE(PointTo(PixelOf(10, -30)));
    ASSERT_TRUE(RealX::Click());
    ASSERT_TRUE(QTest::qWaitFor([this] { return GrabHandlesShown(*w) == 0; }, 3000));
    // On a point of the chosen line: the point's, not the engine's.
    ASSERT_TRUE(PointTo(PixelOf(0, 0)));
    ASSERT_TRUE(RealX::Press());
    ASSERT_TRUE(PointTo(PixelOf(0, -5)));
    ASSERT_TRUE(RealX::Sync());
    EXPECT_TRUE(Dragging());
    ASSERT_TRUE(RealX::Release());
    ASSERT_TRUE(RealX::Sync());
    EXPECT_EQ(GrabHandlesShown(*w), 0);
    EXPECT_EQ(Picture()[0], QStringLiteral("-20,0 0,-5 20,0"));
    EXPECT_EQ(ui.P2->geometry(), place);
}

TEST_F(GridEditXTest, ARightPressOnTheGridStillUndoes) {
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        ASSERT_TRUE(PointTo(PixelOf(20, 0)));  // on a point of the chosen line
        ASSERT_TRUE(RealX::Click(button));
        ASSERT_TRUE(RealX::Sync());
        EXPECT_FALSE(Dragging());
    }
    EXPECT_EQ(Picture(), (QStringList{"-20,0 0,0 20,0", ""}));
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Take Back Point"));
}

TEST_F(GridEditXTest, ThePointListsMenuUnderTheRealPointer) {
    QListWidgetItem* item = ui.cl1->item(1);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(RealX::MoveTo(ui.cl1->viewport(), ui.cl1->visualItemRect(item).center()));
    ASSERT_TRUE(RealX::Click(Qt::RightButton));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui.mnuGridEdit->isVisible(); }, 3000));
    EXPECT_EQ(ui.cl1->currentRow(), 1);  // the right click chose the point first
    ASSERT_TRUE(RealX::Sync());
    RealX::SaveScreenShot(QStringLiteral("xcb_point_menu"));
    ASSERT_TRUE(RealX::MoveTo(ui.mnuGridEdit, ui.mnuGridEdit->actionGeometry(ui.mnuGridSplit).center()));
    ASSERT_TRUE(RealX::Click());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ui.mnuGridEdit->isVisible(); }, 3000));
    ASSERT_TRUE(RealX::Sync());
    EXPECT_EQ(Picture(), (QStringList{"-20,0 0,0", "0,0 20,0", "-20,30 20,30"}));
    EXPECT_EQ(LineEntries(*w), (QStringList{"Line 1", "Line 2", "Line 3"}));
}

}  // namespace
