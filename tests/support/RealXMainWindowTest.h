#pragma once
// The one fixture for the tests in tests/xcb that drive the main window on
// the real X server with the real pointer and keyboard (support/RealX.h).
//
// It is MainWindowTest (settings, AppDir and scripted prompt of the test's
// own, the window w and its controls ui) with the window shown on the
// server, and the user's hand on it through the real pointer: the helpers
// below take the place of MainWindowTest's synthetic ones of the same names
// (PlotLine and PlotLines too, which plot through them).
// Every helper waits until the program has handled what it did (RealX::Sync).
// Where no X server can start, every test is skipped with the reason.
//
//     class PlottingOnX : public RealXMainWindowTest {};
//     TEST_F(PlottingOnX, AClickPlots) {
//         StartStop();
//         ClickGrid(QPoint(120, 100));
//         EXPECT_EQ(GridOnScreen().pixel(120, 100), qRgb(0, 255, 0));
//     }

#include "support/MainWindowTest.h"
#include "support/RealX.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QAction;
class QWidget;

class RealXMainWindowTest : public MainWindowTest {
protected:
    // Skips the test when there is no X server for it; otherwise makes the
    // window as MakeWindow does at windowSize and waits until it is shown,
    // exposed and active on the X server. A fixture that sets up more
    // calls this first and stops when it failed or skipped:
    //     RealXMainWindowTest::SetUp();
    //     if (HasFatalFailure() || IsSkipped()) return;
    void SetUp() override;
    void TearDown() override;
    // The window's size for SetUp; none: as the window opens.
    QSize windowSize;
    // Set by a fixture whose tests ask the user nothing: TearDown then fails
    // the test when a message, file dialog or modal window was asked for
    // (the scripted prompt would have answered it unseen).
    bool asksNothing = false;

    // A click of the real pointer at a widget's pixel `local`.
    void ClickAt(const QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton);
    // The real pointer onto the grid's inner-area pixel p (inside the
    // border), and a click there.
    bool PointToGrid(QPoint p);
    void ClickGrid(QPoint p, Qt::MouseButton button = Qt::LeftButton) override;
    using MainWindowTest::ClickGrid;
    // Start or Stop Plotting clicked in its middle.
    void StartStop() override;
    // Keys pressed on the real keyboard, as xdotool names them ("ctrl+z",
    // "Escape"), and text typed. (MainWindowTest's PressKey would send a
    // synthetic key past the X server: not here.)
    void PressKeys(const QString& keys);
    void PressKey(Qt::Key, Qt::KeyboardModifiers = {}) = delete;
    void TypeText(const QString& text);
    // Opens the menu of that object name with a click on its title in the
    // menu bar and clicks its item.
    void ClickMenuItem(const char* menuName, QAction* item);

    // The grid's inner area as the screen shows it, one pixel per grid pixel
    // (as ui.P1->Image() holds them).
    QImage GridOnScreen() const;
    // The caption as the window system shows it.
    QString ShownCaption() const;
};
