// The main window's keyboard shortcuts, pressed on the real window: each runs
// its menu command, the captions stay as written, the Settings button takes
// no keys, and nothing runs while a finished scan is being handed over.
#include "model/CoordinatesMod.h"
#include "core/InstructFrm.h"
#include "core/SettingsFrm.h"
#include "core/MainFrm.h"
#include "picture/PicEdgeFrm.h"
#include "picture/m_CtrlDrag.h"
#include "platform/GradientButton.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"
#include "support/MainFrmProbe.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <memory>

namespace {

// Presses keys on a real, active main window and reads the effect from the document, the widgets,
// the recorded prompts and the modal windows that appear. File dialogs and questions are answered
// from a queue that is filled before the key is pressed, while help and settings windows are
// caught by a timer that runs during the press. Two tests hold the window in the middle of a scan
// or a drag, where the same keys must do nothing, and then show that Ctrl+N works once it is over.
class ShortcutsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MakeWindow();
        ASSERT_TRUE(ActivateWindow());
        UseGrid540();
    }

    // Leaves one line of two points as unsaved work, so a later Ctrl+N has lines to remove and a
    // question to ask. A failed ASSERT here returns from this helper only; the calling test runs
    // on.
    void PlotTwoPoints() {
        PlotLine({{100, 100}, {200, 150}});
        ASSERT_EQ(LineCount(w->Document().Lines()), 1);
    }
    // Ctrl+O, Ctrl+Shift+S, Ctrl+N and F1 pressed one after the other.
    void PressTheDialogKeys() {
        PressKey(Qt::Key_O, Qt::ControlModifier);
        PressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // If it acted, this key would empty the document without a new window staying open, so
        // callers compare the line count as well as the modal seen.
        PressKey(Qt::Key_N, Qt::ControlModifier);
        PressKey(Qt::Key_F1);
    }
    // Runs press while watching for a new modal window: the one seen (if any)
    // is shown to look, hidden, and its class name returned.
    std::string ModalSeenDuring(const std::function<void()>& press,
                                const std::function<void(QWidget*)>& look = [](QWidget*) {}) {
        std::string seen;
        QTimer watch;
        // With an interval of 0 the timer fires whenever an event loop is idle, including the
        // nested loop of a modal window. That is how the check runs while press() is still waiting
        // for that window.
        watch.setInterval(0);
        // A modal window that was open before the press is remembered, so it is not reported as a
        // new one.
        QWidget* const already = QApplication::activeModalWidget();
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // A window that is modal but not yet visible is passed over; the next tick looks
            // again.
            if (!modal || modal == already || !modal->isVisible()) return;
            // Stopped before look() runs, so only the first window is reported and look() cannot
            // be entered twice.
            watch.stop();
            seen = modal->metaObject()->className();
            look(modal);
            // Hidden rather than closed: a close is refused while input is held off.
            modal->hide();
        });
        watch.start();
        press();
        // If nothing appeared the timer is still running here, and the empty string is returned.
        // Tests compare with "" to prove that no window opened.
        watch.stop();
        return seen;
    }
};

}  // namespace

TEST_F(ShortcutsTest, CaptionsStayAsWrittenWithTheKeysBesideThem) {
    const struct {
        // A pointer to member lets the table name the actions without a window; ui.*item.action
        // picks the real one from this test's window.
        QAction* MainFrmControls::*action;
        const char* caption;
        QKeySequence keys;
    } items[] = {
        {&MainFrmControls::mnuFileNew, "New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {&MainFrmControls::mnuFileOpen, "Open...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {&MainFrmControls::mnuFileSave, "Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {&MainFrmControls::mnuSave, "Save as...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {&MainFrmControls::mnuExit, "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {&MainFrmControls::mnuUndo, "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {&MainFrmControls::mnuRedo, "Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {&MainFrmControls::mnuSend2CLipboard, "Send Coordinates to Clipboard", QKeySequence()},
        {&MainFrmControls::mnuSend2Text, "Send Coordinates  to a Text File", QKeySequence()},
        {&MainFrmControls::mnuSend2Word, "Send Coordinates to MS Word", QKeySequence()},
        {&MainFrmControls::mnuSend2Pdf, "Send Coordinates to a PDF Worksheet...", QKeySequence()},
        {&MainFrmControls::mnuExportActivity, "Activity Page for Pupils...", QKeySequence()},
        {&MainFrmControls::mnuSaveImage, "Save Picture as Image...", QKeySequence()},
        {&MainFrmControls::mnuKeepPicture, "Keep Picture with Document", QKeySequence()},
        {&MainFrmControls::mnuFileWorksheet, "PDF Worksheet...", QKeySequence()},
        {&MainFrmControls::mnuPrintPreview, "Print Preview...", QKeySequence()},
        {&MainFrmControls::mnuPrint, "Print...", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {&MainFrmControls::mnuMakeDots, "Make Dots from Picture...", QKeySequence()},
        {&MainFrmControls::mnuInstructions, "Instructions for use...", QKeySequence(Qt::Key_F1)},
        {&MainFrmControls::mnuAbout, "About this program...", QKeySequence()},
    };
    for (const auto& item : items) {
        QAction* a = ui.*item.action;
        SCOPED_TRACE(item.caption);
        // Must stop the test, as the next checks dereference the action.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(MenuCaption(a), QString::fromLatin1(item.caption));
        EXPECT_EQ(a->shortcut(), item.keys);
    }
    // The menu titles stay as written too (their mnemonics aside), and no
    // other action of the window has a key.
    QStringList titles;
    for (QAction* menu : w->menuBar()->actions()) titles << MenuCaption(menu);
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Export", "Picture", "View", "Help"}));
    int withKeys = 0;
    for (QAction* a : w->findChildren<QAction*>())
        if (!a->shortcut().isEmpty()) ++withKeys;
    // The nine are the table's rows with a key: Ctrl+N, O, S, Shift+S, Q, Z, Shift+Z, P and F1.
    // shortcut() gives only an action's first key, so Redo counts once although it also has
    // Ctrl+Y.
    EXPECT_EQ(withKeys, 9);
    // Redo has the other desktop's key besides.
    EXPECT_EQ(ui.mnuRedo->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

TEST_F(ShortcutsTest, CtrlNEmptiesAPlottedPicture) {
    PlotTwoPoints();
    // A caption other than the default, so that the return to "Untitled" below shows a real
    // change.
    w->SetDocumentCaption(QStringLiteral("before.crd"));
    // Confirms the red point is there first; otherwise the check for its absence after Ctrl+N
    // would prove nothing.
    ASSERT_EQ(ui.P1->Point(100, 100), PackRGB(255, 0, 0));
    PressKey(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(LineCount(w->Document().Lines()), 0);
    EXPECT_EQ(ui.Cbo->count(), 0);
    EXPECT_FALSE(ui.Cbo->isEnabled());
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - Untitled"));
    EXPECT_NE(ui.P1->Point(100, 100), PackRGB(255, 0, 0));
    // The plotted points were unsaved work: asked first (and answered No).
    ASSERT_EQ(prompt.Records().size(), 1);
    EXPECT_EQ(prompt.Records()[0].text,
              QStringLiteral("Do you wish to save the current coordinate picture before starting a new one?"));
}

TEST_F(ShortcutsTest, CtrlOAndCtrlShiftSAskForTheirDocumentDialogs) {
    // Works on a copy in the test's own directory, because Ctrl+S below writes to the opened file.
    const QString path = dir.filePath(QStringLiteral("sound.crd"));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), path));
    prompt.QueueFile(path, QStringLiteral("sound.crd"));
    PressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(prompt.FileDialogs().size(), 1);
    EXPECT_EQ(prompt.FileDialogs()[0].title, QStringLiteral(" Selec the coordinates file to open :"));
    EXPECT_FALSE(prompt.FileDialogs()[0].dialog.save);
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - sound.crd"));
    EXPECT_EQ(LineCount(w->Document().Lines()), 1);

    // Ctrl+S saves to the opened file, without a dialog.
    QFile::resize(path, 0);
    PressKey(Qt::Key_S, Qt::ControlModifier);
    // Still the one record left by the open dialog: saving added neither a dialog nor a question.
    EXPECT_EQ(prompt.Records().size(), 1);
    EXPECT_GT(QFileInfo(path).size(), 0);

    // The cancelled dialog must still be recorded, yet the caption keeps the opened file's name.
    prompt.QueueCancel();
    PressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(prompt.FileDialogs().size(), 2);
    EXPECT_EQ(prompt.FileDialogs()[1].title, QStringLiteral(" Save coordinates as:"));
    EXPECT_TRUE(prompt.FileDialogs()[1].dialog.save);
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - sound.crd"));
}

TEST_F(ShortcutsTest, F1OpensTheHelpWindowModally) {
    bool atTop = false;
    const std::string seen = ModalSeenDuring([&] { PressKey(Qt::Key_F1); },
                                         [&](QWidget* modal) {
                                             auto* help = qobject_cast<InstructFrm*>(modal);
                                             // Read while the window is still showing. It stays
                                             // false if the modal is of another class, so the
                                             // check on atTop fails then too.
                                             atTop = help && help->VScroll1->value() == 0;
                                         });
    EXPECT_EQ(seen, "InstructFrm");
    EXPECT_TRUE(atTop);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ShortcutsTest, CtrlQEndsTheProgram) {
    PlotTwoPoints();  // unsaved work: asked first, answered No
    // Posted rather than pressed at once: a quit before exec() has no loop to end, so the key has
    // to arrive once the loop is running.
    QTimer::singleShot(0, w.get(), [&] { PressKey(Qt::Key_Q, Qt::ControlModifier); });
    // Only guards against a hang when the key does nothing.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Exit code 99 sets a timeout apart from the normal end, which gives 0.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);
    const int code = QCoreApplication::exec();
    watchdog.stop();
    EXPECT_EQ(code, 0);
    ASSERT_EQ(prompt.Records().size(), 1);
    EXPECT_EQ(prompt.Records()[0].text,
              QStringLiteral("Do you wish to save the current coordinate picture before closing Dotwise?"));
}

TEST_F(ShortcutsTest, TheSettingsButtonActsOnAMousePressOnly) {
    // The focus never comes to it, so no key reaches it by the keyboard.
    for (int i = 0; i < 40; ++i) {
        PressKey(Qt::Key_Tab);
        // Checked after every Tab, so even a passing stop on the button fails.
        EXPECT_NE(QApplication::focusWidget(), ui.Command1);
    }
    // Keys that would work a push button, given to it directly, open nothing.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_S}) {
        // keyClick sends the key straight to the widget whether or not it has the focus, which
        // tests the button's own key handling apart from the focus order above.
        EXPECT_EQ(ModalSeenDuring([&] { QTest::keyClick(ui.Command1, key); }), "") << int(key);
        EXPECT_EQ(ModalSeenDuring([&] { QTest::keyClick(ui.Command1, key, Qt::AltModifier); }), "");
    }
    // The window must open on the press alone; the release is sent only afterwards, so that the
    // button is not left held down.
    EXPECT_EQ(ModalSeenDuring([&] { QTest::mousePress(ui.Command1, Qt::LeftButton); }), "SettingsFrm");
    QTest::mouseRelease(ui.Command1, Qt::LeftButton);
}

TEST_F(ShortcutsTest, NoShortcutActsWhileAFinishedScanIsHandedOver) {
    PlotTwoPoints();
    const QString path = dir.filePath(QStringLiteral("picture.bmp"));
    ASSERT_TRUE(Filled(40, 6, qRgb(100, 100, 100)).save(path, "BMP"));

    // Although it has a parent, the form lives on the stack: it is destroyed at the end of the
    // test, before the fixture's window, so it is not deleted twice.
    PicEdgeFrm frm(w.get());
    bool blocked = false;
    std::string modal;
    // Load_Picture blocks further down, so the steps are queued beforehand. The outer one starts
    // the scan with StartLineArt; the inner one is posted before that click so that it can run
    // while the scan is still in progress.
    QTimer::singleShot(0, &frm, [&] {
        QTimer::singleShot(0, &frm, [&] {
            QTest::mouseClick(frm.cmdUse, Qt::LeftButton);
            // A failed ASSERT leaves only this lambda. blocked then stays false, and the test
            // still fails after Load_Picture returns.
            ASSERT_TRUE(frm.Scanning());
            // The desktop hands the keyboard back to the main window.
            ASSERT_TRUE(ActivateWindow());
            ASSERT_TRUE(frm.Scanning());
            // Gives Ctrl+O a file to open, so if the key got through it would leave a record and
            // could change the lines.
            prompt.QueueFile(path);
            modal = ModalSeenDuring([&] { PressTheDialogKeys(); });
            // Taken at this moment, while Scanning() still holds; after Load_Picture returns the
            // state would no longer tell.
            blocked = frm.Scanning() && prompt.Records().isEmpty() && LineCount(w->Document().Lines()) == 1;
        });
        QTest::mouseClick(frm.StartLineArt, Qt::LeftButton);
    });
    EXPECT_TRUE(frm.Load_Picture(path));
    EXPECT_TRUE(blocked);
    // An empty string is also the starting value, so this counts only together with blocked, which
    // shows that the keys were really pressed.
    EXPECT_EQ(modal, "");
    EXPECT_EQ(LineCount(w->Document().Lines()), 1);

    // Afterwards the keys work again.
    ASSERT_TRUE(ActivateWindow());
    PressKey(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(LineCount(w->Document().Lines()), 0);
}

TEST_F(ShortcutsTest, NoShortcutActsWhileThePictureIsDragged) {
    PlotTwoPoints();
    const QString path = dir.filePath(QStringLiteral("picture.bmp"));
    ASSERT_TRUE(Filled(120, 90, qRgb(200, 60, 60)).save(path, "BMP"));
    prompt.QueueFile(path);
    // Queued before the click on Command2, which waits in the modal picture window; the lambda
    // runs inside that window's loop and works its buttons.
    QTimer::singleShot(0, w.get(), [&] {
        auto* f = qobject_cast<PicEdgeFrm*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->cmdCopy, Qt::LeftButton);
        QTest::mouseClick(f->cmdUse, Qt::LeftButton);
    });
    QTest::mouseClick(ui.Command2, Qt::LeftButton);
    ASSERT_TRUE(ui.P2->isVisible());
    // Drops the records of loading the picture, so that the empty list checked below speaks of the
    // shortcut keys alone.
    prompt.Clear();
    // The desktop gives the keyboard back to the main window.
    ASSERT_TRUE(ActivateWindow());

    // The left button goes down on the picture and the mouse moves on.
    const QPoint grip(20, 20);
    // The grip point in P1's coordinates, moved 30 right and 10 down. With P2 at (5, 5) in P1, for
    // example, (20, 20) becomes (25, 25) and the target (55, 35).
    const QPoint onGrid = ui.P2->mapTo(ui.P1, grip) + QPoint(30, 10);
    Mouse::Press(ui.P2, grip);
    Mouse::MoveTo(ui.P1, onGrid);
    // The drag must be under way and the main window active before the keys are pressed, or their
    // silence would have another cause.
    ASSERT_TRUE(m_CtrlDrag::Dragging(ui.P1));
    ASSERT_EQ(QApplication::activeWindow(), w.get());
    prompt.QueueFile(path);
    const std::string modal = ModalSeenDuring([&] { PressTheDialogKeys(); });
    EXPECT_EQ(modal, "");
    EXPECT_TRUE(prompt.Records().isEmpty());
    EXPECT_EQ(LineCount(w->Document().Lines()), 1);
    // The keys must not end the drag either; only the release below does.
    EXPECT_TRUE(m_CtrlDrag::Dragging(ui.P1));

    Mouse::Release(ui.P1, onGrid);
    ASSERT_FALSE(m_CtrlDrag::Dragging(ui.P1));
    // The same key that did nothing during the drag now empties the document, so it was the drag
    // that held it off.
    PressKey(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(LineCount(w->Document().Lines()), 0);
}
