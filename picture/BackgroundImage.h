#pragma once
// The prepared background picture at full resolution, kept after the
// picture manipulator has closed; a new hand-over replaces it.

#include <QImage>

struct BackgroundImageData {
    QImage BackgroundDC;  // the finished drawing
    int BackgroundWidth = 0;
    int BackgroundHeight = 0;
};

extern BackgroundImageData BackgroundImage;
