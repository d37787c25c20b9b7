#pragma once
// The coordinate document (.crd): an INI-form byte string holding the axis
// texts and, per line, its points, each point's pair text scrambled.
//
// Layout (single-byte text, CR LF, empty first line, no final line break):
//
//     [Axis]
//     Xmax=50
//     Xmin=-50
//     Ymax=50
//     Ymin=-50
//     Lines=1
//
//     [line1]
//     Points=2
//     1=<3 scrambled bytes for 3,4>
//     2=<6 scrambled bytes for -2,7.5>
//
//     File Created - 21/12/2023
//
// Lines with a colour, a fill or a name have them in one section of their
// own before the date line, one key per line, which a reader that asks only
// for the axis and the lines' keys never meets; a document without any is
// the layout above byte for byte:
//
//     [Colours]
//     line3=brown,fill,Left%20ear

#include "model/PictureModel.h"
#include "model/PictureValues.h"

#include <QByteArray>
#include <QDate>
#include <QSize>
#include <QString>

namespace CoordinateDocument {

// The section of the lines' colours, fills and names (see LineStyles::Encode).
constexpr const char* StylesSectionName = "Colours";

// The system's date separator: the first separator of the locale's short
// date format ("/" when it has none).
QString SystemDateSeparator();
// Two-digit day, two-digit month, four-digit year, joined by separator.
QByteArray DateText(const QDate& date, const QString& separator);

// Section heads and points written at a time on one thread: a large
// picture is written in parts side by side.
constexpr int WriteEntriesPerTask = 8192;

// The whole document for the axis texts and the lines 1..N of lines. Tests
// make the parts small (entriesPerTask), so that their borders fall everywhere.
QByteArray Write(const AxisTexts& axis, const LineList& lines, const QByteArray& dateText,
                 int entriesPerTask = WriteEntriesPerTask);
// The same document from the picture's values alone (the same bytes as
// the lines they were taken from give).
QByteArray Write(const PictureValues& values, const QByteArray& dateText, int entriesPerTask = WriteEntriesPerTask);

struct Contents {
    AxisTexts axis;
    // Lines 1..N with their values; the pixel positions are left 0 (see PlacePointsOnValues).
    LineList lines = EmptyLines();
    // Entries that are there and could not be read (a count or a point that
    // is no number, a point the count claims that is not there), or, of a
    // file read only in part, were not found: left out (0 for a sound
    // document). Keys a document lacks take their defaults and are no such
    // entries: a missing line section or count, an empty count.
    int unreadEntries = 0;
    // What the counts claim past the picture's limits: the lines after
    // line 32767, and the points after the 32767th of the picture.
    qint64 linesOverLimit = 0;
    qint64 pointsOverLimit = 0;
    // Whether anything at all was left out.
    bool LeftOut() const { return unreadEntries > 0 || linesOverLimit > 0 || pointsOverLimit > 0; }
    // The file is longer than the INI layer reads (IniFile::ReadInPart):
    // whatever lies past that was not seen.
    bool readInPart = false;
};

// Reads the document at path in one pass over its bytes, by the rules and
// within the limits of the INI layer that the INI routines read with (each
// value cut to the width they are read with: 5 characters of an axis text,
// 49 of any other). Never fails: missing keys and empty counts give their
// defaults (a file that is no document gives an empty picture with the axis
// -50 to 50), counts are bounded to 32767 lines and 32767 points in all, and
// a point entry that is missing or not two numbers after unscrambling is
// left out of its line. Of a file read only in part, every entry that is not found
// counts as left out. A large file is gone through in parts side by side.
Contents Read(const QString& path);
// The same reading with the file's text cut into parts of about partBytes
// (whole lines) for the threads; Read takes 64 KiB. Tests make the parts
// small, so that their borders fall everywhere.
Contents Read(const QString& path, qsizetype partBytes);

}  // namespace CoordinateDocument
