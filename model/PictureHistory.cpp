/*
 * Does, undoes and redoes picture steps through a QUndoStack. Before the stack acts, the step at
 * hand is given the current drawn state, and the applying flag stays raised until the stack
 * returns, so code that reacts to the document's signals can tell such a change from another.
 */
#include "model/PictureHistory.h"

#include "model/PictureSteps.h"

namespace {
// Sets a flag for as long as it lives.
struct Raised {
    explicit Raised(bool& flag) : m_flag(flag), m_was(flag) { flag = true; }
    ~Raised() { m_flag = m_was; }
    bool& m_flag;
    bool m_was;
};
}  // namespace

PictureHistory::PictureHistory(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("PictureHistory"));
    m_stack.setUndoLimit(StepLimit);
    connect(&m_stack, &QUndoStack::indexChanged, this, &PictureHistory::changed);
    connect(&m_stack, &QUndoStack::undoTextChanged, this, &PictureHistory::changed);
    connect(&m_stack, &QUndoStack::redoTextChanged, this, &PictureHistory::changed);
}

void PictureHistory::Push(PictureStep* step) {
    const Raised applying(m_applying);
    // Recorded before the push, as the stack may delete the step when it merges or becomes
    // obsolete.
    step->SetDrawnBefore(DrawnNow());
    m_stack.push(step);
}

// The history's own steps, to record how they were shown.
PictureStep* PictureHistory::StepAt(int index) const {
    return static_cast<PictureStep*>(const_cast<QUndoCommand*>(m_stack.command(index)));
}

const PictureStep* PictureHistory::Undo() {
    if (!m_stack.canUndo()) return nullptr;
    // The index counts the steps done: with 3 of 5 done, Undo takes command 2 and Redo command 3.
    PictureStep* step = StepAt(m_stack.index() - 1);
    step->SetDrawnAfter(DrawnNow());
    {
        const Raised applying(m_applying);
        m_stack.undo();
    }
    return step;
}

const PictureStep* PictureHistory::Redo() {
    if (!m_stack.canRedo()) return nullptr;
    PictureStep* step = StepAt(m_stack.index());
    step->SetDrawnBefore(DrawnNow());
    {
        const Raised applying(m_applying);
        m_stack.redo();
    }
    return step;
}

void PictureHistory::Clear() { m_stack.clear(); }
