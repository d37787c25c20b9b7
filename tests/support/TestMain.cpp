// The main of every test executable: a QApplication on the offscreen
// platform with one 1920 x 1080 screen (unless the environment chose
// another), then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DOTWISE_TEST_DATA "/screens/desktop.json");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dotwise"));
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    // A window nobody deleted is a leak LeakSanitizer cannot see: the toolkit
    // keeps every widget in a list of its own until the very end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->parentWidget()) continue;
        std::fprintf(stderr, "Window left undeleted after the tests: %s \"%s\"\n", w->metaObject()->className(),
                     qPrintable(w->objectName()));
        result = 1;
    }
    return result;
}
