// Printing: the picture fitted to the page, or the worksheet's pages, to a
// PDF file through the printer, and the print dialog and the print preview
// answered through Prompt with the choice among their options.
#include "document/PrintOut.h"

#include "document/PrintOptionsFrm.h"
#include "model/GridLayout.h"
#include "platform/Prompt.h"
#include "support/FailingTarget.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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

TEST_F(PrintOutTest, ThePreviewShowsThePagesOfTheChoice) {
    ScriptedPrompt prompt;
    QPrinter printer(QPrinter::HighResolution);
    ToFile(printer, "preview.pdf");
    const int worksheetPages = WorksheetPages();
    QList<int> counts;
    prompt.QueueWindow([&](QDialog& dialog) {
        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
        auto* choice = dialog.findChild<PrintOptionsFrm*>();
        ASSERT_TRUE(pages && choice);
        EXPECT_TRUE(choice->isVisibleTo(&dialog));
        counts << pages->pageCount();
        QTest::mouseClick(choice->optWorksheet, Qt::LeftButton);
        counts << pages->pageCount();
        QTest::mouseClick(choice->optPicture, Qt::LeftButton);
        counts << pages->pageCount();
        QTest::mouseClick(choice->optWorksheet, Qt::LeftButton);
        dialog.reject();
    });
    const PrintOut::Contents last =
        PrintOut::ShowPreview(nullptr, printer, PrintOut::Contents::Picture, [&](QPrinter& p, PrintOut::Contents what) {
            return what == PrintOut::Contents::Worksheet ? PrintOut::PrintWorksheet(p, sheet, choices, nullptr)
                                                         : PrintOut::PrintPicture(p, scene, {}, nullptr);
        });
    EXPECT_EQ(last, PrintOut::Contents::Worksheet);
    EXPECT_EQ(counts, (QList<int>{1, worksheetPages, 1}));
    ASSERT_EQ(prompt.Windows().size(), 1);
    EXPECT_EQ(prompt.Windows()[0].windowName, QStringLiteral("PrintPreviewDialog"));
}

// The preview's own print button, to a PDF file: through a new file beside
// the one asked for, as Print... prints. On a full disk the file that was
// there stays as it was and the failure is told (the PDF writer emptied it,
// and the print passed as done); to a writable place the whole PDF is there.
// Drawing the pages in the preview writes nothing.
TEST_F(PrintOutTest, ThePreviewsPrintToAFileKeepsTheOldOneWhenItFails) {
    FailingTarget target(FailingTargetKind::DiskFull, QStringLiteral("old.pdf"), "old pages");
    if (!target.SkipReason().isEmpty()) GTEST_SKIP() << target.SkipReason().toStdString();
    const auto printFromPreview = [&](const QString& pdf, QString& failure) {
        ScriptedPrompt prompt;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QByteArray beforePrint;
        prompt.QueueWindow([&](QDialog& dialog) {
            auto* pages = dialog.findChild<QPrintPreviewWidget*>();
            ASSERT_NE(pages, nullptr);
            EXPECT_EQ(pages->pageCount(), 1);
            beforePrint = FileBytesOf(pdf);
            pages->print();  // what the print button does once its dialog is answered
            dialog.accept();
        });
        PrintOut::ShowPreview(
            nullptr, printer, PrintOut::Contents::Picture,
            [&](QPrinter& p, PrintOut::Contents) { return PrintOut::PrintPicture(p, scene, {}, nullptr); }, &failure);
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
