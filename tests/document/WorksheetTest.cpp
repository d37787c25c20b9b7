// The PDF worksheet, checked with poppler's tools: page count and size, the
// listing's text in order, the axes where the range puts them, the answer
// key's drawn picture, and long lines wrapped between points across pages.
#include "document/CoordinateListing.h"
#include "document/Worksheet.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

namespace {

AxisTexts Axis(const char* xmin, const char* ymin, const char* xmax, const char* ymax) {
    AxisTexts a;
    a.Xmin = QString::fromLatin1(xmin);
    a.Ymin = QString::fromLatin1(ymin);
    a.Xmax = QString::fromLatin1(xmax);
    a.Ymax = QString::fromLatin1(ymax);
    return a;
}

Line MakeLine(std::initializer_list<std::pair<float, float>> points) {
    Line line;
    for (auto [x, y] : points) line.AddPoint(0, 0, x, y);
    return line;
}

// Runs a poppler tool with an argument list; its standard output, or nullopt.
std::optional<QByteArray> Tool(const QString& program, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty()) return std::nullopt;
    QProcess proc;
    proc.start(exe, args);
    if (!proc.waitForFinished(60000) || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0)
        return std::nullopt;
    return proc.readAllStandardOutput();
}

class WorksheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                << tool << " (poppler-utils) is needed; scripts/setup.sh installs it";
    }

    QString Write(const Worksheet::Sheet& sheet, const QString& name = QStringLiteral("sheet.pdf")) {
        QString error;
        const QByteArray pdf = Worksheet::PdfBytes(sheet, &error);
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
        const auto out = Tool(QStringLiteral("pdfinfo"), {pdf});
        if (!out) return QStringLiteral("<pdfinfo failed>");
        for (const QByteArray& line : out->split('\n'))
            if (line.startsWith(field.toLatin1() + ':')) return QString::fromUtf8(line.mid(field.size() + 1)).trimmed();
        return QStringLiteral("<none>");
    }

    // The text in drawing order, one drawn text per line, without the page footers.
    QStringList Text(const QString& pdf, int first = 0, int last = 0) {
        QStringList args{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
        if (first) args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
        args << pdf << QStringLiteral("-");
        const auto out = Tool(QStringLiteral("pdftotext"), args);
        if (!out) return {QStringLiteral("<pdftotext failed>")};
        QStringList lines;
        for (const QString& l : QString::fromUtf8(*out).split(QLatin1Char('\n'))) {
            const QString t = l.trimmed().remove(QChar(0x0c));
            if (!t.isEmpty() && !t.contains(QStringLiteral(" \u2013 page "))) lines << t;
        }
        return lines;
    }

    QImage Page(const QString& pdf, int page, int dpi = 100) {
        const QString stem = dir.filePath(QStringLiteral("page%1").arg(page));
        const auto out = Tool(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                               QString::number(page), QStringLiteral("-l"), QString::number(page),
                               QStringLiteral("-singlefile"), pdf, stem});
        if (!out) return {};
        return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    }

    QTemporaryDir dir;
};

// The grid as found on a rendered page from its two axes: the longest black
// vertical and horizontal runs. Each axis spans the grid from edge to edge,
// so its run gives the grid's extent across it; no text has a run that long.
struct FoundGrid {
    double left = -1, right = -1, top = -1, bottom = -1;
    double axisX = -1, axisY = -1;  // centre of the vertical / horizontal axis
};

bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 80; }

FoundGrid FindGrid(const QImage& img) {
    FoundGrid g;
    int bestV = 0, bestH = 0;
    double sumX = 0, nX = 0, sumY = 0, nY = 0;
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 0; y < img.height();) {
            if (!Dark(img, x, y)) { ++y; continue; }
            int end = y;
            while (end < img.height() && Dark(img, x, end)) ++end;
            const int len = end - y;
            if (len > bestV + 2) { bestV = len; sumX = nX = 0; }
            if (len >= bestV - 2) { sumX += x; nX += 1; g.top = y; g.bottom = end - 1; }
            y = end;
        }
    }
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width();) {
            if (!Dark(img, x, y)) { ++x; continue; }
            int end = x;
            while (end < img.width() && Dark(img, end, y)) ++end;
            const int len = end - x;
            if (len > bestH + 2) { bestH = len; sumY = nY = 0; }
            if (len >= bestH - 2) { sumY += y; nY += 1; g.left = x; g.right = end - 1; }
            x = end;
        }
    }
    if (nX > 0) g.axisX = sumX / nX;
    if (nY > 0) g.axisY = sumY / nY;
    return g;
}

// The separate non-white runs along a row between two columns: the grid lines it crosses.
int LinesAlongRow(const QImage& img, int y, int left, int right) {
    int lines = 0;
    bool in = false;
    for (int x = left; x <= right; ++x) {
        const bool ink = qGray(img.pixel(x, y)) < 245;
        if (ink && !in) ++lines;
        in = ink;
    }
    return lines;
}

Worksheet::Sheet SmallSheet() {
    Worksheet::Sheet s;
    s.title = QStringLiteral("owl.crd");
    s.lines.push_back(MakeLine({{3, 4}, {-2, 7.5f}, {1, 1}}));
    s.lines.push_back(Line{});  // a line without points
    s.lines.push_back(MakeLine({{3.5f, 7.5f}, {13.5f, 17.5f}}));
    return s;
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
    for (const Case& c : cases) EXPECT_EQ(Worksheet::PageSizeFor(c.locale).id(), c.expected) << c.locale.name().toStdString();
}

TEST(WorksheetTitle, IsTheCaptionsFileTitle) {
    EXPECT_EQ(Worksheet::TitleFromCaption("Dotwise - owl.crd"), "owl.crd");
    EXPECT_EQ(Worksheet::TitleFromCaption("Dotwise - Untitled"), "Untitled");
    EXPECT_EQ(Worksheet::TitleFromCaption("Dotwise - "), "Untitled");
    EXPECT_EQ(Worksheet::TitleFromCaption(""), "Untitled");
}

TEST(WorksheetWrap, BreaksOnlyBetweenPointsAndRejoinsToTheListingLine) {
    const auto chars = [](const QString& s) { return double(s.size()); };
    struct Case {
        QString line;
        double max;
        QStringList expected;
    };
    const Case cases[] = {
        {"(1,2)", 3, {"(1,2)"}},  // a point wider than a row gets a row of its own
        {"(1,2) - (3,4)", 13, {"(1,2) - (3,4)"}},
        {"(1,2) - (3,4)", 12, {"(1,2) -", "(3,4)"}},
        {"(1,2) - (3,4) - (-5.5,6)", 15, {"(1,2) - (3,4) -", "(-5.5,6)"}},
        {"(1,2) - (3,4) - (-5.5,6)", 14, {"(1,2) -", "(3,4) -", "(-5.5,6)"}},
        {"", 10, {}},
    };
    for (const Case& c : cases) {
        const QStringList rows = Worksheet::WrapPoints(c.line, chars, c.max);
        EXPECT_EQ(rows, c.expected) << c.line.toStdString() << " / " << c.max;
        EXPECT_EQ(rows.join(QLatin1Char(' ')), c.line);
    }
}

TEST_F(WorksheetTest, HasTheWorksheetPagesAndTheAnswerKeyOnThePapersSize) {
    struct Case {
        QPageSize size;
        const char* expected;
    };
    const Case cases[] = {{QPageSize(QPageSize::A4), "595 x 842 pts (A4)"},
                          {QPageSize(QPageSize::Letter), "612 x 792 pts (letter)"}};
    for (const Case& c : cases) {
        Worksheet::Sheet s = SmallSheet();
        s.pageSize = c.size;
        const QString pdf = Write(s);
        EXPECT_EQ(Info(pdf, "Pages"), "2");
        EXPECT_EQ(Info(pdf, "Page size"), c.expected);
        EXPECT_EQ(Info(pdf, "Title"), "owl.crd");
    }
}

TEST_F(WorksheetTest, HoldsEveryListingLineInOrder) {
    const Worksheet::Sheet s = SmallSheet();
    const QString pdf = Write(s);
    const QStringList text = Text(pdf);
    const QStringList sheet = Text(pdf, 1, 1);
    const QStringList key = Text(pdf, 2, 2);  // the picture's rows fit on page 1
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(sheet.value(0), "owl.crd");
    EXPECT_TRUE(sheet.contains("Name:"));
    EXPECT_EQ(key.value(0), "Answer key");

    // Every non-empty listing line, in the listing's order, as a whole line of text.
    const QString listing = CoordinateListing::CoordinatesString(s.axis, s.lines);
    QStringList expected;
    for (const QString& l : listing.split(QStringLiteral("\r\n")))
        if (!l.isEmpty()) expected << l;
    ASSERT_EQ(expected.size(), 8);  // two axis lines, the instruction, three headings, two point lines
    qsizetype at = 0;
    for (const QString& l : expected) {
        const qsizetype found = sheet.indexOf(l, at);
        EXPECT_GE(found, at) << "missing or out of order: " << l.toStdString();
        if (found >= at) at = found + 1;
    }
    // The line without points is followed straight by the next heading.
    const qsizetype line2 = sheet.indexOf("[line2]");
    ASSERT_GE(line2, 0);
    EXPECT_EQ(sheet.value(line2 + 1), "[line3]");
    // The answer key repeats no plotting rows.
    EXPECT_FALSE(key.contains("[line1]"));
}

TEST_F(WorksheetTest, DrawsOneLinePerUnitAndTheAxesWhereTheRangePutsThem) {
    struct Case {
        AxisTexts axis;
        double xmin, xmax, ymin, ymax;
        const char* xLabels;  // the X labels in drawing order, at the screen's steps
        double clearRow;      // units below the top: a row of cells clear of the labels
    };
    const Case cases[] = {
        {AxisTexts{}, -50, 50, -50, 50, "-50 -45 -40 -35 -30 -25 -20 -15 -10 -5 0 5 10 15 20 25 30 35 40 45 50", 2.5},
        {Axis("0", "0", "100", "100"), 0, 100, 0, 100, "0 5 10 15 20 25 30 35 40 45 50 55 60 65 70 75 80 85 90 95 100", 2.5},
        {Axis("-20", "-70", "80", "30"), -20, 80, -70, 30, "-20 -15 -10 -5 0 5 10 15 20 25 30 35 40 45 50 55 60 65 70 75 80", 2.5},
        {Axis("-100", "-10", "100", "10"), -100, 100, -10, 10,
         "-100 -90 -80 -70 -60 -50 -40 -30 -20 -10 0 10 20 30 40 50 60 70 80 90 100", 4.5},
        {Axis("-5", "-5", "5", "5"), -5, 5, -5, 5, "-5 -3 -1 1 3 5", 0.5},
    };
    for (const Case& c : cases) {
        Worksheet::Sheet s = SmallSheet();
        s.axis = c.axis;
        const QString pdf = Write(s);
        const QImage page = Page(pdf, 1, 150);
        ASSERT_FALSE(page.isNull());
        const FoundGrid g = FindGrid(page);
        const std::string name = (c.axis.Xmin + " " + c.axis.Xmax + " " + c.axis.Ymin + " " + c.axis.Ymax).toStdString();
        // Large: most of the width between the margins (A4 at 150 dpi is 1240 pixels
        // wide, 1065 inside the margins), leaving room for the rows under it.
        EXPECT_GT(g.right - g.left, 800) << name;
        // Square cells.
        EXPECT_NEAR((g.right - g.left) / (c.xmax - c.xmin), (g.bottom - g.top) / (c.ymax - c.ymin), 0.1) << name;
        const double expectX = g.left + (g.right - g.left) * (0 - c.xmin) / (c.xmax - c.xmin);
        const double expectY = g.top + (g.bottom - g.top) * (c.ymax - 0) / (c.ymax - c.ymin);
        EXPECT_NEAR(g.axisX, expectX, 2) << name;
        EXPECT_NEAR(g.axisY, expectY, 2) << name;
        // One grid line per unit, counted across a row of cells between two labels.
        const double unit = (g.bottom - g.top) / (c.ymax - c.ymin);
        const int row = int(std::lround(g.top + unit * c.clearRow));
        EXPECT_EQ(LinesAlongRow(page, row, int(g.left) - 2, int(g.right) + 2), int(c.xmax - c.xmin) + 1) << name;
        // The labels come at the steps the screen uses for the page's scale.
        const QStringList text = Text(pdf, 1, 1);
        const qsizetype at = text.indexOf("Plot each point and join it to the next one as you go.");
        ASSERT_GE(at, 0);
        EXPECT_EQ(text.value(at + 1), c.xLabels) << name;
    }
}

TEST_F(WorksheetTest, AnswerKeyShowsThePictureTheBlankGridLeavesOut) {
    const Worksheet::Sheet s = SmallSheet();
    const QString pdf = Write(s);
    const int pages = Info(pdf, "Pages").toInt();
    const QImage blank = Page(pdf, 1);
    const QImage key = Page(pdf, pages);
    ASSERT_FALSE(blank.isNull());
    ASSERT_FALSE(key.isNull());
    const FoundGrid g = FindGrid(blank);
    const FoundGrid k = FindGrid(key);
    // The key's grid lies exactly where the worksheet's does.
    EXPECT_NEAR(k.left, g.left, 1);
    EXPECT_NEAR(k.top, g.top, 1);
    EXPECT_NEAR(k.axisX, g.axisX, 1);
    const double unit = (g.right - g.left) / 100.0;
    auto px = [&](double vx, double vy) {
        return QPoint(int(std::lround(g.left + (vx + 50) * unit)), int(std::lround(g.top + (50 - vy) * unit)));
    };
    // The middle of the segment (3.5,7.5)-(13.5,17.5) is a cell's centre.
    const QPoint mid = px(8.5, 12.5);
    EXPECT_GT(qGray(blank.pixel(mid)), 240);
    EXPECT_LT(qGray(key.pixel(mid)), 100);
    // A point of line 1 is marked; an empty cell stays white on both.
    EXPECT_LT(qGray(key.pixel(px(-2, 7.5))), 100);
    EXPECT_GT(qGray(key.pixel(px(-30.5, -30.5))), 240);
    EXPECT_GT(qGray(blank.pixel(px(-2, 7.5) + QPoint(0, 0))), 120);
}

TEST_F(WorksheetTest, WrapsALongLineBetweenPointsAcrossPages) {
    Worksheet::Sheet s;
    Line line;
    for (int j = 1; j <= 500; ++j) line.AddPoint(0, 0, float(j % 101 - 50), float((j * 37) % 101 - 50) / 2);
    s.lines.push_back(line);
    s.lines.push_back(MakeLine({{1, 1}}));
    const QString pdf = Write(s, QStringLiteral("long.pdf"));
    const int pages = Info(pdf, "Pages").toInt();
    EXPECT_GE(pages, 3);  // the grid, rows that overflow onto another page, the key
    const QStringList text = Text(pdf, 1, pages - 1);
    const qsizetype head = text.indexOf("[line1]");
    const qsizetype next = text.indexOf("[line2]");
    ASSERT_GE(head, 0);
    ASSERT_GT(next, head + 2);
    const QStringList rows = text.mid(head + 1, next - head - 1);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].startsWith('(')) << rows[i].toStdString();
        EXPECT_TRUE(i + 1 == rows.size() ? rows[i].endsWith(')') : rows[i].endsWith(") -")) << rows[i].toStdString();
    }
    const QStringList listing = CoordinateListing::CoordinatesString(s.axis, s.lines).split(QStringLiteral("\r\n"));
    EXPECT_EQ(rows.join(QLatin1Char(' ')), listing.value(7));
    EXPECT_EQ(text.value(next + 1), "(1,1)");
    // The rows go past the first page.
    EXPECT_FALSE(Text(pdf, 2, 2).filter(QStringLiteral(") - (")).isEmpty());
}

TEST_F(WorksheetTest, ALongTitleIsShortenedToStayOnThePage) {
    Worksheet::Sheet s = SmallSheet();
    s.title = QString(120, QLatin1Char('W')) + QStringLiteral(".crd");
    const QString pdf = Write(s);
    EXPECT_EQ(Info(pdf, "Title"), s.title);  // the document's own title stays whole
    const QStringList text = Text(pdf, 1, 1);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_LT(text.first().size(), s.title.size());
    EXPECT_TRUE(text.first().endsWith(".crd")) << text.first().toStdString();
    // Nothing is drawn in the right margin (A4 at 100 dpi: 827 pixels, margin about 58).
    const QImage page = Page(pdf, 1);
    ASSERT_FALSE(page.isNull());
    for (int y = 0; y < page.height(); ++y)
        for (int x = page.width() - 40; x < page.width(); ++x)
            ASSERT_GT(qGray(page.pixel(x, y)), 240) << x << "," << y;
}

// Points whose values lie far off the axis range (as a document can hold
// them) are drawn on the answer key towards where they lie: their segments
// run out of the grid on that side, and nothing lands at another edge.
TEST_F(WorksheetTest, AnswerKeyDrawsFarOffPointsTowardsWhereTheyLie) {
    Worksheet::Sheet s;
    s.title = QStringLiteral("far.crd");
    s.lines.push_back(MakeLine({{-20.5f, 10.5f}, {3.4e38f, 10.5f}}));
    s.lines.push_back(MakeLine({{-20.5f, -20.5f}, {3.4e38f, 3.4e38f}}));
    s.lines.push_back(MakeLine({{-3.4e38f, -40.5f}, {3.4e38f, -40.5f}}));
    const QString pdf = Write(s, QStringLiteral("far.pdf"));
    const int pages = Info(pdf, "Pages").toInt();
    const QImage key = Page(pdf, pages);
    ASSERT_FALSE(key.isNull());
    const FoundGrid g = FindGrid(Page(pdf, 1));
    const double unit = (g.right - g.left) / 100.0;
    auto at = [&](double vx, double vy) {
        return QPoint(int(std::lround(g.left + (vx + 50) * unit)), int(std::lround(g.top + (50 - vy) * unit)));
    };
    auto dark = [&](double vx, double vy) { return qGray(key.pixel(at(vx, vy))) < 100; };
    // Line 1 runs right along its row to the grid's edge, not left.
    EXPECT_TRUE(dark(30.5, 10.5));
    EXPECT_TRUE(dark(49.5, 10.5));
    EXPECT_FALSE(dark(-40.5, 10.5));
    // Line 2 runs up and right at 45 degrees through the cells' centres.
    EXPECT_TRUE(dark(0.5, 0.5));
    EXPECT_TRUE(dark(40.5, 40.5));
    EXPECT_FALSE(dark(-30.5, -30.5));
    // Line 3 crosses the whole grid along its row.
    EXPECT_TRUE(dark(-49.5, -40.5));
    EXPECT_TRUE(dark(0.5, -40.5));
    EXPECT_TRUE(dark(49.5, -40.5));
    // Nothing at the grid's top-left corner.
    EXPECT_FALSE(dark(-49.5, 49.5));
}
