/*
 * Shows the instructions as one tall label inside a shorter panel that clips it, and scrolls by
 * shifting the label upwards. The scroll bar's value is the only scroll position: keys, the wheel
 * and the bar itself all change that value, and its change signal moves the label. The constructor
 * makes the widgets first, then Form_Load measures the text and sets the scroll range, and
 * Form_Resize paints the backgrounds; both use the widgets, so they come last.
 */
#include "core/InstructFrm.h"

#include "platform/Accessibility.h"
#include "platform/GraphicsBas.h"
#include "platform/Surface.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

namespace {
// The instructions, in the user's language (translated where they are shown).
const char* const kParagraphs[5] = {
    QT_TRANSLATE_NOOP(
        "InstructFrm",
        "When you first start this program it will start with a new untitled grid. You can simply click on [Start "
        "Plotting] to start drawing a picture freehand. Line (1) will appear and whenever you click on the grid a "
        "coordinate will be added to Line 1 and be joined to any previous coordinate. Click on [Stop Plotting] to end "
        "this line. Right clicking on the grid will undo the coordinates one at a time. Click [Start Plotting] again to "
        "start plotting line (2) etc."),

    QT_TRANSLATE_NOOP(
        "InstructFrm",
        "Use the picture manipulator to get an outline or faded picture that will be easy to see. Once the picture is "
        "locked into place the grid will be drawm on top of the picture. When the picture is loaded into the grid it is "
        "unlocked and placed 'on top'. You can drag the picture around to resize and position it in the desired place "
        "on the grid. Click the Lock button to lock the picture in place and send it to the back of the grid. You can "
        "then begin to plot around the picture outline. "),

    QT_TRANSLATE_NOOP(
        "InstructFrm",
        "Resizing the program window or changing the axis values after some coordinates have been plotted will "
        "automatically resize the coordinates. The backgound picture cannot be resized accordingly and as such it is "
        "not a good idea to do either of these unless you have finished plotting all the coordinates. "),

    QT_TRANSLATE_NOOP(
        "InstructFrm",
        "Clicking the [Redraw Coordinates] button redraws all the current lines and their respective coordinates "
        "according to the Tollerance Level set in the settings. By default the Tollerance is set to the nearest whole "
        "number which means that all points will be adjusted to the nearest whole number coordinate. If you are using "
        "a small axis ie -10 to 10 this will distort your coordinate picture somewhat. For this reason it is better to "
        "choose axis that have a difference of 50 to 100 ie 0 to 100 or -50 to 50. Once coordinates have been adjusted "
        "to the tollerance they cannot be changed back again."),

    QT_TRANSLATE_NOOP(
        "InstructFrm",
        "For fine tuning your coordinate picture you can select any of your lines from the drop down box and click on "
        "any of the points to highlight the point.The whole line is draw in red. Double clicking on the point in the "
        "list enables you to change it's value. You can delete a whole line or individual points however you cannot as "
        "yet add in points to a line. for this reason it is better to plot lots of points then remove the ones you "
        "don't need."),
};

const QColor kTitleColor(81, 128, 208);
}  // namespace

QString InstructFrm::InstructionText() {
    QString text;
    // The table holds only marked source strings, so each paragraph is looked up here, at call
    // time, in the language then installed. The last paragraph gets its blank line too, which
    // leaves some space below the text at the end of the scroll.
    for (const char* p : kParagraphs) text += tr(p) + QStringLiteral("\r\n\r\n");
    return text;
}

InstructFrm::InstructFrm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("InstructFrm"));
    setWindowTitle(tr("Help"));
    // A fixed-size dialog: caption and close box only, no taskbar entry.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // paintEvent covers the whole window with m_back, so Qt need not clear it first. This holds
    // only while m_back is as large as the window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The children below are placed at fixed pixel positions that count on this size.
    setFixedSize(635, 453);

    Label1 = new QLabel(tr("Instructions for use:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titleFont(QStringLiteral("Comic Sans MS"));
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    Label1->setFont(titleFont);
    Label1->setAutoFillBackground(false);
    Label1->setGeometry(12, 7, 229, 29);

    P1 = new Surface(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->SetBackColor(Qt::white);
    P1->setGeometry(15, 35, 605, 362);

    p2 = new Surface(P1);
    p2->setObjectName(QStringLiteral("p2"));
    Accessibility::Describe(P1, tr("Instructions"));
    Accessibility::Describe(p2, tr("Instructions text"));
    p2->SetBackColor(Qt::white);
    p2->setGeometry(17, 20, 556, 326);

    // As a child of p2 the label is clipped to it, which lets it be far taller than the visible
    // area.
    Lb = new QLabel(p2);
    Lb->setObjectName(QStringLiteral("Lb"));
    QFont textFont(QStringLiteral("Comic Sans MS"));
    textFont.setPointSizeF(9.75);
    Lb->setFont(textFont);
    Lb->setTextFormat(Qt::PlainText);
    Lb->setWordWrap(true);
    Lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lb->setAutoFillBackground(false);
    Lb->move(1, 0);

    VScroll1 = new QScrollBar(Qt::Vertical, P1);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    Accessibility::Describe(VScroll1, tr("Scroll the instructions"));
    VScroll1->setGeometry(572, 21, 15, 326);
    // Connected before Form_Load sets the range; the slot needs just the label and the bar, and
    // both exist by now.
    connect(VScroll1, &QScrollBar::valueChanged, this, &InstructFrm::VScroll1_Change);
    for (QWidget* text : {static_cast<QWidget*>(P1), static_cast<QWidget*>(p2), static_cast<QWidget*>(Lb)})
        text->installEventFilter(this);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(287, 409, 89, 33);
    // Keeps Enter, pressed elsewhere in the dialog, from being passed to this button.
    cmdOK->setAutoDefault(false);
    cmdOK->installEventFilter(this);

    Form_Load(owner);
    Form_Resize();
}

void InstructFrm::Form_Load(QWidget* owner) {
    // Centred over the main window: its outer size against this window's inner size.
    if (owner) {
        const QRect outer = owner->window()->frameGeometry();
        // Half the difference in size goes on each side: an owner 701 wide at left 100 puts this
        // 635 wide window at 100 + 66 / 2 = 133. An owner smaller than the window gives a negative
        // offset, which still centres it.
        move(outer.left() + (outer.width() - width()) / 2, outer.top() + (outer.height() - height()) / 2);
    }
    // The text, font and word wrap must be set before the height is asked for below.
    Lb->setText(InstructionText());
    // The label takes the height the wrapped text needs at its width.
    const int w = p2->width() - 20;
    Lb->resize(w, Lb->heightForWidth(w));
    VScroll1->setMinimum(0);
    // The range is the part of the text that does not fit, so at the maximum the label's bottom
    // meets the panel's. Text 900 high in an inner height of 326 gives 574; text that fits gives 0
    // and nothing scrolls.
    VScroll1->setMaximum(std::max(0, Lb->height() - p2->InnerSize().height()));
    VScroll1->setSingleStep(20);
    // Applies to the bar's own page moves; the page keys use the larger step worked out in
    // ScrollByKey.
    VScroll1->setPageStep(20);
    VScroll1->setValue(0);
}

void InstructFrm::Form_Resize() {
    m_back = QImage(size(), QImage::Format_RGB32);
    GraphicsBas::PaintGradient(m_back, 0, 0, width(), height(), QColor(197, 221, 250), QColor(129, 168, 225), 2);
    for (Surface* s : {P1, p2}) {
        const QSize inner = s->InnerSize();
        GraphicsBas::PaintGradient(*s, 0, 0, inner.width(), inner.height(), QColor(255, 255, 255),
                                   QColor(197, 221, 250), 2);
        s->Refresh();
    }
    // Starts from the label's present palette so that only the text colour changes.
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, kTitleColor);
    Label1->setPalette(pal);
    update();
}

void InstructFrm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The constructor has already painted at the fixed size, so a resize event that brings the
    // same size costs no second painting.
    if (m_back.size() != size()) Form_Resize();
}

void InstructFrm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_back);
}

// Sees events before the OK button and the text widgets do; returning true ends their handling.
// For the arrow keys the keypad flag is masked off, so keypad arrows scroll too, while a key held
// with Ctrl, Shift or Alt is left to the button.
bool InstructFrm::eventFilter(QObject* watched, QEvent* event) {
    // Qt reports the second press of a quick pair as a double click, so both types count as a
    // press.
    if (watched == cmdOK && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        cmdOK_MouseDown(VbButton(static_cast<QMouseEvent*>(event)->button()));
        return true;
    }
    // OK would take the arrow keys to move the focus; there is nowhere to move it.
    if (watched == cmdOK && event->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        ScrollByKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    // A turn of the wheel over the text moves it as it would over the scroll bar.
    if (event->type() == QEvent::Wheel && (watched == Lb || watched == p2 || watched == P1)) {
        QCoreApplication::sendEvent(VScroll1, event);
        // The event ends here even when the bar is at its limit; otherwise it could pass on to the
        // parent panel, whose filter would send it to the bar again.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Gets the keys that the focused child did not use. Unlike the filter it tests no modifiers, and
// what does not scroll goes to QDialog, which closes the window on Esc.
void InstructFrm::keyPressEvent(QKeyEvent* event) {
    if (ScrollByKey(event->key()))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

bool InstructFrm::ScrollByKey(int key) {
    // A page keeps one step of the text in view.
    const int step = VScroll1->singleStep();
    // With an inner height of 326 and a step of 20 a page is 306. The lower bound keeps a page
    // from being smaller than a step in a very short panel.
    const int page = std::max(step, p2->InnerSize().height() - step);
    switch (key) {
        // setValue keeps the result within the range, so no case checks the ends: Up from 10 stops
        // at 0. The key counts as handled even when nothing moves.
        case Qt::Key_Down: VScroll1->setValue(VScroll1->value() + step); return true;
        case Qt::Key_Up: VScroll1->setValue(VScroll1->value() - step); return true;
        case Qt::Key_PageDown: VScroll1->setValue(VScroll1->value() + page); return true;
        case Qt::Key_PageUp: VScroll1->setValue(VScroll1->value() - page); return true;
        case Qt::Key_Home: VScroll1->setValue(VScroll1->minimum()); return true;
        case Qt::Key_End: VScroll1->setValue(VScroll1->maximum()); return true;
        default: return false;
    }
}

// A value of 120 puts the label's top 120 pixels above the panel's, and the left margin stays as
// it was.
void InstructFrm::VScroll1_Change() { Lb->move(Lb->x(), -VScroll1->value()); }

// Closes the dialog with the accepted result, whichever mouse button was pressed.
void InstructFrm::cmdOK_MouseDown(int) { accept(); }
