/*
 * Runs picture steps through a QUndoStack, which does a step as it is pushed. A flag stays up
 * during each push, undo and redo, so that changes a step makes can be told from others. Three
 * stack signals are relayed as one, which may fire several times per action.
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
    m_stack.push(step);
}

const PictureStep* PictureHistory::Undo() {
    if (!m_stack.canUndo()) return nullptr;
    {
        const Raised applying(m_applying);
        m_stack.undo();
    }
    // The index has already moved: with three steps done it falls from 3 to 2, and command(2) is
    // the step just undone.
    return static_cast<const PictureStep*>(m_stack.command(m_stack.index()));
}

const PictureStep* PictureHistory::Redo() {
    if (!m_stack.canRedo()) return nullptr;
    {
        const Raised applying(m_applying);
        m_stack.redo();
    }
    return static_cast<const PictureStep*>(m_stack.command(m_stack.index() - 1));
}

void PictureHistory::Clear() { m_stack.clear(); }
