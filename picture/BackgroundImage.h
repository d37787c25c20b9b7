#pragma once
// The background picture's box on the grid: where a drawing handed back by
// the picture manipulator goes.

class QImage;
class Surface;

// Shows a drawing the picture manipulator handed back in the picture box on
// the grid surface: 1 : 1 when it fits, otherwise smoothly shrunk to 80 % of
// the grid's tighter side, centred on the grid either way.
void TakeHandedOverPicture(Surface& grid, Surface& box, const QImage& drawing);
