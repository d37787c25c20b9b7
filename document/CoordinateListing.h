#pragma once
// The coordinate listing, the written plotting instruction of a picture, and
// what its exports hand over: the single-byte text file and the word
// processor's new document.
//
// Listing (CR LF, empty first line, no final line break):
//
//     Draw x-axis from -50 to 50
//     and y-axis from -50 to 50
//
//     Plot each point and join it to the next one as you go.
//
//     [line1]
//     (3,4) - (-2,7.5) - (1,1)
//
//     [line2]
//     (0,0) - (5,5)
//
// A line without points has its "[line" block and no point line.

#include "model/PictureModel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace CoordinateListing {

// The listing for the axis texts and lines 1..N; empty when there is no line.
QString CoordinatesString(const AxisTexts& axis, const LineList& lines);

// The listing as the text file holds it: single-byte code page.
QByteArray ListingBytes(const QString& listing);

// The listing as a flat OpenDocument text: one paragraph per listing line,
// UTF-8, blanks kept, and a word joiner (U+2060) after the minus sign of
// every negative number, so that the word processor never breaks a line
// inside a number or a point.
QByteArray FlatOpenDocument(const QString& listing);

// The folder of the documents handed to the word processor: "word" in the
// user's data folder (tests name another). The documents stay there when the
// program ends (the word processor may still be opening one).
QString WordFolder();
void SetWordFolder(const QString& folder);
// Writes FlatOpenDocument(listing) to a new file in WordFolder(), which only
// the user may look into, named with the program's process id. False with a
// reason on failure.
bool WriteWordDocument(const QString& listing, QString* path, QString* error);
// Removes the handed documents of programs that have ended, as the program
// starts; those of a Dotwise still running stay. Returns how many went.
int RemoveOldWordDocuments();

// The word processor and how it is asked to open a file as a new, untitled,
// unsaved document.
inline const char* WordProcessorProgram = "soffice";
// How long Send Coordinates to MS Word waits for the word processor's window
// before it says that none has appeared.
constexpr int WordWindowWaitMs = 30000;
QStringList WordProcessorArguments(const QString& file);

}  // namespace CoordinateListing
