#pragma once
// The gradient painters for window backgrounds and panels.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

class QPainter;
class QWidget;
class Surface;

namespace GraphicsBas {

// The gradient of PaintGradient as an image of w x h pixels (null when empty).
// Directions: 0 left to right, 1 top to bottom, 2 top-left to bottom-right,
// 3 bottom-left to top-right.
QImage GradientImage(int w, int h, QColor c1, QColor c2, int direction);

// Fills the rectangle (x, y, w, h) of a surface's image with the gradient in one copy.
void PaintGradient(Surface& dc, int x, int y, int w, int h, QColor c1, QColor c2, int direction);
void PaintGradient(QImage& dc, int x, int y, int w, int h, QColor c1, QColor c2, int direction);

// One solid fill of PaintBandGradient.
struct BandFill {
    QRect rect;
    QColor color;
};
// The fills PaintBandGradient makes for a window of the given outer size, in order.
QList<BandFill> BandGradientFills(int outerWidth, int outerHeight, QColor c1, QColor c2, int layout);
// Paints a window with 257 bands stepping from c2 (outermost) to c1, layout 0, 1 or 2.
// With no painter given, the routine paints the window itself.
void PaintBandGradient(QWidget* window, QPainter* dc, QColor c1, QColor c2, int layout);

}  // namespace GraphicsBas
