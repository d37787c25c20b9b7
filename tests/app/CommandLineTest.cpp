// The command line, run in this process as the program runs it: each command
// on fixtures, its files checked against what the window makes of the same
// document (the text export, the worksheet, the grid surface's pixels, Make
// Dots from Picture on the picture Load Picture handed over), and batches
// with damaged and missing files, existing outputs, bad usage and progress.
#include "app/CommandLine.h"
#include "app/CommandLine_Jobs.h"

#include "core/DotsFrm.h"
#include "core/MainFrm.h"
#include "document/ActivityFrm.h"
#include "document/ActivityPage.h"
#include "document/CoordinateDocument.h"
#include "document/WorksheetFrm.h"
#include "model/CoordinateMapping.h"
#include "model/GridSimplify.h"
#include "model/NumberText.h"
#include "picture/HandOver.h"
#include "picture/PicEdgeFrm.h"
#include "picture/SidePicture.h"
#include "platform/AtomicFile.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "support/MainFrmProbe.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <cmath>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// What one run of the command line gave back. Output is kept as raw bytes, not text, so that a
// test can compare it with a file's bytes and look for names that are no valid UTF-8. The -1
// stands until Run has returned a status.
struct Ran {
    int status = -1;
    QByteArray out, err;
    // The lines of standard error.
    QList<QByteArray> ErrLines() const {
        // Splitting text that ends in a line break leaves an empty piece at the end, and splitting
        // empty output gives one empty piece. Taking off that last piece makes "a\nb\n" two lines
        // and silence none. An empty line in the middle still counts, so a stray blank line breaks
        // the tests that check the number of lines.
        QList<QByteArray> l = err.split('\n');
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
};

// The command line with these arguments after the program's name.
Ran Cli(const QList<QByteArray>& args, bool terminal = false) {
    // The two callbacks append to r by reference, because a run may write its output in several
    // pieces. They are good for the length of the Run call, so a Console made here must not be
    // kept longer than this function.
    Ran r;
    CommandLine::Console c;
    c.out = [&](const QByteArray& b) { r.out += b; };
    c.err = [&](const QByteArray& b) { r.err += b; };
    c.errIsTerminal = terminal;
    // Run takes the whole argument list with the program's name first, as main gets it, so the
    // arguments under test begin at index 1.
    QByteArrayList all{"dotwise"};
    all << args;
    r.status = CommandLine::Run(all, c);
    return r;
}
// Arguments given as text are turned into the bytes the file system uses for them, as a shell
// would hand them over. A test that needs a name which is no valid text calls the overload for
// bytes directly.
Ran Cli(const QStringList& args, bool terminal = false) {
    QList<QByteArray> bytes;
    for (const QString& a : args) bytes << QFile::encodeName(a);
    return Cli(bytes, terminal);
}

// A picture of `lines` lines of `points` points, values as plotting snaps them.
LineList SomeLines(int lines, int points, int seed) {
    // Lines and their points are both read from index 1 in these tests, so lines[1] is the first
    // line and ValueX[1] its first point. What EmptyLines gives is the list to append to; starting
    // from a bare LineList would shift the numbers.
    LineList l = EmptyLines();
    for (int k = 0; k < lines; ++k) {
        l.emplace_back();
        // The remainders keep x within -30 to 30 and y within -20 to 20, all whole numbers inside
        // the usual -50 to 50 axis. With k 0 and seed 1 the first points are (-29,-19) and
        // (-22,-6). From one point to the next x changes by 7 or by -54, so neighbours in a line
        // differ. The result depends on the arguments alone, which lets a test make the same lines
        // twice.
        for (int j = 0; j < points; ++j)
            l.back().AddPoint(0, 0, float((j * 7 + k * 11 + seed) % 61 - 30), float((j * 13 + k * 5 + seed) % 41 - 20));
    }
    return l;
}

// The test class for runs that touch files. The base class brings the temporary folder, the main
// window, its probe and the queue of answers to dialogs; the helpers here put documents into that
// folder, so that a run works on copies and not on the shared fixtures.
class CommandLineTest : public MainWindowTest {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    // QFile::copy does not replace a file that exists, so an earlier copy is removed first. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value; a
    // failed copy is reported and the test goes on.
    QString Copy(const char* fixture, const QString& name) {
        const QString to = Path(name);
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/") + QString::fromLatin1(fixture)), to));
        return to;
    }
    // Writes a document with CoordinateDocument's own writer, for tests that need an axis or lines
    // no fixture has. The date text is fixed and not taken from the clock.
    QString Document(const QString& name, const AxisTexts& axis, const LineList& lines) {
        const QString path = Path(name);
        EXPECT_TRUE(WriteWholeFile(path, CoordinateDocument::Write(axis, lines, "01/09/2025")));
        return path;
    }
    // The document opened in a new main window as File, Open... opens it.
    MainFrm& Opened(const QString& path, QSize size = QSize(900, 640)) {
        // The tests go on to use ui for the window made here, so the call has to come before the
        // first use of ui for that document. A test that opens several documents makes a new
        // window for each of them.
        MainFrm& m = MakeWindow(size);
        m.OpenDocument(path, QFileInfo(path).fileName());
        return m;
    }
    // Names of the files and folders directly in the test's folder. Hidden entries are left out,
    // and so is what lies inside the folders. Tests take this list before and after a run to show
    // that nothing was added.
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    ScriptedDesktop desktop;
};

// ---- The text listing ------------------------------------------------------------

TEST_F(CommandLineTest, TheTextFileIsTheWindowsTextExportByteForByte) {
    // A document and the name it has in a failure message. Each one is exported twice, by the
    // command line and through the window's menu, and no expected text is written down here: the
    // window's export is the measure.
    struct Case {
        const char* name;
        QString document;
    };
    // An axis with a decimal limit, and limits that differ between x and y, so that the axis part
    // of the listing is not the usual -50 to 50.
    const AxisTexts odd = Axis("-12.5", "0", "100", "7");
    LineList withEmpty = SomeLines(3, 40, 1);
    withEmpty.insert(withEmpty.begin() + 2, Line{});
    const Case cases[] = {
        {"the sound fixture", Copy("sound.crd", QStringLiteral("sound.crd"))},
        {"CR-only line breaks", Copy("cr-only.crd", QStringLiteral("cr.crd"))},
        {"keys in another order", Copy("reordered.crd", QStringLiteral("reordered.crd"))},
        {"an over-long axis text", Copy("long-axis.crd", QStringLiteral("long.crd"))},
        {"decimals, an empty line, an axis of its own", Document(QStringLiteral("odd.crd"), odd, withEmpty)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString mine = Path(QStringLiteral("mine.txt")), window = Path(QStringLiteral("window.txt"));
        // The cases share their two file names. Without this the second case would find the first
        // one's mine.txt, and a run without --force refuses to replace a file that is there.
        QFile::remove(mine);
        QFile::remove(window);
        const Ran r = Cli({QStringLiteral("--export-text"), mine, c.document});
        EXPECT_EQ(r.status, CommandLine::Done) << r.err.constData();
        // A run that succeeds and does not write to a terminal says nothing at all, on either
        // stream. Scripts can then take any line on standard error as a failure.
        EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty());

        MainFrm& m = Opened(c.document);
        // The answer to the save dialog has to be queued before the menu entry is triggered,
        // because the dialog is asked for inside trigger().
        prompt.QueueFile(window, QStringLiteral("window.txt"));
        ui.mnuSend2Text->trigger();
        const QByteArray expected = WholeFile(window);
        // Two exports that both gave nothing would compare equal, so the window's file must hold
        // something before the comparison counts.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(WholeFile(mine), expected);
        (void)m;
    }
}

// An OUT of "-" writes the one file to standard output, the bytes the file
// would hold, and nothing else; a file that cannot be made writes nothing there.
TEST_F(CommandLineTest, AnOutOfADashIsStandardOutput) {
    const QString doc = Copy("sound.crd", QStringLiteral("sound.crd"));
    // The arguments stop at the command that takes OUT as its value, so that "-" or a file name
    // can be put straight after it. That is why --format stands before --export-image in the last
    // case: behind it, it would come between the command and its OUT.
    const struct {
        QStringList args;
        QString file;
    } cases[] = {
        {{QStringLiteral("--export-text")}, Path(QStringLiteral("sound.txt"))},
        {{QStringLiteral("--export-image")}, Path(QStringLiteral("sound.png"))},
        {{QStringLiteral("--format"), QStringLiteral("svg"), QStringLiteral("--export-image")}, Path(QStringLiteral("sound.svg"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // The folder is listed before the piped run and compared before the run to a file, since
        // that second run does add an entry.
        const QStringList before = Entries();
        const Ran piped = Cli(QStringList(c.args) << QStringLiteral("-") << doc);
        EXPECT_EQ(piped.status, CommandLine::Done) << piped.err.constData();
        EXPECT_TRUE(piped.err.isEmpty()) << piped.err.constData();
        EXPECT_EQ(Entries(), before);
        const Ran filed = Cli(QStringList(c.args) << c.file << doc);
        ASSERT_EQ(filed.status, CommandLine::Done) << filed.err.constData();
        // As with the text export, an empty result must not pass by being equal to another empty
        // one.
        ASSERT_FALSE(piped.out.isEmpty());
        EXPECT_EQ(piped.out, WholeFile(c.file));
    }
    const Ran missing = Cli({QStringLiteral("--export-text"), QStringLiteral("-"), Path(QStringLiteral("gone.crd"))});
    EXPECT_EQ(missing.status, CommandLine::FileFailed);
    EXPECT_TRUE(missing.out.isEmpty());
    // One line and no more: with "-" the closing count of failed files is left out. A single input
    // that fails with a file as OUT gives two lines, as the tests for links and for files already
    // there show.
    ASSERT_EQ(missing.ErrLines().size(), 1) << missing.err.constData();
    EXPECT_TRUE(missing.err.contains("gone.crd: cannot be read")) << missing.err.constData();
}

// ---- The worksheet ---------------------------------------------------------------

// The text and the look of each page of a PDF: pdftotext's words and
// pdftoppm's pages at 30 dots per inch.
struct PdfPages {
    QByteArray text;
    std::vector<QImage> pages;
};
// The tests compare what a PDF shows and not its bytes, since a PDF can hold such things as the
// time it was made. The pages are rendered at a low resolution, which keeps the images small.
// Scratch is a folder of the caller's that is emptied on each call, so two PDFs to be compared
// need two different folders.
PdfPages ReadPdf(const QString& pdf, const QString& scratch) {
    PdfPages p;
    p.text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}).value_or("<no text>");
    // Pages left by an earlier call would be picked up by the name filter below and counted as
    // pages of this PDF, above all when the earlier one was longer.
    QDir(scratch).removeRecursively();
    QDir().mkpath(scratch);
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf,
                                         scratch + QStringLiteral("/page")});
    // pdftoppm pads its page numbers with zeros to one width, so the order of the names is the
    // order of the pages. All images are brought to one pixel format so that comparing them
    // compares colours.
    for (const QString& f : QDir(scratch).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        p.pages.push_back(QImage(scratch + QLatin1Char('/') + f).convertToFormat(QImage::Format_RGB32));
    return p;
}

// For each set of choices a worksheet is made by the command line and another through the dialog,
// and the two are compared in their words and page by page in their looks. The loop first checks
// that both poppler tools are installed, because without them ReadPdf would have nothing to
// compare.
TEST_F(CommandLineTest, TheWorksheetIsTheWindowsWorksheetForTheSameChoices) {
    for (const char* tool : {"pdftotext", "pdftoppm"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            << tool << " (poppler-utils) is needed; scripts/setup.sh installs it";
    const QString document = Document(QStringLiteral("owl.crd"), AxisTexts{}, SomeLines(4, 30, 3));
    // The options and the function say the same thing twice, once for the command line and once
    // for the dialog. Change one and the other has to follow, or the case compares two different
    // worksheets.
    struct Case {
        const char* name;
        QStringList options;
        // The same choices in the worksheet dialog.
        std::function<void(WorksheetFrm&)> choose;
    };
    // The first case sets nothing on either side, which ties the command line's defaults to those
    // of the dialog. The others build on that: a choice they do not mention is expected to be the
    // same on both sides.
    const Case cases[] = {
        {"the defaults", {}, [](WorksheetFrm&) {}},
        {"a title, A4, the axis grid, level 20, two pages, tick boxes",
         {QStringLiteral("--title"), QStringLiteral("Owl in the wood"), QStringLiteral("--paper"), QStringLiteral("a4"),
          QStringLiteral("--grid"), QStringLiteral("axis"), QStringLiteral("--level"), QStringLiteral("20"),
          QStringLiteral("--pages"), QStringLiteral("puzzle,worksheet"), QStringLiteral("--ticks")},
         [](WorksheetFrm& f) {
             f.txtTitle->setText(QStringLiteral("Owl in the wood"));
             f.cboPaper->setCurrentIndex(f.cboPaper->findData(int(Worksheet::Paper::A4)));
             f.cboGrid->setCurrentIndex(f.cboGrid->findData(int(Worksheet::GridChoice::Axis)));
             f.cboLevel->setCurrentIndex(f.cboLevel->findData(20));
             // --pages names the pages wanted, while here the pages not wanted are unticked. The
             // case relies on the dialog starting with the worksheet and puzzle boxes ticked. The
             // option lists "puzzle,worksheet", the other way round from the later
             // "worksheet,key", so the pages' order is compared with the dialog's too.
             f.chkKey->setChecked(false);
             f.chkPuzzleKey->setChecked(false);
             f.chkTicks->setChecked(true);
         }},
        {"the German notation", {QStringLiteral("--notation"), QStringLiteral("de"), QStringLiteral("--pages"), QStringLiteral("worksheet")},
         [](WorksheetFrm& f) {
             f.cboNotation->setCurrentIndex(f.cboNotation->findData(int(Worksheet::Notation::German)));
             f.chkKey->setChecked(false);
             f.chkPuzzle->setChecked(false);
             f.chkPuzzleKey->setChecked(false);
         }},
        {"checkpoints every 7 points, the French notation",
         {QStringLiteral("--checkpoints"), QStringLiteral("7"), QStringLiteral("--notation"), QStringLiteral("fr"),
          QStringLiteral("--pages"), QStringLiteral("worksheet,key")},
         [](WorksheetFrm& f) {
             // The checkpoint number and the notation are set together in this case, so that the
             // checkpoint sentences can be looked at further down with their pairs in the French
             // form.
             f.spnCheckpoints->setValue(7);
             f.cboNotation->setCurrentIndex(f.cboNotation->findData(int(Worksheet::Notation::French)));
             f.chkPuzzle->setChecked(false);
             f.chkPuzzleKey->setChecked(false);
         }},
        {"Letter, the keys only", {QStringLiteral("--paper"), QStringLiteral("letter"), QStringLiteral("--pages"), QStringLiteral("key,puzzle-key")},
         [](WorksheetFrm& f) {
             f.cboPaper->setCurrentIndex(f.cboPaper->findData(int(Worksheet::Paper::Letter)));
             f.chkWorksheet->setChecked(false);
             f.chkPuzzle->setChecked(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString mine = Path(QStringLiteral("mine.pdf")), window = Path(QStringLiteral("window.pdf"));
        // Both names are used again by the next case, and the command line does not replace a file
        // without --force.
        QFile::remove(mine);
        QFile::remove(window);
        const Ran r = Cli(QStringList{QStringLiteral("--export-worksheet"), mine, document} + c.options);
        ASSERT_EQ(r.status, CommandLine::Done) << r.err.constData();

        Opened(document);
        // Two answers are queued in the order in which the menu entry will ask: first the
        // worksheet dialog, then the name to save under. The casts take it that the next dialog is
        // a WorksheetFrm. The lambda refers to this round's case, which is fine because trigger()
        // uses it before the round ends.
        prompt.QueueWindow([&](QDialog& d) {
            c.choose(static_cast<WorksheetFrm&>(d));
            QTest::mouseClick(static_cast<WorksheetFrm&>(d).cmdOK, Qt::LeftButton);
        });
        prompt.QueueFile(window, QStringLiteral("window.pdf"));
        ui.mnuSend2Pdf->trigger();
        // A save that did not happen is caught here, with a clear place in the test, before the
        // PDF tools are let loose on the file.
        ASSERT_TRUE(WholeFile(window).startsWith("%PDF-"));

        const PdfPages a = ReadPdf(mine, Path(QStringLiteral("a"))), b = ReadPdf(window, Path(QStringLiteral("b")));
        EXPECT_EQ(a.text, b.text);
        // The numbers of pages must agree before the loop, because it runs to the count of one
        // list and reads the other with the same index.
        ASSERT_EQ(a.pages.size(), b.pages.size());
        EXPECT_GE(a.pages.size(), 1u);
        for (std::size_t i = 0; i < a.pages.size(); ++i) EXPECT_TRUE(a.pages[i] == b.pages[i]) << "page " << i + 1;
        // The extra checks pick their case by its first option, so an option moved to the front of
        // a case's list would switch its check off without a failure. The German pairs have a bar
        // between the values and a comma for decimals, as in (3 | -4) or (2,5 | 1).
        if (!c.options.isEmpty() && c.options.first() == QLatin1String("--notation")) {
            EXPECT_TRUE(QString::fromUtf8(a.text).contains(QRegularExpression(QStringLiteral("\\(-?\\d+(,\\d+)? \\| -?\\d+(,\\d+)?\\)"))))
                << a.text.constData();
        }
        if (!c.options.isEmpty() && c.options.first() == QLatin1String("--checkpoints")) {
            // The sentence stays English while the pair in it follows the French notation, with a
            // semicolon: for instance (3 ; -4). The case gives --checkpoints first, so this check
            // is reached and the German one above is not.
            EXPECT_TRUE(QString::fromUtf8(a.text).contains(
                QRegularExpression(QStringLiteral("You should now be at \\(-?\\d+(,\\d+)? ; -?\\d+(,\\d+)?\\)\\."))))
                << a.text.constData();
        }
        // Equality with the window's file does not show that the title was used at all, since both
        // could lack it. So the words are looked for by themselves, here and in the checks above.
        if (!c.options.isEmpty() && c.options.first() == QLatin1String("--title")) {
            EXPECT_TRUE(a.text.contains("Owl in the wood"));
            EXPECT_TRUE(a.text.contains("Line 1"));
        }
    }
}

TEST_F(CommandLineTest, TheActivityPageIsThePageOfTheDocumentForTheChoicesGiven) {
    // The page is compared with two things: what ActivityPage::Html makes of the same lines in
    // memory, which leaves out the reading of the file, and what the window exports after the same
    // choices in its dialog.
    const LineList lines = SomeLines(3, 12, 5);
    const QString document = Document(QStringLiteral("owl.crd"), AxisTexts{}, lines);
    Worksheet::Picture picture;
    picture.axis = AxisTexts{};
    picture.lines = lines;
    struct Case {
        const char* name;
        QStringList options;
        ActivityPage::Choices choices;
    };
    // The choices are title, level and notation in that order. Level 0 is what both "no --level"
    // and "--level drawn" are expected to give, as the first and the last case show. The title
    // with angle brackets has to come out in the page just as Html writes it.
    const Case cases[] = {
        {"the defaults", {}, {QString(), 0, ActivityPage::Notation::Language}},
        {"a title, level 20, the German notation",
         {QStringLiteral("--title"), QStringLiteral("Owl <in> the wood"), QStringLiteral("--level"), QStringLiteral("20"),
          QStringLiteral("--notation"), QStringLiteral("de")},
         {QStringLiteral("Owl <in> the wood"), 20, ActivityPage::Notation::German}},
        {"the French notation as drawn", {QStringLiteral("--notation"), QStringLiteral("fr"), QStringLiteral("--level"), QStringLiteral("drawn")},
         {QString(), 0, ActivityPage::Notation::French}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = Path(QStringLiteral("owl.html"));
        // All cases write to the same owl.html, so the last one's page has to go first.
        QFile::remove(out);
        const Ran r = Cli(QStringList{QStringLiteral("--export-activity"), out, document} + c.options);
        ASSERT_EQ(r.status, CommandLine::Done) << r.err.constData();
        const QByteArray page = WholeFile(out);
        EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
        // A whole page is compared, byte for byte. It holds because the points in the document are
        // read back as the values that were written, so both pages start from equal lines.
        EXPECT_EQ(page, ActivityPage::Html(picture, c.choices));

        // The window's Export, Activity Page for Pupils... with the same choices.
        const QString window = Path(QStringLiteral("window.html"));
        QFile::remove(window);
        Opened(document);
        // The dialog is filled from the same Choices that gave the expected page. Level and
        // notation are looked up by their data and not by position, so the order of the entries in
        // the boxes does not matter here.
        prompt.QueueWindow([&](QDialog& d) {
            auto& f = static_cast<ActivityFrm&>(d);
            f.txtTitle->setText(c.choices.title);
            f.cboLevel->setCurrentIndex(f.cboLevel->findData(c.choices.level));
            f.cboNotation->setCurrentIndex(f.cboNotation->findData(int(c.choices.notation)));
            QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        });
        prompt.QueueFile(window, QStringLiteral("window.html"));
        ui.mnuExportActivity->trigger();
        EXPECT_EQ(WholeFile(window), page);
    }
    // Standard output takes the page as well.
    const Ran toOut = Cli({QStringLiteral("--export-activity"), QStringLiteral("-"), document});
    // With no options the page has to be the one for default choices. The first case above spells
    // the same choices out, which ties the two ways of saying "defaults" together.
    ASSERT_EQ(toOut.status, CommandLine::Done);
    EXPECT_EQ(toOut.out, ActivityPage::Html(picture, {}));
}

// ---- The picture -----------------------------------------------------------------

TEST_F(CommandLineTest, ThePngAtTheGridsSizeHoldsTheGridSurfacesPixelsAfterOpen) {
    // The axis here begins at -20, while the lines' x values go down to -30, so the picture also
    // has to agree with the window on points that lie off the grid.
    const AxisTexts axis = Axis("-20", "-10", "30", "40");
    const QString document = Document(QStringLiteral("kite.crd"), axis, SomeLines(3, 25, 7));
    const QString png = Path(QStringLiteral("kite.png"));
    // Two window sizes give the grid surface two sizes, and the picture has to match at both. A
    // picture that was right at one fixed size and stretched for others would fail.
    for (const QSize window : {QSize(900, 640), QSize(700, 600)}) {
        SCOPED_TRACE(window.width());
        MainFrm& m = Opened(document, window);
        // The surface is drawn before it is read, so that its image shows the document just opened
        // at the surface's present size.
        m.RedrawCoordinates();
        // The outer size is what --grid-size means: the whole surface with its margins, given as
        // WIDTHxHEIGHT. The same pair is put together below for the option.
        const QSize outer = ui.P1->OuterSize();
        const QImage shown = ui.P1->Image().convertToFormat(QImage::Format_RGB32);
        QFile::remove(png);
        const Ran r = Cli({QStringLiteral("--export-image"), png, document, QStringLiteral("--grid-size"),
                           QStringLiteral("%1x%2").arg(outer.width()).arg(outer.height())});
        ASSERT_EQ(r.status, CommandLine::Done) << r.err.constData();
        const QImage made = DecodedPng(WholeFile(png));
        // The sizes are compared first, because a wrong size deserves its own message; the
        // comparison of the images would only say that they differ.
        ASSERT_EQ(made.size(), shown.size());
        EXPECT_TRUE(made.convertToFormat(QImage::Format_RGB32) == shown);
    }
    // Larger, by scale or width; an SVG; a folder of them.
    const Ran wide = Cli({QStringLiteral("--export-image"), Path(QStringLiteral("wide.png")), document,
                          QStringLiteral("--width"), QStringLiteral("1016")});
    ASSERT_EQ(wide.status, CommandLine::Done) << wide.err.constData();
    // The usual grid is 508 by 479, as the SVG's viewBox below says. A width of 1016 is twice 508,
    // so the height follows as 2 x 479 = 958. The run with --scale 2 has to come to the same size.
    EXPECT_EQ(DecodedPng(WholeFile(Path(QStringLiteral("wide.png")))).size(), QSize(1016, 958));
    const Ran twice = Cli({QStringLiteral("--export-image"), Path(QStringLiteral("twice.png")), document,
                           QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("--no-grid")});
    ASSERT_EQ(twice.status, CommandLine::Done) << twice.err.constData();
    EXPECT_EQ(DecodedPng(WholeFile(Path(QStringLiteral("twice.png")))).size(), QSize(1016, 958));
    // An SVG, in a folder: a circle for each of the 75 points, all on the grid.
    const QString inRange = Document(QStringLiteral("inrange.crd"), AxisTexts{}, SomeLines(3, 25, 7));
    const Ran svg = Cli({QStringLiteral("--export-image"), Path(QStringLiteral("pictures/")), inRange,
                         QStringLiteral("--format"), QStringLiteral("svg")});
    ASSERT_EQ(svg.status, CommandLine::Done) << svg.err.constData();
    // OUT ended in "/", so the file's name comes from the document's, with the extension of the
    // format: inrange.crd becomes pictures/inrange.svg. The folder did not exist before the run.
    const QByteArray drawing = WholeFile(Path(QStringLiteral("pictures/inrange.svg")));
    EXPECT_TRUE(drawing.contains("viewBox=\"0 0 508 479\""));
    // Three lines of 25 points make 75. This document has the usual axis, so no point falls off
    // the grid and the count is exact; with the axis of the first document it need not be.
    EXPECT_EQ(drawing.count("<circle"), 75);
}

TEST_F(CommandLineTest, WithColoursThePngIsTheGridWithShowLineColours) {
    LineList lines = MakeLines({{{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}, {{-30, -10}, {-10, -10}}});
    lines[1].Style = Style(LineColour::Brown, true, "Left ear");
    lines[2].Style = Style(LineColour::Green, false, "");
    const QString document = Document(QStringLiteral("owl.crd"), AxisTexts{}, lines);
    MainFrm& m = Opened(document, QSize(900, 640));
    const QSize outer = ui.P1->OuterSize();
    const QString size = QStringLiteral("%1x%2").arg(outer.width()).arg(outer.height());
    // The menu entry is found by its object name. The check for null is an ASSERT because the loop
    // uses the pointer at once.
    QAction* show = m.findChild<QAction*>(QStringLiteral("mnuShowColours"));
    ASSERT_NE(show, nullptr);
    for (const bool colours : {false, true}) {
        SCOPED_TRACE(colours);
        // trigger() switches the entry over, so it is called just when the state is not yet the
        // wanted one. Calling it each time would turn the colours the wrong way whenever the
        // window starts with them on.
        if (show->isChecked() != colours) show->trigger();
        m.RedrawCoordinates();
        const QImage shown = ui.P1->Image().convertToFormat(QImage::Format_RGB32);
        const QString png = Path(colours ? QStringLiteral("coloured.png") : QStringLiteral("plain.png"));
        QStringList args = {QStringLiteral("--export-image"), png, document, QStringLiteral("--grid-size"), size};
        if (colours) args << QStringLiteral("--colours");
        const Ran r = Cli(args);
        ASSERT_EQ(r.status, CommandLine::Done) << r.err.constData();
        EXPECT_TRUE(DecodedPng(WholeFile(png)).convertToFormat(QImage::Format_RGB32) == shown);
    }
    // Each file equals its window picture, but that would also hold if colours changed nothing in
    // either place. The two files must therefore differ from each other.
    EXPECT_FALSE(WholeFile(Path(QStringLiteral("coloured.png"))) == WholeFile(Path(QStringLiteral("plain.png"))));
    // The SVG has the line's name as the title of its fill and strokes.
    const Ran svg = Cli({QStringLiteral("--export-image"), Path(QStringLiteral("owl.svg")), document,
                         QStringLiteral("--colours")});
    ASSERT_EQ(svg.status, CommandLine::Done) << svg.err.constData();
    EXPECT_EQ(WholeFile(Path(QStringLiteral("owl.svg"))).count("<title>Left ear</title>"), 2);
    // The worksheet's colours and names, read back with pdftotext.
    const QString sheet = Path(QStringLiteral("owl.pdf"));
    const Ran pdf = Cli({QStringLiteral("--export-worksheet"), sheet, document, QStringLiteral("--colouring"),
                         QStringLiteral("--names-on-sheet"), QStringLiteral("--key-in-colour"), QStringLiteral("off"),
                         QStringLiteral("--puzzle-colours")});
    ASSERT_EQ(pdf.status, CommandLine::Done) << pdf.err.constData();
    const auto text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), sheet, QStringLiteral("-")});
    ASSERT_TRUE(text.has_value());
    // pdftotext breaks lines where the page does. simplified() turns each run of white space into
    // one blank, so a sentence that wraps on the sheet is still found as one string.
    const QString words = QString::fromUtf8(*text).simplified();
    EXPECT_TRUE(words.contains(QStringLiteral("Colour the inside of Line 1 (Left ear): brown"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Colour the inside of the shape 1 to 4: brown")));
    EXPECT_FALSE(words.contains(QStringLiteral("Line 2: green"))) << "the key in black and white names no colour";
    // A value that is neither of the known ones is refused as bad usage; it is not quietly taken
    // for on or off.
    for (const char* bad : {"maybe", ""}) {
        const Ran r = Cli({QStringLiteral("--export-worksheet"), Path(QStringLiteral("bad.pdf")), document,
                           QStringLiteral("--key-in-colour"), QString::fromLatin1(bad)});
        EXPECT_EQ(r.status, CommandLine::BadUsage) << bad;
    }
    // --colours is the image's alone.
    const Ran wrong = Cli({QStringLiteral("--export-text"), Path(QStringLiteral("owl.txt")), document,
                           QStringLiteral("--colours")});
    EXPECT_EQ(wrong.status, CommandLine::BadUsage);
}

TEST_F(CommandLineTest, ThePictureKeptBesideTheDocumentIsDrawnWhereItShows) {
    const QString document = Document(QStringLiteral("owl.crd"), AxisTexts{}, SomeLines(1, 3, 1));
    // A green picture from x -40 to -10 and y 40 to 10, beside the document.
    QImage green(60, 60, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    // The place is in units of the axis and not in pixels: left edge at x -40, top edge at y 40,
    // then 30 wide and 30 high. The 60 by 60 image is stretched to that.
    SidePicture::State side;
    side.image = green;
    side.place = SidePicture::Place{-40, 40, 30, 30};
    const GridGeometry g = GridGeometryOf(AxisRange{}, CommandLine::FirstGridSize);
    // A pixel inside it, clear of the grid lines: x -24.5, y 25.5.
    const QPoint inside(int(GridMargin + 25.5 * g.sx), int(GridMargin + 24.5 * g.sy));
    const QRgb greenPixel = qRgb(0, 200, 0);
    // locked and hidden are states saved with the picture, while options belong to the run. The
    // last column says whether green must show at the pixel chosen above.
    const struct {
        const char* name;
        bool locked, hidden;
        QStringList options;
        bool shown;
    } cases[] = {
        {"on top, unlocked", false, false, {}, true},
        {"locked under the grid", true, false, {}, true},
        {"locked and hidden", true, true, {}, false},
        {"left out with --no-picture", false, false, {QStringLiteral("--no-picture")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        side.locked = c.locked;
        side.hidden = c.hidden;
        // The state is kept in the file beside the document, owl.crd.png, so that file is written
        // anew for each case before the run. It is not to be confused with owl.png, the picture
        // the run makes; --force lets that be replaced from case to case.
        ASSERT_TRUE(WriteWholeFile(SidePicture::PathFor(document), SidePicture::Encode(side)));
        const QString png = Path(QStringLiteral("owl.png"));
        const Ran r = Cli(QStringList{QStringLiteral("--export-image"), png, document, QStringLiteral("--force")} + c.options);
        ASSERT_EQ(r.status, CommandLine::Done) << r.err.constData();
        const QImage made = DecodedPng(WholeFile(png));
        ASSERT_FALSE(made.isNull());
        // Two truths are compared, so a case fails both when a picture that should show is missing
        // and when one that should be left out is drawn.
        EXPECT_EQ(made.pixel(inside) == greenPixel, c.shown);
    }
    // A damaged one is named, and no picture is made without it.
    ASSERT_TRUE(WriteWholeFile(SidePicture::PathFor(document), "\x89PNG\r\n\x1a\n cut short"));
    // The file starts with the signature of a PNG and then breaks off. The run has to fail on it
    // and name the file beside the document, and it must not write a grid without the background,
    // which would look complete.
    const Ran damaged = Cli({QStringLiteral("--export-image"), Path(QStringLiteral("damaged.png")), document});
    EXPECT_EQ(damaged.status, CommandLine::FileFailed);
    EXPECT_TRUE(damaged.err.contains("owl.crd.png")) << damaged.err.constData();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("damaged.png"))));
}

// ---- Dots from a picture ---------------------------------------------------------

QImage FilledCircle(QSize size, QPoint centre, int radius) {
    // A black disc on white. It is drawn without a pen, because an outline would widen it by half
    // the pen's width, and the tests reckon with the exact radius. The smooth edge gives the rim
    // grey pixels, as in a scanned drawing.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(centre), radius, radius);
    return picture;
}

TEST_F(CommandLineTest, DotsOfTheTestCircleLieOnItAsTheGridShowsIt) {
    // A black circle of radius 100 in an 800 x 600 picture, line art, at
    // most 150 points on one decimal place: handed over at 80 % onto the
    // first grid surface (the circle 22 units across), and at 1 : 1 onto a
    // larger one (about 34 units). A circle on a lattice of tenths needs far
    // fewer than 150 to stay within a quarter of a tenth of its traced line.
    const QSize size(800, 600);
    const QString picture = Path(QStringLiteral("circle.png"));
    ASSERT_TRUE(FilledCircle(size, QPoint(420, 280), 100).save(picture));
    // Each case has the grid's size, whether the picture has to be scaled down to go onto it, and
    // the fewest points a round outline should have. The expected scaling is checked against
    // HandOver below, so a change to the rules of placing shows up there and not as a puzzling
    // distance.
    const struct {
        QSize grid;
        bool scaled;
        int fewest;
    } cases[] = {{CommandLine::FirstGridSize, true, 40}, {QSize(1200, 1000), false, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid.width());
        // The grid's width is part of the name, so the second case does not meet the first one's
        // file.
        const QString out = Path(QStringLiteral("circle%1.crd").arg(c.grid.width()));
        QStringList args{QStringLiteral("--dots"),   picture,          out, QStringLiteral("--tolerance"),
                         QStringLiteral("0"),        QStringLiteral("--source"), QStringLiteral("marked"),
                         QStringLiteral("--place"), QStringLiteral("hand-over")};
        // The first case leaves --grid-size out on purpose: it shows that FirstGridSize is what a
        // run without the option uses.
        if (c.grid != CommandLine::FirstGridSize)
            args << QStringLiteral("--grid-size") << QStringLiteral("%1x%2").arg(c.grid.width()).arg(c.grid.height());
        const Ran r = Cli(args);
        ASSERT_EQ(r.status, CommandLine::Done) << r.err.constData();

        const CoordinateDocument::Contents d = CoordinateDocument::Read(out);
        EXPECT_EQ(d.unreadEntries, 0);
        EXPECT_EQ(d.axis.Xmin, QStringLiteral("-50"));
        EXPECT_EQ(d.axis.Ymax, QStringLiteral("50"));
        ASSERT_EQ(LineCount(d.lines), 1);
        const Line& l = d.lines[1];
        // A closed outline repeats its first point at the end. The first point stands at index 1,
        // so it is compared with back(). The repeated point counts towards Count() and so towards
        // the 150.
        EXPECT_EQ(l.ValueX[1], l.ValueX.back());  // closed
        EXPECT_EQ(l.ValueY[1], l.ValueY.back());
        EXPECT_GE(l.Count(), c.fewest);
        EXPECT_LE(l.Count(), 150);

        // Where the circle's centre and rim lie on the grid.
        const HandOver::Place place = HandOver::Geometry(size.width(), size.height(), c.grid.width(), c.grid.height());
        ASSERT_EQ(place.scaled, c.scaled);
        const double s = double(place.width) / size.width();
        const GridGeometry g = GridGeometryOf(AxisRange{}, c.grid);
        // The disc was drawn round (420, 280) with radius 100 in the picture's own pixels. Scaling
        // by s and moving by the place's corner gives the same circle in pixels of the grid, where
        // the points are then measured.
        const double cx = place.left + 420 * s, cy = place.top + 280 * s, radius = 100 * s;
        for (int j = 1; j <= l.Count(); ++j) {
            // A value back to the grid pixel it came from (within the rounding to 0.1).
            const double px = GridMargin + (l.ValueX[std::size_t(j)] + 50) * g.sx;
            const double py = GridMargin + (50 - l.ValueY[std::size_t(j)]) * g.sy;
            // A point may be 1.5 pixels off the rim for the tracing, and on top of that the
            // rounding: a value rounded to a tenth is off by at most 0.05 units on each axis,
            // which hypot turns into a distance in pixels.
            EXPECT_NEAR(std::hypot(px - cx, py - cy), radius, 1.5 + 0.05 * std::hypot(g.sx, g.sy)) << j;
        }
    }
}

TEST_F(CommandLineTest, DotsAreWhatMakeDotsMakesOfThePictureLoadPictureHandedOver) {
    // Line Draw in the manipulator, Use this Background Picture onto the
    // window's grid, then Create Lines: the same lines as the command line's
    // for that grid surface's size.
    const QString picture = Path(QStringLiteral("ring.bmp"));
    // A disc with a white hole, and below a dark grey rectangle apart from it. That makes several
    // outlines, among them one inside another, so the order of the lines is put to the test as
    // well as their points.
    QImage ring = FilledCircle(QSize(300, 240), QPoint(150, 120), 90);
    {
        // The inner block ends the painter before the image is saved; an image should not be read
        // while a painter is still at work on it.
        QPainter p(&ring);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(150, 120), 40, 40);
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(20, 20, 40, 30);
    }
    ASSERT_TRUE(ring.save(picture, "BMP"));

    MainFrm& m = MakeWindow();
    prompt.QueueFile(picture, QStringLiteral("ring.bmp"));
    // The click below opens a modal dialog and does not return until that is closed. The timer is
    // set first and fires inside the dialog's own event loop, where it presses the buttons.
    QTimer::singleShot(0, &m, [] {
        auto* f = qobject_cast<PicEdgeFrm*>(QApplication::activeModalWidget());
        // With a null pointer the clicks would crash the whole run of tests. Reporting and
        // returning turns that into an ordinary failure.
        if (!f) {
            ADD_FAILURE() << "no picture manipulator";
            return;
        }
        QTest::mouseClick(f->StartLineArt, Qt::LeftButton);
        QTest::mouseClick(f->cmdUse, Qt::LeftButton);
    });
    QTest::mouseClick(ui.Command2, Qt::LeftButton);
    // The picture and box the window holds after the hand-over. They feed the dots dialog
    // directly, so both ways start from one file: the window by way of the manipulator, the
    // command line by reading ring.bmp itself.
    const BackgroundImageData& b = m.Document().BackgroundImage();
    ASSERT_TRUE(b.Loaded);

    for (const char* shape : {"outline", "centre"}) {
        SCOPED_TRACE(shape);
        // The dialog is made here from the window's state and not through a menu. The surface's
        // size and the live axis are taken from the same window, and the size is passed on to
        // --grid-size below; if the two differed, the points would land elsewhere.
        DotsInput in;
        in.picture = b.BackgroundDC;
        in.box = QRectF(b.Box);
        in.surfaceOuter = ui.P1->OuterSize();
        in.range = m.Document().LiveAxis();
        in.tolerance = 1;
        DotsFrm frm(in);
        std::vector<Line> lines;
        // Queued before MakeDots, which shows the dialog and fills lines when Create Lines is
        // pressed. The source, the trace and the 90 points are the same choices as the options of
        // the run below.
        prompt.QueueWindow([&](QDialog& d) {
            auto& f = static_cast<DotsFrm&>(d);
            f.optSourceMarked->setChecked(true);
            if (QLatin1String(shape) == QLatin1String("centre")) f.optTraceCentre->setChecked(true);
            f.sldPoints->setValue(90);
            QTest::mouseClick(f.cmdCreateLines, Qt::LeftButton);
        });
        ASSERT_TRUE(frm.MakeDots(lines));
        ASSERT_FALSE(lines.empty());

        const QString out = Path(QStringLiteral("ring-%1.crd").arg(QLatin1String(shape)));
        const Ran r = Cli({QStringLiteral("--dots"), picture, out, QStringLiteral("--points"), QStringLiteral("90"),
                           QStringLiteral("--trace"), QString::fromLatin1(shape), QStringLiteral("--tolerance"),
                           QStringLiteral("1"), QStringLiteral("--source"), QStringLiteral("marked"),
                           QStringLiteral("--place"), QStringLiteral("hand-over"), QStringLiteral("--grid-size"),
                           QStringLiteral("%1x%2").arg(in.surfaceOuter.width()).arg(in.surfaceOuter.height())});
        ASSERT_EQ(r.status, CommandLine::Done) << r.err.constData();
        const CoordinateDocument::Contents c = CoordinateDocument::Read(out);
        ASSERT_EQ(std::size_t(LineCount(c.lines)), lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // The lines from the dialog count from 0 and those of the document from 1, hence k +
            // 1. The values are compared exactly, so both the tracing and the trip through the
            // file's text have to keep them unchanged.
            EXPECT_EQ(c.lines[k + 1].ValueX, lines[k].ValueX) << "line " << k + 1;
            EXPECT_EQ(c.lines[k + 1].ValueY, lines[k].ValueY) << "line " << k + 1;
        }
    }
}

TEST_F(CommandLineTest, DotsTakeTheirAxisAndTheOtherPreparations) {
    const QString picture = Path(QStringLiteral("disc.png"));
    ASSERT_TRUE(FilledCircle(QSize(200, 200), QPoint(100, 100), 60).save(picture));
    // The four numbers of --axis are x minimum, x maximum, y minimum, y maximum. The different
    // maxima, 20 and 10, would show a mix-up of the two axes in the checks below.
    const Ran r = Cli({QStringLiteral("--dots"), picture, Path(QStringLiteral("quadrant.crd")), QStringLiteral("--axis"),
                       QStringLiteral("0,20,0,10"), QStringLiteral("--tolerance"), QStringLiteral("0")});
    ASSERT_EQ(r.status, CommandLine::Done) << r.err.constData();
    const CoordinateDocument::Contents q = CoordinateDocument::Read(Path(QStringLiteral("quadrant.crd")));
    EXPECT_EQ(q.axis.Xmin, QStringLiteral("0"));
    EXPECT_EQ(q.axis.Xmax, QStringLiteral("20"));
    EXPECT_EQ(q.axis.Ymin, QStringLiteral("0"));
    EXPECT_EQ(q.axis.Ymax, QStringLiteral("10"));
    ASSERT_EQ(LineCount(q.lines), 1);
    bool decimals = false;
    for (int j = 1; j <= q.lines[1].Count(); ++j) {
        const float x = q.lines[1].ValueX[std::size_t(j)], y = q.lines[1].ValueY[std::size_t(j)];
        // Strictly inside: with the usual placing the dots keep clear of the edges, so a point on
        // the axis limit itself is a failure as well.
        EXPECT_TRUE(x > 0 && x < 20 && y > 0 && y < 10) << x << "," << y;
        decimals |= x != std::round(x);
    }
    EXPECT_TRUE(decimals);  // tolerance 0: one decimal place

    // Edge Draw and Exact Copy find the same disc.
    for (const char* how : {"edge", "copy"}) {
        SCOPED_TRACE(how);
        const QString out = Path(QStringLiteral("%1.crd").arg(QLatin1String(how)));
        const Ran e = Cli({QStringLiteral("--dots"), picture, out, QStringLiteral("--prepare"), QString::fromLatin1(how),
                           QStringLiteral("--place"), QStringLiteral("hand-over")});
        ASSERT_EQ(e.status, CommandLine::Done) << e.err.constData();
        const CoordinateDocument::Contents c = CoordinateDocument::Read(out);
        ASSERT_GE(LineCount(c.lines), 1);
        // The start values are far outside any axis, so the first point replaces both. With no
        // points at all the width would come out hugely negative and the check below would fail.
        float xmin = 1e9f, xmax = -1e9f;
        for (std::size_t k = 1; k < c.lines.size(); ++k)
            for (int j = 1; j <= c.lines[k].Count(); ++j) {
                xmin = std::min(xmin, c.lines[k].ValueX[std::size_t(j)]);
                xmax = std::max(xmax, c.lines[k].ValueX[std::size_t(j)]);
            }
        // 120 pixels across at 1 : 1 on a grid of about 4.7 pixels a unit.
        EXPECT_NEAR(xmax - xmin, 120.0 * 100 / (CommandLine::FirstGridSize.width() - 2 * GridMargin), 2.5);
    }

    // A white picture has nothing to trace.
    QImage white(120, 90, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(Path(QStringLiteral("white.png"))));
    // Nothing to trace is a failure of that file and no empty document: the status says so, the
    // message names the picture, and white.crd must not appear.
    const Ran none = Cli({QStringLiteral("--dots"), Path(QStringLiteral("white.png")), Path(QStringLiteral("white.crd"))});
    EXPECT_EQ(none.status, CommandLine::FileFailed);
    EXPECT_EQ(none.ErrLines().first(), "dotwise: " + QFile::encodeName(Path(QStringLiteral("white.png"))) +
                                           ": No outlines were found in the picture.");
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("white.crd"))));
}

// The defaults: the subject's outline fitted into the axis a unit from its
// edges, at most 100 points on a classroom grid, every point plottable.
TEST_F(CommandLineTest, DotsFitTheSubjectIntoAClassroomGrid) {
    // Each picture with its options, the area its dots must stay in and the most points they may
    // use. For an axis from 0 to 20 the area runs from 1 to 19, so it starts at 1 and is 18 wide.
    // The last case gives no options and has the larger budget of 150 that goes with the usual
    // axis.
    const struct {
        const char* picture;  // clip art with transparency
        QStringList more;
        QRectF area;          // the fitting area: the axis less a unit from each edge
        int budget;
    } cases[] = {
        {"clipart/penguin.png", {QStringLiteral("--axis"), QStringLiteral("0,20,0,20")}, QRectF(1, 1, 18, 18), 100},
        {"clipart/house.png", {QStringLiteral("--axis"), QStringLiteral("-10,10,-10,10")}, QRectF(-9, -9, 18, 18), 100},
        {"clipart/teapot.png", {QStringLiteral("--axis"), QStringLiteral("0,25,0,20"), QStringLiteral("--points"), QStringLiteral("40")},
         QRectF(1, 1, 23, 18), 40},
        {"clipart/teapot.png", {}, QRectF(-49, -49, 98, 98), 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture << " " << c.more.join(QLatin1Char(' ')).toStdString());
        const QString out = Path(QStringLiteral("fitted.crd"));
        const Ran r = Cli(QStringList{QStringLiteral("--dots"),
                                      QStringLiteral(DOTWISE_TEST_DATA "/pictures/") + QLatin1String(c.picture), out,
                                      QStringLiteral("--force")} + c.more);
        ASSERT_EQ(r.status, CommandLine::Done) << r.err.constData();
        const CoordinateDocument::Contents d = CoordinateDocument::Read(out);
        ASSERT_GE(LineCount(d.lines), 1);
        // The budget is for all lines of the document together, not for each of them.
        EXPECT_LE(TotalPoints(d.lines), c.budget);
        std::vector<GridSimplify::Polyline> lines;
        float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
        for (std::size_t k = 1; k < d.lines.size(); ++k) {
            const Line& l = d.lines[k];
            GridSimplify::Polyline p;
            for (int i = 1; i <= l.Count(); ++i) {
                const float x = l.ValueX[std::size_t(i)], y = l.ValueY[std::size_t(i)];
                // Without --tolerance the points lie on whole numbers, which pupils can plot
                // without reading off tenths.
                EXPECT_EQ(x, std::round(x));
                EXPECT_EQ(y, std::round(y));
                xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
                p.points.emplace_back(x, y);
            }
            // More than three entries are needed: the smallest closed shape has three corners and
            // then the first one again, which makes four. Two points there and back are no shape.
            p.closed = p.points.size() > 3 && p.points.front() == p.points.back();
            // The repeated first point is dropped, as the closed flag now stands for the side back
            // to the start. Left in, it would be a point right beside its own copy.
            if (p.closed) p.points.pop_back();
            // Three points in a row on one straight line, or one point twice in a row, would be
            // dots that add nothing to the drawing. The count has to be zero for each line.
            EXPECT_EQ(GridSimplify::CollinearTriples(p), 0);
            EXPECT_EQ(GridSimplify::RepeatedNeighbours(p), 0);
            lines.push_back(p);
        }
        // Looked at once for all lines together, so that a crossing between two different lines is
        // found as well as one within a line.
        EXPECT_EQ(GridSimplify::Crossings(lines), 0);
        // Within the fitting area, filling it across or up.
        EXPECT_GE(xmin, c.area.left());
        EXPECT_LE(xmax, c.area.right());
        EXPECT_GE(ymin, c.area.top());
        EXPECT_LE(ymax, c.area.bottom());
        // The shape keeps its proportions, so as a rule just one direction fills the area. The
        // comparison can be exact because the points are whole numbers.
        EXPECT_TRUE(xmax - xmin == float(c.area.width()) || ymax - ymin == float(c.area.height()))
            << xmin << ".." << xmax << " x " << ymin << ".." << ymax;
    }
}

// A photo's subject is what GrabCut finds in the rectangle given: here a
// grainy red disc on grainy green ground, with the rectangle round the disc.
TEST_F(CommandLineTest, DotsFindAPhotosSubjectInTheRectangleGiven) {
    QImage photo(400, 300, QImage::Format_RGB32);
    // The grain comes from a fixed start value and 32-bit arithmetic that wraps round, so the
    // photo has the same pixels on each run and each machine. A failure can then be repeated.
    quint32 seed = 11;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top six bits give 0 to 63, so the grain runs from -32 to 31. Red in the disc is
            // then 158 to 221 and green in the ground 118 to 181: both stay inside 0 to 255, and
            // the two areas never share a colour.
            const int grain = int(seed >> 26) - 32;
            const bool disc = std::hypot(x - 260.0, y - 150.0) < 70;
            photo.setPixel(x, y, disc ? qRgb(std::clamp(190 + grain, 0, 255), 60, 50) : qRgb(70, std::clamp(150 + grain, 0, 255), 60));
        }
    const QString picture = Path(QStringLiteral("photo.png"));
    ASSERT_TRUE(photo.save(picture));
    const QString out = Path(QStringLiteral("photo.crd"));
    // The rectangle goes from 170 to 350 across and from 60 to 240 down. The disc, 70 round (260,
    // 150), covers 190 to 330 and 80 to 220, which leaves a border of 20 pixels of ground on each
    // side.
    const Ran r = Cli({QStringLiteral("--dots"), picture, out, QStringLiteral("--axis"), QStringLiteral("0,20,0,20"),
                       QStringLiteral("--rect"), QStringLiteral("170,60,180,180")});
    ASSERT_EQ(r.status, CommandLine::Done) << r.err.constData();
    const CoordinateDocument::Contents d = CoordinateDocument::Read(out);
    ASSERT_GE(LineCount(d.lines), 1);
    // The disc, fitted: as wide as it is high, filling 1..19, round (no corner at the box's corners).
    const Line& l = d.lines[1];
    float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
    for (int i = 1; i <= l.Count(); ++i) {
        const float x = l.ValueX[std::size_t(i)], y = l.ValueY[std::size_t(i)];
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
        // Fitted into 1 to 19, the disc has radius 9 round (10, 10). A corner of that box is about
        // 12.7 from the middle, so the upper limit of 10.5 tells a disc from the traced rectangle,
        // and the lower one catches dents.
        EXPECT_GT(std::hypot(x - 10, y - 10), 7) << x << "," << y;
        EXPECT_LT(std::hypot(x - 10, y - 10), 10.5) << x << "," << y;
    }
    // The width has to fill the area exactly. The height may be one unit out, since points are
    // rounded to whole numbers.
    EXPECT_EQ(xmax - xmin, 18);
    EXPECT_NEAR(ymax - ymin, 18, 1);
}

// ---- Batches ---------------------------------------------------------------------

TEST_F(CommandLineTest, ABatchWritesEveryFileItCanAndNamesTheOthers) {
    // The documents differ in their number of lines and points, so that the jobs of a batch are
    // not all alike and a mixed-up output would not match.
    QStringList sound;
    for (int d = 0; d < 24; ++d)
        sound << Document(QStringLiteral("pic%1.crd").arg(d), AxisTexts{}, SomeLines(1 + d % 3, 20 + d, d));
    const QString damaged = Copy("truncated.crd", QStringLiteral("damaged.crd"));
    const QString notADocument = Copy("garbage.crd", QStringLiteral("garbage.crd"));
    const QString missing = Path(QStringLiteral("missing.crd"));
    // The bad inputs are put between the good ones, at places 5, 11 and 17, with the folder at the
    // end. A batch that stopped at its first failure would then leave out most of the files. In
    // all that makes 24 + 4 = 28 inputs.
    QStringList inputs = sound;
    inputs.insert(5, damaged);
    inputs.insert(11, missing);
    inputs.insert(17, notADocument);
    inputs << dir.path();  // a folder

    for (const char* command : {"--export-text", "--export-worksheet", "--export-activity", "--export-image"}) {
        SCOPED_TRACE(command);
        // Adding 9 skips "--export-", so the folders are out-text, out-worksheet, out-activity and
        // out-image. A folder of its own for each command keeps the counts of files apart.
        const QString out = Path(QStringLiteral("out-%1/").arg(QString::fromLatin1(command + 9)));
        const Ran r = Cli(QStringList{QString::fromLatin1(command), out} + inputs);
        EXPECT_EQ(r.status, CommandLine::FileFailed);
        const QStringList written = QDir(out).entryList(QDir::Files);
        const bool image = QLatin1String(command) == QLatin1String("--export-image");
        // A file that is no document gives an empty grid, as Open shows it.
        EXPECT_EQ(written.size(), image ? 25 : 24) << written.join(QLatin1Char(' ')).toStdString();
        const QString extension = image ? QStringLiteral(".png")
                                  : QLatin1String(command) == QLatin1String("--export-text")     ? QStringLiteral(".txt")
                                  : QLatin1String(command) == QLatin1String("--export-activity") ? QStringLiteral(".html")
                                                                                                 : QStringLiteral(".pdf");
        for (const QString& d : sound) EXPECT_TRUE(written.contains(QFileInfo(d).completeBaseName() + extension)) << d.toStdString();
        // Each file not written is named once, on a line of its own, then the count.
        const QList<QByteArray> lines = r.ErrLines();
        // One line for each input that failed and one with the count. Images fail for three
        // inputs, as the garbage file gives an empty grid, so 3 + 1 = 4 lines; the other commands
        // fail for four, which makes 5.
        ASSERT_EQ(lines.size(), image ? 4 : 5) << r.err.constData();
        // Counts the lines about one input. The name has to be followed directly by ": ", so a
        // path that is the beginning of a longer one is not mistaken for it; the test's folder is
        // such a beginning for all the files in it.
        auto named = [&](const QString& path) {
            return std::count_if(lines.begin(), lines.end(), [&](const QByteArray& l) {
                return l.startsWith("dotwise: " + QFile::encodeName(path) + ": ");
            });
        };
        EXPECT_EQ(named(damaged), 1);
        EXPECT_EQ(named(missing), 1);
        EXPECT_EQ(named(dir.path()), 1);
        EXPECT_EQ(named(notADocument), image ? 0 : 1);
        EXPECT_TRUE(lines.constLast().startsWith("dotwise: ")) << lines.constLast().constData();
        EXPECT_TRUE(lines.constLast().contains(image ? "3 of 28 files failed" : "4 of 28 files failed"))
            << lines.constLast().constData();
    }
    // The text files of the batch are those of one document at a time.
    const Ran one = Cli({QStringLiteral("--export-text"), Path(QStringLiteral("pic7.txt")), sound[7]});
    ASSERT_EQ(one.status, CommandLine::Done);
    // pic7.crd is exported once among the others and once alone. Equal files show that jobs of a
    // batch do not disturb one another.
    EXPECT_EQ(WholeFile(Path(QStringLiteral("out-text/pic7.txt"))), WholeFile(Path(QStringLiteral("pic7.txt"))));
}

// A document that only lacks keys (line 2's section, here) is exported as
// the window opens it; one whose count claims lines past the limit is named
// with what was left out.
TEST_F(CommandLineTest, ADocumentLackingKeysIsExportedAndOneClaimingTooManyLinesIsNamed) {
    const QString lacking = Path(QStringLiteral("lacking.crd"));
    // The document says it has two lines but holds a section for the first alone, and that one has
    // no points. Both still have to appear in the listing, each as a heading with nothing under
    // it.
    ASSERT_TRUE(WriteWholeFile(lacking, "\r\n[Axis]\r\nLines=2\r\n\r\n[line1]\r\nPoints=\r\n"));
    const Ran ok = Cli({QStringLiteral("--export-text"), Path(QStringLiteral("lacking.txt")), lacking});
    EXPECT_EQ(ok.status, CommandLine::Done) << ok.err.constData();
    EXPECT_TRUE(WholeFile(Path(QStringLiteral("lacking.txt"))).endsWith("[line1]\r\n\r\n[line2]"));

    const QString huge = Copy("huge-lines.crd", QStringLiteral("huge.crd"));
    const Ran named = Cli({QStringLiteral("--export-text"), Path(QStringLiteral("huge.txt")), huge});
    EXPECT_EQ(named.status, CommandLine::FileFailed);
    // 67232 past the limit of 32767 means that the file claims 99999 lines. The message has to say
    // that, and not fall back on "could not be read", which would send the user looking for a
    // damaged file.
    EXPECT_TRUE(named.err.contains("it claims 67232 lines past the 32767 a picture can have")) << named.err.constData();
    EXPECT_FALSE(named.err.contains("could not be read")) << named.err.constData();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("huge.txt"))));
}

TEST_F(CommandLineTest, DotsOfManyPicturesAtOnceAreThoseOfEachAlone) {
    QStringList pictures;
    // Ten discs that differ in the picture's size, the place and the radius, so no two documents
    // need be alike. The largest radius is 85 round a middle at 130, which still lies within the
    // height of 260.
    for (int i = 0; i < 10; ++i) {
        const QString p = Path(QStringLiteral("shape%1.png").arg(i));
        ASSERT_TRUE(FilledCircle(QSize(300 + 40 * i, 260), QPoint(120 + 10 * i, 130), 40 + 5 * i).save(p));
        pictures << p;
    }
    ASSERT_TRUE(WriteWholeFile(Path(QStringLiteral("text.png")), "no picture"));
    pictures.insert(4, Path(QStringLiteral("text.png")));
    const Ran all = Cli(QStringList{QStringLiteral("--dots")} + pictures + QStringList{Path(QStringLiteral("dots/"))});
    EXPECT_EQ(all.status, CommandLine::FileFailed);
    // The text file with the name of a picture gives one line, the count another. The ten real
    // pictures add nothing.
    ASSERT_EQ(all.ErrLines().size(), 2) << all.err.constData();
    EXPECT_TRUE(all.ErrLines()[0].startsWith("dotwise: " + QFile::encodeName(Path(QStringLiteral("text.png"))) +
                                             ": could not be read as a picture"))
        << all.err.constData();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("dots/text.crd"))));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const QString alone = Path(QStringLiteral("alone%1.crd").arg(i));
        // text.png was put in at index 4, so shapes from 4 on have moved up by one: for i = 4 the
        // picture is pictures[5]. Each is traced by itself and then compared with the batch's file
        // of that name.
        ASSERT_EQ(Cli({QStringLiteral("--dots"), pictures[i < 4 ? i : i + 1], alone}).status, CommandLine::Done);
        const CoordinateDocument::Contents a = CoordinateDocument::Read(alone);
        const CoordinateDocument::Contents b = CoordinateDocument::Read(Path(QStringLiteral("dots/shape%1.crd").arg(i)));
        ASSERT_EQ(LineCount(a.lines), 1);
        ASSERT_EQ(LineCount(b.lines), 1);
        // Exact equality, because the dots of a picture may not depend on what is worked on beside
        // it or in which order the jobs finish.
        EXPECT_EQ(a.lines[1].ValueX, b.lines[1].ValueX);
        EXPECT_EQ(a.lines[1].ValueY, b.lines[1].ValueY);
    }
}

TEST_F(CommandLineTest, AFileThatIsThereIsKeptUnlessForceIsGiven) {
    const QString document = Copy("sound.crd", QStringLiteral("sound.crd"));
    const QString other = Document(QStringLiteral("other.crd"), AxisTexts{}, SomeLines(2, 5, 1));
    QDir().mkpath(Path(QStringLiteral("out")));
    const QString there = Path(QStringLiteral("out/sound.txt"));
    // A text of the user's own under the name the first document's export would take. It is there
    // before the run, so the run has to keep it and still write other.txt.
    ASSERT_TRUE(WriteWholeFile(there, "the teacher's own notes"));

    const Ran kept = Cli({QStringLiteral("--export-text"), Path(QStringLiteral("out/")), document, other});
    EXPECT_EQ(kept.status, CommandLine::FileFailed);
    EXPECT_EQ(WholeFile(there), "the teacher's own notes");
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("out/other.txt"))));  // the other one is written
    ASSERT_EQ(kept.ErrLines().size(), 2);
    EXPECT_TRUE(kept.ErrLines()[0].contains("is there already (--force replaces it)")) << kept.err.constData();

    // The same run with --force now replaces both files: the notes and the other.txt that the
    // first run made.
    const Ran forced = Cli({QStringLiteral("--export-text"), Path(QStringLiteral("out/")), document, other,
                            QStringLiteral("--force")});
    EXPECT_EQ(forced.status, CommandLine::Done) << forced.err.constData();
    EXPECT_TRUE(WholeFile(there).startsWith("\r\nDraw x-axis from -50 to 50"));

    // Two inputs that would give one output: the second is not written over the first.
    QDir().mkpath(Path(QStringLiteral("b")));
    const QString twin = Document(QStringLiteral("b/sound.crd"), AxisTexts{}, SomeLines(1, 3, 9));
    const Ran twins = Cli({QStringLiteral("--export-text"), Path(QStringLiteral("twins/")), document, twin});
    EXPECT_EQ(twins.status, CommandLine::FileFailed);
    // These points are in the sound fixture and cannot come from the twin, whose values are whole
    // numbers. So the file that stands is the first input's.
    EXPECT_TRUE(WholeFile(Path(QStringLiteral("twins/sound.txt"))).contains("(3,4) - (-2,7.5)"));
    ASSERT_EQ(twins.ErrLines().size(), 2);
    // It is the second input that is reported. Which of the two wins goes by their order in the
    // arguments and may not depend on which job happens to finish first.
    EXPECT_TRUE(twins.ErrLines()[0].startsWith("dotwise: " + QFile::encodeName(twin) + ": ")) << twins.err.constData();
}

// An output that is one of the inputs under another name, through a link to
// the file, a link to a link, a folder reached through a link or a hard
// link, is refused with --force too, for every command, and the input keeps
// its bytes.
TEST_F(CommandLineTest, AnOutputThatIsAnInputUnderAnotherNameIsRefused) {
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("real"))));
    const QString document = Copy("sound.crd", QStringLiteral("real/in.crd"));
    const QString picture = Path(QStringLiteral("real/disc.png"));
    ASSERT_TRUE(FilledCircle(QSize(200, 160), QPoint(100, 80), 50).save(picture));
    // On Unix this makes a symbolic link to the folder. through/in.crd and real/in.crd are then
    // one file under two paths that differ as text, so comparing names is not enough to find it
    // out.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("real")), Path(QStringLiteral("through"))));
    // The commands and the ways a path can lead back to the input. For "folder" nothing has to be
    // made in the loop, as the link to the folder is there already.
    const struct {
        const char* command;
        const char* input;   // in real/
        const char* output;  // what the output is made as
        const char* kind;    // "link", "chain", "folder", "hard"
    } cases[] = {
        {"--export-text", "in.crd", "link.txt", "link"},
        {"--export-text", "in.crd", "chain.txt", "chain"},
        {"--export-text", "in.crd", "through/in.crd", "folder"},
        {"--export-text", "in.crd", "hard.txt", "hard"},
        {"--export-worksheet", "in.crd", "link.pdf", "link"},
        {"--export-worksheet", "in.crd", "through/in.crd", "folder"},
        {"--export-image", "in.crd", "link.png", "link"},
        {"--export-image", "in.crd", "chain.svg", "chain"},
        {"--dots", "disc.png", "link.crd", "link"},
        {"--dots", "disc.png", "through/disc.png", "folder"},
        {"--dots", "disc.png", "hard.crd", "hard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.output);
        const QString input = Path(QStringLiteral("real/") + QLatin1String(c.input));
        const QByteArray before = WholeFile(input);
        const QString output = Path(QLatin1String(c.output));
        const QString kind = QLatin1String(c.kind);
        if (kind == QLatin1String("link")) {
            // Removing a name that is a link takes away the link and leaves the file it leads to,
            // so the input is not harmed by this.
            QFile::remove(output);
            ASSERT_TRUE(QFile::link(input, output));
        } else if (kind == QLatin1String("chain")) {
            QFile::remove(output);
            QFile::remove(output + QStringLiteral(".first"));
            // The output is a link to a second link, which leads to the input. Following one step
            // alone would end at the name with .first and miss it.
            ASSERT_TRUE(QFile::link(input, output + QStringLiteral(".first")));
            ASSERT_TRUE(QFile::link(output + QStringLiteral(".first"), output));
        } else if (kind == QLatin1String("hard")) {
            QFile::remove(output);
            // QFile::link makes symbolic links, so a hard link needs the system's own call. Such a
            // name is a full name of the same file, with no link to follow; just the identity of
            // the file gives it away.
            ASSERT_EQ(::link(QFile::encodeName(input).constData(), QFile::encodeName(output).constData()), 0);
        }
        // The order differs: the export commands take OUT first and then the documents, while
        // --dots takes the pictures first and OUT last.
        const QStringList args = QLatin1String(c.command) == QLatin1String("--dots")
                                     ? QStringList{QLatin1String(c.command), input, output, QStringLiteral("--force")}
                                     : QStringList{QLatin1String(c.command), output, input, QStringLiteral("--force")};
        const Ran r = Cli(args);
        EXPECT_EQ(r.status, CommandLine::FileFailed);
        ASSERT_EQ(r.ErrLines().size(), 2) << r.err.constData();
        EXPECT_EQ(r.ErrLines()[0], "dotwise: " + QFile::encodeName(input) + ": would be written over by its own output");
        // The check that matters most. --force was given, so the refusal is all that stands
        // between the input and being replaced.
        EXPECT_EQ(WholeFile(input), before);
    }
    // The background picture kept beside the document is an input of the
    // picture export: an output that leads to it is refused as well.
    ASSERT_TRUE(QFile::copy(picture, document + QStringLiteral(".png")));
    // The export names in.crd and not the picture beside it, yet reads both. through/in.crd.png is
    // that picture by way of the folder's link, and its bytes must be the same after the run.
    const QByteArray side = WholeFile(document + QStringLiteral(".png"));
    const Ran overSide = Cli({QStringLiteral("--export-image"), Path(QStringLiteral("through/in.crd.png")), document,
                              QStringLiteral("--force")});
    EXPECT_EQ(overSide.status, CommandLine::FileFailed);
    EXPECT_TRUE(overSide.err.contains("would be written over by its own output")) << overSide.err.constData();
    EXPECT_EQ(WholeFile(document + QStringLiteral(".png")), side);
    // A link to another file is no input: --force replaces the file it leads to.
    const QString elsewhere = Path(QStringLiteral("elsewhere.txt"));
    ASSERT_TRUE(WriteWholeFile(elsewhere, "old"));
    ASSERT_TRUE(QFile::link(elsewhere, Path(QStringLiteral("other.txt"))));
    EXPECT_EQ(Cli({QStringLiteral("--export-text"), Path(QStringLiteral("other.txt")), document, QStringLiteral("--force")}).status,
              CommandLine::Done);
    // The text is looked for in the file the link leads to, so the output was written through the
    // link and did not just take the link's place.
    EXPECT_TRUE(WholeFile(elsewhere).startsWith("\r\nDraw x-axis"));
}

// A file another program makes while the output is written, up to the moment
// the new file would take its name, is kept just as one that was there.
TEST_F(CommandLineTest, AFileMadeWhileTheOutputIsWrittenIsKept) {
    const QString document = Copy("sound.crd", QStringLiteral("sound.crd"));
    const QString there = Path(QStringLiteral("sound.txt"));
    // Gets a turn at the moment the output's bytes are being synced, which is after the run has
    // begun and before the new file takes its name. There it makes the file another program might
    // have made. It stays installed for the forced run below too.
    struct MakesTheFile final : AtomicFile::Syncs {
        QString path;
        explicit MakesTheFile(const QString& p) : path(p) { Install(this); }
        // Taken out again when the test ends, however it ends, so that no later test calls into an
        // object that is gone.
        ~MakesTheFile() override { Install(nullptr); }
        bool SyncFile(int fd) override {
            // Made just once. In the forced run the file is there already, and is then left for
            // the run to replace.
            if (!QFile::exists(path)) {
                EXPECT_TRUE(WriteWholeFile(path, "the teacher's own notes"));
            }
            // The real work is still done by the base class, so the run goes on as it otherwise
            // would.
            return Syncs::SyncFile(fd);
        }
    } syncs(there);
    // No sound.txt exists when the run starts, so a look at the beginning finds nothing in the
    // way. The refusal has to come from the last step, where the new file would take the name.
    const Ran kept = Cli({QStringLiteral("--export-text"), there, document});
    EXPECT_EQ(kept.status, CommandLine::FileFailed);
    ASSERT_EQ(kept.ErrLines().size(), 2) << kept.err.constData();
    EXPECT_TRUE(kept.ErrLines()[0].contains(QFile::encodeName(there) + " is there already (--force replaces it)"))
        << kept.err.constData();
    EXPECT_EQ(WholeFile(there), "the teacher's own notes");
    // Hidden files are listed as well, so a temporary file left behind by the refused output would
    // be seen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"sound.crd", "sound.txt"}));

    const Ran forced = Cli({QStringLiteral("--export-text"), there, document, QStringLiteral("--force")});
    EXPECT_EQ(forced.status, CommandLine::Done) << forced.err.constData();
    EXPECT_TRUE(WholeFile(there).startsWith("\r\nDraw x-axis from -50 to 50"));
}

// A folder that is there is taken as OUT/ when its "/" is left out, for one
// input or many; the name of one that is not there stays a file's name.
TEST_F(CommandLineTest, AFolderThatIsThereNeedsNoSlash) {
    const QString document = Copy("sound.crd", QStringLiteral("sound.crd"));
    const QString other = Document(QStringLiteral("other.crd"), AxisTexts{}, SomeLines(2, 5, 1));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("sheets"))));
    // The folder is there, so OUT without a "/" at its end still means a folder, and the file
    // inside is named after the document.
    const Ran one = Cli({QStringLiteral("--export-text"), Path(QStringLiteral("sheets")), document});
    EXPECT_EQ(one.status, CommandLine::Done) << one.err.constData();
    EXPECT_TRUE(WholeFile(Path(QStringLiteral("sheets/sound.txt"))).startsWith("\r\nDraw x-axis from -50 to 50"));
    // sheets/sound.txt is there from the run before, hence --force. With two documents a plain
    // file name would be bad usage, so the folder has to be recognised before the arguments are
    // judged.
    const Ran two = Cli({QStringLiteral("--force"), QStringLiteral("--export-text"), Path(QStringLiteral("sheets")), document, other});
    EXPECT_EQ(two.status, CommandLine::Done) << two.err.constData();
    EXPECT_EQ(QDir(Path(QStringLiteral("sheets"))).entryList(QDir::Files), QStringList({"other.txt", "sound.txt"}));
    // Nothing is called notes yet, so this is the name of a file, without an extension. No folder
    // is made for it.
    const Ran named = Cli({QStringLiteral("--export-text"), Path(QStringLiteral("notes")), document});
    EXPECT_EQ(named.status, CommandLine::Done) << named.err.constData();
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("notes"))).isFile());
}

TEST_F(CommandLineTest, ADocumentNamedInBytesThatAreNoUtf8IsRead) {
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // The byte e9 is an e with an acute accent in Latin-1, but followed by a full stop it is no
    // valid UTF-8. A path that went through a QString on the way could come out as other bytes and
    // miss the file.
    const QByteArray name = folder + "caf\xe9.crd";
    // QTemporaryDir removes its folder through names decoded as text, which
    // cannot reach this one: take it away by its bytes, however the test ends.
    struct RemoveByBytes {
        // Declared before the file is made, so the name is also removed when an ASSERT below
        // leaves the test early.
        QByteArray name;
        ~RemoveByBytes() { ::unlink(name.constData()); }
    } removeByBytes{name};
    const QByteArray bytes = WholeFile(TestDataPath(QStringLiteral("documents/sound.crd")));
    // The file is made with the system's calls, which take the name as bytes. O_EXCL makes the
    // call fail if the name is in use, so the test knows the file is its own.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), std::size_t(bytes.size())), bytes.size());
    ::close(fd);
    const QString sound = Copy("sound.crd", QStringLiteral("sound.crd"));

    // The list is spelt out as QByteArray to pick the overload that passes the bytes on as they
    // are.
    const Ran r = Cli(QList<QByteArray>{"--export-text", folder + "listing.txt", name});
    EXPECT_EQ(r.status, CommandLine::Done) << r.err.constData();
    const Ran mine = Cli({QStringLiteral("--export-text"), Path(QStringLiteral("sound.txt")), sound});
    ASSERT_EQ(mine.status, CommandLine::Done);
    // The listing does not depend on the document's name, so the same content under a plain name
    // has to give the same bytes.
    EXPECT_EQ(WholeFile(Path(QStringLiteral("listing.txt"))), WholeFile(Path(QStringLiteral("sound.txt"))));
}

// ---- Usage -----------------------------------------------------------------------

TEST_F(CommandLineTest, BadUsageIsOneLineAndExitStatusTwoAndWritesNothing) {
    // Three names shared by the cases below. The document is real and readable, so a refusal must
    // come from the arguments and cannot be put down to a bad file.
    const QString doc = Copy("sound.crd", QStringLiteral("sound.crd"));
    const QString out = Path(QStringLiteral("out.txt"));
    const QString pdf = Path(QStringLiteral("out.pdf"));
    // The arguments and a part of the message they must bring. Several --dots cases give a .crd
    // file where a picture belongs: the answer is still about the option, so the usage is judged
    // before an input is opened. A value just outside each range is used where there is one, such
    // as 1000 for 0 to 999 or 40 for a least size of 41.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{}, "no command"},
        {{QStringLiteral("--title"), QStringLiteral("x"), doc}, "no command"},
        {{QStringLiteral("--export-text"), out, QStringLiteral("--export-worksheet"), pdf, doc}, "one command at a time"},
        {{QStringLiteral("--export-text")}, "Missing value after '--export-text'"},
        {{QStringLiteral("--export-text"), out}, "no coordinate file"},
        {{QStringLiteral("--export-txt"), out, doc}, "Unknown option 'export-txt'"},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--export-text"), out, doc}, "Unknown option"},
        {{QStringLiteral("--export-text"), out, doc, doc}, "2 files need an OUT folder"},
        {{QStringLiteral("--export-text"), QStringLiteral("-"), doc, doc}, "standard output (OUT \"-\") takes one file, not 2"},
        {{QStringLiteral("--export-text"), out, doc, QStringLiteral("--level"), QStringLiteral("10")}, "--level goes with --export-worksheet"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--level"), QStringLiteral("30")}, "--level is page, drawn, 10, 15, 20 or 25"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--pages"), QStringLiteral("key,answers")}, "--pages is a list"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--pages"), QStringLiteral("worksheet,,key")}, "--pages is a list"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--pages"), QStringLiteral("key,")}, "--pages is a list"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--paper"), QStringLiteral("a3")}, "--paper is a4, letter or locale"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--grid"), QStringLiteral("all")}, "--grid is fit or axis"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--checkpoints"), QStringLiteral("ten")}, "--checkpoints wants a whole number from 0 to 999, not 'ten'"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--checkpoints"), QStringLiteral("-1")}, "--checkpoints wants a whole number from 0 to 999"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--checkpoints"), QStringLiteral("1000")}, "--checkpoints wants a whole number from 0 to 999"},
        {{QStringLiteral("--export-activity"), Path(QStringLiteral("a.html")), doc, QStringLiteral("--checkpoints"), QStringLiteral("5")}, "--checkpoints goes with --export-worksheet"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--checkpoints"), QStringLiteral("5"), QStringLiteral("--checkpoints"), QStringLiteral("6")}, "--checkpoints is given more than once"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--notation"), QStringLiteral("it")}, "--notation is en, de or fr"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--notation"), QStringLiteral("language")}, "--notation is en, de or fr"},
        {{QStringLiteral("--export-text"), out, doc, QStringLiteral("--notation"), QStringLiteral("de")}, "--notation goes with --export-worksheet"},
        {{QStringLiteral("--export-worksheet"), pdf, doc, QStringLiteral("--title"), QString(121, QLatin1Char('x'))}, "at most 120 characters"},
        {{QStringLiteral("--export-image"), Path(QStringLiteral("out.jpg")), doc}, "OUT.png or OUT.svg"},
        {{QStringLiteral("--export-image"), Path(QStringLiteral("out.png")), doc, QStringLiteral("--scale"), QStringLiteral("0")}, "--scale wants a number above 0"},
        {{QStringLiteral("--export-image"), Path(QStringLiteral("out.png")), doc, QStringLiteral("--scale"), QStringLiteral("1e-300")}, "makes the picture smaller than one pixel"},
        {{QStringLiteral("--export-image"), Path(QStringLiteral("out.png")), doc, QStringLiteral("--scale"), QStringLiteral("0.002")}, "makes the picture smaller than one pixel: this grid takes at least 0.00209"},
        {{QStringLiteral("--export-image"), Path(QStringLiteral("out.png")), doc, QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("--width"), QStringLiteral("900")}, "not both"},
        {{QStringLiteral("--export-image"), Path(QStringLiteral("out.svg")), doc, QStringLiteral("--width"), QStringLiteral("900")}, "for PNG"},
        {{QStringLiteral("--export-image"), Path(QStringLiteral("out.png")), doc, QStringLiteral("--format"), QStringLiteral("svg")}, "does not go with"},
        {{QStringLiteral("--export-image"), Path(QStringLiteral("out.png")), doc, QStringLiteral("--grid-size"), QStringLiteral("40x400")}, "--grid-size wants a whole number from 41"},
        {{QStringLiteral("--dots"), doc}, "one picture or more, then OUT"},
        {{QStringLiteral("--dots"), doc, doc, Path(QStringLiteral("x.crd"))}, "2 files need an OUT folder"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--points"), QStringLiteral("5")}, "--points wants a whole number from 10 to 2000"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--prepare"), QStringLiteral("blur")}, "--prepare is line, edge or copy"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--trace"), QStringLiteral("skeleton")}, "--trace is outline or centre"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--axis"), QStringLiteral("-50,50,-50")}, "--axis is four whole numbers"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--axis"), QStringLiteral("-50,150,-50,50")}, "--axis wants a whole number from 0 to 100"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--axis"), QStringLiteral("0,0,-5,5")}, "maximum above its minimum"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--tolerance"), QStringLiteral("3")}, "--tolerance wants a whole number from 0 to 2"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--scale"), QStringLiteral("2")}, "--scale goes with --export-image"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--source"), QStringLiteral("photo")}, "--source is subject, marked or edges"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--source"), QStringLiteral("subject"), QStringLiteral("--prepare"), QStringLiteral("line")}, "--prepare goes with --source marked or edges"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--place"), QStringLiteral("centre")}, "--place is fit or hand-over"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--rect"), QStringLiteral("1,2,3")}, "--rect is four whole numbers"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--rect"), QStringLiteral("1,2,0,4")}, "--rect wants a whole number from 1"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--rect"), QStringLiteral("-1,2,3,4")}, "--rect wants a whole number from 0"},
        {{QStringLiteral("--dots"), doc, Path(QStringLiteral("x.crd")), QStringLiteral("--source"), QStringLiteral("edges"), QStringLiteral("--rect"), QStringLiteral("1,2,3,4")}, "--rect goes with --source subject"},
        {{QStringLiteral("--export-text"), out, doc, QStringLiteral("--place"), QStringLiteral("fit")}, "--place goes with --dots"},
        {{QStringLiteral("--export-text"), out, doc, QStringLiteral("--grid-size"), QStringLiteral("600x400")}, "--grid-size goes with"},
        {{QStringLiteral("--export-activity"), Path(QStringLiteral("a.html")), doc, QStringLiteral("--notation"), QStringLiteral("us")}, "--notation is en, de or fr, not 'us'"},
        {{QStringLiteral("--export-activity"), Path(QStringLiteral("a.html")), doc, QStringLiteral("--level"), QStringLiteral("12")}, "--level is page, drawn, 10, 15, 20 or 25"},
        {{QStringLiteral("--export-activity"), Path(QStringLiteral("a.html")), doc, QStringLiteral("--pages"), QStringLiteral("key")}, "--pages goes with --export-worksheet"},
        {{QStringLiteral("--export-activity"), Path(QStringLiteral("a.html")), doc, QStringLiteral("--colouring")}, "--colouring goes with --export-worksheet"},
        {{QStringLiteral("--export-activity"), Path(QStringLiteral("a.html")), doc, QStringLiteral("--key-in-colour"), QStringLiteral("off")}, "--key-in-colour goes with --export-worksheet"},
        {{QStringLiteral("--export-activity"), Path(QStringLiteral("a.html")), doc, QStringLiteral("--notation"), QStringLiteral("language")}, "--notation is en, de or fr, not 'language'"},
        {{QStringLiteral("--export-image"), Path(QStringLiteral("out.png")), doc, QStringLiteral("--notation"), QStringLiteral("de")}, "--notation goes with --export-worksheet"},
        {{QStringLiteral("--export-activity"), Path(QStringLiteral("a.html")), QStringLiteral("--export-text"), out, doc}, "one command at a time"},
    };
    // Taken once, before all cases. None of them may add a file or a folder, so the list has to
    // stay the same to the end.
    const QStringList before = Entries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Ran r = Cli(c.args);
        EXPECT_EQ(r.status, CommandLine::BadUsage);
        // Exactly one line, with no usage text after it and no count of files, since no file was
        // tried. A case that fails here does not go on to the next one.
        ASSERT_EQ(r.ErrLines().size(), 1) << r.err.constData();
        EXPECT_TRUE(r.err.startsWith("dotwise: ")) << r.err.constData();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(Entries(), before);
    }
}

// The smallest scale the grid takes still gives a picture of one pixel
// across; a name that holds a line break is quoted, so that its message stays
// one line.
TEST_F(CommandLineTest, TheSmallestScaleGivesOnePixelAndANameWithALineBreakIsQuoted) {
    const QString doc = Copy("sound.crd", QStringLiteral("sound.crd"));
    const Ran small = Cli({QStringLiteral("--export-image"), Path(QStringLiteral("small.png")), doc, QStringLiteral("--scale"),
                           QStringLiteral("0.0021")});
    EXPECT_EQ(small.status, CommandLine::Done) << small.err.constData();
    // The grid is 479 pixels high, and 1 / 479 is about 0.00209. A scale of 0.0021 gives 1.006 and
    // so one pixel; the 0.002 in the usage test gives 0.958 and is refused.
    EXPECT_EQ(DecodedPng(WholeFile(Path(QStringLiteral("small.png")))).height(), 1);

    const Ran split = Cli({QStringLiteral("--export-text"), Path(QStringLiteral("out/")), Path(QStringLiteral("two\nlines.crd")),
                           Path(QStringLiteral("tab\there.crd"))});
    EXPECT_EQ(split.status, CommandLine::FileFailed);
    const QList<QByteArray> lines = split.ErrLines();
    // Two inputs that cannot be read and the count make three lines. An unquoted line break in the
    // first name would make it four.
    ASSERT_EQ(lines.size(), 3) << split.err.constData();
    // The name is set in quotes and its line break is written as a backslash and an n. A tab is
    // treated the same way in the second name.
    EXPECT_TRUE(split.err.contains("dotwise: '" + QFile::encodeName(dir.path()) + "/two\\nlines.crd': cannot be read"))
        << split.err.constData();
    EXPECT_TRUE(split.err.contains("/tab\\there.crd': cannot be read")) << split.err.constData();
}

TEST_F(CommandLineTest, HelpAndVersionGoToStandardOutput) {
    const Ran help = Cli({QStringLiteral("--help")});
    EXPECT_EQ(help.status, CommandLine::Done);
    EXPECT_TRUE(help.err.isEmpty());
    // The help has to name each of these. The blank after "--grid " keeps --grid-size, which
    // begins the same way, from standing in for it.
    for (const char* word : {"--export-text", "--export-worksheet", "--export-activity", "--export-image", "--dots", "--force", "--title",
                             "--paper", "--grid ", "--level", "--pages", "--notation", "--scale", "--width", "--no-grid", "--prepare",
                             "--points", "--trace", "--axis", "--tolerance", "--grid-size", "Examples:"})
        EXPECT_TRUE(help.out.contains(word)) << word;
    EXPECT_EQ(Cli({QStringLiteral("-h")}).out, help.out);
    const Ran version = Cli({QStringLiteral("--version")});
    EXPECT_EQ(version.status, CommandLine::Done);
    // The version comes from the build by way of a macro, so a new version needs no change here.
    EXPECT_EQ(version.out, "Dotwise " DOTWISE_VERSION "\n");
}

// A teacher reads the help by command: each command's options stand
// together in the list, and the usage lines name each value as the list does.
TEST_F(CommandLineTest, TheHelpListsEachCommandsOptionsTogetherAndNamesTheirValuesAlike) {
    const QString help = QString::fromUtf8(Cli({QStringLiteral("--help")}).out);
    // The help falls into the usage lines before this heading and the list of options from it on.
    // The two are read with different patterns below and must not be mixed.
    const qsizetype options = help.indexOf(QLatin1String("\nOptions:\n"));
    ASSERT_GT(options, 0);
    const QString usage = help.left(options), list = help.mid(options);

    QStringList groups;  // "Worksheet", "Image", "Dots", "Dots and image", in the list's order
    // Reads one entry of the list: two blanks, perhaps a short form, the long name, perhaps a
    // value in angle brackets, and then the label up to a colon. Lines that only carry on a
    // description do not begin this way and are passed over.
    const QRegularExpression entry(QStringLiteral("^  (?:-\\w, )?(--[\\w-]+)(?: <([^>]+)>)? +(\\w[\\w ]*):"),
                                   QRegularExpression::MultilineOption);
    QMap<QString, QString> values;  // each option's value as the list names it
    for (auto m = entry.globalMatch(list); m.hasNext();) {
        const QRegularExpressionMatch e = m.next();
        values[e.captured(1)] = e.captured(2);
        const QString group = e.captured(3);
        // Labels other than these four are let through without a check. A label is noted when it
        // differs from the last one noted, so options of one command that stand in two places
        // would enter it twice, and the comparison below would fail.
        if (group == QLatin1String("Worksheet") || group == QLatin1String("Image") || group == QLatin1String("Dots") ||
            group == QLatin1String("Dots and image"))
            if (groups.isEmpty() || groups.constLast() != group) groups << group;
    }
    EXPECT_EQ(groups, (QStringList{QStringLiteral("Worksheet"), QStringLiteral("Image"), QStringLiteral("Dots"),
                                   QStringLiteral("Dots and image")}));

    int named = 0;
    // In the usage lines an option with a value stands as [--name value. The value is read up to a
    // blank or the closing bracket, and options without a value do not match.
    const QRegularExpression given(QStringLiteral("\\[(--[\\w-]+) ([^\\] ]+)"));
    for (auto m = given.globalMatch(usage); m.hasNext();) {
        const QRegularExpressionMatch g = m.next();
        ASSERT_TRUE(values.contains(g.captured(1))) << g.captured(1).toStdString();
        // What a value is called in the usage line must be what the list calls it, so that a
        // reader can go from one to the other.
        EXPECT_EQ(g.captured(2), values.value(g.captured(1))) << g.captured(1).toStdString();
        ++named;
    }
    // If the layout of the help changed, the pattern might match nothing and the loop would pass
    // without a single comparison. The least number guards against that.
    EXPECT_GE(named, 20);
}

// The gate holds the memory the jobs inside say they take to its budget,
// and lets one job in however much it takes.
TEST(CommandLineMemoryGate, JobsInsideTakeNoMoreThanTheBudgetAndOneAlwaysGetsIn) {
    // With a budget of 100, jobs of 60 go one at a time; of jobs of 30 three fit, as 90 is within
    // the budget and 120 is not. A job of 500 is over the budget and still goes in, alone. Jobs of
    // 0 are held back by nothing but the 8 threads.
    const struct {
        qint64 budget, bytes;
        int most;  // jobs inside at once, at most
    } cases[] = {{100, 60, 1}, {100, 30, 3}, {100, 500, 1}, {100, 0, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        CommandLine::MemoryGate gate(c.budget);
        std::atomic<int> inside{0}, most{0}, done{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < 200; ++i) {
                    // The pass is taken before the count goes up and given back at the end of the
                    // round, after the count has gone down. So inside never counts a thread that
                    // is not in the gate, and most cannot come out too high by accident.
                    const CommandLine::MemoryGate::Pass pass(gate, c.bytes);
                    const int now = ++inside;
                    // Raises most to now unless it is already as high. When another thread has
                    // changed most in between, the exchange fails and puts the new value into
                    // seen, so the test is made again.
                    for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
                    }
                    --inside;
                    ++done;
                }
            });
        for (std::thread& t : threads) t.join();
        // All 8 x 200 rounds came through, so no thread was left waiting at the gate. A thread
        // that was would hang the join above.
        EXPECT_EQ(done.load(), 8 * 200);
        EXPECT_LE(most.load(), c.most);
        EXPECT_GE(most.load(), 1);
    }
    // A job larger than the budget waits for the others to leave, then gets in.
    CommandLine::MemoryGate gate(100);
    // Entered by hand and without a Pass, so that the test itself decides when the 40 are given
    // back.
    gate.Enter(40);
    std::atomic<bool> in{false};
    std::thread big([&] {
        const CommandLine::MemoryGate::Pass pass(gate, 1000);
        in = true;
    });
    // The 40 are still inside at this point, so the flag can be true here only if the gate let the
    // 1000 in beside them.
    EXPECT_FALSE(in.load());
    gate.Leave(40);
    // The join returns once the large job has got in and out again. If Leave did not wake it, the
    // test would stop here.
    big.join();
    EXPECT_TRUE(in.load());
}

// Worksheets and SVG pictures are reckoned by their points: with a budget
// of two large worksheets, twenty 32767-point worksheets never hold more than
// the budget and one job, and so for their SVG pictures.
TEST_F(CommandLineTest, TheMemoryGateReckonsWorksheetsAndSvgPicturesByTheirPoints) {
    // 546 lines of 60 points are 32760 points, just short of the 32767 in the comment above. The
    // next check counts them in a file read back, so the sizes below rest on documents that really
    // are that large.
    QStringList documents;
    for (int d = 0; d < 20; ++d)
        documents << Document(QStringLiteral("big%1.crd").arg(d), AxisTexts{}, SomeLines(546, 60, d));
    ASSERT_EQ(TotalPoints(CoordinateDocument::Read(documents[0]).lines), 32760);
    const struct {
        QStringList args;
        qint64 eachAtLeast;  // what one of them takes alone, measured from outside
    } cases[] = {
        {{QStringLiteral("--export-worksheet"), Path(QStringLiteral("sheets/"))}, 25LL * 1024 * 1024},
        {{QStringLiteral("--export-image"), Path(QStringLiteral("svg/")), QStringLiteral("--format"), QStringLiteral("svg")},
         11LL * 1024 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.first().toStdString());
        const qint64 budget = 2 * c.eachAtLeast;
        // The budget and the watcher belong to the whole program and not to this test or this run,
        // so both are set just before the run and put back right after it.
        CommandLine::MemoryGate::SetBudget(budget);
        std::mutex lock;
        qint64 mostInside = 0, largest = 0, smallest = -1;
        int entered = 0;
        CommandLine::MemoryGate::SetWatcher([&](qint64 bytes, qint64 inside, int) {
            // Jobs enter the gate from several threads, so the watcher may be called by two at
            // once. The lock guards the numbers it gathers.
            const std::lock_guard<std::mutex> hold(lock);
            ++entered;
            mostInside = std::max(mostInside, inside);
            largest = std::max(largest, bytes);
            // -1 means that no job has been seen yet; the first one sets the value, the later ones
            // can only lower it.
            smallest = smallest < 0 ? bytes : std::min(smallest, bytes);
        });
        const Ran r = Cli(c.args + documents);
        // The watcher refers to variables of this round, so it is taken out before they go. This
        // is done ahead of the checks.
        CommandLine::MemoryGate::SetWatcher({});
        CommandLine::MemoryGate::SetBudget(0);
        EXPECT_EQ(r.status, CommandLine::Done) << r.err.constData();
        // One entry for each document, so the memory of a job is reckoned once and as a whole.
        EXPECT_EQ(entered, 20);
        // Each is reckoned at what it takes at least; together no more than
        // the budget and one of them.
        EXPECT_GE(smallest, c.eachAtLeast);
        // The budget may be passed by one job at most. With 25 MB as the least for a worksheet the
        // budget is 50 MB, and the twenty together would need 500 MB or more.
        EXPECT_LE(mostInside, budget + largest);
    }
}

TEST(CommandLineWanted, OptionsAskForTheCommandLineAndAFileOrTheToolkitsOptionsForTheWindow) {
    // The arguments as main gets them and whether the command line should answer them. A plain
    // file name opens the window, and so do the toolkit's own options, with one dash or two. A
    // single "-" is no option either, and after "--" even --help is a file's name. One option of
    // the command line among the toolkit's is enough to tip the answer.
    const struct {
        QByteArrayList args;
        bool wanted;
    } cases[] = {
        {{"dotwise"}, false},
        {{"dotwise", "owl.crd"}, false},
        {{"dotwise", "caf\xe9.crd"}, false},
        {{"dotwise", "-platform", "xcb", "owl.crd"}, false},
        {{"dotwise", "--platform=xcb", "-style", "fusion", "-qwindowgeometry", "800x600"}, false},
        {{"dotwise", "-", "owl.crd"}, false},
        {{"dotwise", "--", "--help"}, false},
        {{"dotwise", "--help"}, true},
        {{"dotwise", "-h"}, true},
        {{"dotwise", "--version"}, true},
        {{"dotwise", "owl.crd", "--export-text", "owl.txt"}, true},
        {{"dotwise", "--dots", "owl.png", "owl.crd"}, true},
        {{"dotwise", "--exprot-text=x", "owl.crd"}, true},  // a mistyped option is answered, not opened as a file
        {{"dotwise", "-platform", "xcb", "--export-text", "x", "owl.crd"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(CommandLine::Wanted(c.args), c.wanted);
    }
}

TEST_F(CommandLineTest, ProgressIsShownOnATerminalOnly) {
    // Six small documents: enough for a count that moves, and few enough for each step of it to be
    // looked for.
    QStringList inputs;
    for (int d = 0; d < 6; ++d) inputs << Document(QStringLiteral("p%1.crd").arg(d), AxisTexts{}, SomeLines(2, 10, d));
    // The runs have an output folder each, so the second is not refused for the files of the
    // first.
    const Ran quiet = Cli(QStringList{QStringLiteral("--export-text"), Path(QStringLiteral("quiet/"))} + inputs);
    EXPECT_EQ(quiet.status, CommandLine::Done);
    EXPECT_TRUE(quiet.err.isEmpty()) << quiet.err.constData();

    // The last argument tells the console that standard error is a terminal. That is the only
    // difference from the run before, apart from the folder.
    const Ran shown = Cli(QStringList{QStringLiteral("--export-text"), Path(QStringLiteral("shown/"))} + inputs, true);
    EXPECT_EQ(shown.status, CommandLine::Done);
    // Each count is written over the last one, then cleared for the closing line.
    for (int n = 1; n < 6; ++n) EXPECT_TRUE(shown.err.contains(QByteArray::number(n) + "/6 files")) << n;
    // A carriage return goes back to the start of the line and the escape sequence clears it to
    // its end. So the last count is gone from the screen before the closing line is written.
    EXPECT_TRUE(shown.err.endsWith("\r\033[K6 text files written to " + QFile::encodeName(Path(QStringLiteral("shown/"))) + "\n"))
        << shown.err.constData();
    // The counts end without a line break, as each is written over by the next. The one break
    // belongs to the closing line.
    EXPECT_EQ(shown.err.count('\n'), 1);
}

}  // namespace
