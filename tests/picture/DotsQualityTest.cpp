// Dots a class can plot, on committed clip art with transparency: with the
// defaults at 100 points on 0..20, every picture gives its outline with no
// repeated point, no straight run of three, no crossing; a few hold their
// shape above a floor (the intersection over union of the filled outlines
// and the silhouette, both scaled into their bounding boxes).
#include "bench/DotsQuality.h"
#include "model/ClassroomGrid.h"
#include "picture/PictureFile.h"
#include "picture/mdlTrace.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

mdlTrace::Dots DotsOf(const QImage& picture) {
    mdlTrace::TraceOptions o;
    o.source = mdlTrace::Source::Subject;
    o.points = mdlTrace::ClassroomDraftPoints;
    mdlTrace::DotsPlacement place;
    place.surfaceOuter = QSize(512, 483);
    place.range = ClassroomGrid::Find(QStringLiteral("20"))->Range();
    return mdlTrace::MakeDots(picture, o, place);
}

const QString ClipArt = QStringLiteral(DOTWISE_TEST_DATA "/pictures/clipart");

}  // namespace

TEST(DotsQuality, EveryClipArtPictureGivesPlottableDotsInItsGrid) {
    const QStringList names = QDir(ClipArt).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 20);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage picture = PictureFile::Decode(QDir(ClipArt).filePath(name));
        ASSERT_FALSE(picture.isNull());
        ASSERT_TRUE(picture.hasAlphaChannel());
        const mdlTrace::Dots dots = DotsOf(picture);
        ASSERT_FALSE(dots.lines.empty());
        const DotsQuality::Figures f = DotsQuality::Measure(dots.lines, DotsQuality::Silhouette(picture));
        EXPECT_LE(f.points, 100);
        EXPECT_EQ(f.collinear, 0);
        EXPECT_EQ(f.repeats, 0);
        EXPECT_EQ(f.crossings, 0);
        EXPECT_GE(f.iou, 0.75);
        for (const Line& l : dots.lines)
            for (int i = 1; i <= l.Count(); ++i) {
                EXPECT_GE(l.ValueX[std::size_t(i)], 1);
                EXPECT_LE(l.ValueX[std::size_t(i)], 19);
                EXPECT_GE(l.ValueY[std::size_t(i)], 1);
                EXPECT_LE(l.ValueY[std::size_t(i)], 19);
            }
    }
}

TEST(DotsQuality, PlainShapesKeepTheirShapeAboveTheFloor) {
    for (const char* name : {"apple.png", "house.png", "mushroom.png", "pear.png", "tree.png", "turtle.png"}) {
        SCOPED_TRACE(name);
        const QImage picture = PictureFile::Decode(QDir(ClipArt).filePath(QLatin1String(name)));
        const DotsQuality::Figures f = DotsQuality::Measure(DotsOf(picture).lines, DotsQuality::Silhouette(picture));
        EXPECT_GE(f.iou, 0.90);
    }
}

TEST(DotsQuality, TheMeasureKnowsAPerfectFitAndAMiss) {
    // A square's silhouette against the square itself, and against a triangle.
    QImage square(50, 50, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 40; ++x) square.setPixel(x, y, qRgba(0, 0, 0, 255));
    Line box;
    for (auto [x, y] : {std::pair{1, 19}, {19, 19}, {19, 1}, {1, 1}, {1, 19}}) box.AddPoint(0, 0, float(x), float(y));
    Line wedge;
    for (auto [x, y] : {std::pair{1, 19}, {19, 1}, {1, 1}, {1, 19}}) wedge.AddPoint(0, 0, float(x), float(y));
    const QImage silhouette = DotsQuality::Silhouette(square);
    EXPECT_GT(DotsQuality::Measure({box}, silhouette).iou, 0.99);
    EXPECT_NEAR(DotsQuality::Measure({wedge}, silhouette).iou, 0.5, 0.02);
    EXPECT_EQ(DotsQuality::Measure({wedge}, silhouette).points, 4);
}
