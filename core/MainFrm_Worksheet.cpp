// Export, "Send Coordinates to a PDF Worksheet...": the worksheet dialog's
// choices, then the pupils' pages, the answer keys and the dot-to-dot puzzle.
#include "model/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "document/FileIObas.h"
#include "document/Worksheet.h"
#include "document/WorksheetFrm.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"

#include <QApplication>

void MainFrm::mnuSend2Pdf_Click() {
    if (Document().LineCount() == 0) {
        MsgBox(this, QStringLiteral("There are no lines created to be saved!"), QStringLiteral("Nothing to save"),
               MsgIcon::Information);
        return;
    }
    Worksheet::Picture picture;
    picture.name = Worksheet::TitleFromCaption(QStringLiteral("Dotwise - ") + Document().FileTitle());
    picture.axis = AxisBoxTexts();
    picture.lines = Document().Lines();
    Worksheet::Choices choices;
    {
        WorksheetFrm form(picture, WorksheetFrm::ReadChoices(CoordinatesMod::SettingsPath), this);
        if (ShowModalDialog(form) != QDialog::Accepted) return;
        choices = form.Chosen();
    }
    if (!CoordinatesMod::SettingsPath.isEmpty()) WorksheetFrm::WriteChoices(CoordinatesMod::SettingsPath, choices);

    const FileDialogResult chosen = FileIObas::ShowFileDialog(
        this, CoordinatesMod::AppDir, QStringLiteral(" Export worksheet to :"),
        {FileFilter{QStringLiteral("PDF document (*.pdf)"), QStringLiteral("*.pdf")}}, FileIObas::CallerOptions,
        true);
    if (!chosen.confirmed) return;
    const QString path = FileIObas::WithExtension(chosen.path, QStringLiteral(".pdf"));
    if (FileIObas::FileExists(path) &&
        MsgBox(this, QStringLiteral("This file already exists do you wish to overwrite it?"),
               QStringLiteral("File Exists"), MsgIconExclamation, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;

    // The old file is replaced only once the whole worksheet is written.
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray pdf = Worksheet::PdfBytes(picture, choices, &error);
    QApplication::restoreOverrideCursor();
    if (pdf.isEmpty() || !FileIObas::WriteFileAtomically(path, pdf, &error)) {
        MsgBox(this,
               QStringLiteral("The worksheet could not be written to\n") + path + QStringLiteral("\n\n") + error +
                   QStringLiteral("\n\nA file that was already there is kept as it was."),
               QStringLiteral("Export a worksheet"), MsgIcon::Error);
        return;
    }
    // The opened file is the confirmation; the program does not wait for it.
    if (!Desktop::Current().OpenWithDefaultProgram(path))
        MsgBox(this,
               QStringLiteral("The worksheet has been written to\n") + path +
                   QStringLiteral("\n\nbut no program could be started to show the file."),
               QStringLiteral("Export a worksheet"), MsgIconExclamation);
}
