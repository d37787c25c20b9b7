#pragma once
// File dialogs, the file-existence query, atomic file writing and the point
// scrambler of the coordinate documents.

#include "platform/AtomicFile.h"
#include "platform/Prompt.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QWidget;

namespace FileIObas {

// Shows the open or save dialog owned by owner, starting in initialFolder,
// with the title and the filter (first pair preselected). Always hides the
// read-only box. The result holds the full path and the file title when the
// user confirmed; nothing else when cancelled.
FileDialogResult ShowFileDialog(QWidget* owner, const QString& initialFolder, const QString& title,
                                const QList<FileFilter>& filters, int options, bool save);

// The program's four file dialogs.
struct DialogCaller {
    bool save;
    const char* title;        // begins with a blank
    const char* description;  // filter description
    const char* pattern;      // filter pattern
    // A second filter entry after the first one, when there is one.
    const char* moreDescription = nullptr;
    const char* morePattern = nullptr;
};
extern const DialogCaller OpenCoordinatesDialog;
extern const DialogCaller SaveCoordinatesDialog;
extern const DialogCaller ExportTextDialog;
extern const DialogCaller LoadPictureDialog;

// The options every caller passes.
constexpr int CallerOptions = OFN_Explorer | OFN_PathMustExist | OFN_FileMustExist;

// The filter entries of a caller, in order.
QList<FileFilter> FiltersOf(const DialogCaller& caller);

// ShowFileDialog for one of the callers above: owner's dialog, starting in folder (AppDir).
FileDialogResult ShowCallerDialog(QWidget* owner, const DialogCaller& caller, const QString& folder);

// False for an empty path and when the system says there is no such file;
// true otherwise (the file is there, or asking about it was refused).
bool FileExists(const QString& path);

// path with extension appended unless its last four characters are exactly
// extension (case-sensitive): "pic" -> "pic.crd", "PIC.CRD" -> "PIC.CRD.crd".
QString WithExtension(const QString& path, const QString& extension);

// Writes bytes to path through a new file that replaces the old one only
// when everything was written and flushed to the disk (AtomicFile::Write).
// On failure the old file is untouched and error says why.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);
// The same for files saved together, such as a document and its picture
// (AtomicFile::WriteTogether): either all are replaced or none is. failedPath
// names the file that could not be written.
bool WriteFilesAtomically(const QList<AtomicFile::FileBytes>& files, QString* error, QString* failedPath);

// The document scrambler: XORs each byte with a key stream byte from 128 to
// 255, the same stream at every call, so it is its own inverse and a plain
// point (bytes below 128) becomes as many bytes of 128..255.
QByteArray ScrambleText(const QByteArray& text);
// Same on a text of single-byte characters (codes 0..255).
QString ScrambleText(const QString& text);
// Same in place, for the document reader and writer.
void ScrambleInPlace(char* data, qsizetype length);

// The built-in key (77 characters) and the key stream computed straight
// from the generator, without the cache ScrambleText uses.
extern const char ScrambleKey[];
constexpr int ScrambleKeyLength = 77;
QByteArray ScrambleStream(qsizetype length);

}  // namespace FileIObas
