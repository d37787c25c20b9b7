// The activity page as a file: self-contained, small, its data escaped, the
// snapping step and the level's grid.
#include "document/ActivityPage.h"
#include "document/WorksheetLayout.h"
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The four axis texts go in the order Xmin, Ymin, Xmax, Ymax, so the default is a square from -50
// to 50 on both axes.
Worksheet::Picture PictureWith(LineList lines, AxisTexts axis = Axis("-50", "-50", "50", "50")) {
    Worksheet::Picture p;
    p.axis = axis;
    p.lines = std::move(lines);
    return p;
}

LineList LinesOf(std::initializer_list<std::pair<float, float>> points) {
    LineList lines = EmptyLines();
    lines.push_back(MakeLine(points));
    return lines;
}

// The page's data, read back as the page's script reads it.
QJsonObject DataOf(const QByteArray& html) {
    // This has to match the page's opening tag byte for byte, attribute order included. Otherwise
    // nothing is found and callers get an empty object, whose missing values read as 0, an empty
    // text or an empty array.
    const QByteArray open = "<script type=\"application/json\" id=\"data\">";
    const qsizetype from = html.indexOf(open);
    const qsizetype to = html.indexOf("</script>", from);
    if (from < 0 || to < 0) return {};
    return QJsonDocument::fromJson(html.mid(from + open.size(), to - from - open.size())).object();
}

TEST(ActivityPageTest, JsonAndMarkupTextsCannotEndTheirElement) {
    struct Case {
        QString text, json, html;
    };
    // Each row gives a text, its JSON form and its HTML form. The two differ on purpose: JSON
    // escapes the backslash and control characters but leaves the apostrophe, while HTML escapes
    // both kinds of quote and leaves backslashes and control characters alone.
    const Case cases[] = {
        {QStringLiteral("Mystery picture"), QStringLiteral("Mystery picture"), QStringLiteral("Mystery picture")},
        {QStringLiteral("</script>"), QStringLiteral("\\u003c/script\\u003e"), QStringLiteral("&lt;/script&gt;")},
        {QStringLiteral("a \"b\" \\ c"), QStringLiteral("a \\\"b\\\" \\\\ c"), QStringLiteral("a &quot;b&quot; \\ c")},
        {QStringLiteral("x & 'y'"), QStringLiteral("x \\u0026 'y'"), QStringLiteral("x &amp; &#39;y&#39;")},
        {QStringLiteral("1\n2\t\u0001"), QStringLiteral("1\\n2\\t\\u0001"), QStringLiteral("1\n2\t\u0001")},
        {QStringLiteral("\u2028\u2029 Äöü"), QStringLiteral("\\u2028\\u2029 Äöü"), QStringLiteral("\u2028\u2029 Äöü")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActivityPage::JsonString(c.text), c.json);
        EXPECT_EQ(ActivityPage::HtmlText(c.text), c.html);
        // What the escaping gives reads back as the text.
        const QJsonDocument back = QJsonDocument::fromJson("[\"" + ActivityPage::JsonString(c.text).toUtf8() + "\"]");
        // JsonString gives only the inside of a string, so the quotes are added around it, and the
        // array is there because fromJson wants an array or object at the root. A failed parse
        // would give an empty text here and so a mismatch.
        EXPECT_EQ(back.array().at(0).toString(), c.text);
    }
}

TEST(ActivityPageTest, TheSnapStepIsTheFinestTheValuesNeed) {
    struct Case {
        std::initializer_list<std::pair<float, float>> points;
        double step;
    };
    // One value in either coordinate is enough to make the step finer: -2.5 alone asks for 0.5,
    // but adding 0.1, which is no multiple of 0.5, brings it down to 0.1.
    const Case cases[] = {
        {{{3, 4}, {-2, 0}}, 1},
        {{{3, 4}, {-2.5f, 0}}, 0.5},
        {{{3, 4}, {-2.5f, 0.1f}}, 0.1},
        {{{3.3f, 4}, {1, 1}}, 0.1},
        {{{-0.5f, 49.5f}}, 0.5},
    };
    // The comparison is exact, so the step must be the double 0.1; a float 0.1 widened to double
    // differs and would fail.
    for (const Case& c : cases) EXPECT_EQ(ActivityPage::SnapStep(LinesOf(c.points)), c.step);
}

TEST(ActivityPageTest, ThePageAsksForNothingOutsideItself) {
    const QByteArray html = ActivityPage::Html(PictureWith(TracedFlower()), {});
    ASSERT_FALSE(html.isEmpty());
    // No external script, style, picture, font, frame or link: the only
    // address in it is the SVG namespace's name.
    const QString text = QString::fromUtf8(html);
    // This is a plain substring search over the whole page, so these words may not appear even in
    // the page's script text or comments.
    for (const char* bad : {"src=", "href=", "url(", "@import", "<link", "<iframe", "<object", "<embed", "fetch(",
                            "XMLHttpRequest", "WebSocket", "localStorage", "sessionStorage", "indexedDB",
                            "document.cookie"})
        EXPECT_FALSE(text.contains(QLatin1String(bad))) << bad;
    // A match runs up to the next quote, apostrophe or space, so a longer address that merely
    // begins with the namespace's name fails too.
    const QRegularExpression address(QStringLiteral("https?://[^\"' ]*"));
    for (auto m = address.globalMatch(text); m.hasNext();)
        EXPECT_EQ(m.next().captured(), QStringLiteral("http://www.w3.org/2000/svg"));
    EXPECT_TRUE(text.contains(QLatin1String("default-src 'none'"))) << "the browser refuses any request as well";
}

TEST(ActivityPageTest, A300PointPictureMakesAPageOfAtMost200KB) {
    const LineList flower = TracedFlower();
    // Without this the size limit below could pass on a smaller picture and prove nothing.
    ASSERT_GE(TotalPoints(flower), 300);
    const QByteArray html = ActivityPage::Html(PictureWith(flower), {});
    ASSERT_FALSE(html.isEmpty());
    EXPECT_LE(html.size(), 200 * 1024);
    // Every point is in it, in order.
    const QJsonArray lines = DataOf(html).value(QLatin1String("lines")).toArray();
    // The page's array has no counterpart to slot 0, so line k of the picture is element k - 1
    // here.
    ASSERT_EQ(lines.size(), LineCount(flower));
    for (int k = 1; k <= LineCount(flower); ++k) {
        const QJsonArray line = lines.at(k - 1).toArray();
        // A line is stored flat as x, y, x, y: point j sits at 2j - 2 and 2j - 1, so point 2 is at
        // indexes 2 and 3.
        ASSERT_EQ(line.size(), 2 * flower[std::size_t(k)].Count());
        for (int j = 1; j <= flower[std::size_t(k)].Count(); ++j) {
            // JSON numbers come back as doubles; narrowing to float first compares them at the
            // precision the picture stores.
            EXPECT_EQ(float(line.at(2 * j - 2).toDouble()), flower[std::size_t(k)].ValueX[std::size_t(j)]);
            EXPECT_EQ(float(line.at(2 * j - 1).toDouble()), flower[std::size_t(k)].ValueY[std::size_t(j)]);
        }
    }
    EXPECT_EQ(DataOf(html).value(QLatin1String("step")).toDouble(), 0.5);
}

TEST(ActivityPageTest, TheGridIsTheAxisAsDrawnOrTheLevelsRange) {
    // The -30.5 is what makes the step 0.5 at level 0, and most of these values lie outside 0 to
    // 10 and 0 to 20, so a level has to move the points and not just change the grid.
    const LineList lines = LinesOf({{-30, -20}, {40, 10}, {-30.5f, 25}});
    struct Case {
        int level;
        AxisTexts axis;
        AxisRange grid;
    };
    // Level 0 keeps the axis as given, decimals included; level 10 or 20 replaces it with 0 to
    // that number on both axes.
    const Case cases[] = {
        {0, Axis("-50", "-40", "50", "30"), AxisRange{-50, -40, 50, 30}},
        {0, Axis("-12.5", "-30", "40.5", "30"), AxisRange{-12.5f, -30, 40.5f, 30}},
        {10, Axis("-50", "-50", "50", "50"), AxisRange{0, 0, 10, 10}},
        {20, Axis("-50", "-50", "50", "50"), AxisRange{0, 0, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ActivityPage::Choices choices;
        choices.level = c.level;
        ActivityPage::Content content;
        ASSERT_TRUE(ActivityPage::ContentOf(PictureWith(lines, c.axis), choices, content));
        EXPECT_EQ(content.range.Xmin, c.grid.Xmin);
        EXPECT_EQ(content.range.Xmax, c.grid.Xmax);
        EXPECT_EQ(content.range.Ymin, c.grid.Ymin);
        EXPECT_EQ(content.range.Ymax, c.grid.Ymax);
        if (c.level == 0) {
            EXPECT_EQ(content.step, 0.5);
            continue;
        }
        // The level's copy: whole numbers inside its range, so clicks snap to whole numbers.
        EXPECT_EQ(content.step, 1);
        for (std::size_t k = 1; k < content.lines.size(); ++k)
            for (int j = 1; j <= content.lines[k].Count(); ++j) {
                EXPECT_GE(content.lines[k].ValueX[std::size_t(j)], 0);
                EXPECT_LE(content.lines[k].ValueX[std::size_t(j)], c.level);
                EXPECT_GE(content.lines[k].ValueY[std::size_t(j)], 0);
                EXPECT_LE(content.lines[k].ValueY[std::size_t(j)], c.level);
            }
    }
}

TEST(ActivityPageTest, AnAxisThatGivesNoGridIsReadAsTheWorksheetReadsIt) {
    // One text that is no number is enough to test the fallback; the other three are valid.
    const AxisTexts axis = Axis("x", "-30", "40", "30");
    ActivityPage::Content content;
    ASSERT_TRUE(ActivityPage::ContentOf(PictureWith(LinesOf({{1, 1}}), axis), {}, content));
    // The expected range is asked of the worksheet rather than written out, so the two must agree
    // whatever fallback it uses.
    const WorksheetLayout::GridRange sheet = WorksheetLayout::AxisGrid(axis);
    EXPECT_EQ(content.range.Xmin, sheet.xmin);
    EXPECT_EQ(content.range.Xmax, sheet.xmax);
    EXPECT_EQ(content.range.Ymin, sheet.ymin);
    EXPECT_EQ(content.range.Ymax, sheet.ymax);
    // Two equally empty ranges would satisfy the comparisons above, so the width is checked as
    // well.
    EXPECT_GT(content.range.Xmax, content.range.Xmin);
}

TEST(ActivityPageTest, APictureWithoutPointsGivesNoPage) {
    QString error;
    LineList empty = EmptyLines();
    empty.emplace_back();  // a line started but never plotted on
    // The list does hold a line, so the refusal must depend on the number of points, not of lines.
    EXPECT_TRUE(ActivityPage::Html(PictureWith(empty), {}, &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("the picture has no points"));
}

TEST(ActivityPageTest, TheTitleIsTheChosenOneOrTheWorksheetsDefault) {
    struct Case {
        QString chosen, shown;
    };
    // Blank counts as not chosen, and spaces around a real title are trimmed.
    const Case cases[] = {{QString(), Worksheet::DefaultTitle()},
                          {QStringLiteral("   "), Worksheet::DefaultTitle()},
                          {QStringLiteral("  Plot the owl "), QStringLiteral("Plot the owl")}};
    for (const Case& c : cases) {
        ActivityPage::Choices choices;
        choices.title = c.chosen;
        // The single point is needed because a picture without points gives an empty page.
        const QByteArray html = ActivityPage::Html(PictureWith(LinesOf({{1, 1}})), choices);
        EXPECT_EQ(DataOf(html).value(QLatin1String("title")).toString(), c.shown);
        // The title is compared unescaped, which works while the expected titles hold no markup
        // characters; a case with & or < would need HtmlText here.
        EXPECT_TRUE(html.contains("<title>" + c.shown.toUtf8() + "</title>"));
    }
}

}  // namespace
