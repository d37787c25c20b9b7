// Documents that claim more than a picture can hold: the reader never loads
// more than 32767 points in all, and never makes arrays for more, whatever
// the counts say. (How long such an open takes is measured in bench/.)
#include "document/CoordinateDocument.h"

#include "app/CoordinatesMod.h"
#include "app/IniFile.h"
#include "core/MainFrm.h"
#include "core/NumberText.h"
#include "document/FileIObas.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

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

// Floats held by the line arrays, placeholders included.
std::size_t HeldFloats(const LineList& lines) {
    std::size_t n = 0;
    for (const Line& l : lines)
        n += l.PixelX.capacity() + l.PixelY.capacity() + l.ValueX.capacity() + l.ValueY.capacity();
    return n;
}

}  // namespace

TEST(DocumentLimits, ClaimsOf32767LinesOf32767PointsLoadAtMost32767Points) {
    const struct {
        const char* name;
        QByteArray bytes;
        int firstLinePoints;  // points read into line 1
    } cases[] = {
        // Every line claims the most a picture can hold and holds two points.
        {"two real points a line", ClaimingDocument(MaxLines, MaxPoints, [](int) { return 2; }), 2},
        // Line 1 really holds 32767 points; every other line claims as many and holds one.
        {"a full first line", ClaimingDocument(MaxLines, MaxPoints, [](int i) { return i == 1 ? MaxPoints : 1; }),
         MaxPoints},
        // Counts past the 16-bit range.
        {"counts past 16 bits", ClaimingDocument(MaxLines, 2000000000, [](int) { return 1; }), 1},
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
        // The user hears of what was left out.
        EXPECT_GT(got.unreadEntries, 0);
    }
}

// The same claim opened in the main window: every line is listed, the two
// points of line 1 are all the picture holds, the user hears of the rest, and
// plotting goes on in the last line.
TEST(DocumentLimits, TheMainWindowOpensTheClaimAsFarAsAPictureGoes) {
    CoordinatesMod::PointTolerance = 2;
    CoordinatesMod::DefaultAxis = AxisTexts{};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("claims.crd"));
    ASSERT_TRUE(FileIObas::WriteFileAtomically(path, ClaimingDocument(MaxLines, MaxPoints, [](int) { return 2; }), nullptr));
    IniFile::ClearCache();

    ScriptedPrompt prompt;
    auto w = std::make_unique<MainFrm>();
    w->show();
    prompt.QueueFile(path, QStringLiteral("claims.crd"));
    w->mnuFileOpen->trigger();
    EXPECT_EQ(LineCount(w->Lines), MaxLines);
    EXPECT_EQ(w->Cbo->count(), MaxLines);
    EXPECT_EQ(w->Cbo->itemText(MaxLines - 1), QStringLiteral("Line32767"));
    EXPECT_EQ(TotalPoints(w->Lines), 2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Dotwise - claims.crd"));
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].icon, MsgIconExclamation);

    // The program goes on: plotting continues in the last, empty line (a
    // new one would pass 32767 lines) and a click adds a point to it.
    prompt.Clear();
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_TRUE(w->Plotting);
    QTest::mouseClick(w->P1, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(LineCount(w->Lines), MaxLines);
    EXPECT_EQ(w->Cbo->count(), MaxLines);
    EXPECT_EQ(w->Lines[MaxLines].Count(), 1);
    EXPECT_EQ(TotalPoints(w->Lines), 3);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}
