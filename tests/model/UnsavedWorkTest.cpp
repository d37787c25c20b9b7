// Unsaved work: what Save as would write differently since the last save or
// open, told by the picture document as it changes.
#include "model/PictureDocument.h"
#include "model/PictureValues.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QImage>
#include <QSize>
#include <functional>

namespace {

// A saved picture: line 1 with three points, line 2 with one, values whole.
void MakeSaved(PictureDocument& d) {
    // Points go to the line added last, so the order of calls decides which line gets them. The
    // first two numbers of AddPoint are the pixel, the last two the value. MarkSaved comes at the
    // end so that the picture built here is what later changes are measured against.
    d.AddLine();
    d.AddPoint(10, 20, 1, 2);
    d.AddPoint(11, 21, 0, 4);
    d.AddPoint(12, 22, 5, 6);
    d.AddLine();
    d.AddPoint(13, 23, 7, 8);
    d.MarkSaved();
}

}  // namespace

// Each case starts from a fresh saved picture and makes one change. What counts is the content
// compared with the saved one, not whether something was called: a change taken back is no work,
// and a MarkSaved after any of them must leave none.
TEST(UnsavedWork, IsWhatSaveAsWouldWriteDifferently) {
    struct Case {
        const char* name;
        std::function<void(PictureDocument&)> change;
        bool unsaved;
    };
    const Case cases[] = {
        {"a point plotted", [](PictureDocument& d) { d.AddPoint(1, 1, 9, 9); }, true},
        {"a point put in", [](PictureDocument& d) { d.InsertPoint(1, 2, 1, 1, 9, 9); }, true},
        {"an empty line started", [](PictureDocument& d) { d.AddLine(); }, false},
        {"two empty lines started", [](PictureDocument& d) { d.AddLine(); d.AddLine(); }, false},
        {"an empty line put in between", [](PictureDocument& d) { d.InsertLine(2, Line{}); }, true},
        {"a point plotted and taken back",
         [](PictureDocument& d) {
             // The line started here stays behind without points after the removal. Empty lines at
             // the end hold no work, so the picture still equals the saved one.
             d.AddLine();
             d.AddPoint(1, 1, 9, 9);
             d.RemoveLastPoint();
         },
         false},
        {"the same point plotted again after taking it back",
         [](PictureDocument& d) {
             d.RemoveLastPoint();
             d.AddPoint(99, 99, 7, 8);  // another pixel, the same value
         },
         false},
        {"pixel positions moved (Redraw, resize)",
         [](PictureDocument& d) {
             // Both calls change pixels only: the first moves one point on the grid, the second
             // places the points anew from their values, an axis range and a grid size.
             d.MovePoint(1, 1, 300, 300);
             AxisRange r;
             r.Xmax = 10;
             d.PlacePointsOnValues(r, QSize(540, 440));
         },
         false},
        {"a value edited", [](PictureDocument& d) { d.EditPoint(1, 2, 0.5f, 4); }, true},
        {"a value edited to what it was", [](PictureDocument& d) { d.EditPoint(1, 3, 5, 6); }, false},
        {"0 edited to -0, both written 0", [](PictureDocument& d) { d.EditPoint(1, 2, -0.0f, 4); }, false},
        {"a point removed", [](PictureDocument& d) { d.RemovePoint(1, 1); }, true},
        {"a line removed", [](PictureDocument& d) { d.RemoveLine(1); }, true},
        {"the same line removed and put back",
         [](PictureDocument& d) {
             const Line line = d.Lines()[2];
             d.RemoveLine(2);
             d.InsertLine(2, line);
         },
         false},
        {"an axis text changed", [](PictureDocument& d) { d.SetAxisText(2, QStringLiteral("40")); }, true},
        {"an axis text changed and changed back",
         [](PictureDocument& d) {
             d.SetAxisText(2, QStringLiteral("40"));
             d.SetAxisText(2, QStringLiteral("50"));
         },
         false},
        {"an axis text of the same number in other words", [](PictureDocument& d) { d.SetAxisText(2, QStringLiteral("50.0")); },
         true},
        {"points moved between lines",
         [](PictureDocument& d) {
             // The values keep their overall sequence (1,2), (0,4), (5,6), (7,8); only the border
             // between the lines moves, from after the third point to after the second. A
             // comparison that ignored the line lengths would miss this.
             d.RemovePoint(1, 3);
             d.InsertPoint(2, 1, 12, 22, 5, 6);
         },
         true},
        {"every line removed: no point left, nothing to lose",
         [](PictureDocument& d) {
             d.RemoveLine(1);
             d.RemoveLine(1);
         },
         false},
        {"the title changed", [](PictureDocument& d) { d.SetFileTitle(QStringLiteral("cat.crd")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureDocument d;
        MakeSaved(d);
        // Without a saved starting state the expectations below would mean nothing, hence ASSERT.
        ASSERT_FALSE(d.HasUnsavedWork());
        c.change(d);
        EXPECT_EQ(d.HasUnsavedWork(), c.unsaved);
        // The document's own total is held against a fresh count over its lines, which shows a
        // change that forgot to bring the total up to date.
        EXPECT_EQ(d.TotalPoints(), TotalPoints(d.Lines()));
        d.MarkSaved();
        EXPECT_FALSE(d.HasUnsavedWork());
    }
}

TEST(UnsavedWork, ANewPictureHasNoneUntilItsFirstPoint) {
    PictureDocument d;
    QSignalSpy spy(&d, &PictureDocument::unsavedWorkChanged);
    EXPECT_FALSE(d.HasUnsavedWork());
    d.SetAxisText(2, QStringLiteral("20"));  // an axis alone is nothing to save
    d.AddLine();
    EXPECT_FALSE(d.HasUnsavedWork());
    // The first point begins the unsaved work; the second changes nothing about that and must
    // raise no second signal.
    d.AddPoint(1, 1, 2, 3);
    d.AddPoint(1, 1, 2, 4);
    EXPECT_TRUE(d.HasUnsavedWork());
    d.RemoveLastPoint();
    // Only this second removal empties the picture again and ends the unsaved work.
    d.RemoveLastPoint();
    EXPECT_FALSE(d.HasUnsavedWork());
    // The signal goes out as unsaved work begins and ends, not at each change.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

TEST(UnsavedWork, ARestoredPictureIsUnsavedUntilSaved) {
    PictureDocument d;
    LineList lines(2);  // the placeholder and line 1
    lines[1].AddPoint(0, 0, 1, 1);
    d.ReplaceLines(lines);
    d.MarkSaved();
    EXPECT_FALSE(d.HasUnsavedWork());
    // The lines still equal those just marked as saved, so a comparison alone would find no work.
    // The mark has to count by itself until the next MarkSaved.
    d.MarkUnsaved();
    EXPECT_TRUE(d.HasUnsavedWork());
    d.MarkSaved();
    EXPECT_FALSE(d.HasUnsavedWork());
}

TEST(UnsavedWork, TheContentSignalIsForWhatSaveWritesOnly) {
    PictureDocument d;
    MakeSaved(d);
    // The spies are attached after MakeSaved, so its own calls are not counted.
    QSignalSpy content(&d, &PictureDocument::contentChanged);
    QSignalSpy modified(&d, &PictureDocument::documentModified);
    d.MovePoint(1, 1, 5, 5);
    d.PlacePointsOnValues(AxisRange{}, QSize(540, 440));
    d.SetFileTitle(QStringLiteral("a.crd"));
    EXPECT_EQ(content.count(), 0);
    EXPECT_EQ(modified.count(), 3);
    d.AddPoint(1, 1, 1, 1);
    d.EditPoint(1, 1, 3, 3);
    d.SetAxisText(0, QStringLiteral("-40"));
    d.AddLine();
    // A started empty line raises the content signal too, although by itself it is no unsaved
    // work. A listener therefore has to ask HasUnsavedWork and cannot conclude it from this
    // signal.
    EXPECT_EQ(content.count(), 4);
}

TEST(PictureValues, HoldTheValuesLineByLineWithoutPixels) {
    LineList lines(4);  // the placeholder and lines 1..3; line 2 without points
    lines[1].AddPoint(100, 200, 1, 2);
    lines[1].AddPoint(101, 201, 3, 4);
    lines[3].AddPoint(102, 202, 5, 6);
    AxisTexts axis;
    axis.Xmax = QStringLiteral("12.5");
    const PictureValues v = PictureValues::Of(axis, lines);
    EXPECT_EQ(v.Axis.Xmax, QStringLiteral("12.5"));
    ASSERT_EQ(v.LineCount(), 3);
    EXPECT_EQ(v.Count(1), 2);
    EXPECT_EQ(v.Count(2), 0);
    EXPECT_EQ(v.Count(3), 1);
    EXPECT_EQ(v.LineStart(3), 2);
    EXPECT_EQ(v.ValueX, (std::vector<float>{1, 3, 5}));
    EXPECT_EQ(v.ValueY, (std::vector<float>{2, 4, 6}));
    EXPECT_EQ(LinesWithWork(v), 3);
    lines.resize(6);
    EXPECT_EQ(LinesWithWork(lines), 3);
    EXPECT_TRUE(SameWork(axis, lines, 3, v));
    // The same lines, but the default Xmax text is not 12.5, and that alone makes the work differ.
    EXPECT_FALSE(SameWork(AxisTexts{}, lines, 3, v));
}

TEST(UnsavedWork, TheBackgroundPictureCountsWhileItIsKeptWithTheDocument) {
    QImage photo(8, 6, QImage::Format_RGB32);
    photo.fill(qRgb(10, 20, 30));
    QImage other = photo.copy();
    // One pixel is enough to make it another picture; size and format stay the same.
    other.setPixel(0, 0, qRgb(1, 2, 3));
    struct Case {
        const char* name;
        // Hiding starts from a picture saved locked, so that hiding is the only difference from
        // the saved state.
        bool locked;  // saved locked
        std::function<void(PictureDocument&)> change;
    };
    const Case cases[] = {
        {"a new picture", false, [&](PictureDocument& d) { d.SetBackgroundPicture(other, QRect(5, 5, 8, 6)); }},
        {"moved", false, [](PictureDocument& d) { d.SetBackgroundBox(QRect(6, 5, 8, 6)); }},
        {"sized", false, [](PictureDocument& d) { d.SetBackgroundBox(QRect(5, 5, 16, 12)); }},
        {"locked", false, [](PictureDocument& d) { d.SetBackgroundLocked(true); }},
        {"hidden", true, [](PictureDocument& d) { d.SetBackgroundHidden(true); }},
    };
    for (const bool kept : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (kept ? ", kept" : ", not kept"));
            PictureDocument d;
            d.SetBackgroundKept(kept);
            MakeSaved(d);
            d.SetBackgroundPicture(photo, QRect(5, 5, 8, 6));
            // The lines are saved by now, so the picture is the only thing that can count as work
            // here.
            EXPECT_EQ(d.HasUnsavedWork(), kept);  // a picture put on the grid
            d.SetBackgroundLocked(c.locked);
            d.MarkSaved();
            ASSERT_FALSE(d.HasUnsavedWork());
            // Attached after MarkSaved, so that only the signal caused by the change itself is
            // counted.
            QSignalSpy unsaved(&d, &PictureDocument::unsavedWorkChanged);
            c.change(d);
            EXPECT_EQ(d.HasUnsavedWork(), kept);
            EXPECT_EQ(unsaved.count(), kept ? 1 : 0);
            // Turning the option on or off counts it in or out at once.
            d.SetBackgroundKept(!kept);
            // With kept = false the change was made while the picture did not count; turning the
            // option on must bring it in without another change.
            EXPECT_EQ(d.HasUnsavedWork(), !kept);
        }
    }
    // Back where it was saved: no work. A picture on an empty grid holds none either.
    PictureDocument d;
    d.SetBackgroundKept(true);
    MakeSaved(d);
    d.SetBackgroundPicture(photo, QRect(5, 5, 8, 6));
    d.MarkSaved();
    d.SetBackgroundBox(QRect(9, 9, 8, 6));
    EXPECT_TRUE(d.HasUnsavedWork());
    // The box is compared with the saved one, so moving it back ends the work although two changes
    // were made.
    d.SetBackgroundBox(QRect(5, 5, 8, 6));
    EXPECT_FALSE(d.HasUnsavedWork());
    PictureDocument empty;
    empty.SetBackgroundKept(true);
    empty.SetBackgroundPicture(photo, QRect(5, 5, 8, 6));
    EXPECT_FALSE(empty.HasUnsavedWork());
}
