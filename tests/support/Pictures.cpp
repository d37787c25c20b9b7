#include "support/Pictures.h"

#include <cmath>

Line MakeLine(std::initializer_list<std::pair<float, float>> points) {
    Line line;
    for (auto [x, y] : points) line.AddPoint(0, 0, x, y);
    return line;
}

LineList TracedFlower() {
    LineList lines = EmptyLines();
    auto half = [](double v) { return float(std::round(v * 2) / 2); };
    Line outline;
    for (int i = 0; i < 200; ++i) {
        const double t = 2 * M_PI * i / 200, r = 40 + 9 * std::sin(5 * t);
        outline.AddPoint(0, 0, half(r * std::cos(t)), half(r * std::sin(t)));
    }
    outline.AddPoint(0, 0, outline.ValueX[1], outline.ValueY[1]);
    lines.push_back(outline);
    for (const double cx : {-14.0, 14.0}) {
        Line eye;
        for (int i = 0; i < 50; ++i) {
            const double t = 2 * M_PI * i / 50;
            eye.AddPoint(0, 0, half(cx + 8 * std::cos(t)), half(10 + 8 * std::sin(t)));
        }
        lines.push_back(eye);
    }
    return lines;
}
