#pragma once
// The help window: the instructions for use as one long word-wrapped text in
// a panel with a vertical scroll bar.

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QScrollBar;
class Surface;

class InstructFrm : public QDialog {
    Q_OBJECT
public:
    // owner: the main window the help window is centred over.
    explicit InstructFrm(QWidget* owner);

    // The instruction text: five paragraphs, each followed by CR LF CR LF.
    static QString InstructionText();

    QLabel* Label1 = nullptr;     // "Instructions for use:"
    Surface* P1 = nullptr;        // white panel
    Surface* p2 = nullptr;        // the visible area of the text
    QLabel* Lb = nullptr;         // the text, inside p2
    QScrollBar* VScroll1 = nullptr;
    QPushButton* cmdOK = nullptr;  // "OK" (acts on mouse-down)

    void VScroll1_Change();
    void cmdOK_MouseDown(int button);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The arrow, page, Home and End keys scroll the text, wherever the focus
    // is in the window, as does the wheel over it (see eventFilter).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load(QWidget* owner);
    void Form_Resize();
    // Scrolls the text for a key; false for a key that is no scrolling key.
    bool ScrollByKey(int key);

    QImage m_back;  // the window's own background, kept between repaints
};
