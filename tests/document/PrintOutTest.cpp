// Printing: the picture fitted to the page, or the worksheet's pages, to a
// PDF file through the printer, and the print dialog and the print preview
// answered through Prompt with the choice among their options.
#include "document/PrintOut.h"

#include "document/PrintOptionsFrm.h"
#include "document/PrintPreviewFrm.h"
#include "model/GridLayout.h"
#include "platform/Prompt.h"
#include "support/FailingTarget.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// A page of a PDF drawn in colour at 50 dots per inch.
QImage Page(const QString& pdf, int page, const QString& stem) {
    if (!RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
                                           QString::number(page), QStringLiteral("-l"), QString::number(page),
                                           QStringLiteral("-singlefile"), pdf, stem}))
        return {};
    return QImage(stem + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

class PrintOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* tool : {"pdfinfo", "pdftoppm"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                << tool << " (poppler-utils) is needed; scripts/setup.sh installs it";
        Line a;
        a.AddPoint(100, 100, -34.5f, 30);
        a.AddPoint(400, 300, 25, -20);
        a.AddPoint(450, 100, 35, 30);
        lines.push_back(a);
        for (int k = 0; k < 30; ++k) {
            Line b;
            for (int j = 0; j < 12; ++j) b.AddPoint(30 + 15 * j, 40 + 12 * k, float(j), float(k));
            lines.push_back(b);
        }
        scene.size = QSize(540, 440);
        scene.outerSize = QSize(544, 444);
        scene.lines = &lines;
        scene.pointColour = GridLayout::RedrawColor;
        sheet.name = QStringLiteral("pic");
        sheet.lines = lines;
        // All four pages, on A4.
        choices.paper = Worksheet::Paper::A4;
    }

    // A printer that writes a PDF file.
    QString ToFile(QPrinter& printer, const char* name) {
        const QString path = dir.filePath(QLatin1String(name));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return path;
    }

    int WorksheetPages() {
        QString error;
        const QByteArray pdf = Worksheet::PdfBytes(sheet, choices, &error);
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) return -1;
        f.close();
        return PdfPageCount(path);
    }

    QTemporaryDir dir;
    LineList lines = EmptyLines();
    ImageExport::Scene scene;
    Worksheet::Picture sheet;
    Worksheet::Choices choices;
};

}  // namespace

TEST_F(PrintOutTest, ThePictureFillsOnePageAndTheWorksheetItsPages) {
    QPrinter printer(QPrinter::HighResolution);
    const QString picture = ToFile(printer, "picture.pdf");
    PrintOut::SuitOrientation(printer, scene.size);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QString error;
    ASSERT_TRUE(PrintOut::PrintPicture(printer, scene, {}, &error)) << error.toStdString();
    EXPECT_EQ(PdfPageCount(picture), 1);
    // The grid and the blue lines are on the page, fitted between its margins.
    const QImage page = Page(picture, 1, dir.filePath(QStringLiteral("p1")));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    int blue = 0, left = page.width(), right = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            if (qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80) ++blue;
            if (qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60) left = std::min(left, x), right = std::max(right, x);
        }
    EXPECT_GT(blue, 200);
    EXPECT_GT(left, 5);                      // within the margins
    EXPECT_LT(right, page.width() - 5);
    EXPECT_GT(right - left, page.width() / 3);  // and large on the page
    EXPECT_EQ(page.pixel(2, 2), qRgb(255, 255, 255));  // on the paper's white

    // The worksheet on the same printer: as many pages as its PDF, and the
    // printer keeps its own settings for the next print.
    const int expected = WorksheetPages();
    ASSERT_GE(expected, 4);
    const QString worksheet = ToFile(printer, "worksheet.pdf");
    const int resolution = printer.resolution();
    ASSERT_TRUE(PrintOut::PrintWorksheet(printer, sheet, choices, &error)) << error.toStdString();
    EXPECT_EQ(PdfPageCount(worksheet), expected);
    EXPECT_EQ(printer.resolution(), resolution);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_GT(printer.pageLayout().margins().left(), 0);

    QPrinter empty;
    ToFile(empty, "empty.pdf");
    ImageExport::Scene none;
    EXPECT_FALSE(PrintOut::PrintPicture(empty, none, {}, &error));
}

TEST_F(PrintOutTest, ThePrintDialogOffersTheChoiceAndPrintsToAFile) {
    struct Case {
        PrintOut::Contents initial;
        bool pickWorksheet;
        bool accept;
    } cases[] = {
        {PrintOut::Contents::Picture, false, true},
        {PrintOut::Contents::Picture, true, true},
        {PrintOut::Contents::Worksheet, false, true},
        {PrintOut::Contents::Picture, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.initial) << c.pickWorksheet << c.accept);
        ScriptedPrompt prompt;
        QPrinter printer(QPrinter::HighResolution);
        const QString path = ToFile(printer, c.accept ? "chosen.pdf" : "cancelled.pdf");
        QFile::remove(path);
        bool sawChoice = false;
        prompt.QueueWindow([&](QDialog& dialog) {
            auto* choice = dialog.findChild<PrintOptionsFrm*>();
            ASSERT_TRUE(choice);
            sawChoice = true;
            EXPECT_EQ(choice->Contents(), c.initial);
            if (c.pickWorksheet) QTest::mouseClick(choice->optWorksheet, Qt::LeftButton);
            if (c.accept)
                dialog.accept();
            else
                dialog.reject();
        });
        const std::optional<PrintOut::Contents> chosen = PrintOut::AskToPrint(nullptr, printer, c.initial);
        EXPECT_TRUE(sawChoice);
        ASSERT_EQ(prompt.Windows().size(), 1);
        EXPECT_EQ(prompt.Windows()[0].windowName, QStringLiteral("PrintDialog"));
        if (!c.accept) {
            EXPECT_FALSE(chosen);
            continue;
        }
        ASSERT_TRUE(chosen);
        const bool worksheet = c.pickWorksheet || c.initial == PrintOut::Contents::Worksheet;
        EXPECT_EQ(*chosen, worksheet ? PrintOut::Contents::Worksheet : PrintOut::Contents::Picture);
        // The dialog left the printer printing to the file.
        EXPECT_EQ(printer.outputFileName(), path);
        QString error;
        ASSERT_TRUE(worksheet ? PrintOut::PrintWorksheet(printer, sheet, choices, &error)
                              : PrintOut::PrintPicture(printer, scene, {}, &error));
        EXPECT_EQ(PdfPageCount(path), worksheet ? WorksheetPages() : 1);
    }
}

namespace {

// The size of each page of a PDF in points, as pdfinfo reads it.
QList<QSizeF> PdfPageSizes(const QString& pdf) {
    const auto out = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QStringLiteral("100000"), pdf});
    QList<QSizeF> sizes;
    if (!out) return sizes;
    for (const QByteArray& line : out->split('\n')) {
        // "Page    3 size:  842 x 595 pts (A4)"
        if (!line.startsWith("Page ") || !line.contains(" size: ")) continue;
        const QList<QByteArray> words = line.mid(line.indexOf(" size: ") + 7).simplified().split(' ');
        if (words.size() >= 3) sizes << QSizeF(words[0].toDouble(), words[2].toDouble());
    }
    return sizes;
}

// The PDF's title, as pdfinfo reads it.
QString PdfTitle(const QString& pdf) {
    const auto out = RunTool(QStringLiteral("pdfinfo"), {pdf});
    if (!out) return {};
    for (const QByteArray& line : out->split('\n'))
        if (line.startsWith("Title:")) return QString::fromUtf8(line.mid(6).trimmed());
    return {};
}

// A page of a PDF drawn at exactly `size` pixels.
QImage PageAtSize(const QString& pdf, int page, QSize size, const QString& stem) {
    if (!RunTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                  QStringLiteral("-scale-to-x"), QString::number(size.width()), QStringLiteral("-scale-to-y"),
                  QString::number(size.height()), QStringLiteral("-singlefile"), pdf, stem}))
        return {};
    return QImage(stem + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

// Where a page has ink (any pixel darker than the paper's near-white), in
// bands across and down it: for each of 80 rows and 80 columns of the page,
// whether it holds ink. The two renderers draw hairlines with other weights
// and smoothing, but ink stands in the same bands: a grid that stops part
// way, a missing row of points or a page laid out the other way up does not.
struct Ink {
    std::vector<bool> rows, columns;
    QRect box;
};

Ink InkOf(const QImage& image) {
    constexpr int bands = 80;
    Ink ink{std::vector<bool>(bands), std::vector<bool>(bands), QRect()};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250) {
                ink.rows[std::size_t(y * bands / image.height())] = true;
                ink.columns[std::size_t(x * bands / image.width())] = true;
                ink.box |= QRect(x, y, 1, 1);
            }
    return ink;
}

// The bands where one has ink and the other none.
int InkMismatch(const Ink& a, const Ink& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.rows.size(); ++i) n += (a.rows[i] != b.rows[i]) + (a.columns[i] != b.columns[i]);
    return n;
}

// A picture drawn over most of the -50..50 grid: its worksheet grid turns
// to landscape and comes in parts, and its rows fill pages of their own.
Worksheet::Picture WideSheet() {
    Worksheet::Picture sheet;
    sheet.name = QStringLiteral("wide");
    for (int k = 0; k < 12; ++k) {
        Line line;
        for (int j = 0; j < 16; ++j) line.AddPoint(0, 0, float(-46 + 6 * j), float(-45 + 8 * k + (j % 3)));
        sheet.lines.push_back(line);
    }
    return sheet;
}

}  // namespace

// The preview shows the pages of the choice under them, and the pages
// change with it.
TEST_F(PrintOutTest, ThePreviewShowsThePagesOfTheChoice) {
    QPrinter printer(QPrinter::HighResolution);
    PrintOut::SuitOrientation(printer, scene.size);
    const int worksheetPages = WorksheetPages();
    PrintPreviewFrm preview(PrintOut::Contents::Picture, [&](PrintOut::Contents what) {
        return what == PrintOut::Contents::Worksheet ? PrintOut::WorksheetPages(sheet, choices)
                                                     : PrintOut::PicturePages(printer.pageLayout(), scene, {});
    });
    preview.show();
    EXPECT_TRUE(preview.choice->isVisibleTo(&preview));
    EXPECT_TRUE(preview.cmdPrint->isEnabled());
    QList<int> counts;
    counts << preview.PageCount();
    QTest::mouseClick(preview.choice->optWorksheet, Qt::LeftButton);
    counts << preview.PageCount();
    QTest::mouseClick(preview.choice->optPicture, Qt::LeftButton);
    counts << preview.PageCount();
    EXPECT_EQ(counts, (QList<int>{1, worksheetPages, 1}));

    // The picture's page: the printer's paper, landscape for the wide grid,
    // the grid and the blue lines inside its margins.
    const QImage page = preview.PageImage(0);
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
    EXPECT_NEAR(page.width(), paper.width() * PrintPreviewFrm::PixelsPerPoint, 1);
    EXPECT_NEAR(page.height(), paper.height() * PrintPreviewFrm::PixelsPerPoint, 1);
    EXPECT_GT(page.width(), page.height());
    int blue = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            if (qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80) ++blue;
        }
    EXPECT_GT(blue, 100);
    EXPECT_EQ(page.pixel(page.width() / 2, 4), qRgb(255, 255, 255));  // the margin

    // Nothing to print: no page, and no Print.
    sheet.lines = EmptyLines();
    QTest::mouseClick(preview.choice->optWorksheet, Qt::LeftButton);
    EXPECT_EQ(preview.PageCount(), 0);
    EXPECT_FALSE(preview.cmdPrint->isEnabled());
}

// Each page of the worksheet in the preview is the worksheet PDF's page:
// its size and the way up it goes, and what is on it (the grid's parts, the
// rows of points with their STOP cues), as pdftoppm draws the PDF.
TEST_F(PrintOutTest, ThePreviewsWorksheetPagesAreThoseOfTheWorksheetPdf) {
    sheet = WideSheet();
    choices.level = 0;  // as drawn: the grid in parts on landscape pages
    QString error;
    const QByteArray pdf = Worksheet::PdfBytes(sheet, choices, &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const QString path = dir.filePath(QStringLiteral("wide.pdf"));
    ASSERT_TRUE(WriteWholeFile(path, pdf));
    const QList<QSizeF> sizes = PdfPageSizes(path);
    ASSERT_GE(sizes.size(), 6);
    const auto landscape = [](QSizeF s) { return s.width() > s.height(); };
    // Both ways up among the pages: the grid's parts in landscape, the rows
    // and the puzzle upright.
    EXPECT_TRUE(std::any_of(sizes.begin(), sizes.end(), landscape));
    EXPECT_FALSE(std::all_of(sizes.begin(), sizes.end(), landscape));

    QPrinter printer(QPrinter::HighResolution);
    PrintOut::SuitOrientation(printer, QSize(540, 440));  // the printer's own page: landscape
    PrintPreviewFrm preview(PrintOut::Contents::Worksheet, [&](PrintOut::Contents what) {
        return what == PrintOut::Contents::Worksheet ? PrintOut::WorksheetPages(sheet, choices)
                                                     : PrintOut::PicturePages(printer.pageLayout(), scene, {});
    });
    preview.show();
    ASSERT_EQ(preview.PageCount(), sizes.size());
    for (int i = 0; i < preview.PageCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "page " << i + 1);
        const QImage shown = preview.PageImage(i);
        EXPECT_NEAR(shown.width(), sizes[i].width() * PrintPreviewFrm::PixelsPerPoint, 1);
        EXPECT_NEAR(shown.height(), sizes[i].height() * PrintPreviewFrm::PixelsPerPoint, 1);
        EXPECT_EQ(landscape(preview.PagePaper(i).fullRect(QPageLayout::Point).size()), landscape(sizes[i]));
        const QImage drawn = PageAtSize(path, i + 1, shown.size(), dir.filePath(QStringLiteral("wide-%1").arg(i)));
        ASSERT_EQ(drawn.size(), shown.size());
        const Ink want = InkOf(drawn), got = InkOf(shown);
        EXPECT_LE(InkMismatch(got, want), 3);
        // The ink reaches as far on every side, to a pixel or two.
        EXPECT_NEAR(got.box.left(), want.box.left(), 2);
        EXPECT_NEAR(got.box.top(), want.box.top(), 2);
        EXPECT_NEAR(got.box.right(), want.box.right(), 2);
        EXPECT_NEAR(got.box.bottom(), want.box.bottom(), 2);
        // And it is a page with something on it.
        EXPECT_GT(want.box.width(), shown.width() / 2);
    }
}

// The job carries the picture's name, or the worksheet's title, into the
// print dialog's file and the PDF it writes.
TEST_F(PrintOutTest, ThePrintJobIsNamedAfterThePictureOrTheWorksheet) {
    const struct {
        PrintOut::Contents contents;
        const char* fileTitle;
        const char* title;
        const char* name;
    } cases[] = {
        {PrintOut::Contents::Picture, "boat.crd", "Plot the owl", "boat"},
        {PrintOut::Contents::Picture, "Untitled", "Plot the owl", "Untitled"},
        {PrintOut::Contents::Worksheet, "boat.crd", "  Plot the owl ", "Plot the owl"},
        {PrintOut::Contents::Worksheet, "boat.crd", "", "Mystery picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Worksheet::Choices named = choices;
        named.title = QString::fromLatin1(c.title);
        EXPECT_EQ(PrintOut::JobName(c.contents, QString::fromLatin1(c.fileTitle), named), QString::fromLatin1(c.name));

        // Through the print dialog, which starts at the other choice: the
        // job is named after the one chosen, and the PDF carries its name.
        ScriptedPrompt prompt;
        QPrinter printer(QPrinter::HighResolution);
        const QString path = ToFile(printer, "named.pdf");
        QString askedName;
        prompt.QueueWindow([&](QDialog& dialog) {
            askedName = printer.docName();
            auto* choice = dialog.findChild<PrintOptionsFrm*>();
            ASSERT_TRUE(choice);
            QTest::mouseClick(c.contents == PrintOut::Contents::Worksheet ? choice->optWorksheet : choice->optPicture,
                              Qt::LeftButton);
            dialog.accept();
        });
        const PrintOut::Contents other = c.contents == PrintOut::Contents::Worksheet ? PrintOut::Contents::Picture
                                                                                      : PrintOut::Contents::Worksheet;
        const auto name = [&](PrintOut::Contents what) {
            return PrintOut::JobName(what, QString::fromLatin1(c.fileTitle), named);
        };
        ASSERT_EQ(PrintOut::AskToPrint(nullptr, printer, other, name), c.contents);
        EXPECT_EQ(askedName, name(other));
        EXPECT_EQ(printer.docName(), QString::fromLatin1(c.name));
        QString error;
        ASSERT_TRUE(PrintOut::PrintPicture(printer, scene, {}, &error)) << error.toStdString();
        EXPECT_EQ(PdfTitle(path), QString::fromLatin1(c.name));
    }
}

namespace {

// The preview's Print button, answered in the print dialog that follows:
// prints the contents shown to the PDF file the printer has.
PrintOut::Contents PrintFromPreview(QPrinter& printer, PrintOut::Contents contents, const PrintOut::PagesOf& pages,
                                    const PrintOut::PagePainter& print, QString& failure,
                                    std::function<void(PrintPreviewFrm&)> look = {}) {
    ScriptedPrompt prompt;
    prompt.QueueWindow([&](QDialog& dialog) {
        auto* preview = qobject_cast<PrintPreviewFrm*>(&dialog);
        ASSERT_NE(preview, nullptr);
        if (look) look(*preview);
        QTest::mouseClick(preview->cmdPrint, Qt::LeftButton);
        // The print closes the preview.
        EXPECT_FALSE(preview->isVisible());
    });
    prompt.QueueWindow([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("PrintDialog"));
        dialog.accept();
    });
    const PrintOut::Contents last = PrintOut::ShowPreview(
        nullptr, printer, contents, pages, print, [](PrintOut::Contents) { return QStringLiteral("job"); }, &failure);
    EXPECT_EQ(prompt.Windows().size(), 2);
    return last;
}

}  // namespace

// The Print button prints every worksheet page on its own paper and the way
// up it goes, as the worksheet PDF has them, whatever the printer's page.
TEST_F(PrintOutTest, ThePreviewsPrintButtonPrintsEachPageTheWayUpItGoes) {
    sheet = WideSheet();
    const QString expected = dir.filePath(QStringLiteral("expected.pdf"));
    ASSERT_TRUE(WriteWholeFile(expected, Worksheet::PdfBytes(sheet, choices)));
    QPrinter printer(QPrinter::HighResolution);
    const QString path = ToFile(printer, "printed.pdf");
    PrintOut::SuitOrientation(printer, QSize(540, 440));
    QString failure;
    const PrintOut::Contents last = PrintFromPreview(
        printer, PrintOut::Contents::Worksheet,
        [&](PrintOut::Contents what) {
            return what == PrintOut::Contents::Worksheet ? PrintOut::WorksheetPages(sheet, choices)
                                                         : PrintOut::PicturePages(printer.pageLayout(), scene, {});
        },
        [&](QPrinter& p, PrintOut::Contents what, QString* error) {
            return what == PrintOut::Contents::Worksheet ? PrintOut::PrintWorksheet(p, sheet, choices, error)
                                                         : PrintOut::PrintPicture(p, scene, {}, error);
        },
        failure);
    EXPECT_EQ(last, PrintOut::Contents::Worksheet);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    const QList<QSizeF> want = PdfPageSizes(expected), got = PdfPageSizes(path);
    ASSERT_EQ(got.size(), want.size());
    for (int i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].width(), want[i].width(), 1) << "page " << i + 1;
        EXPECT_NEAR(got[i].height(), want[i].height(), 1) << "page " << i + 1;
    }
    EXPECT_EQ(PdfTitle(path), QStringLiteral("job"));
}

// The preview's print to a PDF file goes through a new file beside the one
// asked for, as Print... prints. On a full disk the file that was there
// stays as it was and the failure is told (the PDF writer emptied it, and
// the print passed as done); to a writable place the whole PDF is there.
// Showing the pages writes nothing.
TEST_F(PrintOutTest, ThePreviewsPrintToAFileKeepsTheOldOneWhenItFails) {
    FailingTarget target(FailingTargetKind::DiskFull, QStringLiteral("old.pdf"), "old pages");
    if (!target.SkipReason().isEmpty()) GTEST_SKIP() << target.SkipReason().toStdString();
    const auto printFromPreview = [&](const QString& pdf, QString& failure) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QByteArray beforePrint;
        PrintFromPreview(
            printer, PrintOut::Contents::Picture,
            [&](PrintOut::Contents) { return PrintOut::PicturePages(printer.pageLayout(), scene, {}); },
            [&](QPrinter& p, PrintOut::Contents, QString* error) { return PrintOut::PrintPicture(p, scene, {}, error); },
            failure, [&](PrintPreviewFrm& preview) {
                EXPECT_EQ(preview.PageCount(), 1);
                beforePrint = FileBytesOf(pdf);
            });
        return beforePrint;
    };
    QString failure;
    EXPECT_EQ(printFromPreview(target.Path(), failure), "old pages");
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(target.Changes(), "");

    const QString elsewhere = target.WritablePath(QStringLiteral("elsewhere.pdf"));
    ASSERT_TRUE(WriteWholeFile(elsewhere, "older pages"));
    EXPECT_EQ(printFromPreview(elsewhere, failure), "older pages");
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(PdfPageCount(elsewhere), 1);
}
