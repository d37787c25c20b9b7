#pragma once
// A one-line text box as the program's forms use it.
//
// - Its length limit holds for what the user puts in: typing, pasting (Ctrl+V,
//   Shift+Insert, the middle button's selection paste), dropping and an input
//   method. Texts the program sets with setText go in whole, however long.
// - KeyPress is raised for every typed character (Backspace as character 8)
//   and may discard it. Text that arrives without a key is screened by the
//   same KeyPress, character by character: what it discards is dropped, the
//   rest goes in, and TextArrived follows once it is in.
// - GotFocus is raised whenever the box gains the focus. A mouse click that
//   brings the focus keeps the selection GotFocus made, as Tab does: the
//   press does not move the cursor. A drag from that press selects as usual.
// - KeyUp is raised with the key code of every released key.
// - The undo and redo keys (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) go to the window's
//   shortcuts for them; only where the window has none does the box get them.

#include <QLineEdit>
#include <QPoint>

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // At most this many characters can be typed or put in by the user (0: no limit).
    void SetMaxLength(int length);
    int MaxLength() const { return m_maxLength; }

    // The key code the program's handlers take: Backspace 8, Tab 9, Enter 13,
    // Left 37, Up 38, Right 39, Down 40, Delete 46, digits and letters their
    // upper-case character codes, F1 112; 255 for any key without a code.
    static int KeyCode(int qtKey);

Q_SIGNALS:
    void GotFocus();
    void KeyPress(QChar key, bool& discard);
    void KeyUp(int keyCode);
    void TextArrived();

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    // What of the arriving text KeyPress lets through, cut to the room the
    // limit leaves once `replaced` characters of the present text give way.
    QString Screened(const QString& arriving, qsizetype replaced);
    // Puts text that arrived without a key in place of the selection.
    void InsertArriving(const QString& arriving);

    int m_maxLength = 0;
    bool m_focusedByMouse = false;  // the focus came with a mouse press not yet seen here
    bool m_keepSelection = false;   // that press is held and has not dragged
    QPoint m_pressPos;
};
