#pragma once
// The printable worksheet: a PDF with the blank grid and the plotting
// instruction on the first page, the plotting rows of every line after it,
// and an answer key with the finished picture on the last page.
//
// Every text of the worksheet comes from the coordinate listing, so the
// listing on the clipboard, in a text file and in the worksheet never differ.

#include "model/PictureModel.h"

#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

namespace Worksheet {

struct Sheet {
    QString title;    // shown as the heading; "Untitled" when empty
    AxisTexts axis;   // the axis box texts as they stand
    LineList lines = EmptyLines();  // lines 1..N with their points
    QPageSize pageSize = QPageSize(QPageSize::A4);
};

// A4, or US Letter where the locale's country prints on Letter paper.
QPageSize PageSizeFor(const QLocale& locale);

// The document's title from a main window caption "Dotwise - name", or "Untitled".
QString TitleFromCaption(const QString& caption);

// A listing point line "(x,y) - (x,y) - ..." broken into rows no wider than
// maxWidth as measured by width, only between points; every row but the last
// ends with " -". A single point wider than maxWidth gets a row of its own.
QStringList WrapPoints(const QString& pointsLine, const std::function<double(const QString&)>& width,
                       double maxWidth);

// Writes the worksheet as a PDF; false with a reason when it cannot be made.
bool WritePdf(QIODevice* device, const Sheet& sheet, QString* error);

// The worksheet as PDF bytes (empty when it cannot be made).
QByteArray PdfBytes(const Sheet& sheet, QString* error = nullptr);

}  // namespace Worksheet
