/*
 * Runs ReadIniValue and WriteIniValue on real files in a temporary folder and compares exact texts
 * and bytes. A test lays down raw bytes with Put, calls the functions on the fixture's path, then
 * checks the returned text, the file through Bytes, and the messages the scripted prompt recorded.
 * The INI layer's cache outlives a single test, so the fixture clears it at the start, and tests
 * that change a file behind its back call ExpireChecks before reading again. A write answers "1"
 * when done and "0" when it failed; an error that shows a message gives an empty text.
 */
#include "store/IniFile.h"
#include "store/REGbas.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using REGbas::ReadIniValue;
using REGbas::WriteIniValue;

namespace {

// GoogleTest builds a new fixture object for each test, so the folder, the path and the prompt's
// records never carry over.
class REGbasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Dotwise.ini"));
        IniFile::ClearCache();
    }
    // An ASSERT in here leaves only Put, not the calling test, which goes on with the failure
    // recorded. The file is opened without Text mode, so line ends land exactly as given, and it
    // is closed on return, before the code under test opens it.
    void Put(const QByteArray& bytes, const QString& p = QString()) {
        QFile f(p.isEmpty() ? path : p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray Bytes() const {
        QFile f(path);
        // The marker keeps a file that cannot be opened apart from an empty one in a comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
    QString path;
    ScriptedPrompt prompt;
};

QString L1(const char* s) { return QString::fromLatin1(s); }

}  // namespace

TEST_F(REGbasTest, ReadCutsToWidthMinusOneAndFallsBackToTheDefault) {
    Put("\r\n[Settings]\r\nXmin=-100\r\npointtolerance= 1 \r\nEmpty=\r\n");
    // The width counts one place more than the text may have: "-100" at width 4 gives "-10", and
    // widths 1 and 0 both give nothing. The default is cut the same way, "-50" at width 3 becoming
    // "-5". Keys match in any case, blanks around a value are dropped, and a key with an empty
    // value gives the empty text, not the default.
    struct Case {
        const char* key;
        const char* def;
        int width;
        const char* expected;
    } cases[] = {
        {"Xmin", "-50", 5, "-100"},  {"Xmin", "-50", 4, "-10"},         {"Xmin", "-50", 1, ""},
        {"Xmin", "-50", 0, ""},      {"PointTolerance", "2", 5, "1"},   {"Empty", "x", 5, ""},
        {"Ymin", "-50", 5, "-50"},   {"Ymin", "-50", 3, "-5"},          {"Ymin", "-50", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " width " + std::to_string(c.width));
        EXPECT_EQ(ReadIniValue(QStringLiteral("Settings"), L1(c.key), L1(c.def), c.width, path), L1(c.expected));
    }
    // Xmin exists in [Settings] only, so a hit here would mean the section was ignored.
    EXPECT_EQ(ReadIniValue(QStringLiteral("Other"), QStringLiteral("Xmin"), QStringLiteral("d"), 5, path),
              QStringLiteral("d"));
    EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(REGbasTest, MissingFileGivesDefaultsAndCreatesNothing) {
    EXPECT_EQ(ReadIniValue(QStringLiteral("Settings"), QStringLiteral("Xmax"), QStringLiteral("50"), 5, path),
              QStringLiteral("50"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("Settings"), QStringLiteral("Xmax"), QStringLiteral("50"), 5, dir.path()),
              QStringLiteral("50"));  // a folder, not a file
    EXPECT_EQ(ReadIniValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d"), 5, QString()),
              QStringLiteral("d"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(REGbasTest, OwnErrorsShowError1AndGiveAnEmptyText) {
    Put("[S]\r\nk=1\r\n");
    const QByteArray before = Bytes();
    // A braced list is evaluated left to right. The five errors are a negative width (0 is
    // allowed), a section and a key holding the euro sign, which Latin-1 cannot store, and two
    // values with line breaks, which would otherwise start a new line or even a section in the
    // file.
    const QString results[] = {
        ReadIniValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d"), -1, path),
        ReadIniValue(QStringLiteral("S\u20ac"), QStringLiteral("k"), QStringLiteral("d"), 5, path),
        WriteIniValue(QStringLiteral("S"), QStringLiteral("k\u20ac"), QStringLiteral("1"), path),
        WriteIniValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1\r\n[X]"), path),
        WriteIniValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\nb"), path),
    };
    for (const QString& r : results) {
        EXPECT_TRUE(r.isEmpty());
    }
    const auto messages = prompt.Messages();
    // One message for each call; ASSERT stops here when the number is off.
    ASSERT_EQ(messages.size(), 5);
    for (const auto& m : messages) {
        EXPECT_EQ(m.text, QStringLiteral("ERROR 1"));
        EXPECT_EQ(m.title, QStringLiteral("Dotwise"));
        EXPECT_EQ(m.icon, MsgIcon::None);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
    }
    EXPECT_EQ(Bytes(), before);
}

TEST_F(REGbasTest, WriteCreatesReplacesAndAppendsKeepingOtherLines) {
    // The file does not exist yet, so this write has to create it, section and all.
    EXPECT_EQ(WriteIniValue(QStringLiteral("Settings"), QStringLiteral("Xmin"), QStringLiteral("-50"), path),
              QStringLiteral("1"));
    EXPECT_EQ(Bytes(), QByteArray("[Settings]\r\nXmin=-50\r\n"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("settings"), QStringLiteral("xmin"), QString(), 5, path), QStringLiteral("-50"));

    Put("; kept\n[Settings]\nXMIN = 3 \n[line1]\n1=\x80\xfe\xa0\n");
    IniFile::ExpireChecks();  // changed by someone else a while ago
    // This read also makes the layer parse the new bytes before the writes that follow.
    EXPECT_EQ(ReadIniValue(QStringLiteral("Settings"), QStringLiteral("Xmin"), QString(), 5, path), QStringLiteral("3"));
    EXPECT_EQ(WriteIniValue(QStringLiteral("Settings"), QStringLiteral("Xmin"), QStringLiteral("-100"), path),
              QStringLiteral("1"));
    EXPECT_EQ(WriteIniValue(QStringLiteral("Settings"), QStringLiteral("Ymax"), QStringLiteral("50"), path),
              QStringLiteral("1"));
    EXPECT_EQ(WriteIniValue(QStringLiteral("New"), QStringLiteral("a"), QStringLiteral("b"), path), QStringLiteral("1"));
    // Replacing a value keeps the key's spelling, the blank before the equals sign and the line's
    // own "\n", while the blanks around the old value go: "XMIN = 3 " becomes "XMIN =-100". Added
    // lines end in "\r\n"; Ymax goes to the end of its own section, before [line1], and the new
    // section to the end of the file.
    EXPECT_EQ(Bytes(), QByteArray("; kept\n[Settings]\nXMIN =-100\nYmax=50\r\n[line1]\n1=\x80\xfe\xa0\n[New]\r\na=b\r\n"));
    // Our own writes are seen at once, whatever the cache holds.
    EXPECT_EQ(ReadIniValue(QStringLiteral("Settings"), QStringLiteral("Xmin"), QString(), 5, path), QStringLiteral("-100"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("line1"), QStringLiteral("1"), QString(), 50, path), L1("\x80\xfe\xa0"));
    EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(REGbasTest, HighBytesGoInAndComeBackUnchanged) {
    QString all;
    // Covers the 128 characters of the upper Latin-1 half; the read width of 200 leaves room for
    // them all.
    for (int c = 128; c <= 255; ++c) all += QChar(c);
    ASSERT_EQ(WriteIniValue(QStringLiteral("line1"), QStringLiteral("1"), all, path), QStringLiteral("1"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("line1"), QStringLiteral("1"), QString(), 200, path), all);
    // 0xA0 (no-break space) and 0x85 are no blanks to the INI layer.
    const QString edges = QString(QChar(0xA0)) + QStringLiteral("1") + QChar(0x85);
    ASSERT_EQ(WriteIniValue(QStringLiteral("line1"), QStringLiteral("2"), edges, path), QStringLiteral("1"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("line1"), QStringLiteral("2"), QString(), 50, path), edges);
}

TEST_F(REGbasTest, FailedWriteGivesZeroWithoutMessageAndLeavesTheFile) {
    const QString noFolder = dir.filePath(QStringLiteral("missing/Dotwise.ini"));
    // The missing folder is not created for the sake of the write. These failures come from the
    // file system and are told by "0" alone, unlike the argument errors, which show a message.
    EXPECT_EQ(WriteIniValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"), noFolder), QStringLiteral("0"));
    EXPECT_FALSE(QFile::exists(noFolder));
    EXPECT_EQ(WriteIniValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"), dir.path()), QStringLiteral("0"));
    EXPECT_EQ(WriteIniValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"), QString()), QStringLiteral("0"));
    EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(REGbasTest, ChangedFileIsReadAgain) {
    Put("[S]\r\nk=1\r\n");
    EXPECT_EQ(ReadIniValue(QStringLiteral("S"), QStringLiteral("k"), QString(), 5, path), QStringLiteral("1"));
    // Same size, other content and modification time: the cached parse must not answer.
    Put("[S]\r\nk=2\r\n");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Five seconds ahead makes the time differ from the first version's even where the file system
    // stores times coarsely.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    IniFile::ExpireChecks();
    EXPECT_EQ(ReadIniValue(QStringLiteral("S"), QStringLiteral("k"), QString(), 5, path), QStringLiteral("2"));
    // Now the size changes as well, from 10 to 12 bytes.
    Put("[S]\r\nk=345\r\n");
    IniFile::ExpireChecks();
    EXPECT_EQ(ReadIniValue(QStringLiteral("S"), QStringLiteral("k"), QString(), 5, path), QStringLiteral("345"));
    // With the file gone, the old parse must not answer either, so the default comes back.
    QFile::remove(path);
    IniFile::ExpireChecks();
    EXPECT_EQ(ReadIniValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d"), 5, path), QStringLiteral("d"));
}

TEST_F(REGbasTest, DocumentOfManyPointsIsReadKeyByKey) {
    QByteArray doc = "\r\n[Axis]\r\nXmax=50\r\nXmin=-50\r\nYmax=50\r\nYmin=-50\r\nLines=2\r\n\r\n[line1]\r\nPoints=32000\r\n";
    // Point 137, for example, is stored as "137=37," followed by the byte 0xE9, so a value taken
    // from a neighbouring key shows up as a mismatch.
    for (int j = 1; j <= 32000; ++j) doc += QByteArray::number(j) + '=' + QByteArray::number(j % 100) + ",\xe9\r\n";
    // The last line has neither an equals sign nor a line end, and reading must cope with it.
    doc += "\r\n[line2]\r\nPoints=0\r\n\r\nFile Created - 21/12/2023";
    Put(doc);
    EXPECT_EQ(ReadIniValue(QStringLiteral("Axis"), QStringLiteral("Lines"), QStringLiteral("0"), 50, path), QStringLiteral("2"));
    for (int j = 1; j <= 32000; ++j) {
        const QString v = ReadIniValue(QStringLiteral("line1"), QString::number(j), QStringLiteral("0,0"), 50, path);
        // Compared by hand and left at the first mismatch, so that a broken reader does not report
        // 32000 failures.
        if (v != QString::number(j % 100) + L1(",\xe9")) {
            ADD_FAILURE() << "point " << j << " read as " << v.toStdString();
            break;
        }
    }
    EXPECT_EQ(ReadIniValue(QStringLiteral("line2"), QStringLiteral("Points"), QStringLiteral("x"), 50, path), QStringLiteral("0"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("line1"), QStringLiteral("32001"), QStringLiteral("0,0"), 50, path), QStringLiteral("0,0"));
}

TEST_F(REGbasTest, HugeFileIsReadOnlyUpToTheLimit) {
    // A 20 MB settings file whose second line is 10 MB long.
    QByteArray big = "[Settings]\r\nLong=" + QByteArray(10 * 1024 * 1024, 'x') + "\r\nXmin=-7\r\n";
    // Pads with one long comment line up to exactly MaxReadBytes, so that [Late] begins just past
    // the limit and its key must go unseen.
    big += QByteArray(IniFile::MaxReadBytes - big.size(), ';');
    big += "\r\n[Late]\r\nk=1\r\n" + QByteArray(4 * 1024 * 1024, '#');
    Put(big);
    EXPECT_EQ(ReadIniValue(QStringLiteral("Settings"), QStringLiteral("Xmin"), QString(), 5, path), QStringLiteral("-7"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("Settings"), QStringLiteral("Long"), QString(), 32767, path),
              QString(32766, QLatin1Char('x')));
    EXPECT_EQ(ReadIniValue(QStringLiteral("Late"), QStringLiteral("k"), QStringLiteral("unseen"), 7, path),
              QStringLiteral("unseen"));
    // A write still keeps every byte of it.
    EXPECT_EQ(WriteIniValue(QStringLiteral("Settings"), QStringLiteral("Xmin"), QStringLiteral("-8"), path),
              QStringLiteral("1"));
    // Old and new value have the same length, so every other byte keeps its place, the part beyond
    // the read limit included.
    QByteArray expected = big;
    expected.replace("Xmin=-7", "Xmin=-8");
    EXPECT_EQ(Bytes(), expected);
}
