#pragma once
// The picture's undo history: the steps done since the last New or Open (at
// most StepLimit of them; the oldest go first), on QUndoStack. The Edit
// menu's Undo and Redo work it; New and Open clear it.

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

class PictureStep;

class PictureHistory : public QObject {
    Q_OBJECT
public:
    // More than the points of a whole picture plotted one by one (32767),
    // with as many edits besides.
    static constexpr int StepLimit = 65536;

    explicit PictureHistory(QObject* parent = nullptr);

    // How the picture is shown now, as a number of the window's (how its
    // lines were last drawn): each step gets it as it stands before the
    // step is done (pushed or done again) and as it stands after it (when it
    // is undone, the step and whatever followed it having drawn the lines).
    // Without one, every step gets 0.
    void SetDrawnState(std::function<int()> now) { m_drawnNow = std::move(now); }

    // Does the step and keeps it; steps undone before are dropped. A step
    // that changes nothing (one that merged into the step before it and
    // together with it ends where that began) is dropped as well.
    void Push(PictureStep* step);
    // Undoes the last step done, or does again the last one undone; returns
    // that step (kept by the history), or nullptr when there was none.
    const PictureStep* Undo();
    const PictureStep* Redo();
    void Clear();

    bool CanUndo() const { return m_stack.canUndo(); }
    bool CanRedo() const { return m_stack.canRedo(); }
    // The names of the steps Undo and Redo would take; empty for none.
    QString UndoText() const { return m_stack.undoText(); }
    QString RedoText() const { return m_stack.redoText(); }
    int Count() const { return m_stack.count(); }
    // True while a step is being done or undone by the history.
    bool Applying() const { return m_applying; }

Q_SIGNALS:
    // What Undo or Redo would do has changed.
    void changed();

private:
    PictureStep* StepAt(int index) const;
    int DrawnNow() const { return m_drawnNow ? m_drawnNow() : 0; }
    QUndoStack m_stack;
    bool m_applying = false;
    std::function<int()> m_drawnNow;
};
