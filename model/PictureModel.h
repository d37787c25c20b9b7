#pragma once
// The picture: numbered lines of points, each point held both as a pixel
// position on the grid surface and as a pair of axis values.

#include "model/SmallVector.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

// The four axis limits, in axis units.
struct AxisRange {
    float Xmin = -50, Ymin = -50, Xmax = 50, Ymax = 50;
};

// An axis range held as the texts of the four axis boxes
// (box 0 Xmin, 1 Ymin, 2 Xmax, 3 Ymax).
struct AxisTexts {
    QString Xmin = QStringLiteral("-50");
    QString Ymin = QStringLiteral("-50");
    QString Xmax = QStringLiteral("50");
    QString Ymax = QStringLiteral("50");

    friend bool operator==(const AxisTexts&, const AxisTexts&) = default;
};

// Line, point and coordinate counters are 16-bit: at most 32767 lines and
// 32767 points in the whole picture.
constexpr int MaxLines = 32767;
constexpr int MaxPoints = 32767;

// One of a line's four arrays. A line of one point holds its placeholder
// and its point inside its arrays, which are smaller than std::vector's:
// a picture of many short lines needs no allocation per array, and less
// memory in all.
using PointArray = SmallVector<float, 2>;
static_assert(sizeof(PointArray) == 16);

// The colours a line can be given, in the order the line window lists them.
enum class LineColour : std::uint8_t { None, Red, Orange, Yellow, Green, Blue, Purple, Pink, Brown, Grey, Black };
constexpr int LineColourCount = 11;
// The most characters of a line's name.
constexpr int MaxLineNameLength = 40;

// What a line is besides its points: the colour it is drawn in, whether a
// closed line is coloured inside, and a short name ("Left ear"). A new line
// has none of them.
struct LineStyle {
    LineColour Colour = LineColour::None;
    bool Fill = false;
    QString Name;

    bool IsPlain() const { return Colour == LineColour::None && !Fill && Name.isEmpty(); }
    friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

// One plotted polyline: four parallel arrays indexed 1..n; element 0 of each
// holds 0 and is not a point.
struct Line {
    PointArray PixelX{0.0f};
    PointArray PixelY{0.0f};
    PointArray ValueX{0.0f};
    PointArray ValueY{0.0f};
    LineStyle Style;

    int Count() const { return int(PixelX.size()) - 1; }
    // A closed line ends on the value it starts at, with a point between
    // (a line of one or two points has no inside).
    bool Closed() const {
        const int n = Count();
        return n >= 3 && ValueX[1] == ValueX[std::size_t(n)] && ValueY[1] == ValueY[std::size_t(n)];
    }
    // Coloured inside: a fill is drawn only while the line is closed.
    bool Filled() const { return Style.Fill && Closed(); }
    void AddPoint(float px, float py, float vx, float vy) {
        PixelX.push_back(px);
        PixelY.push_back(py);
        ValueX.push_back(vx);
        ValueY.push_back(vy);
    }
    // Puts a point in at place j (1..n + 1); the point there and those after
    // it move down one place.
    void InsertPoint(int j, float px, float py, float vx, float vy) {
        if (j < 1 || j > Count() + 1) return;
        PixelX.insert(PixelX.begin() + j, px);
        PixelY.insert(PixelY.begin() + j, py);
        ValueX.insert(ValueX.begin() + j, vx);
        ValueY.insert(ValueY.begin() + j, vy);
    }
    // Removes point j (1..n); later points move up one place.
    void RemovePoint(int j) {
        if (j < 1 || j > Count()) return;
        PixelX.erase(PixelX.begin() + j);
        PixelY.erase(PixelY.begin() + j);
        ValueX.erase(ValueX.begin() + j);
        ValueY.erase(ValueY.begin() + j);
    }
    void RemoveLastPoint() { RemovePoint(Count()); }
    // Points from..to (within 1..n, both included) as a line of their own,
    // plain.
    Line Part(int from, int to) const {
        Line part;
        from = std::max(from, 1);
        to = std::min(to, Count());
        for (int j = from; j <= to; ++j)
            part.AddPoint(PixelX[std::size_t(j)], PixelY[std::size_t(j)], ValueX[std::size_t(j)], ValueY[std::size_t(j)]);
        return part;
    }
};

// The lines of a picture: element 0 is an empty placeholder, the lines are
// elements 1..N, the last one is the current line.
using LineList = std::vector<Line>;

// Made by emplace_back rather than as LineList(1): g++ 12 takes an
// emplace_back inlined after LineList(1) for a write past the one element
// (-Warray-bounds), though that vector is full and grows first.
inline LineList EmptyLines() {
    LineList lines;
    lines.emplace_back();
    return lines;
}
inline int LineCount(const LineList& lines) { return lines.empty() ? 0 : int(lines.size()) - 1; }
inline int TotalPoints(const LineList& lines) {
    int n = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) n += lines[k].Count();
    return n;
}

// A run of points: `count` points from point `point` of line `line` on,
// going on into the following lines.
struct PointRun {
    std::size_t line = 1;
    int point = 1;
    int count = 0;
};

// Runs of about `size` points each, covering the picture in order.
inline std::vector<PointRun> RunsOf(const LineList& lines, int size) {
    std::vector<PointRun> runs;
    int inRun = size;
    for (std::size_t k = 1; k < lines.size(); ++k)
        for (int j = 1; j <= lines[k].Count();) {
            if (inRun == size) {
                runs.push_back(PointRun{k, j, 0});
                inRun = 0;
            }
            const int take = std::min(size - inRun, lines[k].Count() - j + 1);
            runs.back().count += take;
            inRun += take;
            j += take;
        }
    return runs;
}

// Calls visit(line, point) for each point of the run, in order.
template <typename Lines, typename Visit>
void ForEachPoint(Lines& lines, const PointRun& run, Visit visit) {
    std::size_t k = run.line;
    int j = run.point;
    for (int i = 0; i < run.count; ++i, ++j) {
        while (j > lines[k].Count()) {
            ++k;
            j = 1;
        }
        visit(k, j);
    }
}
