/*
 * Flattens the picture's lines into one table of values and compares live lines with such a table
 * without building a second one. Lines and points count from 1 in a LineList but the table's
 * arrays start at 0, so copies and comparisons skip element 0 of a line's arrays.
 */
#include "model/PictureValues.h"

#include <algorithm>

PictureValues PictureValues::Of(const AxisTexts& axis, const LineList& lines) {
    PictureValues v;
    v.Axis = axis;
    const int n = ::LineCount(lines);
    const std::size_t total = std::size_t(::TotalPoints(lines));
    v.LineEnds.reserve(std::size_t(n));
    v.ValueX.reserve(total);
    v.ValueY.reserve(total);
    for (int k = 1; k <= n; ++k) {
        const Line& line = lines[std::size_t(k)];
        v.ValueX.insert(v.ValueX.end(), line.ValueX.begin() + 1, line.ValueX.end());
        v.ValueY.insert(v.ValueY.end(), line.ValueY.begin() + 1, line.ValueY.end());
        // Lines of 2, 0 and 3 points give ends 2, 2, 5: an empty line repeats the end before it.
        v.LineEnds.push_back(int(v.ValueX.size()));
        if (!line.Style.IsPlain()) v.Styles.emplace_back(k, line.Style);
    }
    return v;
}

int LinesWithWork(const LineList& lines) {
    int n = LineCount(lines);
    while (n > 0 && lines[std::size_t(n)].Count() == 0) --n;
    // Counts 2, 0, 3, 0 give 3: an empty line between others still counts.
    return n;
}

int LinesWithWork(const PictureValues& values) {
    int n = values.LineCount();
    while (n > 0 && values.Count(n) == 0) --n;
    return n;
}

bool SameWork(const AxisTexts& axis, const LineList& lines, int totalPoints, const PictureValues& values) {
    if (totalPoints != values.TotalPoints() || !(axis == values.Axis)) return false;
    const int n = LinesWithWork(lines);
    if (n != LinesWithWork(values)) return false;
    for (int k = 1; k <= n; ++k)
        if (lines[std::size_t(k)].Count() != values.Count(k)) return false;
    // Same counts everywhere: the values decide. Compared as numbers, so 0
    // and -0 (both written "0") count as the same.
    for (int k = 1; k <= n; ++k) {
        const Line& line = lines[std::size_t(k)];
        const auto from = std::ptrdiff_t(values.LineStart(k));
        // std::equal does not check where the table ends; the equal counts above keep it inside.
        if (!std::equal(line.ValueX.begin() + 1, line.ValueX.end(), values.ValueX.begin() + from) ||
            !std::equal(line.ValueY.begin() + 1, line.ValueY.end(), values.ValueY.begin() + from))
            return false;
    }
    // One pass is enough because Of stores the styles in rising line order.
    auto style = values.Styles.begin();
    for (int k = 1; k <= n; ++k) {
        const LineStyle& s = lines[std::size_t(k)].Style;
        if (s.IsPlain()) continue;
        if (style == values.Styles.end() || style->first != k || !(style->second == s)) return false;
        ++style;
    }
    // An entry left over at line n or before is a style the live line lacks; one after n belongs
    // to an ignored empty line.
    return style == values.Styles.end() || style->first > n;
}
