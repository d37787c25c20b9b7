#pragma once
// The move-and-resize engine itself: the hooks on containers and their
// children, the eight grab handles, and the drag with its inverting outline.
//
// A hooked child lets the mouse through to its container, so a click on it
// reaches the container's hook first (which picks the child and starts
// moving it) and then the container's own handling. During a drag the mouse
// is captured by the container and only an outline follows it; the child is
// placed once, at the release, and the background picture is stretched again.

#include "model/PictureDocument.h"
#include "picture/m_API.h"

#include <QPointer>
#include <QWidget>

class InvertingOutline;
class Surface;

// A grab handle ("GrabBox20" is its class name, checked by the hit test): a 7 x 7 square in the highlight colour with a border in the
// highlight-text colour and the sizing cursor of its place.
class GrabBox20 : public QWidget {
    Q_OBJECT
public:
    GrabBox20(QWidget* container, int id);
    int GrabBoxID() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
};

namespace m_CtrlDrag {

using m_API::WinRect;

// The drag under way in a container.
struct DragStateData {
    bool Dragging = false;
    qintptr DragContainer = 0;
    qintptr DragObject = 0;
    int SizeMode = 0;  // 0 move; 1..8 resize by that grab handle
    WinRect DragRect;   // screen pixels
    WinRect FrameRect;  // the outline on the screen
    bool FrameShown = false;
    QPoint LastCursor;
    QPointer<InvertingOutline> ScreenDC;  // the outline on the screen, held during a drag
    bool SizingCursorSet = false;         // the sizing cursor is shown over everything
};

// What the engine works with besides the container, given when the container
// is enabled: the picture box the background picture is stretched into after
// every drag, and that picture at full resolution (kept by its owner, which
// outlives the container's enabling).
struct DragEnvironment {
    QPointer<Surface> PictureBox;
    const BackgroundImageData* Picture = nullptr;
};

// An enabled container's environment and the drag under way in it, kept by
// the container until it is released or goes.
struct ContainerDrag {
    DragEnvironment Environment;
    DragStateData State;
};
// nullptr for a widget that is no enabled container.
ContainerDrag* DragOf(const QWidget* container);
// True while a drag is under way in the container.
bool Dragging(const QWidget* container);
// Gives an enabled container its drag record (EnableDragContainer does this).
void AttachDrag(QWidget* container, const DragEnvironment& environment);
// Ends a drag under way in the container and lets go of its record.
void DetachDrag(QWidget* container);

// Sizing cursor shown over a grab handle (and during a resize by it).
Qt::CursorShape SizingCursorShape(int sizeMode);

// ---- Hooks ------------------------------------------------------------------
void InstallContainerProc(QWidget* container);
void RemoveContainerProc(QWidget* container);
void HookChildren(QWidget* container);
void UnhookChildren(QWidget* container);
void CreateGrabBoxes(QWidget* container);
void DestroyGrabBoxes(QWidget* container);

// ---- Hit testing ---------------------------------------------------------
// The child a click at p (client pixels) lands on: the first direct child in
// z-order (topmost first) whose rectangle holds p, disabled children
// included; the container itself when none does; nullptr when p lies outside
// the container. A hidden child is passed over (nobody can see it, so nobody
// can mean it), except a hidden grab handle, whose spot keeps the click.
QWidget* ChildWindowFromPoint(QWidget* container, QPoint p);
// The widget under a screen point, or nullptr.
QWidget* WindowFromPoint(QPoint screen);

// ---- The drag ------------------------------------------------------------
void SelectAndDrag(QWidget* container, int x, int y);
// Does nothing for a hidden child: it is never moved or resized.
void StartDrag(QWidget* container, QWidget* child, int mode);
void DragStep(QWidget* container);
void EndDrag(QWidget* container);
// Ends a drag without applying it: outline removed, capture and cursor
// released, state reset. Nothing happens when no drag is under way.
void AbortDrag(QWidget* container);
bool SetSizingCursor(DragStateData& drag);
void ToggleDragFrame(DragStateData& drag, bool show, const WinRect& rect);

// The handles stay hidden around a hidden child.
void PlaceGrabBoxes(QWidget* container, QWidget* child);
void HideGrabBoxes(QWidget* container);

// Stretches the full-resolution picture of the container's environment into
// its picture box at the box's present size, with smooth scaling, and shows it.
void RedrawBackgroundPicture(QWidget* container);

// Processes the program's waiting posted events (repaints above all);
// everything from the window system, input included, waits until the
// engine's handler has returned.
void LetPendingEventsRun();

}  // namespace m_CtrlDrag
