// Open, Save as and the three exports, driven through the real main window
// with scripted prompts and desktop services.
#include "model/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "model/NumberText.h"
#include "document/CoordinateDocument.h"
#include "document/CoordinateListing.h"
#include "document/FileIObas.h"
#include "platform/Desktop.h"
#include "platform/GradientButton.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"
#include "support/FailingTarget.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"
#include "support/MainFrmProbe.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace {

// The listing of the picture PlotThreeLines draws, on the default axis of -50 to 50 both ways. Its
// pixel positions and these values must change together.
const QString Listing3 = QStringLiteral(
    "\r\nDraw x-axis from -50 to 50\r\nand y-axis from -50 to 50\r\n\r\n"
    "Plot each point and join it to the next one as you go.\r\n\r\n[line1]\r\n(-34,30) - (-14,30) - (-14,5)"
    "\r\n\r\n[line2]\r\n(0,0)\r\n\r\n[line3]\r\n(50,50) - (-50,-50)");

class DocumentCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MakeWindow();
        UseGrid540();
        CoordinateListing::SetWordFolder(dir.filePath(QStringLiteral("data/word")));
    }
    void TearDown() override {
        CoordinateListing::SetWordFolder(QString());
        MainWindowTest::TearDown();
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Three lines: three points, the origin, and two corners of the grid.
    void PlotThreeLines() {
        // The grid spans x 20 to 520 and y 20 to 420 in pixels for 100 units each way, so x = (px
        // - 270) / 5 and y = (220 - py) / 4. Pixel (100,100) becomes (-34,30), (200,200) becomes
        // (-14,5), and (270,220) is the origin.
        PlotLines({{{100, 100}, {200, 100}, {200, 200}}, {{270, 220}}, {{520, 20}, {20, 420}}});
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(LineCount(w->Document().Lines()), 3);
    }
    QStringList Entries() const { return LineEntries(*w); }
    QStringList Points() const { return PointItems(*w); }
    QStringList AxisBoxes() const { return AxisBoxTexts(*w); }
    QStringList ValueTexts() const { return PointValueTexts(*w); }
    // The titles of the file dialogs and the texts of the messages, in order.
    QStringList Asked() const {
        QStringList t;
        for (const ScriptedPrompt::Record& r : prompt.Records()) t << (r.isFileDialog ? r.title : r.text);
        return t;
    }

    // Takes the place of the system: it records clipboard text, opened files and started programs,
    // and tests set its flags to make opening or starting fail.
    ScriptedDesktop desktop;
};

}  // namespace

TEST_F(DocumentCommandsTest, SaveAsWritesTheWholePictureUnderTheTypedName) {
    PlotThreeLines();
    // The typed name has no extension: the file becomes pic.crd, while the caption shows the name
    // as typed.
    prompt.QueueFile(Path("pic"), QStringLiteral("pic"));
    ui.mnuSave->trigger();

    ASSERT_EQ(prompt.FileDialogs().size(), 1);
    const FileDialogRequest& req = prompt.FileDialogs()[0].dialog;
    EXPECT_EQ(req.title, QStringLiteral(" Save coordinates as:"));
    EXPECT_TRUE(req.save);
    EXPECT_EQ(req.initialFolder, settings.AppDir);
    EXPECT_EQ(req.owner, w.get());
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - pic"));
    const QByteArray today = CoordinateDocument::DateText(QDate::currentDate(), CoordinateDocument::SystemDateSeparator());
    // The expected bytes come from the writer itself, so this checks that the command passes on
    // the axis boxes, the lines and today's date; the DocumentWriter tests cover the format.
    EXPECT_EQ(FileBytesOf(Path("pic.crd")), CoordinateDocument::Write(w->AxisBoxTexts(), w->Document().Lines(), today));
    EXPECT_TRUE(FileBytesOf(Path("pic.crd")).endsWith("\r\n\r\nFile Created - " + today));
    EXPECT_FALSE(QFile::exists(Path("pic")));
    // Saving changes nothing else but the unsaved-work mark.
    EXPECT_TRUE(w->Document().Changed());
    // Two separate marks: Changed() stays set after a save, while the window's modified mark is
    // the one a save clears.
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(Entries(), (QStringList{"Line 1", "Line 2", "Line 3"}));
}

TEST_F(DocumentCommandsTest, NothingToSaveOrCopyInAnEmptyPicture) {
    // Member pointers let one loop trigger each action through the ui object. Save and text export
    // share one wording, clipboard and word processor the other.
    const struct {
        QAction* MainFrmControls::*action;
        const char* text;
        const char* title;
    } cases[] = {
        {&MainFrmControls::mnuSave, "There are no lines created to be saved!", "Nothing to save"},
        {&MainFrmControls::mnuSend2Text, "There are no lines created to be saved!", "Nothing to save"},
        {&MainFrmControls::mnuSend2CLipboard, "There are no coordinates to be copied!", "Nothing to copy"},
        {&MainFrmControls::mnuSend2Word, "There are no coordinates to be copied!", "Nothing to copy"},
    };
    // With a word processor present, the refusal of the last case can only come from the empty
    // picture.
    desktop.programsOnPath << QStringLiteral("/usr/bin/soffice");
    for (const auto& c : cases) {
        prompt.Clear();
        (ui.*c.action)->trigger();
        // A single record means the message came without a file dialog before it.
        ASSERT_EQ(prompt.Records().size(), 1) << c.text;
        const ScriptedPrompt::Record& r = prompt.Records()[0];
        EXPECT_FALSE(r.isFileDialog);
        EXPECT_EQ(r.text, QString::fromLatin1(c.text));
        EXPECT_EQ(r.title, QString::fromLatin1(c.title));
        EXPECT_EQ(r.icon, MsgIcon::Information);
    }
    EXPECT_TRUE(desktop.clipboard.isEmpty());
    EXPECT_TRUE(desktop.started.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(DocumentCommandsTest, OverwritingAsksFirstAndOnlyYesReplaces) {
    PlotThreeLines();
    const QByteArray old("old file");
    ASSERT_TRUE(WriteWholeFile(Path("pic.crd"), old));
    // Both names already carry their extension, so the typed path is the file that gets written
    // and its old content is at stake.
    const struct {
        QAction* MainFrmControls::*action;
        const char* typed;
        const char* written;
    } cases[] = {{&MainFrmControls::mnuSave, "pic.crd", "pic.crd"}, {&MainFrmControls::mnuSend2Text, "pic.crd.txt", "pic.crd.txt"}};
    ASSERT_TRUE(WriteWholeFile(Path("pic.crd.txt"), old));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompt.Clear();
        prompt.QueueFile(Path(c.typed));
        prompt.QueueAnswer(MsgAnswer::No);
        (ui.*c.action)->trigger();
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("This file already exists do you wish to overwrite it?"));
        EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("File Exists"));
        EXPECT_EQ(prompt.Messages()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(prompt.Messages()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(FileBytesOf(Path(c.written)), old);

        prompt.QueueFile(Path(c.typed));
        prompt.QueueAnswer(MsgAnswer::Yes);
        (ui.*c.action)->trigger();
        EXPECT_NE(FileBytesOf(Path(c.written)), old);
    }
    // One entry for two text exports: the refused one opened nothing, and saving a document opens
    // nothing either.
    EXPECT_EQ(desktop.opened, QStringList{Path("pic.crd.txt")});
    // The text export ran last, yet the caption still names the saved document.
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - pic.crd"));
}

TEST_F(DocumentCommandsTest, AFailedSaveTellsTheUserAndKeepsTheOldFileAndThePicture) {
    PlotThreeLines();
    // A sound document with no lines, so an emptied or half-written file would show as different
    // bytes.
    const QByteArray old = CoordinateDocument::Write(AxisTexts{}, EmptyLines(), "01/01/2020");
    ASSERT_TRUE(WriteWholeFile(Path("pic.crd"), old));
    const QString caption = Caption(*w);
    const QStringList before = ValueTexts();

    // The disk is full: the file-size limit stops every write past 16 bytes.
    FileSizeLimit full(16);
    ASSERT_TRUE(full.Set());
    prompt.QueueFile(Path("pic"), QStringLiteral("pic"));
    prompt.QueueAnswer(MsgAnswer::Yes);
    ui.mnuSave->trigger();
    prompt.QueueFile(Path("pic.crd.txt"));
    // No pic.crd.txt exists yet, so the export raises no overwrite question and goes straight to
    // its error.
    prompt.QueueAnswer(MsgAnswer::Yes);
    ui.mnuSend2Text->trigger();
    // Lifted before the checks, so that reading files back and reporting failures are not under
    // the limit.
    full.Lift();

    ASSERT_EQ(prompt.Messages().size(), 3) << Asked().join(QLatin1Char('|')).toStdString();  // the overwrite question, then one error per command
    for (int i : {1, 2}) {
        EXPECT_EQ(prompt.Messages()[i].icon, MsgIcon::Error);
        EXPECT_TRUE(prompt.Messages()[i].text.contains(dir.path())) << prompt.Messages()[i].text.toStdString();
    }
    EXPECT_EQ(FileBytesOf(Path("pic.crd")), old);
    EXPECT_FALSE(QFile::exists(Path("pic.crd.txt")));
    // The old document is all that may remain: a half-written or temporary file left under a
    // visible name would appear in this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pic.crd"});
    EXPECT_EQ(Caption(*w), caption);
    EXPECT_EQ(ValueTexts(), before);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(DocumentCommandsTest, OpenBringsBackTheSavedPicture) {
    PlotThreeLines();
    const QStringList values = ValueTexts();
    std::vector<PointArray> pixels;
    // Copied before the save, because New and Open replace the lines.
    for (const Line& l : w->Document().Lines()) pixels.push_back(l.PixelX);
    prompt.QueueFile(Path("three"), QStringLiteral("three"));
    ui.mnuSave->trigger();
    // Emptying the picture makes sure that what is found later came out of the file.
    ui.mnuFileNew->trigger();
    ASSERT_EQ(LineCount(w->Document().Lines()), 0);
    // Another axis in the boxes; the document's comes back.
    ui.Text1[2]->setText(QStringLiteral("10"));

    // A picture without points is no work to lose: no question.
    prompt.Clear();
    prompt.QueueFile(Path("three.crd"), QStringLiteral("three.crd"));
    ui.mnuFileOpen->trigger();
    EXPECT_EQ(Asked(), (QStringList{" Selec the coordinates file to open :"}));
    EXPECT_FALSE(prompt.FileDialogs()[0].dialog.save);
    EXPECT_EQ(AxisBoxes(), (QStringList{"-50", "-50", "50", "50"}));
    EXPECT_EQ(ValueTexts(), values);
    // Whole-number values with the default grid: the pixels are the values' places.
    for (std::size_t k = 1; k < w->Document().Lines().size(); ++k) EXPECT_EQ(w->Document().Lines()[k].PixelX, pixels[k]);
    EXPECT_EQ(Entries(), (QStringList{"Line1", "Line2", "Line3"}));
    EXPECT_EQ(ui.Cbo->currentIndex(), 0);
    EXPECT_TRUE(ui.Cbo->isEnabled());
    EXPECT_TRUE(ui.cl1->isEnabled());
    EXPECT_EQ(Points(), (QStringList{"(-34,30)", "(-14,30)", "(-14,5)"}));
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - three.crd"));
    EXPECT_EQ(w->Document().CoordinateCount(), 6);
    EXPECT_TRUE(w->Document().Changed());
    // Pixel (200,100) is the second point of the first line, so drawing that line must have
    // coloured it.
    EXPECT_EQ(ui.P1->Point(200, 100), PackRGB(0, 0, 255));  // redrawn in blue
    SaveShot(w.get(), QStringLiteral("document-opened"));

    // A line plotted afterwards is listed the plotting way.
    StartStop();
    EXPECT_EQ(Entries(), (QStringList{"Line1", "Line2", "Line3", "Line 4"}));
    EXPECT_EQ(w->GetCoordinatesString(), Listing3 + QStringLiteral("\r\n\r\n[line4]"));
}

TEST_F(DocumentCommandsTest, YesThenCancelledSaveOpensNothing) {
    PlotThreeLines();
    // Yes to the question leads to the save dialog, which is then cancelled; an open dialog would
    // show as a third prompt.
    prompt.QueueAnswer(MsgAnswer::Yes);
    prompt.QueueCancel();  // the save dialog
    ui.mnuFileOpen->trigger();
    // The work was not saved, so the open goes no further.
    EXPECT_EQ(Asked(), (QStringList{"Do you wish to save the current coordinate picture before opening another?",
                                    " Save coordinates as:"}));
    EXPECT_EQ(LineCount(w->Document().Lines()), 3);
    EXPECT_EQ(Entries(), (QStringList{"Line 1", "Line 2", "Line 3"}));

    // A picture never plotted is not asked about.
    w.reset();
    prompt.Clear();
    w = std::make_unique<MainFrm>(settings);
    // The old controls went with the old window, so ui has to be bound to the new one before use.
    ui = MainFrmControls(*w);
    prompt.QueueCancel();
    ui.mnuFileOpen->trigger();
    EXPECT_EQ(Asked(), QStringList{" Selec the coordinates file to open :"});
}

TEST_F(DocumentCommandsTest, OpenAddsTheExtensionCaseSensitively) {
    PlotThreeLines();
    // The name chosen exists but holds no lines; PIC.CRD.crd is the one with points, so the values
    // show which file was read.
    ASSERT_TRUE(WriteWholeFile(Path("PIC.CRD"), CoordinateDocument::Write(AxisTexts{}, EmptyLines(), "x")));
    QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), Path("PIC.CRD.crd"));
    prompt.QueueFile(Path("PIC.CRD"));
    ui.mnuFileOpen->trigger();
    EXPECT_EQ(ValueTexts(), QStringList{"3,4 -2,7.5"});
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - PIC.CRD"));

    // Without PIC.CRD.crd the picture is empty on the default axis.
    QFile::remove(Path("PIC.CRD.crd"));
    // Shows that a missing file resets the axis to the default rather than leaving the boxes
    // alone.
    ui.Text1[2]->setText(QStringLiteral("10"));
    prompt.Clear();
    prompt.QueueFile(Path("PIC.CRD"));
    ui.mnuFileOpen->trigger();
    EXPECT_EQ(LineCount(w->Document().Lines()), 0);
    EXPECT_EQ(Entries(), QStringList{});
    EXPECT_EQ(AxisBoxes(), (QStringList{"-50", "-50", "50", "50"}));
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - PIC.CRD"));
    EXPECT_EQ(Asked(), (QStringList{"Do you wish to save the current coordinate picture before opening another?",
                                    " Selec the coordinates file to open :"}));
}

TEST_F(DocumentCommandsTest, ADamagedDocumentOpensAsFarAsItCanWithOneMessage) {
    const struct {
        const char* file;
        int lines;
        const char* opening;  // how the message begins; null when there is none
        const char* overLimit;  // what it says of the lines or points past the limit; null for nothing
    } cases[] = {
        // Line 2's second point cut, its third missing (line 3 is not there:
        // that is no damage).
        {"truncated.crd", 3, "2 entries ", nullptr},
        {"plain-points.crd", 1, "1 entry ", nullptr},
        {"missing-keys.crd", 2, "1 entry ", nullptr},
        // Line 1 claims 40000 points and has three: the 32764 within the
        // picture's limit that are not there, and the 7233 after it with
        // line 2's one.
        {"huge-points.crd", 2, "32764 entries ",
         "The 7234 points after the 32767th were left out: a picture has at most 32767 points."},
        // 99999 lines claimed: the first 32767 are read (most of them empty,
        // as a document may have them); the rest is past the limit.
        {"huge-lines.crd", 32767, "Not all of this coordinate file could be opened:\n",
         "The 67232 lines after line 32767 were left out: a picture has at most 32767 lines."},
        {"garbage.crd", 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        prompt.Clear();
        prompt.QueueFile(TestDataPath(QStringLiteral("documents/") + QString::fromLatin1(c.file)));
        ui.mnuFileOpen->trigger();
        EXPECT_EQ(LineCount(w->Document().Lines()), c.lines);
        EXPECT_EQ(ui.Cbo->count(), c.lines);
        if (!c.opening) {
            EXPECT_TRUE(prompt.Messages().isEmpty());
            continue;
        }
        ASSERT_EQ(prompt.Messages().size(), 1);
        const QString text = prompt.Messages()[0].text;
        EXPECT_EQ(prompt.Messages()[0].icon, MsgIconExclamation);
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.opening))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.file))) << text.toStdString();
        if (c.overLimit)
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.overLimit))) << text.toStdString();
        else
            EXPECT_FALSE(text.contains(QStringLiteral("after"))) << text.toStdString();
    }
}

// A document that lacks keys opens with their defaults and without a
// message: a missing line section, a section without its count, an empty
// count of points or of lines. Entries that are there and cannot be read
// still give the message.
TEST_F(DocumentCommandsTest, ADocumentLackingKeysOpensWithoutAMessage) {
    const QByteArray axis = "\r\n[Axis]\r\nXmax=20\r\nXmin=-20\r\nYmax=10\r\nYmin=-10\r\n";
    const QByteArray line1 = "\r\n[line1]\r\nPoints=1\r\n1=" + FileIObas::ScrambleText(QByteArray("3,4")) + "\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        int lines;
        int points;
        bool message;
    } cases[] = {
        {"a line's section missing", axis + "Lines=2\r\n" + line1, 2, 1, false},
        {"a section without its count", axis + "Lines=2\r\n" + line1 + "\r\n[line2]\r\n", 2, 1, false},
        {"an empty count of points", axis + "Lines=2\r\n" + line1 + "\r\n[line2]\r\nPoints=\r\n", 2, 1, false},
        {"an empty count of lines", axis + "Lines=\r\n" + line1, 0, 0, false},
        {"no count of lines", axis + line1, 0, 0, false},
        {"a count that is no number", axis + "Lines=2\r\n" + line1 + "\r\n[line2]\r\nPoints=x\r\n", 2, 1, true},
        {"a point the count claims missing", axis + "Lines=1\r\n\r\n[line1]\r\nPoints=1\r\n", 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path("lacking.crd");
        ASSERT_TRUE(FileIObas::WriteFileAtomically(path, c.bytes, nullptr));
        prompt.Clear();
        prompt.QueueFile(path, QStringLiteral("lacking.crd"));
        ui.mnuFileOpen->trigger();
        EXPECT_EQ(AxisBoxes(), (QStringList{"-20", "-10", "20", "10"}));
        EXPECT_EQ(LineCount(w->Document().Lines()), c.lines);
        EXPECT_EQ(TotalPoints(w->Document().Lines()), c.points);
        EXPECT_EQ(prompt.Messages().size(), c.message ? 1 : 0);
    }
}

TEST_F(DocumentCommandsTest, ClipboardAndTextFileGetTheSameListing) {
    PlotThreeLines();
    EXPECT_EQ(w->GetCoordinatesString(), Listing3);

    ui.mnuSend2CLipboard->trigger();
    EXPECT_EQ(desktop.clipboard, Listing3);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].text,
              QStringLiteral("Your coordinates have been sent to the clipboard and are ready for pasting."));
    EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Dotwise"));
    EXPECT_EQ(prompt.Messages()[0].icon, MsgIcon::Information);

    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"out", "out.txt"}, {"OUT.TXT", "OUT.TXT.txt"}, {"done.txt", "done.txt"}};
    for (const auto& c : cases) {
        prompt.Clear();
        prompt.QueueFile(Path(c.typed));
        ui.mnuSend2Text->trigger();
        ASSERT_EQ(prompt.FileDialogs().size(), 1);
        EXPECT_EQ(prompt.FileDialogs()[0].dialog.title, QStringLiteral(" Export to :"));
        EXPECT_EQ(prompt.FileDialogs()[0].dialog.filters[0].pattern, QStringLiteral("*.txt"));
        EXPECT_TRUE(prompt.Messages().isEmpty());
        // The clipboard still holds the listing copied above, which makes this a comparison of the
        // two exports; the file holds it with one byte per character.
        EXPECT_EQ(FileBytesOf(Path(c.written)), desktop.clipboard.toLatin1()) << c.typed;
        EXPECT_EQ(desktop.opened.last(), Path(c.written));
    }
    EXPECT_FALSE(QFile::exists(Path("out")));
    EXPECT_FALSE(QFile::exists(Path("OUT.TXT")));
    // The caption belongs to documents only.
    EXPECT_FALSE(Caption(*w).contains(QStringLiteral("out")));
}

TEST_F(DocumentCommandsTest, ATextFileThatCannotBeShownIsStillWrittenAndTheUserIsTold) {
    PlotThreeLines();
    // Showing the file fails but writing it goes through, which is why the message has the
    // exclamation icon and not the error icon of a failed save.
    desktop.openSucceeds = false;
    prompt.QueueFile(Path("out"));
    ui.mnuSend2Text->trigger();
    EXPECT_EQ(FileBytesOf(Path("out.txt")), Listing3.toLatin1());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].icon, MsgIconExclamation);
    EXPECT_TRUE(prompt.Messages()[0].text.contains(Path("out.txt")));
}

TEST_F(DocumentCommandsTest, WordProcessorGetsTheListingAsANewUntitledDocument) {
    PlotThreeLines();
    desktop.programsOnPath << QStringLiteral("/opt/fake/bin/soffice");
    ui.mnuSend2Word->trigger();
    EXPECT_TRUE(prompt.Records().isEmpty());
    ASSERT_EQ(desktop.started.size(), 1);
    const ScriptedDesktop::Started& s = desktop.started[0];
    EXPECT_EQ(s.program, QStringLiteral("/opt/fake/bin/soffice"));
    ASSERT_EQ(s.arguments.size(), 4);
    EXPECT_EQ(s.arguments.mid(0, 3), (QStringList{"--nologo", "--norestore", "-n"}));
    const QString file = s.arguments[3];
    EXPECT_TRUE(file.endsWith(QStringLiteral(".fodt")));
    EXPECT_TRUE(file.startsWith(dir.filePath(QStringLiteral("data/word/")))) << file.toStdString();
    // Once Writer's window is there, nothing more is said.
    EXPECT_EQ(desktop.watchTimeoutMs, 30000);
    ASSERT_TRUE(desktop.watchDone);
    desktop.watchDone(true);
    EXPECT_TRUE(prompt.Records().isEmpty());

    // One paragraph per listing line.
    QXmlStreamReader xml(FileBytesOf(file));
    QStringList paragraphs;
    QString mimetype;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("office:document"))
            mimetype = xml.attributes().value(QLatin1String("office:mimetype")).toString();
        if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("text:p"))
            paragraphs << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_EQ(mimetype, QStringLiteral("application/vnd.oasis.opendocument.text"));
    // Each negative number's minus sign is joined to it by a word joiner.
    for (QString& p : paragraphs) p.remove(QChar(0x2060));
    EXPECT_EQ(paragraphs, Listing3.split(QStringLiteral("\r\n")));

    // A second export does not overwrite the file Writer may still be reading.
    ui.mnuSend2Word->trigger();
    ASSERT_EQ(desktop.started.size(), 2);
    EXPECT_NE(desktop.started[1].arguments[3], file);
    EXPECT_TRUE(QFile::exists(file));
}

// A LibreOffice that cannot show windows is told at once, before it is
// started; one that shows no window within 30 seconds afterwards. Either
// message names the document, which stays in the data folder.
TEST_F(DocumentCommandsTest, ALibreOfficeThatShowsNoWindowIsToldWithTheDocument) {
    PlotThreeLines();
    desktop.programsOnPath << QStringLiteral("/usr/bin/soffice");
    for (const bool showsWindows : {false, true}) {
        SCOPED_TRACE(showsWindows);
        prompt.Clear();
        desktop.started.clear();
        desktop.watchDone = nullptr;
        desktop.officeShowsWindows = showsWindows;
        ui.mnuSend2Word->trigger();
        if (showsWindows) {
            ASSERT_EQ(desktop.started.size(), 1);
            EXPECT_TRUE(prompt.Messages().isEmpty());
            ASSERT_TRUE(desktop.watchDone);
            desktop.watchDone(false);  // 30 seconds without a window
        } else {
            EXPECT_TRUE(desktop.started.isEmpty());
            EXPECT_FALSE(desktop.watchDone);
        }
        ASSERT_EQ(prompt.Messages().size(), 1);
        const ScriptedPrompt::Record& m = prompt.Messages()[0];
        EXPECT_EQ(m.title, QStringLiteral("Send Coordinates to MS Word"));
        EXPECT_EQ(m.icon, MsgIconExclamation);
        EXPECT_TRUE(m.text.startsWith(showsWindows ? QStringLiteral("No LibreOffice window has appeared in 30 seconds")
                                                   : QStringLiteral("The LibreOffice installed here cannot show windows")))
            << m.text.toStdString();
        // The document handed over, or, where nothing was started, the one
        // document in the folder.
        const QStringList files = QDir(dir.filePath(QStringLiteral("data/word"))).entryList(QDir::Files);
        ASSERT_EQ(files.size(), showsWindows ? 2 : 1);
        const QString file = showsWindows ? desktop.started[0].arguments.value(3)
                                          : dir.filePath(QStringLiteral("data/word/")) + files.first();
        EXPECT_TRUE(m.text.contains(QStringLiteral("\n") + file + QStringLiteral("\n"))) << m.text.toStdString();
        EXPECT_EQ(FileBytesOf(file), CoordinateListing::FlatOpenDocument(w->GetCoordinatesString()));
    }
    // The window closed before the 30 seconds are over: no message for it.
    prompt.Clear();
    ui.mnuSend2Word->trigger();
    ASSERT_TRUE(desktop.watchDone);
    w.reset();
    desktop.watchDone(false);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(DocumentCommandsTest, WithoutAWordProcessorTheCommandSaysItIsNotInstalled) {
    PlotThreeLines();
    // Two ways to fail with the same message: no program found, and a program found that does not
    // start.
    for (bool onPath : {false, true}) {
        SCOPED_TRACE(onPath);
        prompt.Clear();
        desktop.programsOnPath.clear();
        if (onPath) {
            // Found, but it cannot be started.
            desktop.programsOnPath << QStringLiteral("/opt/fake/bin/soffice");
            desktop.startSucceeds = false;
        }
        ui.mnuSend2Word->trigger();
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("MS Word does not appear to be installed on this system."));
        EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Document creation cancelled."));
        EXPECT_EQ(prompt.Messages()[0].icon, MsgIcon::Error);
    }
    // The first round found nothing to start; the second made one attempt, which is recorded
    // although it failed.
    EXPECT_EQ(desktop.started.size(), 1);
}
