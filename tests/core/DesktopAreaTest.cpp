// The main window on a desktop of two screens side by side (1280 x 1024 and
// 1920 x 1080): it may span both, and no more.
#include "platform/Surface.h"
#include "support/MainWindowTest.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

using DesktopAreaTest = MainWindowTest;

TEST_F(DesktopAreaTest, TheWindowIsSnappedToBothScreensTogether) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the test's offscreen configuration gives two screens";
    MakeWindow(QSize());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const QSize frame = w->frameGeometry().size() - w->size();

    // Wider than either screen, within both together: kept as asked.
    w->resize(2500, 900);
    EXPECT_EQ(w->size(), QSize(2500, 900));

    // Past the desktop, by the window system or by the program: snapped to 3200 x 1080.
    w->windowHandle()->resize(32000, 32000);
    QTest::qWait(0);
    EXPECT_EQ(w->frameGeometry().size(), QSize(3200, 1080));
    w->resize(4000, 1000);
    EXPECT_EQ(w->frameGeometry().size(), QSize(3200, 1000 + frame.height()));
    const QSize inner = ui.Client->size();
    EXPECT_EQ(ui.P1->geometry(), QRect(179, 46, inner.width() - 189, inner.height() - 56));
}

}  // namespace
