/*
 * Lets the user select, move and resize the children of a container with the mouse. An event
 * filter on the container turns the left button's press, the moves and the release into
 * SelectAndDrag, DragStep and EndDrag, and a filter on the hooked children passes their mouse
 * events up to it. During a drag just an outline follows the cursor, in screen pixels; the child
 * itself gets its new geometry, and perhaps a new parent, in EndDrag. The state of the drag sits
 * in a record owned by the container, and the selected child in the container's "SelectedHwnd"
 * property, which the grab handles read as well.
 */
#include "picture/m_CtrlDrag.h"

#include "picture/ClsEvents.h"
#include "platform/InvertingOutline.h"
#include "platform/Surface.h"

#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace m_CtrlDrag {

using namespace m_API;

namespace {

// The GrabBox20 constructor gives the handles this size with a literal 7 of its own, so the two
// have to change together.
constexpr int kGrabSize = 7;
constexpr int kGrabHalf = 3;  // 7 / 2 rounded down

// A container's drag record, a child of the container: it goes with the
// container, and a drag under way then ends with it.
class DragRecord final : public QObject {
public:
    DragRecord(QWidget* container, const DragEnvironment& environment)
        : QObject(container), m_container(container), m_handle(WindowHandle(container)) {
        setObjectName(QStringLiteral("m_CtrlDrag"));
        drag.Environment = environment;
    }
    ~DragRecord() override;
    ContainerDrag drag;

private:
    // Kept as a plain pointer for the destructor, where looking the container up by its handle may
    // already give nothing.
    QWidget* m_container;
    // Taken while the container is whole, so that the destructor can clear the register without
    // asking the container.
    qintptr m_handle;
};

// The record is named in the container's "DragRecord" record.
DragRecord* RecordOf(const QWidget* container) { return reinterpret_cast<DragRecord*>(GetProp(container, "DragRecord")); }


ClsEvents* EventsOf(const QWidget* container) { return ClsEvents::FromHandle(GetProp(container, "ClassPtr")); }

QByteArray GrabRecordName(int i) { return QByteArray("HwndGrab") + QByteArray::number(i); }

QWidget* GrabBox(const QWidget* container, int i) {
    return WindowFromHandle(GetProp(container, GrabRecordName(i).constData()));
}

// Rounds towards minus infinity, where plain division would round towards zero: 7 gives 3 and -7
// gives -4.
int FloorHalf(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

// Hides without running posted events, which suits the event filters; HideGrabBoxes adds that
// step.
void HideGrabBoxesNow(QWidget* container) {
    for (int i = 1; i <= 8; ++i)
        if (QWidget* box = GrabBox(container, i)) box->hide();
}

void ReleaseSizingCursor(DragStateData& drag) {
    // Override cursors form a stack shared by the whole application, so the flag makes sure that
    // one push is matched by one pop.
    if (!drag.SizingCursorSet) return;
    drag.SizingCursorSet = false;
    QGuiApplication::restoreOverrideCursor();
}

// Ends the outline and the capture of the drag under way.
void EndOutlineAndCapture(DragStateData& drag) {
    // The outline has to be switched off while its object still exists. DragContainer, DragObject
    // and SizeMode are left as they are, because EndDrag still reads the mode afterwards.
    ToggleDragFrame(drag, false, drag.FrameRect);
    delete drag.ScreenDC.data();
    drag.ScreenDC = nullptr;
    // The capture is given up just when this container holds it, so that another widget's grab is
    // not broken.
    if (QWidget* c = WindowFromHandle(drag.DragContainer))
        if (QWidget::mouseGrabber() == c) c->releaseMouse();
    ReleaseSizingCursor(drag);
    drag.Dragging = false;
}

// The way out without a result: the child keeps its geometry, no event is raised and the handles
// are not put back.
void EndDragState(DragStateData& drag) {
    if (!drag.Dragging) return;
    EndOutlineAndCapture(drag);
    drag.DragContainer = 0;
    drag.DragObject = 0;
    drag.SizeMode = 0;
}

DragRecord::~DragRecord() {
    // Released, or going with its container: either way no longer enabled.
    ForgetContainer(m_handle);
    // The container may be half destroyed already: only the drag's own
    // outline, capture and cursor are let go.
    DragStateData& d = drag.State;
    // DetachDrag ends the drag before it deletes the record, so the steps below are for a
    // container destroyed in the middle of a drag.
    if (!d.Dragging) return;
    ToggleDragFrame(d, false, d.FrameRect);
    delete d.ScreenDC.data();
    if (QWidget::mouseGrabber() == m_container) m_container->releaseMouse();
    ReleaseSizingCursor(d);
}

// Hands a mouse event on to the parent, in the parent's pixels.
void ForwardToParent(QWidget* child, QMouseEvent* e) {
    // A child at (10, 20) pressed at (5, 5) reports (15, 25) to its parent. If the parent is a
    // hooked child too, its filter forwards again, so a press deep inside climbs level by level to
    // the container.
    QWidget* parent = child->parentWidget();
    QMouseEvent fwd(e->type(), child->mapToParent(e->position()), e->scenePosition(), e->globalPosition(),
                    e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
    fwd.setTimestamp(e->timestamp());
    // The parent handles the event before this returns, so its verdict can be copied back to the
    // original event.
    QCoreApplication::sendEvent(parent, &fwd);
    e->setAccepted(fwd.isAccepted());
}

bool IsMouseEvent(QEvent::Type t) {
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick ||
           t == QEvent::MouseMove;
}

// The hook on a container: sees every event first and passes it on.
class ContainerProc final : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        QWidget* w = static_cast<QWidget*>(o);
        // The record is tested as well as the filter, so a container whose record is gone is left
        // alone.
        if (!HasProp(w, "PrevWndProc")) return false;
        switch (e->type()) {
            // Called for every move that arrives; DragStep returns at once when no drag is under
            // way.
            case QEvent::MouseMove: DragStep(w); break;
            // The second press of a double click has an event type of its own and starts no drag
            // here.
            case QEvent::MouseButtonPress: {
                auto* me = static_cast<QMouseEvent*>(e);
                if (me->button() == Qt::LeftButton) {
                    const QPoint p = me->position().toPoint();
                    SelectAndDrag(w, p.x(), p.y());
                }
                break;
            }
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) EndDrag(w);
                break;
            case QEvent::ChildRemoved: {
                // A selected child that goes away takes the selection with it.
                QObject* child = static_cast<QChildEvent*>(e)->child();
                // The child may be half destroyed, so just its address is compared. The event also
                // comes when EndDrag gives the child another parent, and that clears the old
                // container's selection.
                if (GetProp(w, "SelectedHwnd") == reinterpret_cast<qintptr>(child)) {
                    SetProp(w, "SelectedHwnd", 0);
                    HideGrabBoxesNow(w);
                }
                break;
            }
            default: break;
        }
        return false;
    }
};

// The hook on a child: lets the mouse through to the parent while both are
// drag-enabled, and keeps the handles on the child when it moves.
class ChildProc final : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        QWidget* w = static_cast<QWidget*>(o);
        if (!HasProp(w, "PrevWndProc")) return false;
        QWidget* parent = w->parentWidget();
        if (!parent) return false;
        const QEvent::Type t = e->type();
        if (IsMouseEvent(t)) {
            // Both ends need the record: with either one off, the child gets its mouse events as
            // usual.
            if (GetProp(w, "DragEnabled") != 0 && GetProp(parent, "DragEnabled") != 0) {
                ForwardToParent(w, static_cast<QMouseEvent*>(e));
                // Stops the event here, so a button, for example, is not pressed while it is being
                // dragged.
                return true;
            }
        } else if (t == QEvent::Move || t == QEvent::Resize) {
            // These events arrive after the geometry has changed, so the handles are placed around
            // the new rectangle.
            if (GetProp(parent, "SelectedHwnd") == WindowHandle(w)) PlaceGrabBoxes(parent, w);
        } else if (t == QEvent::HideToParent) {
            // No handles around a child nobody can see.
            if (GetProp(parent, "SelectedHwnd") == WindowHandle(w)) HideGrabBoxesNow(parent);
        }
        return false;
    }
};

ContainerProc* TheContainerProc() {
    // One filter serves every container and is not deleted, so its address can stand in the
    // "PrevWndProc" records for as long as the program runs.
    static ContainerProc* proc = new ContainerProc;
    return proc;
}

ChildProc* TheChildProc() {
    // A separate object with its own address, by which UnhookChildren tells a hooked child from a
    // container.
    static ChildProc* proc = new ChildProc;
    return proc;
}

template <typename F>
void ForEachDescendant(QWidget* w, F&& f) {
    // Walks the live list of children, so f must not add or remove widgets. A parent is handed to
    // f before its own children.
    for (QObject* o : w->children()) {
        if (!o->isWidgetType()) continue;
        QWidget* c = static_cast<QWidget*>(o);
        // A dialog is a child object but a window of its own; it is skipped together with what it
        // contains.
        if (c->isWindow()) continue;
        f(c);
        ForEachDescendant(c, f);
    }
}

}  // namespace

// ---- Drag records ---------------------------------------------------------

ContainerDrag* DragOf(const QWidget* container) {
    DragRecord* r = RecordOf(container);
    return r ? &r->drag : nullptr;
}

bool Dragging(const QWidget* container) {
    const ContainerDrag* d = DragOf(container);
    return d && d->State.Dragging;
}

void AttachDrag(QWidget* container, const DragEnvironment& environment) {
    // A second call just swaps the environment and leaves a drag under way untouched.
    if (DragRecord* old = RecordOf(container)) {
        old->drag.Environment = environment;
        return;
    }
    SetProp(container, "DragRecord", reinterpret_cast<qintptr>(new DragRecord(container, environment)));
}

void DetachDrag(QWidget* container) {
    // The drag has to end while the record still exists, and the property goes last so that it
    // does not keep naming a deleted record.
    if (ContainerDrag* d = DragOf(container)) EndDragState(d->State);
    delete RecordOf(container);
    RemoveProp(container, "DragRecord");
}

// ---- Grab handles ---------------------------------------------------------

Qt::CursorShape SizingCursorShape(int sizeMode) {
    // The numbers run row by row around the child: 1 2 3 along the top, 4 and 5 at the sides, 6 7
    // 8 along the bottom. Opposite handles add up to 9 and share a cursor, as 1 and 8 do.
    switch (sizeMode) {
        case 1: case 8: return Qt::SizeFDiagCursor;
        case 2: case 7: return Qt::SizeVerCursor;
        case 3: case 6: return Qt::SizeBDiagCursor;
        case 4: case 5: return Qt::SizeHorCursor;
        default: return Qt::ArrowCursor;
    }
}

void CreateGrabBoxes(QWidget* container) {
    for (int i = 1; i <= 8; ++i) {
        // The container owns the handle; the numbered property is how it is found again.
        auto* box = new GrabBox20(container, i);
        SetProp(container, GrabRecordName(i).constData(), WindowHandle(box));
    }
}

void DestroyGrabBoxes(QWidget* container) {
    for (int i = 1; i <= 8; ++i) {
        // The lookup gives null for a handle that is already gone, and deleting null does nothing.
        delete GrabBox(container, i);
        RemoveProp(container, GrabRecordName(i).constData());
    }
}

// Puts the eight handles around the child, just outside its edges. They are hidden first, so each
// early return leaves none on show.
void PlaceGrabBoxes(QWidget* container, QWidget* child) {
    HideGrabBoxesNow(container);
    if (GetProp(container, "DragEnabled") == 0 || !child || !child->isVisibleTo(container)) return;
    // Going through screen pixels makes this work for a child at whatever depth in the container.
    const WinRect r = ScreenToClient(container, GetWindowRect(child));
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const int W2 = FloorHalf(R - L), H2 = FloorHalf(B - T);
    // Index 0 is a filler so that the index equals the handle number. For a child at (100, 50)
    // sized 80 x 40, handle 1 goes to (93, 43), handle 2 to (137, 43), handle 5 to (180, 67) and
    // handle 8 to (180, 90).
    const QPoint corner[9] = {{},
                              {L - kGrabSize, T - kGrabSize},
                              {L + W2 - kGrabHalf, T - kGrabSize},
                              {R, T - kGrabSize},
                              {L - kGrabSize, T + H2 - kGrabHalf},
                              {R, T + H2 - kGrabHalf},
                              {L - kGrabSize, B},
                              {L + W2 - kGrabHalf, B},
                              {R, B}};
    // Moved while still hidden, so that no handle flashes up at its former place.
    for (int i = 1; i <= 8; ++i)
        if (QWidget* box = GrabBox(container, i)) box->move(corner[i]);
    for (int i = 1; i <= 8; ++i)
        if (QWidget* box = GrabBox(container, i)) {
            // Brings the handle above its siblings and to the end of the child list, where
            // ChildWindowFromPoint looks first.
            box->raise();
            box->show();
        }
    LetPendingEventsRun();
}

void HideGrabBoxes(QWidget* container) {
    HideGrabBoxesNow(container);
    LetPendingEventsRun();
}

void LetPendingEventsRun() {
    // The program's own posted events only: the repaints of the handles just
    // hidden or shown, layouts, deferred work. The window system's queue is
    // left alone: reading it here, inside a mouse handler, would set aside
    // the release of a quick click that arrived meanwhile, and the toolkit
    // would hand it out only when the next event came from the window
    // system (the outline stayed and no handles showed until the mouse moved).
    QCoreApplication::sendPostedEvents();
}

// ---- Hooks ------------------------------------------------------------------

void InstallContainerProc(QWidget* container) {
    // Marks the container as enabled; the filter ignores a widget without this property.
    SetProp(container, "PrevWndProc", reinterpret_cast<qintptr>(TheContainerProc()));
    container->installEventFilter(TheContainerProc());
}

// The property is left for the caller to remove, as ReleaseDragContainer does.
void RemoveContainerProc(QWidget* container) { container->removeEventFilter(TheContainerProc()); }

void HookChildren(QWidget* container) {
    ForEachDescendant(container, [](QWidget* w) {
        // The handles have to receive their own presses to start a resize, so they are not hooked.
        if (GetClassName(w) == "GrabBox20" || InvertingOutline::IsOutlinePart(w)) return;
        // A widget that has a hook already keeps it and is not given a second, so calling this
        // again picks up just the newly added children.
        if (!HasProp(w, "PrevWndProc")) {
            SetProp(w, "PrevWndProc", reinterpret_cast<qintptr>(TheChildProc()));
            w->installEventFilter(TheChildProc());
        }
        SetProp(w, "DragEnabled", 1);
    });
}

void UnhookChildren(QWidget* container) {
    const qintptr childProc = reinterpret_cast<qintptr>(TheChildProc());
    ForEachDescendant(container, [childProc](QWidget* w) {
        // A nested container holds the other filter's address here and keeps its hook.
        if (GetProp(w, "PrevWndProc") != childProc) return;
        w->removeEventFilter(TheChildProc());
        RemoveProp(w, "PrevWndProc");
    });
}

// ---- Hit testing ---------------------------------------------------------

QWidget* ChildWindowFromPoint(QWidget* container, QPoint p) {
    // Gives null outside the container and the container itself for a bare spot. Just direct
    // children are looked at, so a press on something nested selects the outer child.
    if (!container || !container->rect().contains(p)) return nullptr;
    const QObjectList& kids = container->children();
    // Later children are stacked higher, so the walk runs backwards to meet the topmost one first.
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        if (!(*it)->isWidgetType()) continue;
        QWidget* w = static_cast<QWidget*>(*it);
        if (w->isWindow() || InvertingOutline::IsOutlinePart(w)) continue;
        if (!w->geometry().contains(p)) continue;
        // Hidden children cannot be hit, but the handles count even while hidden.
        if (!w->isVisibleTo(container) && GetClassName(w) != "GrabBox20") continue;
        return w;
    }
    return container;
}

QWidget* WindowFromPoint(QPoint screen) { return QApplication::widgetAt(screen); }

// ---- The drag ------------------------------------------------------------

void SelectAndDrag(QWidget* container, int x, int y) {
    // A press during a drag must not change the selection, since EndDrag takes the child to place
    // from it.
    if (Dragging(container)) return;
    QWidget* c = ChildWindowFromPoint(container, QPoint(x, y));
    if (!c || GetClassName(c) == "GrabBox20") return;
    // A press on the bare container clears the selection.
    if (c == container) {
        SetProp(container, "SelectedHwnd", 0);
        HideGrabBoxes(container);
        return;
    }
    // Running posted events below can destroy the child, and the QPointer shows that.
    QPointer<QWidget> child = c;
    SetProp(container, "SelectedHwnd", WindowHandle(c));
    HideGrabBoxes(container);
    LetPendingEventsRun();
    // Mode 0 moves the child. Even a plain click goes this way: released without a move, it leaves
    // the child in place and brings the handles back.
    if (child) StartDrag(container, child, 0);
}

void StartDrag(QWidget* container, QWidget* child, int mode) {
    ContainerDrag* record = DragOf(container);
    if (!record || record->State.Dragging || !child || !child->isVisibleTo(container)) return;
    DragStateData& DragState = record->State;
    if (ClsEvents* ev = EventsOf(container)) {
        bool Cancel = false;
        // Asked before any state is set, so a cancelled start has nothing to undo except the
        // handles, which the callers hid.
        ev->EventBeginDrag(WindowHandle(container), WindowHandle(child), Cancel);
        if (Cancel) {
            PlaceGrabBoxes(container, child);
            return;
        }
    }
    DragState.Dragging = true;
    DragState.DragContainer = WindowHandle(container);
    DragState.DragObject = WindowHandle(child);
    // With the mouse grabbed, moves and the release still reach the container when the cursor is
    // outside it.
    container->grabMouse();
    delete DragState.ScreenDC.data();
    DragState.ScreenDC = new InvertingOutline(container->window(), 3);
    // Kept in screen pixels like the cursor, so the rectangle can leave the container and be
    // compared with another one.
    DragState.DragRect = GetWindowRect(child);
    DragState.FrameRect = DragState.DragRect;
    // DragStep adds up the distances from this point on.
    DragState.LastCursor = QCursor::pos();
    DragState.SizeMode = mode;
    SetSizingCursor(DragState);
    // The new outline shows nothing yet; the flag has to say so, or the next call would take it
    // for already drawn.
    DragState.FrameShown = false;
    ToggleDragFrame(DragState, true, DragState.FrameRect);
    LetPendingEventsRun();
}

bool SetSizingCursor(DragStateData& DragState) {
    const int mode = DragState.SizeMode;
    // A plain move has mode 0 and keeps the normal cursor.
    if (mode < 1 || mode > 8) return false;
    const Qt::CursorShape shape = SizingCursorShape(mode);
    if (!DragState.SizingCursorSet) {
        QGuiApplication::setOverrideCursor(QCursor(shape));
        DragState.SizingCursorSet = true;
    } else if (QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() != shape) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    }
    return true;
}

void ToggleDragFrame(DragStateData& DragState, bool show, const WinRect& rect) {
    // Asking for the state it is already in does nothing, so callers may hide a frame without
    // checking first.
    if (show == DragState.FrameShown) return;
    if (InvertingOutline* outline = DragState.ScreenDC)
        outline->SetOutline(show, rect.left, rect.top, rect.right, rect.bottom);
    DragState.FrameShown = !DragState.FrameShown;
}

void DragStep(QWidget* dragContainer) {
    ContainerDrag* record = DragOf(dragContainer);
    if (!record || !record->State.Dragging) return;
    DragStateData& DragState = record->State;
    // Read from the screen and not from the event, as the rectangle is in screen pixels too.
    const QPoint p = QCursor::pos();
    const int dx = p.x() - DragState.LastCursor.x(), dy = p.y() - DragState.LastCursor.y();
    DragState.LastCursor = p;
    WinRect& d = DragState.DragRect;
    // A move shifts all four edges, a resize just those at the handle. In mode 1 a cursor step of
    // (5, -3) turns left 100 and top 50 into 105 and 47, while right and bottom stay. Edges may
    // cross here; EndDrag puts them in order.
    switch (DragState.SizeMode) {
        case 0: d.left += dx; d.right += dx; d.top += dy; d.bottom += dy; break;
        case 1: d.left += dx; d.top += dy; break;
        case 2: d.top += dy; break;
        case 3: d.right += dx; d.top += dy; break;
        case 4: d.left += dx; break;
        case 5: d.right += dx; break;
        case 6: d.left += dx; d.bottom += dy; break;
        case 7: d.bottom += dy; break;
        case 8: d.right += dx; d.bottom += dy; break;
        default: break;
    }
    // The frame has to be taken away where it was drawn, so the former rectangle is kept.
    const WinRect old = DragState.FrameRect;
    SetSizingCursor(DragState);
    DragState.FrameRect = d;
    QWidget* container = WindowFromHandle(DragState.DragContainer);
    if (ClsEvents* ev = EventsOf(container)) {
        int X = d.left, Y = d.top, Width = d.Width(), Height = d.Height();
        if (DragState.SizeMode != 0)
            ev->EventDragResize(DragState.DragContainer, DragState.DragObject, X, Y, Width, Height,
                                DragState.SizeMode);
        else
            ev->EventDragMove(DragState.DragContainer, DragState.DragObject, X, Y, Width, Height);
        d = {X, Y, X + Width, Y + Height};
    }
    if (!(DragState.FrameRect == old)) {
        ToggleDragFrame(DragState, false, old);
        ToggleDragFrame(DragState, true, DragState.FrameRect);
    }
}

void AbortDrag(QWidget* container) {
    if (ContainerDrag* d = DragOf(container)) EndDragState(d->State);
}

void EndDrag(QWidget* container) {
    ContainerDrag* record = DragOf(container);
    if (!record || !record->State.Dragging) return;
    DragStateData& DragState = record->State;
    // Comes before the events below, so their handlers run with the mouse free and no outline on
    // the screen.
    EndOutlineAndCapture(DragState);

    WinRect& d = DragState.DragRect;
    // The result is the rectangle the outline showed last.
    d = DragState.FrameRect;
    // A handle pulled past the opposite edge leaves them crossed: left 190 and right 180 become
    // 180 and 190.
    if (d.right < d.left) std::swap(d.left, d.right);
    if (d.bottom < d.top) std::swap(d.top, d.bottom);

    // With no living selected child there is nothing to place, but the state below is still
    // cleared.
    QWidget* child = WindowFromHandle(GetProp(container, "SelectedHwnd"));
    if (child) {
        bool Cancel = false;
        if (ClsEvents* ev = EventsOf(container)) {
            int X = d.left, Y = d.top, Width = d.Width(), Height = d.Height();
            ev->EventStopDrag(WindowHandle(container), WindowHandle(child), X, Y, Width, Height, Cancel);
            d = {X, Y, X + Width, Y + Height};
        }
        QWidget* target = container;
        if (!Cancel) {
            const QPoint cursor = QCursor::pos();
            // Just a move can change the container, and just when the cursor has left the old one;
            // a resize stays where it is.
            if (!PointOnOrInside(GetWindowRect(container), cursor) && DragState.SizeMode == 0) {
                // The search climbs from the widget under the cursor to the nearest one that
                // accepts drops. If none does, target is null and the child stays put.
                target = WindowFromPoint(cursor);
                while (target && GetProp(target, "AcceptDragDrop") != 1) target = target->parentWidget();
            }
        }
        if (target && target != container) {
            if (ClsEvents* ev = EventsOf(target)) {
                bool Reject = false;
                ev->ObjectDrop(WindowHandle(target), WindowHandle(container), WindowHandle(child), Reject);
                if (Reject) target = nullptr;
            }
        }
        // A cancelled drop leaves the child where it was, selected.
        if (target && !Cancel) {
            if (target != container) {
                // Changing the parent hides a widget, so whether it was shown is noted first.
                const bool shown = child->isVisibleTo(child->parentWidget());
                child->setParent(target);
                if (shown) child->show();
            }
            // The drop rectangle is on the screen, while the geometry has to be in the pixels of
            // the parent it has now.
            const WinRect c = ScreenToClient(target, d);
            child->setGeometry(c.left, c.top, c.Width(), c.Height());
        }
        if (!target) target = container;
        // Set after the change of parent, which cleared the selection in the old container.
        SetProp(target, "SelectedHwnd", WindowHandle(child));
        PlaceGrabBoxes(target, child);
    }

    DragState.DragContainer = 0;
    DragState.DragObject = 0;
    // Cleared this late because the search for a drop target needs the mode.
    DragState.SizeMode = 0;
    RedrawBackgroundPicture(container);
    container->repaint();
    SetSizingCursor(DragState);
}

void RedrawBackgroundPicture(QWidget* container) {
    const ContainerDrag* d = DragOf(container);
    if (!d) return;
    Surface* box = d->Environment.PictureBox;
    const BackgroundImageData* picture = d->Environment.Picture;
    if (!box || !picture) return;
    const QImage& src = picture->BackgroundDC;
    // The stated size is limited to the image, so a width of 800 on an image of 640 copies 640.
    const int sw = std::min(picture->BackgroundWidth, src.width());
    const int sh = std::min(picture->BackgroundHeight, src.height());
    const QSize size = box->InnerSize();
    // Always smooth (area-averaging) scaling, as for every stretch into the box.
    box->StretchCopy(0, 0, size.width(), size.height(), src, 0, 0, sw, sh, true);
    box->Refresh();
}

}  // namespace m_CtrlDrag

// ---- The grab handle's own handling ------------------------------------

GrabBox20::GrabBox20(QWidget* container, int id) : QWidget(container) {
    setObjectName(QStringLiteral("HwndGrab%1").arg(id));
    // Promises that paintEvent covers every pixel, which its fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The number doubles as the sizing mode passed to StartDrag.
    m_API::SetProp(this, "GrabBoxID", id);
    setGeometry(0, 0, 7, 7);
    setCursor(m_CtrlDrag::SizingCursorShape(id));
    hide();
}

int GrabBox20::GrabBoxID() const { return int(m_API::GetProp(this, "GrabBoxID")); }

void GrabBox20::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Highlight));
    p.setPen(QPen(palette().color(QPalette::HighlightedText), 0));
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen, drawRect reaches one pixel past the given width and height, so they
    // are reduced by one to keep the border inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void GrabBox20::mousePressEvent(QMouseEvent* e) {
    // The handle keeps every click to itself; the grid below never sees it.
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    QWidget* container = parentWidget();
    const qintptr selected = m_API::GetProp(container, "SelectedHwnd");
    if (selected == 0) return;
    m_CtrlDrag::HideGrabBoxes(container);
    m_CtrlDrag::LetPendingEventsRun();
    // Looked up after the pending events have run, as they may have destroyed the child. This
    // handle is hidden by now, and the container takes the mouse over in StartDrag.
    if (QWidget* child = m_API::WindowFromHandle(selected)) m_CtrlDrag::StartDrag(container, child, GrabBoxID());
}

