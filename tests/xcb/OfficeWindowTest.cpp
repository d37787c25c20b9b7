// Whether a LibreOffice window has appeared, seen on a real X server: a
// window of the test given LibreOffice's window class (through xdotool) is
// found among the screen's windows, and a watch begun before it was shown
// sees it come; one that sees none gives up when its time is over.
#include "platform/Desktop.h"
#include "support/RealX.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <optional>

namespace {

bool GiveOfficeClass(QWidget& w) {
    return RealX::Xdotool({QStringLiteral("set_window"), QStringLiteral("--classname"), QStringLiteral("libreoffice"),
                           QStringLiteral("--class"), QStringLiteral("libreoffice-writer"),
                           QString::number(w.winId())});
}

}  // namespace

TEST(OfficeWindow, AWindowOfLibreOfficesClassIsFoundAndWatchedFor) {
    QWidget other;
    other.resize(200, 120);
    other.show();
    ASSERT_TRUE(RealX::WaitExposed(&other));
    // The test's own window has the test's class: no LibreOffice window.
    EXPECT_FALSE(OfficeWindowsOnX11().contains(quint32(other.winId())));

    QtDesktop desktop;
    std::optional<bool> appeared;
    desktop.WatchForOfficeWindow(60000, [&](bool a) { appeared = a; });
    QWidget writer;
    writer.resize(300, 200);
    writer.show();
    ASSERT_TRUE(RealX::WaitExposed(&writer));
    ASSERT_TRUE(GiveOfficeClass(writer));
    EXPECT_TRUE(QTest::qWaitFor([&] { return appeared.has_value(); }, 20000));
    EXPECT_EQ(appeared, std::optional<bool>(true));
    EXPECT_TRUE(OfficeWindowsOnX11().contains(quint32(writer.winId())));

    // A window that was there before the watch began is not a new one: the
    // watch gives up when its time is over.
    appeared.reset();
    desktop.WatchForOfficeWindow(0, [&](bool a) { appeared = a; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return appeared.has_value(); }, 20000));
    EXPECT_EQ(appeared, std::optional<bool>(false));
}
