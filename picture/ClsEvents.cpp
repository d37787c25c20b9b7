/*
 * Passes the drag and edit notices on as Qt signals and keeps a set of the living event objects by
 * address. The constructor enters an object and the destructor takes it out, so FromHandle can
 * check a stored number against the set before treating it as a pointer.
 */
#include "picture/ClsEvents.h"

#include <QSet>

namespace {
// Every event object alive, so that a stale "ClassPtr" value reads as none.
QSet<qintptr>& LiveObjects() {
    // Made at the first call, so it is ready however early an event object is constructed.
    static QSet<qintptr> live;
    return live;
}
}  // namespace

ClsEvents::ClsEvents(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("ClsEvents"));
    LiveObjects().insert(Handle());
}

ClsEvents::~ClsEvents() { LiveObjects().remove(Handle()); }

ClsEvents* ClsEvents::FromHandle(qintptr h) {
    // The number is looked up without being dereferenced, so a handle to a destroyed object does
    // no harm here.
    if (h == 0 || !LiveObjects().contains(h)) return nullptr;
    return reinterpret_cast<ClsEvents*>(h);
}

void ClsEvents::EventBeginDrag(qintptr hWndContainer, qintptr hWndObject, bool& Cancel) {
    // Cancel goes out by reference: directly connected slots run before this returns, and without
    // listeners it keeps the caller's value.
    Q_EMIT BeginDrag(hWndContainer, hWndObject, Cancel);
}

void ClsEvents::EventDragMove(qintptr hWndContainer, qintptr hWndObject, int& X, int& Y, int& Width, int& Height) {
    Q_EMIT DragMove(hWndContainer, hWndObject, X, Y, Width, Height);
}

void ClsEvents::EventDragResize(qintptr hWndContainer, qintptr hWndObject, int& X, int& Y, int& Width, int& Height,
                                int& SizeMode) {
    Q_EMIT DragResize(hWndContainer, hWndObject, X, Y, Width, Height, SizeMode);
}

void ClsEvents::EventStopDrag(qintptr hWndContainer, qintptr hWndObject, int& X, int& Y, int& Width, int& Height,
                              bool& Cancel) {
    Q_EMIT StopDrag(hWndContainer, hWndObject, X, Y, Width, Height, Cancel);
}

void ClsEvents::EventBeforeEdit(qintptr hWndContainer, qintptr hWndObject, bool& Cancel) {
    Q_EMIT BeforeEdit(hWndContainer, hWndObject, Cancel);
}

void ClsEvents::EventAfterEdit(qintptr hWndContainer, qintptr hWndObject, QString& WindowText, bool& Cancel) {
    Q_EMIT AfterEdit(hWndContainer, hWndObject, WindowText, Cancel);
}

void ClsEvents::ObjectDrop(qintptr hWndContainerSource, qintptr hWndContainer, qintptr hWndObject, bool& Reject) {
    Q_EMIT MouseOut(hWndContainerSource, hWndContainer, hWndObject, Reject);
}
