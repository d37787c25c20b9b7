// The lines' colours and names on the worksheet, read as a teacher reads the
// PDF: its text through pdftotext page by page (the colouring after the
// rows, the names on the keys and on the pupils' pages only when asked, the
// puzzle's colour words only when asked) and the answer key's colours on
// the page rendered by pdftoppm.
#include "document/Worksheet.h"
#include "model/LineStyles.h"
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A house on the default axis: line 1 the walls and roof (closed, brown,
// filled, "Left ear"), a line without points, line 2 the door (blue, open,
// "Door"), line 3 a window (closed, yellow, filled, no name), line 4 plain.
Worksheet::Picture House() {
    Worksheet::Picture p;
    p.name = QStringLiteral("house.crd");
    p.lines.push_back(MakeLine({{-17, -25}, {-17, 2}, {-21, 2}, {0, 20}, {21, 2}, {17, 2}, {17, -25}, {-17, -25}}));
    p.lines.push_back(Line{});
    p.lines.push_back(MakeLine({{-4, -25}, {-4, -9}, {4, -9}, {4, -25}}));
    p.lines.push_back(MakeLine({{8.5f, -5}, {13, -5}, {13, 0.5f}, {8.5f, 0.5f}, {8.5f, -5}}));
    p.lines.push_back(MakeLine({{-30, 30}, {-25, 30}}));
    p.lines[1].Style = Style(LineColour::Brown, true, "Left ear");
    p.lines[3].Style = Style(LineColour::Blue, false, "Door");
    p.lines[4].Style = Style(LineColour::Yellow, true, "");
    return p;
}

Worksheet::Choices A4() {
    Worksheet::Choices c;
    c.paper = Worksheet::Paper::A4;
    return c;
}

class WorksheetColoursTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* tool : {"pdftotext", "pdftoppm"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                << tool << " (poppler-utils) is needed; scripts/setup.sh installs it";
    }
    // The PDF of the picture for the choices, and which part each page is.
    QString Write(const Worksheet::Picture& picture, const Worksheet::Choices& choices) {
        QString error;
        const QByteArray pdf = Worksheet::PdfBytes(picture, choices, &error);
        EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
        const QString path = dir.filePath(QStringLiteral("sheet%1.pdf").arg(++written));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
        f.close();
        parts.clear();
        const auto layout = Worksheet::MakeLayout(picture, choices);
        for (int i = 0; layout && i < Worksheet::PageCount(*layout); ++i) parts << Worksheet::PagePart(*layout, i);
        SaveShotFile(path);
        return path;
    }
    void SaveShotFile(const QString& path) {
        const QString shots = qEnvironmentVariable("DOTWISE_SHOTS");
        if (shots.isEmpty()) return;
        QFile::remove(shots + QStringLiteral("/colours-") + QFileInfo(path).fileName());
        QFile::copy(path, shots + QStringLiteral("/colours-") + QFileInfo(path).fileName());
    }
    // The text of the pages of one part, in drawing order, lines joined by blanks.
    QString Text(const QString& pdf, Worksheet::Part part) {
        QString all;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (parts[i] != part) continue;
            const auto out = RunTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                      QStringLiteral("-f"), QString::number(i + 1), QStringLiteral("-l"),
                                      QString::number(i + 1), pdf, QStringLiteral("-")});
            if (out) all += QString::fromUtf8(*out) + QLatin1Char('\n');
        }
        return all.simplified();
    }
    // The pages of a part, rendered in colour.
    QList<QImage> Pages(const QString& pdf, Worksheet::Part part) {
        QList<QImage> pages;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (parts[i] != part) continue;
            const QString stem = dir.filePath(QStringLiteral("page%1").arg(i + 1));
            const auto out = RunTool(QStringLiteral("pdftoppm"),
                                     {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                      QString::number(i + 1), QStringLiteral("-l"), QString::number(i + 1),
                                      QStringLiteral("-singlefile"), pdf, stem});
            if (out) pages << QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        }
        return pages;
    }

    QTemporaryDir dir;
    QList<Worksheet::Part> parts;
    int written = 0;
};

// Pixels of the pages within a few steps of the colour.
int CountNear(const QList<QImage>& pages, QRgb colour, int by) {
    int n = 0;
    for (const QImage& img : pages)
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                n += std::abs(qRed(p) - qRed(colour)) <= by && std::abs(qGreen(p) - qGreen(colour)) <= by &&
                     std::abs(qBlue(p) - qBlue(colour)) <= by;
            }
    return n;
}

}  // namespace

TEST_F(WorksheetColoursTest, ColouringAfterTheRowsNamesOnTheKeysAndOnThePupilsPagesOnlyWhenAsked) {
    struct Case {
        const char* name;
        bool colouring, namesOnSheet;
        QStringList onSheet, notOnSheet, onKey, notOnKey;
    };
    const Case cases[] = {
        {"neither", false, false, {"Line 1", "Line 2"}, {"Colour the inside", "Left ear", "Door"},
         {"Line 1 (Left ear): brown", "Line 2 (Door): blue", "Line 3: yellow"}, {"Colour the inside"}},
        {"colouring",
         true,
         false,
         {"Colour the inside of Line 1: brown", "Colour the inside of Line 3: yellow"},
         {"Left ear", "Door", "Line 2: blue", "of Line 2", "of Line 4"},
         {"Line 1 (Left ear): colour the inside brown", "Line 2 (Door): blue", "Line 3: colour the inside yellow"},
         {"Line 4"}},
        {"colouring with the names",
         true,
         true,
         {"Line 1 (Left ear)", "Line 2 (Door)", "Colour the inside of Line 1 (Left ear): brown",
          "Colour the inside of Line 3: yellow"},
         {},
         {"Line 1 (Left ear): colour the inside brown"},
         {}},
    };
    const Worksheet::Picture house = House();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worksheet::Choices choices = A4();
        choices.colouring = c.colouring;
        choices.namesOnSheet = c.namesOnSheet;
        const QString pdf = Write(house, choices);
        const QString sheet = Text(pdf, Worksheet::Part::Worksheet), key = Text(pdf, Worksheet::Part::Key);
        for (const QString& t : c.onSheet) EXPECT_TRUE(sheet.contains(t)) << t.toStdString() << "\n" << sheet.toStdString();
        for (const QString& t : c.notOnSheet) EXPECT_FALSE(sheet.contains(t)) << t.toStdString();
        for (const QString& t : c.onKey) EXPECT_TRUE(key.contains(t)) << t.toStdString() << "\n" << key.toStdString();
        for (const QString& t : c.notOnKey) EXPECT_FALSE(key.contains(t)) << t.toStdString();
        // The colouring comes after the last row.
        if (c.colouring) {
            EXPECT_GT(sheet.indexOf(QStringLiteral("Colour the inside of Line 1")), sheet.lastIndexOf(QStringLiteral("STOP")));
        }
    }

    // A picture without colours or names makes the sheets it always made.
    Worksheet::Picture plain = House();
    for (std::size_t k = 1; k < plain.lines.size(); ++k) plain.lines[k].Style = LineStyle{};
    Worksheet::Choices all = A4();
    all.colouring = all.namesOnSheet = all.puzzleColours = true;
    EXPECT_EQ(Worksheet::PdfBytes(plain, all).size(), Worksheet::PdfBytes(plain, A4()).size());
    const auto layout = Worksheet::MakeLayout(plain, all);
    ASSERT_TRUE(layout);
    const Worksheet::Notes notes = Worksheet::NotesOf(*layout);
    EXPECT_TRUE(notes.sheet.isEmpty() && notes.key.isEmpty() && notes.puzzle.isEmpty());
}

TEST_F(WorksheetColoursTest, TheColouringOfManyLinesGoesOnToAPageOfItsOwn) {
    // Forty filled squares: their rows fill the first page, their colouring
    // follows on the next, all of it there.
    Worksheet::Picture many;
    for (int i = 0; i < 40; ++i) {
        const float x = float(i % 8) * 10 - 40, y = float(i / 8) * 10 - 40;
        many.lines.push_back(MakeLine({{x, y}, {x + 4, y}, {x + 4, y + 4}, {x, y + 4}, {x, y}}));
        many.lines.back().Style = Style(LineColour(1 + i % 10), true, "");
    }
    Worksheet::Choices c = A4();
    c.colouring = true;
    c.key = c.puzzle = c.puzzleKey = false;
    const QString pdf = Write(many, c);
    const QString sheet = Text(pdf, Worksheet::Part::Worksheet);
    for (int i = 0; i < 40; ++i) {
        const QString want = QStringLiteral("Colour the inside of Line %1: %2")
                                 .arg(i + 1)
                                 .arg(LineStyles::DisplayName(LineColour(1 + i % 10)));
        EXPECT_TRUE(sheet.contains(want)) << want.toStdString();
    }
    const auto layout = Worksheet::MakeLayout(many, c);
    ASSERT_TRUE(layout);
    EXPECT_EQ(Worksheet::NotesOf(*layout).sheet.size(), 40);
}

TEST_F(WorksheetColoursTest, ThePuzzleShowsTheColourWordsOnlyWhenAsked) {
    const Worksheet::Picture house = House();
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        Worksheet::Choices c = A4();
        c.colouring = true;
        c.puzzleColours = asked;
        const QString pdf = Write(house, c);
        const QString puzzle = Text(pdf, Worksheet::Part::Puzzle);
        // Line 1's seven dots are 1 to 7 (its last point is its first); the
        // door's four 8 to 11; the window's four 12 to 15.
        EXPECT_EQ(puzzle.contains(QStringLiteral("Colour the inside of the shape 1 to 7: brown")), asked) << puzzle.toStdString();
        EXPECT_EQ(puzzle.contains(QStringLiteral("Colour the inside of the shape 12 to 15: yellow")), asked);
        EXPECT_FALSE(puzzle.contains(QStringLiteral("blue")));
        EXPECT_FALSE(puzzle.contains(QStringLiteral("Left ear")));
    }
}

TEST_F(WorksheetColoursTest, TheAnswerKeyIsInColourUnlessAskedForBlackAndWhite) {
    const Worksheet::Picture house = House();
    const QRgb brown = LineStyles::Rgb(LineColour::Brown).rgb(), lightBrown = LineStyles::FillRgb(LineColour::Brown).rgb();
    const QRgb blue = LineStyles::Rgb(LineColour::Blue).rgb(), lightYellow = LineStyles::FillRgb(LineColour::Yellow).rgb();
    for (const bool colour : {true, false}) {
        SCOPED_TRACE(colour);
        Worksheet::Choices c = A4();
        c.keyInColour = colour;
        const QString pdf = Write(house, c);
        const QList<QImage> key = Pages(pdf, Worksheet::Part::Key);
        ASSERT_FALSE(key.isEmpty());
        // The house's inside is a large light brown area, the window's a
        // light yellow one; the walls and the door are drawn in theirs.
        if (colour) {
            EXPECT_GT(CountNear(key, lightBrown, 6), 2000);
            EXPECT_GT(CountNear(key, lightYellow, 6), 100);
            EXPECT_GT(CountNear(key, brown, 30), 40);
            EXPECT_GT(CountNear(key, blue, 30), 20);
        } else {
            EXPECT_EQ(CountNear(key, lightBrown, 6), 0);
            EXPECT_EQ(CountNear(key, brown, 30), 0);
            EXPECT_EQ(CountNear(key, blue, 30), 0);
        }
        // The pupils' pages stay black and white.
        const QList<QImage> sheet = Pages(pdf, Worksheet::Part::Worksheet);
        EXPECT_EQ(CountNear(sheet, lightBrown, 6), 0);
        EXPECT_EQ(CountNear(sheet, brown, 30), 0);
    }
}
