// Export, "Activity Page for Pupils...": the worksheet designer's title,
// level and notation, then one HTML page the pupils plot the picture on.
#include "core/MainFrm.h"
#include "document/ActivityFrm.h"
#include "document/ActivityPage.h"
#include "document/ExportFile.h"
#include "document/FileIObas.h"
#include "document/WorksheetFrm.h"
#include "platform/Prompt.h"

// Asks for the activity's choices, builds one HTML page from the current picture and writes it to
// the file the user picks. The work is packed as callbacks in an ExportFile::Command, and
// WriteChosenFile is given them at the end. beforeDialog fills picture and choices, which bytes
// then reads, so the form has to be accepted before a page can be made. Both callbacks refer to
// locals of this method and must not outlive it.
void MainFrm::mnuExportActivity_Click() {
    Worksheet::Picture picture;
    ActivityPage::Choices choices;
    ExportFile::Command page;
    page.nothingToWrite = Document().LineCount() == 0;
    page.beforeDialog = [&] {
        picture = WorksheetPicture();
        Worksheet::Choices sheet;
        {
            ActivityFrm form(WorksheetFrm::ReadChoices(m_settings.SettingsPath), this);
            if (ShowModalDialog(form) != QDialog::Accepted) return false;
            choices = form.Chosen();
            sheet = form.SheetChoices();
        }
        // Stored once the form is accepted, whether or not a page is then written.
        if (!m_settings.SettingsPath.isEmpty()) WorksheetFrm::WriteChoices(m_settings.SettingsPath, sheet);
        return true;
    };
    page.chooseFile = [this] {
        return FileIObas::ShowFileDialog(this, m_settings.AppDir, tr(" Save activity page as :"),
                                         {FileFilter{tr("HTML page (*.html)"), QStringLiteral("*.html")}},
                                         FileIObas::CallerOptions, true);
    };
    page.extension = QStringLiteral(".html");
    page.bytes = [&](QByteArray& bytes, QString* error) {
        bytes = ActivityPage::Html(picture, choices, error);
        // An empty page counts as a failure.
        return !bytes.isEmpty();
    };
    page.failedText = tr("The activity page could not be written to\n");
    page.failedTail = tr("\n\nA file that was already there is kept as it was.");
    page.title = tr("Export an activity page");
    page.writtenText = tr("The activity page has been written to\n");
    ExportFile::WriteChosenFile(this, page);
}
