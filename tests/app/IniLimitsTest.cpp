// A huge settings file at start-up: the INI layer reads at most the first
// 16 MiB of a file, so a 50 MB file with a 10 MB line is read like a small
// one. Settings within those bytes are found, settings beyond them take
// their defaults, and start-up neither shows nor writes anything.
#include "app/CoordinatesMod.h"
#include "app/IniFile.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

constexpr qsizetype MB = 1000 * 1000;

// Comment lines of about 80 bytes up to size bytes in all.
void PadTo(QByteArray& d, qsizetype size) {
    const QByteArray line = "; " + QByteArray(76, '-') + "\r\n";
    while (d.size() + line.size() <= size) d += line;
    d += QByteArray(size - d.size(), ';');
}

QByteArray Digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

}  // namespace

TEST(IniLimits, A50MBSettingsFileWithA10MBLineIsReadFromItsFirst16MiB) {
    static_assert(IniFile::MaxReadBytes == 16 * 1024 * 1024);
    struct Case {
        const char* name;
        std::function<QByteArray()> make;  // made one at a time: each is 50 MB
        int tolerance;
        const char* axis;  // Xmin Ymin Xmax Ymax
    };
    const Case cases[] = {
        {"long line between the settings",
         [] {
             // Ymax comes only after the first 16 MiB and is not seen.
             QByteArray d = "\r\n[Settings]\r\nXmax=45\r\nNote=" + QByteArray(10 * MB, 'n') +
                            "\r\nPointTolerance = 1\r\nXmin=-45\r\n";
             PadTo(d, 12 * MB);
             d += "\r\nYmin=-35\r\n";
             PadTo(d, IniFile::MaxReadBytes + 100);
             d += "\r\nYmax=99\r\n";
             PadTo(d, 50 * MB);
             return d;
         },
         1, "-45 -35 45 50"},
        {"long key name",
         [] {
             // A 10 MB name never matches; the keys after it do.
             QByteArray d = "[Settings]\r\n" + QByteArray(10 * MB, 'k') + "=1\r\nPointTolerance=0\r\nYmax=44\r\n";
             PadTo(d, 50 * MB);
             return d;
         },
         0, "-50 -50 50 44"},
        {"one 50 MB line",
         [] {
             // No line break after the settings: 50 MB of one value.
             QByteArray d = "[Settings]\r\nXmin=-10\r\nYmin=-20\r\nXmax=30\r\nYmax=40\r\nPointTolerance=0\r\nLast=";
             d += QByteArray(50 * MB - d.size(), 'v');
             return d;
         },
         0, "-10 -20 30 40"},
        {"settings past the limit",
         [] {
             // The settings section opens only after the first 16 MiB: all defaults.
             QByteArray d = "[Other]\r\nLong=" + QByteArray(10 * MB, 'o') + "\r\n";
             PadTo(d, 20 * MB);
             d += "\r\n[Settings]\r\nXmin=-1\r\nPointTolerance=0\r\n";
             PadTo(d, 50 * MB);
             return d;
         },
         2, "-50 -50 50 50"},
    };

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Dotwise.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const QByteArray bytes = c.make();
            ASSERT_EQ(bytes.size(), 50 * MB);
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
        const QByteArray before = Digest(ini);
        IniFile::ClearCache();
        ScriptedPrompt prompt;
        CoordinatesMod::PointTolerance = 7;
        CoordinatesMod::StartUp(dir.path());
        EXPECT_EQ(CoordinatesMod::PointTolerance, c.tolerance);
        const AxisTexts& a = CoordinatesMod::DefaultAxis;
        EXPECT_EQ((a.Xmin + u' ' + a.Ymin + u' ' + a.Xmax + u' ' + a.Ymax).toStdString(), c.axis);
        EXPECT_TRUE(prompt.Records().isEmpty());
        EXPECT_EQ(Digest(ini), before);
    }
    IniFile::ClearCache();
}
