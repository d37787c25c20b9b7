// Unsaved work with the real pointer and keyboard on a real X server: points
// plotted with the mouse, the caption's mark, Ctrl+Z, Ctrl+Y and
// Ctrl+Shift+Z from the keyboard and Edit, Undo from the menu, with the
// screen following; Ctrl+N asking first, and each answer.
#include "platform/Surface.h"
#include "support/MainFrmProbe.h"
#include "support/RealXMainWindowTest.h"

#include <gtest/gtest.h>

namespace {

const QRgb PointDisc = qRgb(0, 255, 0);

class NeverLoseWorkOnX : public RealXMainWindowTest {
protected:
    NeverLoseWorkOnX() { windowSize = QSize(900, 640); }

    // Whether the screen shows a point's disc at a grid pixel, as the user
    // sees it: a green pixel within its 9 x 9 square (the segments through
    // it are drawn over its middle).
    bool DiscShown(QPoint p) const {
        const QImage screen = GridOnScreen();
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (screen.pixel(p.x() + dx, p.y() + dy) == PointDisc) return true;
        return false;
    }
};

}  // namespace

TEST_F(NeverLoseWorkOnX, PlottedPointsAreUndoneAndDoneAgainFromTheKeyboardAndTheMenu) {
    const QPoint a(120, 100), b(260, 140), c(330, 260);
    StartStop();
    for (const QPoint& p : {a, b, c}) ClickGrid(p);
    ASSERT_EQ(w->Document().TotalPoints(), 3);
    EXPECT_EQ(ShownCaption(), QStringLiteral("Dotwise - Untitled*"));
    EXPECT_TRUE(DiscShown(c));

    // Ctrl+Z takes the last point back, on the screen too; plotting goes on.
    PressKeys("ctrl+z");
    EXPECT_EQ(w->Document().TotalPoints(), 2);
    EXPECT_FALSE(DiscShown(c));
    EXPECT_TRUE(DiscShown(b));
    EXPECT_EQ(ui.Command4->Caption(), QStringLiteral("Stop Plotting"));
    EXPECT_EQ(MenuCaption(ui.mnuRedo), QStringLiteral("Redo Plot Point"));
    // Ctrl+Y and Ctrl+Shift+Z bring it back.
    PressKeys("ctrl+y");
    EXPECT_EQ(w->Document().TotalPoints(), 3);
    EXPECT_TRUE(DiscShown(c));
    PressKeys("ctrl+z");
    PressKeys("ctrl+shift+z");
    EXPECT_EQ(w->Document().TotalPoints(), 3);
    EXPECT_TRUE(DiscShown(c));

    // Edit, Undo with the pointer, three times: nothing is left, nor any mark.
    for (int i = 0; i < 3; ++i) ClickMenuItem("mnuEdit", ui.mnuUndo);
    EXPECT_EQ(w->Document().TotalPoints(), 0);
    EXPECT_FALSE(DiscShown(a));
    EXPECT_FALSE(ui.mnuUndo->isEnabled());
    EXPECT_EQ(ShownCaption(), QStringLiteral("Dotwise - Untitled"));
    // The next click plots on again.
    ClickGrid(b);
    EXPECT_EQ(w->Document().TotalPoints(), 1);
    EXPECT_TRUE(DiscShown(b));
}

TEST_F(NeverLoseWorkOnX, CtrlNAsksFirstAndEachAnswerDoesWhatItSays) {
    StartStop();
    ClickGrid(QPoint(150, 150));
    ClickGrid(QPoint(250, 200));
    StartStop();
    const QStringList plotted = PointValueTexts(*w);

    // Cancel: nothing changes.
    prompt.QueueAnswer(MsgAnswer::Cancel);
    PressKeys("ctrl+n");
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].text,
              QStringLiteral("Do you wish to save the current coordinate picture before starting a new one?"));
    EXPECT_EQ(prompt.Messages()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(PointValueTexts(*w), plotted);
    EXPECT_EQ(ShownCaption(), QStringLiteral("Dotwise - Untitled*"));
    EXPECT_TRUE(DiscShown(QPoint(250, 200)));

    // No: a new picture, nothing asked again for it.
    prompt.Clear();
    prompt.QueueAnswer(MsgAnswer::No);
    PressKeys("ctrl+n");
    EXPECT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(w->Document().TotalPoints(), 0);
    EXPECT_EQ(ShownCaption(), QStringLiteral("Dotwise - Untitled"));
    EXPECT_FALSE(DiscShown(QPoint(250, 200)));
    prompt.Clear();
    PressKeys("ctrl+n");
    EXPECT_TRUE(prompt.Records().isEmpty());
}
