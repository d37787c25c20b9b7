// Dots from the picture, without windows: pictures drawn here are traced and
// placed on the grid, and the lines are checked against the shapes drawn.
#include "model/CoordinateMapping.h"
#include "model/NumberText.h"
#include "picture/HandOver.h"
#include "picture/mdlFilter.h"
#include "picture/mdlTrace.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

using namespace mdlTrace;

namespace {

const QColor Black(0, 0, 0);
const QColor MarkGrey(215, 215, 215);  // what Line Draw and Edge Draw leave

// The painter runs with its default hints, so no antialiasing is switched on and shape edges stay
// hard: a pixel has either the ground colour or a colour that was drawn, and no in-between shades
// blur where a mark ends.
QImage Picture(int w, int h, const std::function<void(QPainter&)>& draw, QColor back = Qt::white) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(back);
    QPainter p(&img);
    draw(p);
    return img;
}

// Without a pen the ellipse is only its fill; a stroke would add half its width to the radius the
// tests measure against. The tests that need a closer circle than the painter gives use ExactDisc
// instead.
void FillCircle(QPainter& p, QPointF centre, double radius, QColor c = Black) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, radius, radius);
}

// A disc of exactly the given radius: every pixel whose centre lies in it.
// (The painter's aliased ellipse strays by up to two pixels.)
void ExactDisc(QImage& img, QPointF centre, double radius, QColor c = Black) {
    // The half pixel moves from a pixel's index to its centre. For centre (200, 200) and radius
    // 100, pixel (199, 100) has its centre at (199.5, 100.5), 99.5 away, and is filled; the one
    // above it is 100.5 away and is not. The topmost row is therefore 100, with its centre at y =
    // 100.5.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= radius) img.setPixelColor(x, y, c);
}

void FillSquare(QPainter& p, QRect r, QColor c = Black) { p.fillRect(r, c); }

// The fields not set here keep the defaults of TraceOptions; a test that needs another shape,
// source, unit or size limit changes the returned copy before tracing.
TraceOptions Options(int points, bool smooth = true) {
    TraceOptions o;
    o.points = points;
    o.smooth = smooth;
    return o;
}

double Radius(QPointF q, QPointF centre) { return std::hypot(q.x() - centre.x(), q.y() - centre.y()); }

// Distance from q to the segment a-b.
double ToSegment(QPointF q, QPointF a, QPointF b) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double l2 = dx * dx + dy * dy;
    // t is how far along a-b the foot of the perpendicular from q lies, 0 at a and 1 at b. When a
    // and b coincide l2 is 0, and t = 0 avoids the division and makes the result the distance to
    // that point.
    double t = l2 > 0 ? ((q.x() - a.x()) * dx + (q.y() - a.y()) * dy) / l2 : 0;
    // Past an end of the segment the nearest point is that end. For a = (0, 0), b = (10, 0) and q
    // = (14, 3), t is 1.4 and becomes 1, so the distance is hypot(4, 3) = 5 and not the 3 to the
    // endless line.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(q.x() - (a.x() + t * dx), q.y() - (a.y() + t * dy));
}

// The smallest distance to any side. With closed set, the side from the last point back to the
// first counts too, and the path must then have at least one point. An open path of fewer than two
// points has no side and gives 1e300, which fails every upper limit checked here.
double ToPath(QPointF q, const std::vector<QPointF>& path, bool closed) {
    double best = 1e300;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) best = std::min(best, ToSegment(q, path[i], path[i + 1]));
    if (closed) best = std::min(best, ToSegment(q, path.back(), path.front()));
    return best;
}

// The start values lie beyond any picture coordinate, so the first point replaces all four.
// Without points the rectangle stays inside out and is near no real one.
QRectF Bounds(const std::vector<QPointF>& p) {
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
    for (const QPointF& q : p) {
        l = std::min(l, q.x());
        t = std::min(t, q.y());
        r = std::max(r, q.x());
        b = std::max(b, q.y());
    }
    return QRectF(QPointF(l, t), QPointF(r, b));
}

// Each of the four sides has to agree within the slack, so a shape of the right size in the wrong
// place does not pass.
bool Near(const QRectF& a, const QRectF& b, double slack) {
    return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack &&
           std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
}

int TotalPoints(const std::vector<Polyline>& lines) {
    int n = 0;
    for (const Polyline& l : lines) n += int(l.points.size());
    return n;
}

// The points of a grid line as pixel positions.
std::vector<QPointF> Pixels(const Line& line) {
    // The arrays of a Line are read from index 1 to Count(), and index 0 holds no point. That is
    // why the tests take [1] as the first point and back() as the last.
    std::vector<QPointF> p;
    for (int i = 1; i <= line.Count(); ++i) p.emplace_back(line.PixelX[std::size_t(i)], line.PixelY[std::size_t(i)]);
    return p;
}

// A grid surface of 540 x 440 with the axis -50..50 (5 and 4 pixels a unit)
// and the picture at 1 : 1 with its top-left corner at (box.left, box.top).
GridPlacement Placement(const QImage& picture, QPointF at = {20, 20}, int16_t tolerance = 2) {
    // Box and traced size are equal, so a traced point moves only by the box's corner: with the
    // default place, picture x = 30 lands on grid x = 50. The axis begins 20 pixels in from the
    // surface's edge, which leaves 500 x 400 pixels for 100 x 100 units.
    GridPlacement g;
    g.box = QRectF(at, QSizeF(picture.size()));
    g.traced = QSizeF(picture.size());
    g.surfaceOuter = QSize(540, 440);
    g.tolerance = tolerance;
    return g;
}

}  // namespace

// ---- Tracing ---------------------------------------------------------------

TEST(mdlTrace, AFilledCircleGivesOneClosedLineOnTheCircleWithAsManyPointsAsAsked) {
    const QPointF centre(200, 200);
    QImage circle = Picture(400, 400, [](QPainter&) {});
    ExactDisc(circle, centre, 100);
    for (const bool smooth : {false, true})
        for (const int asked : {10, 40, 150, 600}) {
            SCOPED_TRACE(testing::Message() << asked << " points, smooth " << smooth);
            TraceOptions o = Options(asked, smooth);
            o.shortest = 0;  // 600 points lie closer than the default shortest segment
            const std::vector<Polyline> lines = TracePicture(circle, o);
            ASSERT_EQ(lines.size(), 1u);
            const Polyline& l = lines[0];
            EXPECT_TRUE(l.closed);
            // The count may miss the asked number by a tenth, in whole numbers: by 1 for 10
            // points, by 15 for 150 and by 60 for 600.
            EXPECT_LE(std::abs(int(l.points.size()) - asked), asked / 10);
            for (const QPointF& q : l.points) EXPECT_NEAR(Radius(q, centre), 100, 1.5) << q.x() << "," << q.y();
            // From the top, clockwise on the screen: the next point lies to the right.
            EXPECT_NEAR(l.points[0].y(), 100.5, 1.0);
            EXPECT_GT(l.points[1].x(), l.points[0].x());
            if (asked >= 40) {
                // The points spread evenly round the circle.
                const double step = 2 * M_PI * 100 / double(l.points.size());
                // The remainder brings the last point back to the first, so the closing gap is
                // held to the same limit. With 150 points the even step is 628 / 150 = 4.2 pixels,
                // and no gap may reach 9.2.
                for (std::size_t i = 0; i < l.points.size(); ++i)
                    EXPECT_LT(Radius(l.points[i], l.points[(i + 1) % l.points.size()]), 2.2 * step);
            }
        }
}

TEST(mdlTrace, ASquareGivesItsFourCornersWithFewPoints) {
    const QImage square = Picture(400, 400, [](QPainter& p) { FillSquare(p, QRect(100, 100, 200, 200)); });
    // The square fills pixels 100 to 299 both ways. The corners expected are the centres of its
    // corner pixels, hence 100.5 and 299.5 and not 100 and 300.
    const QPointF corners[4] = {{100.5, 100.5}, {299.5, 100.5}, {299.5, 299.5}, {100.5, 299.5}};
    for (const bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smoothed" : "not smoothed");
        const std::vector<Polyline> lines = TracePicture(square, Options(10, smooth));
        ASSERT_EQ(lines.size(), 1u);
        const std::vector<QPointF>& p = lines[0].points;
        // Each corner is a point, in the order top-left, top-right, bottom-right, bottom-left.
        int last = -1;
        // For each corner the highest matching index is kept, and the indices must rise from
        // corner to corner. This proves the clockwise order, and also that the line does not end
        // near its first corner: such a last point would be taken for the top-left corner and
        // leave no higher index for the next one.
        for (const QPointF& c : corners) {
            int found = -1;
            for (std::size_t i = 0; i < p.size(); ++i)
                if (Radius(p[i], c) <= 2.0) found = int(i);
            ASSERT_GE(found, 0) << "corner " << c.x() << "," << c.y();
            EXPECT_GT(found, last);
            last = found;
        }
        EXPECT_LE(Radius(p[0], corners[0]), 2.0);  // it starts at the top-left corner
        // The other points lie on the sides.
        for (const QPointF& q : p) EXPECT_LT(ToPath(q, {corners, corners + 4}, true), 1.0);
    }
}

TEST(mdlTrace, AHouseDrawingGivesItsOutlineAndItsDoorAsSeparateLines) {
    // The house as Line Draw leaves it: light grey strokes 4 pixels wide.
    const std::vector<QPointF> outline = {{90, 200}, {200, 100}, {310, 200}, {300, 200},
                                          {300, 380}, {100, 380}, {100, 200}};
    const QImage house = Picture(400, 440, [](QPainter& p) {
        p.setPen(QPen(MarkGrey, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // Only the strokes are marked; with a brush the walls and the door would run together into
        // one filled shape without inner borders.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(100, 200, 200, 180));
        p.drawPolygon(QPolygonF({QPointF(90, 200), QPointF(200, 100), QPointF(310, 200)}));
        p.drawRect(QRectF(180, 300, 40, 80));  // the door stands on the bottom line
    });
    const std::vector<Polyline> lines = TracePicture(house, Options(150));
    const Polyline* outer = nullptr;
    const Polyline* door = nullptr;
    for (const Polyline& l : lines) {
        const QRectF b = Bounds(l.points);
        // The drawn corners are (90, 100) and (310, 380). The outer border lies half a stroke, 2
        // pixels, outside them and farther out at the sharp eaves, where the mitre draws a tip;
        // the slack of 6 takes that in.
        if (Near(b, QRectF(QPointF(87, 97), QPointF(313, 383)), 6)) outer = &l;
        // The door is found by the border inside its strokes: 180 to 220 less 2 pixels on each
        // side gives 182 to 218, and 300 to 380 gives 302 to 378. The wall's inner border is far
        // larger and cannot match.
        if (Near(b, QRectF(QPointF(182, 302), QPointF(218, 378)), 3)) door = &l;
    }
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(door, nullptr);
    EXPECT_NE(outer, door);
    EXPECT_TRUE(outer->closed);
    EXPECT_TRUE(door->closed);
    for (const QPointF& q : outer->points) EXPECT_LT(ToPath(q, outline, true), 4.5) << q.x() << "," << q.y();
    for (const QPointF& q : door->points)
        EXPECT_LT(ToPath(q, {{182, 302}, {218, 302}, {218, 378}, {182, 378}}, true), 2.0) << q.x() << "," << q.y();
}

TEST(mdlTrace, CentreLinesFollowTheMiddleOfThinStrokes) {
    // A straight stroke, a ring and the house's strokes, 5 pixels wide.
    const QImage stroke = Picture(400, 200, [](QPainter& p) {
        // Flat caps end the stroke at x = 50 and 350 exactly, where square ones would add 2.5
        // pixels. Around y = 100.5 a width of 5 covers rows 98 to 102, so the middle row is 100
        // and its centre is again 100.5.
        p.setPen(QPen(Black, 5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(50, 100.5), QPointF(350, 100.5));
    });
    TraceOptions o = Options(40, false);
    o.shape = Shape::Centre;
    std::vector<Polyline> lines = TracePicture(stroke, o);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].closed);
    // Same height at both ends: it starts at the left one.
    EXPECT_NEAR(lines[0].points.front().x(), 50, 4);
    EXPECT_NEAR(lines[0].points.back().x(), 350, 4);
    for (const QPointF& q : lines[0].points) EXPECT_NEAR(q.y(), 100.5, 1.0);

    const QPointF centre(150, 150);
    const QImage ring = Picture(300, 300, [&](QPainter& p) {
        p.setPen(QPen(Black, 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 80, 80);
    });
    // The options of the straight stroke are used again: centre line, 40 points, not smoothed. The
    // ring has two borders, near radius 77.5 and 82.5, but one middle, so a single closed line at
    // 80 is expected.
    lines = TracePicture(ring, o);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].closed);
    EXPECT_LE(std::abs(int(lines[0].points.size()) - 40), 4);
    for (const QPointF& q : lines[0].points) EXPECT_NEAR(Radius(q, centre), 80, 1.5);

    // The nine strokes are the four walls, the two roof slopes and three sides of the door, whose
    // foot is already part of the bottom wall. The list serves both to draw the picture and to
    // measure the result, so the two cannot drift apart.
    const std::vector<std::pair<QPointF, QPointF>> strokes = {
        {{100, 200}, {300, 200}}, {{300, 200}, {300, 380}}, {{300, 380}, {100, 380}}, {{100, 380}, {100, 200}},
        {{90, 200}, {200, 100}},  {{200, 100}, {310, 200}}, {{180, 300}, {220, 300}}, {{180, 300}, {180, 380}},
        {{220, 300}, {220, 380}}};
    const QImage house = Picture(400, 440, [&](QPainter& p) {
        p.setPen(QPen(MarkGrey, 5, Qt::SolidLine, Qt::SquareCap));
        for (const auto& s : strokes) p.drawLine(s.first, s.second);
    });
    o.points = 150;
    lines = TracePicture(house, o);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 6u);  // strokes are followed through their crossings
    double covered = 0;
    for (const Polyline& l : lines) {
        for (const QPointF& q : l.points) {
            double best = 1e300;
            for (const auto& s : strokes) best = std::min(best, ToSegment(q, s.first, s.second));
            // Half a stroke is 2.5 pixels, so a point within 3 of the nearest middle line is on
            // the stroke or just beside it.
            EXPECT_LT(best, 3.0) << q.x() << "," << q.y();
        }
        // The side that closes a closed line is not added. The sum can only come out shorter for
        // it, which makes the check below stricter.
        for (std::size_t i = 1; i < l.points.size(); ++i) covered += Radius(l.points[i], l.points[i - 1]);
    }
    double drawn = 0;
    for (const auto& s : strokes) drawn += Radius(s.first, s.second);
    // Nearness alone would also pass if whole strokes were missing, so the length is checked as
    // well. The strokes measure 760 for the walls, 297 for the roof and 200 for the door, 1257
    // together, and the lines must run for more than 1131.
    EXPECT_GT(covered, 0.9 * drawn);
}

TEST(mdlTrace, EdgesOfAPhotoGiveTheOutlineOfItsShape) {
    // A photo handed over as it is: a mid-grey disc on a lighter ground; and
    // the same photo four times the size, shown on the grid at a quarter.
    struct Case {
        const char* name;
        int threshold;
        Shape shape;
        int scale;
        bool found;
    };
    // Disc and ground differ by 110 in red, 90 in green and 70 in blue. A threshold of 20 lies
    // well below that and 255 above it, so only that one case expects no line.
    const Case cases[] = {{"automatic outline", AutomaticThreshold, Shape::Outline, 1, true},
                          {"threshold 20 outline", 20, Shape::Outline, 1, true},
                          {"automatic centre", AutomaticThreshold, Shape::Centre, 1, true},
                          {"threshold above the contrast", 255, Shape::Outline, 1, false},
                          {"large photo, automatic outline", AutomaticThreshold, Shape::Outline, 4, true},
                          {"large photo, threshold 20 centre", 20, Shape::Centre, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF centre(160.0 * c.scale, 120.0 * c.scale);
        const QImage photo = Picture(
            320 * c.scale, 240 * c.scale, [&](QPainter& p) { FillCircle(p, centre, 80.0 * c.scale, QColor(90, 100, 110)); },
            QColor(200, 190, 180));
        TraceOptions o = Options(60);
        o.source = Source::Edges;
        o.threshold = c.threshold;
        o.shape = c.shape;
        // The unit is the number of picture pixels to one grid pixel. At scale 4 the photo is 1280
        // x 960 and shows as 320 x 240, so the sizes in the options mean the same on the grid in
        // both scales.
        o.unit = c.scale;
        const std::vector<Polyline> lines = TracePicture(photo, o);
        if (!c.found) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // An edge has a lighter and a darker side; the disc must still give one line and not one
        // for each side.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].closed);
        EXPECT_LE(std::abs(int(lines[0].points.size()) - 60), 6);
        // The allowance grows with the picture: 80 within 3 at scale 1, 320 within 12 at scale 4,
        // which is the same 3 pixels on the grid.
        for (const QPointF& q : lines[0].points) EXPECT_NEAR(Radius(q, centre), 80.0 * c.scale, 3.0 * c.scale);
    }
}

TEST(mdlTrace, SmallPartsAndHolesBelowTheSmallestSizeAreLeftOut) {
    // A large disc with a small hole, and a small disc beside it.
    const QImage picture = Picture(400, 300, [](QPainter& p) {
        FillCircle(p, {150, 150}, 100);
        FillCircle(p, {150, 150}, 4, Qt::white);
        FillCircle(p, {330, 60}, 5);
    });
    struct Case {
        double smallest;
        std::size_t lines;
    };
    // The three lines are the large disc, its hole and the small disc. The hole is about 8 pixels
    // across and the small disc about 10. A smallest size of 6 keeps both although their radii are
    // 4 and 5, so the limit is not a radius; 12 drops both and leaves the large disc alone.
    for (const Case c : {Case{0, 3}, Case{6, 3}, Case{12, 1}}) {
        SCOPED_TRACE(c.smallest);
        TraceOptions o = Options(100);
        o.smallest = c.smallest;
        EXPECT_EQ(TracePicture(picture, o).size(), c.lines);
    }
}

TEST(mdlTrace, NothingToTraceGivesNoLines) {
    const QImage white = Picture(300, 200, [](QPainter&) {});
    // The dark and the grey picture are marked all over. Their only border is the picture's frame,
    // which must not come back as a line.
    const QImage dark = Picture(300, 200, [](QPainter&) {}, Black);
    const QImage grey = Picture(300, 200, [](QPainter&) {}, MarkGrey);
    for (const Shape shape : {Shape::Outline, Shape::Centre}) {
        TraceOptions o = Options(150);
        o.shape = shape;
        EXPECT_TRUE(TracePicture(QImage(), o).empty());
        EXPECT_TRUE(TracePicture(white, o).empty());
        EXPECT_TRUE(TracePicture(dark, o).empty());
        EXPECT_TRUE(TracePicture(grey, o).empty());
        // The shape is kept and only the source changes: an even picture has no edges, whatever
        // its colour.
        o.source = Source::Edges;
        EXPECT_TRUE(TracePicture(white, o).empty());
        EXPECT_TRUE(TracePicture(dark, o).empty());
    }
}

TEST(mdlTrace, ADarkPictureGivesTheOutlinesOfItsLightShapes) {
    // Every pixel marked but a light disc: the frame is no shape, the disc is.
    const QImage picture = Picture(
        300, 300, [](QPainter& p) { FillCircle(p, {150, 150}, 60, Qt::white); }, MarkGrey);
    const std::vector<Polyline> lines = TracePicture(picture, Options(50));
    // The one line is the border of the hole in the marked ground. A line round the frame would
    // make it two.
    ASSERT_EQ(lines.size(), 1u);
    for (const QPointF& q : lines[0].points) EXPECT_NEAR(Radius(q, {150, 150}), 60, 2.0);
}

TEST(mdlTrace, HundredsOfThousandsOfSpecksGiveABoundedResult) {
    // 1500 x 1000 with every other pixel of every other row marked: 375000 specks.
    QImage specks(1500, 1000, QImage::Format_RGB32);
    specks.fill(Qt::white);
    for (int y = 0; y < specks.height(); y += 2) {
        QRgb* row = reinterpret_cast<QRgb*>(specks.scanLine(y));
        // Steps of 2 both ways give 750 x 500 marks, none touching another even at a corner, so
        // each is a part of its own. Writing whole QRgb values into the row relies on the 32-bit
        // format chosen above.
        for (int x = 0; x < specks.width(); x += 2) row[x] = mdlFilter::MarkColour;
    }
    for (const Shape shape : {Shape::Outline, Shape::Centre}) {
        SCOPED_TRACE(shape == Shape::Outline ? "outline" : "centre");
        TraceOptions o = Options(150);
        o.shape = shape;
        EXPECT_TRUE(TracePicture(specks, o).empty());  // the default smallest part drops them all
        o.smallest = 0;
        const std::vector<Polyline> kept = TracePicture(specks, o);
        EXPECT_LE(TotalPoints(kept), 150);
        // 150 points are enough for 75 lines of two points, the fewest that make a line.
        EXPECT_LE(kept.size(), 75u);
    }
}

TEST(mdlTrace, ThePointsAreSharedByTheLinesByTheirLength) {
    // Two circles, one three times the other's size.
    const QImage picture = Picture(500, 300, [](QPainter& p) {
        FillCircle(p, {130, 150}, 120);
        FillCircle(p, {400, 150}, 40);
    });
    const std::vector<Polyline> lines = TracePicture(picture, Options(200));
    ASSERT_EQ(lines.size(), 2u);
    const int a = int(lines[0].points.size()), b = int(lines[1].points.size());
    EXPECT_LE(std::abs(a + b - 200), 20);
    // The outlines are 2 pi x 120 = 754 and 2 pi x 40 = 251 pixels, so 200 points divide into
    // about 150 and 50. Larger over smaller keeps the check free of the order of the lines.
    const double ratio = double(std::max(a, b)) / std::min(a, b);
    EXPECT_NEAR(ratio, 3.0, 0.5);
}

TEST(mdlTrace, NoSegmentIsShorterThanTheShortestSegment) {
    const QImage circle = Picture(400, 400, [](QPainter& p) { FillCircle(p, {200, 200}, 100); });
    TraceOptions o = Options(600);
    o.shortest = 8;
    const std::vector<Polyline> lines = TracePicture(circle, o);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<QPointF>& p = lines[0].points;
    // The shortest segment wins over the number asked: 628 / 8 = 78.5, so fewer than 79.5 points
    // may come back although 600 were asked for.
    EXPECT_LT(p.size(), 2 * M_PI * 100 / 8 + 1);
    // The remainder includes the closing side. The tiny allowance is only for rounding in the
    // distance.
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_GE(Radius(p[i], p[(i + 1) % p.size()]), 8.0 - 1e-9);
}

TEST(mdlTrace, AReducedMaskGivesTheSameDraftAsTheFullPicture) {
    // The preview traces a quarter-size copy with the unit set to match.
    const QImage picture = Picture(1600, 1200, [](QPainter& p) {
        FillCircle(p, {500, 600}, 300);
        FillSquare(p, QRect(1000, 300, 400, 400));
    });
    TraceOptions full = Options(100);
    full.unit = 2;  // shown at half size on the grid
    TraceOptions reduced = full;
    // The copy is a quarter of the picture's width, so its unit is a quarter as well: 1600 pixels
    // at unit 2 and 400 at unit 0.5 both show 800 grid pixels. Were the unit left at 2, the limits
    // would act four times as strongly on the copy.
    reduced.unit = 0.5;
    const std::vector<Polyline> a = TracePicture(picture, full);
    // The pixels are marked at full size and the mask is reduced afterwards, so the marking still
    // sees the picture's own colours and not averaged ones.
    const std::vector<Polyline> b = TraceMask(ReduceMask(MarkedPixels(picture, reduced), QSize(400, 300)), reduced);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const QRectF fa = Bounds(a[i].points);
        const QRectF fb = Bounds(b[i].points);
        // The copy's bounds are brought back to full size by 4; the slack of 8 is two pixels of
        // the copy. Comparing by index also requires both traces to list their lines in the same
        // order.
        EXPECT_TRUE(Near(fa, QRectF(fb.topLeft() * 4, fb.bottomRight() * 4), 8)) << i;
        EXPECT_LE(std::abs(int(a[i].points.size()) - int(b[i].points.size())), 10);  // 10 % of the points asked
    }
}

// ---- Placing on the grid -------------------------------------------------------

TEST(mdlTrace, TwoShapesGiveTwoLinesTheLongerOutlineFirst) {
    struct Case {
        const char* name;
        QPoint square, circle;
    };
    // The square comes first in the result in every case, whether it lies left or right of the
    // circle or below it, so the order follows the length and not the place.
    const Case cases[] = {{"square left", {30, 100}, {380, 200}},
                          {"square right", {250, 120}, {120, 150}},
                          {"circle above", {150, 200}, {250, 60}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = Picture(480, 400, [&](QPainter& p) {
            FillSquare(p, QRect(c.square, QSize(160, 160)));  // outline 640
            FillCircle(p, c.circle, 45);                       // outline 283
        });
        const GridLines g = PlaceOnGrid(TracePicture(picture, Options(60)), Placement(picture));
        ASSERT_EQ(g.lines.size(), 2u);
        const QRectF first = Bounds(Pixels(g.lines[0]));
        // At tolerance 2 values snap to whole units, 5 pixels across, so each side can move by up
        // to 2.5 pixels.
        EXPECT_NEAR(first.width(), 160, 4);
        EXPECT_NEAR(first.left(), 20 + c.square.x(), 4);
        for (const Line& l : g.lines) {
            // Closed: back on the first point.
            EXPECT_EQ(l.ValueX[1], l.ValueX.back());
            EXPECT_EQ(l.ValueY[1], l.ValueY.back());
        }
    }
}

TEST(mdlTrace, APictureScaledOntoTheGridMapsToTheValuesOfClicksWhereItShows) {
    // A 1600 x 1200 drawing on a 640 x 480 grid surface is handed over at 80 %:
    // 512 x 384 at (64, 48), 0.32 grid pixels a picture pixel.
    const QImage picture = Picture(1600, 1200, [](QPainter& p) { FillSquare(p, QRect(500, 300, 400, 400)); });
    const HandOver::Place place = HandOver::Geometry(1600, 1200, 640, 480);
    ASSERT_TRUE(place.scaled);
    GridPlacement g;
    g.box = QRectF(place.left, place.top, place.width, place.height);
    g.traced = QSizeF(picture.size());
    g.surfaceOuter = QSize(640, 480);
    g.tolerance = 2;
    TraceOptions o = Options(10, false);
    // 1600 / 512 = 3.125 picture pixels to one grid pixel, the inverse of the 0.32 used below.
    o.unit = 1600.0 / place.width;
    const GridLines lines = PlaceOnGrid(TracePicture(picture, o), g);
    ASSERT_EQ(lines.lines.size(), 1u);
    const Line& l = lines.lines[0];

    // The grid pixel showing each corner pixel of the square, and the value a click there gives.
    const double s = double(place.width) / 1600;
    const int cornerPixels[4][2] = {{500, 300}, {899, 300}, {899, 699}, {500, 699}};
    for (const auto& c : cornerPixels) {
        // For the top-left corner x is 64 + 500.5 x 0.32 = 224.16, so 224, and y is 48 + 300.5 x
        // 0.32 = 144.16, so 144. On this surface a unit is 6 by 4.4 pixels: (224 - 20) / 6 = 34
        // units from -50 gives -16, and (144 - 20) / 4.4 = 28.2 units down from 50 gives 22 after
        // rounding.
        const int x = int(std::floor(place.left + (c[0] + 0.5) * s));
        const int y = int(std::floor(place.top + (c[1] + 0.5) * s));
        float vx = 0, vy = 0, nx = 0, ny = 0;
        ASSERT_TRUE(ReadPair(PixelToValueText(float(x), float(y), g.range, g.surfaceOuter, 2), vx, vy));
        // The fixture keeps the corners clear of a rounding boundary.
        ASSERT_TRUE(ReadPair(PixelToValueText(float(x + 1), float(y + 1), g.range, g.surfaceOuter, 2), nx, ny));
        ASSERT_EQ(vx, nx);
        ASSERT_EQ(vy, ny);
        bool found = false;
        // One and the same point must have both the click's values, compared exactly, and a pixel
        // position within 1 of the corner. Values from one point and pixels from another do not
        // count.
        for (int i = 1; i <= l.Count(); ++i)
            found |= l.ValueX[std::size_t(i)] == vx && l.ValueY[std::size_t(i)] == vy &&
                     std::abs(l.PixelX[std::size_t(i)] - x) <= 1 && std::abs(l.PixelY[std::size_t(i)] - y) <= 1;
        EXPECT_TRUE(found) << "corner (" << vx << "," << vy << ")";
    }
    // The line starts at the top-left corner and goes right.
    EXPECT_EQ(l.ValueX[1], -16);
    EXPECT_EQ(l.ValueY[1], 22);
    EXPECT_GT(l.ValueX[2], l.ValueX[1]);
}

TEST(mdlTrace, ValuesAreSnappedToTheToleranceAndRepeatsMerged) {
    // Small circles: many traced points snap to the same value.
    const QImage picture = Picture(300, 300, [](QPainter& p) {
        FillCircle(p, {80, 80}, 40);
        FillCircle(p, {220, 200}, 25);
    });
    // The outlines measure 251 and 157 pixels, so 300 points would lie under 1.5 pixels apart,
    // while a whole unit is 5 by 4 pixels. One trace serves all three tolerances, so the
    // differences come from the placing alone.
    const std::vector<Polyline> traced = TracePicture(picture, Options(300));
    struct Case {
        int16_t tolerance;
        double step;
    };
    for (const Case c : {Case{0, 0.1}, Case{1, 0.5}, Case{2, 1.0}}) {
        SCOPED_TRACE(c.tolerance);
        const GridLines g = PlaceOnGrid(traced, Placement(picture, {20, 20}, c.tolerance));
        ASSERT_EQ(g.lines.size(), 2u);
        int points = 0;
        for (const Line& l : g.lines) {
            points += l.Count();
            for (int i = 1; i <= l.Count(); ++i) {
                const float v[2] = {l.ValueX[std::size_t(i)], l.ValueY[std::size_t(i)]};
                for (float x : v) {
                    const double steps = x / c.step;
                    // A value on the step gives a whole number of steps. The small allowance is
                    // needed because 0.1 has no exact binary form.
                    EXPECT_NEAR(steps, std::round(steps), 1e-4) << x;
                    EXPECT_GE(x, -50);
                    EXPECT_LE(x, 50);
                }
                if (i > 1) {
                    // Only neighbours must differ. The last point of a closed line repeats the
                    // first one and is allowed to.
                    EXPECT_FALSE(l.ValueX[std::size_t(i)] == l.ValueX[std::size_t(i - 1)] &&
                                 l.ValueY[std::size_t(i)] == l.ValueY[std::size_t(i - 1)]);
                }
            }
        }
        EXPECT_EQ(points, g.points);
        if (c.tolerance == 2) {
            EXPECT_LT(points, TotalPoints(traced));  // merged
        }
    }
}

TEST(mdlTrace, PointsOutsideTheGridAreDroppedAndTheLineSplitThere) {
    // A circle hanging over the grid's right edge (x = 520 on this surface).
    const QImage picture = Picture(300, 300, [](QPainter& p) { FillCircle(p, {150, 150}, 100); });
    const GridLines g = PlaceOnGrid(TracePicture(picture, Options(100)), Placement(picture, {320, 60}));
    // The centre lands on x = 470, so the third of the circle beyond 520 is cut off. The traced
    // line starts at the top, which is inside the grid; the piece before the cut and the piece
    // after it meet there and must come back joined as one line.
    ASSERT_EQ(g.lines.size(), 1u);
    const Line& l = g.lines[0];
    EXPECT_GT(l.Count(), 30);
    for (int i = 1; i <= l.Count(); ++i) {
        EXPECT_LE(l.ValueX[std::size_t(i)], 50);
        EXPECT_LE(l.PixelX[std::size_t(i)], 521);
        if (i > 1) {  // no jump across the part outside
            // The ends of the cut lie about 173 pixels apart, so a line drawn straight across the
            // missing part would break this limit by far.
            EXPECT_LT(std::hypot(l.PixelX[std::size_t(i)] - l.PixelX[std::size_t(i - 1)],
                                 l.PixelY[std::size_t(i)] - l.PixelY[std::size_t(i - 1)]),
                      20);
        }
    }
    // An open line now: the left arc of the circle, from its upper end.
    EXPECT_LT(l.PixelY[1], l.PixelY.back());

    // Entirely outside: nothing.
    EXPECT_TRUE(PlaceOnGrid(TracePicture(picture, Options(100)), Placement(picture, {600, 60})).lines.empty());
}

TEST(mdlTrace, ThePictureKeepsToItsLimitOfPointsAndLines) {
    const QImage picture = Picture(480, 400, [](QPainter& p) {
        FillSquare(p, QRect(30, 100, 160, 160));
        FillCircle(p, {380, 200}, 45);
    });
    const std::vector<Polyline> traced = TracePicture(picture, Options(150));
    const GridLines all = PlaceOnGrid(traced, Placement(picture));
    ASSERT_EQ(all.lines.size(), 2u);
    EXPECT_EQ(all.pointsLeftOut, 0);

    GridPlacement room = Placement(picture);
    room.pointsRoom = 40;
    GridLines cut = PlaceOnGrid(traced, room);
    ASSERT_EQ(cut.lines.size(), 1u);  // the longest line, cut short
    EXPECT_EQ(cut.points, 40);
    EXPECT_EQ(cut.lines[0].Count(), 40);
    // What is left out is the rest of the longest line together with the whole of the other one.
    EXPECT_EQ(cut.pointsLeftOut, all.points - 40);

    room = Placement(picture);
    room.linesRoom = 1;
    cut = PlaceOnGrid(traced, room);
    ASSERT_EQ(cut.lines.size(), 1u);
    // With room for one line but enough points, the first line stays whole and all points of the
    // second count as left out.
    EXPECT_EQ(cut.lines[0].Count(), all.lines[0].Count());
    EXPECT_EQ(cut.pointsLeftOut, all.lines[1].Count());

    // The limit of one line from above still holds here; no room for points must win over it and
    // give no line at all, not an empty one.
    room.pointsRoom = 0;
    cut = PlaceOnGrid(traced, room);
    EXPECT_TRUE(cut.lines.empty());
    EXPECT_EQ(cut.pointsLeftOut, all.points);
}

TEST(mdlTrace, AGridWithoutScalePlacesNothing) {
    const QImage picture = Picture(200, 200, [](QPainter& p) { FillCircle(p, {100, 100}, 50); });
    const std::vector<Polyline> traced = TracePicture(picture, Options(50));
    GridPlacement g = Placement(picture);
    // Each case starts from a fresh placement and spoils one thing. Here the axis has no width, so
    // a pixel has no value.
    g.range.Xmax = g.range.Xmin;
    EXPECT_TRUE(PlaceOnGrid(traced, g).lines.empty());
    g = Placement(picture);
    // The margins of 20 pixels on each side need more than these 30, so no room is left for the
    // axis.
    g.surfaceOuter = QSize(30, 30);
    EXPECT_TRUE(PlaceOnGrid(traced, g).lines.empty());
    g = Placement(picture);
    // A default QSizeF is invalid, with -1 for both sides, so there is no scale from the picture
    // to its box.
    g.traced = QSizeF();
    EXPECT_TRUE(PlaceOnGrid(traced, g).lines.empty());
}
