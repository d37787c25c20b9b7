// Plotting, undo, the line and point lists, review and editing of the main window.
#include "model/CoordinatesMod.h"
#include "model/CoordinateMapping.h"
#include "core/DrawingMod.h"
#include "core/EditCoordfrm.h"
#include "core/MainFrm.h"
#include "model/NumberText.h"
#include "model/PictureHistory.h"
#include "model/PictureSteps.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <cmath>
#include <memory>

namespace {

QString PointEntry(float vx, float vy) {
    return QLatin1Char('(') + NumberText(vx) + QLatin1Char(',') + NumberText(vy) + QLatin1Char(')');
}

QString LineEntry(int k) { return MainFrm::tr("Line %1").arg(NumberText(double(k))); }

}  // namespace

// ---- The line list --------------------------------------------------------

void MainFrm::FillLineList() {
    // With signals blocked, clearing and refilling the list does not report a change of line for
    // each step in between.
    const QSignalBlocker block(Cbo);
    Cbo->clear();
    QStringList entries;
    const int n = m_document->LineCount();
    entries.reserve(n);
    for (int k = 1; k <= n; ++k) entries.append(LineEntry(k));
    Cbo->addItems(entries);
    // Adding entries to an empty combo box makes the first one current, so the selection is taken
    // off again. The caller picks a line afterwards with SelectLine.
    Cbo->setCurrentIndex(-1);
    DescribeLists();
}

void MainFrm::SelectLine(int entry) {
    {
        // The blocker ends with this block and the action is then called directly. The point list
        // is thus refilled once, even when the entry was already current and no signal would have
        // come.
        const QSignalBlocker block(Cbo);
        Cbo->setCurrentIndex(entry);
    }
    LineSelectionAction();
}

void MainFrm::Cbo_Click() { LineSelectionAction(); }

// Rebuilds the point list from the line current in Cbo. Entries count from 0 and lines from 1, so
// entry 2 shows Lines()[3]. With no entry chosen the point list is left empty.
void MainFrm::LineSelectionAction() {
    {
        const QSignalBlocker block(cl1);
        cl1->clear();
    }
    const int entry = Cbo->currentIndex();
    DescribeLists();  // the line chosen by program, its signal blocked
    if (entry < 0) return;
    const int k = entry + 1;
    if (k <= m_document->LineCount()) {
        const Line& ln = m_document->Lines()[std::size_t(k)];
        QStringList items;
        items.reserve(ln.Count());
        for (int j = 1; j <= ln.Count(); ++j) items.append(PointEntry(ln.ValueX[j], ln.ValueY[j]));
        const QSignalBlocker block(cl1);
        cl1->addItems(items);
    }
    // Command4_Click sets Plotting before it selects a line, so this does not turn cmd2 on in the
    // middle of plotting.
    if (!m_document->Plotting()) cmd2->setEnabled(true);
}

// ---- Start and stop plotting ---------------------------------------------

void MainFrm::Command4_Click() {
    // The document's flag, not the button's checked state, decides between start and stop.
    // ShowStep also ends plotting through this button.
    if (!m_document->Plotting()) {
        const int lines = m_document->LineCount();
        // A full picture is refused only if its last line has points. An empty last line can still
        // be plotted into, since the branch below takes it up again without adding one.
        if (lines >= MaxLines && m_document->Lines().back().Count() > 0) {
            // No room for another line: plotting stays off.
            Command4->setChecked(false);
            MsgBox(this,
                   tr("This picture already holds 32767 lines, as many as a picture can hold.\n"
                                  "No new line can be started."),
                   QStringLiteral("Dotwise"), MsgIcon::Information);
            return;
        }
        // An unlocked picture lies over the grid in its own box. LockCommand stamps it into the
        // grid and hides that box; it toggles, so it may be called only while the picture is
        // unlocked.
        if (m_document->BackgroundImage().Loaded && !m_document->BackgroundImage().Locked) LockCommand();
        Command4->SetCaption(tr("Stop Plotting"));
        Command4->setChecked(true);
        m_document->SetPlotting(true);
        m_document->SetChanged(true);
        const int n = m_document->LineCount();
        // An empty last line is used again, so starting and stopping repeatedly does not pile up
        // empty lines. The lists stay enabled here, and Draw_point copes with another line being
        // picked meanwhile.
        if (n >= 1 && m_document->Lines().back().Count() == 0) {
            SelectLine(n - 1);
            Cbo->setEnabled(true);
            cl1->setEnabled(true);
            return;
        }
        m_document->AddLine();
        {
            const QSignalBlocker block(Cbo);
            Cbo->addItem(LineEntry(n + 1));
        }
        SelectLine(n);
        Cbo->setEnabled(false);
        cl1->setEnabled(false);
        {
            const QSignalBlocker block(cl1);
            cl1->clear();
        }
        cmd2->setEnabled(false);
        cmd1->setEnabled(false);
    } else {
        Command4->SetCaption(tr("Start Plotting"));
        Command4->setChecked(false);
        m_document->SetPlotting(false);
        Cbo->setEnabled(true);
        cl1->setEnabled(true);
        cmd2->setEnabled(true);
        // Removing a point needs one to be picked first; cl1_Click turns this button on.
        cmd1->setEnabled(false);
    }
}

// ---- Clicks on the grid ----------------------------------------------------

void MainFrm::P1_MouseDown(int button, int, float x, float y) {
    // Any button but the first takes back a point, whether or not plotting is on. The point list
    // is rebuilt afterwards because undo_last refills the lists only when the number of lines
    // changes.
    if (button != 1) {
        undo_last();
        LineSelectionAction();
        return;
    }
    if (!m_document->Plotting()) return;
    // The limit is on the points of all lines together, not on those of the current line.
    if (m_document->TotalPoints() >= MaxPoints) {
        MsgBox(this,
               tr("This picture already holds 32767 points, as many as a picture can hold.\n"
                              "The point was not added."),
               QStringLiteral("Dotwise"), MsgIcon::Information);
        return;
    }
    if (m_document->LineCount() == 0) {
        // Undo has removed every line while plotting: open a new line first,
        // as Start Plotting would.
        m_document->AddLine();
        FillLineList();
        SelectLine(0);
        Cbo->setEnabled(false);
        cl1->setEnabled(false);
        cmd2->setEnabled(false);
        cmd1->setEnabled(false);
    }
    Draw_point(x, y);
    const int16_t count = m_document->CoordinateCount();
    // The count stops at MaxPoints, because one more than 32767 would not fit in an int16_t.
    if (count < MaxPoints) m_document->SetCoordinateCount(int16_t(count + 1));
    RefreshCountLabel();
}

// Turns a click into values, adds the point as an undo step, brings the point list up to date and
// draws only the new circle and segment instead of the whole picture.
void MainFrm::Draw_point(float x, float y) {
    m_document->SetChanged(true);
    if (m_document->LineCount() == 0) return;
    float vx = 0, vy = 0;
    PixelToValue(x, y, LiveAxis(), P1->OuterSize(), m_settings.PointTolerance, vx, vy);
    if (SnapAsYouPlot()) {
        // The point goes where its snapped value lies: what is drawn is what is listed and saved.
        const ValueToPixelMapping mapping(LiveAxis(), P1->OuterSize());
        // Without a usable scale the point keeps the pixel that was clicked.
        if (mapping.HasScale()) mapping.Place(vx, vy, x, y);
    }
    const int ix = DrawingMod::RoundPixel(x), iy = DrawingMod::RoundPixel(y);
    // Push carries the step out, so the line read below already holds the new point at index n and
    // its predecessor at n - 1.
    m_history->Push(new PlotPointStep(*m_document, m_document->LineCount(), x, y, vx, vy));
    const Line& ln = m_document->Lines().back();
    const int n = ln.Count();
    const int last = m_document->LineCount() - 1;
    if (Cbo->currentIndex() != last) {
        // Another line was picked in the list to look at while plotting went
        // on: the point went into the last line, which the lists show again.
        SelectLine(last);
    } else {
        const QSignalBlocker block(cl1);
        cl1->addItem(PointEntry(vx, vy));
    }
    DrawingMod::DrawPicturePoint(*P1, x, y, DrawingMod::PlotColor);
    // The circle's area reaches 4 pixels to each side of its centre: for ix = 100 it covers 96 to
    // 104. A segment adds the box around both its ends, one pixel wider all round.
    QRect dirty(ix - 4, iy - 4, 9, 9);
    if (n > 1) {
        const int px = DrawingMod::RoundPixel(ln.PixelX[n - 1]), py = DrawingMod::RoundPixel(ln.PixelY[n - 1]);
        DrawingMod::DrawSegment(*P1, ln.PixelX[n - 1], ln.PixelY[n - 1], x, y, DrawingMod::PlotColor);
        dirty |= QRect(QPoint(std::min(px, ix) - 1, std::min(py, iy) - 1), QPoint(std::max(px, ix) + 1, std::max(py, iy) + 1));
    }
    // Show the new drawing at once; only the part that changed is repainted.
    P1->EndPainting();
    // The area is in pixels of the drawing, which begins inside the border, while repaint counts
    // from the widget's outer corner.
    P1->repaint(dirty.translated(P1->BorderWidth(), P1->BorderWidth()));
}

// Lines without points at the end go, then the last point of the line that
// is last after them; one undo step ("Take Back Point"), so Redo brings them back.
void MainFrm::undo_last() {
    // The pointer owns the step until Push takes it over, so a step that changes nothing is
    // deleted here and never reaches the history.
    auto step = std::make_unique<TakeBackPointStep>(*m_document);
    if (step->ChangesNothing()) return;
    // Both values are read before the push: release() empties the pointer, and the push changes
    // the line count.
    const bool takesPoint = step->TakesPoint();
    const int lines = m_document->LineCount();
    m_history->Push(step.release());
    if (m_document->LineCount() != lines) {
        FillLineList();
        // When no line is left this passes -1, which selects nothing and empties the point list.
        SelectLine(m_document->LineCount() - 1);
    }
    // Dropping empty lines alone leaves the drawing unchanged, so only a point taken back needs a
    // redraw.
    if (takesPoint) DrawPlottedLines();
}

// The grid goes first because drawing it clears the surface; the lines then go on top.
void MainFrm::DrawPlottedLines() {
    const AxisRange r = LiveAxis();
    DrawGridOverPicture(r.Xmin, r.Xmax, r.Ymin, r.Ymax);
    Draw_Line_arrays();
    P1->Refresh();
}

// ---- Review and editing ------------------------------------------------------

MainFrm::Selection MainFrm::Selected() const {
    Selection s;
    const int entry = Cbo->currentIndex();
    const LineList& lines = m_document->Lines();
    // Line and point are numbered from 1, and 0 stands for none. An entry the document no longer
    // has counts as no selection.
    if (entry < 0 || entry + 1 > LineCount(lines)) return s;
    s.line = entry + 1;
    const QList<QListWidgetItem*> items = cl1->selectedItems();
    if (items.isEmpty()) return s;
    const int row = cl1->row(items.front());
    if (row >= 0 && row < lines[std::size_t(s.line)].Count()) s.point = row + 1;
    return s;
}

void MainFrm::cl1_Click() {
    // The redraw wipes the highlight of the point picked before, so it has to come ahead of the
    // new one.
    RedrawCoordinates();
    const Selection s = Selected();
    if (s.line && s.point) {
        const Line& ln = m_document->Lines()[std::size_t(s.line)];
        HighLight_Point(ln.PixelX[s.point], ln.PixelY[s.point]);
    }
    cmd1->setEnabled(true);
}

void MainFrm::HighLight_Point(float x, float y) {
    const Selection s = Selected();
    if (!s.line) return;
    const Line& ln = m_document->Lines()[std::size_t(s.line)];
    // Segments run from point k - 1 to point k, so a line of one point has none. The marker is
    // drawn after them and stays on top.
    for (int k = 2; k <= ln.Count(); ++k)
        DrawingMod::DrawSegment(*P1, ln.PixelX[k - 1], ln.PixelY[k - 1], ln.PixelX[k], ln.PixelY[k], QColor(255, 0, 0));
    const int ix = DrawingMod::RoundPixel(x), iy = DrawingMod::RoundPixel(y);
    P1->SetPen(QColor(0, 0, 255), 2);
    P1->SetFill(QColor(0, 255, 255), Surface::FillStyle::Solid);
    P1->DrawEllipse(ix - 5, iy - 5, ix + 5, iy + 5);
    P1->Refresh();
}

void MainFrm::cl1_DblClick() { EditSelectedPoint(); }

bool MainFrm::EditSelectedPoint() {
    const Selection s = Selected();
    if (!s.line || !s.point) return false;
    const Line& ln = m_document->Lines()[std::size_t(s.line)];
    EditCoordfrm dialog(this);
    PlaceEditDialog(dialog);
    float vx = 0, vy = 0;
    if (!ReadEditResult(dialog.Edit(ln.ValueX[s.point], ln.ValueY[s.point]), vx, vy)) return false;
    // With a tolerance the point moves onto its new values at once.
    bool moved = false;
    float px = 0, py = 0;
    // With a tolerance of 0 only the values change and the point keeps its place on the grid.
    if (m_settings.PointTolerance != 0) {
        const ValueToPixelMapping mapping(LiveAxis(), P1->OuterSize());
        if (mapping.HasScale()) {
            mapping.Place(vx, vy, px, py);
            moved = true;
        }
    }
    // OK on the values as they were, where the point already lies, changes
    // nothing: no step for Undo to take back.
    const bool same = vx == ln.ValueX[s.point] && vy == ln.ValueY[s.point] &&
                      (!moved || (px == ln.PixelX[s.point] && py == ln.PixelY[s.point]));
    if (!same) m_history->Push(new EditPointStep(*m_document, s.line, s.point, vx, vy, moved, px, py));
    LineSelectionAction();
    RedrawCoordinates();
    return true;
}

void MainFrm::PlaceEditDialog(EditCoordfrm& dialog) const {
    // Beside the point list: top on the list's top, left at its right edge
    // less half the panel's width.
    const QPoint topRight = cl1->mapToGlobal(QPoint(cl1->width(), 0));
    dialog.move(topRight.x() - Picture2->width() / 2, topRight.y());
}

// Splits the dialog's answer at the separator and accepts it only if both halves are finite
// numbers. On false, vx may already have been overwritten, so the results count only on true.
bool MainFrm::ReadEditResult(const QString& result, float& vx, float& vy) {
    if (result.isEmpty()) return false;
    const qsizetype bar = result.indexOf(EditCoordfrm::Separator);
    return bar >= 0 && ParseNumber(QStringView(result).left(bar), vx) &&
           ParseNumber(QStringView(result).mid(bar + 1), vy) && std::isfinite(vx) && std::isfinite(vy);
}

void MainFrm::cmd1_Click() {
    const Selection s = Selected();
    if (!s.line || !s.point) return;
    m_history->Push(new RemovePointStep(*m_document, s.line, s.point));
    // The points after the removed one move up a row, so the list is rebuilt.
    LineSelectionAction();
    RedrawCoordinates();
}

void MainFrm::cmd2_Click() {
    const Selection s = Selected();
    if (!s.line) return;
    const QString text = tr("You are about to delete the whole of Line %1\nAre you sure you wish to continue?")
                             .arg(NumberText(double(s.line)));
    if (MsgBox(this, text, tr("Delete Line"), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    m_history->Push(new RemoveLineStep(*m_document, s.line));
    FillLineList();
    if (m_document->LineCount() > 0) {
        SelectLine(0);
    } else {
        // FillLineList leaves the point list alone, so without this the points of the last line
        // removed would stay on show.
        const QSignalBlocker block(cl1);
        cl1->clear();
    }
    RedrawCoordinates();
}
