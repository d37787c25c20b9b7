// The classroom grids, their words and texts, and a picture fitted into one.
#include "model/ClassroomGrid.h"

#include <gtest/gtest.h>

TEST(ClassroomGrid, TheFiveGridsTheirWordsAndTexts) {
    const struct {
        const char* word;
        const char* low;
        const char* high;
        QRectF area;  // the fitting area in values
    } cases[] = {
        {"10", "0", "10", QRectF(QPointF(1, 1), QPointF(9, 9))},
        {"15", "0", "15", QRectF(QPointF(1, 1), QPointF(14, 14))},
        {"20", "0", "20", QRectF(QPointF(1, 1), QPointF(19, 19))},
        {"25", "0", "25", QRectF(QPointF(1, 1), QPointF(24, 24))},
        {"pm10", "-10", "10", QRectF(QPointF(-9, -9), QPointF(9, 9))},
    };
    ASSERT_EQ(ClassroomGrid::All().size(), std::size(cases));
    QStringList words;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        words << QString::fromLatin1(c.word);
        const ClassroomGrid::Grid* grid = ClassroomGrid::Find(QString::fromLatin1(c.word));
        ASSERT_NE(grid, nullptr);
        const AxisTexts texts{QString::fromLatin1(c.low), QString::fromLatin1(c.low), QString::fromLatin1(c.high),
                              QString::fromLatin1(c.high)};
        EXPECT_EQ(grid->Texts(), texts);
        EXPECT_EQ(ClassroomGrid::OfAxis(texts), grid);
        EXPECT_EQ(grid->FitArea(), c.area);
        EXPECT_EQ(grid->firstQuadrant(), QString::fromLatin1(c.word) != QLatin1String("pm10"));
        const AxisRange r = grid->Range();
        EXPECT_EQ(r.Xmin, r.Ymin);
        EXPECT_EQ(r.Xmax, QString::fromLatin1(c.high).toFloat());
    }
    EXPECT_EQ(ClassroomGrid::Words(), words);
    for (const char* other : {"", "axis", "drawn", "5", "30", "PM10", " 20", "20.0"})
        EXPECT_EQ(ClassroomGrid::Find(QString::fromLatin1(other)), nullptr) << other;
    EXPECT_EQ(ClassroomGrid::OfAxis(AxisTexts{}), nullptr);  // -50..50
    EXPECT_EQ(ClassroomGrid::OfAxis(AxisTexts{"0", "0", "20", "19"}), nullptr);
}

TEST(ClassroomGrid, APictureIsFittedAspectKeptCentredWithAUnitOfMargin) {
    const struct {
        const char* grid;
        QRectF box;       // pixels of the picture
        QRectF expected;  // where the box lands, in values
    } cases[] = {
        // Wide: fills the width 1..19, centred in height.
        {"20", QRectF(0, 0, 360, 180), QRectF(QPointF(1, 5.5), QPointF(19, 14.5))},
        // Tall: fills the height, centred in width.
        {"20", QRectF(0, 0, 90, 180), QRectF(QPointF(5.5, 1), QPointF(14.5, 19))},
        // Small pictures fill the grid as large ones do.
        {"10", QRectF(0, 0, 15, 12.5), QRectF(QPointF(1, 5.0 / 3), QPointF(9, 25.0 / 3))},
        // A box inside a picture: only the box is fitted.
        {"20", QRectF(100, 50, 36, 36), QRectF(QPointF(1, 1), QPointF(19, 19))},
        {"pm10", QRectF(0, 0, 200, 100), QRectF(QPointF(-9, -4.5), QPointF(9, 4.5))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grid << " " << c.box.width() << "x" << c.box.height());
        const ClassroomGrid::Fit fit = ClassroomGrid::FitInto(c.box, *ClassroomGrid::Find(QString::fromLatin1(c.grid)));
        const QRectF got = fit.ValuesOf(c.box);
        EXPECT_NEAR(got.left(), c.expected.left(), 1e-9);
        EXPECT_NEAR(got.right(), c.expected.right(), 1e-9);
        EXPECT_NEAR(got.top(), c.expected.top(), 1e-9);
        EXPECT_NEAR(got.bottom(), c.expected.bottom(), 1e-9);
        // The picture's top-left is the highest value: y goes up on the grid.
        EXPECT_NEAR(fit.ToValues(c.box.topLeft()).y(), c.expected.bottom(), 1e-9);
        EXPECT_NEAR(fit.ToValues(c.box.bottomLeft()).y(), c.expected.top(), 1e-9);
    }
    // An empty box lands on the area's centre, unscaled.
    const ClassroomGrid::Fit none = ClassroomGrid::FitInto(QRectF(5, 5, 0, 10), *ClassroomGrid::Find("20"));
    EXPECT_EQ(none.scale, 0);
    EXPECT_EQ(none.ToValues(QPointF(123, 456)), QPointF(10, 10));
}
