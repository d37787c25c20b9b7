// The picture's undo steps on its history: each kind done, undone and done
// again through the document, the history's captions, merging and limit.
#include "model/PictureDocument.h"
#include "model/PictureHistory.h"
#include "model/PictureSteps.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Compares positions and values exactly, placeholders included. No tolerance is needed, since an
// undo has to bring back the very numbers that were there.
bool SameLines(const LineList& a, const LineList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].PixelX != b[k].PixelX || a[k].PixelY != b[k].PixelY || a[k].ValueX != b[k].ValueX ||
            a[k].ValueY != b[k].ValueY)
            return false;
    return true;
}

// The values of each line, "x,y" joined by blanks, lines by "|".
std::string Values(const PictureDocument& d) {
    std::string s;
    for (int k = 1; k <= d.LineCount(); ++k) {
        if (k > 1) s += '|';
        const Line& ln = d.Lines()[std::size_t(k)];
        for (int j = 1; j <= ln.Count(); ++j) {
            if (j > 1) s += ' ';
            s += std::to_string(int(ln.ValueX[j])) + ',' + std::to_string(int(ln.ValueY[j]));
        }
    }
    return s;
}

// Line 1: (1,1) (2,2) (3,3); line 2: (4,4); line 3: no points. Pixels are ten times the values.
void MakePicture(PictureDocument& d) {
    d.AddLine();
    for (int v = 1; v <= 3; ++v) d.AddPoint(10.0f * v, 10.0f * v, float(v), float(v));
    // AddPoint has no line argument and fills the last line, so each line must be finished before
    // the next is added.
    d.AddLine();
    d.AddPoint(40, 40, 4, 4);
    d.AddLine();
}

}  // namespace

TEST(PictureSteps, EachKindIsDoneUndoneAndDoneAgainThroughTheDocument) {
    struct Case {
        const char* name;
        std::function<PictureStep*(PictureDocument&)> make;
        const char* caption;
        std::string after;
        PictureStep::Shown shown;
        int line;
    };
    const Case cases[] = {
        {"plot a point", [](PictureDocument& d) { return new PlotPointStep(d, 3, 50, 50, 5, 5); }, "Plot Point",
         "1,1 2,2 3,3|4,4|5,5", PictureStep::Shown::Lines, 3},
        {"plot on an earlier line", [](PictureDocument& d) { return new PlotPointStep(d, 1, 50, 50, 5, 5); },
         "Plot Point", "1,1 2,2 3,3 5,5|4,4|", PictureStep::Shown::Lines, 1},
        {"take back: the empty line, then the last point",
         [](PictureDocument& d) { return new TakeBackPointStep(d); }, "Take Back Point", "1,1 2,2 3,3|",
         PictureStep::Shown::Lines, 0},
        {"edit a point", [](PictureDocument& d) { return new EditPointStep(d, 1, 2, 7, -7); }, "Edit Point",
         "1,1 7,-7 3,3|4,4|", PictureStep::Shown::Redraw, 1},
        {"edit a point and move it", [](PictureDocument& d) { return new EditPointStep(d, 1, 2, 7, -7, true, 70, 80); },
         "Edit Point", "1,1 7,-7 3,3|4,4|", PictureStep::Shown::Redraw, 1},
        {"remove a point", [](PictureDocument& d) { return new RemovePointStep(d, 1, 2); }, "Remove Coordinate",
         "1,1 3,3|4,4|", PictureStep::Shown::Redraw, 1},
        {"remove the last point of a line", [](PictureDocument& d) { return new RemovePointStep(d, 2, 1); },
         "Remove Coordinate", "1,1 2,2 3,3||", PictureStep::Shown::Redraw, 2},
        {"remove a line", [](PictureDocument& d) { return new RemoveLineStep(d, 1); }, "Remove Line", "4,4|",
         PictureStep::Shown::Redraw, 1},
        {"remove an empty line", [](PictureDocument& d) { return new RemoveLineStep(d, 3); }, "Remove Line",
         "1,1 2,2 3,3|4,4", PictureStep::Shown::Redraw, 3},
        {"put lines in",
         [](PictureDocument& d) {
             std::vector<Line> lines(2);
             lines[0].AddPoint(90, 90, 9, 9);
             lines[1].AddPoint(80, 80, 8, 8);
             lines[1].AddPoint(70, 70, 7, 7);
             return new InsertLinesStep(d, QStringLiteral("Make Dots from Picture"), PictureStep::Shown::Lines, 2,
                                        lines);
         },
         "Make Dots from Picture", "1,1 2,2 3,3|9,9|8,8 7,7|4,4|", PictureStep::Shown::Lines, 2},
        {"move a point under its own name",
         [](PictureDocument& d) { return new EditPointStep(d, 1, 2, 7, -7, true, 70, 80, QStringLiteral("Move Point")); },
         "Move Point", "1,1 7,-7 3,3|4,4|", PictureStep::Shown::Redraw, 1},
        {"move points together (the ends of a closed line)",
         [](PictureDocument& d) {
             return new MovePointsStep(d, QStringLiteral("Move Point"), 1, {1, 3}, 7, -7, 70, 80);
         },
         "Move Point", "7,-7 2,2 7,-7|4,4|", PictureStep::Shown::Redraw, 1},
        {"delete a point under its own name",
         [](PictureDocument& d) { return new RemovePointStep(d, 1, 3, QStringLiteral("Delete Point")); },
         "Delete Point", "1,1 2,2|4,4|", PictureStep::Shown::Redraw, 1},
        {"insert a point",
         [](PictureDocument& d) { return new InsertPointStep(d, QStringLiteral("Insert Point"), 1, 2, 15, 15, 9, 9); },
         "Insert Point", "1,1 9,9 2,2 3,3|4,4|", PictureStep::Shown::Redraw, 1},
        {"insert a point into an empty line",
         [](PictureDocument& d) { return new InsertPointStep(d, QStringLiteral("Add Point"), 3, 1, 15, 15, 9, 9); },
         "Add Point", "1,1 2,2 3,3|4,4|9,9", PictureStep::Shown::Redraw, 3},
        {"split a line", [](PictureDocument& d) { return new SplitLineStep(d, 1, 2); }, "Split Line",
         "1,1 2,2|2,2 3,3|4,4|", PictureStep::Shown::Redraw, 1},
        {"join a line to the next", [](PictureDocument& d) { return new JoinLinesStep(d, 1); }, "Join Lines",
         "1,1 2,2 3,3 4,4|", PictureStep::Shown::Redraw, 1},
        {"join a line to an empty one", [](PictureDocument& d) { return new JoinLinesStep(d, 2); }, "Join Lines",
         "1,1 2,2 3,3|4,4", PictureStep::Shown::Redraw, 2},
        {"change the axis",
         [](PictureDocument& d) {
             AxisTexts after = d.Axis();
             after.Xmax = QStringLiteral("20");
             return new AxisStep(d, d.Axis(), after, 1);
         },
         "Change Axis", "1,1 2,2 3,3|4,4|", PictureStep::Shown::Grid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureDocument d;
        MakePicture(d);
        d.MarkSaved();
        const LineList before = d.Lines();
        const AxisTexts axisBefore = d.Axis();
        PictureHistory history;
        history.Push(c.make(d));
        EXPECT_EQ(Values(d), c.after);
        EXPECT_EQ(d.TotalPoints(), TotalPoints(d.Lines()));
        const LineList after = d.Lines();
        const AxisTexts axisAfter = d.Axis();
        EXPECT_EQ(history.UndoText(), QString::fromLatin1(c.caption));
        EXPECT_TRUE(history.RedoText().isEmpty());
        // Anything but an empty line's removal is unsaved work.
        EXPECT_EQ(d.HasUnsavedWork(),
                  std::string(c.name) != "remove an empty line" && std::string(c.name) != "join a line to an empty one");

        const PictureStep* undone = history.Undo();
        ASSERT_NE(undone, nullptr);
        EXPECT_EQ(undone->ShownAs(), c.shown);
        EXPECT_EQ(undone->AboutLine(), c.line);
        EXPECT_TRUE(SameLines(d.Lines(), before));  // pixel positions too
        EXPECT_TRUE(d.Axis() == axisBefore);
        EXPECT_FALSE(d.HasUnsavedWork());
        EXPECT_EQ(history.RedoText(), QString::fromLatin1(c.caption));
        EXPECT_FALSE(history.CanUndo());

        EXPECT_EQ(history.Redo(), undone);
        EXPECT_TRUE(SameLines(d.Lines(), after));
        EXPECT_TRUE(d.Axis() == axisAfter);
        EXPECT_EQ(history.Undo(), undone);
        EXPECT_EQ(history.Undo(), nullptr);
        EXPECT_TRUE(SameLines(d.Lines(), before));
    }
}

TEST(PictureSteps, JoiningLinesThatMeetOnAValueKeepsThatPointOnce) {
    // Line 1: (1,1) (2,2) (3,3) (5,5), pixels ten times the values.
    struct Case {
        const char* name;
        int splitAt;                      // line 1 split there first; 0: not split
        std::vector<std::pair<float, float>> second;  // otherwise line 2's values (pixels 10x + 1)
        std::string joined;
        float meetingPixel;               // the pixel x of the point where they meet
    };
    const Case cases[] = {
        {"split at its second point", 2, {}, "1,1 2,2 3,3 5,5", 20},
        {"split at its third point", 3, {}, "1,1 2,2 3,3 5,5", 30},
        {"the next line starts on its last value, drawn elsewhere", 0, {{5, 5}, {6, 6}}, "1,1 2,2 3,3 5,5 6,6", 50},
        {"the next line starts elsewhere", 0, {{6, 6}, {5, 5}}, "1,1 2,2 3,3 5,5 6,6 5,5", 50},
        {"the same x, another y", 0, {{5, 6}}, "1,1 2,2 3,3 5,5 5,6", 50},
        {"the next line of one point on its last value", 0, {{5, 5}}, "1,1 2,2 3,3 5,5", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureDocument d;
        d.AddLine();
        for (const float v : {1.0f, 2.0f, 3.0f, 5.0f}) d.AddPoint(10 * v, 10 * v, v, v);
        PictureHistory history;
        const LineList line = d.Lines();
        if (c.splitAt) {
            history.Push(new SplitLineStep(d, 1, c.splitAt));
        } else {
            d.AddLine();
            for (const auto& [vx, vy] : c.second) d.AddPoint(10 * vx + 1, 10 * vy + 1, vx, vy);
        }
        ASSERT_EQ(d.LineCount(), 2);
        const LineList split = d.Lines();
        history.Push(new JoinLinesStep(d, 1));
        EXPECT_EQ(Values(d), c.joined);
        EXPECT_EQ(d.TotalPoints(), TotalPoints(d.Lines()));
        if (c.splitAt) {
            EXPECT_TRUE(SameLines(d.Lines(), line));  // pixel positions too
        } else {
            EXPECT_EQ(d.Lines()[1].PixelX[4], c.meetingPixel);  // line 1's own point stays
        }
        history.Undo();
        EXPECT_TRUE(SameLines(d.Lines(), split));
        history.Redo();
        EXPECT_EQ(Values(d), c.joined);
    }
}

TEST(PictureSteps, TakingBackAtTheStartOfAPictureRemovesEmptyLinesOrNothing) {
    PictureDocument d;
    // Without a line or a point there is nothing to take back, and the step can say so before it
    // is pushed.
    EXPECT_TRUE(TakeBackPointStep(d).ChangesNothing());
    d.AddLine();
    d.AddLine();
    PictureHistory history;
    auto* step = new TakeBackPointStep(d);
    // Two empty lines are a change even though no point is found: the step removes both, and its
    // undo has to bring back both.
    EXPECT_FALSE(step->ChangesNothing());
    history.Push(step);
    EXPECT_EQ(d.LineCount(), 0);
    history.Undo();
    EXPECT_EQ(d.LineCount(), 2);
    EXPECT_EQ(d.TotalPoints(), 0);
}

TEST(PictureSteps, AnEmptyLineStartedAfterAStepDoesNotDisturbItsUndo) {
    // Start Plotting adds a line that is no step; the steps before it still
    // undo and redo where they were made.
    PictureDocument d;
    PictureHistory history;
    d.AddLine();
    history.Push(new PlotPointStep(d, 1, 10, 10, 1, 1));
    history.Push(new PlotPointStep(d, 1, 20, 20, 2, 2));
    d.AddLine();  // Start Plotting again
    history.Undo();
    EXPECT_EQ(Values(d), "1,1|");
    history.Push(new TakeBackPointStep(d));  // right click: the empty line and (1,1)
    EXPECT_EQ(Values(d), "");
    EXPECT_EQ(d.LineCount(), 1);
    d.AddLine();
    history.Undo();
    EXPECT_EQ(Values(d), "1,1||");
    history.Undo();
    EXPECT_EQ(Values(d), "||");
    // The first redo plots (1,1) again. The second takes it back with one empty line, as many as
    // it removed the first time and not all that are empty now, so two of the three lines stay and
    // one bar is left.
    history.Redo();
    history.Redo();
    EXPECT_EQ(Values(d), "|");
}

TEST(PictureSteps, AxisChangesOfOneSessionAreOneStep) {
    PictureDocument d;
    d.AddLine();
    d.AddPoint(1, 1, 1, 1);
    PictureHistory history;
    // Pushes a step from the present axis to one with a single box changed, as a keystroke would.
    // Only boxes 0 and 2 are handled; another number would push a step that changes nothing. Steps
    // with the same session number may merge.
    auto typeInto = [&](int box, const char* text, int session) {
        AxisTexts after = d.Axis();
        const QString t = QString::fromLatin1(text);
        if (box == 0) after.Xmin = t;
        if (box == 2) after.Xmax = t;
        history.Push(new AxisStep(d, d.Axis(), after, session));
    };
    // Typing 4 and 0 into Xmax: one step from 50 to 40.
    typeInto(2, "4", 1);
    typeInto(2, "40", 1);
    EXPECT_EQ(history.Count(), 1);
    EXPECT_EQ(d.Axis().Xmax, QStringLiteral("40"));
    // The next session is a step of its own; within it, another box merges
    // in too (the range put back to the default after a bad entry).
    typeInto(0, "-2", 2);
    typeInto(2, "50", 2);
    typeInto(0, "-50", 2);
    // The session began at Xmin -50 and Xmax 40 and ended at -50 and 50. Xmin is back where it was
    // but Xmax is not, so the merged step remains.
    EXPECT_EQ(history.Count(), 2);
    // One undo takes back all three entries of the session, since the merged step keeps the axis
    // from before the first of them.
    history.Undo();
    EXPECT_EQ(d.Axis().Xmin, QStringLiteral("-50"));
    EXPECT_EQ(d.Axis().Xmax, QStringLiteral("40"));
    history.Undo();
    EXPECT_EQ(d.Axis().Xmax, QStringLiteral("50"));
    // A session that ends where it began leaves no step, and a change to
    // nothing is no step either.
    history.Clear();
    // Xmax goes from 50 to 4 and back to 50. The second push merges into the first, the result
    // equals the start, and the step is dropped from the history.
    typeInto(2, "4", 3);
    typeInto(2, "50", 3);
    EXPECT_EQ(history.Count(), 0);
    EXPECT_FALSE(history.CanUndo());
    typeInto(2, "50", 4);
    EXPECT_EQ(history.Count(), 0);
    // A step between two changes of a session keeps them apart.
    typeInto(2, "4", 5);
    history.Push(new PlotPointStep(d, 1, 2, 2, 2, 2));
    typeInto(2, "45", 5);
    // Merging looks only at the newest step. Joined across the plotted point, the axis change
    // would be undone out of order.
    EXPECT_EQ(history.Count(), 3);
}

TEST(PictureHistory, KeepsTheLimitOfStepsAndSaysWhatUndoAndRedoWouldDo) {
    PictureDocument d;
    d.AddLine();
    PictureHistory history;
    int changed = 0;
    QObject::connect(&history, &PictureHistory::changed, &history, [&] { ++changed; });
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.UndoText().isEmpty());
    bool applyingSeen = false;
    // Looks at Applying() from inside the document's signal, while the history is still at work on
    // the step. A listener can use it to tell such a change from one made directly.
    QObject::connect(&d, &PictureDocument::linesChanged, &history, [&] { applyingSeen = history.Applying(); });
    const int extra = 10;
    // Each point gets its number as its X value, so the points left later show which steps were
    // dropped.
    for (int i = 0; i < PictureHistory::StepLimit + extra; ++i) history.Push(new PlotPointStep(d, 1, 0, 0, float(i), 0));
    EXPECT_TRUE(applyingSeen);
    EXPECT_FALSE(history.Applying());
    EXPECT_GE(PictureHistory::StepLimit, 1000);
    EXPECT_EQ(history.Count(), PictureHistory::StepLimit);
    EXPECT_GT(changed, 0);
    int undone = 0;
    while (history.Undo()) ++undone;
    // Undo returned null after exactly the limit, so the ten steps pushed out can no longer be
    // reached.
    EXPECT_EQ(undone, PictureHistory::StepLimit);
    // The oldest steps went: their points stay.
    EXPECT_EQ(d.TotalPoints(), extra);
    // Points 0 to 9 belong to the dropped steps, so the last one left is 9.
    EXPECT_EQ(d.Lines()[1].ValueX.back(), float(extra - 1));
    int redone = 0;
    while (history.Redo()) ++redone;
    EXPECT_EQ(redone, PictureHistory::StepLimit);
    EXPECT_EQ(d.TotalPoints(), PictureHistory::StepLimit + extra);
    EXPECT_EQ(d.Lines()[1].ValueX.back(), float(PictureHistory::StepLimit + extra - 1));
    // A new step drops those undone before it.
    history.Undo();
    history.Undo();
    // Two plotted points are waiting to be redone at this moment. Redoing them after the removal
    // would put them into a picture they were not made for, so the push discards them.
    history.Push(new RemovePointStep(d, 1, 1));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoText(), QStringLiteral("Remove Coordinate"));
    // Clearing forgets the steps that could still be undone as well, not only those waiting for a
    // redo.
    history.Clear();
    EXPECT_EQ(history.Count(), 0);
    EXPECT_FALSE(history.CanUndo());
}

TEST(PictureHistory, RecordsHowThePictureShowedBeforeAndAfterEachStep) {
    // The window's number for how it shows the picture, changed between steps
    // as its drawing would change it.
    PictureDocument d;
    d.AddLine();
    PictureHistory history;
    int shown = 7;
    history.SetDrawnState([&] { return shown; });
    history.Push(new PlotPointStep(d, 1, 0, 0, 1, 1));  // shown 7 before it
    shown = 8;                                           // drawn by its command
    history.Push(new PlotPointStep(d, 1, 0, 0, 2, 2));  // 8 before it
    shown = 9;                                           // a redraw after it, no step
    const PictureStep* second = history.Undo();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->DrawnBefore(), 8);
    EXPECT_EQ(second->DrawnAfter(), 9);  // as it showed when it was undone
    shown = second->DrawnBefore();
    const PictureStep* first = history.Undo();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->DrawnBefore(), 7);
    EXPECT_EQ(first->DrawnAfter(), 8);
    shown = 3;  // drawn otherwise before it is done again
    EXPECT_EQ(history.Redo(), first);
    EXPECT_EQ(first->DrawnBefore(), 3);
    EXPECT_EQ(first->DrawnAfter(), 8);
    // A step merged into the one before keeps that one's state before it.
    AxisTexts wide = d.Axis(), wider = d.Axis();
    wide.Xmax = QStringLiteral("6");
    wider.Xmax = QStringLiteral("60");
    shown = 4;
    history.Push(new AxisStep(d, d.Axis(), wide, 1));
    shown = 5;
    history.Push(new AxisStep(d, wide, wider, 1));
    const PictureStep* axis = history.Undo();
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->DrawnBefore(), 4);
    EXPECT_EQ(axis->DrawnAfter(), 5);
    EXPECT_EQ(Values(d), "1,1");
}
