// Documents that claim more than a picture can hold: the reader never loads
// more than 32767 points in all, and never makes arrays for more, whatever
// the counts say. (How long such an open takes is measured in bench/.)
#include "document/CoordinateDocument.h"

#include "model/CoordinatesMod.h"
#include "store/IniFile.h"
#include "core/MainFrm.h"
#include "model/NumberText.h"
#include "document/FileIObas.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"

#include "support/MainFrmControls.h"
#include "support/MainFrmProbe.h"
#include "support/MainWindowTest.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace CoordinateDocument;

namespace {

QByteArray Point(int x, int y) { return FileIObas::ScrambleText(QByteArray::number(x) + ',' + QByteArray::number(y)); }

// lines lines, each claiming claimed points; line i holds real(i) entries (i, 1), (i, 2), ...
template <typename Real>
QByteArray ClaimingDocument(int lines, int claimed, Real real) {
    QByteArray d = "\r\n[Axis]\r\nXmax=50\r\nXmin=-50\r\nYmax=50\r\nYmin=-50\r\nLines=" + QByteArray::number(lines) + "\r\n";
    for (int i = 1; i <= lines; ++i) {
        d += "\r\n[line" + QByteArray::number(i) + "]\r\nPoints=" + QByteArray::number(claimed) + "\r\n";
        const int n = real(i);
        for (int j = 1; j <= n; ++j) d += QByteArray::number(j) + '=' + Point(i % 100, j % 100) + "\r\n";
    }
    return d + "\r\nFile Created - 21/12/2023";
}

// Floats held by the line arrays on the heap, placeholders included (an
// array of at most two floats holds them inside itself).
std::size_t HeldFloats(const LineList& lines) {
    std::size_t n = 0;
    for (const Line& l : lines)
        for (const PointArray* a : {&l.PixelX, &l.PixelY, &l.ValueX, &l.ValueY})
            if (a->OnHeap()) n += a->capacity();
    return n;
}

}  // namespace

TEST(DocumentLimits, ClaimsOf32767LinesOf32767PointsLoadAtMost32767Points) {
    const struct {
        const char* name;
        QByteArray bytes;
        int firstLinePoints;  // points read into line 1
        int unread;           // the points line 1 claims that are not there
        qint64 pointsOver;    // the points claimed past the picture's 32767
    } cases[] = {
        // Every line claims the most a picture can hold and holds two points.
        {"two real points a line", ClaimingDocument(MaxLines, MaxPoints, [](int) { return 2; }), 2, MaxPoints - 2,
         qint64(MaxLines - 1) * MaxPoints},
        // Line 1 really holds 32767 points; every other line claims as many and holds one.
        {"a full first line", ClaimingDocument(MaxLines, MaxPoints, [](int i) { return i == 1 ? MaxPoints : 1; }),
         MaxPoints, 0, qint64(MaxLines - 1) * MaxPoints},
        // Counts past the 16-bit range.
        {"counts past 16 bits", ClaimingDocument(MaxLines, 2000000000, [](int) { return 1; }), 1, MaxPoints - 1,
         qint64(MaxLines) * 2000000000 - MaxPoints},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".crd"));
        ASSERT_TRUE(FileIObas::WriteFileAtomically(path, c.bytes, nullptr));
        const Contents got = Read(path);
        ASSERT_EQ(LineCount(got.lines), MaxLines);
        EXPECT_EQ(got.lines[1].Count(), c.firstLinePoints);
        EXPECT_EQ(got.lines[1].ValueX[1], 1.0f);
        EXPECT_EQ(got.lines[1].ValueY[1], 1.0f);
        EXPECT_LE(TotalPoints(got.lines), MaxPoints);
        // The first line's claim takes all the points a picture has: the
        // later lines are read without points.
        EXPECT_EQ(TotalPoints(got.lines), c.firstLinePoints);
        // Arrays for at most 32767 points plus one placeholder per line.
        EXPECT_LE(HeldFloats(got.lines), std::size_t(4) * (MaxPoints + MaxLines + 1));
        // The user hears of what was left out: the points claimed and not
        // there, and those past the limit.
        EXPECT_EQ(got.unreadEntries, c.unread);
        EXPECT_EQ(got.pointsOverLimit, c.pointsOver);
        EXPECT_EQ(got.linesOverLimit, 0);
        EXPECT_TRUE(got.LeftOut());
    }
}

// The same claim opened in the main window: every line is listed, the two
// points of line 1 are all the picture holds, the user hears of the rest, and
// plotting goes on in the last line.
// The main window's tests: a fresh window on fresh settings each.
using DocumentLimitsInTheWindow = MainWindowTest;

TEST_F(DocumentLimitsInTheWindow, TheMainWindowOpensTheClaimAsFarAsAPictureGoes) {
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("claims.crd"));
    ASSERT_TRUE(FileIObas::WriteFileAtomically(path, ClaimingDocument(MaxLines, MaxPoints, [](int) { return 2; }), nullptr));
    IniFile::ClearCache();

    MakeWindow(QSize());
    prompt.QueueFile(path, QStringLiteral("claims.crd"));
    ui.mnuFileOpen->trigger();
    EXPECT_EQ(LineCount(w->Document().Lines()), MaxLines);
    EXPECT_EQ(ui.Cbo->count(), MaxLines);
    EXPECT_EQ(ui.Cbo->itemText(MaxLines - 1), QStringLiteral("Line32767"));
    EXPECT_EQ(TotalPoints(w->Document().Lines()), 2);
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - claims.crd"));
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].icon, MsgIconExclamation);

    // The program goes on: plotting continues in the last, empty line (a
    // new one would pass 32767 lines) and a click adds a point to it.
    prompt.Clear();
    StartStop();
    EXPECT_TRUE(w->Document().Plotting());
    QTest::mouseClick(ui.P1, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(LineCount(w->Document().Lines()), MaxLines);
    EXPECT_EQ(ui.Cbo->count(), MaxLines);
    EXPECT_EQ(w->Document().Lines()[MaxLines].Count(), 1);
    EXPECT_EQ(TotalPoints(w->Document().Lines()), 3);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

namespace {

// Comment lines (never read) from the end of d up to size bytes in all, the
// last one ending exactly there with its line break.
void PadWithComments(QByteArray& d, qsizetype size) {
    const QByteArray line = "; " + QByteArray(76, '-') + "\r\n";
    while (size - d.size() > 2 * line.size()) d += line;
    const qsizetype rest = size - d.size();
    if (rest >= 3) d += ';' + QByteArray(rest - 3, '-') + "\r\n";
}

const QByteArray SoundDocument = "\r\n[Axis]\r\nXmax=20\r\nXmin=-20\r\nYmax=10\r\nYmin=-10\r\nLines=1\r\n\r\n[line1]\r\n"
                                 "Points=2\r\n1=" + Point(3, 4) + "\r\n2=" + Point(-2, 7) + "\r\n\r\nFile Created - 21/12/2023";

// A section of count keys, which the INI layer indexes like a document's.
QByteArray Notes(int count) {
    QByteArray d = "\r\n[Notes]\r\n";
    d.reserve(count * 12);
    for (int i = 1; i <= count; ++i) d += 'n' + QByteArray::number(i) + "=x\r\n";
    return d;
}

}  // namespace

// A document the INI layer reads only in part (its first 16 MiB, its first
// 262144 sections and keys) does not open as a silent empty or short
// picture: what lies past the limits is counted as left out, with the
// damaged-document message. A whole document with more bytes or entries
// after it opens without one.
TEST_F(DocumentLimitsInTheWindow, ADocumentCutByTheReadLimitsOpensWithTheDamagedMessage) {
    static_assert(IniFile::MaxReadBytes == 16 * 1024 * 1024 && IniFile::MaxEntries == 262144);
    struct Case {
        const char* name;
        std::function<QByteArray()> make;
        const char* axis;  // Xmin Ymin Xmax Ymax
        const char* points;
        int unread;  // -1: no message
    };
    const Case cases[] = {
        {"the document after the first 16 MiB",
         [] {
             QByteArray d;
             PadWithComments(d, IniFile::MaxReadBytes + 1000);
             return d + SoundDocument;
         },
         "-50 -50 50 50", "", 5},
        {"the document after 262144 entries",
         [] { return Notes(IniFile::MaxEntries) + SoundDocument; }, "-50 -50 50 50", "", 5},
        {"a line after the first 16 MiB",
         [] {
             QByteArray d = SoundDocument;
             d.replace("Lines=1", "Lines=2");
             PadWithComments(d, IniFile::MaxReadBytes + 1000);
             return d + "\r\n[line2]\r\nPoints=1\r\n1=" + Point(5, 5);
         },
         "-20 -10 20 10", "3,4 -2,7", 1},
        {"a point cut by the 16 MiB",
         [] {
             // Only "12.5,3" of point 2's "12.5,37" lies within the 16 MiB:
             // it must not be read as the point (12.5, 3).
             QByteArray d = "\r\n[Axis]\r\nLines=1\r\nXmax=50\r\nXmin=-50\r\nYmax=50\r\nYmin=-50\r\n\r\n[line1]\r\n"
                            "Points=2\r\n1=" + Point(3, 4) + "\r\n";
             PadWithComments(d, IniFile::MaxReadBytes - 6 - 2);
             d += "2=" + FileIObas::ScrambleText(QByteArray("12.5,37")) + "\r\n";
             PadWithComments(d, IniFile::MaxReadBytes + 1000);
             return d + "\r\nFile Created - 21/12/2023";
         },
         "-50 -50 50 50", "3,4", 1},
        {"a whole document, then more than 16 MiB",
         [] {
             QByteArray d = SoundDocument + "\r\n";
             PadWithComments(d, IniFile::MaxReadBytes + 1000);
             return d;
         },
         "-20 -10 20 10", "3,4 -2,7", -1},
        {"a whole document, then more than 262144 entries",
         [] { return SoundDocument + Notes(IniFile::MaxEntries + 10); }, "-20 -10 20 10", "3,4 -2,7", -1},
    };
    ASSERT_TRUE(dir.isValid());
    MakeWindow(QSize());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("cut.crd"));
        ASSERT_TRUE(FileIObas::WriteFileAtomically(path, c.make(), nullptr));
        prompt.Clear();
        prompt.QueueFile(path, QStringLiteral("cut.crd"));
        ui.mnuFileOpen->trigger();

        QStringList axis;
        for (QLineEdit* box : ui.Text1) axis << box->text();
        EXPECT_EQ(axis.join(QLatin1Char(' ')).toStdString(), c.axis);
        QStringList points;
        for (int i = 1; i <= LineCount(w->Document().Lines()); ++i)
            for (int j = 1; j <= w->Document().Lines()[std::size_t(i)].Count(); ++j)
                points << NumberText(w->Document().Lines()[std::size_t(i)].ValueX[std::size_t(j)]) + QLatin1Char(',') +
                              NumberText(w->Document().Lines()[std::size_t(i)].ValueY[std::size_t(j)]);
        EXPECT_EQ(points.join(QLatin1Char(' ')).toStdString(), c.points);
        if (c.unread < 0) {
            EXPECT_TRUE(prompt.Messages().isEmpty());
            continue;
        }
        if (prompt.Messages().size() != 1) {
            ADD_FAILURE() << prompt.Messages().size() << " messages instead of one";
            continue;
        }
        const auto& m = prompt.Messages()[0];
        EXPECT_EQ(m.title, QStringLiteral("Damaged coordinate file"));
        EXPECT_EQ(m.icon, MsgIconExclamation);
        const QString count = NumberText(double(c.unread)) + (c.unread == 1 ? QStringLiteral(" entry ") : QStringLiteral(" entries "));
        EXPECT_TRUE(m.text.startsWith(count)) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QStringLiteral("Only the first 16 MiB and the first 262144 entries")))
            << m.text.toStdString();
    }
}
