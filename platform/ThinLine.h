#pragma once
// One-pixel lines written straight into a 32-bit image, with the pixels of
// the painter's cosmetic pen, and the floating-point clip they start from.
// No widgets: the drawing of the grid surface and the worksheet both use it.

#include <QImage>
#include <QSize>

// A line of the painter's one-pixel cosmetic pen (square caps, both ends
// drawn), prepared once and then written into a 32-bit image band by band.
// The ends are whole pixels of any size. Ends up to a billion pixels off are
// clipped as the painter clips them (in floating point to one pixel around
// the image, then per pixel), so the pixels are the painter's for the same
// line; ends further off, where the painter's clip loses its precision, are
// first brought in along the line.
struct ThinLine {
    bool yMajor = false;  // one pixel per row (else one per column)
    int first = 0;        // first row (column) drawn
    int end = 0;          // one past the last
    int at = 0;           // the other coordinate at `first`, 16.16 fixed point
    int step = 0;         // its change per row (column)
    int top = 0, bottom = 0;  // the rows touched, bottom excluded
    double perStep = 0;       // 1 / step (0 for a step of 0), to find where a band begins
};
// Clips the line from (x1, y1) to (x2, y2) to the box in floating point, as
// the painter's stroker does (the start on X, the end on X, then both on Y);
// false when nothing of it is left. An end inside the box is left exactly
// as it is.
bool ClipLineToBox(double& x1, double& y1, double& x2, double& y2, double xmin, double xmax, double ymin,
                   double ymax);
// Clips the segment to the box, staying on its line however large its ends
// are (up to the double range); false when no part of it lies in the box.
// An end inside the box is left exactly as it is.
bool ClipSegmentToBox(double& x1, double& y1, double& x2, double& y2, double xmin, double xmax, double ymin,
                      double ymax);
// False when no pixel of the image lies on the line.
bool PrepareThinLine(double x1, double y1, double x2, double y2, QSize image, ThinLine& out);
// Writes the line's pixels in rows top..bottom - 1 (within the image) of a
// 32-bit image of the size it was prepared for.
void StepThinLine(const ThinLine& line, uchar* bits, qsizetype bytesPerLine, int width, int top, int bottom,
                  QRgb colour);
