/*
 * Keeps the state of windows that act as drag containers and switches that role on and off. A
 * widget is named by its address as a number, looked up through a table that notices when the
 * widget is gone, and its state sits in dynamic properties on the widget itself. The "PrevWndProc"
 * property marks an enabled container: enabling refuses a control that has it, and releasing
 * leaves a living control without it alone. Grid brushes live in tables of their own while the
 * widget holds just their numbers, so a brush has to be dropped while its number can still be
 * read.
 */
#include "picture/m_API.h"

#include "picture/ClsEvents.h"
#include "picture/m_CtrlDrag.h"
#include "platform/Surface.h"

#include <QBitmap>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace m_API {

namespace {

// A QPointer turns null when its widget is destroyed, so a stale number is noticed instead of
// leading to freed memory.
QHash<qintptr, QPointer<QWidget>>& Handles() {
    static QHash<qintptr, QPointer<QWidget>> handles;
    return handles;
}

QList<qintptr>& Register() {
    static QList<qintptr> reg;
    return reg;
}

// Grid brushes and their bitmaps, named in the records by a number.
struct GridObjects {
    QHash<qintptr, QBrush> brushes;
    QHash<qintptr, QBitmap> bitmaps;
    // Counting starts at 1 because a missing record reads as 0, so 0 can stand for no brush.
    qintptr next = 1;
};
GridObjects& Grid() {
    static GridObjects g;
    return g;
}

void DeleteGridBrush(QWidget* w) {
    Grid().brushes.remove(GetProp(w, "GridBrush"));
    Grid().bitmaps.remove(GetProp(w, "GridBrushBMP"));
}

// One dot at the top-left corner of every size x size cell.
void CreateGridBrush(QWidget* w, int size) {
    // Index 0 is white and index 1 black; at size 8 one of the 64 bits ends up set.
    QImage dots(size, size, QImage::Format_MonoLSB);
    dots.setColor(0, qRgb(255, 255, 255));
    dots.setColor(1, qRgb(0, 0, 0));
    dots.fill(0);
    dots.setPixel(0, 0, 1);
    const QBitmap bitmap = QBitmap::fromImage(dots);
    GridObjects& g = Grid();
    const qintptr bmp = g.next++;
    const qintptr brush = g.next++;
    g.bitmaps.insert(bmp, bitmap);
    g.brushes.insert(brush, QBrush(Qt::black, bitmap));
    SetProp(w, "GridBrushBMP", bmp);
    SetProp(w, "GridBrush", brush);
}

}  // namespace

void ForgetContainer(qintptr h) { Register().removeAll(h); }

qintptr WindowHandle(QWidget* w) {
    if (!w) return 0;
    const qintptr h = reinterpret_cast<qintptr>(w);
    QPointer<QWidget>& slot = Handles()[h];
    // A new widget can get the address of one that died; the slot is null by then and is pointed
    // at the new widget.
    if (slot.data() != w) slot = w;
    return h;
}

QWidget* WindowFromHandle(qintptr h) {
    if (h == 0) return nullptr;
    auto it = Handles().find(h);
    if (it == Handles().end()) return nullptr;
    if (it->isNull()) {
        Handles().erase(it);
        return nullptr;
    }
    return it->data();
}

qintptr GetProp(const QWidget* w, const char* name) {
    if (!w) return 0;
    // An absent property gives an invalid variant, which converts to 0; HasProp tells that apart
    // from a stored 0.
    return qintptr(w->property(name).toLongLong());
}

bool HasProp(const QWidget* w, const char* name) { return w && w->property(name).isValid(); }

void SetProp(QWidget* w, const char* name, qintptr value) {
    if (w) w->setProperty(name, QVariant::fromValue<qlonglong>(value));
}

void RemoveProp(QWidget* w, const char* name) {
    // Setting an invalid variant removes a dynamic property, so HasProp is false afterwards.
    if (w) w->setProperty(name, QVariant());
}

QByteArray GetClassName(const QWidget* w) { return w ? QByteArray(w->metaObject()->className()) : QByteArray(); }

WinRect GetWindowRect(const QWidget* w) {
    if (!w) return {};
    const QPoint tl = w->mapToGlobal(QPoint(0, 0));
    return {tl.x(), tl.y(), tl.x() + w->width(), tl.y() + w->height()};
}

WinRect ScreenToClient(const QWidget* w, const WinRect& r) {
    if (!w) return r;
    // Just the top-left corner is mapped and the same shift is applied to the four edges, so the
    // size stays as it was.
    const QPoint origin = w->mapFromGlobal(QPoint(r.left, r.top));
    const int dx = origin.x() - r.left, dy = origin.y() - r.top;
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

bool PointOnOrInside(const WinRect& r, QPoint p) {
    return p.x() >= r.left && p.x() <= r.right && p.y() >= r.top && p.y() <= r.bottom;
}

const QList<qintptr>& ContainerRegister() { return Register(); }
bool GrabBoxClassRegistered() { return !Register().isEmpty(); }

bool EnableDragContainer(QWidget* control, bool hookChildren, std::optional<bool> acceptDrops,
                         std::optional<bool> allowEdit, ClsEvents* events,
                         const m_CtrlDrag::DragEnvironment* environment) {
    const qintptr h = WindowHandle(control);
    if (h == 0) return false;
    if (!control->isWindow() && !qobject_cast<Surface*>(control)) return false;
    if (HasProp(control, "PrevWndProc")) return false;

    // This sets "PrevWndProc", so from here on the control counts as enabled.
    m_CtrlDrag::InstallContainerProc(control);
    m_CtrlDrag::AttachDrag(control, environment ? *environment : m_CtrlDrag::DragEnvironment{});
    Register().append(h);
    SetProp(control, "ClassPtr", events ? events->Handle() : 0);
    if (acceptDrops) SetProp(control, "AcceptDragDrop", *acceptDrops ? 1 : 0);
    if (allowEdit) SetProp(control, "AllowEdit", *allowEdit ? 1 : 0);
    SetProp(control, "DragEnabled", 1);
    m_CtrlDrag::CreateGrabBoxes(control);
    if (hookChildren) m_CtrlDrag::HookChildren(control);

    // A container destroyed while enabled leaves the register, and a drag
    // under way in it ends, with its drag record, which goes with it.
    return true;
}

void SetContainerEvents(QWidget* control, ClsEvents* events) {
    if (!HasProp(control, "PrevWndProc")) return;
    SetProp(control, "ClassPtr", events ? events->Handle() : 0);
}

void ReleaseDragControl(QWidget* control) {
    const qintptr h = WindowHandle(control);
    if (h != 0) ReleaseDragContainer(h);
}

void ReleaseDragContainer(qintptr window) {
    QWidget* w = WindowFromHandle(window);
    if (!w) {
        // A container destroyed without being released: drop its entry.
        ForgetContainer(window);
        return;
    }
    if (!HasProp(w, "PrevWndProc")) return;
    // Ends a drag under way and deletes its record while the container's other records and its
    // hook are still in place.
    m_CtrlDrag::DetachDrag(w);

    m_CtrlDrag::RemoveContainerProc(w);
    for (const char* name : {"PrevWndProc", "AcceptDragDrop", "ClassPtr", "GridSize", "SnapToGrid", "ShowGrid"})
        RemoveProp(w, name);
    // The tables are keyed by the numbers in the two records removed next, so this has to come
    // before them.
    DeleteGridBrush(w);
    RemoveProp(w, "GridBrush");
    RemoveProp(w, "GridBrushBMP");
    Register().removeAll(window);
    m_CtrlDrag::UnhookChildren(w);
    m_CtrlDrag::DestroyGrabBoxes(w);
}

void ReleaseAllContainers() {
    // The first entry is fetched anew each round because releasing shortens the list.
    while (!Register().isEmpty()) {
        const qintptr first = Register().first();
        ReleaseDragContainer(first);
        // An entry that releasing did not remove (its window lost its
        // records some other way) is dropped, so that this always ends.
        if (!Register().isEmpty() && Register().first() == first) ForgetContainer(first);
    }
}

void SetGridSize(QWidget* control, int size) {
    if (WindowHandle(control) == 0) return;
    // Every platform this runs on is past the old 8-pixel brush limit.
    size = std::clamp(size, 3, 256);
    SetProp(control, "GridSize", size);
    // Has to precede CreateGridBrush, which overwrites the numbers by which the old entries are
    // found.
    if (GetProp(control, "GridBrush") != 0) DeleteGridBrush(control);
    CreateGridBrush(control, size);
    control->repaint();
}

void SetShowGrid(QWidget* control, bool flag) {
    if (WindowHandle(control) == 0) return;
    // A missing size reads as 0, so a control without a grid yet gets one of 8 pixels.
    if (GetProp(control, "GridSize") < 2) SetGridSize(control, 8);
    SetProp(control, "ShowGrid", flag ? 1 : 0);
    control->repaint();
}

void SetSnapToGrid(QWidget* control, bool flag) {
    if (WindowHandle(control) == 0) return;
    SetProp(control, "SnapToGrid", flag ? 1 : 0);
}

QBrush GridBrushOf(const QWidget* control) {
    // Without a brush the record reads as 0, a number no brush has, and the default applies.
    return Grid().brushes.value(GetProp(control, "GridBrush"), QBrush());
}

}  // namespace m_API
