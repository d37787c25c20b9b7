/*
 * Builds the undoable changes of a picture, each as a step that can be applied and reverted. Old
 * data a step needs is copied from the document in its constructor or handed in by the caller, so
 * a step has to be made while the picture stands as it will when the step is first applied. Apply
 * and Revert then work from these copies and from line and point numbers, which are right again as
 * long as steps are undone and redone strictly in order.
 */
#include "model/PictureSteps.h"

#include "model/LineStyles.h"
#include "model/PictureDocument.h"

#include <QCoreApplication>

PictureStep::PictureStep(PictureDocument& document, const QString& name, Shown shown, int line)
    : m_document(document), m_shown(shown), m_line(line) {
    // This text is what PictureHistory's UndoText and RedoText report.
    setText(name);
}

// ---- Plot Point ---------------------------------------------------------------

PlotPointStep::PlotPointStep(PictureDocument& document, int k, float px, float py, float vx, float vy)
    : PictureStep(document, QCoreApplication::translate("PictureSteps", "Plot Point"), Shown::Lines, k),
      m_k(k),
      m_j(k >= 1 && k <= document.LineCount() ? document.Lines()[std::size_t(k)].Count() + 1 : 0),
      m_px(px),
      m_py(py),
      m_vx(vx),
      m_vy(vy) {}

// The place was fixed when the step was made: a line of 4 points gives m_j 5, and doing the step
// again puts the point there once more. A line number outside the picture gives 0, which is no
// point's place.
void PlotPointStep::Apply() { Document().InsertPoint(m_k, m_j, m_px, m_py, m_vx, m_vy); }

void PlotPointStep::Revert() { Document().RemovePoint(m_k, m_j); }

// ---- Take Back Point (the right-click undo) ------------------------------------

TakeBackPointStep::TakeBackPointStep(PictureDocument& document)
    : PictureStep(document, QCoreApplication::translate("PictureSteps", "Take Back Point"), Shown::Lines, 0) {
    const LineList& lines = document.Lines();
    int k = document.LineCount();
    // Looks back past the empty lines at the end for the last line that has a point. Lines of 3,
    // 2, 0 and 0 points give m_emptyLines 2, m_k 2 and m_j 2.
    while (k >= 1 && lines[std::size_t(k)].Count() == 0) {
        ++m_emptyLines;
        --k;
    }
    // No line has a point, so there is none to read; m_emptyLines has then counted every line.
    if (k < 1) return;
    const Line& line = lines[std::size_t(k)];
    m_k = k;
    m_j = line.Count();
    m_px = line.PixelX[std::size_t(m_j)];
    m_py = line.PixelY[std::size_t(m_j)];
    m_vx = line.ValueX[std::size_t(m_j)];
    m_vy = line.ValueY[std::size_t(m_j)];
}

void TakeBackPointStep::Apply() {
    PictureDocument& d = Document();
    // The number stays the same because each removal moves the next empty line up to m_k + 1.
    for (int i = 0; i < m_emptyLines; ++i) d.RemoveLine(m_k + 1);
    if (m_j > 0) d.RemovePoint(m_k, m_j);
}

void TakeBackPointStep::Revert() {
    PictureDocument& d = Document();
    if (m_j > 0) d.InsertPoint(m_k, m_j, m_px, m_py, m_vx, m_vy);
    for (int i = 0; i < m_emptyLines; ++i) d.InsertLine(m_k + 1, Line{});
}

// ---- Edit Point -------------------------------------------------------------------

EditPointStep::EditPointStep(PictureDocument& document, int k, int j, float vx, float vy, bool moved, float px,
                             float py, const QString& name)
    : PictureStep(document, name.isEmpty() ? QCoreApplication::translate("PictureSteps", "Edit Point") : name, Shown::Redraw, k),
      m_k(k),
      m_j(j),
      m_moved(moved),
      m_vx(vx),
      m_vy(vy),
      m_px(px),
      m_py(py),
      m_oldVx(0),
      m_oldVy(0),
      m_oldPx(0),
      m_oldPy(0) {
    // The old values stay 0 for a place outside the picture; the check also keeps the reads below
    // within the line's arrays.
    if (k < 1 || k > document.LineCount() || j < 1 || j > document.Lines()[std::size_t(k)].Count()) return;
    const Line& line = document.Lines()[std::size_t(k)];
    m_oldVx = line.ValueX[std::size_t(j)];
    m_oldVy = line.ValueY[std::size_t(j)];
    m_oldPx = line.PixelX[std::size_t(j)];
    m_oldPy = line.PixelY[std::size_t(j)];
}

void EditPointStep::Apply() {
    Document().EditPoint(m_k, m_j, m_vx, m_vy);
    // EditPoint leaves the pixel position alone, so a new one needs a call of its own, here and in
    // Revert.
    if (m_moved) Document().MovePoint(m_k, m_j, m_px, m_py);
}

void EditPointStep::Revert() {
    Document().EditPoint(m_k, m_j, m_oldVx, m_oldVy);
    if (m_moved) Document().MovePoint(m_k, m_j, m_oldPx, m_oldPy);
}

// ---- Points moved together --------------------------------------------------------

MovePointsStep::MovePointsStep(PictureDocument& document, const QString& name, int k, std::vector<int> points,
                               float vx, float vy, float px, float py)
    : PictureStep(document, name, Shown::Redraw, k), m_k(k), m_vx(vx), m_vy(vy), m_px(px), m_py(py) {
    if (k < 1 || k > document.LineCount()) return;
    // The old values are read before anything moves, so a place listed twice is stored twice with
    // the same old values and Revert still ends on them. Places outside 1..n are left out.
    const Line& line = document.Lines()[std::size_t(k)];
    for (const int j : points)
        if (j >= 1 && j <= line.Count())
            m_was.push_back({j, line.ValueX[std::size_t(j)], line.ValueY[std::size_t(j)], line.PixelX[std::size_t(j)],
                             line.PixelY[std::size_t(j)]});
}

void MovePointsStep::Apply() {
    // The listed points all land on one value and one pixel position, so moving the first and last
    // point of a closed line together keeps it closed.
    for (const Was& w : m_was) {
        Document().EditPoint(m_k, w.j, m_vx, m_vy);
        Document().MovePoint(m_k, w.j, m_px, m_py);
    }
}

void MovePointsStep::Revert() {
    for (auto w = m_was.rbegin(); w != m_was.rend(); ++w) {
        Document().EditPoint(m_k, w->j, w->vx, w->vy);
        Document().MovePoint(m_k, w->j, w->px, w->py);
    }
}

// ---- Remove Coordinate ------------------------------------------------------------

RemovePointStep::RemovePointStep(PictureDocument& document, int k, int j, const QString& name)
    : PictureStep(document, name.isEmpty() ? QCoreApplication::translate("PictureSteps", "Remove Coordinate") : name, Shown::Redraw, k), m_k(k), m_j(j) {
    if (k < 1 || k > document.LineCount() || j < 1 || j > document.Lines()[std::size_t(k)].Count()) return;
    const Line& line = document.Lines()[std::size_t(k)];
    m_px = line.PixelX[std::size_t(j)];
    m_py = line.PixelY[std::size_t(j)];
    m_vx = line.ValueX[std::size_t(j)];
    m_vy = line.ValueY[std::size_t(j)];
}

void RemovePointStep::Apply() { Document().RemovePoint(m_k, m_j); }

// Putting the point back at m_j pushes the later ones down again: with point 2 of 4 removed, old
// point 3 had become 2 and returns to 3.
void RemovePointStep::Revert() { Document().InsertPoint(m_k, m_j, m_px, m_py, m_vx, m_vy); }

// ---- A point put in ------------------------------------------------------------

InsertPointStep::InsertPointStep(PictureDocument& document, const QString& name, int k, int j, float px, float py,
                                 float vx, float vy)
    : PictureStep(document, name, Shown::Redraw, k), m_k(k), m_j(j), m_px(px), m_py(py), m_vx(vx), m_vy(vy) {}

// The place comes from the caller and is not checked here; n + 1 puts the point at the line's end.
void InsertPointStep::Apply() { Document().InsertPoint(m_k, m_j, m_px, m_py, m_vx, m_vy); }

void InsertPointStep::Revert() { Document().RemovePoint(m_k, m_j); }

// ---- Split Line and Join Lines ----------------------------------------------------
// The new lines go in before the old ones go out, so the picture never
// passes through a state without its points on the way.

namespace {

// Element 0 of the list is a placeholder, so numbers start at 1 and an empty picture has no line
// that passes.
bool HasLine(const PictureDocument& document, int k) { return k >= 1 && k <= document.LineCount(); }

}  // namespace

SplitLineStep::SplitLineStep(PictureDocument& document, int k, int j)
    : PictureStep(document, QCoreApplication::translate("PictureSteps", "Split Line"), Shown::Redraw, k), m_k(k) {
    if (!HasLine(document, k)) return;
    // Kept whole, with its style, because the two parts alone could not give back the tail's point
    // j and the name rule below in one piece.
    m_line = document.Lines()[std::size_t(k)];
    const int n = m_line.Count();
    if (j < 1 || j > n) return;
    m_valid = true;
    // Point j goes into both parts, so the drawing has no gap: 5 points split at 3 give points
    // 1..3 and 3..5. A split at an end point leaves one part with a single point.
    m_head = m_line.Part(1, j);
    m_tail = m_line.Part(j, n);
    // Part returns a plain line, so the style has to be put back. The tail takes colour and fill
    // but not the name, which stays with the head alone.
    m_head.Style = m_line.Style;
    m_tail.Style.Colour = m_line.Style.Colour;
    m_tail.Style.Fill = m_line.Style.Fill;
}

void SplitLineStep::Apply() {
    if (!m_valid) return;
    PictureDocument& d = Document();
    d.InsertLine(m_k, m_head);      // head, line, ...
    d.InsertLine(m_k + 2, m_tail);  // head, line, tail, ...
    d.RemoveLine(m_k + 1);          // head, tail, ...
}

void SplitLineStep::Revert() {
    if (!m_valid) return;
    PictureDocument& d = Document();
    d.InsertLine(m_k, m_line);  // line, head, tail, ...
    // Removing the head moves the tail up to the same number, so the second call takes the tail.
    d.RemoveLine(m_k + 1);
    d.RemoveLine(m_k + 1);
}

JoinLinesStep::JoinLinesStep(PictureDocument& document, int k)
    : PictureStep(document, QCoreApplication::translate("PictureSteps", "Join Lines"), Shown::Redraw, k), m_k(k) {
    // Line k + 1 has to exist too, so the last line cannot be joined to anything.
    if (!HasLine(document, k) || !HasLine(document, k + 1)) return;
    m_first = document.Lines()[std::size_t(k)];
    m_second = document.Lines()[std::size_t(k + 1)];
    // Starting from a copy gives the joined line the first line's colour, fill and name; the
    // second line's style lives on only in m_second, for Revert.
    m_joined = m_first;
    m_valid = true;
    // Where the first line ends on the value the next one starts with (as
    // Split Line leaves them), that point is kept once: a split and a join
    // give back the same line.
    const int n = m_first.Count();
    // The counts are tested first: an empty first line would otherwise offer its placeholder 0, 0
    // as an end point, and an empty second line has no element 1. Axis values are compared
    // exactly, pixel positions not at all. Two lines of 3 points give 5 points when they meet and
    // 6 when they do not.
    const bool meet = n >= 1 && m_second.Count() >= 1 && m_first.ValueX[std::size_t(n)] == m_second.ValueX[1] &&
                      m_first.ValueY[std::size_t(n)] == m_second.ValueY[1];
    for (int j = meet ? 2 : 1; j <= m_second.Count(); ++j)
        m_joined.AddPoint(m_second.PixelX[std::size_t(j)], m_second.PixelY[std::size_t(j)],
                          m_second.ValueX[std::size_t(j)], m_second.ValueY[std::size_t(j)]);
}

void JoinLinesStep::Apply() {
    if (!m_valid) return;
    PictureDocument& d = Document();
    d.InsertLine(m_k, m_joined);  // joined, first, second, ...
    d.RemoveLine(m_k + 1);
    d.RemoveLine(m_k + 1);
}

void JoinLinesStep::Revert() {
    if (!m_valid) return;
    PictureDocument& d = Document();
    // The old lines go in behind the joined one, which therefore keeps number m_k until it is
    // removed last.
    d.InsertLine(m_k + 1, m_first);   // joined, first, ...
    d.InsertLine(m_k + 2, m_second);  // joined, first, second, ...
    d.RemoveLine(m_k);
}

// ---- Line Colour and Name -----------------------------------------------------------

LineStyleStep::LineStyleStep(PictureDocument& document, int k, LineStyle style)
    : PictureStep(document, QCoreApplication::translate("PictureSteps", "Line Colour and Name"), Shown::Redraw, k),
      m_k(k) {
    if (!HasLine(document, k)) return;
    m_valid = true;
    m_before = document.Lines()[std::size_t(k)].Style;
    m_after = std::move(style);
    // Cleaned here as well, so that m_after holds the name in the form the document keeps.
    m_after.Name = LineStyles::CleanName(m_after.Name);
}

void LineStyleStep::Apply() {
    if (m_valid) Document().SetLineStyle(m_k, m_after);
}

void LineStyleStep::Revert() {
    if (m_valid) Document().SetLineStyle(m_k, m_before);
}

// ---- Remove Line ------------------------------------------------------------------

RemoveLineStep::RemoveLineStep(PictureDocument& document, int k)
    : PictureStep(document, QCoreApplication::translate("PictureSteps", "Remove Line"), Shown::Redraw, k), m_k(k) {
    // The copy takes the points and the style, so Revert brings back colour, fill and name too.
    if (k >= 1 && k <= document.LineCount()) m_line = document.Lines()[std::size_t(k)];
}

void RemoveLineStep::Apply() { Document().RemoveLine(m_k); }

void RemoveLineStep::Revert() { Document().InsertLine(m_k, m_line); }

// ---- Lines put in -------------------------------------------------------------------

InsertLinesStep::InsertLinesStep(PictureDocument& document, const QString& name, Shown shown, int k,
                                 std::vector<Line> lines)
    : PictureStep(document, name, shown, k), m_k(k), m_lines(std::move(lines)) {}

void InsertLinesStep::Apply() {
    for (std::size_t i = 0; i < m_lines.size(); ++i) Document().InsertLine(m_k + int(i), m_lines[i]);
}

void InsertLinesStep::Revert() {
    for (std::size_t i = 0; i < m_lines.size(); ++i) Document().RemoveLine(m_k);
}

// ---- Change Axis --------------------------------------------------------------------

namespace {
// QUndoStack tries to merge only neighbouring steps with the same id, and the default of -1 never
// merges. Another kind of step that gets an id needs a different number, or the cast in mergeWith
// would be wrong.
constexpr int AxisStepId = 1;
}

AxisStep::AxisStep(PictureDocument& document, const AxisTexts& before, const AxisTexts& after, int session)
    : PictureStep(document, QCoreApplication::translate("PictureSteps", "Change Axis"), Shown::Grid, 0),
      m_before(before),
      m_after(after),
      m_session(session) {
    // The stack drops an obsolete step instead of keeping an undo entry that changes nothing.
    setObsolete(before == after);
}

int AxisStep::id() const { return AxisStepId; }

bool AxisStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const AxisStep*>(other);
    // Changes from different sessions stay separate steps, each undone by itself.
    if (next->m_session != m_session) return false;
    // The stack has already applied the newer step, so only its end texts are taken over while
    // m_before stays. Xmin going from -50 to -5 and then -10 in one session is undone straight to
    // -50; if it ends on -50 again, the merged step becomes obsolete.
    m_after = next->m_after;
    setObsolete(m_before == m_after);
    return true;
}

void AxisStep::Apply() { Document().SetAxis(m_after); }

void AxisStep::Revert() { Document().SetAxis(m_before); }
