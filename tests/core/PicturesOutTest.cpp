// The main window's pictures in and out: the picture kept with its document
// (File, "Keep Picture with Document"; Save as and Open), Export, "Save
// Picture as Image...", and File, "Print Preview..." and "Print...", driven
// through the real menus and answered through the scripted prompt.
#include "document/ImageExportFrm.h"
#include "document/PrintOptionsFrm.h"
#include "document/PrintPreviewFrm.h"
#include "document/Worksheet.h"
#include "document/WorksheetFrm.h"
#include "model/GridLayout.h"
#include "picture/SidePicture.h"
#include "platform/GradientButton.h"
#include "platform/PngWriter.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"
#include "support/FailingTarget.h"
#include "support/MainFrmControls.h"
#include "support/MainFrmProbe.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTest>

#include <functional>

namespace {

QImage Photo(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 3) & 255, (y * 5) & 255, 90));
    return img;
}

class PicturesOutTest : public MainWindowTest {
protected:
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // Two lines plotted with the mouse.
    void Plot() {
        PlotLines({{{100, 100}, {200, 150}, {300, 100}}, {{120, 300}, {420, 320}}});
        ASSERT_EQ(w->Document().LineCount(), 2);
    }
    // A picture on the grid, then locked and hidden with the real buttons.
    void PictureOnGrid(const QImage& picture, const QRect& box, bool lock, bool hide) {
        PutPictureOnGrid(*w, picture, box);
        if (lock) QTest::mouseClick(ui.Command3, Qt::LeftButton);
        if (hide) QTest::mouseClick(ui.Command5, Qt::LeftButton);
        ASSERT_EQ(w->Document().BackgroundImage().Locked, lock);
        ASSERT_EQ(w->Document().BackgroundImage().Hidden, hide);
    }
    // File, "Save as..." to name, answering Yes when it asks to overwrite.
    void SaveAs(const QString& path) {
        prompt.QueueFile(path, QFileInfo(path).fileName());
        if (QFile::exists(path.endsWith(QLatin1String(".crd")) ? path : path + QStringLiteral(".crd")))
            prompt.QueueAnswer(MsgAnswer::Yes);
        ui.mnuSave->trigger();
    }
    // File, "Open...": No to saving first when it asks.
    void Open(const QString& path) {
        if (w->Document().Changed()) prompt.QueueAnswer(MsgAnswer::No);
        prompt.QueueFile(path, QFileInfo(path).fileName());
        ui.mnuFileOpen->trigger();
    }
    // File, "Print..." to a PDF file through the print dialog (without
    // printers it prints to a file): the picture as drawn, or the worksheet.
    void PrintToFile(const QString& pdf, bool worksheet = false) {
        prompt.Clear();
        prompt.QueueWindow([&](QDialog& d) {
            auto* file = d.findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(file, nullptr);
            file->setText(pdf);
            auto* choice = d.findChild<PrintOptionsFrm*>();
            ASSERT_NE(choice, nullptr);
            QTest::mouseClick(worksheet ? choice->optWorksheet : choice->optPicture, Qt::LeftButton);
            d.accept();  // the dialog has asked whether to replace a file that is there
        });
        ui.mnuPrint->trigger();
    }
    // The messages other than Open's question about saving first.
    QList<ScriptedPrompt::Record> Told() const {
        QList<ScriptedPrompt::Record> told;
        for (const ScriptedPrompt::Record& r : prompt.Messages())
            if (r.title != QStringLiteral("Save coordinates")) told << r;
        return told;
    }
};

}  // namespace

TEST_F(PicturesOutTest, KeepPictureWithDocumentIsOnByDefaultAndRemembered) {
    settings.SettingsPath = Path("Dotwise.ini");
    MakeWindow();
    ASSERT_NE(ui.mnuKeepPicture, nullptr);
    EXPECT_EQ(ui.mnuKeepPicture->objectName(), QStringLiteral("mnuKeepPicture"));
    EXPECT_TRUE(ui.mnuKeepPicture->isCheckable());
    EXPECT_TRUE(ui.mnuKeepPicture->isChecked());
    EXPECT_TRUE(w->KeepPictureWithDocument());
    ui.mnuKeepPicture->trigger();
    EXPECT_FALSE(w->KeepPictureWithDocument());
    EXPECT_TRUE(FileBytesOf(Path("Dotwise.ini")).contains("KeepWithDocument=0"));
    // The next start keeps the choice.
    MakeWindow();
    EXPECT_FALSE(ui.mnuKeepPicture->isChecked());
    ui.mnuKeepPicture->trigger();
    EXPECT_TRUE(FileBytesOf(Path("Dotwise.ini")).contains("KeepWithDocument=1"));
    MakeWindow();
    EXPECT_TRUE(ui.mnuKeepPicture->isChecked());
}

TEST_F(PicturesOutTest, SaveKeepsThePictureBesideAndOpenBringsItBackInItsState) {
    struct Case {
        const char* what;
        bool lock, hide;
    } cases[] = {{"movable", false, false}, {"locked", true, false}, {"locked and hidden", true, true}};
    const QImage picture = Photo(300, 200);
    const QRect box(60, 40, 240, 160);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir().mkpath(Path(c.what));
        const QString folder = Path(c.what) + QLatin1Char('/');
        const auto at = [&](const char* name) { return folder + QLatin1String(name); };
        MakeWindow();
        Plot();
        PictureOnGrid(picture, box, c.lock, c.hide);
        prompt.Clear();
        SaveAs(at("pic"));
        ASSERT_TRUE(prompt.Messages().isEmpty()) << prompt.Messages().value(0).text.toStdString();
        EXPECT_EQ(w->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Dotwise - pic"));
        EXPECT_FALSE(w->Document().HasUnsavedWork());
        const SidePicture::ReadResult side = SidePicture::Read(at("pic.crd.png"));
        ASSERT_EQ(side.outcome, SidePicture::Outcome::Read);
        EXPECT_EQ(side.state.image, picture);
        EXPECT_EQ(side.state.locked, c.lock);
        EXPECT_EQ(side.state.hidden, c.hide);

        // The document's bytes are those of a save without the picture.
        ui.mnuKeepPicture->trigger();
        SaveAs(at("bare"));
        ui.mnuKeepPicture->trigger();
        EXPECT_FALSE(QFile::exists(at("bare.crd.png")));
        EXPECT_EQ(FileBytesOf(at("pic.crd")), FileBytesOf(at("bare.crd")));

        // A fresh window with another picture on its grid opens the document
        // and its picture replaces that one, in the same place and state.
        MakeWindow();
        PictureOnGrid(Photo(50, 50), QRect(10, 10, 50, 50), true, false);
        prompt.Clear();
        Open(at("pic.crd"));
        EXPECT_TRUE(Told().isEmpty());
        const BackgroundImageData& b = w->Document().BackgroundImage();
        EXPECT_TRUE(b.Loaded);
        EXPECT_EQ(b.Locked, c.lock);
        EXPECT_EQ(b.Hidden, c.hide);
        EXPECT_EQ(b.Box, box);
        EXPECT_EQ(b.BackgroundDC, picture);
        const int border = ui.P1->BorderWidth();
        EXPECT_EQ(ui.P2->geometry(), box.translated(border, border));
        EXPECT_EQ(ui.P2->isVisible(), !c.lock);
        EXPECT_EQ(ui.Command3->text(), c.lock ? QStringLiteral("Unlock") : QStringLiteral("Lock"));
        EXPECT_EQ(ui.Command3->isEnabled(), !c.hide);
        EXPECT_EQ(ui.Command5->text(), c.hide ? QStringLiteral("Show") : QStringLiteral("Hide"));
        EXPECT_EQ(ui.Command5->isEnabled(), c.lock);
        // Under the grid exactly when locked and shown; the lines in Open's blue.
        int same = 0;
        for (int y = 0; y < box.height(); y += 5)
            for (int x = 0; x < box.width(); x += 5)
                same += ui.P1->Image().pixel(box.left() + x, box.top() + y) == ui.P2->Image().pixel(x, y);
        const int tried = ((box.width() + 4) / 5) * ((box.height() + 4) / 5);
        if (c.lock && !c.hide)
            EXPECT_GT(same, tried / 2);
        else
            EXPECT_LT(same, tried / 10);
        EXPECT_EQ(w->Document().LineCount(), 2);
        EXPECT_EQ(ui.P1->Point(150, 125), PackRGB(0, 0, 255));
    }
}

TEST_F(PicturesOutTest, SaveWritesThePictureWhereTheDocumentWasOpenedFrom) {
    MakeWindow();
    Plot();
    PictureOnGrid(Photo(120, 80), QRect(50, 60, 120, 80), false, false);
    SaveAs(Path("pic"));
    const SidePicture::Place first = SidePicture::Read(Path("pic.crd.png")).state.place;
    // Moved and locked: unsaved work, which File, Save writes, picture and all.
    ui.P2->move(ui.P2->pos() + QPoint(40, 30));
    QTest::mouseClick(ui.Command3, Qt::LeftButton);
    EXPECT_TRUE(w->Document().HasUnsavedWork());
    prompt.Clear();
    QAction* save = w->findChild<QAction*>(QStringLiteral("mnuFileSave"));
    ASSERT_NE(save, nullptr);
    save->trigger();
    EXPECT_TRUE(prompt.Records().isEmpty());  // no dialog: the file it came from
    EXPECT_FALSE(w->Document().HasUnsavedWork());
    const SidePicture::ReadResult side = SidePicture::Read(Path("pic.crd.png"));
    ASSERT_EQ(side.outcome, SidePicture::Outcome::Read);
    EXPECT_TRUE(side.state.locked);
    EXPECT_GT(side.state.place.left, first.left);
    EXPECT_LT(side.state.place.top, first.top);
    // With the option off, Save takes the kept picture away.
    ui.mnuKeepPicture->trigger();
    EXPECT_FALSE(w->Document().HasUnsavedWork());  // the picture no longer counts
    save->trigger();
    EXPECT_FALSE(QFile::exists(Path("pic.crd.png")));
    EXPECT_TRUE(QFile::exists(Path("pic.crd")));
}

TEST_F(PicturesOutTest, ThePictureLiesUnderItsLinesInAWindowOfAnotherSize) {
    MakeWindow(QSize(900, 640));
    Plot();
    PictureOnGrid(Photo(200, 100), QRect(100, 100, 200, 100), false, false);
    const SidePicture::Place place =
        *SidePicture::AxisPlace(QRect(100, 100, 200, 100), w->LiveAxis(), ui.P1->OuterSize());
    SaveAs(Path("pic"));
    MakeWindow(QSize(1300, 900));
    Open(Path("pic.crd"));
    const QSize outer = ui.P1->OuterSize();
    ASSERT_NE(outer, QSize());
    EXPECT_EQ(w->Document().BackgroundImage().Box, *SidePicture::PixelPlace(place, w->LiveAxis(), outer));
    // The same axis units: larger in the larger grid.
    EXPECT_GT(w->Document().BackgroundImage().Box.width(), 200);
}

TEST_F(PicturesOutTest, OpenWithoutOrWithADamagedSidePictureKeepsThePictureOnTheGrid) {
    MakeWindow();
    Plot();
    SaveAs(Path("pic"));
    ASSERT_FALSE(QFile::exists(Path("pic.crd.png")));  // no picture to keep
    PictureOnGrid(Photo(80, 60), QRect(30, 30, 80, 60), true, false);
    const BackgroundImageData before = w->Document().BackgroundImage();
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        if (damaged) {
            QFile f(Path("pic.crd.png"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(PngWriter::Encode(Photo(4, 4)));  // a PNG, but not one the program kept
        }
        prompt.Clear();
        Open(Path("pic.crd"));
        EXPECT_EQ(w->Document().LineCount(), 2);
        const BackgroundImageData& b = w->Document().BackgroundImage();
        EXPECT_EQ(b.Box, before.Box);
        EXPECT_EQ(b.Locked, before.Locked);
        EXPECT_EQ(b.BackgroundDC, before.BackgroundDC);
        const QList<ScriptedPrompt::Record> told = Told();
        if (!damaged) {
            EXPECT_TRUE(told.isEmpty());
            continue;
        }
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].title, QStringLiteral("Open"));
        EXPECT_TRUE(told[0].text.contains(Path("pic.crd.png")));
        EXPECT_EQ(told[0].icon, MsgIconExclamation);
    }
}

TEST_F(PicturesOutTest, WithTheOptionOffNoPictureIsKeptAndAnOldOneGoes) {
    MakeWindow();
    Plot();
    PictureOnGrid(Photo(80, 60), QRect(30, 30, 80, 60), false, false);
    SaveAs(Path("pic"));
    ASSERT_TRUE(QFile::exists(Path("pic.crd.png")));
    ui.mnuKeepPicture->trigger();
    SaveAs(Path("pic"));
    EXPECT_TRUE(QFile::exists(Path("pic.crd")));
    EXPECT_FALSE(QFile::exists(Path("pic.crd.png")));
    // A PNG of the user's that has the name is no picture of the program's: it stays.
    const QByteArray own = PngWriter::Encode(Photo(4, 4));
    {
        QFile f(Path("pic.crd.png"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(own);
    }
    SaveAs(Path("pic"));
    EXPECT_EQ(FileBytesOf(Path("pic.crd.png")), own);
}

class FailedSidePictureSave : public PicturesOutTest, public ::testing::WithParamInterface<FailingTargetKind> {};

TEST_P(FailedSidePictureSave, TellsTheUserAndKeepsBothOldFiles) {
    FailingTarget target(GetParam(), QStringLiteral("pic.crd.png"), "old picture",
                         {{QStringLiteral("pic.crd"), "old document"}});
    if (!target.SkipReason().isEmpty()) GTEST_SKIP() << target.SkipReason().toStdString();
    MakeWindow();
    Plot();
    // A picture no full disk takes in.
    QImage noise(300, 200, QImage::Format_RGB32);
    quint32 seed = 3;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    PictureOnGrid(noise, QRect(40, 40, 300, 200), true, false);
    const QString crd = target.Path().chopped(4);
    prompt.Clear();
    prompt.QueueFile(crd, QStringLiteral("pic.crd"));
    prompt.QueueAnswer(MsgAnswer::Yes);  // overwrite the old document
    ui.mnuSave->trigger();
    const QList<ScriptedPrompt::Record> messages = prompt.Messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].title, QStringLiteral("Save as"));
    EXPECT_EQ(messages[1].icon, MsgIcon::Error);
    EXPECT_TRUE(messages[1].text.startsWith(
        QStringLiteral("The background picture could not be saved beside the coordinates as\n") + target.Path()))
        << messages[1].text.toStdString();
    EXPECT_EQ(target.Changes(), "");
    EXPECT_EQ(w->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Dotwise - Untitled"));
    EXPECT_TRUE(w->Document().HasUnsavedWork());
    // The program goes on: a save to a writable place works.
    SaveAs(target.WritablePath(QStringLiteral("elsewhere")));
    EXPECT_TRUE(QFile::exists(target.WritablePath(QStringLiteral("elsewhere.crd.png"))));
}

INSTANTIATE_TEST_SUITE_P(Targets, FailedSidePictureSave, ::testing::ValuesIn(AllFailingTargets),
                         FailingTargetParamName);

class FailedPrintToFile : public PicturesOutTest, public ::testing::WithParamInterface<FailingTargetKind> {};

// A print to a PDF file that cannot be written says so and leaves the file
// that was there as it was: the PDF writer empties the file it is given as
// it starts, which on a full disk left the old pages lost and none printed.
TEST_P(FailedPrintToFile, TellsTheUserAndKeepsTheOldFile) {
    FailingTarget target(GetParam(), QStringLiteral("old.pdf"), "old pages");
    if (!target.SkipReason().isEmpty()) GTEST_SKIP() << target.SkipReason().toStdString();
    MakeWindow();
    Plot();
    PrintToFile(target.Path());
    const QList<ScriptedPrompt::Record> messages = prompt.Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, QStringLiteral("Print"));
    EXPECT_EQ(messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The pages could not be printed:"))) << messages[0].text.toStdString();
    EXPECT_EQ(target.Changes(), "");
    // The program goes on: a print to a writable place replaces the file
    // there, and leaves nothing else beside it.
    const QString elsewhere = target.WritablePath(QStringLiteral("elsewhere.pdf"));
    ASSERT_TRUE(WriteWholeFile(elsewhere, "older pages"));
    const QStringList before = QDir(QFileInfo(elsewhere).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    PrintToFile(elsewhere);
    EXPECT_TRUE(prompt.Messages().isEmpty()) << prompt.Messages().value(0).text.toStdString();
    EXPECT_EQ(PdfPageCount(elsewhere), 1);
    EXPECT_EQ(QDir(QFileInfo(elsewhere).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, FailedPrintToFile, ::testing::ValuesIn(AllFailingTargets),
                         FailingTargetParamName);

TEST_F(PicturesOutTest, SavePictureAsImageAsksHowThenWhereAndWritesIt) {
    MakeWindow();
    Plot();
    PictureOnGrid(Photo(120, 90), QRect(200, 200, 120, 90), true, false);
    QTest::mouseClick(ui.Command6, Qt::LeftButton);  // Redraw Coordinates: the lines in blue
    ASSERT_EQ(MenuCaption(ui.mnuSaveImage), QStringLiteral("Save Picture as Image..."));

    // At the grid's size: the grid surface's very pixels, picture and all.
    prompt.QueueWindow(ClickButton(QStringLiteral("cmdOK")));
    prompt.QueueFile(Path("grid"), QStringLiteral("grid"));
    ui.mnuSaveImage->trigger();
    ASSERT_EQ(prompt.Windows().size(), 1);
    EXPECT_EQ(prompt.Windows()[0].windowName, QStringLiteral("ImageExportFrm"));
    ASSERT_EQ(prompt.FileDialogs().size(), 1);
    EXPECT_EQ(prompt.FileDialogs()[0].dialog.title, QStringLiteral(" Save picture as:"));
    EXPECT_EQ(prompt.FileDialogs()[0].dialog.filters.value(0).pattern, QStringLiteral("*.png"));
    EXPECT_EQ(DecodedPng(FileBytesOf(Path("grid.png"))).convertToFormat(QImage::Format_RGB32), ui.P1->Image());

    // Four times as large, without the numbers.
    prompt.Clear();
    prompt.QueueWindow([](QDialog& d) {
        auto& f = static_cast<ImageExportFrm&>(d);
        f.cboScale->setCurrentIndex(2);
        QTest::mouseClick(f.chkNumbers, Qt::LeftButton);
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    });
    prompt.QueueFile(Path("large.png"), QStringLiteral("large.png"));
    ui.mnuSaveImage->trigger();
    const QImage large = DecodedPng(FileBytesOf(Path("large.png")));
    EXPECT_EQ(large.size(), ui.P1->Image().size() * 4);
    // The plotted segment from (100, 100) to (200, 150) in blue at four times its place.
    EXPECT_EQ(large.pixel(150 * 4 + 2, 125 * 4 + 2), GridLayout::RedrawColor.rgb());
    // The window remembers the choices for the next time.
    prompt.Clear();
    prompt.QueueWindow([](QDialog& d) {
        auto& f = static_cast<ImageExportFrm&>(d);
        EXPECT_EQ(f.cboScale->currentIndex(), 2);
        EXPECT_FALSE(f.chkNumbers->isChecked());
        // SVG this time.
        f.cboFormat->setCurrentIndex(1);
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    });
    prompt.QueueFile(Path("drawing"), QStringLiteral("drawing"));
    ui.mnuSaveImage->trigger();
    EXPECT_EQ(prompt.FileDialogs().value(0).dialog.filters.value(0).pattern, QStringLiteral("*.svg"));
    const QByteArray svg = FileBytesOf(Path("drawing.svg"));
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(svg.count("<circle"), 5);  // one per point

    // Cancelled in the window: no file dialog, no file.
    prompt.Clear();
    prompt.QueueWindow(ClickButton(QStringLiteral("cmdCancel")));
    ui.mnuSaveImage->trigger();
    EXPECT_TRUE(prompt.FileDialogs().isEmpty());
}

// The picture is written as the grid shows the lines: Redraw Coordinates'
// blue for the points it drew, red for a line plotted after it.
TEST_F(PicturesOutTest, SavePictureAsImageKeepsTheColoursTheLinesWereDrawnIn) {
    MakeWindow();
    PlotLine({{100, 100}, {200, 150}, {300, 100}});
    QTest::mouseClick(ui.Command6, Qt::LeftButton);  // Redraw Coordinates
    PlotLine({{120, 300}, {420, 320}});
    // Blue on the first line's segment, red on the second's.
    ASSERT_EQ(ui.P1->Image().pixel(150, 125), GridLayout::RedrawColor.rgb());
    ASSERT_EQ(ui.P1->Image().pixel(270, 310), GridLayout::PlotColor.rgb());
    const struct {
        int scale;  // the scale box's entry: 0 the grid's size, 2 four times
        int times;
    } scales[] = {{0, 1}, {2, 4}};
    for (const auto& s : scales) {
        SCOPED_TRACE(s.times);
        prompt.Clear();
        prompt.QueueWindow([&](QDialog& d) {
            auto& f = static_cast<ImageExportFrm&>(d);
            f.cboFormat->setCurrentIndex(0);
            f.cboScale->setCurrentIndex(s.scale);
            QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        });
        const QString name = QStringLiteral("lines%1.png").arg(s.times);
        prompt.QueueFile(Path(name.toUtf8().constData()), name);
        ui.mnuSaveImage->trigger();
        const QImage png = DecodedPng(FileBytesOf(Path(name.toUtf8().constData()))).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(png.size(), ui.P1->Image().size() * s.times);
        if (s.times == 1) {
            EXPECT_EQ(png, ui.P1->Image());  // the grid surface's very pixels
        }
        const int h = s.times / 2;
        EXPECT_EQ(png.pixel(150 * s.times + h, 125 * s.times + h), GridLayout::RedrawColor.rgb());
        EXPECT_EQ(png.pixel(270 * s.times + h, 310 * s.times + h), GridLayout::PlotColor.rgb());
    }
    // The drawing, with the lines' own colours or without: the second line's
    // circles and segment red (nothing else of the picture is red), the
    // first line's blue.
    for (const bool colours : {false, true}) {
        SCOPED_TRACE(colours);
        prompt.Clear();
        prompt.QueueWindow([&](QDialog& d) {
            auto& f = static_cast<ImageExportFrm&>(d);
            f.cboFormat->setCurrentIndex(1);
            f.chkColours->setChecked(colours);
            QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        });
        const char* name = colours ? "coloured.svg" : "lines.svg";
        prompt.QueueFile(Path(name), QString::fromLatin1(name));
        ui.mnuSaveImage->trigger();
        const QByteArray svg = FileBytesOf(Path(name));
        EXPECT_TRUE(QSvgRenderer(svg).isValid());
        const QByteArray red = GridLayout::PlotColor.name().toLatin1(), blue = GridLayout::RedrawColor.name().toLatin1();
        if (colours) {
            // Every line its group; the second's circles and segment each red.
            const qsizetype second = svg.indexOf("<title>Line 2</title>");
            ASSERT_GT(second, 0);
            EXPECT_TRUE(svg.contains("<g class=\"line\" stroke=\"" + blue + "\""));
            EXPECT_EQ(svg.mid(second).count("stroke=\"" + red + "\""), 3);
            EXPECT_FALSE(svg.left(second).contains(red));
        } else {
            EXPECT_TRUE(svg.contains(red));
        }
    }
}

// The printed picture shows the lines as the grid does: all blue after
// Redraw Coordinates, a line plotted after it red.
TEST_F(PicturesOutTest, PrintKeepsTheColoursTheLinesWereDrawnIn) {
    for (const bool plottedSince : {false, true}) {
        SCOPED_TRACE(plottedSince);
        MakeWindow();
        PlotLine({{100, 100}, {200, 150}, {300, 100}});
        QTest::mouseClick(ui.Command6, Qt::LeftButton);  // Redraw Coordinates
        if (plottedSince) PlotLine({{120, 300}, {420, 320}});
        const QString pdf = Path(plottedSince ? "since.pdf" : "redrawn.pdf");
        PrintToFile(pdf);
        ASSERT_TRUE(prompt.Messages().isEmpty());
        const QString page = Path(plottedSince ? "since" : "redrawn");
        ASSERT_TRUE(RunTool(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), pdf, page}));
        const QImage image(page + QStringLiteral(".png"));
        ASSERT_FALSE(image.isNull());
        // Nothing else on the page is red: the grid lines, the numbers and
        // the first line are blue, the axes black, the circles' insides green.
        int red = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
                if (c.blue() > 200 && c.red() < 80 && c.green() < 80) ++blue;
            }
        EXPECT_GT(blue, 0);
        if (plottedSince)
            EXPECT_GT(red, 20);
        else
            EXPECT_EQ(red, 0);
    }
}

TEST_F(PicturesOutTest, PrintWritesThePictureOrTheWorksheetThroughTheDialog) {
    MakeWindow();
    Plot();
    ASSERT_EQ(ui.mnuPrint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    const auto layout = Worksheet::MakeLayout(w->WorksheetPicture(), WorksheetFrm::ReadChoices(w->Settings().SettingsPath));
    ASSERT_TRUE(layout);
    const int worksheetPages = Worksheet::PageCount(*layout);
    ASSERT_GT(worksheetPages, 1);
    for (const bool worksheet : {false, true}) {
        SCOPED_TRACE(worksheet);
        const QString pdf = Path(worksheet ? "worksheet.pdf" : "picture.pdf");
        PrintToFile(pdf, worksheet);
        EXPECT_TRUE(prompt.Messages().isEmpty()) << prompt.Messages().value(0).text.toStdString();
        ASSERT_EQ(prompt.Windows().size(), 1);
        EXPECT_EQ(prompt.Windows()[0].windowName, QStringLiteral("PrintDialog"));
        // The worksheet with the worksheet dialog's choices as they are kept.
        EXPECT_EQ(PdfPageCount(pdf), worksheet ? worksheetPages : 1);
        // The job is named after the picture never saved, or the worksheet's
        // title.
        const auto info = RunTool(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->contains(worksheet ? "Title:           Mystery picture\n" : "Title:           Untitled\n"))
            << info->constData();
    }
    // The preview shows what the print dialog chose last, each page on its
    // paper, and changes with the choice.
    QList<int> pages;
    QList<bool> landscape;
    prompt.Clear();
    prompt.QueueWindow([&](QDialog& d) {
        auto* preview = qobject_cast<PrintPreviewFrm*>(&d);
        ASSERT_TRUE(preview);
        pages << preview->PageCount();
        for (int i = 0; i < preview->PageCount(); ++i)
            landscape << (preview->PagePaper(i).orientation() == QPageLayout::Landscape);
        QTest::mouseClick(preview->choice->optPicture, Qt::LeftButton);
        pages << preview->PageCount();
        d.reject();
    });
    ui.mnuPrintPreview->trigger();
    EXPECT_EQ(pages, (QList<int>{worksheetPages, 1}));
    QList<bool> want;
    for (int i = 0; i < worksheetPages; ++i)
        want << (Worksheet::PageLayoutOf(*layout, i).orientation() == QPageLayout::Landscape);
    EXPECT_EQ(landscape, want);
    ASSERT_EQ(prompt.Windows().size(), 1);
    EXPECT_EQ(prompt.Windows()[0].windowName, QStringLiteral("PrintPreviewFrm"));
}

TEST_F(PicturesOutTest, MovingLockingOrHidingTheKeptPictureIsWorkToSave) {
    struct Case {
        const char* what;
        bool keep;
        std::function<void(MainFrm&)> change;
    } cases[] = {
        {"lock", true, [](MainFrm& m) { QTest::mouseClick(MainFrmControls(m).Command3, Qt::LeftButton); }},
        {"move", true, [](MainFrm& m) { MainFrmControls(m).P2->move(MainFrmControls(m).P2->pos() + QPoint(15, 5)); }},
        {"size", true, [](MainFrm& m) { MainFrmControls(m).P2->resize(MainFrmControls(m).P2->size() + QSize(20, 10)); }},
        {"hide", true,
         [](MainFrm& m) {
             QTest::mouseClick(MainFrmControls(m).Command3, Qt::LeftButton);
             m.Document().MarkSaved();  // (as after a save: only the hide is new)
             QTest::mouseClick(MainFrmControls(m).Command5, Qt::LeftButton);
         }},
        {"lock, not kept", false, [](MainFrm& m) { QTest::mouseClick(MainFrmControls(m).Command3, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeWindow();
        if (!c.keep) ui.mnuKeepPicture->trigger();
        Plot();
        PutPictureOnGrid(*w, Photo(80, 60), QRect(30, 30, 80, 60));
        w->Document().MarkSaved();
        c.change(*w);
        EXPECT_EQ(w->Document().HasUnsavedWork(), c.keep);
    }
    // Open putting a kept picture back is no change of its own.
    MakeWindow();
    Plot();
    PutPictureOnGrid(*w, Photo(80, 60), QRect(30, 30, 80, 60));
    QTest::mouseClick(ui.Command3, Qt::LeftButton);
    SaveAs(Path("pic"));
    MakeWindow();
    Open(Path("pic.crd"));
    ASSERT_TRUE(w->Document().BackgroundImage().Locked);
    EXPECT_FALSE(w->Document().HasUnsavedWork());
}
