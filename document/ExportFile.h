#pragma once
// The one routine behind the commands that write a file the user chooses
// (Save as, the text export, the worksheet): the empty check, the command's
// own steps before the file dialog, the dialog, the extension, the overwrite
// question, the atomic write, the failure message and, for the exports,
// opening the new file with the desktop's default program. The commands keep
// their own texts; the routine adds only what they share.

#include "platform/AtomicFile.h"
#include "platform/Prompt.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace ExportFile {

struct Command {
    // The picture holds no line: "There are no lines created to be saved!"
    // is shown and nothing else happens.
    bool nothingToWrite = false;
    // The command's own steps before the file dialog (a dialog of its own);
    // false ends the command there.
    std::function<bool()> beforeDialog;
    // The file dialog; a cancelled one ends the command.
    std::function<FileDialogResult()> chooseFile;
    QString extension;  // ".crd": given to a chosen name that has none
    // Makes the file's bytes once the file may be written; false with *error
    // set when they cannot be made.
    std::function<bool(QByteArray& bytes, QString* error)> bytes;
    // The failure message: failedText, the path, an empty line, the reason
    // and failedTail, titled title.
    QString failedText;
    QString failedTail;
    QString title;
    // Files saved together with the chosen one (the picture kept beside a
    // document), given the chosen path: all of them and the chosen file are
    // replaced, or none is. When one of them cannot be written the message is
    // togetherFailedText, its path, an empty line, the reason and
    // togetherFailedTail.
    std::function<QList<AtomicFile::FileBytes>(const QString& path)> together;
    QString togetherFailedText;
    QString togetherFailedTail;
    // Runs once the file has been written, with its path.
    std::function<void(const QString& path)> afterWrite;
    // Set for an export: the written file is opened with the default program,
    // and when none starts the user is told: writtenText, the path and that
    // no program could be started to show the file.
    QString writtenText;
};

// Runs the command; the chosen file once it has been written, nullopt when
// the command ended before or the write failed.
std::optional<FileDialogResult> WriteChosenFile(QWidget* owner, const Command& command);

}  // namespace ExportFile
