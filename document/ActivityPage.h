#pragma once
// The activity page: one self-contained HTML file per picture, which a pupil
// opens in any browser and plots the picture on, point by point, with every
// point checked as it is put. The grid, the rows to plot, the page's texts
// and script are all inside the file: it asks for nothing over the network,
// keeps nothing in cookies or storage, and works from a USB stick.
//
// A plain function of (picture, choices), like the worksheet: no globals, no
// widgets, any thread.

#include "document/Worksheet.h"

#include <QByteArray>
#include <QString>

namespace ActivityPage {

// The worksheet designer's choices the page takes: how points are written
// is the worksheet's notation, English (2.5, 1.5), German (2,5 | 1,5) or
// French (2,5 ; 1,5).
using Notation = Worksheet::Notation;
struct Choices {
    QString title;               // the page's heading; empty: the worksheet's default title
    int level = 0;               // the worksheet designer's level: 0 as drawn
    Notation notation = Notation::Language;
    bool operator==(const Choices&) const = default;
};

// The finest step a click is snapped to so that every value of the lines
// can be hit: 1 when all are whole numbers, 0.5 when all are halves, else 0.1.
double SnapStep(const LineList& lines);

// Text as JSON string contents that can stand inside an HTML <script>:
// quotes, backslashes and control characters escaped, and "<", ">", "&"
// and the two Unicode line separators written as \u escapes, so that no
// text can end the script element or start markup.
QString JsonString(const QString& text);
// Text for HTML markup: & < > " ' as character references.
QString HtmlText(const QString& text);

// What the page is made of.
struct Content {
    QString title;
    AxisRange range;                             // the grid: the picture's axis, or the level's range
    double step = 1;
    LineList lines;                              // the lines to plot (the level's copy at a level)
};
// The page's content for the picture and choices; false with a reason when
// there is nothing to plot.
bool ContentOf(const Worksheet::Picture& picture, const Choices& choices, Content& content, QString* error = nullptr);

// The page as UTF-8 HTML; empty with a reason when it cannot be made.
QByteArray Html(const Worksheet::Picture& picture, const Choices& choices, QString* error = nullptr);

}  // namespace ActivityPage
