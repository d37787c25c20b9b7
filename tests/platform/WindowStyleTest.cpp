// The sizing-border and maximise-box bits on a shown top-level window.
#include "platform/WindowStyle.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

using namespace WindowStyle;

TEST(WindowStyle, BitsTurnResizingAndTheMaximiseButtonOffAndOnAgain) {
    QWidget win;
    win.setMinimumSize(300, 200);
    win.resize(640, 480);
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    EXPECT_EQ(GetWindowStyle(&win), WS_THICKFRAME | WS_MAXIMIZEBOX);

    struct Step {
        uint32_t style;
        bool resizable, maximise;
    } steps[] = {
        {WS_MAXIMIZEBOX, false, true},
        {0, false, false},
        {0, false, false},  // clearing twice keeps the saved limits
        {WS_THICKFRAME, true, false},
        {WS_THICKFRAME | WS_MAXIMIZEBOX, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.style);
        // The steps share one window, so each starts from the state the last one left, and their
        // order matters.
        SetWindowStyle(&win, s.style);
        EXPECT_EQ(GetWindowStyle(&win), s.style);
        // A window that cannot be resized has equal minimum and maximum sizes; a difference in
        // either direction counts as resizable.
        EXPECT_EQ(win.minimumSize() != win.maximumSize(), s.resizable);
        // Without CustomizeWindowHint Qt gives a window its default buttons, so the maximise
        // button counts as present even when its own hint is not set.
        EXPECT_EQ(bool(win.windowFlags() & Qt::WindowMaximizeButtonHint) ||
                      !(win.windowFlags() & Qt::CustomizeWindowHint),
                  s.maximise);
        // Qt hides a widget when its window flags change, so it has to be shown again after each
        // step.
        EXPECT_TRUE(win.isVisible());
        EXPECT_EQ(win.size(), QSize(640, 480));
    }
    // The window's own limits are back.
    EXPECT_EQ(win.minimumSize(), QSize(300, 200));
    EXPECT_EQ(win.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_TRUE(win.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(win.windowFlags() & Qt::WindowMinimizeButtonHint);
}
