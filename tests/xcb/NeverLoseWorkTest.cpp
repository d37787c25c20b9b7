// Unsaved work with the real pointer and keyboard on a real X server: points
// plotted with the mouse, the caption's mark, Ctrl+Z, Ctrl+Y and
// Ctrl+Shift+Z from the keyboard and Edit, Undo from the menu, with the
// screen following; Ctrl+N asking first, and each answer.
#include "core/MainFrm.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "support/MainFrmControls.h"
#include "support/MainFrmProbe.h"
#include "support/RealX.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <memory>

// Texts in failure messages as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QRgb PointDisc = qRgb(0, 255, 0);

class NeverLoseWorkOnX : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RealX::Available()) GTEST_SKIP() << RealX::SkipReason().toStdString();
        w = std::make_unique<MainFrm>();
        w->resize(900, 640);
        w->show();
        ASSERT_TRUE(RealX::WaitExposed(w.get()));
        ui = MainFrmControls(*w);
    }
    void TearDown() override { w.reset(); }

    void ClickAt(const QWidget* widget, QPoint local) {
        ASSERT_TRUE(RealX::MoveTo(widget, local));
        ASSERT_TRUE(RealX::Click());
        ASSERT_TRUE(RealX::Sync());
    }
    void StartStop() { ClickAt(ui.Command4, ui.Command4->rect().center()); }
    // A grid pixel (inside the border) clicked with the real pointer.
    void ClickGrid(QPoint p) { ClickAt(ui.P1, p + QPoint(ui.P1->BorderWidth(), ui.P1->BorderWidth())); }
    void Key(const char* keys) {
        ASSERT_TRUE(RealX::Xdotool({QStringLiteral("key"), QString::fromLatin1(keys)}));
        ASSERT_TRUE(RealX::Sync());
    }
    // Whether the screen shows a point's disc at a grid pixel, as the user
    // sees it: a green pixel within its 9 x 9 square (the segments through
    // it are drawn over its middle).
    bool DiscShown(QPoint p) const {
        const QImage screen = RealX::ScreenShotOf(ui.P1);
        const int b = ui.P1->BorderWidth();
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (screen.pixel(p.x() + b + dx, p.y() + b + dy) == PointDisc) return true;
        return false;
    }
    // The caption as the window system shows it.
    QString ShownCaption() const { return w->windowHandle()->title(); }
    // Opens a menu with a click on its title and clicks its item.
    void ClickMenuItem(const char* menuName, QAction* item) {
        ASSERT_TRUE(RealX::ClickMenuItem(w->menuBar(), w->findChild<QMenu*>(QString::fromLatin1(menuName)), item));
    }

    std::unique_ptr<MainFrm> w;
    MainFrmControls ui;
    ScriptedPrompt prompt;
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
    Key("ctrl+z");
    EXPECT_EQ(w->Document().TotalPoints(), 2);
    EXPECT_FALSE(DiscShown(c));
    EXPECT_TRUE(DiscShown(b));
    EXPECT_EQ(ui.Command4->Caption(), QStringLiteral("Stop Plotting"));
    EXPECT_EQ(MenuCaption(ui.mnuRedo), QStringLiteral("Redo Plot Point"));
    // Ctrl+Y and Ctrl+Shift+Z bring it back.
    Key("ctrl+y");
    EXPECT_EQ(w->Document().TotalPoints(), 3);
    EXPECT_TRUE(DiscShown(c));
    Key("ctrl+z");
    Key("ctrl+shift+z");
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
    Key("ctrl+n");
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
    Key("ctrl+n");
    EXPECT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(w->Document().TotalPoints(), 0);
    EXPECT_EQ(ShownCaption(), QStringLiteral("Dotwise - Untitled"));
    EXPECT_FALSE(DiscShown(QPoint(250, 200)));
    prompt.Clear();
    Key("ctrl+n");
    EXPECT_TRUE(prompt.Records().isEmpty());
}
