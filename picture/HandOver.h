#pragma once
// Where the picture manipulator's drawing goes when it is handed over to the
// grid surface: 1 : 1 when it fits the surface, otherwise shrunk to 80 % of
// the surface's tighter side with its proportions kept, and centred on the
// surface either way. A plain function of the two sizes: the main window's
// Load Picture and the command line's --dots place a drawing through it.

#include <QRect>

namespace HandOver {

// Size and place of the background picture box, in the grid surface's
// pixels inside its border.
struct Place {
    bool scaled = false;  // stretched (smoothly) rather than copied 1 : 1
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;

    QRect Box() const { return QRect(left, top, width, height); }
};

// The place of a drawing of bw x bh pixels on a grid surface of outer size
// pw x ph.
Place Geometry(int bw, int bh, int pw, int ph);

}  // namespace HandOver
