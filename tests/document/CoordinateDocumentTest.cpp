#include "document/CoordinateDocument.h"

#include "store/IniFile.h"
#include "model/CoordinateMapping.h"
#include "model/NumberText.h"
#include "document/FileIObas.h"
#include "support/TestSupport.h"
#include "support/MainFrmProbe.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <random>
#include <thread>

using namespace CoordinateDocument;

namespace {


}  // namespace

TEST(DocumentWrite, ThePlainPartsOfTheExampleByteForByte) {
    const QByteArray doc = Write(AxisTexts{}, MakeLines({{{3, 4}, {-2, 7.5f}}}), "21/12/2023");
    // Every line ends in CR LF except the last; the first line is empty.
    QList<QByteArray> lines = doc.split('\n');
    // The last piece is left out because no line end follows it; the others lose their CR here so
    // they can be compared as plain text.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        ASSERT_TRUE(lines[i].endsWith('\r')) << i;
        lines[i].chop(1);
    }
    // Ten plain lines, two points, an empty line and the date line. Asserted, since the fixed
    // indexes below rely on it.
    ASSERT_EQ(lines.size(), 14);
    const char* plain[] = {"", "[Axis]", "Xmax=50", "Xmin=-50", "Ymax=50", "Ymin=-50", "Lines=1", "", "[line1]",
                           "Points=2"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(lines[i], QByteArray(plain[i])) << i;
    EXPECT_EQ(lines[12], QByteArray());
    EXPECT_EQ(lines[13], QByteArray("File Created - 21/12/2023"));
    EXPECT_FALSE(doc.endsWith('\n'));

    // A stored point has as many bytes as its plain text, each 128..255.
    const struct {
        int line;
        const char* key;
        QByteArray plain;
    } points[] = {{10, "1=", "3,4"}, {11, "2=", "-2,7.5"}};
    for (const auto& p : points) {
        const QByteArray& l = lines[p.line];
        ASSERT_TRUE(l.startsWith(p.key)) << l.constData();
        // Drops the key and its equals sign, two characters for both points.
        const QByteArray stored = l.mid(2);
        EXPECT_EQ(stored.size(), p.plain.size());
        // Plain char may be signed, in which case bytes from 128 up would compare as negative
        // without the cast.
        for (char c : stored) EXPECT_GE(static_cast<unsigned char>(c), 128);
        // ScrambleText must turn the stored bytes back into the plain pair.
        EXPECT_EQ(FileIObas::ScrambleText(stored), p.plain);
    }
}

TEST(DocumentWrite, LinesWithoutPointsAndAxisTextsAsTheyStand) {
    // Axis takes Xmin, Ymin, Xmax, Ymax, while the file lists Xmax, Xmin, Ymax, Ymin; four
    // different texts make a swap show.
    const AxisTexts axis = Axis("-100", "0", "7.5", "100");
    const QByteArray doc = Write(axis, MakeLines({{}, {{1, 1}}}), "01.02.2024");
    // The line without points keeps its section with Points=0, so the second one is still line2.
    // The comparison stops at the first point's key because its value is not stored as plain text.
    EXPECT_TRUE(doc.startsWith("\r\n[Axis]\r\nXmax=7.5\r\nXmin=-100\r\nYmax=100\r\nYmin=0\r\nLines=2\r\n"
                               "\r\n[line1]\r\nPoints=0\r\n\r\n[line2]\r\nPoints=1\r\n1="))
        << doc.constData();
    EXPECT_TRUE(doc.endsWith("\r\n\r\nFile Created - 01.02.2024"));
}

TEST(DocumentDate, DayMonthYearWithTheSeparator) {
    EXPECT_EQ(DateText(QDate(2023, 12, 21), QStringLiteral("/")), QByteArray("21/12/2023"));
    // Day and month are padded to two digits: 1 February gives 01.02.
    EXPECT_EQ(DateText(QDate(2024, 2, 1), QStringLiteral(".")), QByteArray("01.02.2024"));
    EXPECT_EQ(DateText(QDate(2024, 2, 1), QStringLiteral("-")), QByteArray("01-02-2024"));
    // The separator depends on the system the test runs on, so only its length and kind can be
    // checked.
    const QString sep = SystemDateSeparator();
    ASSERT_EQ(sep.size(), 1);
    EXPECT_FALSE(sep[0].isLetterOrNumber());
}

TEST(DocumentRead, SavedPicturesComeBackWithTheirSevenDigitValues) {
    QTemporaryDir dir;
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> value(-100.0f, 100.0f);
    LineList lines = EmptyLines();
    for (int l = 0; l < 20; ++l) {
        lines.push_back(Line{});
        Line& line = lines.back();
        const int n = l % 7 == 3 ? 0 : 1 + int(rng() % 40);
        for (int j = 0; j < n; ++j) line.AddPoint(0, 0, value(rng), value(rng));
    }
    // Values that need all seven digits, and the edges of the axis.
    lines[1].AddPoint(0, 0, 12.34567f, -99.99999f);
    lines[1].AddPoint(0, 0, -0.0000001f, 100.0f);
    lines[1].AddPoint(0, 0, 1.0f / 3.0f, -1234567.0f);
    const AxisTexts axis = Axis("-100", "-0.5", "100", "25");
    const QString path = dir.filePath(QStringLiteral("round.crd"));
    ASSERT_TRUE(FileIObas::WriteFileAtomically(path, Write(axis, lines, "21/12/2023"), nullptr));

    const Contents c = Read(path);
    EXPECT_EQ(c.unreadEntries, 0);
    EXPECT_EQ(c.axis.Xmin, axis.Xmin);
    EXPECT_EQ(c.axis.Ymin, axis.Ymin);
    EXPECT_EQ(c.axis.Xmax, axis.Xmax);
    EXPECT_EQ(c.axis.Ymax, axis.Ymax);
    // Asserted before the loop below, which indexes the lines read by the numbers of those
    // written.
    ASSERT_EQ(LineCount(c.lines), LineCount(lines));
    EXPECT_EQ(PointTexts(c.lines), PointTexts(lines));
    // Values written with seven digits read back as exactly the float of that text.
    for (std::size_t k = 1; k < lines.size(); ++k)
        for (int j = 1; j <= lines[k].Count(); ++j) {
            // The expected value is the float of the written text, not the original one: 1/3 in
            // seven digits is 0.3333333, and the float nearest to that is not 1.0f / 3.0f.
            float x = 0;
            ASSERT_TRUE(ParseNumber(NumberText(lines[k].ValueX[std::size_t(j)]), x));
            EXPECT_EQ(c.lines[k].ValueX[std::size_t(j)], x);
        }
    EXPECT_EQ(c.lines[0].Count(), 0);
}

TEST(DocumentRead, ADocumentSavedAgainReadsAsSavedAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("again.crd"));
    ASSERT_TRUE(FileIObas::WriteFileAtomically(path, Write(AxisTexts{}, MakeLines({{{1, 1}}}), "x"), nullptr));
    EXPECT_EQ(PointTexts(Read(path).lines), (std::vector<std::vector<std::string>>{{"1,1"}}));
    // The Read above has let the INI layer keep the first version parsed. This save follows at
    // once on the same path, with another value and one more line, so a stale copy would show.
    ASSERT_TRUE(FileIObas::WriteFileAtomically(path, Write(AxisTexts{}, MakeLines({{{2, 2}}, {}}), "x"), nullptr));
    EXPECT_EQ(PointTexts(Read(path).lines), (std::vector<std::vector<std::string>>{{"2,2"}, {}}));
}

// The damaged-document corpus in tests/data/documents (see make_documents.py):
// each opens as far as it can, and says how many entries were left out.
TEST(DocumentRead, DamagedDocumentsLoadAsFarAsTheyCan) {
    using Pts = std::vector<std::vector<std::string>>;
    const struct {
        const char* file;
        const char* axis;  // Xmin Ymin Xmax Ymax
        int lines;         // line count when the points below are not all lines
        Pts points;        // per line, for the first lines
        int unread;
        int linesOver = 0;   // claimed past the picture's 32767 lines
        int pointsOver = 0;  // and past its 32767 points
    } cases[] = {
        {"sound.crd", "-50 -50 50 50", 1, {{"3,4", "-2,7.5"}}, 0},
        {"cr-only.crd", "-50 -50 50 50", 3, {{"3,4", "-2,7.5"}, {}, {"0.5,-0.1"}}, 0},
        {"lf-only.crd", "-50 -50 50 50", 3, {{"3,4", "-2,7.5"}, {}, {"0.5,-0.1"}}, 0},
        {"reordered.crd", "-20 -10 20 10", 2, {{"1,1"}, {"0,0", "5,5"}}, 0},
        // Line 2's second point cut and its third not there; line 3's
        // section missing is no damage (a line without points).
        {"truncated.crd", "-50 -50 50 50", 3, {{"3,4", "-2,7.5"}, {"1,1"}, {}}, 2},
        {"garbage.crd", "-50 -50 50 50", 0, {}, 0},
        {"empty.crd", "-50 -50 50 50", 0, {}, 0},
        {"no-such-file.crd", "-50 -50 50 50", 0, {}, 0},
        {"nul-bytes.crd", "-50 -50 50 50", 2, {{"3,4"}, {"1,1"}}, 1},
        {"negative-lines.crd", "-50 -50 50 50", 0, {}, 1},
        {"negative-points.crd", "-50 -50 50 50", 2, {{}, {"1,1"}}, 1},
        {"non-numeric-counts.crd", "-50 -50 50 50", 2, {{}, {"1,1"}}, 1},
        {"non-numeric-lines.crd", "-50 -50 50 50", 0, {}, 1},
        // 99999 lines claimed: 32767 are read, all but two without points
        // (their sections missing, no damage), and 67232 are past the limit.
        {"huge-lines.crd", "-50 -50 50 50", 32767, {{"3,4"}, {"1,1"}, {}}, 0, 99999 - MaxLines},
        // 40000 points claimed for line 1, which has three: the other 32764
        // within the limit are not there; 7233 and line 2's one lie past it.
        {"huge-points.crd", "-50 -50 50 50", 2, {{"3,4", "1,1", "2,2"}, {}}, 32764, 0, 40000 - MaxPoints + 1},
        // Line 2 missing is no damage; line 1's second point is.
        {"missing-keys.crd", "-20 -50 50 50", 2, {{"3,4"}, {}}, 1},
        {"missing-axis.crd", "-50 -50 50 50", 0, {}, 0},
        {"bad-points.crd", "-50 -50 50 50", 2, {{"1.5,-2"}, {"7,8"}}, 7},
        {"plain-points.crd", "-50 -50 50 50", 1, {{"3,4"}}, 1},
        {"long-axis.crd", "-1000 -5.5 12345 abc", 1, {{"3,4"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Contents got = Read(TestDataPath(QStringLiteral("documents/") + QString::fromLatin1(c.file)));
        const QString axis = got.axis.Xmin + QLatin1Char(' ') + got.axis.Ymin + QLatin1Char(' ') + got.axis.Xmax +
                             QLatin1Char(' ') + got.axis.Ymax;
        EXPECT_EQ(axis, QString::fromLatin1(c.axis));
        ASSERT_EQ(LineCount(got.lines), c.lines);
        const Pts texts = PointTexts(got.lines);
        for (std::size_t k = 0; k < c.points.size(); ++k) EXPECT_EQ(texts[k], c.points[k]) << "line " << k + 1;
        EXPECT_EQ(c.unread, got.unreadEntries);
        EXPECT_EQ(c.linesOver, got.linesOverLimit);
        EXPECT_EQ(c.pointsOver, got.pointsOverLimit);
        EXPECT_EQ(got.LeftOut(), c.unread + c.linesOver + c.pointsOver > 0);
        EXPECT_LE(TotalPoints(got.lines), MaxPoints);
        for (const Line& l : got.lines) {
            EXPECT_EQ(l.PixelX.size(), l.ValueX.size());
            EXPECT_EQ(l.PixelY.size(), l.ValueX.size());
            EXPECT_EQ(l.ValueY.size(), l.ValueX.size());
        }
    }
}

TEST(DocumentRead, PointsArePlacedAsValueToPixelTextMapsThem) {
    // Besides usual ranges there is one without any extent and one running backwards; the sizes
    // below likewise go down to an empty grid.
    const AxisRange ranges[] = {{-50, -50, 50, 50}, {-100, -3, 7, 100}, {-0.5f, -0.25f, 0.5f, 0.75f},
                                {0, 0, 0, 0}, {10, 10, -10, -10}};
    const QSize sizes[] = {QSize(540, 440), QSize(613, 457), QSize(30, 30), QSize(0, 0)};
    std::mt19937 rng(3);
    // Reaches past most of the ranges, so points off the grid are mapped too.
    std::uniform_real_distribution<float> value(-120.0f, 120.0f);
    LineList lines = EmptyLines();
    lines.push_back(Line{});
    Line& line = lines.back();
    for (int i = 0; i < 500; ++i) line.AddPoint(0, 0, value(rng), value(rng));
    line.AddPoint(0, 0, 0, 0);
    // Close to the largest float: at several pixels per unit its pixel position no longer fits
    // one.
    line.AddPoint(0, 0, 3.4e38f, -3.4e38f);
    // Must stay the last point, as the fixed numbers at the end are read with back().
    line.AddPoint(0, 0, 12.5f, -3);
    for (const AxisRange& r : ranges)
        for (const QSize& s : sizes) {
            // Overwrites the pixel positions in place, so one list serves every pairing of range
            // and size, and the reference to the line stays valid.
            PlacePointsOnValues(lines, r, s, WithoutScale::GridCorner);
            for (int j = 1; j <= line.Count(); ++j) {
                float px = 0, py = 0;
                // The expected position goes the long way through text and back. Exact equality
                // below means that direct placement must round just as the text does.
                const QString text = ValueToPixelText(line.ValueX[std::size_t(j)], line.ValueY[std::size_t(j)], r, s);
                if (!ReadPair(text, px, py)) {
                    // Too far off for a float: kept far off the grid.
                    EXPECT_GE(std::fabs(line.PixelX[std::size_t(j)]) + std::fabs(line.PixelY[std::size_t(j)]), 1e6f);
                    continue;
                }
                EXPECT_EQ(line.PixelX[std::size_t(j)], px) << text.toStdString();
                EXPECT_EQ(line.PixelY[std::size_t(j)], py) << text.toStdString();
            }
        }
    PlacePointsOnValues(lines, AxisRange{}, QSize(540, 440), WithoutScale::GridCorner);
    // Worked by hand: value 0,0 lies at the middle pixel (270,220), with 5 pixels per unit across
    // and 4 down. So 12.5 gives 270 + 62.5 = 332.5, and -3 gives 220 + 12 = 232, as pixels count
    // downwards.
    EXPECT_EQ(lines[1].PixelX.back(), 332.5f);
    EXPECT_EQ(lines[1].PixelY.back(), 232.0f);
}

TEST(DocumentRead, DocumentsReadOnManyThreadsAtOnceReadAsOnOne) {
    // More documents than the INI layer keeps parsed, read on several threads
    // in different orders while they push each other out of its cache, and
    // one of them saved again meanwhile: every read gives one whole version.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Three times what the cache holds, so documents are pushed out and parsed again all through
    // the test.
    constexpr int kDocuments = 3 * IniFile::MaxCachedFiles;
    std::vector<QString> paths;
    std::vector<std::vector<std::vector<std::string>>> expected;
    for (int d = 0; d < kDocuments; ++d) {
        LineList lines = EmptyLines();
        // Each document can be told by its points: x is its number and y shifts by one per line.
        // Document 4 has two lines of 44 points, all with x 4, beginning at y 0 and -1.
        for (int k = 0; k < 1 + d % 3; ++k) {
            lines.emplace_back();
            for (int j = 0; j < 40 + d; ++j) lines.back().AddPoint(0, 0, float(d), float(j) / 2 - float(k));
        }
        paths.push_back(dir.filePath(QStringLiteral("d%1.crd").arg(d)));
        ASSERT_TRUE(FileIObas::WriteFileAtomically(paths.back(), Write(AxisTexts{}, lines, "01/02/2024"), nullptr));
        expected.push_back(PointTexts(lines));
    }
    // The versions document 0 is saved in meanwhile.
    const LineList other = MakeLines({{{7, 7}, {8, 8}}}), single = MakeLines({{{0, 0}}});
    // Worked out before the threads start, which then only read these texts.
    const auto otherTexts = PointTexts(other), singleTexts = PointTexts(single);

    // The readers only count mismatches; the check itself is made once, on the main thread.
    std::atomic<int> wrong{0};
    // Until the joins below nothing may leave the test early, as an ASSERT would: destroying a
    // thread that has not been joined ends the program.
    std::vector<std::thread> readers;
    for (int t = 0; t < 8; ++t)
        readers.emplace_back([&, t] {
            for (int round = 0; round < 6; ++round)
                for (int i = 0; i < kDocuments; ++i) {
                    // Thread t steps through the documents by t + 1, starting at the round's
                    // number: in round 0 thread 0 reads 0, 1, 2 and thread 1 reads 0, 2, 4.
                    const int d = (i * (t + 1) + round) % kDocuments;
                    const auto got = PointTexts(Read(paths[std::size_t(d)]).lines);
                    // Document 0 may be found in any of its three versions, but never as a
                    // mixture; the others have just one right answer.
                    if (got != expected[std::size_t(d)] && !(d == 0 && (got == otherTexts || got == singleTexts))) ++wrong;
                }
        });
    // Runs on the main thread while the readers are at work. Even rounds write the two-point
    // version and odd ones the single point, so the last, 19, leaves the single point that the
    // final check expects.
    for (int i = 0; i < 20; ++i)
        FileIObas::WriteFileAtomically(paths[0], Write(AxisTexts{}, i % 2 ? single : other, "x"), nullptr);
    // The threads use this function's locals by reference, and the count is final only once all of
    // them have ended.
    for (std::thread& r : readers) r.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(PointTexts(Read(paths[0]).lines), singleTexts);
}
