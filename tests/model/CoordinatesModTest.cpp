/*
 * Checks how the program picks its folder and reads its start-up settings. ChooseAppDir decides
 * between the executable's folder and the user's data folder; StartUp takes a folder, ends it with
 * one slash and fills Settings from Dotwise.ini there, or with defaults when that file is absent.
 * The settings tests use a temporary folder each, and the cache in IniFile has to be cleared
 * before a rewritten file is read.
 */
#include "model/CoordinatesMod.h"
#include "store/IniFile.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace CoordinatesMod;

namespace {

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        IniFile::ClearCache();
    }
    QString Ini() const { return dir.filePath(QStringLiteral("Dotwise.ini")); }
    // f closes when Put returns, so the bytes are written out before StartUp opens the file.
    void Put(const QByteArray& bytes) {
        QFile f(Ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QTemporaryDir dir;
    ScriptedPrompt prompt;
};

}  // namespace

TEST_F(StartUpTest, FirstRunTakesTheDefaultsAndCreatesNoFile) {
    const Settings s = StartUp(dir.path());
    EXPECT_EQ(s.AppDir, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(s.SettingsPath, dir.path() + QStringLiteral("/Dotwise.ini"));
    EXPECT_EQ(s.PointTolerance, 2);
    EXPECT_EQ(s.DefaultAxis.Xmin, QStringLiteral("-50"));
    EXPECT_EQ(s.DefaultAxis.Ymin, QStringLiteral("-50"));
    EXPECT_EQ(s.DefaultAxis.Xmax, QStringLiteral("50"));
    EXPECT_EQ(s.DefaultAxis.Ymax, QStringLiteral("50"));
    EXPECT_FALSE(QFile::exists(Ini()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(StartUpTest, ReadsStoredSettingsInAnyLetterCase) {
    Put("\r\n[settings]\r\npointtolerance= 1 \r\nxmin=-100\r\nXMAX=100\r\nYmin=-7\r\nYmax=12345\r\n");
    const Settings s = StartUp(dir.path() + QLatin1Char('/'));
    EXPECT_EQ(s.SettingsPath, dir.path() + QStringLiteral("/Dotwise.ini"));  // no second "/"
    EXPECT_EQ(s.PointTolerance, 1);
    EXPECT_EQ(s.DefaultAxis.Xmin, QStringLiteral("-100"));
    EXPECT_EQ(s.DefaultAxis.Xmax, QStringLiteral("100"));
    EXPECT_EQ(s.DefaultAxis.Ymin, QStringLiteral("-7"));
    EXPECT_EQ(s.DefaultAxis.Ymax, QStringLiteral("1234"));  // width 5: four characters
}

TEST_F(StartUpTest, ToleranceOtherThanZeroOneOrTwoIsTakenAsTwo) {
    // Decimals are rounded before the check, so 1.4 counts as 1 and 0.2 as 0. "+1" is not accepted
    // as a number and gives 2, whereas "-0" is accepted as 0.
    const struct {
        const char* stored;
        int expected;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 2}, {"-1", 2}, {"1.4", 1}, {"0.2", 0}, {"1.6", 2},
                 {"x", 2}, {"", 2},  {"1x", 2}, {"+1", 2}, {"99999", 2}, {"-0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Put(QByteArray("[Settings]\r\nPointTolerance=") + c.stored + "\r\n");
        // Each pass rewrites the same path, so a cached copy could answer with the previous pass's
        // value.
        IniFile::ClearCache();
        const Settings s = StartUp(dir.path());
        EXPECT_EQ(s.PointTolerance, c.expected);
    }
}

TEST(ChooseAppDir, WritableExecutableFolderOrTheUserDataFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(ChooseAppDir(dir.path()), dir.path() + QLatin1Char('/'));
    EXPECT_EQ(ChooseAppDir(dir.path() + QLatin1Char('/')), dir.path() + QLatin1Char('/'));

    // Test mode moves the standard locations away from the user's real ones. It has to be on
    // before the path is asked for, since that folder is deleted below.
    QStandardPaths::setTestModeEnabled(true);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty path would make QDir mean the current directory, so this must stop the test before
    // the recursive delete.
    ASSERT_FALSE(data.isEmpty());
    QDir(data).removeRecursively();
    for (const QString& unusable : {dir.filePath(QStringLiteral("gone")), QString()}) {
        const QString chosen = ChooseAppDir(unusable);
        EXPECT_EQ(chosen, data + QLatin1Char('/'));
        EXPECT_TRUE(QFileInfo(chosen).isDir());  // created on first use
    }
    // A read-only folder (checked only when not running as root, who may write anywhere).
    const QString ro = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(ro));
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QFileInfo(ro).isWritable()) {
        EXPECT_EQ(ChooseAppDir(ro), data + QLatin1Char('/'));
    }
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // An installed program (PREFIX/bin beside PREFIX/share/applications/dotwise.desktop)
    // uses the data folder even when its own folder is writable; a plain bin folder does not.
    const QString bin = dir.filePath(QStringLiteral("prefix/bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // The same folder is asked about twice: first without the desktop entry, then with it, so the
    // changed answer comes from the entry alone. An empty file is enough.
    EXPECT_EQ(ChooseAppDir(bin), bin + QLatin1Char('/'));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("prefix/share/applications"))));
    QFile entry(dir.filePath(QStringLiteral("prefix/share/applications/dotwise.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    EXPECT_EQ(ChooseAppDir(bin), data + QLatin1Char('/'));
    QDir(data).removeRecursively();
    // The mode applies to the whole process, so it is switched off for the tests that run
    // afterwards.
    QStandardPaths::setTestModeEnabled(false);
}
