#pragma once
// Tests on a real X server with a real pointer.
//
// Offscreen synthetic events go straight to a widget; they hide faults of
// timing, of pointer grabs and of the window system's own event queue. A test
// file in tests/xcb/ gets a main of its own (XcbTestMain.cpp) that starts a
// private Xvfb before the QApplication exists (`Xvfb -displayfd` picks a free
// display, so test executables run in parallel), runs Qt on the xcb platform
// against it, and stops it at the end. Where no Xvfb can start, every test of
// the executable is skipped with the reason, and ctest reports them skipped.
//
// The pointer is moved and clicked through the XTest extension (xdotool), so
// the program sees the events a user's mouse makes, in the order and with the
// timing the X server gives them. Tests of the main window use the fixture
// RealXMainWindowTest (support/RealXMainWindowTest.h); a test of another
// window goes as this one:
//
//     MainFrm w;
//     w.show();
//     ASSERT_TRUE(RealX::WaitExposed(&w));
//     RealX::MoveTo(w.P1, QPoint(100, 80));
//     RealX::Click();       // press and release back to back
//     RealX::Sync();        // the program has handled both
//     EXPECT_...;
//
// Two presses at one spot within the double-click interval make a double
// click, also across tests: vary the spots. Each test starts with the pointer
// parked in the screen's bottom-right corner.
//
// Pointer calls wait for xdotool, not for the program: the events then wait
// in the program's queue until its event loop runs (Sync, QTest::qWaitFor).
// The *WhileRunning calls keep the event loop running while xdotool works, so
// the events arrive while the program is busy, as a user's do.

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace RealX {

// ---- The server (XcbTestMain uses these; tests rarely need them) ----------
// Starts Xvfb with one screen of the given size and points DISPLAY at it.
// Returns false (and keeps the reason) when none can start.
bool StartServer(int width = 1280, int height = 1024);
void StopServer();
// Deletes the helper windows; called before the QApplication goes.
void CloseWindows();
// True while the private server runs and the application is on xcb.
bool Available();
// Why the tests are skipped, when they are.
QString SkipReason();
// The display name, for example ":3".
QString DisplayName();

// ---- The real pointer, in screen pixels --------------------------------------
// Each returns false (and adds a test failure naming the command) when
// xdotool cannot be run or fails.
bool MoveTo(QPoint screen);
// Moves the pointer to the screen's bottom-right corner and waits until the
// program has seen it there (done before every test by the xcb main).
bool Park();
bool MoveTo(const QWidget* w, QPoint local);
bool Press(Qt::MouseButton button = Qt::LeftButton);
bool Release(Qt::MouseButton button = Qt::LeftButton);
// Press and release back to back, as `xdotool click` makes them.
bool Click(Qt::MouseButton button = Qt::LeftButton);
// The same while the program's event loop keeps running.
bool ClickWhileRunning(Qt::MouseButton button = Qt::LeftButton);
// Opens the menu with a click on its title in the menu bar and clicks its
// item; a disabled item leaves the menu open, and Esc then closes it.
bool ClickMenuItem(QMenuBar* bar, QMenu* menu, QAction* item);
bool MoveWhileRunning(QPoint screen);
// Any xdotool command, waiting for it (or running the event loop meanwhile).
bool Xdotool(const QStringList& args, bool whileRunning = false);

// ---- Waiting and looking -------------------------------------------------------
// Returns once the program has handled every event the X server sent it
// before this call (a round trip through the server that the program's own
// event queue has to pass). False if that took longer than timeoutMs.
bool Sync(int timeoutMs = 5000);
// Shows nothing itself: waits until the window is mapped, exposed, active
// (it has the keyboard) and painted.
bool WaitExposed(QWidget* window);
// The whole X screen as it shows now (every window's pixels as displayed).
QImage ScreenShot();
// The screen pixels under a widget's rectangle.
QImage ScreenShotOf(const QWidget* w);
// Saves ScreenShot() to $DOTWISE_SHOTS/name.png when that variable is set.
void SaveScreenShot(const QString& name);

}  // namespace RealX
