// A huge settings file at start-up: the INI layer reads at most the first
// 16 MiB of a file, so a 50 MB file with a 10 MB line is read like a small
// one. Settings within those bytes are found, settings beyond them take
// their defaults, and start-up neither shows nor writes anything.
#include "model/CoordinatesMod.h"
#include "store/IniFile.h"
#include "store/REGbas.h"
#include "document/CoordinateDocument.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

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
        {"a value cut by the limit",
         [] {
             // Only "Xmax=4" of "Xmax=45" lies within the first 16 MiB: the
             // setting takes its default rather than 4.
             QByteArray d = "[Settings]\r\nPointTolerance=1\r\nNote=" + QByteArray(10 * MB, 'n') + "\r\n";
             PadTo(d, IniFile::MaxReadBytes - 6 - 2);
             d += "\r\nXmax=45\r\n";
             PadTo(d, 50 * MB);
             return d;
         },
         1, "-50 -50 50 50"},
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
        const CoordinatesMod::Settings settings = CoordinatesMod::StartUp(dir.path());
        EXPECT_EQ(settings.PointTolerance, c.tolerance);
        const AxisTexts& a = settings.DefaultAxis;
        EXPECT_EQ((a.Xmin + u' ' + a.Ymin + u' ' + a.Xmax + u' ' + a.Ymax).toStdString(), c.axis);
        EXPECT_TRUE(prompt.Records().isEmpty());
        EXPECT_EQ(Digest(ini), before);
    }
    IniFile::ClearCache();
}

// Settings files and documents that are no regular file are never opened:
// a named pipe would wait for a writer and a device would never end.
TEST(IniLimits, PathsThatAreNoRegularFileReadAsMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Dotwise.ini"));
    const struct {
        const char* name;
        std::function<bool()> make;
    } cases[] = {
        {"folder", [&] { return QDir().mkdir(ini); }},
        {"named pipe", [&] { return ::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0; }},
        {"link to /dev/zero", [&] { return QFile::link(QStringLiteral("/dev/zero"), ini); }},
        {"link to /dev/urandom", [&] { return QFile::link(QStringLiteral("/dev/urandom"), ini); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(ini);
        QDir().rmdir(ini);
        ASSERT_TRUE(c.make());
        IniFile::ClearCache();
        ScriptedPrompt prompt;
        const CoordinatesMod::Settings settings = CoordinatesMod::StartUp(dir.path());
        EXPECT_EQ(settings.PointTolerance, 2);
        EXPECT_EQ(settings.DefaultAxis.Xmin, QStringLiteral("-50"));
        // The same path opened as a coordinate document: an empty picture.
        const CoordinateDocument::Contents doc = CoordinateDocument::Read(ini);
        EXPECT_EQ(LineCount(doc.lines), 0);
        EXPECT_EQ(doc.axis.Xmax, QStringLiteral("50"));
        // A settings write there fails without a message and leaves it as it was.
        EXPECT_EQ(REGbas::WriteIniValue(QStringLiteral("Settings"), QStringLiteral("Xmin"), QStringLiteral("-1"), ini),
                  QStringLiteral("0"));
        EXPECT_TRUE(prompt.Records().isEmpty());
        const QFileInfo after(ini);
        EXPECT_TRUE(after.exists() || after.isSymLink());
        EXPECT_FALSE(after.isFile());
    }
    QFile::remove(ini);
    QDir().rmdir(ini);
}

// A reader learns when the INI layer saw only the first part of a file, so
// that it can tell a missing key from one that may lie in the part not read.
TEST(IniLimits, AFileReadOnlyInPartSaysSo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("limits.ini"));
    QByteArray keys = "[S]\r\n";  // one section and MaxEntries - 1 keys: the index is full
    for (int i = 1; i < IniFile::MaxEntries; ++i) keys += 'k' + QByteArray::number(i) + "=v\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        bool inPart;
    } cases[] = {
        {"a small file", "[S]\r\nk=v\r\n", false},
        {"exactly 16 MiB", [] { QByteArray d = "[S]\r\nk=v\r\n"; PadTo(d, IniFile::MaxReadBytes); return d; }(), false},
        {"one byte more", [] { QByteArray d = "[S]\r\nk=v\r\n"; PadTo(d, IniFile::MaxReadBytes + 1); return d; }(), true},
        {"a full index and then only comments", keys + "; the end\r\n\r\n", false},
        {"a full index and then a key", keys + "more=1\r\n", true},
        {"a full index and then a section", keys + "[T]\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(c.bytes), c.bytes.size());
        f.close();
        IniFile::ClearCache();
        EXPECT_EQ(IniFile::ReadInPart(ini), c.inPart);
        EXPECT_EQ(IniFile::Read(ini, "S", "k1").value_or(IniFile::Read(ini, "S", "k").value_or("")), QByteArray("v"));
        // A reader of the whole text sees what lookups see: the bytes up to
        // the last line break within the limit, and of those the lines the
        // index holds.
        const std::optional<IniFile::FileText> text = IniFile::ReadFileText(ini);
        ASSERT_TRUE(text.has_value());
        const qsizetype indexed = IniFile::IndexedLength(text->data);
        EXPECT_EQ(text->inPart || indexed < text->data.size(), c.inPart);
        EXPECT_LE(text->data.size(), IniFile::MaxReadBytes);
        if (text->inPart) {
            EXPECT_TRUE(text->data.endsWith('\n'));
            EXPECT_EQ(text->data, c.bytes.left(text->data.size()));
        } else {
            EXPECT_EQ(text->data, c.bytes);
        }
        // The index stops at the start of the line past MaxEntries.
        if (indexed < text->data.size()) {
            EXPECT_TRUE(text->data.mid(indexed).startsWith("more=1") || text->data.mid(indexed).startsWith("[T]"));
        }
    }
    EXPECT_FALSE(IniFile::ReadInPart(dir.filePath(QStringLiteral("missing.ini"))));
    EXPECT_FALSE(IniFile::ReadFileText(dir.filePath(QStringLiteral("missing.ini"))).has_value());
    EXPECT_FALSE(IniFile::ReadFileText(dir.path()).has_value());
    IniFile::ClearCache();
}
