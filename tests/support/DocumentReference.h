#pragma once
// Plain references for the coordinate document's reader and writer and for
// number texts, as the program did them before they were made fast: the
// reader asks the INI routines for every key one at a time, the writer
// appends text piece by piece, and a float's text comes from the standard
// library's shortest conversion. Tests and the document fuzz harness hold
// the program's one-pass reader and its writer against them.

#include "document/CoordinateDocument.h"
#include "model/PictureModel.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace DocumentReference {

// A float's text by the rule, the plain way: the shortest digits that read
// back as the float (std::to_chars), or the float rounded to seven digits
// when those are more than seven, written without an exponent, trailing
// zeros dropped; "0" for zero, "NaN", "Infinity" and "-Infinity".
std::string NumberText(float v);

// The document of the lines, text appended piece by piece.
QByteArray Write(const AxisTexts& axis, const LineList& lines, const QByteArray& dateText);

// The document at path read key by key through ReadIniValue (each value
// cut to its read width) from one snapshot of the file, with the
// counting of left-out entries the reader has.
CoordinateDocument::Contents Read(const QString& path);

}  // namespace DocumentReference
