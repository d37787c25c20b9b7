#include "model/PictureDocument.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSize>

namespace {

// Records five of the document's signals from the moment it is built, so whatever happened before
// is not counted. It has to be declared after the document it listens to.
struct Spies {
    explicit Spies(PictureDocument& d)
        : modified(&d, &PictureDocument::documentModified),
          lines(&d, &PictureDocument::linesChanged),
          axis(&d, &PictureDocument::axisChanged),
          title(&d, &PictureDocument::fileTitleChanged),
          background(&d, &PictureDocument::backgroundChanged) {}
    // The first line each linesChanged named, in order.
    std::vector<int> LinesFrom() const {
        // A spy is a list with one list of arguments for each emission, so repeated line numbers
        // stay in the result and its length is the number of signals.
        std::vector<int> v;
        for (const QList<QVariant>& args : lines) v.push_back(args.at(0).toInt());
        return v;
    }
    QSignalSpy modified, lines, axis, title, background;
};

// Skips the placeholder at index 0. The line must exist and its array must hold at least that
// entry, or begin() + 1 would lie past the end.
std::vector<float> ValuesX(const PictureDocument& d, int k) {
    const Line& ln = d.Lines()[std::size_t(k)];
    return std::vector<float>(ln.ValueX.begin() + 1, ln.ValueX.end());
}

}  // namespace

TEST(PictureDocument, StartsAsANewPicture) {
    PictureDocument d;
    EXPECT_EQ(d.LineCount(), 0);
    EXPECT_EQ(d.Lines().size(), 1u);  // the placeholder
    EXPECT_EQ(d.Axis().Xmin, QStringLiteral("-50"));
    EXPECT_EQ(d.Axis().Ymax, QStringLiteral("50"));
    EXPECT_FALSE(d.Plotting());
    EXPECT_FALSE(d.Changed());
    EXPECT_EQ(d.CoordinateCount(), 0);
    EXPECT_EQ(d.FileTitle(), QStringLiteral("Untitled"));
    EXPECT_FALSE(d.BackgroundImage().Loaded);
}

TEST(PictureDocument, LineOperationsChangeThePictureAndSayFromWhichLine) {
    PictureDocument d;
    Spies s(d);
    // Points go to the last line, and the placeholder does not count as one.
    d.AddPoint(1, 1, 1, 1);  // no line yet: nothing happens
    EXPECT_EQ(d.TotalPoints(), 0);
    d.AddLine();
    d.AddPoint(10, 20, 1, 2);
    d.AddPoint(11, 21, 3, 4);
    d.AddLine();
    d.AddPoint(12, 22, 5, 6);
    d.AddPoint(13, 23, 7, 8);
    d.AddPoint(14, 24, 9, 10);
    EXPECT_EQ(d.LineCount(), 2);
    EXPECT_EQ(d.TotalPoints(), 5);
    EXPECT_EQ(s.LinesFrom(), (std::vector<int>{1, 1, 1, 2, 2, 2, 2}));

    d.RemovePoint(2, 2);
    EXPECT_EQ(ValuesX(d, 2), (std::vector<float>{5, 9}));
    EXPECT_EQ(d.Lines()[2].PixelX[2], 14.0f);
    d.EditPoint(1, 2, -7.5f, 0.25f);
    EXPECT_EQ(d.Lines()[1].ValueX[2], -7.5f);
    EXPECT_EQ(d.Lines()[1].ValueY[2], 0.25f);
    EXPECT_EQ(d.Lines()[1].PixelX[2], 11.0f);  // an edit keeps the position
    d.MovePoint(1, 2, 99, 98);
    EXPECT_EQ(d.Lines()[1].PixelY[2], 98.0f);
    EXPECT_EQ(d.Lines()[1].ValueX[2], -7.5f);  // a move keeps the values
    d.RemoveLastPoint();
    EXPECT_EQ(ValuesX(d, 2), (std::vector<float>{5}));
    d.RemoveLine(1);
    EXPECT_EQ(d.LineCount(), 1);
    EXPECT_EQ(ValuesX(d, 1), (std::vector<float>{5}));
    d.RemoveLastLine();
    EXPECT_EQ(d.LineCount(), 0);
    // The first seven entries are those checked above; the other six come from one signal each for
    // the point removal, the edit, the move, the last point, the line and the last line.
    EXPECT_EQ(s.LinesFrom(), (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 2, 1, 1}));
    EXPECT_EQ(s.modified.count(), s.lines.count());

    // Nothing to do: no signal.
    s.lines.clear();
    d.RemoveLastPoint();
    d.RemoveLastLine();
    d.RemovePoint(1, 1);
    d.EditPoint(3, 1, 0, 0);
    // Index 0 is the placeholder, which must not be removed as if it were a line.
    d.RemoveLine(0);
    EXPECT_EQ(s.lines.count(), 0);
}

TEST(PictureDocument, ASnapshotStaysAsItWasTaken) {
    PictureDocument d;
    d.AddLine();
    d.AddPoint(10, 20, 1, 2);
    d.SetFileTitle(QStringLiteral("owl.crd"));
    // A snapshot holds its lines through a pointer. Two taken with no change between them share
    // one list, and later changes to the document must leave that list alone.
    const PictureDocument::Snapshot first = d.TakeSnapshot();
    const PictureDocument::Snapshot same = d.TakeSnapshot();
    EXPECT_EQ(first.Lines.get(), same.Lines.get());  // taken without copying
    d.AddPoint(11, 21, 3, 4);
    d.EditPoint(1, 1, 5, 6);
    d.SetAxisText(2, QStringLiteral("20"));
    d.SetFileTitle(QStringLiteral("cat.crd"));
    // The placeholder and the one line there was when the snapshot was taken.
    ASSERT_EQ(first.Lines->size(), 2u);
    EXPECT_EQ((*first.Lines)[1].Count(), 1);
    EXPECT_EQ((*first.Lines)[1].ValueX[1], 1.0f);
    EXPECT_EQ(first.Axis.Xmax, QStringLiteral("50"));
    EXPECT_EQ(first.FileTitle, QStringLiteral("owl.crd"));
    EXPECT_EQ(d.Lines()[1].Count(), 2);
    EXPECT_EQ(d.Lines()[1].ValueX[1], 5.0f);
    EXPECT_EQ(d.TakeSnapshot().Axis.Xmax, QStringLiteral("20"));
}

TEST(PictureDocument, TheAxisIsFourTextsReadAsFloatsAtEachUse) {
    PictureDocument d;
    Spies s(d);
    // The boxes are numbered Xmin 0, Ymin 1, Xmax 2, Ymax 3.
    d.SetAxisText(0, QStringLiteral("-20"));
    d.SetAxisText(0, QStringLiteral("-20"));  // unchanged: no signal
    d.SetAxisText(3, QStringLiteral("7.5"));
    d.SetAxisText(4, QStringLiteral("1"));  // no such box
    ASSERT_EQ(s.axis.count(), 2);
    EXPECT_EQ(s.axis.at(0).at(0).toInt(), 0);
    EXPECT_EQ(s.axis.at(1).at(0).toInt(), 3);
    AxisRange r = d.LiveAxis();
    EXPECT_EQ(r.Xmin, -20.0f);
    EXPECT_EQ(r.Ymin, -50.0f);
    EXPECT_EQ(r.Xmax, 50.0f);
    EXPECT_EQ(r.Ymax, 7.5f);
    d.SetAxisText(1, QStringLiteral("-"));  // not a number: 0
    EXPECT_EQ(d.LiveAxis().Ymin, 0.0f);
    // A default AxisTexts is the range of a new picture, -50 to 50 both ways.
    d.SetAxis(AxisTexts{});
    EXPECT_EQ(d.AxisText(0), QStringLiteral("-50"));
    EXPECT_EQ(d.AxisText(3), QStringLiteral("50"));
    EXPECT_EQ(s.modified.count(), s.axis.count());
}

TEST(PictureDocument, PlacingMovesPointsOntoTheirValuesWhereThereIsAScale) {
    PictureDocument d;
    d.AddLine();
    d.AddPoint(33, 44, 5, 5);
    Spies s(d);
    // With both X ends equal there is no width to divide by, so the call must leave the points
    // alone and send nothing.
    AxisRange flat;
    flat.Xmax = flat.Xmin;
    d.PlacePointsOnValues(flat, QSize(540, 440));
    EXPECT_EQ(d.Lines()[1].PixelX[1], 33.0f);
    EXPECT_EQ(s.lines.count(), 0);
    d.PlacePointsOnValues(AxisRange{}, QSize(540, 440));
    // The numbers agree with a margin of 20 pixels on each side: 5 lies 55 hundredths along the
    // 500 pixels left in width, 20 + 275 = 295, and 45 hundredths down from the top of the 400
    // left in height, 20 + 180 = 200.
    EXPECT_EQ(d.Lines()[1].PixelX[1], 295.0f);
    EXPECT_EQ(d.Lines()[1].PixelY[1], 200.0f);
    EXPECT_EQ(s.LinesFrom(), std::vector<int>{1});
}

TEST(PictureDocument, FlagsCountTitleAndBackground) {
    PictureDocument d;
    Spies s(d);
    QSignalSpy plotting(&d, &PictureDocument::plottingChanged);
    QSignalSpy count(&d, &PictureDocument::coordinateCountChanged);
    d.SetPlotting(true);
    d.SetPlotting(true);
    d.SetChanged(true);
    d.SetCoordinateCount(3);
    d.SetCoordinateCount(3);
    EXPECT_EQ(plotting.count(), 1);
    EXPECT_EQ(count.count(), 1);
    EXPECT_TRUE(d.Plotting());
    EXPECT_TRUE(d.Changed());
    EXPECT_EQ(d.CoordinateCount(), 3);
    EXPECT_EQ(s.modified.count(), 0);  // the view's state, not the document's

    d.SetFileTitle(QStringLiteral("owl.crd"));
    d.SetFileTitle(QStringLiteral("owl.crd"));
    EXPECT_EQ(s.title.count(), 1);

    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    d.SetBackgroundPicture(picture, QRect(5, 6, 30, 20));
    d.SetBackgroundLocked(true);
    d.SetBackgroundHidden(true);
    d.SetBackgroundBox(QRect(1, 2, 15, 10));
    EXPECT_TRUE(d.BackgroundImage().Loaded && d.BackgroundImage().Locked && d.BackgroundImage().Hidden);
    EXPECT_EQ(d.BackgroundImage().Box, QRect(1, 2, 15, 10));
    EXPECT_EQ(d.BackgroundImage().BackgroundDC, picture);
    // A new picture comes unlocked and shown; the picture it was drawn from
    // stays with it, shared, and goes with it when one without replaces it.
    QImage loaded(30, 20, QImage::Format_ARGB32);
    loaded.fill(Qt::transparent);
    d.SetBackgroundPicture(picture, QRect(0, 0, 30, 20), loaded);
    EXPECT_FALSE(d.BackgroundImage().Locked || d.BackgroundImage().Hidden);
    EXPECT_EQ(d.BackgroundImage().LoadedPicture.cacheKey(), loaded.cacheKey());
    d.SetBackgroundBox(QRect(2, 2, 15, 10));
    EXPECT_EQ(d.BackgroundImage().LoadedPicture.cacheKey(), loaded.cacheKey());
    d.SetBackgroundPicture(picture, QRect(0, 0, 30, 20));
    EXPECT_TRUE(d.BackgroundImage().LoadedPicture.isNull());
    EXPECT_EQ(s.background.count(), 7);
}
