#pragma once
// The picture manipulator's pixel routines: the channel average and the
// Line Draw and Edge Draw scans (one column at a time, so the window can let
// events run between columns), and the brightness filters.
//
// Pictures are QImages in Format_RGB32 (other formats are converted first);
// colours are packed colours: red in bits 0..7, green 8..15, blue 16..23.
// Everything here works on scan lines; no widget is involved.

#include <QImage>
#include <cstdint>
#include <functional>

using PackedColor = std::uint32_t;

namespace mdlFilter {

// The colour of a marked pixel in a drawing: light grey, faint under the grid.
inline constexpr QRgb MarkColour = 0xFFD7D7D7u;  // RGB(215, 215, 215)

// Packed colour from / to the image's own pixel form.
inline PackedColor ToPacked(QRgb p) { return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu); }
inline QRgb FromPacked(PackedColor c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// red = c mod 256, green = (c div 256) mod 256, blue = c div 65536.
void SplitRGB(PackedColor c, int& red, int& green, int& blue);

// The mean of the ticked channels, rounded to the nearest integer with halves
// to the even one (the window keeps at least one ticked; none gives 0).
int16_t ChannelAverage(PackedColor c, bool useRed, bool useGreen, bool useBlue);

struct LineDrawOptions {
    bool red = true;
    bool green = true;
    bool blue = false;
    bool invert = false;
    int tolerance = 157;  // 0..255
};

struct EdgeDrawOptions {
    bool invert = false;
    int tolerance = 157;  // 0..255; compared against its cube
};

// Line Draw for column x: marks the pixels of dest whose channel average is
// at or below the tolerance (above it with invert) and leaves the others as
// they are. Only the part both pictures have is scanned; source must be
// Format_RGB32 or ARGB32 (else nothing is done), dest is converted if need be.
void LineDrawColumn(const QImage& source, QImage& dest, int x, const LineDrawOptions& o);

// Edge Draw for column x (x >= 1): marks pixel (x, y), y >= 1, of dest when
// its packed colour differs from the one above or the one to its left by more
// than tolerance cubed (at most that, with invert).
void EdgeDrawColumn(const QImage& source, QImage& dest, int x, const EdgeDrawOptions& o);

// Whole drawings: dest becomes white at the size of source, then every column.
void LineDraw(const QImage& source, QImage& dest, const LineDrawOptions& o);
void EdgeDraw(const QImage& source, QImage& dest, const EdgeDrawOptions& o);

// The brightness filters: 2 = lighter, 4 = darker. The step is 32, or 2 for a
// picture of fewer than 256 pixels; 0 for any other filter number.
int FilterStep(int filter, int width, int height);
// One column of a brightness step: every channel becomes min(255, |v + step|).
void FilterColumn(QImage& picture, int x, int step);

// Runs filter n over the rectangle left, top, right, bottom (inclusive pixel
// columns and rows; all four -1 = the whole picture), column by column, in
// place. afterColumn, when given, is called after each column with its index
// unless the picture is small (fewer than 256 pixels). Returns false for a
// filter number without a step or an empty rectangle.
bool FilterPicture(int n, QImage& picture, int left = -1, int top = -1, int right = -1, int bottom = -1,
                   const std::function<void(int x)>& afterColumn = {});

}  // namespace mdlFilter
