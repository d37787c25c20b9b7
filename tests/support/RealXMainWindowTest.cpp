/*
 * Drives the main window through the display, so that both the input and the pixels read back pass
 * through the X server. SetUp has to succeed before the helpers run, as they use the window and
 * its controls. Clicks on widgets and on the grid go through ClickAt, and grid positions are
 * shifted by the border width.
 */
#include "support/RealXMainWindowTest.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <QWindow>

void RealXMainWindowTest::SetUp() {
    if (!RealX::Available()) GTEST_SKIP() << RealX::SkipReason().toStdString();
    MakeWindow(windowSize);
    ASSERT_TRUE(RealX::WaitExposed(w.get()));
}

void RealXMainWindowTest::TearDown() {
    // Only the first record is named, though there may be more.
    if (asksNothing && !prompt.Records().isEmpty()) {
        const ScriptedPrompt::Record& r = prompt.Records()[0];
        ADD_FAILURE() << "asked the user: " << (r.isWindow ? r.windowName : r.isFileDialog ? r.title : r.text).toStdString();
    }
    MainWindowTest::TearDown();
}

void RealXMainWindowTest::ClickAt(const QWidget* widget, QPoint local, Qt::MouseButton button) {
    // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for the
    // failure.
    ASSERT_TRUE(RealX::MoveTo(widget, local));
    ASSERT_TRUE(RealX::Click(button));
    ASSERT_TRUE(RealX::Sync());
}

// Doesn't sync, so the moves of a drag can queue up. With a border of 2, p (120, 100) becomes
// widget pixel (122, 102).
bool RealXMainWindowTest::PointToGrid(QPoint p) {
    const int b = ui.P1->BorderWidth();
    return RealX::MoveTo(ui.P1, p + QPoint(b, b));
}

void RealXMainWindowTest::ClickGrid(QPoint p, Qt::MouseButton button) {
    const int b = ui.P1->BorderWidth();
    ClickAt(ui.P1, p + QPoint(b, b), button);
}

void RealXMainWindowTest::StartStop() { ClickAt(ui.Command4, ui.Command4->rect().center()); }

void RealXMainWindowTest::PressKeys(const QString& keys) {
    ASSERT_TRUE(RealX::Xdotool({QStringLiteral("key"), keys}));
    ASSERT_TRUE(RealX::Sync());
}

void RealXMainWindowTest::TypeText(const QString& text) {
    ASSERT_TRUE(RealX::Xdotool({QStringLiteral("type"), text}));
    ASSERT_TRUE(RealX::Sync());
}

void RealXMainWindowTest::ClickMenuItem(const char* menuName, QAction* item) {
    ASSERT_TRUE(RealX::ClickMenuItem(w->menuBar(), w->findChild<QMenu*>(QString::fromLatin1(menuName)), item));
}

QImage RealXMainWindowTest::GridOnScreen() const {
    const int b = ui.P1->BorderWidth();
    return RealX::ScreenShotOf(ui.P1).copy(QRect(QPoint(b, b), ui.P1->InnerSize()));
}

QString RealXMainWindowTest::ShownCaption() const { return w->windowHandle()->title(); }
