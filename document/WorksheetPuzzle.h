#pragma once
// The numbered dot-to-dot puzzle: the picture's points as dots numbered along
// each line (each line goes on with the count; its first dot is a larger,
// hollow start mark), scaled to fill the page, and each number placed beside
// its dot where it covers no other number and no dot. A place that several
// points share is one dot with one label of all its numbers ("3/33"), kept
// clear of the lines as well. Lengths in points, y
// downwards. Plain values in and out: no globals, any thread.

#include "model/PictureModel.h"

#include <QRectF>
#include <QString>
#include <vector>

namespace WorksheetPuzzle {

// The numbers' font measures per point of font size: a digit's advance (the
// digits are all equally wide), the digits' ink height and how far of it lies
// below the baseline.
struct NumberMetrics {
    double digit = 0.556;
    double slash = 0.278;     // the "/" between a shared dot's numbers
    double height = 0.73;
    double descent = 0.012;
};

// The font sizes a number may take, largest first: a smaller one only where
// nothing fits at the larger. A dense picture starts at the size its dots'
// spacing leaves room for.
constexpr double FontSteps[] = {11, 10, 9, 8, 7, 6};

struct Dot {
    QPointF at;
    int number = 0;      // 1..n: the first of its numbers
    std::vector<int> numbers;  // all of them, in order (one but where points share the place)
    bool start = false;  // the first dot of its line
    bool loop = false;   // the first dot of a closed line, which its last point returns to
};

struct Label {
    QRectF box;        // the number's ink box: left and baseline are where it is written
    double font = 0;   // in points
    int dot = 0;       // index into dots
};

struct Plan {
    double dotRadius = 2;       // a dot
    double startRadius = 4;     // a line's hollow start mark, to its outer edge
    std::vector<Dot> dots;      // in number order
    std::vector<Label> labels;  // labels[k] is the number of dots[k]
    // Per line, the dots it joins in order; a closed line ends at its first dot again.
    std::vector<std::vector<int>> strokes;
    // Per stroke, the line k it is of and the first and last of its numbers.
    std::vector<int> strokeLine;
    std::vector<std::pair<int, int>> strokeNumbers;
    double scale = 1;           // points per axis unit
};

// The dots of the lines, fitted into `area` keeping the picture's proportions
// (y upwards on the axis, downwards on the page), with their numbers placed.
// A point equal to the one before it adds no dot; the last point of a closed
// line (equal to its first, three dots or more) is its first dot.
Plan MakePlan(const LineList& lines, const QRectF& area, const NumberMetrics& metrics);

// The label's text: the dot's numbers joined by "/".
QString LabelText(const Dot& dot);
// Its width at `font` points.
double LabelWidth(const Dot& dot, double font, const NumberMetrics& metrics);

// The area two boxes share (0 when they only touch or lie apart).
double OverlapArea(const QRectF& a, const QRectF& b);

// A dot's box: the square around its mark.
QRectF DotBox(const Plan& plan, const Dot& dot);

}  // namespace WorksheetPuzzle
