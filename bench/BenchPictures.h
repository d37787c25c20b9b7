#pragma once
// Pictures for the benchmarks, made the same way in every run.
#include "model/PictureModel.h"

#include <QImage>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <random>

// `lines` lines of points, `total` points in all, as a user plots them:
// each point a few grid units from the one before (a walk over the grid),
// or, with `scattered`, anywhere on the grid (long segments everywhere).
inline LineList Picture(int lines, int total, QSize outer, bool scattered = false) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> anywhere(-50, 50);
    std::uniform_int_distribution<int> step(-4, 4);
    LineList pic = EmptyLines();
    const float sx = float(outer.width() - 40) / 100, sy = float(outer.height() - 40) / 100;
    for (int k = 0; k < lines; ++k) {
        Line ln;
        const int n = total / lines + (k < total % lines ? 1 : 0);
        float x = std::round(anywhere(rng)), y = std::round(anywhere(rng));
        for (int j = 0; j < n; ++j) {
            if (scattered) {
                x = std::round(anywhere(rng));
                y = std::round(anywhere(rng));
            } else {
                x = std::clamp(x + float(step(rng)), -50.0f, 50.0f);
                y = std::clamp(y + float(step(rng)), -50.0f, 50.0f);
            }
            ln.AddPoint((x + 50) * sx + 20, (50 - y) * sy + 20, x, y);
        }
        pic.push_back(ln);
    }
    return pic;
}

// A photo-like picture: smooth light and colour changes with some grain.
inline QImage Photo(int width = 4000, int height = 3000) {
    QImage img(width, height, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 28) - 8;
            const int r = (x * 255 / width + grain) & 255;
            const int g = (y * 255 / height + grain) & 255;
            const int b = (((x / 40) ^ (y / 40)) & 1 ? 200 : 40) + grain;
            line[x] = qRgb(r, g, b);
        }
    }
    return img;
}
