#pragma once
// Printing: the picture as drawn on the grid (grid, axes, numbers, lines and
// the background picture where it shows), fitted to the page; or the
// worksheet's pages. The system's print dialog and the print preview both go
// through Prompt, with the choice between the two among their options
// (PrintOptionsFrm), so that tests can answer them. Printing to a PDF file
// through the dialog works on a machine without printers.

#include "document/ImageExport.h"
#include "document/Worksheet.h"

#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace PrintOut {

enum class Contents { Picture, Worksheet };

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
// of contents among its options, starting at `initial`. The contents chosen,
// or nothing when the dialog was cancelled.
std::optional<Contents> AskToPrint(QWidget* owner, QPrinter& printer, Contents initial);

// The print preview, through Prompt: paint draws the pages of the contents
// chosen below the pages (starting at `initial`), again whenever the
// choice changes; the preview's print button prints them (to a PDF file as
// PrintKeepingOldFile does). Returns the last choice; printFailure (when
// given) says why the print button's print failed, and is empty otherwise.
using PagePainter = std::function<bool(QPrinter& printer, Contents contents)>;
Contents ShowPreview(QWidget* owner, QPrinter& printer, Contents initial, const PagePainter& paint,
                     QString* printFailure = nullptr);

}  // namespace PrintOut
