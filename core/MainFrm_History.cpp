// Never losing work: File, Save; the question before a picture with unsaved
// work is replaced or closed; Undo and Redo of the picture's steps; a picture
// restored from a recovery file.
#include "core/MainFrm.h"

#include "core/DrawingMod.h"
#include "document/FileIObas.h"
#include "model/PictureHistory.h"
#include "model/PictureSteps.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TextBox.h"
#include "platform/TwoStateButton.h"

#include <QAction>
#include <QComboBox>

#include <algorithm>
#include <vector>

namespace {

QString SaveFirstTitle() { return MainFrm::tr("Save coordinates"); }

QString SaveFirstText(MainFrm::Discard why) {
    switch (why) {
        case MainFrm::Discard::Open:
            return MainFrm::tr("Do you wish to save the current coordinate picture before opening another?");
        case MainFrm::Discard::New:
            return MainFrm::tr("Do you wish to save the current coordinate picture before starting a new one?");
        case MainFrm::Discard::Exit:
            return MainFrm::tr("Do you wish to save the current coordinate picture before closing Dotwise?");
    }
    return QString();
}

}  // namespace

// ---- The question before the picture goes ---------------------------------------

bool MainFrm::SaveFirst(Discard why) {
    if (!m_document->HasUnsavedWork()) return true;
    switch (MsgBox(this, SaveFirstText(why), SaveFirstTitle(), MsgIcon::Question, MsgButtons::YesNoCancel)) {
        case MsgAnswer::Yes: return Save() != SaveResult::NotSaved;  // "Nothing to save" goes on as No
        case MsgAnswer::No: return true;
        default: return false;  // Cancel and Esc change nothing
    }
}

// ---- Save -------------------------------------------------------------------------

void MainFrm::mnuFileSave_Click() { Save(); }

MainFrm::SaveResult MainFrm::Save() {
    const QString path = m_document->FilePath();
    if (path.isEmpty()) return SaveAs();
    if (m_document->LineCount() == 0) {
        MsgBox(this, tr("There are no lines created to be saved!"), tr("Nothing to save"),
               MsgIcon::Information);
        return SaveResult::NothingToSave;
    }
    // The document's own file: no dialog and no overwrite question; the new
    // document (and the picture kept beside it) replaces it only once it is
    // written in full.
    QString error;
    QList<AtomicFile::FileBytes> files = SideFiles(path);
    files.append({path, DocumentBytes()});
    QString failed = path;
    if (files.size() == 1 ? !FileIObas::WriteFileAtomically(path, files.back().bytes, &error)
                          : !FileIObas::WriteFilesAtomically(files, &error, &failed)) {
        MsgBox(this,
               failed != path
                   ? SideFailedText() + failed + QStringLiteral("\n\n") + error + SideFailedTail()
                   : SaveFailedText() + path + QStringLiteral("\n\n") + error + SaveFailedTail(),
               tr("Save"), MsgIcon::Error);
        return SaveResult::NotSaved;
    }
    if (!KeepsSidePicture()) RemoveStaleSidePicture(path);
    SavedAs(path, m_document->FileTitle());
    return SaveResult::Saved;
}

void MainFrm::SavedAs(const QString& path, const QString& fileTitle) {
    m_document->SetFilePath(path);
    SetDocumentCaption(fileTitle);
    m_document->MarkSaved();
    // A document opened or saved heads File, Recent Pictures.
    if (!path.isEmpty()) m_recent->Add(path);
}

// ---- A picture restored ---------------------------------------------------------------

void MainFrm::RestorePicture(CoordinateDocument::Contents picture) {
    ResetALL();
    ShowReadPicture(picture);
    m_document->SetFilePath(QString());
    SetDocumentCaption(tr("Untitled"));
    m_document->MarkUnsaved();
}

// ---- Undo and Redo ----------------------------------------------------------------------

void MainFrm::mnuUndo_Click() {
    if (const PictureStep* step = m_history->Undo()) ShowStep(*step, step->DrawnBefore());
}

void MainFrm::mnuRedo_Click() {
    if (const PictureStep* step = m_history->Redo()) ShowStep(*step, step->DrawnAfter());
}

void MainFrm::RefreshEditMenu() {
    const QString undo = m_history->UndoText(), redo = m_history->RedoText();
    mnuUndo->setText(undo.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undo));
    mnuRedo->setText(redo.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redo));
    mnuUndo->setEnabled(m_history->CanUndo());
    mnuRedo->setEnabled(m_history->CanRedo());
}

void MainFrm::ShowStep(const PictureStep& step, std::optional<int> drawn) {
    // A step whose own command ends in Redraw Coordinates ends plotting, as
    // that redraw would, before the lists are refilled.
    if (step.ShownAs() == PictureStep::Shown::Redraw && m_document->Plotting()) Command4->PerformClick();

    // The lists: renumbered when lines came or went (as after Remove Line),
    // and the line the step was about selected; while plotting, the current
    // line stays selected, since plotting adds to it.
    const int n = m_document->LineCount();
    if (Cbo->count() != n) FillLineList();
    int entry = Cbo->currentIndex();
    if (m_document->Plotting())
        entry = n - 1;
    else if (step.AboutLine() >= 1 && step.AboutLine() <= n)
        entry = step.AboutLine() - 1;
    else if (entry < 0 || entry >= n)
        entry = n - 1;
    SelectLine(entry);

    // The lines in the colours they showed: a picture drawn blue all
    // through by Redraw Coordinates is redrawn by it, which also puts the
    // points on their values again.
    const bool allBlue = drawn && *drawn >= 0 && *drawn >= m_document->TotalPoints();
    switch (step.ShownAs()) {
        case PictureStep::Shown::Lines:
            if (drawn)
                DrawLinesAsDrawn(*drawn);
            else
                DrawPlottedLines();
            break;
        case PictureStep::Shown::Redraw:
            if (!drawn || allBlue)
                RedrawCoordinates();
            else
                DrawLinesAsDrawn(*drawn);
            break;
        case PictureStep::Shown::Grid: {
            const AxisRange r = LiveAxis();
            DrawGridOverPicture(r.Xmin, r.Xmax, r.Ymin, r.Ymax);
            P1->Refresh();
            break;
        }
    }
}

void MainFrm::DrawLinesAsDrawn(int drawn) {
    if (drawn < 0) {
        DrawPlottedLines();
        return;
    }
    const AxisRange r = LiveAxis();
    DrawGridOverPicture(r.Xmin, r.Xmax, r.Ymin, r.Ymax);
    const LineList& lines = m_document->Lines();
    const int count = DrawLinesInColours(lines, BluePerLine(lines, drawn));
    m_document->SetCoordinateCount(int16_t(std::min(count, int(MaxPoints))));
    m_linesDrawn = std::min(drawn, m_document->TotalPoints());
    P1->Refresh();
    RefreshCountLabel();
}

std::vector<int> MainFrm::BluePerLine(const LineList& lines, int drawn) {
    std::vector<int> blue(lines.size(), 0);
    int left = std::max(drawn, 0);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        blue[k] = std::min(left, lines[k].Count());
        left -= blue[k];
    }
    return blue;
}

int MainFrm::DrawLinesInColours(const LineList& lines, const std::vector<int>& blue) {
    // The blue points as Redraw Coordinates drew them, the rest as plotting
    // drew them after it: each segment after its end point's circle, the one
    // from the last blue point to the first red one in red.
    LineList first = EmptyLines(), then = EmptyLines();
    struct Joint {
        float x1, y1, x2, y2;
        QColor colour;
    };
    std::vector<Joint> joints;
    const bool colours = ShowColours();
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& ln = lines[k];
        const int n = ln.Count();
        const int b = k < blue.size() ? std::clamp(blue[k], 0, n) : 0;
        first.push_back(ln.Part(1, b));
        then.push_back(ln.Part(b + 1, n));
        first.back().Style = then.back().Style = ln.Style;
        if (b >= 1 && b < n)
            joints.push_back({ln.PixelX[std::size_t(b)], ln.PixelY[std::size_t(b)], ln.PixelX[std::size_t(b + 1)],
                              ln.PixelY[std::size_t(b + 1)], DrawingMod::LineOutline(ln, DrawingMod::PlotColor, colours)});
    }
    const int count = DrawingMod::DrawLines(*P1, first, DrawingMod::RedrawColor, colours) +
                      DrawingMod::DrawLines(*P1, then, DrawingMod::PlotColor, colours);
    for (const Joint& j : joints) DrawingMod::DrawSegment(*P1, j.x1, j.y1, j.x2, j.y2, j.colour);
    return count;
}

// ---- The axis boxes' texts as steps --------------------------------------------------------

void MainFrm::AxisBoxChanged(int box, const QString& text) {
    // The document's own changes come back here through the boxes: nothing to do.
    if (m_document->AxisText(box) == text) return;
    if (!m_loaded || m_history->Applying()) {
        m_document->SetAxisText(box, text);
        return;
    }
    AxisTexts after = m_document->Axis();
    QString* texts[4] = {&after.Xmin, &after.Ymin, &after.Xmax, &after.Ymax};
    *texts[box] = text;
    m_history->Push(new AxisStep(*m_document, m_document->Axis(), after, m_axisSession));
}
