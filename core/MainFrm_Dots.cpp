// Picture, "Make Dots from Picture...": the prepared background picture
// traced into a first draft of lines in the Make Dots window, and the lines
// it makes added to the picture as if plotted, as one undo step.
#include "core/DotsFrm.h"
#include "core/MainFrm.h"
#include "model/PictureHistory.h"
#include "model/PictureSteps.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>

void MainFrm::BuildPictureMenu() {
    // The picture is traced as it lies on the grid, shown or hidden, locked or not.
    auto follow = [this] { mnuMakeDots->setEnabled(m_document->BackgroundImage().Loaded); };
    connect(m_document, &PictureDocument::backgroundChanged, mnuMakeDots, follow);
    follow();
}

void MainFrm::mnuMakeDots_Click() {
    const BackgroundImageData& picture = m_document->BackgroundImage();
    if (!picture.Loaded) return;
    DotsInput in;
    in.picture = picture.BackgroundDC;
    in.box = QRectF(picture.Box);
    in.surfaceOuter = P1->OuterSize();
    in.range = LiveAxis();
    in.tolerance = m_settings.PointTolerance;
    in.pointsInPicture = m_document->TotalPoints();
    in.linesInPicture = m_document->LineCount();
    // The window opens with the choices that made the last lines.
    in.choices = DotsFrm::ReadChoices(m_settings.SettingsPath);
    std::vector<Line> lines;
    {
        DotsFrm form(std::move(in), this);
        if (!form.MakeDots(lines) || lines.empty()) return;
        if (!m_settings.SettingsPath.isEmpty()) DotsFrm::WriteChoices(m_settings.SettingsPath, form.Chosen());
    }

    // The lines are the picture's as if plotted: plotting ends, and a picture
    // still on top of the grid is locked under it, as Start Plotting locks it,
    // so the lines show and the picture stays where they were traced from.
    if (m_document->Plotting()) Command4->PerformClick();
    if (picture.Loaded && !picture.Locked) LockCommand();

    // After the lines that have points; an empty line at the end (one that
    // Start Plotting opened) stays last, for the next Start Plotting to use.
    const LineList& existing = m_document->Lines();
    int k = m_document->LineCount();
    while (k >= 1 && existing[std::size_t(k)].Count() == 0) --k;
    m_document->SetChanged(true);
    auto* step = new InsertLinesStep(*m_document, tr("Make Dots from Picture"), PictureStep::Shown::Lines, k + 1,
                                     std::move(lines));
    m_history->Push(step);
    // Listed as after Open: the lists enabled and the first new line selected.
    Cbo->setEnabled(true);
    cl1->setEnabled(true);
    ShowStep(*step);
}
