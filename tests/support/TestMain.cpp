// The main of every test executable outside tests/xcb: a QApplication on the
// offscreen platform with one 1920 x 1080 screen (unless the environment
// chose another), then GoogleTest.
#include "support/TestSupport.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DOTWISE_TEST_DATA "/screens/desktop.json");
    return RunGuiTests(argc, argv);
}
