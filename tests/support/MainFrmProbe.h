#pragma once
// Reading a main window's state the way the tests compare it.

#include "model/PictureModel.h"
#include "platform/Surface.h"

#include <initializer_list>
#include <utility>

#include <QStringList>

class MainFrm;
class QImage;
class QRect;
class QWidget;

// The window's caption as the window shows it with no unsaved work: its
// title with the "[*]" placeholder of the unsaved-work mark taken out (and
// a doubled "[*][*]" read as the "[*]" it shows).
QString Caption(const QWidget& w);

// The entries of the line list Cbo, in order.
QStringList LineEntries(const MainFrm& w);
// The items of the point list cl1, in order.
QStringList PointItems(const MainFrm& w);
// The pair texts of each line's values, one text per line, points joined by a blank.
QStringList PointValueTexts(const MainFrm& w);
// A picture of lines 1..N with the given values (pixel positions 0).
LineList MakeLines(std::initializer_list<std::initializer_list<std::pair<float, float>>> lines);
// The four axis box texts, boxes 0..3.
QStringList AxisBoxTexts(const MainFrm& w);
// True when the grid surface shows the empty grid of the range the four axis
// texts give (boxes 0..3) and nothing else; false too when a text is no number.
bool ShowsOnlyGridOf(const MainFrm& w, const QStringList& axisTexts);
// Number of separate runs of pixels other than background along a row (at = y)
// or a column (at = x) of a surface, from `from` to `to` inclusive.
int InkRuns(const Surface& s, PackedColor background, bool row, int at, int from, int to);
// Puts `picture` on the grid unlocked, as a hand-over leaves it: kept as the
// background picture, P2 at `place` (in P1's client pixels) stretched from
// it, the engine enabled by the program's own Lock and Unlock.
void PutPictureOnGrid(MainFrm& w, const QImage& picture, const QRect& place);
// Number of the grid surface's grab handles shown.
int GrabHandlesShown(const MainFrm& w);
