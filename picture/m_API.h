#pragma once
// The move-and-resize engine's records and its public operations: enabling
// and releasing a container, the grid records, and the window and rectangle
// routines the engine works with.
//
// A window is named by its handle, a number that stays valid only while the
// widget lives (WindowFromHandle gives nullptr afterwards). Per-window state
// is kept in named records on the widget; a missing record reads as 0.

#include <QBrush>
#include <QList>
#include <QPoint>
#include <QtGlobal>
#include <optional>

class QWidget;
class ClsEvents;
namespace m_CtrlDrag {
struct DragEnvironment;
}

namespace m_API {

// ---- Windows and records ---------------------------------------------------
qintptr WindowHandle(QWidget* w);  // 0 for none
QWidget* WindowFromHandle(qintptr h);

qintptr GetProp(const QWidget* w, const char* name);
bool HasProp(const QWidget* w, const char* name);
void SetProp(QWidget* w, const char* name, qintptr value);
void RemoveProp(QWidget* w, const char* name);

// The class name of a window's widget type ("GrabBox20" for a grab handle).
QByteArray GetClassName(const QWidget* w);

// ---- Rectangles ---------------------------------------------------------
// Edges of a rectangle; right and bottom lie just outside it.
struct WinRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const WinRect&, const WinRect&) = default;
};
// A window's rectangle in screen pixels.
WinRect GetWindowRect(const QWidget* w);
// A rectangle in screen pixels moved into the client pixels of `w`.
WinRect ScreenToClient(const QWidget* w, const WinRect& r);
// True if p lies in r, the right and bottom edges included.
bool PointOnOrInside(const WinRect& r, QPoint p);

// ---- Containers ------------------------------------------------------------
// Handles of the enabled containers, in the order they were enabled.
const QList<qintptr>& ContainerRegister();
bool GrabBoxClassRegistered();

// Turns a form (a top-level widget) or a picture box (a Surface) into a
// container whose children can be selected, moved and resized. Returns true
// if this call enabled it; false for no control, another kind of control, or
// a container that is enabled already (then nothing is changed).
// The environment names the picture box and the picture to stretch into it
// after every drag (none by default).
bool EnableDragContainer(QWidget* control, bool hookChildren, std::optional<bool> acceptDrops = std::nullopt,
                         std::optional<bool> allowEdit = std::nullopt, ClsEvents* events = nullptr,
                         const m_CtrlDrag::DragEnvironment* environment = nullptr);
// Points an enabled container's "ClassPtr" at another event object (or none).
void SetContainerEvents(QWidget* control, ClsEvents* events);
void ReleaseDragControl(QWidget* control);
void ReleaseDragContainer(qintptr window);
void ReleaseAllContainers();
// Takes a container out of the register without touching it (one that is
// being destroyed).
void ForgetContainer(qintptr window);

// ---- Grid records ------------------------------------------------------
void SetGridSize(QWidget* control, int size);
void SetShowGrid(QWidget* control, bool flag);
void SetSnapToGrid(QWidget* control, bool flag);
// The container's grid brush, or a brush of no style when there is none.
QBrush GridBrushOf(const QWidget* control);

}  // namespace m_API
