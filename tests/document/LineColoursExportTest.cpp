// The lines' colours in the pictures made of the grid: the PNG at the grid's
// size holds the grid surface's pixels with Show Line Colours too, larger
// ones and the printout draw the same smooth, and the SVG has real fills
// and strokes, each line titled with its name. Without colours, nothing
// differs from a picture whose lines have none.
#include "document/ImageExport.h"

#include "core/DrawingMod.h"
#include "model/LineStyles.h"
#include "platform/Surface.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr QSize kOuter(544, 444);  // a 2-pixel border round a 540 x 440 picture
constexpr QSize kInner(540, 440);

// Line 1 a closed square from (100, 100) to (200, 200), brown, filled,
// named; line 2 a level segment, green, without a name; line 3 plain.
LineList Picture(bool styled) {
    LineList lines = EmptyLines();
    Line square;
    const float corners[][2] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}};
    for (const auto& c : corners) square.AddPoint(c[0], c[1], c[0], c[1]);
    Line level;
    level.AddPoint(300, 300, 1, 1);
    level.AddPoint(400, 300, 2, 1);
    Line plain;
    plain.AddPoint(450, 50, 3, 3);
    plain.AddPoint(500, 60, 4, 3);
    if (styled) {
        square.Style = Style(LineColour::Brown, true, "Left ear & <nose>");
        level.Style = Style(LineColour::Green, false, "");
    }
    lines.push_back(square);
    lines.push_back(level);
    lines.push_back(plain);
    return lines;
}

ImageExport::Scene SceneOf(const LineList& lines) {
    ImageExport::Scene s;
    s.size = kInner;
    s.outerSize = kOuter;
    s.lines = &lines;
    s.pointColour = DrawingMod::RedrawColor;
    s.background = QColor(240, 240, 240);
    return s;
}

// The grid surface's drawing with Show Line Colours ticked.
QImage SurfaceDrawing(const ImageExport::Scene& s) {
    Surface surface;
    surface.resize(kInner);
    surface.SetBackColor(s.background);
    surface.Cls();
    DrawingMod::DrawFills(surface, *s.lines);
    DrawingMod::DrawAxisGrid(surface, kOuter, s.range.Xmin, s.range.Xmax, s.range.Ymin, s.range.Ymax, true);
    DrawingMod::DrawLines(surface, *s.lines, s.pointColour, true);
    return surface.Image().copy();
}

QRgb Rgb(LineColour c) { return LineStyles::Rgb(c).rgb(); }
QRgb FillRgb(LineColour c) { return LineStyles::FillRgb(c).rgb(); }
const QRgb GridLine = QColor(192, 192, 255).rgb();

// Within a few steps of each component (a smooth drawing's edges).
bool Near(QRgb a, QRgb b, int by = 6) {
    return std::abs(qRed(a) - qRed(b)) <= by && std::abs(qGreen(a) - qGreen(b)) <= by &&
           std::abs(qBlue(a) - qBlue(b)) <= by;
}

// Places in grid surface pixels: on the square's top edge between points,
// inside it between grid lines, on a grid line inside it, on the green
// segment, on the plain line.
const QPoint OnEdge(150, 100), Inside(153, 155), GridInside(151, 155), OnGreen(350, 300), OnPlain(475, 55);

}  // namespace

TEST(LineColoursExport, AtTheGridsSizeThePngHoldsTheColouredGridsPixels) {
    const LineList styled = Picture(true), plain = Picture(false);
    ImageExport::Options colours;
    colours.colours = true;
    const QImage png = ImageExport::Render(SceneOf(styled), colours);
    EXPECT_EQ(png, SurfaceDrawing(SceneOf(styled)));
    EXPECT_EQ(png.pixel(OnEdge), Rgb(LineColour::Brown));
    EXPECT_EQ(png.pixel(Inside), FillRgb(LineColour::Brown));
    EXPECT_EQ(png.pixel(GridInside), GridLine) << "the grid lines lie over the fill";
    EXPECT_EQ(png.pixel(OnGreen), Rgb(LineColour::Green));
    EXPECT_EQ(png.pixel(OnPlain), DrawingMod::RedrawColor.rgb());

    // Without colours the picture is the one of lines without any.
    EXPECT_EQ(ImageExport::Render(SceneOf(styled), {}), ImageExport::Render(SceneOf(plain), {}));
    // A square no longer closed has no inside.
    LineList open = styled;
    open[1].ValueX[5] = 101;
    EXPECT_EQ(ImageExport::Render(SceneOf(open), colours).pixel(Inside), QColor(240, 240, 240).rgb());
}

TEST(LineColoursExport, LargerPicturesAndThePrintoutDrawTheColoursSmooth) {
    const LineList styled = Picture(true);
    for (const double scale : {2.0, 3.5}) {
        SCOPED_TRACE(scale);
        ImageExport::Options o;
        o.colours = true;
        o.scale = scale;
        const QImage png = ImageExport::Render(SceneOf(styled), o);
        const auto at = [&](QPoint p) { return png.pixel(int((p.x() + 0.5) * scale), int((p.y() + 0.5) * scale)); };
        EXPECT_TRUE(Near(at(OnEdge), Rgb(LineColour::Brown)));
        EXPECT_TRUE(Near(at(Inside), FillRgb(LineColour::Brown)));
        EXPECT_TRUE(Near(at(GridInside), GridLine, 12));
        EXPECT_TRUE(Near(at(OnGreen), Rgb(LineColour::Green)));
        EXPECT_TRUE(Near(at(OnPlain), DrawingMod::RedrawColor.rgb()));

        // The printout's painting, on a page of another scale.
        QImage page(png.size(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        p.scale(scale, scale);
        ImageExport::Paint(p, SceneOf(styled), o, QRectF(QPointF(0, 0), QSizeF(kInner)));
        p.end();
        const auto onPage = [&](QPoint q) { return page.pixel(int((q.x() + 0.5) * scale), int((q.y() + 0.5) * scale)); };
        EXPECT_TRUE(Near(onPage(OnEdge), Rgb(LineColour::Brown)));
        EXPECT_TRUE(Near(onPage(Inside), FillRgb(LineColour::Brown)));
        EXPECT_TRUE(Near(onPage(OnGreen), Rgb(LineColour::Green)));
    }
}

TEST(LineColoursExport, TheSvgHasRealFillsAndStrokesAndEachLinesNameAsItsTitle) {
    const LineList styled = Picture(true), plain = Picture(false);
    ImageExport::Options colours;
    colours.colours = true;
    const QByteArray svg = ImageExport::SvgBytes(SceneOf(styled), colours, QStringLiteral("owl"));
    const QString brown = LineStyles::Rgb(LineColour::Brown).name(), lightBrown = LineStyles::FillRgb(LineColour::Brown).name();
    EXPECT_TRUE(svg.contains("<title>owl</title>"));
    // The fill, titled, before the grid's lines; the strokes after them.
    const qsizetype fill = svg.indexOf("<polygon class=\"fill\" points=\"100.50,100.50 200.50,100.50 200.50,200.50 "
                                       "100.50,200.50 100.50,100.50\" fill=\"" + lightBrown.toLatin1() + "\"");
    ASSERT_GE(fill, 0) << svg.toStdString();
    EXPECT_EQ(svg.mid(fill).indexOf("<title>Left ear &amp; &lt;nose&gt;</title>"), svg.mid(fill).indexOf("<title>"));
    const qsizetype firstLine = svg.indexOf("<g class=\"line\" stroke=\"" + brown.toLatin1() + "\"");
    ASSERT_GT(firstLine, fill);
    EXPECT_GT(firstLine, svg.lastIndexOf("192"));  // the grid's colour comes before
    EXPECT_TRUE(svg.mid(firstLine).startsWith("<g class=\"line\" stroke=\"" + brown.toLatin1() +
                                              "\" stroke-width=\"1\" fill=\"#00ff00\"><title>Left ear &amp; &lt;nose&gt;</title>"));
    EXPECT_TRUE(svg.contains("stroke=\"" + LineStyles::Rgb(LineColour::Green).name().toLatin1() +
                             "\" stroke-width=\"1\" fill=\"#00ff00\"><title>Line 2</title>"));
    EXPECT_TRUE(svg.contains("stroke=\"" + DrawingMod::RedrawColor.name().toLatin1() +
                             "\" stroke-width=\"1\" fill=\"#00ff00\"><title>Line 3</title>"));
    EXPECT_EQ(svg.count("<ellipse"), 9);
    EXPECT_EQ(svg.count("<line "), 4 + 1 + 1);

    // Drawn by an SVG renderer: the fill under the grid line, the strokes.
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage drawn(kInner, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter p(&drawn);
    renderer.render(&p);
    p.end();
    EXPECT_TRUE(Near(drawn.pixel(Inside), FillRgb(LineColour::Brown)));
    EXPECT_TRUE(Near(drawn.pixel(GridInside), GridLine, 12));
    EXPECT_TRUE(Near(drawn.pixel(OnEdge), Rgb(LineColour::Brown), 12));
    EXPECT_TRUE(Near(drawn.pixel(OnGreen), Rgb(LineColour::Green), 12));
    EXPECT_TRUE(Near(drawn.pixel(5, 5), QColor(240, 240, 240).rgb(), 2)) << "the background";

    // Without colours the file is the one of lines without any.
    EXPECT_EQ(ImageExport::SvgBytes(SceneOf(styled), {}, QStringLiteral("owl")),
              ImageExport::SvgBytes(SceneOf(plain), {}, QStringLiteral("owl")));
    // A transparent drawing has no background.
    colours.transparent = true;
    EXPECT_FALSE(ImageExport::SvgBytes(SceneOf(styled), colours, QString()).contains("<rect x=\"0\" y=\"0\""));
}

// Points drawn after the first ones (a line plotted after Redraw
// Coordinates) are in the later colour, with their segments; a line with a
// colour of its own keeps it while colours are shown.
TEST(LineColoursExport, PointsAfterTheFirstOnesAreInTheLaterColour) {
    const LineList lines = Picture(true);
    ImageExport::Scene scene = SceneOf(lines);
    // The square's five points and the green segment's first in blue.
    scene.firstPoints = 6;
    scene.laterColour = DrawingMod::PlotColor;
    const QRgb blue = DrawingMod::RedrawColor.rgb(), red = DrawingMod::PlotColor.rgb();
    const struct {
        bool colours;
        QRgb edge, green, plain;
    } cases[] = {{false, blue, red, red}, {true, Rgb(LineColour::Brown), Rgb(LineColour::Green), red}};
    for (const auto& c : cases) {
        for (const double scale : {1.0, 4.0}) {
            SCOPED_TRACE(testing::Message() << c.colours << " " << scale);
            ImageExport::Options options;
            options.colours = c.colours;
            options.scale = scale;
            const QImage png = ImageExport::Render(scene, options);
            const auto at = [&](QPoint p) {
                const int h = int(scale) / 2;
                return png.pixel(p.x() * int(scale) + h, p.y() * int(scale) + h);
            };
            EXPECT_TRUE(Near(at(OnEdge), c.edge)) << std::hex << at(OnEdge);
            EXPECT_TRUE(Near(at(OnGreen), c.green)) << std::hex << at(OnGreen);
            EXPECT_TRUE(Near(at(OnPlain), c.plain)) << std::hex << at(OnPlain);
        }
    }
    // Without a number of first points every line is in the scene's colour.
    scene.firstPoints = -1;
    const QImage all = ImageExport::Render(scene, ImageExport::Options{});
    EXPECT_EQ(all.pixel(OnPlain), blue);
    EXPECT_EQ(all.pixel(OnGreen), blue);
}
