#include "document/PrintOut.h"

#include "document/PrintOptionsFrm.h"
#include "document/PrintPreviewFrm.h"
#include "platform/AtomicFile.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include <algorithm>

namespace PrintOut {
namespace {
bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}
}  // namespace

namespace {

// The picture as large as area allows with its proportions kept, centred.
void PaintPictureIn(QPainter& p, const QRectF& area, const ImageExport::Scene& scene,
                    const ImageExport::Options& options) {
    const double scale = std::min(area.width() / scene.size.width(), area.height() / scene.size.height());
    const QSizeF drawn(scene.size.width() * scale, scene.size.height() * scale);
    p.save();
    p.translate(area.left() + (area.width() - drawn.width()) / 2, area.top() + (area.height() - drawn.height()) / 2);
    p.scale(scale, scale);
    // On paper the picture lies on the paper's white, not on the window's colour.
    ImageExport::Options onPaper = options;
    onPaper.transparent = true;
    ImageExport::Paint(p, scene, onPaper, QRectF(QPointF(0, 0), QSizeF(scene.size)));
    p.restore();
}

}  // namespace

bool PrintPicture(QPrinter& printer, const ImageExport::Scene& scene, const ImageExport::Options& options,
                  QString* error) {
    if (scene.size.isEmpty()) return Fail(error, QCoreApplication::translate("PrintOut", "there is no picture to print"));
    QPainter p;
    if (!p.begin(&printer)) return Fail(error, QCoreApplication::translate("PrintOut", "the printer could not be started"));
    // The printable area, in the printer's own pixels, from the painter's origin.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    PaintPictureIn(p, QRectF(QPointF(0, 0), area.size()), scene, options);
    if (!p.end()) return Fail(error, QCoreApplication::translate("PrintOut", "the printer could not finish the page"));
    return true;
}

Pages PicturePages(const QPageLayout& paper, const ImageExport::Scene& scene, const ImageExport::Options& options) {
    if (scene.size.isEmpty()) return {};
    Page page;
    page.paper = paper;
    page.paint = [paper, scene, options](QPainter& p, const QRectF& target) {
        // The paper in points, mapped onto the target: the picture inside
        // its margins, where the printer puts it.
        const QRectF full = paper.fullRect(QPageLayout::Point);
        const QRectF inside = paper.paintRect(QPageLayout::Point);
        const double k = std::min(target.width() / full.width(), target.height() / full.height());
        const QRectF area(target.left() + (inside.left() - full.left()) * k,
                          target.top() + (inside.top() - full.top()) * k, inside.width() * k, inside.height() * k);
        PaintPictureIn(p, area, scene, options);
    };
    return {page};
}

Pages WorksheetPages(const Worksheet::Picture& picture, const Worksheet::Choices& choices, QString* error) {
    const std::shared_ptr<const Worksheet::Layout> layout = Worksheet::MakeLayout(picture, choices, error);
    if (!layout) return {};
    Pages pages;
    for (int i = 0; i < Worksheet::PageCount(*layout); ++i)
        pages.push_back(Page{Worksheet::PageLayoutOf(*layout, i), [layout, i](QPainter& p, const QRectF& target) {
                                 Worksheet::PaintPage(p, *layout, i, target);
                             }});
    return pages;
}

QString JobName(Contents contents, const QString& fileTitle, const Worksheet::Choices& choices) {
    if (contents == Contents::Worksheet)
        return choices.title.trimmed().isEmpty() ? Worksheet::DefaultTitle() : choices.title.trimmed();
    const QString name = Worksheet::PictureName(fileTitle);
    return name.isEmpty() ? Worksheet::TitleFromCaption(QString()) : name;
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

std::optional<Contents> AskToPrint(QWidget* owner, QPrinter& printer, Contents initial, const NameOf& name) {
    // The dialog takes the name of a file to print to from the job's name.
    if (name) printer.setDocName(name(initial));
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    auto* choice = new PrintOptionsFrm;
    choice->SetContents(initial);
    dialog.setOptionTabs({choice});
    if (ShowModalDialog(dialog) != QDialog::Accepted) return std::nullopt;
    const Contents chosen = choice->Contents();
    if (name) printer.setDocName(name(chosen));
    return chosen;
}

Contents ShowPreview(QWidget* owner, QPrinter& printer, Contents initial, const PagesOf& pages,
                     const PagePainter& print, const NameOf& name, QString* printFailure) {
    if (printFailure) printFailure->clear();
    PrintPreviewFrm preview(initial, pages, owner);
    QObject::connect(&preview, &PrintPreviewFrm::PrintRequested, &preview, [&](Contents shown) {
        const std::optional<Contents> chosen = AskToPrint(&preview, printer, shown, name);
        if (!chosen) return;
        preview.SetContents(*chosen);
        QString why;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool printed = PrintKeepingOldFile(printer, [&](QPrinter& p) { return print(p, *chosen, &why); }, &why);
        QApplication::restoreOverrideCursor();
        if (!printed && printFailure)
            *printFailure = why.isEmpty() ? QCoreApplication::translate("PrintOut", "the printer could not finish the page")
                                          : why;
        preview.accept();
    });
    ShowModalDialog(preview);
    return preview.Contents();
}

}  // namespace PrintOut
