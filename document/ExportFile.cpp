/*
 * Takes a command from its first check to the finished file, ending early with nullopt at each
 * step that declines or fails. The hooks run in a fixed order: beforeDialog, chooseFile, bytes,
 * together, afterWrite. chooseFile and bytes are called untested and must be set; the other three
 * may be empty. No file is written here until the bytes of all of them exist.
 */
#include "document/ExportFile.h"

#include "document/FileIObas.h"
#include "platform/Desktop.h"

#include <QCoreApplication>

namespace ExportFile {

std::optional<FileDialogResult> WriteChosenFile(QWidget* owner, const Command& command) {
    if (command.nothingToWrite) {
        MsgBox(owner, QCoreApplication::translate("ExportFile", "There are no lines created to be saved!"), QCoreApplication::translate("ExportFile", "Nothing to save"),
               MsgIcon::Information);
        return std::nullopt;
    }
    if (command.beforeDialog && !command.beforeDialog()) return std::nullopt;
    FileDialogResult chosen = command.chooseFile();
    if (!chosen.confirmed) return std::nullopt;
    const QString path = FileIObas::WithExtension(chosen.path, command.extension);
    // Asked after the extension is added, so "pic" is checked as "pic.crd", the name really
    // written. FileExists is also true when the system refuses to tell, so the question comes up
    // then too.
    if (FileIObas::FileExists(path) &&
        MsgBox(owner, QCoreApplication::translate("ExportFile", "This file already exists do you wish to overwrite it?"),
               QCoreApplication::translate("ExportFile", "File Exists"), MsgIconExclamation, MsgButtons::YesNo) != MsgAnswer::Yes)
        return std::nullopt;

    // The new file replaces the old one only once it is written in full.
    QString error;
    QByteArray bytes;
    if (!command.bytes(bytes, &error)) {
        MsgBox(owner, command.failedText + path + QStringLiteral("\n\n") + error + command.failedTail, command.title,
               MsgIcon::Error);
        return std::nullopt;
    }
    QList<AtomicFile::FileBytes> files;
    if (command.together) files = command.together(path);
    files.append({path, bytes});
    // Starts as the chosen path, so a single write, which never sets it, gets the chosen file's
    // message.
    QString failed = path;
    // An empty list from together leaves one entry and takes the single write.
    if (files.size() == 1 ? !FileIObas::WriteFileAtomically(path, bytes, &error)
                          : !FileIObas::WriteFilesAtomically(files, &error, &failed)) {
        if (failed != path)
            MsgBox(owner, command.togetherFailedText + failed + QStringLiteral("\n\n") + error + command.togetherFailedTail,
                   command.title, MsgIcon::Error);
        else
            MsgBox(owner, command.failedText + path + QStringLiteral("\n\n") + error + command.failedTail,
                   command.title, MsgIcon::Error);
        return std::nullopt;
    }
    if (command.afterWrite) command.afterWrite(path);
    // The opened file is the confirmation; the program does not wait for it.
    if (!command.writtenText.isEmpty() && !Desktop::Current().OpenWithDefaultProgram(path))
        MsgBox(owner,
               command.writtenText + path + QCoreApplication::translate("ExportFile", "\n\nbut no program could be started to show the file."),
               command.title, MsgIconExclamation);
    // Reached even when no program opened the file, since the write itself succeeded.
    return chosen;
}

}  // namespace ExportFile
