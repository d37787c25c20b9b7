// Export, "Send Coordinates to a PDF Worksheet...": the worksheet dialog's
// choices, then the pupils' pages, the answer keys and the dot-to-dot puzzle.
#include "model/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "document/ExportFile.h"
#include "document/FileIObas.h"
#include "document/Worksheet.h"
#include "document/WorksheetFrm.h"
#include "platform/Prompt.h"

#include <QApplication>

// The axis texts come from the main window's boxes as they stand, while the name and lines come
// from the document. The dialog and the PDF share this one snapshot.
Worksheet::Picture MainFrm::WorksheetPicture() const {
    Worksheet::Picture picture;
    picture.name = Worksheet::TitleFromCaption(QStringLiteral("Dotwise - ") + Document().FileTitle());
    picture.axis = AxisBoxTexts();
    picture.lines = Document().Lines();
    return picture;
}

// Fills in an ExportFile::Command and hands it over at the end. beforeDialog sets picture and
// choices, which bytes reads; both are locals captured by reference, so the callbacks are valid
// only until this method returns.
void MainFrm::mnuSend2Pdf_Click() {
    Worksheet::Picture picture;
    Worksheet::Choices choices;
    ExportFile::Command sheet;
    sheet.nothingToWrite = Document().LineCount() == 0;
    sheet.beforeDialog = [&] {
        picture = WorksheetPicture();
        {
            WorksheetFrm form(picture, WorksheetFrm::ReadChoices(m_settings.SettingsPath), this);
            if (ShowModalDialog(form) != QDialog::Accepted) return false;
            choices = form.Chosen();
        }
        // Reached only once the dialog was accepted, so cancelling leaves the stored choices
        // alone. Without a settings path they serve this export only.
        if (!m_settings.SettingsPath.isEmpty()) WorksheetFrm::WriteChoices(m_settings.SettingsPath, choices);
        return true;
    };
    sheet.chooseFile = [this] {
        return FileIObas::ShowFileDialog(this, m_settings.AppDir, tr(" Export worksheet to :"),
                                         {FileFilter{tr("PDF document (*.pdf)"), QStringLiteral("*.pdf")}},
                                         FileIObas::CallerOptions, true);
    };
    sheet.extension = QStringLiteral(".pdf");
    sheet.bytes = [&](QByteArray& bytes, QString* error) {
        // Override cursors stack in Qt, so this call needs its matching restore; an early return
        // between the two would leave the wait cursor showing.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bytes = Worksheet::PdfBytes(picture, choices, error);
        QApplication::restoreOverrideCursor();
        return !bytes.isEmpty();
    };
    sheet.failedText = tr("The worksheet could not be written to\n");
    sheet.failedTail = tr("\n\nA file that was already there is kept as it was.");
    sheet.title = tr("Export a worksheet");
    sheet.writtenText = tr("The worksheet has been written to\n");
    ExportFile::WriteChosenFile(this, sheet);
}
