#pragma once
// The prepared background picture at full resolution, kept after the
// picture manipulator has closed; a new hand-over replaces it.

#include <QImage>

class Surface;

struct BackgroundImageData {
    QImage BackgroundDC;  // the finished drawing
    int BackgroundWidth = 0;
    int BackgroundHeight = 0;
};

extern BackgroundImageData BackgroundImage;

// Takes the drawing the picture manipulator handed back as the background
// picture: kept at full size in BackgroundImage, and shown in the picture box
// on the grid surface, 1 : 1 when it fits, otherwise smoothly shrunk to 80 %
// of the grid's tighter side, centred on the grid either way.
void TakeHandedOverPicture(Surface& grid, Surface& box, const QImage& drawing);
