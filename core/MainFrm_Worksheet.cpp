// Export, "Send Coordinates to a PDF Worksheet...": the blank grid with the
// plotting rows for the pupils and the answer key for the teacher.
#include "model/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "document/FileIObas.h"
#include "document/Worksheet.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"

#include <QLocale>

void MainFrm::mnuSend2Pdf_Click() {
    if (LineCount(Lines) == 0) {
        MsgBox(this, QStringLiteral("There are no lines created to be saved!"), QStringLiteral("Nothing to save"),
               MsgIcon::Information);
        return;
    }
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
    Worksheet::Sheet sheet;
    sheet.title = Worksheet::TitleFromCaption(windowTitle());
    sheet.axis = AxisBoxTexts();
    sheet.lines = Lines;
    sheet.pageSize = Worksheet::PageSizeFor(QLocale::system());
    QString error;
    const QByteArray pdf = Worksheet::PdfBytes(sheet, &error);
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
