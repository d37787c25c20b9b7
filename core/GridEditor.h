#pragma once
// Editing the picture on the grid and from the point list, a part of the
// main window working its controls:
//   - a point of the selected line dragged with the left button while
//     plotting is off (Esc puts it back), both ends together when the line
//     is closed (Line::Closed: its last point on its first one's value), the
//     pointer's readout showing the point's value meanwhile; and a press on
//     a point of another line selecting that line and point;
//   - Ctrl and a left press on a segment of the selected line putting a
//     point in there, picked up at once for dragging;
//   - the selected point's commands, in the point list's context menu
//     (`mnuGridEdit`) and in the Edit menu: Edit Point..., Insert Point After,
//     Delete Point, Split Line Here, Join with Next Line, Line Colour and
//     Name...; and Add Point...;
//   - Delete, Enter and the arrow keys in the point list.
// Each edit is one step of the picture's history; plotting, the right-click
// undo and the buttons of the Plotting frame stay as they are.

#include <QImage>
#include <QObject>
#include <QRect>

class MainFrm;
class QAction;
class QMenu;

class GridEditor final : public QObject {
    Q_OBJECT
public:
    // The picked-up distances, in grid pixels.
    static constexpr float PointReach = 5;    // a press this near a point takes it
    static constexpr float SegmentReach = 4;  // Ctrl and a press this near a segment puts a point in

    explicit GridEditor(MainFrm& window);
    ~GridEditor() override;

    // Puts "Add Point..." and the selected point's commands into the Edit menu.
    void AddToEditMenu(QMenu* edit);
    // The grid's presses reach the editor before the move-and-resize engine:
    // called again whenever the engine is enabled on the grid.
    void KeepFirstOnGrid();
    // A point is being dragged.
    bool Dragging() const { return m_drag.active; }

    // ---- The commands -------------------------------------------------------
    void mnuGridEditPoint_Click();
    void mnuGridInsertAfter_Click();
    void mnuGridDelete_Click();
    void mnuGridSplit_Click();
    void mnuGridJoin_Click();
    void mnuLineStyle_Click();
    void mnuAddPoint_Click();
    // Enables the commands for the selection as it stands.
    void RefreshCommands();

    // ---- On the grid (grid surface pixels) -------------------------------------
    // A left press; true when the editor takes it (it hits a point, or, with
    // Ctrl, a segment of the selected line), false to leave it to the grid.
    bool P1_LeftDown(bool ctrl, float x, float y);
    void P1_DragMove(float x, float y);
    void P1_DragUp(float x, float y);
    // Esc during a drag: the point goes back to where it was.
    void CancelDrag();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Drag {
        bool active = false;
        bool inserting = false;  // a point put in on a segment: not in the picture until the release
        bool moved = false;      // the pointer has left the press position
        int line = 0, point = 0;  // the point dragged; for a point put in, the place it takes
        int other = 0;            // the other end of a closed line, which moves with it (0: none)
        float pressX = 0, pressY = 0;  // the press, where a point put in starts
        float x = 0, y = 0;            // where the point is drawn now
        bool hasPrev = false, hasNext = false;
        float prevX = 0, prevY = 0, nextX = 0, nextY = 0;  // its neighbours, which its segments join
        QImage base;  // the grid without the dragged point and its two segments
        QRect shown;  // the part of the grid's image the point and its segments now cover
    };

    void StartDrag(int line, int point, bool inserting, float x, float y);
    void EndDrag();  // lets go of the pointer, the keyboard and the base
    void DrawBase();
    void DrawDragged(float x, float y);
    // Where the pointer is now: the dragged point's place once it has moved.
    QPointF Pointer() const;
    // Ends plotting before a command, as the editing of the Plotting frame does.
    void StopPlotting();
    // Selects line k and its point j (0: the line alone) as a choice in the
    // lists does: the line's points listed, the point highlighted.
    void SelectPoint(int k, int j);
    // False, with a message, when `points` more points or `lines` more lines
    // would pass what a picture can hold.
    bool Room(int points, int lines, const QString& notDone);
    void Edited();  // an edit went in: the picture has changed
    void KeysToPointList();  // after a point is chosen on the grid

    MainFrm& w;
    Drag m_drag;
    QMenu* mnuGridEdit = nullptr;  // the point list's context menu
    QAction* mnuAddPoint = nullptr;
    QAction* mnuGridEditPoint = nullptr;
    QAction* mnuGridInsertAfter = nullptr;
    QAction* mnuGridDelete = nullptr;
    QAction* mnuGridSplit = nullptr;
    QAction* mnuGridJoin = nullptr;
    QAction* mnuLineStyle = nullptr;  // the line's colour, fill and name (LineFrm)
};
