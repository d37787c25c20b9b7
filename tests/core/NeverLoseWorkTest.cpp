// Unsaved work in the real window: the mark in the caption, the question
// before New, Open..., Exit and the close box (each of its answers, with and
// without unsaved work), and File, Save.
#include "core/MainFrm.h"
#include "document/CoordinateDocument.h"
#include "platform/Prompt.h"
#include "support/FailingTarget.h"
#include "support/MainFrmControls.h"
#include "support/MainFrmProbe.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// Drives the real main window with key presses, mouse clicks and menu actions, and checks that a
// command which would drop plotted points asks first and does only what the answer allows. The
// scripted prompt stands in for message boxes and file dialogs: a test queues its answers,
// triggers the command, then reads the records of what was shown. Queueing must come before the
// trigger, because the command takes its answers while it runs. Each test starts on the window
// that SetUp builds through Fresh, and tests that loop call Fresh again for each round, while the
// files they wrote in dir have to be removed or reused by the test itself.
const QString OpenQuestion =
    QStringLiteral("Do you wish to save the current coordinate picture before opening another?");
const QString NewQuestion =
    QStringLiteral("Do you wish to save the current coordinate picture before starting a new one?");
const QString ExitQuestion = QStringLiteral("Do you wish to save the current coordinate picture before closing Dotwise?");

class NeverLoseWorkTest : public MainWindowTest {
protected:
    void SetUp() override { Fresh(); }

    // Clears the prompt first, so that answers left in the queue or records from the last round
    // cannot reach the next one. The window must be active before a test types, because Qt gives
    // shortcuts such as Ctrl+S only to the active window.
    void Fresh() {
        prompt.Clear();
        MakeWindow();
        ASSERT_TRUE(ActivateWindow());
        UseGrid540();
    }
    // Both points go on one line, since the line is started before the first click and ended after
    // the second; a save then writes Points=2. Each point is one undo step, so two Ctrl+Z empty
    // the picture again.
    void PlotTwo() {
        StartStop();
        ClickGrid(100, 100);
        ClickGrid(200, 150);
        StartStop();
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Works on a copy in dir, so that a test may save over it without changing the test data.
    // QFile::copy refuses to replace an existing file, hence the check for rounds that call this
    // again. It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    QString Sound() {
        const QString path = Path("sound.crd");
        if (!QFile::exists(path)) {
            EXPECT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), path));
        }
        return path;
    }
    // The texts of the messages and the titles of the file dialogs, in order.
    QStringList Asked() const {
        QStringList t;
        for (const ScriptedPrompt::Record& r : prompt.Records()) t << (r.isFileDialog ? r.title : r.text);
        return t;
    }
    // Ctrl+Q with the event loop running: true when the program ended.
    bool ExitEnds() {
        // Ends the loop if the key did not (the program stays).
        QTimer stays;
        stays.setSingleShot(true);
        QObject::connect(&stays, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        // The key is pressed from a zero timer so that exec() is already running by then: a quit
        // asked for before the loop starts would have no effect.
        QTimer::singleShot(0, w.get(), [this, &stays] {
            PressKey(Qt::Key_Q, Qt::ControlModifier);
            // Started only after the key press has returned, so the time taken by the question and
            // a save does not count towards the 100 ms.
            stays.start(100);
        });
        const int code = QCoreApplication::exec();
        // The timer was started even if the key ended the loop, so it may still be pending here.
        stays.stop();
        // A normal quit gives 0 and the timer gives 7. With Cancel, for example, the window stays,
        // the timer fires after 100 ms, exec() returns 7 and the result is false.
        return code == 0;
    }
};

}  // namespace

TEST_F(NeverLoseWorkTest, TheCaptionMarksUnsavedWorkAfterTheTitle) {
    // windowTitle() returns the text with Qt's [*] placeholder still in it. The window handle has
    // the title as shown, where Qt has put an asterisk for the placeholder or dropped it.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Dotwise - Untitled[*]"));
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(w->windowHandle()->title(), QStringLiteral("Dotwise - Untitled"));
    PlotTwo();
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(w->windowHandle()->title(), QStringLiteral("Dotwise - Untitled*"));

    // Saved: the caption is the title exactly, and stays so through Redraw,
    // a resize and a line started and left empty.
    prompt.QueueFile(Path("a[*]b"), QStringLiteral("a[*]b"));
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w->isWindowModified());
    // The file name itself contains Qt's placeholder. It must show literally and not turn into the
    // mark, which Qt does only when the placeholder is doubled in the title.
    EXPECT_EQ(w->windowHandle()->title(), QStringLiteral("Dotwise - a[*]b"));
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - a[*]b"));
    QTest::mouseClick(ui.Command6, Qt::LeftButton);
    w->resize(w->width() + 40, w->height() + 30);
    StartStop();
    StartStop();
    EXPECT_FALSE(w->isWindowModified());

    // A point plotted and taken back again is no work either; a changed axis is.
    StartStop();
    ClickGrid(300, 300);
    EXPECT_TRUE(w->isWindowModified());
    ClickGrid(300, 300, Qt::RightButton);
    // The mark goes off without a save, so it cannot be a flag that is merely set by the first
    // change.
    EXPECT_FALSE(w->isWindowModified());
    StartStop();
    QTest::mouseClick(ui.Text1[2], Qt::LeftButton);
    QTest::keyClicks(ui.Text1[2], QStringLiteral("40"));
    // The typed digits must have replaced the old text, not been added to it.
    EXPECT_EQ(ui.Text1[2]->text(), QStringLiteral("40"));
    // The axis counts as work here because points are plotted; the same typing on an empty picture
    // does not, as WithoutUnsavedWorkNothingIsAsked checks.
    EXPECT_TRUE(w->isWindowModified());
}

// Runs four commands with four replies each, 16 rounds, every one on a fresh window with two
// unsaved points.
TEST_F(NeverLoseWorkTest, EachCommandAsksWithUnsavedWorkAndEachAnswerDoesWhatItSays) {
    enum class Cmd { New, Open, Exit, CloseBox };
    enum class Reply { Yes, YesButSaveCancelled, No, Cancel };
    struct Case {
        const char* name;
        Cmd cmd;
        const QString* question;
    };
    const Case commands[] = {
        {"New", Cmd::New, &NewQuestion},
        {"Open", Cmd::Open, &OpenQuestion},
        {"Exit", Cmd::Exit, &ExitQuestion},
        {"close box", Cmd::CloseBox, &ExitQuestion},
    };
    const Reply replies[] = {Reply::Yes, Reply::YesButSaveCancelled, Reply::No, Reply::Cancel};
    // Indexed by int(reply), so the order must follow the enumerators of Reply: Reply::No is 2 and
    // gives "No".
    const char* replyNames[] = {"Yes", "Yes, then the save dialog cancelled", "No", "Cancel"};
    for (const Case& c : commands) {
        for (Reply reply : replies) {
            SCOPED_TRACE(std::string(c.name) + ": " + replyNames[int(reply)]);
            Fresh();
            // An earlier round may have saved pic.crd. Left there, it would satisfy the check for
            // a saved file after No or Cancel, and bring an overwrite question after Yes.
            QFile::remove(Path("pic.crd"));
            PlotTwo();
            const QStringList plotted = PointValueTexts(*w);
            switch (reply) {
                case Reply::Yes:
                    prompt.QueueAnswer(MsgAnswer::Yes);
                    prompt.QueueFile(Path("pic"), QStringLiteral("pic"));
                    break;
                case Reply::YesButSaveCancelled:
                    prompt.QueueAnswer(MsgAnswer::Yes);
                    prompt.QueueCancel();
                    break;
                case Reply::No: prompt.QueueAnswer(MsgAnswer::No); break;
                case Reply::Cancel: prompt.QueueAnswer(MsgAnswer::Cancel); break;
            }
            // The open dialog comes only when the open goes on.
            if (c.cmd == Cmd::Open && (reply == Reply::Yes || reply == Reply::No))
                prompt.QueueFile(Sound(), QStringLiteral("sound.crd"));

            // Each command shows in its own way that it went on: New leaves no points, Open shows
            // the points of sound.crd, Exit ends the event loop, and close() returns true when the
            // window accepts it.
            bool wentOn = false;
            switch (c.cmd) {
                case Cmd::New:
                    PressKey(Qt::Key_N, Qt::ControlModifier);
                    wentOn = w->Document().TotalPoints() == 0;
                    break;
                case Cmd::Open:
                    PressKey(Qt::Key_O, Qt::ControlModifier);
                    wentOn = PointValueTexts(*w) == QStringList{"3,4 -2,7.5"};
                    break;
                case Cmd::Exit: wentOn = ExitEnds(); break;
                case Cmd::CloseBox: wentOn = w->close(); break;
            }
            // Fatal, because the next line reads the first message.
            ASSERT_GE(prompt.Messages().size(), 1);
            const ScriptedPrompt::Record& q = prompt.Messages()[0];
            EXPECT_EQ(q.text, *c.question);
            EXPECT_EQ(q.title, QStringLiteral("Save coordinates"));
            EXPECT_EQ(q.icon, MsgIcon::Question);
            EXPECT_EQ(q.buttons, MsgButtons::YesNoCancel);

            const bool saved = reply == Reply::Yes;
            EXPECT_EQ(wentOn, reply == Reply::Yes || reply == Reply::No);
            EXPECT_EQ(QFile::exists(Path("pic.crd")), saved);
            if (saved) {
                EXPECT_TRUE(FileBytesOf(Path("pic.crd")).contains("[line1]\r\nPoints=2\r\n"));
            }
            if (!wentOn) {
                // Nothing changed: the picture, its mark, and no other dialog.
                EXPECT_EQ(PointValueTexts(*w), plotted);
                EXPECT_TRUE(w->isWindowModified());
                EXPECT_TRUE(w->isVisible());
                // Yes followed by a cancelled save has shown the save dialog; a plain Cancel has
                // shown none.
                EXPECT_EQ(prompt.FileDialogs().size(), reply == Reply::YesButSaveCancelled ? 1 : 0);
            } else if (c.cmd == Cmd::Open) {
                // After Yes the save dialog comes first and the open dialog second; after No there
                // is just the open dialog.
                EXPECT_EQ(prompt.FileDialogs().size(), reply == Reply::Yes ? 2 : 1);
            }
        }
    }
}

TEST_F(NeverLoseWorkTest, WithoutUnsavedWorkNothingIsAsked) {
    const struct {
        const char* name;
        // The functions reach w and ui through the fixture when they run, since Fresh builds a new
        // window after this table is made.
        std::function<void()> make;
    } pictures[] = {
        {"a new picture", [] {}},
        {"a line started and left empty",
         [this] {
             StartStop();
             StartStop();
         }},
        {"another axis for no points",
         [this] {
             QTest::mouseClick(ui.Text1[2], Qt::LeftButton);
             QTest::keyClicks(ui.Text1[2], QStringLiteral("40"));
         }},
        {"saved, then redrawn and resized",
         [this] {
             PlotTwo();
             QFile::remove(Path("saved.crd"));  // no overwrite question
             prompt.QueueFile(Path("saved"), QStringLiteral("saved"));
             PressKey(Qt::Key_S, Qt::ControlModifier);
             QTest::mouseClick(ui.Command6, Qt::LeftButton);
             w->resize(w->width() + 50, w->height());
         }},
        {"opened, a point plotted and taken back",
         [this] {
             prompt.QueueFile(Sound(), QStringLiteral("sound.crd"));
             PressKey(Qt::Key_O, Qt::ControlModifier);
             StartStop();
             ClickGrid(50, 50);
             ClickGrid(50, 50, Qt::RightButton);
         }},
        {"every step undone", [this] {
             PlotTwo();
             PressKey(Qt::Key_Z, Qt::ControlModifier);
             PressKey(Qt::Key_Z, Qt::ControlModifier);
         }},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        // The picture is made anew for each command, because New and close() leave nothing to
        // reuse.
        for (int command = 0; command < 3; ++command) {
            Fresh();
            p.make();
            EXPECT_FALSE(w->isWindowModified());
            // Making the picture may itself have shown dialogs; they are dropped so that Asked()
            // lists just what the command brings.
            prompt.Clear();
            if (command == 0) {
                PressKey(Qt::Key_N, Qt::ControlModifier);
                EXPECT_EQ(Asked(), QStringList{});
            } else if (command == 1) {
                // Open still shows its own file dialog, which is cancelled here; what must not
                // appear is the question before it.
                prompt.QueueCancel();
                PressKey(Qt::Key_O, Qt::ControlModifier);
                EXPECT_EQ(Asked(), QStringList{" Selec the coordinates file to open :"});
            } else {
                EXPECT_TRUE(w->close());
                EXPECT_EQ(Asked(), QStringList{});
            }
        }
    }
}

TEST_F(NeverLoseWorkTest, SaveWritesToTheOpenedFile) {
    const QString path = Sound();
    prompt.QueueFile(path, QStringLiteral("sound.crd"));
    PressKey(Qt::Key_O, Qt::ControlModifier);
    StartStop();
    ClickGrid(270, 220);
    StartStop();
    ASSERT_TRUE(w->isWindowModified());
    // Forgets the open dialog, so that Asked() covers the save alone.
    prompt.Clear();
    ui.mnuFileSave->trigger();
    EXPECT_EQ(Asked(), QStringList{});  // no dialog, no overwrite question
    // The document carries the date it was written, so the expected bytes need today's date with
    // the system's separator.
    const QByteArray today = CoordinateDocument::DateText(QDate::currentDate(), CoordinateDocument::SystemDateSeparator());
    EXPECT_EQ(FileBytesOf(path), CoordinateDocument::Write(w->AxisBoxTexts(), w->Document().Lines(), today));
    EXPECT_TRUE(FileBytesOf(path).contains("[line2]\r\nPoints=1\r\n"));
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - sound.crd"));
    EXPECT_FALSE(w->isWindowModified());
    // The save must leave no temporary or backup file beside the document.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"sound.crd"});
}

TEST_F(NeverLoseWorkTest, SaveWithNoFileAsksForOneAndThenWritesThere) {
    PlotTwo();
    prompt.QueueFile(Path("pic"), QStringLiteral("pic"));
    PressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompt.FileDialogs().size(), 1);
    EXPECT_EQ(prompt.FileDialogs()[0].title, QStringLiteral(" Save coordinates as:"));
    EXPECT_TRUE(prompt.FileDialogs()[0].dialog.save);
    // The caption has the name as chosen in the dialog, while the file on disk is pic.crd.
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - pic"));
    EXPECT_FALSE(w->isWindowModified());
    const QByteArray first = FileBytesOf(Path("pic.crd"));

    // The next Save writes to pic.crd without asking.
    ClickGrid(300, 300, Qt::RightButton);
    prompt.Clear();
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Asked(), QStringList{});
    EXPECT_NE(FileBytesOf(Path("pic.crd")), first);
    // The right click took back one of the two points, although neither lies at (300, 300) and no
    // line was started again.
    EXPECT_TRUE(FileBytesOf(Path("pic.crd")).contains("[line1]\r\nPoints=1\r\n"));

    // A cancelled dialog keeps the work unsaved; an empty picture has nothing to save.
    Fresh();
    PlotTwo();
    prompt.QueueCancel();
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(w->isWindowModified());
    Fresh();
    PressKey(Qt::Key_S, Qt::ControlModifier);
    // Fresh cleared the earlier records, so this message is all that the save of an empty picture
    // showed, with no file dialog.
    EXPECT_EQ(Asked(), QStringList{"There are no lines created to be saved!"});
}

// Opening from the read-only folder works, since reading is allowed; only the later save to the
// same path fails.
TEST_F(NeverLoseWorkTest, AFailedSaveKeepsTheWorkAndWhatAskedGoesNoFurther) {
    const QByteArray old = CoordinateDocument::Write(AxisTexts{}, MakeLines({{{1, 1}}}), "01/01/2020");
    FailingTarget target(FailingTargetKind::ReadOnlyFolder, QStringLiteral("old.crd"), old);
    // GTEST_SKIP returns from the test, so nothing below runs where such a folder cannot be set
    // up.
    if (!target.SkipReason().isEmpty()) GTEST_SKIP() << target.SkipReason().toStdString();
    prompt.QueueFile(target.Path(), QStringLiteral("old.crd"));
    PressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(PointValueTexts(*w), QStringList{"1,1"});
    StartStop();
    ClickGrid(270, 220);
    StartStop();
    const QStringList plotted = PointValueTexts(*w);

    // New, Yes: Save writes to the opened file, which fails; New goes no further.
    prompt.Clear();
    prompt.QueueAnswer(MsgAnswer::Yes);
    PressKey(Qt::Key_N, Qt::ControlModifier);
    // The first message is the question, the second the error from the save that Yes started.
    ASSERT_EQ(prompt.Messages().size(), 2);
    EXPECT_EQ(prompt.Messages()[1].icon, MsgIcon::Error);
    EXPECT_EQ(prompt.Messages()[1].title, QStringLiteral("Save"));
    EXPECT_TRUE(prompt.Messages()[1].text.contains(target.Path()));
    EXPECT_EQ(PointValueTexts(*w), plotted);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(target.Changes(), "");

    // Save as somewhere writable then keeps it.
    prompt.QueueFile(target.WritablePath(QStringLiteral("kept.crd")), QStringLiteral("kept.crd"));
    ui.mnuSave->trigger();
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - kept.crd"));
    QFile::remove(target.WritablePath(QStringLiteral("kept.crd")));
}
