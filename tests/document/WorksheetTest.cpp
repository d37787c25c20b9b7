// The PDF worksheet, checked with poppler's tools as a teacher would check the
// printout: the cell size measured on the rendered pages, the page count and
// orientation, the tiles' labels, the plotting rows in order with STOP after
// each line, the easier level's whole numbers, the puzzle's numbers, the
// answer keys, and the same pages made on other threads and as a preview.
#include "model/NumberText.h"
#include "document/CoordinateListing.h"
#include "document/Worksheet.h"
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <tuple>

namespace {

struct Word {
    QRectF box;  // in points, y downwards
    QString text;
};

// The house of the user guide, on the default axis -50..50.
Worksheet::Picture House() {
    Worksheet::Picture p;
    p.name = QStringLiteral("owl.crd");
    p.lines.push_back(MakeLine({{-17, -25}, {-17, 2}, {-21, 2}, {0, 20}, {21, 2}, {17, 2}, {17, -25}, {-17, -25}}));
    p.lines.push_back(Line{});  // a line without points
    p.lines.push_back(MakeLine({{-4, -25}, {-4, -9}, {4, -9}, {4, -25}}));
    p.lines.push_back(MakeLine({{8.5f, -5}, {13, -5}, {13, 0.5f}, {8.5f, 0.5f}, {8.5f, -5}}));
    return p;
}

LineList OfLines(std::initializer_list<Line> lines) {
    LineList out = EmptyLines();
    for (const Line& l : lines) out.push_back(l);
    return out;
}

// A small picture near the origin of the default axis.
Worksheet::Picture Small() {
    Worksheet::Picture p;
    p.name = QStringLiteral("kite.crd");
    p.lines.push_back(MakeLine({{3, 4}, {-2, 7.5f}, {1, 1}, {3, 4}}));
    p.lines.push_back(MakeLine({{3.5f, 7.5f}, {6, -5}}));
    return p;
}

// The sheet as drawn on A4: what most tests here look at. One page, the
// default, has tests of its own.
Worksheet::Choices A4() {
    Worksheet::Choices c;
    c.paper = Worksheet::Paper::A4;
    c.level = 0;
    return c;
}

class WorksheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                << tool << " (poppler-utils) is needed; scripts/setup.sh installs it";
    }

    QString Write(const Worksheet::Picture& picture, const Worksheet::Choices& choices,
                  const QString& name = QStringLiteral("sheet.pdf")) {
        QString error;
        const QByteArray pdf = Worksheet::PdfBytes(picture, choices, &error);
        EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
        f.close();
        const QString shots = qEnvironmentVariable("DOTWISE_SHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            QFile::remove(shots + QLatin1Char('/') + name);
            QFile::copy(path, shots + QLatin1Char('/') + name);
        }
        return path;
    }

    QString Info(const QString& pdf, const QString& field) {
        const auto out = RunTool(QStringLiteral("pdfinfo"), {pdf});
        if (!out) return QStringLiteral("<pdfinfo failed>");
        for (const QByteArray& line : out->split('\n'))
            if (line.startsWith(field.toLatin1() + ':')) return QString::fromUtf8(line.mid(field.size() + 1)).trimmed();
        return QStringLiteral("<none>");
    }
    int Pages(const QString& pdf) { return Info(pdf, QStringLiteral("Pages")).toInt(); }

    // Each page's size in points, in order.
    QList<QSizeF> PageSizes(const QString& pdf) {
        QList<QSizeF> sizes;
        const auto out = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                          QString::number(Pages(pdf)), pdf});
        if (!out) return sizes;
        static const QRegularExpression re(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
        for (const QByteArray& line : out->split('\n')) {
            const auto m = re.match(QString::fromUtf8(line));
            if (m.hasMatch()) sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        }
        return sizes;
    }

    // The text of pages first..last (all when 0) in drawing order.
    QString Text(const QString& pdf, int first = 0, int last = 0) {
        QStringList args{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
        if (first) args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
        args << pdf << QStringLiteral("-");
        const auto out = RunTool(QStringLiteral("pdftotext"), args);
        return out ? QString::fromUtf8(*out) : QStringLiteral("<pdftotext failed>");
    }

    // The words of one page with their boxes.
    QList<Word> Words(const QString& pdf, int page) {
        QList<Word> words;
        const auto out = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                                            QStringLiteral("-l"), QString::number(page), pdf,
                                                            QStringLiteral("-")});
        if (!out) return words;
        static const QRegularExpression re(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        for (auto it = re.globalMatch(QString::fromUtf8(*out)); it.hasNext();) {
            const auto m = it.next();
            const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
            words << Word{QRectF(x0, y0, m.captured(3).toDouble() - x0, m.captured(4).toDouble() - y0),
                          m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&"))};
        }
        return words;
    }

    QImage Page(const QString& pdf, int page, int dpi = 100) {
        const QString stem = dir.filePath(QStringLiteral("page%1").arg(page));
        const auto out = RunTool(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                               QString::number(page), QStringLiteral("-l"), QString::number(page),
                               QStringLiteral("-singlefile"), pdf, stem});
        if (!out) return {};
        return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    }

    QTemporaryDir dir;
};

bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 80; }

// The grid's bottom number line on a rendered page: the lowest long black
// horizontal run (the x axis, or the grid's bottom edge where no axis crosses),
// as its row and its ends.
struct AxisLine {
    int y = -1, left = 0, right = 0;
};
AxisLine XAxisRun(const QImage& img) {
    AxisLine best;
    int bestLen = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width();) {
            if (!Dark(img, x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < img.width() && Dark(img, end, y)) ++end;
            if (end - x > bestLen + 2) {
                bestLen = end - x;
                best = AxisLine{y, x, end - 1};
            }
            x = end;
        }
    return best;
}

// The cell size in millimetres as printed: the median distance between the
// vertical grid lines crossed by a row of pixels just above the x axis.
double MeasuredCellMm(const QImage& img, int dpi) {
    const AxisLine axis = XAxisRun(img);
    if (axis.y < 0) return -1;
    // The thick axis line spans a few rows: go above its top, beside the y axis.
    int y = axis.y;
    const int x = axis.left + (axis.right - axis.left) * 3 / 10;
    while (y > 0 && Dark(img, x, y - 1)) --y;
    y -= 3;
    std::vector<double> centres;
    bool in = false;
    int start = 0;
    for (int x = axis.left; x <= axis.right; ++x) {
        const bool ink = qGray(img.pixel(x, y)) < 235;
        if (ink && !in) start = x;
        if (!ink && in) centres.push_back((start + x - 1) / 2.0);
        in = ink;
    }
    std::vector<double> gaps;
    for (std::size_t i = 1; i < centres.size(); ++i) gaps.push_back(centres[i] - centres[i - 1]);
    if (gaps.size() < 4) return -1;
    std::nth_element(gaps.begin(), gaps.begin() + std::ptrdiff_t(gaps.size() / 2), gaps.end());
    return gaps[gaps.size() / 2] / dpi * 25.4;
}

// The worksheet's rows as tokens: "Line N", "(x, y)" and "STOP".
QStringList RowTokens(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("Line \\d+|\\(-?\\d+(?:\\.\\d+)?, -?\\d+(?:\\.\\d+)?\\)|STOP \u2014 lift your pencil"));
    QStringList tokens;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QString t = it.next().captured(0);
        tokens << (t.startsWith(QLatin1String("STOP")) ? QStringLiteral("STOP") : t);
    }
    return tokens;
}

// What the rows must say for these lines: each line with points as "Line N",
// its points with the listing's numbers, a blank after the comma, then "STOP".
QStringList ExpectedTokens(const LineList& lines) {
    QStringList tokens;
    int shown = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& l = lines[k];
        if (l.Count() == 0) continue;
        tokens << QStringLiteral("Line %1").arg(++shown);
        for (int j = 1; j <= l.Count(); ++j)
            tokens << QStringLiteral("(%1, %2)").arg(NumberText(l.ValueX[std::size_t(j)]), NumberText(l.ValueY[std::size_t(j)]));
        tokens << QStringLiteral("STOP");
    }
    return tokens;
}

}  // namespace

TEST(WorksheetPaper, FollowsTheLocalesCountry) {
    struct Case {
        QLocale locale;
        QPageSize::PageSizeId expected;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QPageSize::Letter},
        {QLocale(QLocale::French, QLocale::Canada), QPageSize::Letter},
        {QLocale(QLocale::Spanish, QLocale::Mexico), QPageSize::Letter},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QPageSize::A4},
        {QLocale(QLocale::German, QLocale::Germany), QPageSize::A4},
        {QLocale(QLocale::English, QLocale::Australia), QPageSize::A4},
        {QLocale::c(), QPageSize::A4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Worksheet::PageSizeFor(c.locale).id(), c.expected) << c.locale.name().toStdString();
        EXPECT_EQ(Worksheet::PaperSize(Worksheet::Paper::Locale, c.locale).id(), c.expected);
        EXPECT_EQ(Worksheet::PaperSize(Worksheet::Paper::A4, c.locale).id(), QPageSize::A4);
        EXPECT_EQ(Worksheet::PaperSize(Worksheet::Paper::Letter, c.locale).id(), QPageSize::Letter);
    }
}

TEST(WorksheetTitle, IsTheCaptionsFileTitleAndTheKeysNameDropsTheExtension) {
    EXPECT_EQ(Worksheet::TitleFromCaption("Dotwise - owl.crd"), "owl.crd");
    EXPECT_EQ(Worksheet::TitleFromCaption("Dotwise - Untitled"), "Untitled");
    EXPECT_EQ(Worksheet::TitleFromCaption("Dotwise - "), "Untitled");
    EXPECT_EQ(Worksheet::TitleFromCaption(""), "Untitled");
    EXPECT_EQ(Worksheet::PictureName("owl.crd"), "owl");
    EXPECT_EQ(Worksheet::PictureName("pic"), "pic");
    EXPECT_EQ(Worksheet::PictureName("OWL.CRD"), "OWL.CRD");
    EXPECT_EQ(Worksheet::PictureName("Untitled"), "");
}

TEST(WorksheetChoices, WordsOfTheSettingsFileAndTheCommandLineReadBack) {
    for (const auto p : {Worksheet::Paper::Locale, Worksheet::Paper::A4, Worksheet::Paper::Letter}) {
        Worksheet::Paper back = Worksheet::Paper::A4;
        ASSERT_TRUE(Worksheet::ParsePaper(Worksheet::PaperWord(p), back));
        EXPECT_EQ(back, p);
    }
    for (const auto g : {Worksheet::GridChoice::Fit, Worksheet::GridChoice::Axis}) {
        Worksheet::GridChoice back = Worksheet::GridChoice::Fit;
        ASSERT_TRUE(Worksheet::ParseGrid(Worksheet::GridWord(g), back));
        EXPECT_EQ(back, g);
    }
    for (const int level : {0, 10, 15, 20, 25}) {
        int back = -1;
        ASSERT_TRUE(Worksheet::ParseLevel(Worksheet::LevelWord(level), back));
        EXPECT_EQ(back, level);
    }
    int level = 15;
    EXPECT_FALSE(Worksheet::ParseLevel("12", level));
    EXPECT_FALSE(Worksheet::ParseLevel("", level));
    EXPECT_EQ(level, 15);
    Worksheet::Paper paper = Worksheet::Paper::Letter;
    EXPECT_FALSE(Worksheet::ParsePaper("a5", paper));
    EXPECT_EQ(paper, Worksheet::Paper::Letter);

    Worksheet::Choices c;
    EXPECT_EQ(Worksheet::PagesWords(c), "worksheet,key,puzzle,puzzle-key");
    ASSERT_TRUE(Worksheet::ParsePages("puzzle-key, worksheet", c));
    EXPECT_TRUE(c.worksheet && c.puzzleKey && !c.key && !c.puzzle);
    EXPECT_EQ(Worksheet::PagesWords(c), "worksheet,puzzle-key");
    EXPECT_FALSE(Worksheet::ParsePages("worksheet,keys", c));
    EXPECT_FALSE(Worksheet::ParsePages("", c));
    EXPECT_TRUE(c.worksheet && c.puzzleKey && !c.key && !c.puzzle);  // unchanged by a bad list
}

TEST_F(WorksheetTest, ASmallPictureOnTheDefaultAxisGetsLargeCellsOnOnePage) {
    const auto layout = Worksheet::MakeLayout(Small(), A4());
    ASSERT_TRUE(layout);
    const Worksheet::GridInfo g = Worksheet::Grid(*layout);
    // Fitted: -3..7 across (ten units at least), -6..9 up, origin inside.
    EXPECT_EQ(g.xmin, -3);
    EXPECT_EQ(g.xmax, 7);
    EXPECT_EQ(g.ymin, -6);
    EXPECT_EQ(g.ymax, 9);
    EXPECT_EQ(g.tiles, 1);
    EXPECT_FALSE(g.landscape);

    const QString pdf = Write(Small(), A4());
    EXPECT_EQ(Pages(pdf), 4);  // worksheet, key, puzzle, puzzle key
    const int dpi = 150;
    const double mm = MeasuredCellMm(Page(pdf, 1, dpi), dpi);
    EXPECT_GE(mm, 6.0);
    EXPECT_NEAR(mm, g.cellMm, 0.2);
    // The same on the key.
    EXPECT_NEAR(MeasuredCellMm(Page(pdf, 2, dpi), dpi), g.cellMm, 0.2);
    for (const QSizeF& s : PageSizes(pdf)) EXPECT_LT(s.width(), s.height());
}

TEST_F(WorksheetTest, APictureThatNeedsTilesGoesLandscapeOverPagesThatJoin) {
    const Worksheet::Picture house = House();
    const auto layout = Worksheet::MakeLayout(house, A4());
    ASSERT_TRUE(layout);
    const Worksheet::GridInfo g = Worksheet::Grid(*layout);
    EXPECT_EQ(g.xmin, -22);
    EXPECT_EQ(g.xmax, 22);
    EXPECT_EQ(g.ymin, -26);
    EXPECT_EQ(g.ymax, 21);
    EXPECT_TRUE(g.landscape);
    EXPECT_EQ(g.tiles, 2);
    EXPECT_GE(g.cellMm, 5.0);

    const QString pdf = Write(house, A4(), QStringLiteral("tiles.pdf"));
    // Two grid tiles, a page of rows, two key tiles, the puzzle and its key.
    const QList<QSizeF> sizes = PageSizes(pdf);
    ASSERT_EQ(sizes.size(), 7);
    const bool landscape[] = {true, true, false, true, true, false, false};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(sizes[i].width() > sizes[i].height(), landscape[i]) << "page " << i + 1;
    const int dpi = 150;
    for (const int page : {1, 2, 4, 5}) {
        const double mm = MeasuredCellMm(Page(pdf, page, dpi), dpi);
        EXPECT_GE(mm, 5.0) << page;
        EXPECT_NEAR(mm, g.cellMm, 0.2) << page;
    }
    // Each tile is labelled with its part and range, and one unit overlaps.
    const QString tile1 = Text(pdf, 1, 1), tile2 = Text(pdf, 2, 2);
    EXPECT_TRUE(tile1.contains("Grid part 1 of 2: x from -22 to 22, y from -3 to 21")) << tile1.toStdString();
    EXPECT_TRUE(tile2.contains("Grid part 2 of 2: x from -22 to 22, y from -26 to -2")) << tile2.toStdString();
    EXPECT_TRUE(Text(pdf, 5, 5).contains("Grid part 2 of 2: x from -22 to 22, y from -26 to -2"));
    // The axes' numbers on every tile: the x numbers on both, the y numbers of each part.
    for (const auto& [page, ys] : {std::pair{1, QStringList{"-2", "20"}}, std::pair{2, QStringList{"-26", "-4"}}}) {
        QStringList words;
        for (const Word& w : Words(pdf, page)) words << w.text;
        for (const QString& n : QStringList{"-22", "-10", "10", "22"} + ys)
            EXPECT_TRUE(words.contains(n)) << "page " << page << " misses " << n.toStdString();
    }
}

TEST_F(WorksheetTest, RowsFollowTheListingLineByLineWithStopAfterEach) {
    const Worksheet::Picture house = House();
    const QString pdf = Write(house, A4());
    const QString sheet = Text(pdf, 1, 3);
    EXPECT_EQ(RowTokens(sheet), ExpectedTokens(house.lines));
    // No settings-file headings, no sentence about drawing the axes under a drawn grid.
    EXPECT_FALSE(sheet.contains("[line"));
    EXPECT_FALSE(sheet.contains("Draw x-axis"));
    EXPECT_TRUE(sheet.contains("Plot each point and join it to the next one as you go."));
    EXPECT_TRUE(sheet.contains("Name:"));
    EXPECT_TRUE(sheet.contains("Date:"));
    EXPECT_TRUE(sheet.contains("Mystery picture"));
    // The picture's name is on the answer keys only; the file's title is the sheet's.
    EXPECT_FALSE(sheet.contains("owl"));
    EXPECT_FALSE(Text(pdf, 6, 6).contains("owl"));  // the puzzle
    EXPECT_TRUE(Text(pdf, 4, 4).contains("Answer key: owl"));
    EXPECT_TRUE(Text(pdf, 7, 7).contains("Answer key: owl"));
    EXPECT_EQ(Info(pdf, "Title"), "Mystery picture");
    // The rows the layout made say the same, and each line's last row ends with STOP.
    const auto layout = Worksheet::MakeLayout(house, A4());
    QStringList fromLayout;
    for (const Worksheet::PlotRow& r : Worksheet::PlotRows(*layout)) {
        if (!r.heading.isEmpty()) fromLayout << r.heading;
        fromLayout << r.points;
        if (r.stop) fromLayout << QStringLiteral("STOP");
        EXPECT_FALSE(r.continues && r.stop);
    }
    EXPECT_EQ(fromLayout, ExpectedTokens(house.lines));
}

TEST_F(WorksheetTest, ALongLineWrapsBetweenPointsOverPages) {
    Worksheet::Picture p;
    Line line;
    for (int j = 1; j <= 500; ++j) line.AddPoint(0, 0, float(j % 101 - 50), float((j * 37) % 101 - 50) / 2);
    p.lines.push_back(line);
    p.lines.push_back(MakeLine({{1, 1}}));
    Worksheet::Choices c = A4();
    c.key = c.puzzle = c.puzzleKey = false;
    const QString pdf = Write(p, c, QStringLiteral("long.pdf"));
    const int pages = Pages(pdf);
    EXPECT_GE(pages, 3);  // tiles of the whole axis, then rows over more than one page
    EXPECT_EQ(RowTokens(Text(pdf)), ExpectedTokens(p.lines));
    // Points are never cut: every row of line 1 starts with a point and all but its last end with an arrow.
    const auto layout = Worksheet::MakeLayout(p, c);
    const auto rows = Worksheet::PlotRows(*layout);
    ASSERT_GT(rows.size(), 20u);
    int pagesWithRows = 0, lastPage = -1;
    QStringList joined;
    for (const auto& r : rows) {
        if (r.page != lastPage) ++pagesWithRows;
        lastPage = r.page;
        if (r.heading == "Line 2") break;
        joined << r.points;
    }
    EXPECT_GE(pagesWithRows, 2);
    const QStringList listing = CoordinateListing::CoordinatesString(p.axis, p.lines).split(QStringLiteral("\r\n"));
    // The listing's numbers, each point written "(x, y)" on the sheet.
    EXPECT_EQ(joined.join(QStringLiteral(" - ")), listing.value(7).replace(QLatin1Char(','), QStringLiteral(", ")));
    // No text in the right margin of a rows page (A4 at 100 dpi: 827 pixels, margin 50).
    const QImage page = Page(pdf, pages);
    ASSERT_FALSE(page.isNull());
    for (int y = 0; y < page.height(); ++y)
        for (int x = page.width() - 40; x < page.width(); ++x) ASSERT_GT(qGray(page.pixel(x, y)), 240) << x << "," << y;
}

TEST_F(WorksheetTest, TheFirstQuadrantLevelPrintsWholeNumbersOnLargeCells) {
    const Worksheet::Picture house = House();
    for (const int n : {10, 15, 20, 25}) {
        Worksheet::Choices c = A4();
        c.level = n;
        const auto layout = Worksheet::MakeLayout(house, c);
        ASSERT_TRUE(layout);
        const LineList& copy = Worksheet::SheetLines(*layout);
        for (std::size_t k = 1; k < copy.size(); ++k)
            for (int j = 1; j <= copy[k].Count(); ++j) {
                const float x = copy[k].ValueX[std::size_t(j)], y = copy[k].ValueY[std::size_t(j)];
                EXPECT_TRUE(x == std::round(x) && y == std::round(y) && x >= 0 && y >= 0 && x <= n && y <= n)
                    << n << ": " << x << "," << y;
            }
        const Worksheet::GridInfo g = Worksheet::Grid(*layout);
        EXPECT_EQ(g.xmin, 0);
        EXPECT_EQ(g.ymin, 0);
        EXPECT_EQ(g.ymax, n);  // the taller side fills 0..n
        EXPECT_LE(g.xmax, n);
        EXPECT_EQ(g.tiles, 1);
        EXPECT_FALSE(g.landscape);
        EXPECT_GE(g.cellMm, 6.0);

        const QString pdf = Write(house, c, QStringLiteral("level%1.pdf").arg(n));
        const int dpi = 150;
        EXPECT_NEAR(MeasuredCellMm(Page(pdf, 1, dpi), dpi), g.cellMm, 0.2) << n;
        // The pupil's rows show the copy's values, all whole and in 0..n.
        const QStringList tokens = RowTokens(Text(pdf, 1, 1));
        EXPECT_EQ(tokens, ExpectedTokens(copy)) << n;
        for (const QString& t : tokens) {
            if (!t.startsWith('(')) continue;
            const QStringList xy = t.mid(1, t.size() - 2).split(QStringLiteral(", "));
            for (const QString& v : xy) {
                bool ok = false;
                const int i = v.toInt(&ok);
                EXPECT_TRUE(ok && i >= 0 && i <= n) << t.toStdString();
            }
        }
    }
}

TEST_F(WorksheetTest, ThePuzzleNumbersEveryDotOnceBesideItWithoutOverlaps) {
    // A dense traced outline: 300 points in three closed lines.
    Worksheet::Picture p;
    p.name = QStringLiteral("flower.crd");
    p.lines = TracedFlower();
    Worksheet::Choices c = A4();
    c.worksheet = c.key = false;
    const auto layout = Worksheet::MakeLayout(p, c);
    ASSERT_TRUE(layout);
    ASSERT_EQ(Worksheet::PageCount(*layout), 2);
    const std::vector<Worksheet::PuzzleBox> boxes = Worksheet::PuzzleBoxes(*layout);
    std::vector<QRectF> numbers, dots;
    for (const auto& b : boxes) (b.number ? numbers : dots).push_back(b.box);
    ASSERT_EQ(numbers.size(), 300u);  // the closed outline's last point is its first dot
    for (std::size_t a = 0; a < numbers.size(); ++a) {
        for (std::size_t b = a + 1; b < numbers.size(); ++b)
            ASSERT_FALSE(numbers[a].intersected(numbers[b]).isValid()) << "numbers " << a + 1 << ", " << b + 1;
        for (std::size_t d = 0; d < dots.size(); ++d)
            if (d != a) {
                ASSERT_FALSE(numbers[a].intersected(dots[d]).isValid()) << "number " << a + 1 << ", dot " << d + 1;
            }
    }

    const QString pdf = Write(p, c, QStringLiteral("puzzle.pdf"));
    ASSERT_EQ(Pages(pdf), 2);
    // Every number 1..300 is written once, where the layout put it; nothing else
    // among the dots is written.
    const QList<Word> words = Words(pdf, 1);
    QRectF spread;
    for (const QRectF& b : numbers) spread |= b;
    spread.adjust(-3, -3, 3, 3);
    std::vector<int> seen(301, 0);
    for (const Word& w : words) {
        if (!spread.contains(w.box.center())) continue;
        bool ok = false;
        const int n = w.text.toInt(&ok);
        ASSERT_TRUE(ok && n >= 1 && n <= 300) << w.text.toStdString();
        ++seen[std::size_t(n)];
        const QRectF& expected = numbers[std::size_t(n - 1)];
        EXPECT_TRUE(expected.adjusted(-1.5, -2.5, 1.5, 2.5).contains(w.box.center())) << n;
    }
    for (int n = 1; n <= 300; ++n) EXPECT_EQ(seen[std::size_t(n)], 1) << n;
    // The answer page draws the joins, the pupil's page does not: the middle
    // of each join of the outline is dark on the key only.
    const int dpi = 150;
    const QImage key = Page(pdf, 2, dpi), blank = Page(pdf, 1, dpi);
    ASSERT_FALSE(key.isNull());
    ASSERT_FALSE(blank.isNull());
    auto darkest = [&](const QImage& img, QPointF at) {
        const int cx = int(std::lround(at.x() * dpi / 72)), cy = int(std::lround(at.y() * dpi / 72));
        int v = 255;
        for (int y = cy - 1; y <= cy + 1; ++y)
            for (int x = cx - 1; x <= cx + 1; ++x) v = std::min(v, qGray(img.pixel(x, y)));
        return v;
    };
    int onKey = 0, onSheet = 0;
    for (std::size_t d = 1; d < 200; ++d) {
        const QPointF mid = (dots[d - 1].center() + dots[d].center()) / 2;
        onKey += darkest(key, mid) < 120;
        onSheet += darkest(blank, mid) < 120;
    }
    EXPECT_GE(onKey, 190);
    EXPECT_LE(onSheet, 40);
}

// A place two lines share is one dot on the puzzle with one label, "3/33",
// explained under the marks; its key has the same label.
TEST_F(WorksheetTest, ThePuzzleGivesASharedPlaceOneLabelAndExplainsIt) {
    Worksheet::Picture p;
    Line zig;
    for (int j = 0; j < 32; ++j) zig.AddPoint(0, 0, float(j), float(j % 2 ? 6 : 0));
    p.lines.push_back(zig);
    p.lines.push_back(MakeLine({{2, 0}, {2, -8}, {10, -8}}));
    Worksheet::Choices c = A4();
    c.worksheet = c.key = false;
    const QString pdf = Write(p, c, QStringLiteral("shared.pdf"));
    ASSERT_EQ(Pages(pdf), 2);
    for (const int page : {1, 2}) {
        // The dots' numbers: under the heading's words (which count "1, 2, 3 ...").
        const QList<Word> words = Words(pdf, page);
        double heading = 0;
        for (const Word& w : words)
            if (w.text.contains(QRegularExpression(QStringLiteral("[a-z]"))) && w.box.top() < 300)
                heading = std::max(heading, w.box.bottom());
        QStringList numbers;
        for (const Word& w : words)
            if (w.box.top() > heading && w.text.contains(QRegularExpression(QStringLiteral("^\\d+(/\\d+)*$"))))
                numbers << w.text;
        EXPECT_EQ(numbers.count(QStringLiteral("3/33")), 1) << page;
        EXPECT_FALSE(numbers.contains(QStringLiteral("3"))) << page;
        EXPECT_FALSE(numbers.contains(QStringLiteral("33"))) << page;
        EXPECT_EQ(numbers.size(), 34) << page;  // 35 points at 34 places
    }
    EXPECT_TRUE(Text(pdf, 1, 1).contains(QStringLiteral("3/33: one dot for each of these numbers; go through it each time")));
    // Without a shared place there is nothing to explain.
    EXPECT_FALSE(Text(Write(Small(), c, QStringLiteral("unshared.pdf")), 1, 1).contains(QStringLiteral("one dot for each")));
}

// The whole axis range: one line per unit, the axes where zero lies, the x
// numbers centred under their lines a cell apart, the axes named.
TEST_F(WorksheetTest, TheAxesLieWhereTheRangePutsThem) {
    struct Case {
        AxisTexts axis;
        int xmin, xmax, ymin, ymax;
    };
    const Case cases[] = {
        {Axis("0", "0", "30", "20"), 0, 30, 0, 20},
        {Axis("-20", "-5", "10", "25"), -20, 10, -5, 25},
        {Axis("-5", "-5", "5", "5"), -5, 5, -5, 5},
        {Axis("-12.5", "-7", "12.5", "7"), -13, 13, -7, 7},
    };
    for (const Case& k : cases) {
        Worksheet::Picture p = Small();
        p.axis = k.axis;
        Worksheet::Choices c = A4();
        c.grid = Worksheet::GridChoice::Axis;
        c.key = c.puzzle = c.puzzleKey = false;
        const auto layout = Worksheet::MakeLayout(p, c);
        ASSERT_TRUE(layout);
        const Worksheet::GridInfo g = Worksheet::Grid(*layout);
        const std::string name = (k.axis.Xmin + " " + k.axis.Xmax + " " + k.axis.Ymin + " " + k.axis.Ymax).toStdString();
        EXPECT_EQ(g.xmin, k.xmin) << name;
        EXPECT_EQ(g.xmax, k.xmax) << name;
        EXPECT_EQ(g.ymin, k.ymin) << name;
        EXPECT_EQ(g.ymax, k.ymax) << name;
        ASSERT_EQ(g.tiles, 1) << name;

        const QString pdf = Write(p, c, QStringLiteral("axes.pdf"));
        const int dpi = 150;
        const QImage page = Page(pdf, 1, dpi);
        ASSERT_FALSE(page.isNull());
        const AxisLine xAxis = XAxisRun(page);
        // The y axis: the column with the longest black run up from the x axis.
        int yAxis = -1, longest = 0;
        for (int x = xAxis.left; x <= xAxis.right; ++x) {
            int up = 0;
            while (xAxis.y - up > 0 && Dark(page, x, xAxis.y - up)) ++up;
            if (up > longest) {
                longest = up;
                yAxis = x;
            }
        }
        const double cellPx = g.cellMm / 25.4 * dpi;
        // Up the y axis runs the height of the grid above the x axis (with the arrowhead).
        EXPECT_NEAR(longest, k.ymax * cellPx + 7.0 / 72 * dpi, 3) << name;
        // The x numbers: under the grid's bottom edge, each centred under its
        // line, at least every second line.
        const double bottom = xAxis.y + k.ymin * -cellPx;
        int numbers = 0;
        for (const Word& w : Words(pdf, 1)) {
            bool ok = false;
            const int v = w.text.toInt(&ok);
            const double cy = w.box.center().y() * dpi / 72;
            if (!ok || cy < bottom || cy > bottom + 14.0 / 72 * dpi) continue;
            ++numbers;
            EXPECT_GE(w.box.height(), 9.5) << name << ": " << v;  // 9 points or more
            if (v == 0 && k.xmin == 0 && k.ymin == 0) continue;  // a first quadrant's one 0, left of its corner
            EXPECT_NEAR(w.box.center().x() * dpi / 72, yAxis + v * cellPx, 2.5) << name << ": " << v;
        }
        EXPECT_GE(numbers, (k.xmax - k.xmin) / 2 - 1) << name;
        const QString text = Text(pdf, 1, 1);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\n)x(\\n|$)")))) << name;
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\n)y(\\n|$)")))) << name;
    }
}

// On a grid the axes cross, the numbers beside the axes stand only in cells
// that no line of the picture passes through, so the pupils' lines never run
// over them; the numbers at the edges are all there.
TEST_F(WorksheetTest, NumbersBesideTheAxesKeepOutOfTheCellsTheLinesCross) {
    Worksheet::Picture p;
    p.axis = Axis("-10", "-10", "10", "10");
    p.lines.push_back(MakeLine({{3.5f, -6}, {3.5f, 6}}));    // crosses under the x axis in column 3
    p.lines.push_back(MakeLine({{-6, -4.5f}, {6, -4.5f}}));  // crosses left of the y axis in row -5
    Worksheet::Choices c = A4();
    c.grid = Worksheet::GridChoice::Axis;
    c.puzzle = c.puzzleKey = false;
    const QString pdf = Write(p, c, QStringLiteral("free-cells.pdf"));
    const auto layout = Worksheet::MakeLayout(p, c);
    const Worksheet::GridInfo g = Worksheet::Grid(*layout);
    ASSERT_EQ(g.tiles, 1);
    for (const int page : {1, 2}) {  // the pupil's sheet and the key
        const QImage img = Page(pdf, page, 72);
        const AxisLine xAxis = XAxisRun(img);
        ASSERT_GE(xAxis.y, 0);
        const double cell = g.cellMm * 72 / 25.4;
        const double originX = xAxis.left + 7 + 10 * cell;  // the x axis runs out 7 points beyond the grid
        // The cell's column and row (in units) each number word's centre lies in.
        QSet<int> underX, leftOfY;
        int edge = 0;
        for (const Word& w : Words(pdf, page)) {
            bool ok = false;
            const int v = w.text.toInt(&ok);
            if (!ok) continue;
            EXPECT_GE(w.box.height(), 9.5) << v;  // 9 points or more
            const double ux = (w.box.center().x() - originX) / cell, uy = (xAxis.y - w.box.center().y()) / cell;
            if (uy < -10 || ux < -10 || ux > 10) {
                ++edge;
                continue;
            }
            if (uy < 0 && uy > -1) underX << v;
            if (ux < 0 && ux > -1.5 && std::abs(uy - v) < 0.5) leftOfY << v;
        }
        EXPECT_GE(edge, 2 * 11) << page;  // every second line at least, along the bottom and the left
        // Column 3 (x 3 to 4) is crossed: no 3 and no 4 under the axis; 6 is free.
        EXPECT_FALSE(underX.contains(3)) << page;
        EXPECT_FALSE(underX.contains(4)) << page;
        EXPECT_TRUE(underX.contains(6) || underX.contains(7)) << page;
        // Row -5 (y -5 to -4) is crossed: no -5 and no -4 left of the axis; -7 is free.
        EXPECT_FALSE(leftOfY.contains(-5)) << page;
        EXPECT_FALSE(leftOfY.contains(-4)) << page;
        EXPECT_TRUE(leftOfY.contains(-7)) << page;
    }
}

// A picture of 150 points drawn over most of -50..50: with the first
// choices (One page) the pupils get one page and the key one, fitted to
// -10..10; every number on them is 9 points or more, and no line of the key
// runs through a number. As drawn it needs a grid in parts.
TEST_F(WorksheetTest, OnePageFitsALargePictureOnOnePageWithReadableNumbersOffTheLines) {
    Worksheet::Picture p;
    Line star;  // ten tips, 13 points along each edge: 131 points
    for (int edge = 0; edge < 10; ++edge)
        for (int i = 0; i < 13; ++i) {
            auto at = [](int e) {
                const double a = e * 3.14159265358979 / 5, r = e % 2 ? 20 : 45;
                return QPointF(r * std::sin(a), r * std::cos(a));
            };
            const QPointF q = at(edge) + (at(edge + 1) - at(edge)) * (i / 13.0);
            star.AddPoint(0, 0, std::round(float(q.x()) * 2) / 2, std::round(float(q.y()) * 2) / 2);
        }
    star.AddPoint(0, 0, star.ValueX[1], star.ValueY[1]);
    p.lines.push_back(star);
    Line eye;  // 19 more inside
    for (int i = 0; i < 19; ++i) eye.AddPoint(0, 0, float(-8 + i), float(i % 2 ? 3 : -3));
    p.lines.push_back(eye);
    ASSERT_EQ(star.Count() + eye.Count(), 150);

    Worksheet::Choices c;  // the designer's first choices and the command line's defaults
    c.paper = Worksheet::Paper::A4;
    ASSERT_EQ(c.level, Worksheet::OnePage);
    const auto layout = Worksheet::MakeLayout(p, c);
    ASSERT_TRUE(layout);
    EXPECT_EQ(Worksheet::SheetLevel(*layout), Worksheet::PlusMinus10);
    EXPECT_EQ(Worksheet::FittedNote(*layout),
              "Fitted to -10 to 10 so that it fits one page; choose As drawn for the full grid");
    const Worksheet::GridInfo g = Worksheet::Grid(*layout);
    EXPECT_EQ(g.tiles, 1);
    EXPECT_GE(g.xmin, -10);
    EXPECT_LE(g.xmax, 10);
    int sheet = 0, key = 0;
    for (int i = 0; i < Worksheet::PageCount(*layout); ++i) {
        sheet += Worksheet::PagePart(*layout, i) == Worksheet::Part::Worksheet;
        key += Worksheet::PagePart(*layout, i) == Worksheet::Part::Key;
    }
    EXPECT_EQ(sheet, 1);
    EXPECT_EQ(key, 1);

    const QString pdf = Write(p, c, QStringLiteral("one-page.pdf"));
    ASSERT_EQ(Pages(pdf), 4);
    const int dpi = 100;
    const QImage pupil = Page(pdf, 1, dpi), answer = Page(pdf, 2, dpi);
    ASSERT_FALSE(pupil.isNull());
    ASSERT_FALSE(answer.isNull());
    int numbers = 0;
    for (const int page : {1, 2, 3}) {
        for (const Word& w : Words(pdf, page)) {
            bool ok = false;
            w.text.toInt(&ok);
            if (!ok && !w.text.contains(QLatin1Char('/'))) continue;
            EXPECT_GE(w.box.height(), 9.5) << page << ": " << w.text.toStdString();  // 9 points or more
            if (page != 1) continue;
            ++numbers;
            // Ink the key adds inside the number's box: a line through it.
            const QRect box(int(w.box.left() * dpi / 72) + 1, int(w.box.top() * dpi / 72) + 2,
                            int(w.box.width() * dpi / 72) - 2, int(w.box.height() * dpi / 72) - 4);
            int added = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    added += qGray(answer.pixel(x, y)) < 100 && qGray(pupil.pixel(x, y)) > 200;
            EXPECT_EQ(added, 0) << "a line through " << w.text.toStdString();
        }
    }
    EXPECT_GE(numbers, 30);
    // Every point on the rows is a whole number inside the grid's margin.
    for (const QString& t : RowTokens(Text(pdf, 1, 1))) {
        if (!t.startsWith('(')) continue;
        for (const QString& v : t.mid(1, t.size() - 2).split(QStringLiteral(", "))) {
            bool ok = false;
            const int i = v.toInt(&ok);
            EXPECT_TRUE(ok && i >= -9 && i <= 9) << t.toStdString();
        }
    }

    // As drawn, the same picture needs the grid in parts.
    c.level = 0;
    EXPECT_GT(Worksheet::Grid(*Worksheet::MakeLayout(p, c)).tiles, 1);
    EXPECT_TRUE(Worksheet::FittedNote(*Worksheet::MakeLayout(p, c)).isEmpty());
}

// One page keeps a picture as drawn when its grid fits one page, and puts a
// picture in the first quadrant alone on 0..20, or 0..25 where 0..20 loses too
// much of its shape.
TEST_F(WorksheetTest, OnePageKeepsWhatFitsAndChoosesTheFirstQuadrantGridThatKeepsTheShape) {
    struct Case {
        const char* name;
        AxisTexts axis;
        LineList lines;
        int level;
    };
    Line comb;  // tall thin teeth: their lines lose too much on 0..20 (and on 0..25: the last grid it is)
    for (int i = 0; i <= 20; ++i) comb.AddPoint(0, 0, float(5 + 4 * i), float(i % 2 ? 50 : 10));
    Line big;   // a plain square of the first quadrant
    for (const QPointF q : {QPointF(5, 5), QPointF(95, 5), QPointF(95, 95), QPointF(5, 95), QPointF(5, 5)})
        big.AddPoint(0, 0, float(q.x()), float(q.y()));
    const Case cases[] = {
        {"small near the origin", AxisTexts{}, Small().lines, 0},
        {"a square of 0..100", Axis("0", "0", "100", "100"), OfLines({big}), 20},
        {"a comb of 0..100: the last grid", Axis("0", "0", "100", "100"), OfLines({comb}), 25},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Worksheet::Picture p;
        p.axis = k.axis;
        p.lines = k.lines;
        Worksheet::Choices c;
        c.paper = Worksheet::Paper::A4;
        const auto layout = Worksheet::MakeLayout(p, c);
        ASSERT_TRUE(layout);
        EXPECT_EQ(Worksheet::SheetLevel(*layout), k.level);
        EXPECT_EQ(Worksheet::Grid(*layout).tiles, 1);
        EXPECT_EQ(Worksheet::FittedNote(*layout).isEmpty(), k.level == 0);
        if (k.level > 0) {
            const Worksheet::GridInfo g = Worksheet::Grid(*layout);
            EXPECT_EQ(std::max(g.xmax, g.ymax), k.level);  // the longer side fills the grid
        }
    }
}

// Where the x axis runs along the grid's bottom edge, its arrowhead stands
// over the last number: white shows between them.
TEST_F(WorksheetTest, TheLastNumberUnderTheXAxisKeepsClearOfItsArrowhead) {
    Worksheet::Picture p;
    p.axis = Axis("0", "0", "20", "20");
    p.lines = OfLines({MakeLine({{2, 2}, {18, 2}, {18, 12}, {10, 19.5f}, {2, 12}, {2, 2}})});
    Worksheet::Choices c = A4();
    ASSERT_TRUE(Worksheet::ParsePages(QStringLiteral("worksheet"), c));
    const QString pdf = Write(p, c, QStringLiteral("arrow.pdf"));
    const int dpi = 300;
    const QImage page = Page(pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    const AxisLine axis = XAxisRun(page);
    ASSERT_GE(axis.y, 0);
    // The arrowhead's columns, from its base to its tip; down from the axis
    // the first row with nothing dark in them.
    const int tip = axis.right, base = tip - int(std::lround(6.5 / 72 * dpi));
    int y = axis.y;
    auto darkRow = [&](int row) {
        for (int x = base; x <= tip; ++x)
            if (Dark(page, x, row)) return true;
        return false;
    };
    while (y < page.height() && darkRow(y)) ++y;
    EXPECT_LE(y - axis.y, std::lround(3.5 / 72 * dpi)) << "the arrowhead runs into the number under it";
}

// The puzzle's pages with everything above the dots: the key's line for the
// teacher, the colour words, a shared dot's legend. No word is written over
// another on either page.
TEST_F(WorksheetTest, ThePuzzlePagesWriteNoWordOverAnother) {
    Worksheet::Picture p = Small();
    p.lines[1].Style = Style(LineColour::Orange, true, "Kite");
    p.lines.push_back(MakeLine({{-6, -6}, {-3, -6}, {-3, -3}, {-6, -6}}));
    p.lines.back().Style = Style(LineColour::Green, true, "");
    Worksheet::Choices c = A4();
    c.puzzleColours = true;
    ASSERT_TRUE(Worksheet::ParsePages(QStringLiteral("puzzle,puzzle-key"), c));
    const QString pdf = Write(p, c, QStringLiteral("puzzle-words.pdf"));
    ASSERT_EQ(Pages(pdf), 2);
    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        const QList<Word> words = Words(pdf, page);
        ASSERT_TRUE(std::any_of(words.begin(), words.end(), [](const Word& w) { return w.text == QLatin1String("Colour"); }));
        for (qsizetype i = 0; i < words.size(); ++i)
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                const QRectF both = words[i].box.intersected(words[j].box);
                EXPECT_LT(both.width() * both.height(), 1.0)
                    << words[i].text.toStdString() << " over " << words[j].text.toStdString();
            }
    }
}

// One page decides from the sheet as drawn with its pupils' rows, whichever
// pages are asked for; the pages are then those of the level it chose.
TEST_F(WorksheetTest, OnePageChoosesTheSameLevelForAnyPagesAndMakesThemAsThatLevelDoes) {
    Line big;  // a plain square of the first quadrant, too large for one page as drawn
    for (const QPointF q : {QPointF(5, 5), QPointF(95, 5), QPointF(95, 95), QPointF(5, 95), QPointF(5, 5)})
        big.AddPoint(0, 0, float(q.x()), float(q.y()));
    Worksheet::Picture square;
    square.axis = Axis("0", "0", "100", "100");
    square.lines = OfLines({big});
    const std::pair<const char*, Worksheet::Picture> pictures[] = {{"small near the origin", Small()},
                                                                    {"a square of 0..100", square}};
    const char* pageSets[] = {"worksheet,key,puzzle,puzzle-key", "worksheet", "key", "puzzle", "key,puzzle-key"};
    auto Values = [](const LineList& lines) {
        std::vector<std::vector<std::pair<float, float>>> out;
        for (std::size_t k = 1; k < lines.size(); ++k) {
            out.emplace_back();
            for (int j = 1; j <= lines[k].Count(); ++j)
                out.back().emplace_back(lines[k].ValueX[std::size_t(j)], lines[k].ValueY[std::size_t(j)]);
        }
        return out;
    };
    for (const auto& [name, picture] : pictures) {
        SCOPED_TRACE(name);
        Worksheet::Choices all;
        all.paper = Worksheet::Paper::A4;
        all.checkpoints = 3;
        const auto whole = Worksheet::MakeLayout(picture, all);
        ASSERT_TRUE(whole);
        const int level = Worksheet::SheetLevel(*whole);
        for (const char* pages : pageSets) {
            SCOPED_TRACE(pages);
            Worksheet::Choices onePage = all;
            ASSERT_TRUE(Worksheet::ParsePages(QString::fromLatin1(pages), onePage));
            Worksheet::Choices fixed = onePage;
            fixed.level = level;
            const auto a = Worksheet::MakeLayout(picture, onePage), b = Worksheet::MakeLayout(picture, fixed);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(Worksheet::SheetLevel(*a), level);
            EXPECT_EQ(Worksheet::PageCount(*a), Worksheet::PageCount(*b));
            EXPECT_EQ(Worksheet::PlotRows(*a).size(), Worksheet::PlotRows(*b).size());
            EXPECT_EQ(Values(Worksheet::SheetLines(*a)), Values(Worksheet::SheetLines(*b)));
            EXPECT_EQ(Worksheet::DifficultyText(*a), Worksheet::DifficultyText(*b));
            if (onePage.worksheet || onePage.key) {
                const Worksheet::GridInfo ga = Worksheet::Grid(*a), gb = Worksheet::Grid(*b);
                EXPECT_EQ(std::tie(ga.xmin, ga.xmax, ga.ymin, ga.ymax, ga.cellMm, ga.landscape, ga.tiles),
                          std::tie(gb.xmin, gb.xmax, gb.ymin, gb.ymax, gb.cellMm, gb.landscape, gb.tiles));
            }
        }
    }
}

// The keys tell the teacher how hard the sheet is and how long it takes:
// the counts, the quadrants, the share of points with decimals, the
// smallest gap between two places on the grid page, 20 s a point.
TEST_F(WorksheetTest, TheKeysSayHowHardTheSheetIsAndHowLongItTakes) {
    struct Case {
        const char* name;
        Worksheet::Picture picture;
        int points, lines, quadrants;
        bool first;
        double decimals, gapUnits;
        int minutes;
    };
    Worksheet::Picture quadrant;
    Line many;  // 61 points on whole numbers of the first quadrant, two units apart at least
    for (int i = 0; i <= 60; ++i) many.AddPoint(0, 0, float(2 * (i % 10)), float(2 * (i / 10)));
    quadrant.lines.push_back(many);
    quadrant.lines.push_back(Line{});
    const Case cases[] = {
        // (3,4) twice is one place; (3,4)-(3.5,7.5) is the closest pair.
        {"the kite", Small(), 6, 2, 3, false, 2.0 / 6, std::hypot(0.5, 3.5), 2},
        {"the first quadrant", quadrant, 61, 1, 1, true, 0, 2, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = Worksheet::MakeLayout(c.picture, A4());
        ASSERT_TRUE(layout);
        const Worksheet::Difficulty d = Worksheet::DifficultyOf(*layout);
        EXPECT_EQ(d.points, c.points);
        EXPECT_EQ(d.lines, c.lines);
        EXPECT_EQ(d.firstQuadrant, c.first);
        if (!c.first) {
            EXPECT_EQ(d.quadrants, c.quadrants);
        }
        EXPECT_NEAR(d.decimals, c.decimals, 1e-9);
        EXPECT_NEAR(d.smallestGapMm, c.gapUnits * Worksheet::Grid(*layout).cellMm, 1e-6);
        EXPECT_EQ(d.minutes, c.minutes);
        // The line on both keys, and only there.
        const QString text = Worksheet::DifficultyText(*layout);
        const QString pdf = Write(c.picture, A4(), QStringLiteral("difficulty.pdf"));
        ASSERT_EQ(Pages(pdf), 4);
        for (const int page : {2, 4}) EXPECT_TRUE(Text(pdf, page, page).contains(text)) << page << text.toStdString();
        for (const int page : {1, 3}) EXPECT_FALSE(Text(pdf, page, page).contains(QStringLiteral("minute"))) << page;
    }
    EXPECT_EQ(Worksheet::DifficultyText(*Worksheet::MakeLayout(Small(), A4())),
              QStringLiteral("6 points in 2 lines, 3 quadrants, 33% with decimals, smallest gap %1 mm: about 2 minutes")
                  .arg(NumberText(std::round(std::hypot(0.5, 3.5) * Worksheet::Grid(*Worksheet::MakeLayout(Small(), A4())).cellMm * 10) / 10)));
    EXPECT_TRUE(Worksheet::DifficultyText(*Worksheet::MakeLayout(quadrant, A4())).startsWith(
        QStringLiteral("61 points in 1 line, first quadrant, no decimals, smallest gap")));
}

TEST_F(WorksheetTest, TheKeyHasTheSameGridInTheSamePlaceWithThePictureDrawn) {
    Worksheet::Picture p = Small();
    Worksheet::Choices c = A4();
    c.puzzle = c.puzzleKey = false;
    const QString pdf = Write(p, c);
    ASSERT_EQ(Pages(pdf), 2);
    const int dpi = 100;
    const QImage blank = Page(pdf, 1, dpi), key = Page(pdf, 2, dpi);
    ASSERT_FALSE(blank.isNull());
    ASSERT_FALSE(key.isNull());
    const AxisLine a = XAxisRun(blank), b = XAxisRun(key);
    EXPECT_NEAR(a.y, b.y, 1);
    EXPECT_NEAR(a.left, b.left, 1);
    EXPECT_NEAR(a.right, b.right, 1);
    const auto layout = Worksheet::MakeLayout(p, c);
    const Worksheet::GridInfo g = Worksheet::Grid(*layout);
    const double unit = g.cellMm / 25.4 * dpi;
    // The y axis: the column where the x axis's row is crossed by a long vertical black run.
    int axisX = -1, longest = 0;
    for (int x = a.left; x <= a.right; ++x) {
        int up = 0;
        while (a.y - up > 0 && Dark(blank, x, a.y - up)) ++up;
        if (up > longest) {
            longest = up;
            axisX = x;
        }
    }
    ASSERT_GT(longest, 100);
    auto px = [&](double vx, double vy) { return QPoint(int(std::lround(axisX + vx * unit)), int(std::lround(a.y - vy * unit))); };
    // The middle of the segment (3.5,7.5)-(6,-5) and a point of line 1 are dark on the key only.
    for (const QPoint& q : {px(4.75, 1.25), px(-2, 7.5), px(2, 2.5)}) {
        EXPECT_LT(qGray(key.pixel(q)), 110) << q.x() << "," << q.y();
        EXPECT_GT(qGray(blank.pixel(q)), 150) << q.x() << "," << q.y();
    }
    // An empty cell stays white on both.
    EXPECT_GT(qGray(key.pixel(px(-2.5, -4.5))), 240);
}

// Points whose values lie far off the axis range (as a document can hold
// them) are drawn on the key towards where they lie: their segments run out
// of the grid on that side, and nothing lands at another edge.
TEST_F(WorksheetTest, TheKeyDrawsFarOffPointsTowardsWhereTheyLie) {
    Worksheet::Picture p;
    p.axis = Axis("-10", "-10", "10", "10");
    p.lines.push_back(MakeLine({{-4.5f, 2.5f}, {3.4e38f, 2.5f}}));
    p.lines.push_back(MakeLine({{-4.5f, -4.5f}, {3.4e38f, 3.4e38f}}));
    p.lines.push_back(MakeLine({{-3.4e38f, -8.5f}, {3.4e38f, -8.5f}}));
    Worksheet::Choices c = A4();
    c.grid = Worksheet::GridChoice::Axis;
    c.worksheet = c.puzzle = c.puzzleKey = false;
    const QString pdf = Write(p, c, QStringLiteral("far.pdf"));
    ASSERT_EQ(Pages(pdf), 1);
    const int dpi = 100;
    const QImage key = Page(pdf, 1, dpi);
    ASSERT_FALSE(key.isNull());
    const auto layout = Worksheet::MakeLayout(p, c);
    const double unit = Worksheet::Grid(*layout).cellMm / 25.4 * dpi;
    const AxisLine axis = XAxisRun(key);
    // The grid runs from -10 at its left edge; the arrowhead adds a little beyond it.
    const double left = (axis.left + axis.right) / 2.0 - 10 * unit;
    auto dark = [&](double vx, double vy) {
        return qGray(key.pixel(int(std::lround(left + (vx + 10) * unit)), int(std::lround(axis.y - vy * unit)))) < 110;
    };
    EXPECT_TRUE(dark(5.5, 2.5));    // line 1 runs right along its row to the edge,
    EXPECT_TRUE(dark(9.5, 2.5));
    EXPECT_FALSE(dark(-8.5, 2.5));  // not left
    EXPECT_TRUE(dark(0.5, 0.5));    // line 2 runs up and right at 45 degrees
    EXPECT_TRUE(dark(8.5, 8.5));
    EXPECT_FALSE(dark(-7.5, -7.5));
    EXPECT_TRUE(dark(-9.5, -8.5));  // line 3 crosses the whole grid
    EXPECT_TRUE(dark(9.5, -8.5));
    EXPECT_FALSE(dark(-9.5, 9.5));  // nothing at the top-left corner
}

TEST_F(WorksheetTest, OnlyTheChosenPagesOnTheChosenPaper) {
    struct Case {
        bool worksheet, key, puzzle, puzzleKey;
        int pages;
    };
    const Case cases[] = {{true, true, true, true, 4}, {true, false, false, false, 1}, {false, true, false, false, 1},
                          {false, false, true, false, 1}, {false, false, true, true, 2}};
    for (const Case& k : cases) {
        Worksheet::Choices c = A4();
        c.worksheet = k.worksheet;
        c.key = k.key;
        c.puzzle = k.puzzle;
        c.puzzleKey = k.puzzleKey;
        EXPECT_EQ(Pages(Write(Small(), c)), k.pages) << Worksheet::PagesWords(c).toStdString();
    }
    Worksheet::Choices none = A4();
    none.worksheet = none.key = none.puzzle = none.puzzleKey = false;
    QString error;
    EXPECT_TRUE(Worksheet::PdfBytes(Small(), none, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    Worksheet::Picture empty;
    EXPECT_TRUE(Worksheet::PdfBytes(empty, A4(), &error).isEmpty());

    Worksheet::Choices letter = A4();
    letter.paper = Worksheet::Paper::Letter;
    for (const QSizeF& s : PageSizes(Write(Small(), letter))) {
        EXPECT_NEAR(s.width(), 612, 0.5);
        EXPECT_NEAR(s.height(), 792, 0.5);
    }
}

TEST_F(WorksheetTest, TickBoxesFollowEveryPoint) {
    Worksheet::Choices c = A4();
    c.ticks = true;
    c.key = c.puzzle = c.puzzleKey = false;
    const Worksheet::Picture p = Small();
    const QString pdf = Write(p, c, QStringLiteral("ticks.pdf"));
    EXPECT_EQ(RowTokens(Text(pdf)), ExpectedTokens(p.lines));
    EXPECT_TRUE(Text(pdf).contains("Tick each box when you have plotted its point."));
    const int dpi = 200;
    const QImage page = Page(pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    // Between each point and the arrow after it: the outline of a small square.
    int boxes = 0, points = 0;
    const QList<Word> words = Words(pdf, 1);
    // A point "(3, 4)" is two words, "(3," and "4)".
    for (qsizetype i = 1; i + 1 < words.size(); ++i) {
        if (!words[i - 1].text.startsWith('(') || !words[i].text.endsWith(')')) continue;
        ++points;
        const double s = dpi / 72.0;
        const int x0 = int(words[i].box.right() * s) + 2, x1 = x0 + int(13 * s);
        const int y = int(words[i].box.center().y() * s);
        int edges = 0;
        bool in = false;
        for (int x = x0; x < x1; ++x) {
            const bool ink = qGray(page.pixel(x, y)) < 140;
            if (ink && !in) ++edges;
            in = ink;
        }
        // The box's two sides, then the arrow's shaft (or nothing after a line's last point).
        boxes += edges >= 2;
    }
    EXPECT_EQ(points, 6);
    EXPECT_EQ(boxes, points);
}

TEST_F(WorksheetTest, ALongTitleIsShortenedToStayOnThePage) {
    Worksheet::Choices c = A4();
    c.title = QString(120, QLatin1Char('W')) + QStringLiteral(" end");
    const QString pdf = Write(Small(), c);
    EXPECT_EQ(Info(pdf, "Title"), c.title);  // the document's own title stays whole
    const QString text = Text(pdf, 1, 1);
    EXPECT_FALSE(text.contains(c.title));
    EXPECT_TRUE(text.contains(QStringLiteral("\u2026"))) << text.left(300).toStdString();
    const QImage page = Page(pdf, 1);
    ASSERT_FALSE(page.isNull());
    for (int y = 0; y < page.height(); ++y)
        for (int x = page.width() - 40; x < page.width(); ++x) ASSERT_GT(qGray(page.pixel(x, y)), 240) << x << "," << y;
}

// The generator is a plain function of the picture and the choices: made on
// several threads at once it gives what the window's thread gives.
TEST_F(WorksheetTest, PagesMadeOnOtherThreadsAreTheSame) {
    const Worksheet::Picture house = House();
    const QString reference = Text(Write(house, A4(), QStringLiteral("main.pdf")));
    std::vector<std::future<QByteArray>> jobs;
    for (int i = 0; i < 4; ++i)
        jobs.push_back(std::async(std::launch::async, [&house] { return Worksheet::PdfBytes(house, A4()); }));
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const QByteArray bytes = jobs[i].get();
        ASSERT_TRUE(bytes.startsWith("%PDF-"));
        const QString path = dir.filePath(QStringLiteral("thread%1.pdf").arg(i));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        EXPECT_EQ(Text(path), reference) << i;
    }
}

// The dialog's preview paints a page as the PDF prints it.
TEST_F(WorksheetTest, ThePreviewImageIsThePrintedPage) {
    const Worksheet::Picture house = House();
    Worksheet::Choices c = A4();
    c.level = 15;
    const auto layout = Worksheet::MakeLayout(house, c);
    ASSERT_TRUE(layout);
    const QString pdf = Write(house, c);
    for (const int page : {0, 1}) {
        const QImage preview = Worksheet::PageImage(*layout, page, 400).convertToFormat(QImage::Format_Grayscale8);
        const QString stem = dir.filePath(QStringLiteral("scaled"));
        ASSERT_TRUE(RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-scale-to-x"), QStringLiteral("400"),
                                                      QStringLiteral("-scale-to-y"), QString::number(preview.height()),
                                                      QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                                                      QString::number(page + 1), QStringLiteral("-singlefile"), pdf, stem}));
        const QImage printed = QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_EQ(printed.size(), preview.size());
        // Compared in blocks of 8 x 8 pixels, so antialiasing does not count.
        int differing = 0, inked = 0;
        for (int by = 0; by + 8 <= preview.height(); by += 8)
            for (int bx = 0; bx + 8 <= preview.width(); bx += 8) {
                double a = 0, b = 0;
                for (int y = by; y < by + 8; ++y)
                    for (int x = bx; x < bx + 8; ++x) {
                        a += qGray(preview.pixel(x, y));
                        b += qGray(printed.pixel(x, y));
                    }
                a /= 64;
                b /= 64;
                inked += a < 250 || b < 250;
                differing += std::abs(a - b) > 40;
            }
        EXPECT_GT(inked, 300) << page;
        EXPECT_LT(differing, inked / 20) << page << ": " << differing << " of " << inked;
    }
}
