// The activity page in a real headless Chromium: the pupil's clicks, taps,
// keys and typing, the hints, STOP, the result, no network request, and the
// grid's lines against the program's own picture export.
#include "document/ActivityPage.h"
#include "document/ImageExport.h"
#include "model/CoordinateMapping.h"
#include "model/GridLayout.h"
#include "model/LineStyles.h"
#include "support/HeadlessBrowser.h"
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using Notation = ActivityPage::Notation;

// Five points on the -5..5 grid: line 1 (1,2) (3,4) (3,1), line 2 (-2,-2) (-4,-1).
Worksheet::Picture SmallPicture() {
    Worksheet::Picture p;
    p.name = QStringLiteral("small");
    // The order is x minimum, y minimum, x maximum, y maximum.
    p.axis = Axis("-5", "-5", "5", "5");
    p.lines.push_back(MakeLine({{1, 2}, {3, 4}, {3, 1}}));
    p.lines.push_back(MakeLine({{-2, -2}, {-4, -1}}));
    return p;
}

// Makes a picture of one line on a square grid around the origin. The range is the upper end as
// text without a sign: "10" gives -10 to 10.
Worksheet::Picture PictureOf(const char* range, std::initializer_list<std::pair<float, float>> points) {
    Worksheet::Picture p;
    // Kept in a variable because Axis takes pointers into it.
    const QByteArray neg = QByteArray("-") + range;
    p.axis = Axis(neg.constData(), neg.constData(), range, range);
    p.lines.push_back(MakeLine(points));
    return p;
}

// One browser serves the whole suite, while each test gets its own folder, pages and geometry. A
// test calls Open, which writes the page, loads it and reads where its grid lies; from then on At
// turns grid values into viewport positions for clicks, taps and pixel checks. These positions
// hold until the grid moves or changes size, so after a zoom or a scroll ReadGeometry has to run
// again.
class ActivityPageBrowserTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QString why;
        // The suite takes ownership here and TearDownTestSuite deletes the browser. A null result
        // is not a failure: the reason is kept and each test skips with it.
        s_browser = HeadlessBrowser::Start(&why).release();
        if (!s_browser) s_why = why;
    }
    static void TearDownTestSuite() {
        delete s_browser;
        s_browser = nullptr;
    }
    void SetUp() override {
        if (!s_browser) GTEST_SKIP() << "No browser for the activity page tests: " << s_why.toStdString();
        ASSERT_TRUE(m_dir.isValid());
        // The browser is shared, so a size set by an earlier test would otherwise still be in
        // force.
        b().SetViewport(1280, 900);
    }

    HeadlessBrowser& b() { return *s_browser; }

    // Makes the page of the picture, opens it and reads where its grid lies.
    void Open(const Worksheet::Picture& picture, ActivityPage::Choices choices = {}) {
        QString error;
        // An empty page means failure, with the reason in error.
        const QByteArray html = ActivityPage::Html(picture, choices, &error);
        ASSERT_FALSE(html.isEmpty()) << error.toStdString();
        // Numbered from page1.html, so a test that opens several pages gives each one its own file
        // and address.
        m_path = m_dir.filePath(QStringLiteral("page%1.html").arg(++m_pages));
        ASSERT_TRUE(WriteWholeFile(m_path, html));
        ASSERT_TRUE(b().Open(m_path));
        ActivityPage::Content content;
        ASSERT_TRUE(ActivityPage::ContentOf(picture, choices, content));
        // Taken from the page's content and not from the picture's axis, because a level can give
        // the page another range.
        m_range = content.range;
        ReadGeometry();
    }
    void ReadGeometry() {
        // Returns the grid element's left and top edge in the viewport and its two data
        // attributes, each a pair of numbers as text. A page without the element does not give the
        // four values, and the ASSERT stops here.
        const QJsonArray g =
            b().Evaluate(QStringLiteral("(() => { const s = document.getElementById('grid'); const r = "
                                        "s.getBoundingClientRect(); return [r.left, r.top, s.dataset.outer, "
                                        "s.dataset.surface]; })()"))
                .toArray();
        ASSERT_EQ(g.size(), 4) << "the page has no grid";
        const QStringList outer = g[2].toString().split(QLatin1Char(','));
        const QStringList surface = g[3].toString().split(QLatin1Char(','));
        ASSERT_EQ(outer.size(), 2);
        ASSERT_EQ(surface.size(), 2);
        m_outer = QSize(outer[0].toInt(), outer[1].toInt());
        // The values are counted from the drawing surface, which lies inside the element. With the
        // left edge at 20 and a surface of "40,10", the origin's x is 60.
        m_origin = QPointF(g[0].toDouble() + surface[0].toDouble(), g[1].toDouble() + surface[1].toDouble());
    }
    // Where the value lies in the viewport, by the program's own mapping.
    QPointF At(float vx, float vy) const {
        // The mapping answers with the pixel position as "x,y" text, counted from the surface's
        // corner, so m_origin is added to reach the viewport.
        const QStringList p = ValueToPixelText(vx, vy, m_range, m_outer).split(QLatin1Char(','));
        return m_origin + QPointF(p[0].toDouble(), p[1].toDouble());
    }
    void ClickValue(float vx, float vy) {
        const QPointF p = At(vx, vy);
        b().Click(p.x(), p.y());
    }
    QString Text(const char* id) {
        return b().Evaluate(QStringLiteral("document.getElementById('%1').textContent").arg(QLatin1String(id))).toString();
    }
    bool Visible(const char* id) {
        // Reads the attribute and not the computed style: an element that has no visibility
        // attribute counts as not visible.
        return b().Evaluate(QStringLiteral("document.getElementById('%1').getAttribute('visibility') === 'visible'")
                                .arg(QLatin1String(id)))
            .toBool();
    }
    // Whether the picture's drawing has ink at the value's place.
    bool Inked(float vx, float vy) {
        // Taking m_origin off again gives a place on the surface. In the script only x gets the
        // surface's offset added. The plus sign before s[0] makes a number of the text, as 100 +
        // "40" would be "10040". The device pixel ratio turns page pixels into canvas pixels, and
        // the fourth byte read is the alpha.
        const QPointF p = At(vx, vy) - m_origin;
        return b().Evaluate(QStringLiteral("(() => { const c = document.getElementById('drawing'); const d = "
                                           "devicePixelRatio; const s = document.getElementById('grid').dataset."
                                           "surface.split(','); return c.getContext('2d').getImageData(Math.round((%1 "
                                           "+ +s[0]) * d), Math.round(%2 * d), 1, 1).data[3] > 0; })()")
                                .arg(p.x())
                                .arg(p.y()))
            .toBool();
    }
    // The drawing's colour at the value's place: red, green, blue, alpha.
    QJsonArray Ink(float vx, float vy) {
        // Reads the same pixel as Inked. The canvas gives colours without the alpha multiplied in,
        // so a thinly laid colour still reads as nearly itself.
        const QPointF p = At(vx, vy) - m_origin;
        return b().Evaluate(QStringLiteral("(() => { const c = document.getElementById('drawing'); const d = "
                                           "devicePixelRatio; const s = document.getElementById('grid').dataset."
                                           "surface.split(','); return [...c.getContext('2d').getImageData(Math.round("
                                           "(%1 + +s[0]) * d), Math.round(%2 * d), 1, 1).data]; })()")
                                .arg(p.x())
                                .arg(p.y()))
            .toArray();
    }
    // Clicks the middle of the element in viewport coordinates, so it has to be in view.
    void ClickElement(const char* id) {
        const QJsonArray r = b().Evaluate(QStringLiteral("(() => { const r = document.getElementById('%1')."
                                                         "getBoundingClientRect(); return [r.left + r.width / 2, "
                                                         "r.top + r.height / 2]; })()")
                                              .arg(QLatin1String(id)))
                                 .toArray();
        ASSERT_EQ(r.size(), 2);
        b().Click(r[0].toDouble(), r[1].toDouble());
    }
    // The URLs of every request the page made since it was opened.
    QStringList Requests() {
        QStringList urls;
        // This event is sent as a request starts, so one that fails later is counted too.
        for (const QJsonObject& e : b().Events())
            if (e.value(QLatin1String("method")).toString() == QLatin1String("Network.requestWillBeSent"))
                urls << e.value(QLatin1String("params")).toObject().value(QLatin1String("request")).toObject().value(
                            QLatin1String("url")).toString();
        return urls;
    }
    QString PageUrl() const { return QUrl::fromLocalFile(m_path).toString(); }

    static HeadlessBrowser* s_browser;
    static QString s_why;
    QTemporaryDir m_dir;
    QString m_path;
    int m_pages = 0;
    // This and the two members below are set by Open and mean nothing before it.
    AxisRange m_range;
    QSize m_outer;
    QPointF m_origin;
};

HeadlessBrowser* ActivityPageBrowserTest::s_browser = nullptr;
QString ActivityPageBrowserTest::s_why;

TEST_F(ActivityPageBrowserTest, WrongClicksNameWhatIsOffAndTheSecondShowsThePlace) {
    Open(SmallPicture());
    EXPECT_EQ(Text("task"), QStringLiteral("Line 1, point 1 of 3: plot (1, 2)"));
    struct Case {
        float x, y;
        const char* hint;
        bool placeShown;
    };
    // All three are tried on one page for the point (1, 2), and their order counts: the ring comes
    // with the second wrong try and stays for the third.
    const Case wrong[] = {
        {1, 3, "x is right, y is too big.", false},
        {0, 2, "x is too small, y is right. The ring shows the place: plot the point there.", true},
        {2, 0, "x is too big, y is too small. The ring shows the place: plot the point there.", true},
    };
    for (const Case& c : wrong) {
        SCOPED_TRACE(c.hint);
        ClickValue(c.x, c.y);
        EXPECT_EQ(Text("hint"), QLatin1String(c.hint));
        EXPECT_TRUE(Visible("miss")) << "a wrong point is shown where it was put";
        EXPECT_EQ(Visible("place"), c.placeShown);
        // The mark for a wrong point is an element of its own, so the canvas that holds the
        // drawing must stay empty there.
        EXPECT_FALSE(Inked(c.x, c.y)) << "a wrong point is not drawn";
        EXPECT_EQ(Text("task"), QStringLiteral("Line 1, point 1 of 3: plot (1, 2)"));
    }
    // The ring stands on the point to plot.
    const QJsonArray ring = b().Evaluate(QStringLiteral("(() => { const r = document.getElementById('place')."
                                                        "getBoundingClientRect(); return [r.left + r.width / 2, "
                                                        "r.top + r.height / 2]; })()"))
                                .toArray();
    // The ring's measured middle must agree with the program's mapping to within a pixel.
    const QPointF place = At(1, 2);
    EXPECT_NEAR(ring[0].toDouble(), place.x(), 1.0);
    EXPECT_NEAR(ring[1].toDouble(), place.y(), 1.0);

    ClickValue(1, 2);
    EXPECT_EQ(Text("hint"), QStringLiteral("Right!"));
    EXPECT_TRUE(Inked(1, 2));
    EXPECT_FALSE(Visible("place"));
    EXPECT_EQ(Text("task"), QStringLiteral("Line 1, point 2 of 3: plot (3, 4)"));
    // Comparing the whole list also proves that exactly one point is marked.
    EXPECT_EQ(b().Evaluate(QStringLiteral("[...document.querySelectorAll('#rows .now')].map(e => e.textContent)"))
                  .toArray(),
              QJsonArray{QStringLiteral("(3, 4)")})
        << "the rows mark the next point";

    // The next point tried too high, as the README shows it.
    ClickValue(3, 5);
    // The hint is without the sentence about the ring, since wrong tries are counted anew for each
    // point.
    EXPECT_EQ(Text("hint"), QStringLiteral("x is right, y is too big."));
    // Writes a picture for people to look at, only when the variable names a folder; no check
    // depends on it.
    if (qEnvironmentVariableIsSet("DOTWISE_SHOTS"))
        b().Screenshot(0, 0, 1280, 900).save(QDir(qEnvironmentVariable("DOTWISE_SHOTS")).filePath(QStringLiteral("activity-page.png")));
}

TEST_F(ActivityPageBrowserTest, ClicksSnapToTheFinestStepThePictureNeeds) {
    struct Case {
        const char* what;
        Worksheet::Picture picture;
        float x, y;  // where the click goes
        const char* hint;
    };
    // A click is rounded to the step before it is judged. In whole steps (3.4, 3.6) becomes (3, 4)
    // and 3.6 becomes 4. In halves (3.3, 4.2) becomes (3.5, 4), while 3.1 becomes 3. In tenths
    // (1.34, 0.66) becomes (1.3, 0.7).
    const Case cases[] = {
        {"whole numbers: 0.4 off is the point", PictureOf("10", {{3, 4}, {5, 5}}), 3.4f, 3.6f, "Right!"},
        {"whole numbers: 0.6 off is the next", PictureOf("10", {{3, 4}, {5, 5}}), 3.6f, 4, "x is too big, y is right."},
        {"halves: 0.2 off is the point", PictureOf("10", {{3.5f, 4}, {5, 5}}), 3.3f, 4.2f, "Right!"},
        {"halves: 0.4 off is the next half", PictureOf("10", {{3.5f, 4}, {5, 5}}), 3.1f, 4, "x is too small, y is right."},
        {"tenths: 0.04 off is the point", PictureOf("2", {{1.3f, 0.7f}, {0, 0}}), 1.34f, 0.66f, "Right!"},
        {"tenths: 0.1 off is wrong", PictureOf("2", {{1.3f, 0.7f}, {0, 0}}), 1.3f, 0.8f, "x is right, y is too big."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new page for each case makes each click a first try, so no hint carries the sentence
        // about the ring.
        Open(c.picture);
        ClickValue(c.x, c.y);
        EXPECT_EQ(Text("hint"), QLatin1String(c.hint));
    }
}

TEST_F(ActivityPageBrowserTest, StopEndsTheLineAndTheNextLineIsNotJoinedToIt) {
    Open(SmallPicture());
    for (auto [x, y] : {std::pair{1, 2}, {3, 4}, {3, 1}}) ClickValue(x, y);
    EXPECT_EQ(Text("task"),
              QStringLiteral("Line 1 is finished. Press STOP (or the S key) to lift your pencil and start the next line."));
    EXPECT_FALSE(b().Evaluate(QStringLiteral("document.getElementById('stop').disabled")).toBool());
    // The marker has moved from the points to the STOP entry in the rows.
    EXPECT_EQ(b().Evaluate(QStringLiteral("document.querySelector('#rows .now').className")).toString(),
              QStringLiteral("stop now"));

    // A point of the next line before STOP is not taken.
    ClickValue(-2, -2);
    // The refused click repeats the task as its hint and names no error in x or y.
    EXPECT_EQ(Text("hint"), Text("task"));
    EXPECT_FALSE(Inked(-2, -2));

    ClickElement("stop");
    EXPECT_EQ(Text("task"), QStringLiteral("Line 2, point 1 of 2: plot (-2, -2)"));
    EXPECT_TRUE(b().Evaluate(QStringLiteral("document.getElementById('stop').disabled")).toBool());
    ClickValue(-2, -2);
    EXPECT_EQ(Text("hint"), QStringLiteral("Right!"));
    EXPECT_TRUE(Inked(-2, -2));
    EXPECT_TRUE(Inked(2, 3)) << "the middle of the segment (1,2)-(3,4) is drawn";
    EXPECT_FALSE(Inked(0.5f, -0.5f)) << "no segment joins line 1's end to line 2's start";
}

TEST_F(ActivityPageBrowserTest, KeyboardAloneFinishesThePictureAndEveryMoveIsAnnounced) {
    Open(SmallPicture());
    // Tab goes from the name box to the grid.
    b().Key(QStringLiteral("Tab"));
    // The first Tab reached the name box, this one reaches the grid.
    b().Key(QStringLiteral("Tab"));
    ASSERT_EQ(b().Evaluate(QStringLiteral("document.activeElement.id")).toString(), QStringLiteral("board"));
    EXPECT_TRUE(b().Evaluate(QStringLiteral("document.getElementById('board').getAttribute('aria-label')"))
                    .toString()
                    .startsWith(QStringLiteral("Grid, x from -5 to 5, y from -5 to 5.")));
    // A polite live region has a screen reader speak the new text once it has finished what it is
    // saying, without moving the focus.
    EXPECT_EQ(b().Evaluate(QStringLiteral("document.getElementById('say').getAttribute('aria-live')")).toString(),
              QStringLiteral("polite"));

    // The cursor starts at the origin; each key moves it one step.
    struct Step {
        std::vector<const char*> keys;
        const char* said;
    };
    // One run on one page, with the cursor staying where the last step left it. From the origin
    // one right and two up make (1, 2), and two right and two up make (3, 4). Three down and one
    // left end at (2, 1), wrong for (3, 1), and one more step right puts that in order.
    const Step steps[] = {
        {{"ArrowRight", "ArrowUp", "ArrowUp"}, "Cursor at (1, 2)"},
        {{"Enter"}, "Right! Line 1, point 2 of 3: plot (3, 4)"},
        {{"ArrowRight", "ArrowRight", "ArrowUp", "ArrowUp"}, "Cursor at (3, 4)"},
        {{"Enter"}, "Right! Line 1, point 3 of 3: plot (3, 1)"},
        {{"ArrowDown", "ArrowDown", "ArrowDown", "ArrowLeft"}, "Cursor at (2, 1)"},
        {{"Enter"}, "x is too small, y is right."},
        {{"ArrowRight", "Enter"}, "Right! Line 1 is finished. Press STOP (or the S key) to lift your pencil and start the next line."},
        {{"s"}, "Line 2, point 1 of 2: plot (-2, -2)"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.said);
        for (const char* k : s.keys) b().Key(QLatin1String(k));
        EXPECT_EQ(Text("say").trimmed(), QLatin1String(s.said));
    }
    // From (3, 1), five left and three down reach (-2, -2); after Enter, two left and one up reach
    // (-4, -1), the last point.
    for (const char* k : {"ArrowLeft", "ArrowLeft", "ArrowLeft", "ArrowLeft", "ArrowLeft", "ArrowDown", "ArrowDown",
                          "ArrowDown", "Enter", "ArrowLeft", "ArrowLeft", "ArrowUp", "Enter"})
        b().Key(QLatin1String(k));
    EXPECT_FALSE(b().Evaluate(QStringLiteral("document.getElementById('result').hidden")).toBool());
    // The try at (2, 1) costs the third point its first try; the other four were right at once.
    EXPECT_EQ(Text("firstTry"), QStringLiteral("Right at the first try: 4 of 5 points"));
    EXPECT_TRUE(Text("say").startsWith(QStringLiteral("The picture is finished. Well done!")));
    // The cursor cannot leave the grid.
    Open(SmallPicture());
    b().Evaluate(QStringLiteral("document.getElementById('board').focus()"));
    // Eight steps from 0 would reach -8, but the range ends at -5.
    for (int i = 0; i < 8; ++i) b().Key(QStringLiteral("ArrowLeft"));
    EXPECT_EQ(Text("say").trimmed(), QStringLiteral("Cursor at (-5, 0)"));
}

TEST_F(ActivityPageBrowserTest, TypedPointsFollowTheNotation) {
    // Halves are needed so that the decimal sign shows in the rows and matters in the typing.
    const Worksheet::Picture halves = PictureOf("5", {{2.5f, 1.5f}, {-1, 0.5f}});
    struct Case {
        Notation notation;
        const char* row;
        const char* x;
        const char* y;
        const char* hint;
    };
    // English takes only the point, so "2,5" counts as no number, just like an empty box. The
    // German case takes comma and point alike. The last case types the typographic minus sign
    // U+2212, which is read as a minus: -2.5 lies below 2.5, so x is too small.
    const Case cases[] = {
        {Notation::English, "(2.5, 1.5)", "2.5", "1.5", "Right!"},
        {Notation::English, "(2.5, 1.5)", "2,5", "1.5", "Type a number for x and one for y."},
        {Notation::English, "(2.5, 1.5)", "2.5", "2", "x is right, y is too big."},
        {Notation::English, "(2.5, 1.5)", "", "1.5", "Type a number for x and one for y."},
        {Notation::German, "(2,5 | 1,5)", "2,5", "1,5", "Right!"},
        {Notation::German, "(2,5 | 1,5)", "2.5", "1,5", "Right!"},
        {Notation::French, "(2,5 ; 1,5)", "2,5", "1", "x is right, y is too small."},
        {Notation::French, "(2,5 ; 1,5)", "\u22122,5", "1,5", "x is too small, y is right."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " typed " + c.x + " " + c.y);
        ActivityPage::Choices choices;
        choices.notation = c.notation;
        Open(halves, choices);
        EXPECT_EQ(b().Evaluate(QStringLiteral("document.querySelector('#rows .pt').textContent")).toString(),
                  QString::fromUtf8(c.row));
        // The browser types into whatever has the focus, so each box is focused before its text.
        b().Evaluate(QStringLiteral("document.getElementById('tx').focus()"));
        b().Type(QString::fromUtf8(c.x));
        b().Evaluate(QStringLiteral("document.getElementById('ty').focus()"));
        b().Type(QString::fromUtf8(c.y));
        // Pressed in the y box, it hands in both numbers.
        b().Key(QStringLiteral("Enter"));
        EXPECT_EQ(Text("hint"), QLatin1String(c.hint));
    }
}

TEST_F(ActivityPageBrowserTest, TheFinishedPictureShowsTheResultWithoutAnyRequestOrStorage) {
    Open(SmallPicture());
    b().Evaluate(QStringLiteral("document.getElementById('name').focus()"));
    b().Type(QStringLiteral("Ana"));
    // The first point is (1, 2), so this costs it its first try: 4 of 5 below.
    ClickValue(2, 2);  // one wrong try
    for (auto [x, y] : {std::pair{1, 2}, {3, 4}, {3, 1}}) ClickValue(x, y);
    ClickElement("stop");
    // Checked before the last line is plotted, so the result is known to appear at the end and not
    // earlier.
    EXPECT_TRUE(b().Evaluate(QStringLiteral("document.getElementById('result').hidden")).toBool());
    ClickValue(-2, -2);
    ClickValue(-4, -1);

    EXPECT_FALSE(b().Evaluate(QStringLiteral("document.getElementById('result').hidden")).toBool());
    EXPECT_EQ(Text("finished"), QStringLiteral("The picture is finished. Well done, Ana!"));
    EXPECT_EQ(Text("firstTry"), QStringLiteral("Right at the first try: 4 of 5 points"));
    // The time differs from run to run, so only its form is checked, as in "Time taken: 0 min 07
    // s": the seconds always have two digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Time taken: \\d+ min \\d\\d s$")).match(Text("time")).hasMatch())
        << Text("time").toStdString();
    EXPECT_EQ(Text("task"), QString());
    // The whole picture is drawn, and only its lines.
    for (auto [x, y] : {std::pair{2.f, 3.f}, {3.f, 2.5f}, {-3.f, -1.5f}}) EXPECT_TRUE(Inked(x, y)) << x << "," << y;
    EXPECT_FALSE(Inked(0.5f, -0.5f));
    EXPECT_FALSE(Visible("cursor"));
    // The focus has moved to the print button, so a pupil on the keyboard can go straight on.
    EXPECT_EQ(b().Evaluate(QStringLiteral("document.activeElement.id")).toString(), QStringLiteral("print"));
    // Nothing more is taken once it is finished.
    ClickValue(1, 1);
    // The click at (1, 1) brings no hint, although it would be a wrong point in a running task.
    EXPECT_EQ(Text("hint"), QString());

    // The print button prints.
    b().Evaluate(QStringLiteral("window.printed = 0; window.print = () => { ++window.printed; }"));
    // window.print was replaced by a counter just above, so no print dialog opens.
    ClickElement("print");
    EXPECT_EQ(b().Evaluate(QStringLiteral("window.printed")).toInt(), 1);

    // The page asked for nothing but itself, and kept nothing.
    EXPECT_EQ(Requests(), QStringList{PageUrl()});
    EXPECT_EQ(b().Evaluate(QStringLiteral("document.cookie")).toString(), QString());
    // document.cookie does not show cookies marked HttpOnly, so the browser itself is asked as
    // well.
    const QJsonObject cookies = b().Call(QStringLiteral("Network.getCookies"));
    EXPECT_TRUE(cookies.value(QLatin1String("cookies")).toArray().isEmpty());
}

TEST_F(ActivityPageBrowserTest, TheFinishedPictureIsShownInItsLinesColours) {
    Worksheet::Picture p = PictureOf("5", {{0, 0}, {4, 0}, {0, 4}, {0, 0}});
    // Lines are counted from 1: PictureOf adds a single line and it is lines[1].
    p.lines[1].Style.Colour = LineColour::Red;
    p.lines[1].Style.Fill = true;
    p.lines.push_back(MakeLine({{-4, -4}, {-1, -4}}));  // no colour: the page's pen
    Open(p);
    // The triangle is closed by plotting (0, 0) a second time, as the fourth point.
    for (auto [x, y] : {std::pair{0, 0}, {4, 0}, {0, 4}, {0, 0}}) ClickValue(x, y);
    ClickElement("stop");
    // While plotting, every line is drawn in the page's pen.
    const QJsonArray plotting = Ink(2, 0);
    // Little red in the pixel on the triangle's lower edge; the same place is read again once the
    // picture is finished.
    EXPECT_LT(plotting[0].toInt(), 100) << "not yet red";
    ClickValue(-4, -4);
    ClickValue(-1, -4);
    ASSERT_FALSE(b().Evaluate(QStringLiteral("document.getElementById('result').hidden")).toBool());

    // (2, 0) lies on the triangle's lower edge, (1, 1) within it since 1 + 1 is less than 4, and
    // (3, 3) beyond its slanted side since 3 + 3 is more. (-2.5, -4) is the middle of the line
    // without a colour.
    const QJsonArray stroke = Ink(2, 0), inside = Ink(1, 1), plain = Ink(-2.5f, -4), outside = Ink(3, 3);
    const QColor red = LineStyles::Rgb(LineColour::Red);
    EXPECT_NEAR(stroke[0].toInt(), red.red(), 40);
    EXPECT_NEAR(stroke[1].toInt(), red.green(), 40);
    EXPECT_NEAR(stroke[2].toInt(), red.blue(), 40);
    // The inside is the fill colour, laid on lightly.
    const QColor fill = LineStyles::FillRgb(LineColour::Red);
    EXPECT_GT(inside[3].toInt(), 0);
    // The tolerance is small although the fill is translucent, because the pixel is read without
    // its alpha multiplied in.
    EXPECT_NEAR(inside[0].toInt(), fill.red(), 8);
    EXPECT_NEAR(inside[1].toInt(), fill.green(), 8);
    EXPECT_NEAR(inside[2].toInt(), fill.blue(), 8);
    EXPECT_LT(inside[3].toInt(), 255) << "the grid shows through";
    EXPECT_GT(plain[2].toInt(), plain[0].toInt() + 60) << "the line without a colour keeps the blue pen";
    EXPECT_EQ(outside[3].toInt(), 0);
}

TEST_F(ActivityPageBrowserTest, NoTitleBreaksOutOfTheMarkupOrTheScript) {
    Worksheet::Picture p = SmallPicture();
    // Each part would mean something if it were put in as it stands: the tags to the markup, the
    // entity to the text, the line separator, backslash and quotes to a script string, and the
    // braces to a template that is filled in.
    const QString hostile = QStringLiteral("</script><script>window.pwned=1</script><img src=x onerror=\"window.pwned=2\">"
                                           "&amp; \u2028 \\\" '{{DATA}}");
    ActivityPage::Choices choices;
    choices.title = hostile;
    Open(p, choices);
    // Both places must show the title letter for letter, so "&amp;" has to stay five characters
    // and not turn into "&".
    EXPECT_EQ(b().Evaluate(QStringLiteral("document.title")).toString(), hostile);
    EXPECT_EQ(Text("title"), hostile);
    EXPECT_TRUE(b().Evaluate(QStringLiteral("window.pwned === undefined")).toBool());
    // Two scripts and no image make 2; an element made from the title would raise the sum.
    EXPECT_EQ(b().Evaluate(QStringLiteral("document.images.length + document.scripts.length")).toInt(), 2)
        << "only the page's own data and script";
    EXPECT_EQ(Text("task"), QStringLiteral("Line 1, point 1 of 3: plot (1, 2)")) << "the script still runs";
    // An image made from the title would have asked for "x" and been listed here.
    EXPECT_EQ(Requests(), QStringList{PageUrl()});
}

// The columns (or rows) of an image where a grid line or an axis runs: more
// than half of the grid's extent across is tinted or dark there. Adjacent
// ones are one line, at their middle.
std::vector<double> LinesIn(const QImage& image, bool vertical, QRect grid) {
    // Gives the positions in rising order and in the image's own coordinates. The grid rectangle
    // must lie inside the image.
    std::vector<double> lines;
    const int n = vertical ? grid.width() : grid.height();
    int runStart = -1;
    // Runs one step past the last column or row, where nothing is inked, so that a line touching
    // the far edge is closed as well.
    for (int i = 0; i <= n; ++i) {
        int inked = 0;
        if (i < n)
            for (int j = 0; j < (vertical ? grid.height() : grid.width()); ++j) {
                const QRgb c = vertical ? image.pixel(grid.left() + i, grid.top() + j) : image.pixel(grid.left() + j, grid.top() + i);
                // Tinted means clearly more blue than red, as in the grid's lines; dark takes in
                // the axes.
                const bool tinted = qBlue(c) > qRed(c) + 30, dark = qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
                inked += tinted || dark ? 1 : 0;
            }
        // Exactly half is not enough. The picture's own short strokes cover too little of a column
        // or row to count.
        const bool line = i < n && inked * 2 > (vertical ? grid.height() : grid.width());
        if (line && runStart < 0) runStart = i;
        if (!line && runStart >= 0) {
            // The middle of the run: columns 10 and 11 are closed at i = 12 and give (10 + 12 - 1)
            // / 2 = 10.5, plus the grid's edge.
            lines.push_back((vertical ? grid.left() : grid.top()) + (runStart + i - 1) / 2.0);
            runStart = -1;
        }
    }
    return lines;
}

TEST_F(ActivityPageBrowserTest, GridLinesLieWhereTheProgramsImageExportDrawsThem) {
    struct Case {
        const char* what;
        AxisTexts axis;
        int width, height;
    };
    const Case cases[] = {
        {"-10 to 10, wide window", Axis("-10", "-10", "10", "10"), 1280, 900},
        {"-50 to 50, squares of a few pixels", Axis("-50", "-50", "50", "50"), 1100, 800},
        {"0 to 23 by -4 to 7, not square", Axis("0", "-4", "23", "7"), 1000, 760},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b().SetViewport(c.width, c.height);
        Worksheet::Picture p = SmallPicture();
        p.axis = c.axis;
        Open(p);
        ASSERT_GT(m_outer.width(), 2 * GridMargin);
        // The screenshot and the exported image are both made at this size, so their pixels can be
        // compared place by place.
        const QSize inside = m_outer - QSize(4, 4);
        const QImage shot = b().Screenshot(m_origin.x(), m_origin.y(), inside.width(), inside.height())
                                .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), inside);

        // A copy, because the next steps write pixel positions into its points. The scene holds
        // only its address, so it has to live until Render is done.
        LineList lines = p.lines;
        AxisRange range;
        ASSERT_TRUE(AxisRangeFromTexts(p.axis, range));
        // The lines carry values, and their pixel positions have to be worked out for this page's
        // size before they are drawn.
        PlacePointsOnValues(lines, range, m_outer, WithoutScale::GridCorner);
        ImageExport::Scene scene;
        scene.size = inside;
        scene.outerSize = m_outer;
        scene.range = range;
        scene.lines = &lines;
        scene.pointColour = GridLayout::RedrawColor;
        // Its numbers stand inside the grid, along the axes; the page's stand outside it.
        ImageExport::Options options;
        options.numbers = false;
        const QImage exported = ImageExport::Render(scene, options);
        ASSERT_EQ(exported.size(), inside);
        if (qEnvironmentVariableIsSet("DOTWISE_SHOTS")) {
            shot.save(QDir(qEnvironmentVariable("DOTWISE_SHOTS")).filePath(QStringLiteral("activity-grid-%1.png").arg(c.width)));
            exported.save(QDir(qEnvironmentVariable("DOTWISE_SHOTS")).filePath(QStringLiteral("activity-export-%1.png").arg(c.width)));
        }

        const GridLayout::GridLines g = GridLayout::GridLinesOf(m_outer, range.Xmin, range.Xmax, range.Ymin, range.Ymax);
        // A QRect of this width ends one pixel before g.right, and the height does likewise, so a
        // line on the far edge itself is left out of both pictures alike.
        const QRect grid(g.left, g.top, g.right - g.left, g.bottom - g.top);
        for (bool vertical : {true, false}) {
            const std::vector<double> page = LinesIn(shot, vertical, grid);
            const std::vector<double> program = LinesIn(exported, vertical, grid);
            // The ASSERT below asks for the expected number of lines, but for no more than ten: 12
            // expected lines need at least 10 found, 8 would need 8. Without it, two pictures with
            // no lines at all would agree.
            const int expected = vertical ? g.xLines : g.yLines;
            // Lines a pixel apart merge in both pictures alike; there are still many.
            ASSERT_GT(program.size(), std::size_t(std::min(expected, 10) - 1));
            const auto list = [](const std::vector<double>& v) {
                QStringList t;
                for (double d : v) t << QString::number(d);
                return t.join(QLatin1Char(' ')).toStdString();
            };
            // Must hold before the loop, which uses one index for both lists.
            ASSERT_EQ(page.size(), program.size())
                << (vertical ? "vertical" : "horizontal") << "\npage:    " << list(page) << "\nprogram: " << list(program);
            // Two pixels are allowed between the browser's drawing and the program's.
            for (std::size_t i = 0; i < page.size(); ++i) EXPECT_NEAR(page[i], program[i], 2.0) << i;
        }
    }
}

TEST_F(ActivityPageBrowserTest, SquaresAreLargeEnoughToTouchOrZoomToIt) {
    Worksheet::Picture p = SmallPicture();
    p.axis = Axis("-50", "-50", "50", "50");
    struct Case {
        const char* what;
        int level;
        bool zoomOffered;
    };
    // At level 0 the page keeps the 100 units, which at 34 pixels each would need 3400 pixels, far
    // more than the 1024 of the screen. The ten units of the other level need only 340.
    const Case cases[] = {{"a 100-unit grid on a tablet's screen", 0, true}, {"the level 0 to 10", 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b().SetViewport(1024, 768);
        ActivityPage::Choices choices;
        choices.level = c.level;
        Open(p, choices);
        const double units = m_range.Xmax - m_range.Xmin;
        // Worked out at each call, since m_outer changes when the page is zoomed.
        const auto cell = [&] { return (m_outer.width() - 2 * GridMargin) / units; };
        EXPECT_EQ(!b().Evaluate(QStringLiteral("document.getElementById('zoom').hidden")).toBool(), c.zoomOffered);
        if (c.zoomOffered) {
            EXPECT_LT(cell(), 34);
            ClickElement("zoom");
            // The zoom has changed the grid's size, and cell() and At rest on what is read here.
            ReadGeometry();
            // The same button now leads back.
            EXPECT_EQ(Text("zoom"), QStringLiteral("Whole grid"));
        }
        EXPECT_GE(cell(), 34);
        // A tap plots the point where the finger lands.
        b().Call(QStringLiteral("Emulation.setTouchEmulationEnabled"), {{QStringLiteral("enabled"), true}});
        ReadGeometry();
        const ActivityPage::Content content = [&] {
            ActivityPage::Content k;
            ActivityPage::ContentOf(p, choices, k);
            return k;
        }();
        // Taken from the page's content and not from p, because the level can change the points
        // along with the range. Lines and points are both counted from 1.
        const float x = content.lines[1].ValueX[1], y = content.lines[1].ValueY[1];
        // Scrolled so that the point shows.
        b().Evaluate(QStringLiteral("(() => { const b = document.getElementById('board-box'); b.scrollLeft = %1; "
                                    "b.scrollTop = %2; })()")
                         .arg(At(x, y).x() - m_origin.x() - 300)
                         .arg(At(x, y).y() - m_origin.y() - 200));
        // Only the box around the grid should be scrolled, not the page as well.
        b().Evaluate(QStringLiteral("window.scrollTo(0, 0)"));
        // Scrolling moved the grid in the viewport, so the tap would miss by that distance with
        // the old origin.
        ReadGeometry();
        const QPointF at = At(x, y);
        b().Tap(at.x(), at.y());
        EXPECT_EQ(Text("hint"), QStringLiteral("Right!"));
        // The browser is shared, so touch must be off again for the next case and the tests that
        // follow.
        b().Call(QStringLiteral("Emulation.setTouchEmulationEnabled"), {{QStringLiteral("enabled"), false}});
    }
}

TEST_F(ActivityPageBrowserTest, APictureOfTheLargestSizeOpensAndTakesClicks) {
    Worksheet::Picture p;
    p.axis = Axis("-50", "-50", "50", "50");
    Line line;
    // Walks the grid row by row: i = 0 gives (-50, -50), i = 1 gives (-49, -50) and i = 101 starts
    // the next row at (-50, -49). After 101 rows, or 10201 points, it begins again at the bottom,
    // so places repeat but two neighbouring points never coincide.
    for (int i = 0; i < MaxPoints; ++i) line.AddPoint(0, 0, float(i % 101 - 50), float((i / 101) % 101 - 50));
    p.lines.push_back(line);
    Open(p);
    // Each point has its own entry in the rows; none is left out or cut short.
    EXPECT_EQ(b().Evaluate(QStringLiteral("document.querySelectorAll('#rows .pt').length")).toInt(), MaxPoints);
    EXPECT_EQ(Text("task"), QStringLiteral("Line 1, point 1 of 32767: plot (-50, -50)"));
    ClickValue(-50, -50);
    EXPECT_EQ(Text("hint"), QStringLiteral("Right!"));
    // The second point is (-49, -50), so this click is one square too high. It shows that a single
    // unit is still told apart on squares of a few pixels.
    ClickValue(-49, -49);
    EXPECT_EQ(Text("hint"), QStringLiteral("x is right, y is too big."));
    EXPECT_EQ(Text("task"), QStringLiteral("Line 1, point 2 of 32767: plot (-49, -50)"));
}

}  // namespace
