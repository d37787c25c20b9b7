// Open, Save as and the exports of the main window.
#include "core/MainFrm.h"

#include "store/IniFile.h"
#include "model/CoordinateMapping.h"
#include "model/NumberText.h"
#include "document/CoordinateDocument.h"
#include "document/CoordinateListing.h"
#include "document/ExportFile.h"
#include "document/FileIObas.h"
#include "picture/SidePicture.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"

#include <QComboBox>
#include <QDate>
#include <QPointer>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>

namespace {

// Saves the picture as a coordinate document, opens another in its place, and sends the
// coordinates to the clipboard, a text file or a word processor. Saving and the text export
// describe their work in an ExportFile::Command and leave the running of it to WriteChosenFile.
// Opening runs through OpenDocument, which resets the window, reads and shows the file, restores
// its side picture and only then marks the result as saved. The three coordinate exports share
// GetCoordinatesString, built afresh from the axis boxes and the document's lines.
QString NothingToCopyText() { return MainFrm::tr("There are no coordinates to be copied!"); }
QString NothingToCopyTitle() { return MainFrm::tr("Nothing to copy"); }
QString ClipboardDoneText() {
    return MainFrm::tr("Your coordinates have been sent to the clipboard and are ready for pasting.");
}
const QString ClipboardDoneTitle = QStringLiteral("Dotwise");
QString NoWordText() { return MainFrm::tr("MS Word does not appear to be installed on this system."); }
QString NoWordTitle() { return MainFrm::tr("Document creation cancelled."); }

QString CountText(int n) { return NumberText(double(n)); }

}  // namespace

// Ends in a line break, and SaveFailedTail starts with two, which leaves the path a line of its
// own between them.
QString MainFrm::SaveFailedText() { return tr("The coordinates could not be saved as\n"); }

QString MainFrm::SaveFailedTail() {
    return tr("\n\nThe picture is unchanged, and a file that was already there is kept as it was.");
}

// An empty result is how the clipboard and word processor commands know that there is nothing to
// send.
QString MainFrm::GetCoordinatesString() const {
    return CoordinateListing::CoordinatesString(AxisBoxTexts(), m_document->Lines());
}

// ---- Save as ----------------------------------------------------------------

void MainFrm::mnuSave_Click() { SaveAs(); }

// Tells an empty picture (NothingToSave) from a save that ended without a chosen file (NotSaved),
// so a caller can treat the two differently. SavedAs is reached only on the Saved path.
MainFrm::SaveResult MainFrm::SaveAs() {
    const bool nothing = m_document->LineCount() == 0;
    ExportFile::Command save;
    save.nothingToWrite = nothing;
    save.chooseFile = [this] { return FileIObas::ShowCallerDialog(this, FileIObas::SaveCoordinatesDialog, m_settings.AppDir); };
    save.extension = QStringLiteral(".crd");
    save.bytes = [this](QByteArray& bytes, QString*) {
        bytes = DocumentBytes();
        return true;
    };
    save.failedText = SaveFailedText();
    save.failedTail = SaveFailedTail();
    // With "Keep Picture with Document" the background picture goes beside
    // the document, saved together with it; the document's bytes are the same.
    save.together = [this](const QString& path) { return SideFiles(path); };
    save.togetherFailedText = SideFailedText();
    save.togetherFailedTail = SideFailedTail();
    // Without the option, a side picture left under this name by an earlier save could come back
    // through RestoreSidePicture when the document is next opened.
    save.afterWrite = [this](const QString& path) {
        if (!KeepsSidePicture()) RemoveStaleSidePicture(path);
    };
    save.title = tr("Save as");
    const std::optional<FileDialogResult> chosen = ExportFile::WriteChosenFile(this, save);
    // Tested before chosen, so an empty picture gives NothingToSave whatever WriteChosenFile
    // returned.
    if (nothing) return SaveResult::NothingToSave;
    if (!chosen) return SaveResult::NotSaved;
    SavedAs(FileIObas::WithExtension(chosen->path, save.extension), chosen->fileTitle);
    return SaveResult::Saved;
}

// Today's date goes into the document, so the same picture can give different bytes on another
// day. The axis is taken from the boxes, not from the axis stored in m_document.
QByteArray MainFrm::DocumentBytes() const {
    const QByteArray dateText =
        CoordinateDocument::DateText(QDate::currentDate(), CoordinateDocument::SystemDateSeparator());
    return CoordinateDocument::Write(AxisBoxTexts(), m_document->Lines(), dateText);
}

// ---- Open -------------------------------------------------------------------

void MainFrm::mnuFileOpen_Click() {
    // Asked before the file dialog: a refusal ends the command before a file is chosen.
    if (!SaveFirst(Discard::Open)) return;
    const FileDialogResult chosen = FileIObas::ShowCallerDialog(this, FileIObas::OpenCoordinatesDialog, m_settings.AppDir);
    if (!chosen.confirmed) return;
    OpenDocument(FileIObas::WithExtension(chosen.path, QStringLiteral(".crd")), chosen.fileTitle);
}

// Moves the lines out of document, so a caller may afterwards rely only on its other fields, such
// as the counts ShowLeftOut reports. The entries are added to whatever Cbo holds, which is why
// OpenDocument calls ResetALL first.
void MainFrm::ShowReadPicture(CoordinateDocument::Contents& document) {
    m_document->SetAxis(document.axis);
    // The points take their places on the grid of the axis just read.
    PlacePointsOnValues(document.lines, LiveAxis(), P1->OuterSize(), WithoutScale::GridCorner);
    m_document->ReplaceLines(std::move(document.lines));

    QStringList entries;
    const int n = m_document->LineCount();
    entries.reserve(n);
    // Lines count from 1 but entries from 0: three lines give Line1, Line2 and Line3, with Line1
    // at index 0.
    for (int i = 1; i <= n; ++i) entries.append(tr("Line%1").arg(CountText(i)));
    {
        // Filling an empty combo box can change its current index, which would signal a selection
        // before the list is complete. With the signals held back, LineSelectionAction runs once,
        // below, when everything is in place.
        const QSignalBlocker block(Cbo);
        Cbo->addItems(entries);
        if (n > 0) Cbo->setCurrentIndex(0);
    }
    Cbo->setEnabled(true);
    cl1->setEnabled(true);
    if (n > 0) LineSelectionAction();
    RedrawCoordinates();
}

void MainFrm::OpenDocument(const QString& path, const QString& fileTitle, const QString& shownPath) {
    ResetALL();
    CoordinateDocument::Contents document = CoordinateDocument::Read(path);
    ShowReadPicture(document);
    // The picture kept beside the document, back in its place and state:
    // part of what the file holds when it is marked saved.
    RestoreSidePicture(path);
    // Save writes where the file was read, unless it was read through
    // another path than its own name (one that is no text): then Save asks.
    SavedAs(shownPath.isEmpty() || shownPath == path ? path : QString(), fileTitle);

    // Comes last, so the message appears over a picture that is already shown and marked saved.
    if (document.LeftOut()) ShowLeftOut(document, shownPath.isEmpty() ? path : shownPath);
}

// What of an opened document was left out: the entries that could not be
// read, and what its counts claim past the picture's limits.
void MainFrm::ShowLeftOut(const CoordinateDocument::Contents& document, const QString& where) {
    const int k = document.unreadEntries;
    // With k at 0 every entry was readable and only a limit was passed, so %1 is the path;
    // otherwise %1 is the count and %2 the path. Both go in through one arg call, so a path that
    // itself contains "%1" is left as it is.
    QString text = k == 0   ? tr("Not all of this coordinate file could be opened:\n%1").arg(where)
                   : k == 1 ? tr("%1 entry of this coordinate file could not be read and was left out:\n%2")
                                  .arg(CountText(k), where)
                            : tr("%1 entries of this coordinate file could not be read and were left out:\n%2")
                                  .arg(CountText(k), where);
    // These are 64-bit and may not fit an int, so they go to NumberText directly instead of
    // through CountText.
    const qint64 lines = document.linesOverLimit, points = document.pointsOverLimit;
    if (lines > 0)
        text += (lines == 1 ? tr("\n\nThe line after line 32767 was left out: a picture has at most 32767 lines.")
                            : tr("\n\nThe %1 lines after line 32767 were left out: a picture has at most 32767 lines.")
                                  .arg(NumberText(double(lines))));
    if (points > 0)
        text += (points == 1
                     ? tr("\n\nThe point after the 32767th was left out: a picture has at most 32767 points.")
                     : tr("\n\nThe %1 points after the 32767th were left out: a picture has at most 32767 points.")
                           .arg(NumberText(double(points))));
    // One closing sentence is chosen, and reading in part comes first: a file cut off at the read
    // limits is not called damaged, even when k is above 0. If only the line or point limit was
    // passed, neither reason is given.
    if (document.readInPart)
        text += tr("\n\nOnly the first %1 MiB and the first %2 entries of a coordinate file are read, and "
                   "this file goes on past them. The rest of the picture has been opened.")
                    .arg(CountText(int(IniFile::MaxReadBytes / (1024 * 1024))), CountText(IniFile::MaxEntries));
    else if (k > 0)
        text += tr("\n\nThe file is damaged. The rest of the picture has been opened.");
    else
        text += tr("\n\nThe rest of the picture has been opened.");
    MsgBox(this, text, tr("Damaged coordinate file"), MsgIconExclamation);
}

// ---- Exports ----------------------------------------------------------------

void MainFrm::mnuSend2CLipboard_Click() {
    const QString listing = GetCoordinatesString();
    if (listing.isEmpty()) {
        MsgBox(this, NothingToCopyText(), NothingToCopyTitle(), MsgIcon::Information);
        return;
    }
    Desktop::Current().SetClipboardText(listing);
    MsgBox(this, ClipboardDoneText(), ClipboardDoneTitle, MsgIcon::Information);
}

void MainFrm::mnuSend2Text_Click() {
    ExportFile::Command text;
    text.nothingToWrite = m_document->LineCount() == 0;
    text.chooseFile = [this] { return FileIObas::ShowCallerDialog(this, FileIObas::ExportTextDialog, m_settings.AppDir); };
    text.extension = QStringLiteral(".txt");
    // The listing is built when the bytes are asked for, not when the command is set up.
    text.bytes = [this](QByteArray& bytes, QString*) {
        bytes = CoordinateListing::ListingBytes(GetCoordinatesString());
        return true;
    };
    text.failedText = tr("The coordinates could not be written to\n");
    text.failedTail = tr("\n\nA file that was already there is kept as it was.");
    text.title = tr("Export to a text file");
    text.writtenText = tr("The coordinates have been written to\n");
    ExportFile::WriteChosenFile(this, text);
}

// The program is looked for before the document is written, so a missing word processor leaves no
// new file behind.
void MainFrm::mnuSend2Word_Click() {
    const QString listing = GetCoordinatesString();
    if (listing.isEmpty()) {
        MsgBox(this, NothingToCopyText(), NothingToCopyTitle(), MsgIcon::Information);
        return;
    }
    // LibreOffice Writer: the listing as a document that Writer opens as a new,
    // untitled and unsaved one.
    const QString program = Desktop::Current().FindProgram(QString::fromLatin1(CoordinateListing::WordProcessorProgram));
    if (program.isEmpty()) {
        MsgBox(this, NoWordText(), NoWordTitle(), MsgIcon::Error);
        return;
    }
    QString file, error;
    // Written before the window check, because the messages below give the user this file's path
    // to open by hand.
    if (!CoordinateListing::WriteWordDocument(listing, &file, &error)) {
        MsgBox(this,
               tr("The new document for the word processor could not be made:\n") + error,
               tr("Send Coordinates to MS Word"), MsgIcon::Error);
        return;
    }
    const QString title = tr("Send Coordinates to MS Word");
    // A LibreOffice installed without windows (libreoffice-writer-nogui)
    // would run unseen and show nothing.
    if (!Desktop::Current().OfficeShowsWindows(program)) {
        MsgBox(this,
               tr("The LibreOffice installed here cannot show windows, so it cannot show the new document.\n\n"
                  "The coordinates have been written to\n%1\nOpen that file with a word processor, or install "
                  "LibreOffice Writer with its windows.")
                   .arg(file),
               title, MsgIconExclamation);
        return;
    }
    // A program that was found but would not start gets the same message as one that is not
    // installed.
    if (!Desktop::Current().StartDetached(program, CoordinateListing::WordProcessorArguments(file))) {
        MsgBox(this, NoWordText(), NoWordTitle(), MsgIcon::Error);
        return;
    }
    // The callback can run after this method has returned, when the main window may be gone. The
    // QPointer is null by then and the callback does nothing, whereas a captured this would
    // dangle; file and title are copied for the same reason.
    const QPointer<MainFrm> window(this);
    // A successful start does not prove that a window came up, so the user hears about it only if
    // none appears in time.
    Desktop::Current().WatchForOfficeWindow(CoordinateListing::WordWindowWaitMs, [window, file, title](bool appeared) {
        if (appeared || !window) return;
        MsgBox(window,
               tr("No LibreOffice window has appeared in 30 seconds: LibreOffice may not be able to show the new "
                  "document.\n\nThe coordinates have been written to\n%1\nOpen that file with a word processor.")
                   .arg(file),
               title, MsgIconExclamation);
    });
}
