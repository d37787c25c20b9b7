#pragma once
// The background picture kept beside its document: "NAME.crd.png" next to
// "NAME.crd", a PNG of the prepared picture at full resolution whose text
// chunks hold where it lies on the grid, in axis units (so it lies under its
// lines again in a window of any size), and whether it is locked and hidden.
// The document itself is not touched by any of this.
//
// Text chunks (keyword, then the text):
//     Dotwise.Left    the x value of the picture's left edge
//     Dotwise.Top     the y value of its top edge
//     Dotwise.Width   its width in x units (above 0)
//     Dotwise.Height  its height in y units (above 0)
//     Dotwise.Locked  1 locked under the grid, 0 movable on top
//     Dotwise.Hidden  1 hidden (only while locked), 0 shown
// Numbers are NumberText texts.

#include "model/PictureModel.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace SidePicture {

// "NAME.crd" -> "NAME.crd.png".
QString PathFor(const QString& documentPath);

// The picture's place on the grid in axis units: the x of its left edge,
// the y of its top edge, and its width and height in units.
struct Place {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Place&) const = default;
};

// The place of a box given in grid surface pixels (inside the border), for
// the axis range and the surface's outer size; nothing when the range gives
// no scale.
std::optional<Place> AxisPlace(const QRect& pixels, const AxisRange& range, QSize outerSize);
// The box in grid surface pixels for a place; nothing when the range gives
// no scale. Each side is at least one pixel and, like the box's corner, at
// most four times the surface's outer size away (a place from a damaged or
// hand-made file cannot ask for a picture box of gigabytes).
std::optional<QRect> PixelPlace(const Place& place, const AxisRange& range, QSize outerSize);

struct State {
    QImage image;  // the prepared picture at full resolution
    Place place;
    bool locked = false;
    bool hidden = false;  // counts only while locked
};

// The PNG bytes of a state; empty when it has no picture or its place is
// not a place (not finite, no width or height).
QByteArray Encode(const State& state);

enum class Outcome {
    Missing,  // there is no side picture
    Damaged,  // there is a file, but it is not a whole side picture
    Read,
};
struct ReadResult {
    Outcome outcome = Outcome::Missing;
    State state;  // with Read: the picture (Format_RGB32) and its state
};

// The side picture in bytes: Damaged unless they are a whole PNG (as the
// picture reader checks it, within its limits) with all six texts, each
// sound: numbers finite and within a million units, width and height above
// 0, flags 0 or 1. A hidden flag without the locked one is taken as shown.
ReadResult Decode(QByteArrayView bytes);
// The side picture at path: Missing when no file is there, else as Decode
// (a file that is no regular file, too large or changing while it is read
// is Damaged).
ReadResult Read(const QString& path);

// Whether the file at path is one of the program's side pictures (a PNG
// with the program's place texts), so that a save may replace or remove it
// without taking a picture of the user's.
bool IsSidePicture(const QString& path);

}  // namespace SidePicture
