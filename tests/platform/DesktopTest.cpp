// The desktop services told from what is installed: whether a LibreOffice
// can show windows, from the files beside the soffice a link leads to.
#include "platform/Desktop.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(Desktop, ALibreOfficeWithoutWindowPlugInsIsToldBeforeItStarts) {
    const struct {
        const char* name;
        QStringList files;  // in LibreOffice's program folder, beside soffice
        bool showsWindows;
    } cases[] = {
        // Debian's libreoffice-core-nogui: no window plug-in.
        {"built without windows", {"soffice.bin", "libmergedlo.so"}, false},
        {"the X11 plug-in", {"soffice.bin", "libmergedlo.so", "libvclplug_genlo.so"}, true},
        {"the GTK plug-in", {"soffice.bin", "libvclplug_gtk3lo.so"}, true},
        {"the KDE plug-in", {"soffice.bin", "libvclplug_kf5lo.so"}, true},
        // No LibreOffice program folder (a wrapper script, a container's
        // launcher): it cannot be told, and the window is waited for.
        {"a wrapper", {}, true},
    };
    QtDesktop desktop;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("lib/libreoffice/program")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
        const QString program = dir.filePath(QStringLiteral("lib/libreoffice/program/"));
        ASSERT_TRUE(WriteWholeFile(program + QStringLiteral("soffice"), "#!/bin/sh\n"));
        for (const QString& f : c.files) ASSERT_TRUE(WriteWholeFile(program + f, "x"));
        // The soffice on the PATH is a link to the one in the program folder.
        const QString onPath = dir.filePath(QStringLiteral("bin/soffice"));
        ASSERT_TRUE(QFile::link(program + QStringLiteral("soffice"), onPath));
        EXPECT_EQ(desktop.OfficeShowsWindows(onPath), c.showsWindows);
        EXPECT_EQ(desktop.OfficeShowsWindows(program + QStringLiteral("soffice")), c.showsWindows);
    }
    // A program that is not there cannot be told either.
    EXPECT_TRUE(desktop.OfficeShowsWindows(QStringLiteral("/nonexistent/soffice")));
}

// Where the windows of other programs cannot be seen (here, the offscreen
// platform), nothing is watched: no message after 30 seconds either.
TEST(Desktop, NoWatchWhereOtherProgramsWindowsCannotBeSeen) {
    QtDesktop desktop;
    bool called = false;
    desktop.WatchForOfficeWindow(0, [&](bool) { called = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}
