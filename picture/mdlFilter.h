#pragma once
// The picture manipulator's pixel routines: the channel average, the Line
// Draw and Edge Draw scans and the brightness filters.
//
// Pictures are QImages in Format_RGB32 (other formats are converted first);
// colours are packed colours: red in bits 0..7, green 8..15, blue 16..23.
// Everything here works on scan lines; no widget is involved.
//
// The scans and the filters work on a range of columns at a time, so the
// window can sweep a picture from left to right and show it growing. Inside
// such a range the pixels are visited row by row (a row of a 4000-pixel-wide
// picture is 16 kB: going down a column would touch a new cache line and
// often a new page for every pixel), and the rows are shared out among the
// processors the program may run on.

#include <QImage>
#include <chrono>
#include <cstdint>
#include <functional>

using PackedColor = std::uint32_t;

namespace mdlFilter {

// The colour of a marked pixel in a drawing: light grey, faint under the grid.
inline constexpr QRgb MarkColour = 0xFFD7D7D7u;  // RGB(215, 215, 215)
inline constexpr QRgb WhiteColour = 0xFFFFFFFFu;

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

// How a scan writes the drawing.
enum class ScanWrite {
    // Every pixel of the scanned columns becomes the mark or white: the
    // drawing needs no clearing first.
    All,
    // Only marked pixels are written; the others keep what the drawing holds
    // (after an Exact Copy made during a scan, say).
    MarksOnly,
};

// The channel sums Line Draw marks: a pixel is marked when the sum of its
// ticked channels lies in lo..hi. The average is a rounded sum / count and
// grows with the sum, so the pixels at or below the tolerance are the sums
// from 0 up to a limit (and with invert the sums above it).
struct LineDrawSums {
    int lo = 0;
    int hi = -1;
};
LineDrawSums LineDrawMarkedSums(const LineDrawOptions& o);

// Line Draw over the columns x0 .. x1 - 1: marks the pixels of dest whose
// channel average is at or below the tolerance (above it with invert).
// Only the part both pictures have is scanned; source must be Format_RGB32
// or ARGB32 (else nothing is done), dest is converted if need be.
void LineDrawColumns(const QImage& source, QImage& dest, int x0, int x1, const LineDrawOptions& o,
                     ScanWrite write = ScanWrite::All);

// Edge Draw over the columns x0 .. x1 - 1: marks pixel (x, y), x >= 1 and
// y >= 1, when its packed colour differs from the one above or the one to its
// left by more than tolerance cubed (at most that, with invert). Column 0 and
// row 0 are never marked (written white with ScanWrite::All).
void EdgeDrawColumns(const QImage& source, QImage& dest, int x0, int x1, const EdgeDrawOptions& o,
                     ScanWrite write = ScanWrite::All);

// Whole drawings: dest becomes the drawing of source at its size.
void LineDraw(const QImage& source, QImage& dest, const LineDrawOptions& o);
void EdgeDraw(const QImage& source, QImage& dest, const EdgeDrawOptions& o);

// The brightness filters: 2 = lighter, 4 = darker. The step is 32, or 2 for a
// picture of fewer than 256 pixels; 0 for any other filter number.
int FilterStep(int filter, int width, int height);
// A brightness step over the columns x0 .. x1 - 1, rows top .. bottom
// (inclusive), in place: every channel becomes min(255, |v + step|).
void FilterColumns(QImage& picture, int x0, int x1, int top, int bottom, int step);

// Runs filter n over the rectangle left, top, right, bottom (inclusive pixel
// columns and rows; all four -1 = the whole picture), in place, sweeping it
// from left to right in strips. afterStrip, when given, is called now and
// then with the last column finished (see Sweep) unless the picture is small
// (fewer than 256 pixels). Returns false for a filter number without a step
// or an empty rectangle.
bool FilterPicture(int n, QImage& picture, int left = -1, int top = -1, int right = -1, int bottom = -1,
                   const std::function<void(int lastColumn)>& afterStrip = {});

// ---- Sweeping a picture from left to right ---------------------------------

// Columns are done in strips of this many; a strip is the smallest step in
// which a sweep shows its progress or takes changed options.
inline constexpr int StripColumns = 64;
// How often a sweep stops to show its progress and let events run.
inline constexpr std::chrono::milliseconds TickInterval{16};

// Runs work over the columns first .. end - 1, strip by strip, joined into
// runs of strips as long as fit between two ticks. tick(done) is called with
// the number of columns done so far (first + k * StripColumns, or end): after
// the first strip, and afterwards whenever TickInterval has passed since the
// last tick, so whatever tick changes applies from the next strip on. A tick
// that returns false ends the sweep.
void Sweep(int first, int end, const std::function<void(int x0, int x1)>& work,
           const std::function<bool(int done)>& tick);

// The number of threads the scans share their rows among: the processors
// this process may run on, at most 16.
int ScanThreads();

}  // namespace mdlFilter
