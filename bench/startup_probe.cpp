// Start-up probe: runs the program's Main() and quits as soon as the main
// window has been painted for the first time, so that the whole process can
// be timed from outside (for example with /usr/bin/time). Its floor is
// dotwise_bare_window_probe.
#include "app/Main.h"
#include "app/StartUpLoads.h"
#include "app/Translations.h"
#include "bench/FirstPaint.h"
#include "document/Recovery.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // As the program starts (app/main.cpp): the fonts and image plugins
    // loading on other threads, the user's language, then Main.
    StartUpLoads loads;
    QApplication app(argc, argv);
    loads.ApplicationMade();
    QApplication::setApplicationName(QStringLiteral("Dotwise"));
    QApplication::setApplicationVersion(QStringLiteral(DOTWISE_VERSION));
    Translations::Install();
    // A recovery folder of its own, empty: every run starts as a first start
    // does (the folder is looked through, nothing is offered), whatever a
    // run stopped from outside left in the user's.
    const QTemporaryDir recovery;
    if (recovery.isValid()) Recovery::SetFolder(recovery.path());
    FirstPaint probe;
    app.installEventFilter(&probe);
    Main();
    const int code = app.exec();
    loads.Finish();
    return code;
}
