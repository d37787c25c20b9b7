// The picture kept with its document (File, "Keep Picture with Document"),
// Export, "Save Picture as Image...", and File, "Print Preview..." and
// "Print...".
#include "core/MainFrm.h"

#include "document/ExportFile.h"
#include "document/FileIObas.h"
#include "document/ImageExport.h"
#include "document/ImageExportFrm.h"
#include "document/PrintOut.h"
#include "document/Worksheet.h"
#include "document/WorksheetFrm.h"
#include "model/GridLayout.h"
#include "picture/SidePicture.h"
#include "platform/GradientButton.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "store/REGbas.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPrinter>

namespace {

// Where the option is kept in Dotwise.ini.
const QString kSection = QStringLiteral("Picture");
const QString kKeepKey = QStringLiteral("KeepWithDocument");

namespace Texts {
QString SideUnreadableTitle() { return MainFrm::tr("Open"); }
QString SideUnreadable() {
    return MainFrm::tr("The background picture kept beside this coordinate file could not be read:\n");
}
QString SideUnreadableTail() {
    return MainFrm::tr(
        "\n\nIt is damaged or is no picture that Dotwise saved. The coordinates have been opened; the picture on the "
        "grid stays as it was.");
}
QString StaleTitle() { return MainFrm::tr("Save as"); }
QString Stale() {
    return MainFrm::tr(
        "The coordinates have been saved, but the background picture of the file they replaced could not be taken "
        "away:\n");
}
QString StaleTail() { return MainFrm::tr("\n\nIt will come back when the coordinates are opened."); }
QString ImageTitle() { return MainFrm::tr("Save Picture as Image"); }
QString ImageDialogTitle() { return MainFrm::tr(" Save picture as:"); }
QString PngFilter() { return MainFrm::tr("PNG picture (*.png)"); }
QString SvgFilter() { return MainFrm::tr("SVG drawing (*.svg)"); }
QString ImageFailed() { return MainFrm::tr("The picture could not be written to\n"); }
QString ImageFailedTail() { return MainFrm::tr("\n\nA file that was already there is kept as it was."); }
QString ImageWritten() { return MainFrm::tr("The picture has been written to\n"); }
QString ImageNotMade() { return MainFrm::tr("the picture could not be drawn"); }
QString PrintTitle() { return MainFrm::tr("Print"); }
QString PrintFailed() { return MainFrm::tr("The pages could not be printed:\n\n"); }
}  // namespace Texts

}  // namespace

// What the window keeps between uses of these commands: the printer (with
// the choices made in the print dialog), the last choice of what to print
// and the last choices of the picture export.
struct MainFrm::Output {
    std::unique_ptr<QPrinter> printer;
    PrintOut::Contents contents = PrintOut::Contents::Picture;
    ImageExportFrm::Choice image;

    // The printer, made at the first use with its page turned to suit the grid.
    QPrinter& Printer(QSize grid) {
        if (!printer) {
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            PrintOut::SuitOrientation(*printer, grid);
        }
        return *printer;
    }
};

void MainFrm::BuildOutputMenus(QMenu*, QMenu*) {
    m_output = std::make_shared<Output>();
    mnuKeepPicture->setCheckable(true);
    const QString kept = m_settings.SettingsPath.isEmpty()
                             ? QStringLiteral("1")
                             : REGbas::ReadIniValue(kSection, kKeepKey, QStringLiteral("1"), 2, m_settings.SettingsPath);
    mnuKeepPicture->setChecked(kept != QLatin1String("0"));
    // While the picture is kept, a new picture, a move, a new size, a lock or
    // a hide is unsaved work: Save writes it.
    m_document->SetBackgroundKept(KeepPictureWithDocument());
    mnuPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
}

// ---- The picture kept with its document -------------------------------------

bool MainFrm::KeepPictureWithDocument() const { return mnuKeepPicture && mnuKeepPicture->isChecked(); }

void MainFrm::mnuKeepPicture_Click() {
    m_document->SetBackgroundKept(KeepPictureWithDocument());
    if (!m_settings.SettingsPath.isEmpty())
        REGbas::WriteIniValue(kSection, kKeepKey, KeepPictureWithDocument() ? QStringLiteral("1") : QStringLiteral("0"),
                              m_settings.SettingsPath);
}

bool MainFrm::KeepsSidePicture() const {
    const BackgroundImageData& b = m_document->BackgroundImage();
    return KeepPictureWithDocument() && b.Loaded && !b.BackgroundDC.isNull() && !b.Box.isEmpty();
}

QByteArray MainFrm::SidePictureBytes() const {
    if (!KeepsSidePicture()) return {};
    const BackgroundImageData& b = m_document->BackgroundImage();
    const std::optional<SidePicture::Place> place = SidePicture::AxisPlace(b.Box, LiveAxis(), P1->OuterSize());
    if (!place) return {};
    SidePicture::State state;
    state.image = b.BackgroundDC;
    state.place = *place;
    state.locked = b.Locked;
    state.hidden = b.Hidden;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray bytes = SidePicture::Encode(state);
    QApplication::restoreOverrideCursor();
    return bytes;
}

QList<AtomicFile::FileBytes> MainFrm::SideFiles(const QString& documentPath) const {
    const QByteArray picture = SidePictureBytes();
    if (picture.isEmpty()) return {};
    return {{SidePicture::PathFor(documentPath), picture}};
}

QString MainFrm::SideFailedText() {
    return tr("The background picture could not be saved beside the coordinates as\n");
}

QString MainFrm::SideFailedTail() {
    return tr("\n\nThe coordinates have not been saved either: the files that were already there are kept as they were.");
}

void MainFrm::RemoveStaleSidePicture(const QString& documentPath) {
    // Only a picture the program kept there: never a picture of the user's
    // that happens to have the name.
    const QString side = SidePicture::PathFor(documentPath);
    if (!SidePicture::IsSidePicture(side) || QFile::remove(side)) return;
    MsgBox(this, Texts::Stale() + side + Texts::StaleTail(), Texts::StaleTitle(), MsgIconExclamation);
}

void MainFrm::RestoreSidePicture(const QString& documentPath) {
    const QString side = SidePicture::PathFor(documentPath);
    const SidePicture::ReadResult read = SidePicture::Read(side);
    if (read.outcome == SidePicture::Outcome::Missing) return;
    const std::optional<QRect> box =
        read.outcome == SidePicture::Outcome::Read
            ? SidePicture::PixelPlace(read.state.place, LiveAxis(), P1->OuterSize())
            : std::nullopt;
    if (!box) {
        MsgBox(this, Texts::SideUnreadable() + side + Texts::SideUnreadableTail(), Texts::SideUnreadableTitle(),
               MsgIconExclamation);
        return;
    }
    // The picture box at the kept place, filled smoothly from the picture,
    // as every stretch into it is.
    const QImage& image = read.state.image;
    const int border = P1->BorderWidth();
    P2->resize(box->size());
    P2->StretchCopy(0, 0, box->width(), box->height(), image, 0, 0, image.width(), image.height(), true);
    P2->move(border + box->left(), border + box->top());
    P2->Image();  // ends the drawing batch
    PutPictureOnTop(image);
    // Then into its state the way the buttons take it there.
    if (read.state.locked) LockCommand();
    if (read.state.locked && read.state.hidden) HideCommand();
    // The opened document's lines, as Open draws them.
    RedrawCoordinates();
}

// ---- Save Picture as Image ----------------------------------------------------

namespace {

// The grid surface as it stands, for the export and the printout: the lines
// as they were last drawn (`drawn` as MainFrm::LinesDrawn gives it).
ImageExport::Scene SceneOf(const Surface& grid, const PictureDocument& document, const AxisRange& range,
                           int drawn) {
    ImageExport::Scene s;
    s.size = grid.InnerSize();
    s.outerSize = grid.OuterSize();
    s.range = range;
    s.lines = &document.Lines();
    s.pointColour = drawn >= 0 ? GridLayout::RedrawColor : GridLayout::PlotColor;
    // Redraw Coordinates' blue for the points it drew, red for those plotted since.
    s.firstPoints = drawn;
    s.laterColour = GridLayout::PlotColor;
    s.background = grid.BackColor();
    const BackgroundImageData& b = document.BackgroundImage();
    if (b.Loaded) {
        s.picture = b.BackgroundDC;
        s.picturePlace = b.Box;
    }
    return s;
}

// Whether the background picture shows on the grid: on top while unlocked,
// under the grid while locked and not hidden.
bool PictureShows(const BackgroundImageData& b) { return b.Loaded && !(b.Locked && b.Hidden); }

}  // namespace

void MainFrm::mnuSaveImage_Click() {
    ImageExportFrm::Choice choice = m_output->image;
    ExportFile::Command image;
    // A grid without lines is a picture too.
    image.nothingToWrite = false;
    image.beforeDialog = [&] {
        const BackgroundImageData& b = m_document->BackgroundImage();
        ImageExportFrm::Choice initial = m_output->image;
        initial.options.picture = initial.options.picture && PictureShows(b);
        // The lines' colours as the grid shows them now.
        initial.options.colours = ShowColours();
        ImageExportFrm form(P1->InnerSize(), b.Loaded, initial, this);
        if (ShowModalDialog(form) != QDialog::Accepted) return false;
        choice = form.Chosen();
        m_output->image = choice;
        image.extension = choice.format == ImageExportFrm::Format::Svg ? QStringLiteral(".svg") : QStringLiteral(".png");
        return true;
    };
    image.chooseFile = [&] {
        const bool svg = choice.format == ImageExportFrm::Format::Svg;
        return FileIObas::ShowFileDialog(this, m_settings.AppDir, Texts::ImageDialogTitle(),
                                         {FileFilter{svg ? Texts::SvgFilter() : Texts::PngFilter(),
                                                     svg ? QStringLiteral("*.svg") : QStringLiteral("*.png")}},
                                         FileIObas::CallerOptions, true);
    };
    image.bytes = [&](QByteArray& bytes, QString* error) {
        const ImageExport::Scene scene = SceneOf(*P1, *m_document, LiveAxis(), LinesDrawn());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bytes = choice.format == ImageExportFrm::Format::Svg
                    ? ImageExport::SvgBytes(scene, choice.options, m_document->FileTitle())
                    : ImageExport::PngBytes(scene, choice.options);
        QApplication::restoreOverrideCursor();
        if (bytes.isEmpty() && error) *error = Texts::ImageNotMade();
        return !bytes.isEmpty();
    };
    image.failedText = Texts::ImageFailed();
    image.failedTail = Texts::ImageFailedTail();
    image.title = Texts::ImageTitle();
    image.writtenText = Texts::ImageWritten();
    ExportFile::WriteChosenFile(this, image);
}

// ---- Printing -----------------------------------------------------------------

namespace {

// The picture as drawn: the grid, its numbers, the lines in their colours
// while the grid shows them, and the background picture where it shows.
ImageExport::Options PrintedPicture(const BackgroundImageData& background, bool colours) {
    ImageExport::Options options;
    options.picture = PictureShows(background);
    options.colours = colours;
    return options;
}

bool PrintContents(QPrinter& printer, PrintOut::Contents contents, const ImageExport::Scene& scene,
                   const ImageExport::Options& picture, const Worksheet::Picture& sheet,
                   const Worksheet::Choices& choices, QString* error) {
    if (contents == PrintOut::Contents::Worksheet) return PrintOut::PrintWorksheet(printer, sheet, choices, error);
    return PrintOut::PrintPicture(printer, scene, picture, error);
}

}  // namespace

void MainFrm::mnuPrint_Click() {
    QPrinter& printer = m_output->Printer(P1->InnerSize());
    const Worksheet::Choices choices = WorksheetFrm::ReadChoices(m_settings.SettingsPath);
    const QString fileTitle = m_document->FileTitle();
    const std::optional<PrintOut::Contents> chosen = PrintOut::AskToPrint(
        this, printer, m_output->contents,
        [&](PrintOut::Contents what) { return PrintOut::JobName(what, fileTitle, choices); });
    if (!chosen) return;
    m_output->contents = *chosen;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = PrintOut::PrintKeepingOldFile(
        printer,
        [&](QPrinter& p) {
            return PrintContents(p, *chosen, SceneOf(*P1, *m_document, LiveAxis(), LinesDrawn()),
                                 PrintedPicture(m_document->BackgroundImage(), ShowColours()), WorksheetPicture(),
                                 choices, &error);
        },
        &error);
    QApplication::restoreOverrideCursor();
    if (!printed) MsgBox(this, Texts::PrintFailed() + error, Texts::PrintTitle(), MsgIcon::Error);
}

void MainFrm::mnuPrintPreview_Click() {
    QPrinter& printer = m_output->Printer(P1->InnerSize());
    const ImageExport::Scene scene = SceneOf(*P1, *m_document, LiveAxis(), LinesDrawn());
    const Worksheet::Picture sheet = WorksheetPicture();
    const Worksheet::Choices choices = WorksheetFrm::ReadChoices(m_settings.SettingsPath);
    const QString fileTitle = m_document->FileTitle();
    // The picture's page shows what its print prints.
    const ImageExport::Options options = PrintedPicture(m_document->BackgroundImage(), ShowColours());
    QString failure;
    m_output->contents = PrintOut::ShowPreview(
        this, printer, m_output->contents,
        [&](PrintOut::Contents what) {
            return what == PrintOut::Contents::Worksheet ? PrintOut::WorksheetPages(sheet, choices)
                                                         : PrintOut::PicturePages(printer.pageLayout(), scene, options);
        },
        [&](QPrinter& p, PrintOut::Contents what, QString* error) {
            return PrintContents(p, what, scene, options, sheet, choices, error);
        },
        [&](PrintOut::Contents what) { return PrintOut::JobName(what, fileTitle, choices); }, &failure);
    if (!failure.isEmpty()) MsgBox(this, Texts::PrintFailed() + failure, Texts::PrintTitle(), MsgIcon::Error);
}
