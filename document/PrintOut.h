#pragma once
// Printing: the picture as drawn on the grid (grid, axes, numbers, lines and
// the background picture where it shows), fitted to the page; or the
// worksheet's pages. The system's print dialog and the print preview both go
// through Prompt, with the choice between the two among their options
// (PrintOptionsFrm), so that tests can answer them. Printing to a PDF file
// through the dialog works on a machine without printers.

#include "document/ImageExport.h"
#include "document/Worksheet.h"

#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace PrintOut {

enum class Contents { Picture, Worksheet };
// The name of a choice's print job (JobName).
using NameOf = std::function<QString(Contents contents)>;

// Draws the picture on one page of the printer, as large as the page's
// printable area allows with its proportions kept, centred, on white.
bool PrintPicture(QPrinter& printer, const ImageExport::Scene& scene, const ImageExport::Options& options,
                  QString* error);
// Draws the worksheet's pages for the picture and the worksheet dialog's
// choices, each page on its paper and the way up it goes, as the PDF
// worksheet has them.
bool PrintWorksheet(QPrinter& printer, const Worksheet::Picture& picture, const Worksheet::Choices& choices,
                    QString* error);

// Prints with print. When the printer writes a PDF file (printing to a file
// through the dialog), the pages go into a new file beside that file first,
// which takes its name only when every page was printed: a print that fails
// (on a full disk, say) leaves the file that was there as it was, and none
// where there was none. On failure error (when given) says why.
bool PrintKeepingOldFile(QPrinter& printer, const std::function<bool(QPrinter& printer)>& print, QString* error);

// Turns the printer's page to suit a picture of this size: landscape for a
// picture wider than it is high.
void SuitOrientation(QPrinter& printer, QSize pictureSize);

// The system's print dialog for the printer, through Prompt, with the choice
// of contents among its options, starting at `initial`. The printer's job is
// named by name, for the contents it starts at and then for those chosen.
// The contents chosen, or nothing when the dialog was cancelled.
std::optional<Contents> AskToPrint(QWidget* owner, QPrinter& printer, Contents initial, const NameOf& name = {});

// The name of the print job, which a print queue, a PDF printer and the
// print dialog's file name show: the picture's name (its file title without
// ".crd"; "Untitled" for a picture never saved), or the worksheet's title.
QString JobName(Contents contents, const QString& fileTitle, const Worksheet::Choices& choices);

// One page as the preview shows it: its paper, the way up it goes, and what
// paints the whole page into a rectangle of the paper's
// proportions.
struct Page {
    QPageLayout paper;
    std::function<void(QPainter& painter, const QRectF& page)> paint;
};
using Pages = std::vector<Page>;
// The picture's one page on the printer's paper, inside its margins, as
// PrintPicture prints it.
Pages PicturePages(const QPageLayout& paper, const ImageExport::Scene& scene, const ImageExport::Options& options);
// The worksheet's pages, each on its paper and the way up it goes, painted
// by the worksheet's own page routine as the PDF worksheet has them; none
// (with a reason) when there is nothing to put on them.
Pages WorksheetPages(const Worksheet::Picture& picture, const Worksheet::Choices& choices, QString* error = nullptr);

// The print preview (PrintPreviewFrm), through Prompt: pages gives the pages
// of the contents chosen below them (starting at `initial`), again whenever
// the choice changes. Its Print button asks with the print dialog
// (AskToPrint, named by name) and prints with print (to a PDF file as
// PrintKeepingOldFile does), then closes. Returns the last choice;
// printFailure (when given) says why the print failed, and is empty otherwise.
using PagePainter = std::function<bool(QPrinter& printer, Contents contents, QString* error)>;
using PagesOf = std::function<Pages(Contents contents)>;
Contents ShowPreview(QWidget* owner, QPrinter& printer, Contents initial, const PagesOf& pages,
                     const PagePainter& print, const NameOf& name, QString* printFailure = nullptr);

}  // namespace PrintOut
