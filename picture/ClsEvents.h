#pragma once
// The move-and-resize engine's event source. A container enabled with an
// event object notifies it at each stage of a drag; listeners connect to the
// signals (direct connections) and may change the by-reference arguments,
// which the engine then acts on. Window handles are passed as copies.

#include <QObject>
#include <QString>
#include <QtGlobal>

class ClsEvents : public QObject {
    Q_OBJECT
public:
    explicit ClsEvents(QObject* parent = nullptr);
    ~ClsEvents() override;

    // The value kept in a container's "ClassPtr" record.
    qintptr Handle() const { return reinterpret_cast<qintptr>(this); }
    // The live event object a "ClassPtr" value refers to, or nullptr when it
    // is 0 or the object has been discarded since.
    static ClsEvents* FromHandle(qintptr h);

    // Each raises its event and leaves the listeners' verdict in the arguments.
    void EventBeginDrag(qintptr hWndContainer, qintptr hWndObject, bool& Cancel);
    void EventDragMove(qintptr hWndContainer, qintptr hWndObject, int& X, int& Y, int& Width, int& Height);
    void EventDragResize(qintptr hWndContainer, qintptr hWndObject, int& X, int& Y, int& Width, int& Height,
                         int& SizeMode);
    void EventStopDrag(qintptr hWndContainer, qintptr hWndObject, int& X, int& Y, int& Width, int& Height,
                       bool& Cancel);
    void EventBeforeEdit(qintptr hWndContainer, qintptr hWndObject, bool& Cancel);
    void EventAfterEdit(qintptr hWndContainer, qintptr hWndObject, QString& WindowText, bool& Cancel);
    // Raised on the receiving container's object when a child is dropped into it.
    void ObjectDrop(qintptr hWndContainerSource, qintptr hWndContainer, qintptr hWndObject, bool& Reject);

Q_SIGNALS:
    void BeginDrag(qintptr hWndContainer, qintptr hWndObject, bool& Cancel);
    void DragMove(qintptr hWndContainer, qintptr hWndObject, int& X, int& Y, int& Width, int& Height);
    void DragResize(qintptr hWndContainer, qintptr hWndObject, int& X, int& Y, int& Width, int& Height,
                    int& SizeMode);
    void StopDrag(qintptr hWndContainer, qintptr hWndObject, int& X, int& Y, int& Width, int& Height,
                  bool& Cancel);
    void BeforeEdit(qintptr hWndContainer, qintptr hWndObject, bool& Cancel);
    void AfterEdit(qintptr hWndContainer, qintptr hWndObject, QString& WindowText, bool& Cancel);
    void MouseOut(qintptr hWndContainerSource, qintptr hWndContainer, qintptr hWndObject, bool& Reject);
};
