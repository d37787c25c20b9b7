// The check lines on the pupils' pages, read as a pupil reads the PDF: its
// text through pdftotext page by page. After every N points of the sheet,
// counted on across the lines, "You should now be at (x, y)." in the sheet's
// notation, right after that point (after the line's STOP when it is the
// line's last), with the line's name only where names go on the pupils'
// pages; never on the keys.
#include "document/Worksheet.h"
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Line 1 "Left ear" with five points, a line without points, line 2 "Tail" with three.
Worksheet::Picture Cat() {
    Worksheet::Picture p;
    p.name = QStringLiteral("cat.crd");
    p.lines.push_back(MakeLine({{1, 1}, {4, 7}, {6, 2}, {8, 8}, {2, 5}}));
    p.lines.push_back(Line{});
    p.lines.push_back(MakeLine({{10, 3}, {12, 9}, {15, 4}}));
    p.lines[1].Style = Style(LineColour::Brown, false, "Left ear");
    p.lines[3].Style = Style(LineColour::Blue, false, "Tail");
    return p;
}

// The sheet's points in their order, as the English notation writes them.
const char* const kPoints[] = {"(1, 1)", "(4, 7)", "(6, 2)", "(8, 8)", "(2, 5)", "(10, 3)", "(12, 9)", "(15, 4)"};

class WorksheetCheckpointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            << "pdftotext (poppler-utils) is needed; scripts/setup.sh installs it";
    }
    // The text of the pupils' pages and of the key pages of the PDF for the choices.
    std::pair<QString, QString> SheetAndKey(const Worksheet::Choices& choices) {
        QString error;
        const QByteArray pdf = Worksheet::PdfBytes(Cat(), choices, &error);
        EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
        const QString path = dir.filePath(QStringLiteral("sheet%1.pdf").arg(++written));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
        f.close();
        // To look at the pages: DOTWISE_SHOTS=folder keeps each PDF there.
        const QString shots = qEnvironmentVariable("DOTWISE_SHOTS");
        if (!shots.isEmpty()) {
            const QString kept = shots + QStringLiteral("/checkpoints-sheet%1.pdf").arg(written);
            QFile::remove(kept);
            QFile::copy(path, kept);
        }
        const auto layout = Worksheet::MakeLayout(Cat(), choices);
        EXPECT_TRUE(layout);
        QString sheet, key;
        for (int i = 0; layout && i < Worksheet::PageCount(*layout); ++i) {
            const auto out = RunTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                      QStringLiteral("-f"), QString::number(i + 1), QStringLiteral("-l"),
                                      QString::number(i + 1), path, QStringLiteral("-")});
            if (!out) continue;
            const Worksheet::Part part = Worksheet::PagePart(*layout, i);
            if (part == Worksheet::Part::Worksheet) sheet += QString::fromUtf8(*out) + QLatin1Char('\n');
            if (part == Worksheet::Part::Key) key += QString::fromUtf8(*out) + QLatin1Char('\n');
        }
        return {sheet.simplified(), key.simplified()};
    }

    QTemporaryDir dir;
    int written = 0;
};

Worksheet::Choices Drawn(int every) {
    Worksheet::Choices c;
    c.paper = Worksheet::Paper::A4;
    c.level = 0;  // as drawn: the points stay as they are
    c.puzzle = c.puzzleKey = false;
    c.notation = Worksheet::Notation::English;
    c.checkpoints = every;
    return c;
}

}  // namespace

TEST_F(WorksheetCheckpointsTest, AfterEveryNPointsTheSheetSaysWhereThePupilShouldBe) {
    struct Case {
        int every;
        std::vector<int> after;  // the 1-based points a check line follows
    };
    const Case cases[] = {
        {0, {}},
        {1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {3, {3, 6}},      // the count goes on from line 1 into line 2, and splits a row
        {5, {5}},         // line 1's last point: after its STOP, before line 2
        {8, {8}},         // the sheet's last point
        {9, {}},          // more than the points
        {Worksheet::MaxCheckpoints, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.every);
        const auto [sheet, key] = SheetAndKey(Drawn(c.every));
        ASSERT_TRUE(sheet.contains(QStringLiteral("Line 2"))) << sheet.toStdString();
        EXPECT_EQ(sheet.count(QStringLiteral("You should now be at")), qsizetype(c.after.size())) << sheet.toStdString();
        EXPECT_FALSE(key.contains(QStringLiteral("You should now be at"))) << key.toStdString();
        for (const int n : c.after) {
            const QString point = QString::fromLatin1(kPoints[n - 1]);
            const qsizetype at = sheet.indexOf(QStringLiteral("You should now be at %1.").arg(point));
            ASSERT_GE(at, 0) << point.toStdString() << "\n" << sheet.toStdString();
            // Right after its point: past the point's row entry, before the next point.
            EXPECT_GT(at, sheet.indexOf(point));
            if (n < 8) {
                EXPECT_LT(at, sheet.indexOf(QString::fromLatin1(kPoints[n]))) << point.toStdString();
            }
            if (n == 5) {
                EXPECT_GT(at, sheet.indexOf(QStringLiteral("STOP")));
                EXPECT_LT(at, sheet.indexOf(QStringLiteral("Line 2")));
            }
        }
        // Every point is still on the sheet, once as a row entry at least.
        for (const char* p : kPoints) EXPECT_TRUE(sheet.contains(QString::fromLatin1(p))) << p;
    }
}

TEST_F(WorksheetCheckpointsTest, TheCheckLinesFollowTheNotationAndTheNamesChoice) {
    struct Case {
        const char* name;
        Worksheet::Notation notation;
        bool names;
        QStringList want, unwanted;
    };
    const Case cases[] = {
        {"English",
         Worksheet::Notation::English,
         false,
         {"You should now be at (6, 2).", "You should now be at (10, 3)."},
         {"Left ear", "Tail"}},
        {"German",
         Worksheet::Notation::German,
         false,
         {"You should now be at (6 | 2).", "You should now be at (10 | 3)."},
         {"(6, 2)", "Left ear"}},
        {"French", Worksheet::Notation::French, false, {"You should now be at (6 ; 2)."}, {"(6, 2)", "Tail"}},
        {"with the names",
         Worksheet::Notation::English,
         true,
         {"You should now be at (6, 2) (Left ear).", "You should now be at (10, 3) (Tail)."},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worksheet::Choices choices = Drawn(3);
        choices.notation = c.notation;
        choices.namesOnSheet = c.names;
        const auto [sheet, key] = SheetAndKey(choices);
        for (const QString& t : c.want) EXPECT_TRUE(sheet.contains(t)) << t.toStdString() << "\n" << sheet.toStdString();
        for (const QString& t : c.unwanted) EXPECT_FALSE(sheet.contains(t)) << t.toStdString();
        EXPECT_FALSE(key.contains(QStringLiteral("should now be")));
    }
}

TEST_F(WorksheetCheckpointsTest, CheckLinesChangeOnlyThePupilsPages) {
    // The keys and the puzzle are the same with and without check lines.
    Worksheet::Choices without = Drawn(0), with = Drawn(2);
    for (Worksheet::Choices* c : {&without, &with}) {
        c->worksheet = false;
        c->puzzle = c->puzzleKey = true;
    }
    const auto a = Worksheet::MakeLayout(Cat(), without), b = Worksheet::MakeLayout(Cat(), with);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(Worksheet::PageCount(*a), Worksheet::PageCount(*b));
    for (int i = 0; i < Worksheet::PageCount(*a); ++i)
        EXPECT_TRUE(Worksheet::PageImage(*a, i, 400) == Worksheet::PageImage(*b, i, 400)) << "page " << i + 1;
}
