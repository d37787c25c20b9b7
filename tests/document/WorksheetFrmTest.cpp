// The worksheet dialog: its controls show and hand back the choices, OK needs
// a page, the preview follows every change, and the choices are remembered in
// the settings file under a section of their own.
#include "store/IniFile.h"
#include "document/WorksheetFrm.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Eight points for the outline, the last one on the first, and four for the door: the twelve
// points in two lines that the difficulty text reports further down.
Worksheet::Picture House() {
    Worksheet::Picture p;
    p.name = QStringLiteral("house.crd");
    Line outline;
    // The first entry is spelled out as a std::pair because the list takes its type from it; the
    // plain braces after it have none of their own.
    for (auto [x, y] : {std::pair{-17, -25}, {-17, 2}, {-21, 2}, {0, 20}, {21, 2}, {17, 2}, {17, -25}, {-17, -25}})
        outline.AddPoint(0, 0, float(x), float(y));
    p.lines.push_back(outline);
    Line door;
    for (auto [x, y] : {std::pair{-4, -25}, {-4, -9}, {4, -9}, {4, -25}}) door.AddPoint(0, 0, float(x), float(y));
    p.lines.push_back(door);
    return p;
}

// Waits until the preview shows the current choices.
bool WaitForPreview(WorksheetFrm& f) {
    // qWait keeps the event loop running, which a plain sleep would not, so the dialog can go on
    // working on its preview. After twenty seconds the wait gives up, and the state is asked once
    // more for the result.
    QElapsedTimer t;
    t.start();
    while (!f.PreviewUpToDate() && t.elapsed() < 20000) QTest::qWait(5);
    return f.PreviewUpToDate();
}

}  // namespace

// The choices go in through the constructor and must come out of Chosen() equal before a control
// is touched. Most of them differ from the defaults, so a control that was never filled from its
// choice would be noticed.
TEST(WorksheetFrm, ShowsTheChoicesItIsGivenAndHandsBackWhatTheControlsSay) {
    Worksheet::Choices c;
    c.title = QStringLiteral("Plot the owl");
    c.paper = Worksheet::Paper::Letter;
    c.grid = Worksheet::GridChoice::Axis;
    c.level = 20;
    c.puzzle = false;
    c.ticks = true;
    c.notation = Worksheet::Notation::French;
    c.colouring = c.puzzleColours = true;
    c.keyInColour = false;
    WorksheetFrm f(House(), c);
    EXPECT_EQ(f.objectName(), "WorksheetFrm");
    for (const char* name : {"txtTitle", "cboPaper", "cboGrid", "cboLevel", "cboNotation", "chkWorksheet", "chkKey",
                             "chkPuzzle", "chkPuzzleKey", "chkTicks", "chkColouring", "chkNamesOnSheet",
                             "chkKeyInColour", "chkPuzzleColours", "picPreview", "cmdOK", "cmdCancel"})
        EXPECT_NE(f.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(f.txtTitle->text(), "Plot the owl");
    EXPECT_EQ(f.Chosen(), c);

    // The levels on offer, in order.
    QStringList levels;
    for (int i = 0; i < f.cboLevel->count(); ++i) levels << f.cboLevel->itemText(i);
    // The place in this list is not the level's number: "As drawn" stands at index 1 and carries
    // 0, which is why choosing index 1 further down gives level 0.
    EXPECT_EQ(levels, (QStringList{"One page", "As drawn", "First quadrant, 0 to 10", "First quadrant, 0 to 15",
                                   "First quadrant, 0 to 20", "First quadrant, 0 to 25"}));

    // The notations, each with its example.
    QStringList notations;
    for (int i = 0; i < f.cboNotation->count(); ++i) notations << f.cboNotation->itemText(i);
    EXPECT_EQ(notations, (QStringList{"The language's: (2.5, 1.5)", "English: (2.5, 1.5)", "German: (2,5 | 1,5)",
                                      "French: (2,5 ; 1,5)"}));

    f.txtTitle->setText(QStringLiteral("  Spaces around  "));
    // The entries carry the enum's value as an int, so it is converted before the look-up.
    f.cboNotation->setCurrentIndex(f.cboNotation->findData(int(Worksheet::Notation::German)));
    f.cboPaper->setCurrentIndex(f.cboPaper->findData(int(Worksheet::Paper::A4)));
    f.cboGrid->setCurrentIndex(0);
    f.cboLevel->setCurrentIndex(1);
    f.chkKey->setChecked(false);
    f.chkTicks->setChecked(false);
    const Worksheet::Choices got = f.Chosen();
    // Blanks around the title are cut off when the choices are read; those between the words stay.
    EXPECT_EQ(got.title, "Spaces around");
    EXPECT_EQ(got.paper, Worksheet::Paper::A4);
    EXPECT_EQ(got.grid, Worksheet::GridChoice::Fit);
    EXPECT_EQ(got.level, 0);
    EXPECT_EQ(got.notation, Worksheet::Notation::German);
    // The puzzle was off in the choices given and its key was on; neither box was touched, so both
    // must come back as they were.
    EXPECT_TRUE(got.worksheet && !got.key && !got.puzzle && got.puzzleKey && !got.ticks);
    EXPECT_TRUE(got.colouring && !got.namesOnSheet && !got.keyInColour && got.puzzleColours);
    // Each colour choice is offered while its pages are.
    EXPECT_TRUE(f.chkNamesOnSheet->isEnabled());
    // The answer key was unticked above, so its colour box is greyed. Chosen() has just been read
    // with the puzzle's colours still ticked.
    EXPECT_FALSE(f.chkKeyInColour->isEnabled());
    f.chkPuzzleKey->setChecked(false);
    // With the puzzle off from the start, clearing its key leaves no puzzle page for the colour
    // words to stand on.
    EXPECT_FALSE(f.chkPuzzleColours->isEnabled());
    f.chkKey->setChecked(true);
    EXPECT_TRUE(f.chkKeyInColour->isEnabled());
    // The result is not checked here; the wait gives the preview started by these changes time to
    // finish before the dialog is destroyed.
    WaitForPreview(f);
}

TEST(WorksheetFrm, OkNeedsAPageAndTickBoxesNeedTheWorksheet) {
    WorksheetFrm f(House(), Worksheet::Choices{});
    EXPECT_TRUE(f.cmdOK->isEnabled());
    // Three of the four pages go and the puzzle's key alone remains, which is still enough for OK.
    // The tick boxes belong to the worksheet and go with it.
    for (QCheckBox* c : {f.chkWorksheet, f.chkKey, f.chkPuzzle}) c->setChecked(false);
    EXPECT_TRUE(f.cmdOK->isEnabled());
    EXPECT_FALSE(f.chkTicks->isEnabled());
    f.chkPuzzleKey->setChecked(false);
    EXPECT_FALSE(f.cmdOK->isEnabled());
    f.chkWorksheet->setChecked(true);
    EXPECT_TRUE(f.cmdOK->isEnabled());
    EXPECT_TRUE(f.chkTicks->isEnabled());
    WaitForPreview(f);
}

TEST(WorksheetFrm, ThePreviewShowsPageOneAndFollowsEveryChange) {
    WorksheetFrm f(House(), Worksheet::Choices{});
    f.show();
    // An assertion and not an expectation, since the checks after it read the image and page count
    // of a finished preview.
    ASSERT_TRUE(WaitForPreview(f));
    // The first choice, One page: the house on the default axis is fitted to
    // -10..10, one portrait page, and the preview says so.
    EXPECT_EQ(f.cboLevel->currentData().toInt(), Worksheet::OnePage);
    const QImage page = f.PreviewImage();
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(page.width(), page.height());
    // The image is page one, but the count is for the whole document: worksheet, key, puzzle and
    // puzzle key, one page each.
    EXPECT_EQ(f.PreviewPages(), 4);
    EXPECT_EQ(f.lblPages->text(),
              "4 pages\nFitted to -10 to 10 so that it fits one page; choose As drawn for the full grid.");
    // How hard and how long, as the keys say it.
    EXPECT_TRUE(f.lblDifficulty->text().contains(QStringLiteral("12 points in 2 lines, all four quadrants, no decimals, smallest gap "))) << f.lblDifficulty->text().toStdString();
    EXPECT_TRUE(f.lblDifficulty->text().contains(QStringLiteral("minutes"))) << f.lblDifficulty->text().toStdString();
    SaveShot(&f, QStringLiteral("WorksheetFrm"));

    // As drawn it needs landscape tiles: seven pages.
    f.cboLevel->setCurrentIndex(f.cboLevel->findData(0));
    ASSERT_TRUE(WaitForPreview(f));
    const QImage first = f.PreviewImage();
    EXPECT_GT(first.width(), first.height());
    EXPECT_EQ(f.PreviewPages(), 7);
    EXPECT_EQ(f.lblPages->text(), "7 pages\nThe grid is in 2 parts. One page or a first-quadrant level fits it on one page.");

    // The first-quadrant level fits one portrait page with its rows.
    QSignalSpy shown(&f, &WorksheetFrm::PreviewShown);
    f.cboLevel->setCurrentIndex(f.cboLevel->findData(15));
    ASSERT_TRUE(WaitForPreview(f));
    EXPECT_GE(shown.count(), 1);
    const QImage level = f.PreviewImage();
    EXPECT_LT(level.width(), level.height());
    EXPECT_EQ(f.PreviewPages(), 4);
    SaveShot(&f, QStringLiteral("WorksheetFrm_level15"));

    // Several changes at once end with the preview of the last.
    f.chkWorksheet->setChecked(false);
    f.chkKey->setChecked(false);
    f.chkPuzzleKey->setChecked(false);
    ASSERT_TRUE(WaitForPreview(f));
    EXPECT_EQ(f.PreviewPages(), 1);
    EXPECT_EQ(f.lblPages->text(), "1 page");
    EXPECT_NE(f.PreviewImage(), level);

    // No page: no preview, and a reason instead.
    f.chkPuzzle->setChecked(false);
    // Having nothing to show counts as up to date too, so the wait ends normally; the image is
    // then null and the preview's label carries the text.
    ASSERT_TRUE(WaitForPreview(f));
    EXPECT_TRUE(f.PreviewImage().isNull());
    EXPECT_FALSE(f.picPreview->text().isEmpty());
}

TEST(WorksheetFrm, TheChoicesAreRememberedInASectionOfTheirOwn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Dotwise.ini"));
    IniFile::ClearCache();
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The last line has no line end, so the section added later must start a line of its own
        // without running into "PointTolerance=2".
        f.write("\r\n[Settings]\r\nPointTolerance=2");
    }
    // Nothing stored: the defaults.
    const Worksheet::Choices defaults = WorksheetFrm::ReadChoices(ini);
    EXPECT_EQ(defaults.title, "Mystery picture");
    EXPECT_EQ(defaults.paper, Worksheet::Paper::Locale);
    EXPECT_EQ(defaults.grid, Worksheet::GridChoice::Fit);
    EXPECT_EQ(defaults.level, Worksheet::OnePage);
    EXPECT_TRUE(defaults.worksheet && defaults.key && defaults.puzzle && defaults.puzzleKey);
    EXPECT_FALSE(defaults.ticks);
    EXPECT_EQ(defaults.checkpoints, 0);
    EXPECT_FALSE(defaults.colouring || defaults.namesOnSheet || defaults.puzzleColours);
    EXPECT_TRUE(defaults.keyInColour);
    EXPECT_EQ(defaults.notation, Worksheet::Notation::Language);

    // Titles that could be damaged on the way through the file: letters outside ASCII, a character
    // beyond 16 bits, a percent sign, an empty title, and the signs an INI file uses itself.
    const QString titles[] = {QStringLiteral("Owls at night"), QStringLiteral("Caf\u00e9 \u2192 \U0001F989 100%"),
                              QStringLiteral(""), QStringLiteral("a=b; [c] \"d\"")};
    const Worksheet::Notation notations[] = {Worksheet::Notation::German, Worksheet::Notation::French,
                                             Worksheet::Notation::English, Worksheet::Notation::Language};
    // The three lists are walked together, one entry of each per round. The last round writes 0
    // and Language, the same as the defaults, over other stored values, so leaving defaults
    // unwritten would let the old ones show through.
    const int everyNth[] = {1, 10, Worksheet::MaxCheckpoints, 0};
    for (int i = 0; i < 4; ++i) {
        const QString& title = titles[i];
        Worksheet::Choices c;
        c.notation = notations[i];
        c.title = title;
        c.paper = Worksheet::Paper::Letter;
        c.grid = Worksheet::GridChoice::Axis;
        c.level = 25;
        c.key = false;
        c.ticks = true;
        c.checkpoints = everyNth[i];
        c.colouring = c.namesOnSheet = c.puzzleColours = true;
        c.keyInColour = false;
        ASSERT_TRUE(WorksheetFrm::WriteChoices(ini, c));
        EXPECT_EQ(WorksheetFrm::ReadChoices(ini), c) << title.toStdString();
    }
    // The file keeps its settings and reads as words.
    const QByteArray bytes = WholeFile(ini);
    EXPECT_TRUE(bytes.contains("[Settings]\r\nPointTolerance=2"));
    EXPECT_TRUE(bytes.contains("[Worksheet]\r\n"));
    // These are the values of the last round. Pages lists the parts that are on, so "key" is
    // missing because it was switched off.
    for (const char* line : {"Paper=letter", "Grid=axis", "Level=25", "Pages=worksheet,puzzle,puzzle-key", "Ticks=1", "Checkpoints=0",
                             "Notation=language", "Colouring=1", "NamesOnSheet=1", "KeyInColour=0", "PuzzleColours=1"})
        EXPECT_TRUE(bytes.contains(line)) << line;

    // Values the program does not know fall back to the defaults, one by one.
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each entry but Grid and Title has a value the reader does not accept. Level=12 is a
        // number but not a level on offer, and "yes", "no" and "2" do not count as switches.
        f.write("\r\n[Worksheet]\r\nPaper=a3\r\nGrid=fit\r\nLevel=12\r\nPages=worksheet,nothing\r\nTicks=yes\r\nTitle=%ZZ\r\nNotation=it"
                "\r\nKeyInColour=no\r\nColouring=2\r\nCheckpoints=-3");
    }
    // The file was rewritten without IniFile, so its cache must go or the old choices could be
    // read again.
    IniFile::ClearCache();
    const Worksheet::Choices odd = WorksheetFrm::ReadChoices(ini);
    EXPECT_EQ(odd.paper, Worksheet::Paper::Locale);
    EXPECT_EQ(odd.grid, Worksheet::GridChoice::Fit);
    EXPECT_EQ(odd.level, Worksheet::OnePage);
    // One unknown word spoils the whole list of pages: taking "worksheet" from it alone would have
    // left the other three off.
    EXPECT_TRUE(odd.worksheet && odd.key && odd.puzzle && odd.puzzleKey);
    EXPECT_FALSE(odd.ticks);
    EXPECT_EQ(odd.checkpoints, 0);
    // The default here is on, so "no" leaves the key in colour; for Ticks and Colouring the
    // default is off.
    EXPECT_TRUE(odd.keyInColour);
    EXPECT_FALSE(odd.colouring);
    // "%ZZ" is not a valid percent code, and the title keeps it as it stands instead of falling
    // back to the default.
    EXPECT_EQ(odd.title, "%ZZ");
    EXPECT_EQ(odd.notation, Worksheet::Notation::Language);
}
