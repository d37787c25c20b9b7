#include "document/PrintOut.h"

#include "document/PrintOptionsFrm.h"
#include "platform/AtomicFile.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QBoxLayout>
#include <QTemporaryFile>

#include <algorithm>

namespace PrintOut {
namespace {
bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}
}  // namespace

bool PrintPicture(QPrinter& printer, const ImageExport::Scene& scene, const ImageExport::Options& options,
                  QString* error) {
    if (scene.size.isEmpty()) return Fail(error, QCoreApplication::translate("PrintOut", "there is no picture to print"));
    QPainter p;
    if (!p.begin(&printer)) return Fail(error, QCoreApplication::translate("PrintOut", "the printer could not be started"));
    // The printable area, in the printer's own pixels.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(area.width() / scene.size.width(), area.height() / scene.size.height());
    const QSizeF drawn(scene.size.width() * scale, scene.size.height() * scale);
    p.translate((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2);
    p.scale(scale, scale);
    // On paper the picture lies on the paper's white, not on the window's colour.
    ImageExport::Options onPaper = options;
    onPaper.transparent = true;
    ImageExport::Paint(p, scene, onPaper, QRectF(QPointF(0, 0), QSizeF(scene.size)));
    if (!p.end()) return Fail(error, QCoreApplication::translate("PrintOut", "the printer could not finish the page"));
    return true;
}

bool PrintWorksheet(QPrinter& printer, const Worksheet::Picture& picture, const Worksheet::Choices& choices,
                    QString* error) {
    const std::shared_ptr<const Worksheet::Layout> layout = Worksheet::MakeLayout(picture, choices, error);
    if (!layout) return false;
    // The worksheet sets each page's paper; the printer gets its own page
    // back for what it prints next.
    const QPageLayout own = printer.pageLayout();
    const bool printed = Worksheet::Paint(printer, *layout, error);
    printer.setPageLayout(own);
    return printed;
}

bool PrintKeepingOldFile(QPrinter& printer, const std::function<bool(QPrinter& printer)>& print, QString* error) {
    const QString target = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty()) return print(printer);
    // The PDF writer empties the file it is given as it starts: the pages go
    // into a file of their own, beside the one asked for.
    QTemporaryFile pages(QFileInfo(target).absolutePath() + QStringLiteral("/.dotwise-print-XXXXXX.pdf"));
    if (!pages.open()) return print(printer);  // a folder that takes no new file: printed where asked, as ever
    pages.close();
    printer.setOutputFileName(pages.fileName());
    const bool printed = print(printer);
    printer.setOutputFileName(target);
    if (!printed) return false;
    QFile written(pages.fileName());
    if (!written.open(QIODevice::ReadOnly)) return Fail(error, written.errorString());
    const QByteArray bytes = written.readAll();
    if (written.error() != QFileDevice::NoError) return Fail(error, written.errorString());
    // The PDF writer does not say when its file could not be written (a
    // full disk): a whole PDF file ends with its end-of-file marker.
    if (!bytes.trimmed().endsWith("%%EOF"))
        return Fail(error, QCoreApplication::translate("PrintOut", "the PDF file could not be written whole; the disk "
                                                                   "may be full"));
    QString why;
    if (!AtomicFile::Write(target, bytes, &why)) return Fail(error, why);
    return true;
}

void SuitOrientation(QPrinter& printer, QSize pictureSize) {
    printer.setPageOrientation(pictureSize.width() > pictureSize.height() ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

std::optional<Contents> AskToPrint(QWidget* owner, QPrinter& printer, Contents initial) {
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    auto* choice = new PrintOptionsFrm;
    choice->SetContents(initial);
    dialog.setOptionTabs({choice});
    if (ShowModalDialog(dialog) != QDialog::Accepted) return std::nullopt;
    return choice->Contents();
}

Contents ShowPreview(QWidget* owner, QPrinter& printer, Contents initial, const PagePainter& paint,
                     QString* printFailure) {
    if (printFailure) printFailure->clear();
    QPrintPreviewDialog preview(&printer, owner);
    preview.setObjectName(QStringLiteral("PrintPreviewDialog"));
    auto* choice = new PrintOptionsFrm(Qt::Horizontal);
    choice->SetContents(initial);
    // The choice stands below the pages, across the preview.
    if (auto* column = qobject_cast<QBoxLayout*>(preview.layout()))
        column->addWidget(choice);
    else
        choice->setParent(&preview);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* p) {
        const Contents what = choice->Contents();
        // The pages shown are drawn by the preview's own engine; the print
        // button's print to a PDF file by the PDF writer, which goes through
        // a new file beside the one asked for, as Print... does.
        const QPaintEngine* engine = p->paintEngine();
        if (!engine || engine->type() != QPaintEngine::Pdf) {
            paint(*p, what);
            return;
        }
        QString why;
        if (PrintKeepingOldFile(*p, [&](QPrinter& q) { return paint(q, what); }, &why)) return;
        if (printFailure)
            *printFailure = why.isEmpty() ? QCoreApplication::translate("PrintOut", "the printer could not finish the page")
                                          : why;
    });
    QObject::connect(choice, &PrintOptionsFrm::ContentsChanged, &preview, [&](Contents) {
        if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) pages->updatePreview();
    });
    ShowModalDialog(preview);
    return choice->Contents();
}

}  // namespace PrintOut
