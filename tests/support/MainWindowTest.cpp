/*
 * Makes the window under test and acts on it as a user would, through synthesised clicks and keys.
 * MakeWindow has to come first, since the other methods use w and ui unchecked.
 */
#include "support/MainWindowTest.h"

#include <QApplication>
#include <QTest>

MainWindowTest::MainWindowTest() {
    if (!dir.isValid()) return;
    settings.AppDir = dir.path() + QLatin1Char('/');
}

MainFrm& MainWindowTest::MakeWindow(QSize size) {
    EXPECT_TRUE(dir.isValid());
    // The old window goes before the new one is made, and ui is looked up again because its
    // pointers died with it.
    w.reset();
    w = std::make_unique<MainFrm>(settings);
    ui = MainFrmControls(*w);
    if (size.isValid()) w->resize(size);
    w->show();
    return *w;
}

void MainWindowTest::UseGrid540() {
    ui.P1->resize(540, 440);
    QTest::mouseClick(ui.Command6, Qt::LeftButton);
}

void MainWindowTest::ClickGrid(QPoint p, Qt::MouseButton button) {
    // Callers count from the inner area, mouse events from the outer corner.
    const int b = ui.P1->BorderWidth();
    QTest::mouseClick(ui.P1, button, {}, p + QPoint(b, b));
}

void MainWindowTest::StartStop() { QTest::mouseClick(ui.Command4, Qt::LeftButton); }

void MainWindowTest::PlotLine(std::initializer_list<QPoint> points) {
    StartStop();
    for (const QPoint& p : points) ClickGrid(p);
    StartStop();
}

void MainWindowTest::PlotLines(std::initializer_list<std::initializer_list<QPoint>> lines) {
    for (const auto& line : lines) PlotLine(line);
}

bool MainWindowTest::ActivateWindow() {
    w->activateWindow();
    return QTest::qWaitForWindowActive(w.get());
}

void MainWindowTest::PressKey(Qt::Key key, Qt::KeyboardModifiers mods) {
    if (!w->isActiveWindow()) {
        EXPECT_TRUE(ActivateWindow());
    }
    QWidget* target = QApplication::focusWidget();
    // With no focused widget the window itself gets the key.
    QTest::keyClick(target ? target : w.get(), key, mods);
}
