// Export, "Send Coordinates to a PDF Worksheet...": the messages, the
// worksheet dialog before the save dialog (Cancel writes nothing, its choices
// are remembered), the ".pdf" rule, the overwrite question, the atomic write
// and the hand-over to the desktop.
#include "model/CoordinatesMod.h"
#include "store/IniFile.h"
#include "core/MainFrm.h"
#include "document/WorksheetFrm.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"
#include "support/TestSupport.h"

#include "support/MainFrmControls.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Runs pdftotext over the whole file, with no page range, so the text of the pupils' pages and of
// the keys comes back as one string. A tool that cannot start, runs for over a minute or exits
// with an error gives a marker text instead, which then shows up in the message of the failed
// expectation.
QString PdfText(const QString& path) {
    QProcess proc;
    // -raw keeps the text in the order it was drawn, so a row can be looked up as one piece, and
    // the closing "-" sends the result to standard output, where it is read below.
    proc.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
               {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!proc.waitForFinished(60000) || proc.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(proc.readAllStandardOutput());
}

// Each test scripts the answers to the dialogs first, triggers the menu action, and then reads
// what was recorded and written. The form is declared last, so it is built after the scripted
// prompt and desktop and destroyed before them; they must be there for as long as it lives.
class WorksheetExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            << "pdftotext (poppler-utils) is needed; scripts/setup.sh installs it";
        // What IniFile still holds from an earlier test must not leak into this one, so its cache
        // goes before the settings are started up in the temporary folder.
        IniFile::ClearCache();
        m.Settings() = CoordinatesMod::StartUp(dir.path());
        m.show();
    }
    // The worksheet dialog answered with its OK, its choices as they are.
    void Accept() { prompt.QueueWindow(ClickButton(QStringLiteral("cmdOK"))); }
    // One line of two points, (3, 4) and (-2, 7.5), and then a new line without points, as when
    // the user has begun the next one. The negative x and the half let a test see that signs and
    // decimals reach the sheet.
    void Plot() {
        m.Document().AddLine();
        m.Document().AddPoint(0, 0, 3, 4);
        m.Document().AddPoint(0, 0, -2, 7.5f);
        m.Document().AddLine();
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedPrompt prompt;
    ScriptedDesktop desktop;
    MainFrm m;
};

}  // namespace

// The places are counted from the end of the menu, so entries added further up do not disturb the
// test. QList::value gives a null pointer for a place outside the list, so a wrong menu fails an
// expectation and does not crash.
TEST_F(WorksheetExportTest, ComesAfterTheWordProcessorAndBeforeThePictureExport) {
    const MainFrmControls ui(m);
    ASSERT_NE(ui.mnuSend2Pdf, nullptr);
    EXPECT_EQ(ui.mnuSend2Pdf->objectName(), "mnuSend2Pdf");
    EXPECT_EQ(MenuCaption(ui.mnuSend2Pdf), "Send Coordinates to a PDF Worksheet...");
    QList<QAction*> items;
    for (QAction* menu : m.menuBar()->actions())
        if (MenuCaption(menu) == "Export") items = menu->menu()->actions();
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items.value(items.size() - 3), ui.mnuSend2Pdf);
    EXPECT_EQ(items.value(items.size() - 4), ui.mnuSend2Word);
    EXPECT_EQ(items.value(items.size() - 2), ui.mnuExportActivity);
    EXPECT_EQ(items.last(), ui.mnuSaveImage);
}

TEST_F(WorksheetExportTest, FileMenuHasItBeforePrintPreviewAndItOpensTheSameDesigner) {
    const MainFrmControls ui(m);
    ASSERT_NE(ui.mnuFileWorksheet, nullptr);
    EXPECT_EQ(MenuCaption(ui.mnuFileWorksheet), "PDF Worksheet...");
    QList<QAction*> items;
    for (QAction* menu : m.menuBar()->actions())
        if (MenuCaption(menu) == "File") items = menu->menu()->actions();
    // indexOf gives -1 for an action that is not in the menu. Asking for at least 1 covers that,
    // and also makes items[at - 1] valid below.
    const qsizetype at = items.indexOf(ui.mnuFileWorksheet);
    ASSERT_GE(at, 1);
    EXPECT_TRUE(items[at - 1]->isSeparator());
    EXPECT_EQ(items.value(at + 1), ui.mnuPrintPreview);

    // The same command as Export's: the designer, then the save dialog, then the file.
    Plot();
    // The answers are queued before the trigger because the dialogs are run and answered inside
    // it; when trigger() returns, the export is over.
    Accept();
    prompt.QueueFile(Path("from-file-menu"), "from-file-menu");
    ui.mnuFileWorksheet->trigger();
    // Two records mean the designer and the save dialog and nothing else, so a successful export
    // shows no message.
    ASSERT_EQ(prompt.Records().size(), 2);
    EXPECT_EQ(prompt.Records()[0].windowName, "WorksheetFrm");
    EXPECT_EQ(prompt.FileDialogs().first().dialog.title, " Export worksheet to :");
    EXPECT_TRUE(WholeFile(Path("from-file-menu.pdf")).startsWith("%PDF-"));
    EXPECT_EQ(desktop.opened, QStringList{Path("from-file-menu.pdf")});
}

// An empty document is turned away before the designer opens: the one record is the message, and
// the list of windows stays empty.
TEST_F(WorksheetExportTest, WithoutLinesSaysThereIsNothingToSave) {
    MainFrmControls(m).mnuSend2Pdf->trigger();
    ASSERT_EQ(prompt.Records().size(), 1);
    const auto& r = prompt.Records().first();
    EXPECT_FALSE(r.isFileDialog);
    EXPECT_EQ(r.text, "There are no lines created to be saved!");
    EXPECT_EQ(r.title, "Nothing to save");
    EXPECT_EQ(r.icon, MsgIcon::Information);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(prompt.Windows().isEmpty());
}

TEST_F(WorksheetExportTest, WritesTheWorksheetOfTheLiveAxisAndOpensIt) {
    Plot();
    const char* texts[4] = {"0", "0", "100", "100"};
    // The axis boxes are filled and nothing confirms them before the export is triggered.
    for (int i = 0; i < 4; ++i) MainFrmControls(m).Text1[i]->setText(QString::fromLatin1(texts[i]));
    m.SetDocumentCaption(QStringLiteral("owl.crd"));
    Accept();
    prompt.QueueFile(Path("sheet"), "sheet");
    MainFrmControls(m).mnuSend2Pdf->trigger();

    // The worksheet dialog first, then the save dialog.
    ASSERT_EQ(prompt.Records().size(), 2);
    // Records() keeps the dialogs of every kind in the order they came, which is what proves the
    // designer was first; FileDialogs(), Windows() and Messages() each give one kind.
    EXPECT_TRUE(prompt.Records()[0].isWindow);
    EXPECT_EQ(prompt.Records()[0].windowName, "WorksheetFrm");
    ASSERT_EQ(prompt.FileDialogs().size(), 1);
    const FileDialogRequest& d = prompt.FileDialogs().first().dialog;
    EXPECT_TRUE(d.save);
    EXPECT_EQ(d.title, " Export worksheet to :");
    ASSERT_EQ(d.filters.size(), 1);
    EXPECT_EQ(d.filters[0].description, "PDF document (*.pdf)");
    EXPECT_EQ(d.filters[0].pattern, "*.pdf");
    // The save dialog starts in the application's folder as the settings give it.
    EXPECT_EQ(d.initialFolder, m.Settings().AppDir);
    EXPECT_TRUE(prompt.Messages().isEmpty());

    const QString pdf = Path("sheet.pdf");
    EXPECT_TRUE(WholeFile(pdf).startsWith("%PDF-"));
    EXPECT_EQ(desktop.opened, QStringList{pdf});
    const QString text = PdfText(pdf);
    // The pupil's sheet under the default title, the picture's name on the key only.
    EXPECT_TRUE(text.contains("Mystery picture")) << text.left(200).toStdString();
    // The row is compared as a whole, with its arrow and dash, so a change of the separators or of
    // the closing words fails here. The default notation is expected to write the half with a
    // point.
    EXPECT_TRUE(text.contains(QStringLiteral("Line 1 (3, 4) \u2192 (-2, 7.5) STOP \u2014 lift your pencil"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Answer key: owl"));
    // Counted over the whole document, so the picture's name on a pupils' page would make it three
    // or more. The file's extension is dropped: "owl.crd" gives "owl".
    EXPECT_EQ(text.count("owl"), 2);  // the keys of the grid and of the puzzle
}

TEST_F(WorksheetExportTest, CancelInTheWorksheetDialogWritesNothing) {
    Plot();
    prompt.QueueWindow(ClickButton(QStringLiteral("cmdCancel")));
    MainFrmControls(m).mnuSend2Pdf->trigger();
    ASSERT_EQ(prompt.Windows().size(), 1);
    EXPECT_TRUE(prompt.FileDialogs().isEmpty());
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    // Choices are stored when the dialog is accepted, so after Cancel the settings file must have
    // no worksheet section.
    EXPECT_FALSE(WholeFile(m.Settings().SettingsPath).contains("[Worksheet]"));
}

TEST_F(WorksheetExportTest, TheDialogsChoicesMakeTheSheetAndAreRememberedForNextTime) {
    Plot();
    m.SetDocumentCaption(QStringLiteral("owl.crd"));
    // The function runs while the dialog is open and has to close it itself, here with the click
    // on OK at its end. The cast relies on the designer being the first window the export opens.
    prompt.QueueWindow([](QDialog& d) {
        auto& f = static_cast<WorksheetFrm&>(d);
        f.txtTitle->setText(QStringLiteral("Owls at night"));
        // The level is looked up by the number stored with the entry, not by its place in the
        // list. The expected points agree with this sum: the drawing is 5 wide and may fill 1 to
        // 9, so it grows by 8 / 5 = 1.6; its height of 3.5 becomes 5.6, centred from 2.2 to 7.8,
        // which rounds to 2 and 8.
        f.cboLevel->setCurrentIndex(f.cboLevel->findData(10));
        f.chkPuzzle->setChecked(false);
        f.chkPuzzleKey->setChecked(false);
        f.chkTicks->setChecked(true);
        f.cmdOK->click();
    });
    prompt.QueueFile(Path("night"), "night");
    MainFrmControls(m).mnuSend2Pdf->trigger();
    const QString text = PdfText(Path("night.pdf"));
    EXPECT_TRUE(text.contains("Owls at night"));
    EXPECT_FALSE(text.contains("Mystery picture"));
    EXPECT_FALSE(text.contains("Join the dots"));
    EXPECT_TRUE(text.contains("Tick each box"));
    // The first-quadrant copy, a unit in from the edges of 0..10: (3,4) and
    // (-2,7.5) become (9,2) and (1,8).
    EXPECT_TRUE(text.contains(QStringLiteral("(9, 2) \u2192 (1, 8)"))) << text.toStdString();
    EXPECT_TRUE(WholeFile(m.Settings().SettingsPath).contains("[Worksheet]"));

    // The next time the dialog opens with them.
    Worksheet::Choices shown;
    // The second visit reads the controls and leaves by Cancel, so no save dialog has to be
    // answered. shown is captured by reference and filled before trigger() returns.
    prompt.QueueWindow([&shown](QDialog& d) {
        shown = static_cast<WorksheetFrm&>(d).Chosen();
        static_cast<WorksheetFrm&>(d).cmdCancel->click();
    });
    MainFrmControls(m).mnuSend2Pdf->trigger();
    EXPECT_EQ(shown.title, "Owls at night");
    EXPECT_EQ(shown.level, 10);
    // The two parts left alone on the first visit come back ticked, the two that were cleared come
    // back cleared.
    EXPECT_TRUE(shown.worksheet && shown.key && !shown.puzzle && !shown.puzzleKey && shown.ticks);
}

TEST_F(WorksheetExportTest, AddsTheExtensionUnlessThePathEndsInIt) {
    Plot();
    struct Case {
        const char* typed;
        const char* written;
    };
    // The comparison with ".pdf" minds upper and lower case, so "OUT.PDF" gets a second extension;
    // another extension such as ".txt" is kept and added to. The four written names differ, so no
    // round meets the file of an earlier one and no overwrite question needs an answer.
    const Case cases[] = {{"out", "out.pdf"}, {"b.pdf", "b.pdf"}, {"OUT.PDF", "OUT.PDF.pdf"}, {"c.txt", "c.txt.pdf"}};
    for (const Case& c : cases) {
        // The desktop keeps adding to its list, so it is emptied for each case to compare with a
        // single path.
        desktop.opened.clear();
        Accept();
        prompt.QueueFile(Path(c.typed));
        MainFrmControls(m).mnuSend2Pdf->trigger();
        EXPECT_TRUE(QFile::exists(Path(c.written))) << c.typed;
        EXPECT_EQ(desktop.opened, QStringList{Path(c.written)}) << c.typed;
    }
    EXPECT_FALSE(QFile::exists(Path("out")));
}

TEST_F(WorksheetExportTest, AsksBeforeReplacingAFileAndKeepsItOnNo) {
    Plot();
    const QString pdf = Path("old.pdf");
    {
        // The inner block closes the file, and so puts its bytes on the disk, before the export
        // looks at it.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    Accept();
    prompt.QueueFile(pdf);
    prompt.QueueAnswer(MsgAnswer::No);
    MainFrmControls(m).mnuSend2Pdf->trigger();
    ASSERT_EQ(prompt.Messages().size(), 1);
    const auto& q = prompt.Messages().first();
    EXPECT_EQ(q.text, "This file already exists do you wish to overwrite it?");
    EXPECT_EQ(q.title, "File Exists");
    EXPECT_EQ(q.icon, MsgIconExclamation);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(WholeFile(pdf), "old");
    EXPECT_TRUE(desktop.opened.isEmpty());

    // Drops the records of the first round, so the second starts from an empty script with the
    // same file still in place.
    prompt.Clear();
    Accept();
    prompt.QueueFile(pdf);
    prompt.QueueAnswer(MsgAnswer::Yes);
    MainFrmControls(m).mnuSend2Pdf->trigger();
    EXPECT_TRUE(WholeFile(pdf).startsWith("%PDF-"));
    EXPECT_EQ(desktop.opened, QStringList{pdf});
}

TEST_F(WorksheetExportTest, AFailedWriteIsReportedAndNothingIsOpened) {
    Plot();
    {
        QFile f(Path("afile"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // A folder under a plain file cannot exist; a folder in the place of the file cannot be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
    // In the first case the folder of the target cannot be made, in the second the target itself
    // is in the way. Both must end in an error that names the path.
    for (const QString& target : {Path("afile/sheet.pdf"), Path("taken.pdf")}) {
        prompt.Clear();
        Accept();
        prompt.QueueFile(target);
        // Queued for both targets, as one that exists can bring up the overwrite question first.
        // That is also why the last message is examined and not the first.
        prompt.QueueAnswer(MsgAnswer::Yes);
        MainFrmControls(m).mnuSend2Pdf->trigger();
        const QList<ScriptedPrompt::Record> messages = prompt.Messages();
        ASSERT_FALSE(messages.isEmpty()) << target.toStdString();
        EXPECT_EQ(messages.last().icon, MsgIcon::Error) << target.toStdString();
        EXPECT_TRUE(messages.last().text.contains(target)) << messages.last().text.toStdString();
        EXPECT_TRUE(desktop.opened.isEmpty());
    }
    // What stood in the way is untouched by the failed attempts: the plain file keeps its content
    // and the folder is still a folder.
    EXPECT_EQ(WholeFile(Path("afile")), "x");
    EXPECT_TRUE(QFileInfo(Path("taken.pdf")).isDir());
}

TEST_F(WorksheetExportTest, SaysSoWhenNoProgramCanShowTheWrittenFile) {
    Plot();
    // The write succeeds and only the opening fails, so the file must stay, and the message is a
    // warning with the file's path, not the error of a failed write.
    desktop.openSucceeds = false;
    Accept();
    prompt.QueueFile(Path("shown"));
    MainFrmControls(m).mnuSend2Pdf->trigger();
    EXPECT_TRUE(WholeFile(Path("shown.pdf")).startsWith("%PDF-"));
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages().first().icon, MsgIconExclamation);
    EXPECT_TRUE(prompt.Messages().first().text.contains(Path("shown.pdf")));
}
