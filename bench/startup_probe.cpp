// Start-up probe: starts the program as main() does (RunWindowProgram) and
// quits as soon as the main window has been painted for the first time, so
// that the whole process can be timed from outside (for example with the
// shell's time). Its floor is dotwise_bare_window_probe.
#include "app/Main.h"
#include "bench/FirstPaint.h"
#include "document/Recovery.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // A recovery folder of its own, empty: every run starts as a first start
    // does (the folder is looked through, nothing is offered), whatever a
    // run stopped from outside left in the user's.
    const QTemporaryDir recovery;
    if (recovery.isValid()) Recovery::SetFolder(recovery.path());
    FirstPaint probe;
    return RunWindowProgram(argc, argv, [&](QApplication& app) { app.installEventFilter(&probe); });
}
