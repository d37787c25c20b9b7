/*
 * A line edit that offers arriving characters to KeyPress handlers, which can discard them, and
 * then applies its own length limit. Typed keys are checked in keyPressEvent; pasted, dropped and
 * input-method text goes through Screened and ends with TextArrived. Two flags carry the mouse
 * state from the focus event through press, move and release, so that a click which brings the
 * focus doesn't disturb the selection a GotFocus handler made.
 */
#include "platform/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

// Zero, or a negative length turned into zero, means no limit. The limit is only stored, so text
// already in the box isn't cut when it shrinks.
void TextBox::SetMaxLength(int length) { m_maxLength = std::max(0, length); }

int TextBox::KeyCode(int key) {
    switch (key) {
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        default: break;
    }
    // Qt's codes for digits and capital letters are their ASCII values, which pass through
    // unchanged.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
    // F1 gives 112, so F5 gives 116; a key without a code of its own gives 255.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    return 255;
}

// Handlers see the whole arriving text, even characters the limit then cuts off. The replaced
// count is what the insertion will remove: with a limit of 5, 4 characters present and 2 of them
// replaced, there is room for 3.
QString TextBox::Screened(const QString& arriving, qsizetype replaced) {
    QString kept;
    for (QChar c : arriving) {
        bool discard = false;
        Q_EMIT KeyPress(c, discard);
        if (!discard) kept += c;
    }
    if (m_maxLength > 0) {
        const qsizetype room = std::max<qsizetype>(0, m_maxLength - (text().size() - replaced));
        kept.truncate(room);
    }
    return kept;
}

void TextBox::InsertArriving(const QString& arriving) {
    if (isReadOnly() || arriving.isEmpty()) return;
    const QString kept = Screened(arriving, selectedText().size());
    // An insert replaces the selection, so it is skipped when nothing was kept and the selected
    // text survives. TextArrived is emitted even then.
    if (!kept.isEmpty()) insert(kept);
    Q_EMIT TextArrived();
}

// ---- Focus and the mouse --------------------------------------------------

void TextBox::focusInEvent(QFocusEvent* e) {
    // The base class runs first, so its own focus-in selection can't override what a GotFocus
    // handler sets.
    QLineEdit::focusInEvent(e);
    m_focusedByMouse = e->reason() == Qt::MouseFocusReason;
    m_keepSelection = false;
    Q_EMIT GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    m_focusedByMouse = false;
    m_keepSelection = false;
    QLineEdit::focusOutEvent(e);
}

void TextBox::mousePressEvent(QMouseEvent* e) {
    // Taken and cleared at once: just the first press after the focus arrived counts as the
    // focusing one.
    const bool focusingPress = m_focusedByMouse;
    m_focusedByMouse = false;
    // The press that brought the focus leaves the cursor and the selection
    // where GotFocus put them.
    if (focusingPress && e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier)) {
        m_keepSelection = true;
        m_pressPos = e->position().toPoint();
        e->accept();
        return;
    }
    m_keepSelection = false;
    QLineEdit::mousePressEvent(e);
}

void TextBox::mouseMoveEvent(QMouseEvent* e) {
    // The base class never saw the held-back press, so this method decides whether it has become a
    // drag.
    if (m_keepSelection) {
        if (!(e->buttons() & Qt::LeftButton)) {
            m_keepSelection = false;
        } else if ((e->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance()) {
            e->accept();  // a click whose pointer wanders a little is still a click
            return;
        } else {
            // A drag: select from the press point on, as from any press.
            m_keepSelection = false;
            // Puts the anchor at the press point and drops the old selection; the base class then
            // extends from there to the pointer.
            setCursorPosition(cursorPositionAt(m_pressPos));
        }
    }
    QLineEdit::mouseMoveEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    if (m_keepSelection && e->button() == Qt::LeftButton) {
        m_keepSelection = false;
        e->accept();
        return;
    }
    // The middle button pastes the desktop's selection where it was pressed.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (e->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        // Without a selection the paste replaces nothing, and InsertArriving counts no characters
        // as replaced.
        deselect();
        InsertArriving(clipboard->text(QClipboard::Selection));
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

// ---- Keys -----------------------------------------------------------------

bool TextBox::event(QEvent* e) {
    // The undo and redo keys belong to the window's Undo and Redo, where it
    // has them: the box lets them go by as shortcuts. A window without them
    // sends the key back to the box as a plain key press.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Ctrl+Y is tested by itself because the platform's standard Redo key may be another one.
        // The keypad flag is masked out of the comparison.
        const bool ctrlY = k->key() == Qt::Key_Y && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
        if (k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) || ctrlY) {
            // Accepting this event would claim the key for the box before the window's shortcuts
            // get it; returning here keeps the base class from doing so.
            e->ignore();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    m_focusedByMouse = false;
    // Handled before the base class, whose own paste would bypass the KeyPress handlers and the
    // limit.
    if (e->matches(QKeySequence::Paste)) {
        InsertArriving(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        e->accept();
        return;
    }
    const QString t = e->text();
    const bool backspace = e->key() == Qt::Key_Backspace;
    // Delete is left out because its key event can carry a control character as text, though it
    // types nothing.
    const bool typesChar = backspace || (!t.isEmpty() && e->key() != Qt::Key_Delete);
    if (typesChar) {
        bool discard = false;
        Q_EMIT KeyPress(t.isEmpty() ? QChar(8) : t.front(), discard);
        // A full box takes no further character; Backspace still works.
        const bool full = m_maxLength > 0 && text().size() - selectedText().size() + t.size() > m_maxLength;
        // Control characters such as that of Ctrl+C aren't printable, so a full box still passes
        // them on. Selected text counts as room: at a limit of 5, a full box with 1 character
        // selected takes another.
        if (discard || (!backspace && t.front().isPrint() && full)) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    // A held key produces repeated releases; skipping those leaves one KeyUp for the real release.
    if (!e->isAutoRepeat()) Q_EMIT KeyUp(KeyCode(e->key()));
}

// ---- Text arriving without a key ------------------------------------------

void TextBox::dropEvent(QDropEvent* e) {
    const QMimeData* data = e->mimeData();
    if (isReadOnly() || !data || !data->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    // The text goes in where it is dropped, replacing nothing.
    QMimeData screened;
    const QString kept = Screened(data->text(), 0);
    screened.setText(kept.isNull() ? QString(QLatin1String("")) : kept);
    // The base class inserts whatever its event carries, so it gets a second event with the
    // screened text and the same position, buttons and actions.
    QDropEvent drop(e->position(), e->possibleActions(), &screened, e->buttons(), e->modifiers(), e->type());
    drop.setDropAction(e->proposedAction());
    QLineEdit::dropEvent(&drop);
    if (!drop.isAccepted()) {
        e->ignore();
        return;
    }
    // Copies the outcome back to the real event, through which the drag's source learns which
    // action was done.
    e->setDropAction(drop.dropAction());
    e->accept();
    Q_EMIT TextArrived();
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
    if (isReadOnly() || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // Text still being composed passes unscreened; handlers see characters once they are
    // committed.
    QInputMethodEvent screened(e->preeditString(), e->attributes());
    // A commit removes both the selection and the replacement range, so both count as room. With a
    // limit of 10, 8 characters present and 3 selected, 5 may arrive.
    screened.setCommitString(Screened(e->commitString(), selectedText().size() + e->replacementLength()),
                             e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&screened);
    e->setAccepted(screened.isAccepted());
    Q_EMIT TextArrived();
}
