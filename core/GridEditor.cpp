#include "core/GridEditor.h"

#include "core/CursorReadout.h"
#include "core/DrawingMod.h"
#include "core/EditCoordfrm.h"
#include "core/LineFrm.h"
#include "core/MainFrm.h"
#include "model/CoordinateMapping.h"
#include "model/PictureHistory.h"
#include "model/PictureSteps.h"
#include "model/PointPick.h"
#include "picture/m_CtrlDrag.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The selected point's look on the grid while it is dragged, as its highlight
// shows it: its line's segments in red, the point a cyan disc with a blue rim.
const QColor SegmentRed(255, 0, 0);
const QColor RimBlue(0, 0, 255);
const QColor DiscCyan(0, 255, 255);

// The whole pixels a drawing between these positions can touch, `margin`
// around them, within the image.
QRect Covering(std::initializer_list<QPointF> at, int margin, const QRect& image) {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const QPointF& p : at) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return image;
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, p.x());
        bottom = std::max(bottom, p.y());
    }
    auto clampTo = [](double v, int lo, int hi) { return int(std::clamp(std::floor(v), double(lo), double(hi))); };
    const QPoint topLeft(clampTo(left - margin, image.left(), image.right() + 1),
                         clampTo(top - margin, image.top(), image.bottom() + 1));
    const QPoint bottomRight(clampTo(right + margin + 1, image.left(), image.right() + 1),
                             clampTo(bottom + margin + 1, image.top(), image.bottom() + 1));
    return QRect(topLeft, bottomRight - QPoint(1, 1)).intersected(image);
}

// The top bar's readout of the value under the pointer, made with the grid.
CursorReadout* ReadoutOf(QWidget* grid) { return grid->findChild<CursorReadout*>(QString(), Qt::FindDirectChildrenOnly); }

// Copies the rectangle from one image into another of the same size and format.
void CopyRect(QImage& to, const QImage& from, const QRect& r) {
    if (r.isEmpty() || to.size() != from.size() || to.format() != from.format()) return;
    const int bytes = r.width() * (to.depth() / 8);
    const int offset = r.left() * (to.depth() / 8);
    for (int y = r.top(); y <= r.bottom(); ++y) std::memcpy(to.scanLine(y) + offset, from.constScanLine(y) + offset, std::size_t(bytes));
}

}  // namespace

GridEditor::GridEditor(MainFrm& window) : QObject(&window), w(window) {
    setObjectName(QStringLiteral("GridEditor"));
    auto command = [this](QAction*& member, const char* name, const QString& text, void (GridEditor::*slot)()) {
        member = new QAction(text, this);
        member->setObjectName(QString::fromLatin1(name));
        connect(member, &QAction::triggered, this, [this, slot] {
            // Nothing changes the picture while the mouse carries a point or the picture.
            if (m_drag.active || m_CtrlDrag::Dragging(w.P1)) return;
            (this->*slot)();
        });
    };
    command(mnuAddPoint, "mnuAddPoint", tr("Add Point..."), &GridEditor::mnuAddPoint_Click);
    command(mnuGridEditPoint, "mnuGridEditPoint", tr("Edit Point..."), &GridEditor::mnuGridEditPoint_Click);
    command(mnuGridInsertAfter, "mnuGridInsertAfter", tr("Insert Point After"), &GridEditor::mnuGridInsertAfter_Click);
    command(mnuGridDelete, "mnuGridDelete", tr("Delete Point"), &GridEditor::mnuGridDelete_Click);
    command(mnuGridSplit, "mnuGridSplit", tr("Split Line Here"), &GridEditor::mnuGridSplit_Click);
    command(mnuGridJoin, "mnuGridJoin", tr("Join with Next Line"), &GridEditor::mnuGridJoin_Click);
    command(mnuLineStyle, "mnuLineStyle", tr("Line Colour and Name..."), &GridEditor::mnuLineStyle_Click);

    // The point list's context menu: a right click on cl1, which selects the
    // point under it first.
    mnuGridEdit = new QMenu(w.cl1);
    mnuGridEdit->setObjectName(QStringLiteral("mnuGridEdit"));
    mnuGridEdit->setAccessibleName(tr("Point commands"));
    mnuGridEdit->addActions({mnuGridEditPoint, mnuGridInsertAfter, mnuGridDelete, mnuGridSplit, mnuGridJoin, mnuLineStyle});
    connect(mnuGridEdit, &QMenu::aboutToShow, this, &GridEditor::RefreshCommands);
    w.cl1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w.cl1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (m_drag.active) return;
        mnuGridEdit->popup(w.cl1->viewport()->mapToGlobal(at));
    });
    w.cl1->installEventFilter(this);

    connect(w.cl1, &QListWidget::itemSelectionChanged, this, &GridEditor::RefreshCommands);
    connect(w.Cbo, &QComboBox::currentIndexChanged, this, &GridEditor::RefreshCommands);
    connect(&w.Document(), &PictureDocument::linesChanged, this, &GridEditor::RefreshCommands);
    connect(&w.Document(), &PictureDocument::plottingChanged, this, &GridEditor::RefreshCommands);
    // A new size of the grid takes the drag's drawing away: the point goes back.
    connect(w.P1, &Surface::Resized, this, [this] {
        if (m_drag.active) CancelDrag();
    });
    KeepFirstOnGrid();
    RefreshCommands();
}

GridEditor::~GridEditor() {
    if (m_drag.active) EndDrag();
}

void GridEditor::AddToEditMenu(QMenu* edit) {
    edit->addSeparator();
    edit->addAction(mnuAddPoint);
    edit->addActions({mnuGridEditPoint, mnuGridInsertAfter, mnuGridDelete, mnuGridSplit, mnuGridJoin, mnuLineStyle});
    connect(edit, &QMenu::aboutToShow, this, &GridEditor::RefreshCommands);
}

void GridEditor::KeepFirstOnGrid() {
    // The filter installed last sees the events first.
    w.P1->removeEventFilter(this);
    w.P1->installEventFilter(this);
}

void GridEditor::RefreshCommands() {
    const MainFrm::Selection s = w.Selected();
    const int n = s.line ? w.Document().Lines()[std::size_t(s.line)].Count() : 0;
    const bool free = !m_drag.active;
    mnuAddPoint->setEnabled(free);
    mnuGridEditPoint->setEnabled(free && s.point > 0);
    mnuGridInsertAfter->setEnabled(free && s.point > 0 && s.point < n);
    mnuGridDelete->setEnabled(free && s.point > 0);
    mnuGridSplit->setEnabled(free && s.point > 1 && s.point < n);
    mnuGridJoin->setEnabled(free && s.line > 0 && s.line < w.Document().LineCount());
    mnuLineStyle->setEnabled(free && s.line > 0);
}

// ---- Events ----------------------------------------------------------------------

bool GridEditor::eventFilter(QObject* watched, QEvent* e) {
    if (watched == w.P1) {
        const QEvent::Type type = e->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove ||
            type == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            const QPointF p = me->position() - QPointF(w.P1->BorderWidth(), w.P1->BorderWidth());
            if (type == QEvent::MouseMove) {
                if (!m_drag.active) return false;
                P1_DragMove(float(p.x()), float(p.y()));
                return true;
            }
            if (type == QEvent::MouseButtonRelease) {
                if (!m_drag.active) return false;
                if (me->button() == Qt::LeftButton) P1_DragUp(float(p.x()), float(p.y()));
                return true;
            }
            // A press (a double click's second press too): every press waits
            // while a point is carried; otherwise the left one may take a point.
            if (m_drag.active) return true;
            if (me->button() != Qt::LeftButton) return false;
            return P1_LeftDown(me->modifiers().testFlag(Qt::ControlModifier), float(p.x()), float(p.y()));
        }
        if (m_drag.active && (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)) {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (ke->key() == Qt::Key_Escape && type == QEvent::KeyPress) CancelDrag();
            e->accept();
            return true;
        }
        return false;
    }
    if (watched == w.cl1 && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->modifiers() & ~Qt::KeypadModifier) return false;
        switch (ke->key()) {
            case Qt::Key_Delete: mnuGridDelete_Click(); return true;
            case Qt::Key_Return:
            case Qt::Key_Enter: mnuGridEditPoint_Click(); return true;
            default: return false;
        }
    }
    return false;
}

// ---- On the grid -------------------------------------------------------------------

bool GridEditor::P1_LeftDown(bool ctrl, float x, float y) {
    if (m_drag.active) return true;
    const PictureDocument& doc = w.Document();
    if (doc.Plotting() || m_CtrlDrag::Dragging(w.P1)) return false;
    const LineList& lines = doc.Lines();
    const MainFrm::Selection s = w.Selected();
    if (ctrl && s.line) {
        const int segment = PointPick::NearestSegment(lines[std::size_t(s.line)], x, y, SegmentReach);
        if (segment > 0) {
            if (Room(1, 0, tr("The point was not added."))) StartDrag(s.line, segment + 1, true, x, y);
            return true;
        }
    }
    if (s.line) {
        const int j = PointPick::NearestPoint(lines[std::size_t(s.line)], x, y, PointReach);
        if (j > 0) {
            StartDrag(s.line, j, false, x, y);
            return true;
        }
    }
    const PointPick::Hit hit = PointPick::NearestPointOf(lines, x, y, PointReach);
    if (hit.line == 0) return false;
    SelectPoint(hit.line, hit.point);
    KeysToPointList();
    return true;
}

void GridEditor::StartDrag(int line, int point, bool inserting, float x, float y) {
    const Line& ln = w.Document().Lines()[std::size_t(line)];
    Drag d;
    d.active = true;
    d.inserting = inserting;
    d.line = line;
    d.point = point;
    d.pressX = x;
    d.pressY = y;
    // A closed line's first and last points are one corner of its shape:
    // either end picked up carries the other with it.
    const int n = ln.Count();
    if (!inserting && ln.Closed() && (point == 1 || point == n)) d.other = point == 1 ? n : 1;
    // A point put in at place `point` lies between the points now at
    // point - 1 and point; a point picked up between its own neighbours;
    // the ends of a closed line between the second and the last but one.
    int prev = point - 1, next = inserting ? point : point + 1;
    if (d.other) {
        prev = n - 1;
        next = 2;
    }
    d.hasPrev = prev >= 1;
    d.hasNext = next <= n;
    if (d.hasPrev) {
        d.prevX = ln.PixelX[std::size_t(prev)];
        d.prevY = ln.PixelY[std::size_t(prev)];
    }
    if (d.hasNext) {
        d.nextX = ln.PixelX[std::size_t(next)];
        d.nextY = ln.PixelY[std::size_t(next)];
    }
    d.x = inserting ? x : ln.PixelX[std::size_t(point)];
    d.y = inserting ? y : ln.PixelY[std::size_t(point)];
    m_drag = std::move(d);
    RefreshCommands();
    DrawBase();
    w.P1->grabMouse();
    w.P1->grabKeyboard();
    DrawDragged(m_drag.x, m_drag.y);
}

void GridEditor::DrawBase() {
    Surface& P1 = *w.P1;
    const AxisRange r = w.LiveAxis();
    w.DrawGridOverPicture(r.Xmin, r.Xmax, r.Ymin, r.Ymax);
    // The picture as it shows, with the dragged point's line parted around it:
    // its circle and its two segments are drawn by the drag itself.
    const Drag& d = m_drag;
    LineList lines = w.Document().Lines();
    const Line& ln = lines[std::size_t(d.line)];
    Line head = d.other ? ln.Part(2, ln.Count() - 1) : ln.Part(1, d.point - 1);
    Line tail = d.other ? Line{} : ln.Part(d.inserting ? d.point : d.point + 1, ln.Count());
    head.Style = tail.Style = ln.Style;
    // Each point in the colour it showed: blue as far as the last Redraw
    // Coordinates drew, red where plotted since.
    std::vector<int> blue = MainFrm::BluePerLine(lines, w.LinesDrawn());
    const int b = blue[std::size_t(d.line)];
    blue[std::size_t(d.line)] = d.other ? std::clamp(b - 1, 0, head.Count()) : std::min(b, d.point - 1);
    blue.insert(blue.begin() + d.line + 1, d.other ? 0 : std::max(0, b - (d.inserting ? d.point - 1 : d.point)));
    lines[std::size_t(d.line)] = head;
    lines.insert(lines.begin() + d.line + 1, tail);
    w.DrawLinesInColours(lines, blue);
    // The rest of its line in red, as the line of a highlighted point.
    for (const Line* part : {&head, &tail})
        for (int j = 2; j <= part->Count(); ++j)
            DrawingMod::DrawSegment(P1, part->PixelX[std::size_t(j - 1)], part->PixelY[std::size_t(j - 1)],
                                    part->PixelX[std::size_t(j)], part->PixelY[std::size_t(j)], SegmentRed);
    P1.EndPainting();
    m_drag.base = P1.Image().copy();
    m_drag.shown = QRect();
    P1.update();
}

void GridEditor::DrawDragged(float x, float y) {
    Drag& d = m_drag;
    Surface& P1 = *w.P1;
    QImage& image = P1.Image();
    // What the point and its segments covered goes back to the grid without them.
    CopyRect(image, d.base, d.shown);
    d.x = x;
    d.y = y;
    const QPointF at(x, y);
    const QPointF prev = d.hasPrev ? QPointF(d.prevX, d.prevY) : at;
    const QPointF next = d.hasNext ? QPointF(d.nextX, d.nextY) : at;
    const QRect now = Covering({at, prev, next}, 7, image.rect());
    if (d.hasPrev) DrawingMod::DrawSegment(P1, d.prevX, d.prevY, x, y, SegmentRed);
    if (d.hasNext) DrawingMod::DrawSegment(P1, x, y, d.nextX, d.nextY, SegmentRed);
    const int ix = DrawingMod::RoundPixel(x), iy = DrawingMod::RoundPixel(y);
    if (std::isfinite(x) && std::isfinite(y)) {
        P1.SetPen(RimBlue, 2);
        P1.SetFill(DiscCyan, Surface::FillStyle::Solid);
        P1.DrawEllipse(ix - 5, iy - 5, ix + 5, iy + 5);
    }
    P1.EndPainting();
    // Only what changed is shown again.
    P1.update((d.shown | now).translated(P1.BorderWidth(), P1.BorderWidth()));
    d.shown = now;
    // The readout says the value the point takes where it is let go.
    if (CursorReadout* readout = ReadoutOf(w.P1)) readout->ShowCarried(QPointF(x, y) + QPointF(P1.BorderWidth(), P1.BorderWidth()));
}

QPointF GridEditor::Pointer() const {
    const Drag& d = m_drag;
    return d.moved ? QPointF(d.x, d.y) : QPointF(d.pressX, d.pressY);
}

void GridEditor::P1_DragMove(float x, float y) {
    Drag& d = m_drag;
    if (!d.active) return;
    if (!d.moved && x == d.pressX && y == d.pressY) return;
    d.moved = true;
    DrawDragged(x, y);
}

void GridEditor::P1_DragUp(float x, float y) {
    if (!m_drag.active) return;
    P1_DragMove(x, y);
    const Drag d = m_drag;  // the base goes with EndDrag
    EndDrag();
    PictureDocument& doc = w.Document();
    const float fx = d.moved ? d.x : d.pressX, fy = d.moved ? d.y : d.pressY;
    if (!d.inserting && !d.moved) {
        // A click on the point: it is chosen, as in the list.
        SelectPoint(d.line, d.point);
        KeysToPointList();
        return;
    }
    float vx = 0, vy = 0;
    PixelToValue(fx, fy, w.LiveAxis(), w.P1->OuterSize(), w.Settings().PointTolerance, vx, vy);
    if (d.inserting) {
        w.History().Push(new InsertPointStep(doc, tr("Insert Point"), d.line, d.point, fx, fy, vx, vy));
        Edited();
    } else {
        const Line& ln = doc.Lines()[std::size_t(d.line)];
        const bool sameValue = ln.ValueX[std::size_t(d.point)] == vx && ln.ValueY[std::size_t(d.point)] == vy;
        // With a tolerance the redraw puts the point back onto its value: a
        // move within the same value changes nothing.
        if (!(sameValue && w.Settings().PointTolerance != 0)) {
            if (d.other)
                w.History().Push(new MovePointsStep(doc, tr("Move Point"), d.line, {d.point, d.other}, vx, vy, fx, fy));
            else
                w.History().Push(new EditPointStep(doc, d.line, d.point, vx, vy, true, fx, fy, tr("Move Point")));
            Edited();
        }
    }
    SelectPoint(d.line, d.point);
    KeysToPointList();
}

void GridEditor::CancelDrag() {
    if (!m_drag.active) return;
    const Drag d = m_drag;
    EndDrag();
    if (d.inserting) {
        // The point was put in where the press was; it goes back there.
        PictureDocument& doc = w.Document();
        float vx = 0, vy = 0;
        PixelToValue(d.pressX, d.pressY, w.LiveAxis(), w.P1->OuterSize(), w.Settings().PointTolerance, vx, vy);
        w.History().Push(new InsertPointStep(doc, tr("Insert Point"), d.line, d.point, d.pressX, d.pressY, vx, vy));
        Edited();
    }
    SelectPoint(d.line, d.point);
    KeysToPointList();
}

void GridEditor::KeysToPointList() {
    // The point chosen on the grid is chosen in the list, which takes the
    // keys: Delete, Enter and the arrows work on it at once.
    if (w.cl1->isEnabled()) w.cl1->setFocus(Qt::MouseFocusReason);
}

void GridEditor::EndDrag() {
    if (CursorReadout* readout = ReadoutOf(w.P1))
        readout->EndCarried(Pointer() + QPointF(w.P1->BorderWidth(), w.P1->BorderWidth()));
    m_drag.active = false;
    m_drag.base = QImage();
    if (QWidget::mouseGrabber() == w.P1) w.P1->releaseMouse();
    if (QWidget::keyboardGrabber() == w.P1) w.P1->releaseKeyboard();
    RefreshCommands();
}

// ---- The commands ---------------------------------------------------------------------

void GridEditor::StopPlotting() {
    if (w.Document().Plotting()) w.Command4->PerformClick();
}

void GridEditor::SelectPoint(int k, int j) {
    const PictureDocument& doc = w.Document();
    const int lines = doc.LineCount();
    if (w.Cbo->count() != lines) w.FillLineList();  // renumbered as after Remove Line
    if (k < 1 || k > lines) {
        w.SelectLine(lines - 1);
        w.RedrawCoordinates();
        return;
    }
    w.SelectLine(k - 1);
    if (!doc.Plotting()) {
        w.Cbo->setEnabled(true);
        w.cl1->setEnabled(true);
    }
    if (j >= 1 && j <= doc.Lines()[std::size_t(k)].Count()) {
        // The list's own selection highlights the point (and redraws first).
        w.cl1->setCurrentRow(j - 1);
        w.cl1->scrollToItem(w.cl1->item(j - 1));
    } else {
        w.RedrawCoordinates();
    }
    RefreshCommands();
}

bool GridEditor::Room(int points, int lines, const QString& notDone) {
    const PictureDocument& doc = w.Document();
    QString full;
    if (doc.TotalPoints() + points > MaxPoints)
        full = tr("This picture already holds 32767 points, as many as a picture can hold.");
    else if (doc.LineCount() + lines > MaxLines)
        full = tr("This picture already holds 32767 lines, as many as a picture can hold.");
    if (full.isEmpty()) return true;
    MsgBox(&w, full + QLatin1Char('\n') + notDone, QStringLiteral("Dotwise"), MsgIcon::Information);
    return false;
}

void GridEditor::Edited() { w.Document().SetChanged(true); }

void GridEditor::mnuGridEditPoint_Click() {
    const MainFrm::Selection s = w.Selected();
    if (!s.point) return;
    StopPlotting();
    if (!w.EditSelectedPoint()) return;
    Edited();
    SelectPoint(s.line, s.point);
}

void GridEditor::mnuGridInsertAfter_Click() {
    const MainFrm::Selection s = w.Selected();
    if (!s.point) return;
    PictureDocument& doc = w.Document();
    const Line& ln = doc.Lines()[std::size_t(s.line)];
    const int j = s.point;
    if (j >= ln.Count() || !Room(1, 0, tr("The point was not added."))) return;
    StopPlotting();
    // Halfway to the next point in value, snapped; on the grid halfway
    // between the two, or on its value when the tolerance places points.
    const int16_t tolerance = w.Settings().PointTolerance;
    const float vx = float(RoundToTolerance((double(ln.ValueX[j]) + ln.ValueX[j + 1]) / 2, 1, tolerance));
    const float vy = float(RoundToTolerance((double(ln.ValueY[j]) + ln.ValueY[j + 1]) / 2, 1, tolerance));
    float px = float((double(ln.PixelX[j]) + ln.PixelX[j + 1]) / 2);
    float py = float((double(ln.PixelY[j]) + ln.PixelY[j + 1]) / 2);
    if (tolerance != 0) {
        const ValueToPixelMapping mapping(w.LiveAxis(), w.P1->OuterSize());
        if (mapping.HasScale()) mapping.Place(vx, vy, px, py);
    }
    w.History().Push(new InsertPointStep(doc, tr("Insert Point"), s.line, j + 1, px, py, vx, vy));
    Edited();
    SelectPoint(s.line, j + 1);
}

void GridEditor::mnuGridDelete_Click() {
    const MainFrm::Selection s = w.Selected();
    if (!s.point) return;
    StopPlotting();
    PictureDocument& doc = w.Document();
    w.History().Push(new RemovePointStep(doc, s.line, s.point, tr("Delete Point")));
    Edited();
    // The point that took its place is chosen next (the one before it at the end).
    SelectPoint(s.line, std::min(s.point, doc.Lines()[std::size_t(s.line)].Count()));
}

void GridEditor::mnuGridSplit_Click() {
    const MainFrm::Selection s = w.Selected();
    if (s.point <= 1 || s.point >= w.Document().Lines()[std::size_t(s.line)].Count()) return;
    if (!Room(1, 1, tr("The line was not split."))) return;
    StopPlotting();
    w.History().Push(new SplitLineStep(w.Document(), s.line, s.point));
    Edited();
    SelectPoint(s.line, s.point);
}

void GridEditor::mnuGridJoin_Click() {
    const MainFrm::Selection s = w.Selected();
    if (!s.line || s.line >= w.Document().LineCount()) return;
    StopPlotting();
    w.History().Push(new JoinLinesStep(w.Document(), s.line));
    Edited();
    SelectPoint(s.line, s.point);
}

void GridEditor::mnuLineStyle_Click() {
    const MainFrm::Selection s = w.Selected();
    if (!s.line || s.line > w.Document().LineCount()) return;
    StopPlotting();
    const Line& line = w.Document().Lines()[std::size_t(s.line)];
    LineFrm dialog(s.line, line.Style, line.Closed(), &w);
    if (ShowModalDialog(dialog) != QDialog::Accepted) return;
    auto* step = new LineStyleStep(w.Document(), s.line, dialog.Chosen());
    if (step->ChangesNothing()) {
        delete step;
        return;
    }
    w.History().Push(step);
    Edited();
    SelectPoint(s.line, s.point);
}

void GridEditor::mnuAddPoint_Click() {
    PictureDocument& doc = w.Document();
    if (!Room(1, doc.LineCount() == 0 ? 1 : 0, tr("The point was not added."))) return;
    StopPlotting();
    EditCoordfrm dialog(&w);
    w.PlaceEditDialog(dialog);
    float vx = 0, vy = 0;
    if (!MainFrm::ReadEditResult(dialog.Edit(), vx, vy)) return;
    // Stored as typed, as the dialog's edits are; placed on its value.
    float px = GridMargin, py = GridMargin;
    const ValueToPixelMapping mapping(w.LiveAxis(), w.P1->OuterSize());
    if (mapping.HasScale()) mapping.Place(vx, vy, px, py);
    const MainFrm::Selection s = w.Selected();
    int k = 0, j = 0;
    if (s.point) {
        k = s.line;
        j = s.point + 1;
    } else if (doc.LineCount() > 0) {
        k = doc.LineCount();
        j = doc.Lines()[std::size_t(k)].Count() + 1;
    }
    if (k > 0) {
        w.History().Push(new InsertPointStep(doc, tr("Add Point"), k, j, px, py, vx, vy));
    } else {
        Line line;
        line.AddPoint(px, py, vx, vy);
        k = j = 1;
        w.History().Push(new InsertLinesStep(doc, tr("Add Point"), PictureStep::Shown::Redraw, 1, {line}));
    }
    Edited();
    SelectPoint(k, j);
}
