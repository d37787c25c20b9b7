// make uninstall (scripts/uninstall.sh): an install into a prefix that
// another program uses too, taken away again.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Installs the build into a temporary prefix that already holds a foreign file type and desktop
// entry, runs the uninstall script on it, and examines the files that remain. The order matters:
// the foreign files must be there first, and the installed state is checked before the uninstall,
// because after an install that wrote nothing the checks for absence would pass without proving
// anything. Files are listed relative to the prefix, so the checks can go by the start of a path.
QStringList FilesUnder(const QString& root) {
    QStringList files;
    // Hidden and System bring in dot files and broken links, which a plain listing leaves out.
    // Folders are not listed.
    for (QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(root).relativeFilePath(it.next());
    // QDirIterator promises no order.
    files.sort();
    return files;
}

TEST(Uninstall, RemovesWhatTheInstallWroteAndRefreshesTheDatabases) {
    const bool databases = !QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty() &&
                           !QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty();
    // Without these two tools globs2 and mimeinfo.cache would not be written, and the checks on
    // them could not hold.
    if (!databases) GTEST_SKIP() << "update-mime-database or update-desktop-database is not installed";
    const QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    // Another program's file type and entry, there before the install.
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/mime/packages")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/applications")));
    ASSERT_TRUE(WriteWholeFile(prefix.filePath(QStringLiteral("share/mime/packages/other.xml")),
                               "<?xml version=\"1.0\"?>\n"
                               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                               "  <mime-type type=\"application/x-other\"><glob pattern=\"*.oth\"/></mime-type>\n"
                               "</mime-info>\n"));
    ASSERT_TRUE(WriteWholeFile(prefix.filePath(QStringLiteral("share/applications/other.desktop")),
                               "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\n"
                               "MimeType=application/x-other;\n"));

    // --prefix overrides the prefix the build was configured with.
    const ToolRun install = RunProgram(QStringLiteral(DOTWISE_CMAKE_COMMAND),
                                       {QStringLiteral("--install"), QStringLiteral(DOTWISE_BUILD_DIR),
                                        QStringLiteral("--prefix"), prefix.path()});
    ASSERT_EQ(install.code, 0) << install.err.toStdString();
    ASSERT_TRUE(QFileInfo::exists(prefix.filePath(QStringLiteral("bin/dotwise"))));
    ASSERT_TRUE(WholeFile(prefix.filePath(QStringLiteral("share/mime/globs2"))).contains("application/x-dotwise-crd"));

    // Started through bash, so the script needs no executable bit. The prefix must be the one
    // given to the install.
    const ToolRun uninstall = RunProgram(QStringLiteral("bash"),
                                         {QStringLiteral(DOTWISE_SOURCE_DIR "/scripts/uninstall.sh"),
                                          QStringLiteral(DOTWISE_BUILD_DIR), prefix.path()});
    ASSERT_EQ(uninstall.code, 0) << (uninstall.out + uninstall.err).toStdString();

    // Every file the install wrote is gone, with the program's own folders;
    // what is left are the other program's files and the databases.
    const QStringList left = FilesUnder(prefix.path());
    for (const QString& f : left) {
        // The paths are relative, so the temporary folder's own name cannot match by accident.
        EXPECT_FALSE(f.contains(QLatin1String("dotwise"), Qt::CaseInsensitive)) << f.toStdString();
        // Catches a leftover without the program's name in its path, such as a file under
        // share/icons.
        EXPECT_TRUE(f.startsWith(QLatin1String("share/mime/")) || f.startsWith(QLatin1String("share/applications/")))
            << f.toStdString();
    }
    EXPECT_TRUE(left.contains(QStringLiteral("share/mime/packages/other.xml")));
    EXPECT_TRUE(left.contains(QStringLiteral("share/applications/other.desktop")));
    // FilesUnder lists files only, so a folder left empty needs a check of its own.
    EXPECT_FALSE(QFileInfo::exists(prefix.filePath(QStringLiteral("share/doc/dotwise"))));
    // The databases know the other type and entry, and no longer Dotwise's.
    const QByteArray globs = WholeFile(prefix.filePath(QStringLiteral("share/mime/globs2")));
    // globs2 holds lines of weight, type and pattern; the foreign type's line, with the default
    // weight, is "50:application/x-other:*.oth".
    EXPECT_TRUE(globs.contains("application/x-other:*.oth")) << globs.constData();
    EXPECT_FALSE(globs.contains("dotwise")) << globs.constData();
    const QByteArray cache = WholeFile(prefix.filePath(QStringLiteral("share/applications/mimeinfo.cache")));
    EXPECT_TRUE(cache.contains("application/x-other=other.desktop;")) << cache.constData();
    EXPECT_FALSE(cache.contains("dotwise")) << cache.constData();
}

}  // namespace
