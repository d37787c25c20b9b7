#pragma once
// Small pictures shared by the tests.

#include "model/PictureModel.h"

#include <QByteArray>
#include <QImage>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// The four axis texts in the order of the axis boxes 0..3.
AxisTexts Axis(const char* xmin, const char* ymin, const char* xmax, const char* ymax);

// A line's colour, fill and name (the name as UTF-8).
LineStyle Style(LineColour colour, bool fill, const char* name);

// A line of the points given as (x, y) values; pixel positions 0.
Line MakeLine(std::initializer_list<std::pair<float, float>> points);

// "x,y" texts of each line's points, lines 1..N.
std::vector<std::vector<std::string>> PointTexts(const LineList& lines);

// A traced outline as Make Dots from Picture gives one: a flower of 200
// points (closed, so its last point is its first) and two eyes of 50, points
// one or two units apart on half units: 300 dots.
LineList TracedFlower();

// A house as Line Draw leaves it, 400 x 300: its roof and walls, the wall
// between them and the door, in strokes 4 pixels wide of the mark grey on
// white; with `specks`, twelve specks of 3 x 3 pixels along its foot.
QImage LineDrawnHouse(bool specks = false);

// A black disc of radius 40 in the middle of a white picture of 160 x 120,
// as a photo of one shape: traced, it gives one outline.
QImage BlackDisc();

// A picture of w x h in one colour.
QImage Filled(int w, int h, QRgb colour);

// A picture of w x h whose every pixel differs from its neighbours across
// and down, in none of the colours the grid is drawn in (its blue is 90).
QImage Pattern(int w, int h);

// PNG bytes made by hand: a chunk with its length and CRC, a header chunk
// (IHDR) of these values, the signature, and the data chunk (IDAT) of a
// 20 x 20 RGB picture of black.
QByteArray PngChunk(const QByteArray& type, const QByteArray& data);
QByteArray PngIhdr(quint32 width, quint32 height, int depth = 8, int colour = 2);
QByteArray PngSignatureBytes();
QByteArray PngSomeIdat();
// A whole PNG of those: signature, the header given, the data, IEND.
QByteArray PngWithHeader(quint32 width, quint32 height, int depth = 8, int colour = 2);
