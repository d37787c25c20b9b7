#pragma once
// The undo steps of a picture. Every change to what a document saves is one
// step on the picture's history (PictureHistory): done when it is pushed,
// then undone and done again through PictureDocument's operations only, so
// the document announces each of them as it announces any other change.
//
// A step names itself as the Edit menu shows it ("Plot Point" gives "Undo
// Plot Point"), says how the window shows the picture after it has been
// undone or done again (Shown), and which line it is about (AboutLine).
//
// Adding a kind of step:
//   1. Derive from PictureStep. In the constructor, read from the document
//      as it stands before the step whatever Apply needs and whatever Revert
//      must put back.
//   2. Apply() makes the change and Revert() takes it back, both through the
//      document's operations: Revert leaves the lines as they were before
//      Apply, and Apply after Revert makes the same change again.
//   3. Give it its name, the way it is shown and the line it is about.
//   4. Where the command runs, push the step (PictureHistory::Push) instead
//      of calling the document's operations.
// A step made of several changes can be built of child steps (a PictureStep
// whose constructor creates others with it as their parent): the children
// are done in order and undone in reverse.
//
// Between steps the window changes the picture in ways that are no steps:
// Start Plotting adds an empty line at the end, and Redraw Coordinates and a
// resize move pixel positions. Steps therefore name lines and points by
// number, never as "the last one", and an empty line added at the end after
// a step does not disturb its undo.

#include "model/PictureModel.h"

#include <QString>
#include <QUndoCommand>
#include <vector>

class PictureDocument;

class PictureStep : public QUndoCommand {
public:
    // How the window shows the picture once the step has been undone or
    // done again: as the step's own command left it.
    enum class Shown {
        Lines,   // the grid and every line drawn again as plotted, as the right-click undo draws
        Redraw,  // Redraw Coordinates, as Remove Coordinate, Remove Line and an edit end
        Grid,    // the grid of the axis alone, as an axis change leaves it
    };

    Shown ShownAs() const { return m_shown; }
    // The line the step is about (1..N), 0 for none.
    int AboutLine() const { return m_line; }

    // How the window showed the lines before the step and after it, in the
    // window's own terms (a number its history asks it for): Undo shows the
    // picture as it was before, Redo as it was after. The history records
    // them (PictureHistory::SetDrawnState).
    int DrawnBefore() const { return m_drawnBefore; }
    int DrawnAfter() const { return m_drawnAfter; }
    void SetDrawnBefore(int drawn) { m_drawnBefore = drawn; }
    void SetDrawnAfter(int drawn) { m_drawnAfter = drawn; }

    void redo() final { Apply(); }
    void undo() final { Revert(); }

protected:
    PictureStep(PictureDocument& document, const QString& name, Shown shown, int line);
    virtual void Apply() = 0;
    virtual void Revert() = 0;
    PictureDocument& Document() const { return m_document; }

private:
    PictureDocument& m_document;
    Shown m_shown;
    int m_line;
    int m_drawnBefore = 0, m_drawnAfter = 0;
};

// A point plotted at the end of line k ("Plot Point").
class PlotPointStep final : public PictureStep {
public:
    PlotPointStep(PictureDocument& document, int k, float px, float py, float vx, float vy);

private:
    void Apply() override;
    void Revert() override;
    int m_k, m_j;
    float m_px, m_py, m_vx, m_vy;
};

// The right-click undo ("Take Back Point"): the lines without points at the
// end go, then the last point of the line that is last after them, as the
// grid's right click takes them. ChangesNothing() when there is no line.
class TakeBackPointStep final : public PictureStep {
public:
    explicit TakeBackPointStep(PictureDocument& document);
    bool ChangesNothing() const { return m_emptyLines == 0 && m_j == 0; }
    bool TakesPoint() const { return m_j > 0; }

private:
    void Apply() override;
    void Revert() override;
    int m_emptyLines = 0;  // lines without points dropped from the end
    int m_k = 0, m_j = 0;  // the point taken back (0 when none was left)
    float m_px = 0, m_py = 0, m_vx = 0, m_vy = 0;
};

// New values for point j of line k, and, when moved is set, its new pixel
// position ("Edit Point", or the name given when there is one: a point
// dragged on the grid is "Move Point").
class EditPointStep final : public PictureStep {
public:
    EditPointStep(PictureDocument& document, int k, int j, float vx, float vy, bool moved = false, float px = 0,
                  float py = 0, const QString& name = QString());

private:
    void Apply() override;
    void Revert() override;
    int m_k, m_j;
    bool m_moved;
    float m_vx, m_vy, m_px, m_py;              // after
    float m_oldVx, m_oldVy, m_oldPx, m_oldPy;  // before
};

// Points of line k given one new value and pixel position together, under
// the given name ("Move Point": both ends of a closed line dragged on the
// grid).
class MovePointsStep final : public PictureStep {
public:
    MovePointsStep(PictureDocument& document, const QString& name, int k, std::vector<int> points, float vx,
                   float vy, float px, float py);

private:
    void Apply() override;
    void Revert() override;
    struct Was {
        int j;
        float vx, vy, px, py;
    };
    int m_k;
    float m_vx, m_vy, m_px, m_py;
    std::vector<Was> m_was;  // each point as it was, in the order given
};

// Point j of line k removed ("Remove Coordinate", or the name given when
// there is one).
class RemovePointStep final : public PictureStep {
public:
    RemovePointStep(PictureDocument& document, int k, int j,
                    const QString& name = QString());

private:
    void Apply() override;
    void Revert() override;
    int m_k, m_j;
    float m_px = 0, m_py = 0, m_vx = 0, m_vy = 0;
};

// A point put in at place j of line k, the point there and those after it
// moving down one place, under the given name ("Insert Point", "Add Point").
class InsertPointStep final : public PictureStep {
public:
    InsertPointStep(PictureDocument& document, const QString& name, int k, int j, float px, float py, float vx,
                    float vy);

private:
    void Apply() override;
    void Revert() override;
    int m_k, m_j;
    float m_px, m_py, m_vx, m_vy;
};

// Line k split at its point j ("Split Line"): the line ends at that point,
// and a new line k + 1 starts with it and holds the points after it; the
// lines after k move down one place. Point j is thus in both lines. Both
// keep the line's colour and fill; the name stays with the first.
class SplitLineStep final : public PictureStep {
public:
    SplitLineStep(PictureDocument& document, int k, int j);

private:
    void Apply() override;
    void Revert() override;
    int m_k;
    bool m_valid = false;  // line k has a point j
    Line m_line, m_head, m_tail;
};

// Line k + 1 joined to line k ("Join Lines"): its points follow line k's,
// and the lines after it move up one place. When line k ends on the value
// line k + 1 starts with, that point is kept once (line k's), so a split
// line joined again is the line it was. The joined line keeps line k's
// colour, fill and name.
class JoinLinesStep final : public PictureStep {
public:
    JoinLinesStep(PictureDocument& document, int k);

private:
    void Apply() override;
    void Revert() override;
    int m_k;
    bool m_valid = false;  // lines k and k + 1 exist
    Line m_first, m_second, m_joined;
};

// Line k's colour, fill and name ("Line Colour and Name").
class LineStyleStep final : public PictureStep {
public:
    LineStyleStep(PictureDocument& document, int k, LineStyle style);
    // The line has that style already (or there is no line k).
    bool ChangesNothing() const { return !m_valid || m_before == m_after; }

private:
    void Apply() override;
    void Revert() override;
    int m_k;
    bool m_valid = false;
    LineStyle m_before, m_after;
};

// Line k removed with its points ("Remove Line").
class RemoveLineStep final : public PictureStep {
public:
    RemoveLineStep(PictureDocument& document, int k);

private:
    void Apply() override;
    void Revert() override;
    int m_k;
    Line m_line;
};

// Lines put in from line k on, with their points, under the given name (a
// picture made elsewhere, such as dots from the picture, added as one step).
class InsertLinesStep final : public PictureStep {
public:
    InsertLinesStep(PictureDocument& document, const QString& name, Shown shown, int k, std::vector<Line> lines);

private:
    void Apply() override;
    void Revert() override;
    int m_k;
    std::vector<Line> m_lines;
};

// The axis texts changed ("Change Axis"). Changes of one typing session (the
// window counts a session from a box taking the focus) made one after the
// other are one step; a session that ends where it began leaves no step.
class AxisStep final : public PictureStep {
public:
    AxisStep(PictureDocument& document, const AxisTexts& before, const AxisTexts& after, int session);
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply() override;
    void Revert() override;
    AxisTexts m_before, m_after;
    int m_session;
};
