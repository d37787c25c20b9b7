#pragma once
// The one fixture for the tests that drive a fresh main window.
//
// Each test gets settings of its own, the program's defaults (tolerance 2,
// the axis -50 to 50, no settings file) with a temporary folder of the
// test's own as AppDir, where the file dialogs start, and a scripted prompt
// that answers every message box and dialog. A test changes the settings
// before it makes the window, or the window's own ones afterwards
// (MainFrm::Settings()).

#include "core/MainFrm.h"
#include "model/CoordinatesMod.h"
#include "platform/Prompt.h"
#include "support/MainFrmControls.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    void TearDown() override { w.reset(); }

    // A new main window on `settings`, resized to `size` (none: as it opens)
    // and shown, with its controls in ui. An earlier one goes first.
    MainFrm& MakeWindow(QSize size = QSize(900, 640));

    // The user's hand on the window: the grid surface 540 x 440 (the origin
    // at (270, 220), 5 and 4 pixels per unit) with its grid drawn; a click at
    // the grid's inner-area pixel (x, y); Start or Stop Plotting clicked; a
    // key pressed where the keyboard is, the window made active again first
    // (as the desktop does once a dialog has gone). The clicks are virtual:
    // RealXMainWindowTest makes them with the real pointer.
    void UseGrid540();
    virtual void ClickGrid(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    void ClickGrid(int x, int y, Qt::MouseButton button = Qt::LeftButton) { ClickGrid(QPoint(x, y), button); }
    virtual void StartStop();
    void PressKey(Qt::Key key, Qt::KeyboardModifiers mods = {});
    // The window made the active one, as the desktop does when it is clicked
    // or a dialog has gone (a mouse press then gives the focus as on a
    // desktop); false if it did not become active.
    bool ActivateWindow();
    // A line plotted with the mouse: Start Plotting, a click at each grid
    // pixel, Stop Plotting; and one such line after the other.
    void PlotLine(std::initializer_list<QPoint> points);
    void PlotLines(std::initializer_list<std::initializer_list<QPoint>> lines);

    QTemporaryDir dir;
    CoordinatesMod::Settings settings;
    ScriptedPrompt prompt;
    std::unique_ptr<MainFrm> w;
    MainFrmControls ui;  // the controls of w
};
