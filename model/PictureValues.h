#pragma once
// The picture as its document file holds it: the four axis texts and every
// line's point values, in one flat table, without pixel positions. It is a
// plain value: cheap to copy whole (two arrays of floats and one of line
// ends, however many lines there are) and safe to read on any thread. The
// document writer takes it, the recovery writer hands it to its thread, and
// the picture document keeps the one of the last save or open to tell
// unsaved work.

#include "model/PictureModel.h"

#include <utility>
#include <vector>

struct PictureValues {
    AxisTexts Axis;
    // LineEnds[k - 1] is one past the index of line k's last point in ValueX
    // and ValueY, so line k's points are LineStart(k) .. LineEnds[k - 1] - 1.
    std::vector<int> LineEnds;
    std::vector<float> ValueX, ValueY;  // every point, line after line
    // The lines with a colour, fill or name, by line number in order (most
    // pictures have none, so the copy stays small).
    std::vector<std::pair<int, LineStyle>> Styles;

    static PictureValues Of(const AxisTexts& axis, const LineList& lines);

    int LineCount() const { return int(LineEnds.size()); }
    int TotalPoints() const { return int(ValueX.size()); }
    // Index of line k's first point (k 1..N).
    int LineStart(int k) const { return k <= 1 ? 0 : LineEnds[std::size_t(k - 2)]; }
    int Count(int k) const { return LineEnds[std::size_t(k - 1)] - LineStart(k); }
};

// Lines 1..n of the picture that a document counts as work: lines without
// points at the end (a line just started and not yet plotted) do not.
int LinesWithWork(const LineList& lines);
int LinesWithWork(const PictureValues& values);

// True when the document files of the two would hold the same axis texts and
// the same values and line styles in the same lines (apart from lines
// without points at the end). Compares counts before values, so pictures of different sizes are
// told apart at once.
bool SameWork(const AxisTexts& axis, const LineList& lines, int totalPoints, const PictureValues& values);
