#include "support/MainWindowTest.h"

MainWindowTest::MainWindowTest() {
    if (!dir.isValid()) return;
    settings.AppDir = dir.path() + QLatin1Char('/');
}

MainFrm& MainWindowTest::MakeWindow(QSize size) {
    EXPECT_TRUE(dir.isValid());
    w.reset();
    w = std::make_unique<MainFrm>(settings);
    ui = MainFrmControls(*w);
    if (size.isValid()) w->resize(size);
    w->show();
    return *w;
}
