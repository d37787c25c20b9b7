// Picture, "Make Dots from Picture...": the background picture traced into a
// first draft of lines in the Make Dots window, and the lines it makes added
// to the picture as if plotted, as one undo step; "Fit Picture to Grid".
#include "core/DotsFrm.h"
#include "core/MainFrm.h"
#include "model/DotsStep.h"
#include "model/PictureHistory.h"
#include "model/PictureSteps.h"
#include "picture/PicEdgeFrm.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <cmath>

namespace {

// The picture as loaded, in the drawing's pixels: itself when the sizes
// agree (shared, not copied), otherwise laid from the top left onto a
// transparent drawing-sized one, as the manipulator showed it beside the
// drawing (after a Reset Image to a picture of another size).
QImage LoadedOnDrawing(const BackgroundImageData& b) {
    const QImage& loaded = b.LoadedPicture;
    if (loaded.isNull() || loaded.size() == b.BackgroundDC.size()) return loaded;
    QImage onDrawing(b.BackgroundDC.size(), QImage::Format_ARGB32_Premultiplied);
    if (onDrawing.isNull()) return QImage();
    onDrawing.fill(Qt::transparent);
    QPainter p(&onDrawing);
    p.drawImage(0, 0, loaded);
    return onDrawing;
}

}  // namespace

void MainFrm::BuildPictureMenu() {
    // The picture is traced as it lies on the grid, shown or hidden, locked or not.
    auto follow = [this] {
        mnuMakeDots->setEnabled(m_document->BackgroundImage().Loaded);
        mnuFitPicture->setEnabled(m_document->BackgroundImage().Loaded);
    };
    connect(m_document, &PictureDocument::backgroundChanged, mnuMakeDots, follow);
    follow();
}

void MainFrm::PlacePicture(const QRect& box) {
    const BackgroundImageData& b = m_document->BackgroundImage();
    if (!b.Loaded || box.isEmpty()) return;
    const QImage drawing = b.BackgroundDC;
    P2->resize(box.size());
    P2->StretchCopy(0, 0, box.width(), box.height(), drawing, 0, 0, drawing.width(), drawing.height(), SetHalftoneMode());
    const int border = P1->BorderWidth();
    P2->move(border + box.left(), border + box.top());
    P2->Image();  // ends the drawing batch
    P2->update();
    m_document->SetBackgroundBox(box);
    if (BackgroundStamped()) {
        const AxisRange r = LiveAxis();
        DrawGridOverPicture(r.Xmin, r.Xmax, r.Ymin, r.Ymax);
        Draw_Line_arrays();
        P1->Refresh();
    }
}

void MainFrm::mnuFitPicture_Click() {
    const BackgroundImageData& b = m_document->BackgroundImage();
    if (!b.Loaded) return;
    const QRectF box = mdlTrace::FittedPictureBox(b.BackgroundDC.size(), LiveAxis(), P1->OuterSize());
    PlacePicture(box.toRect());
}

void MainFrm::mnuMakeDots_Click() {
    const BackgroundImageData& picture = m_document->BackgroundImage();
    if (!picture.Loaded) return;
    DotsInput in;
    in.picture = picture.BackgroundDC;
    in.loaded = LoadedOnDrawing(picture);
    in.box = QRectF(picture.Box);
    in.surfaceOuter = P1->OuterSize();
    in.range = LiveAxis();
    in.tolerance = m_settings.PointTolerance;
    in.pointsInPicture = m_document->TotalPoints();
    in.linesInPicture = m_document->LineCount();
    // The window opens with the choices that made the last lines.
    in.choices = DotsFrm::ReadChoices(m_settings.SettingsPath);
    std::vector<Line> lines;
    const ClassroomGrid::Grid* grid = nullptr;
    QRectF pictureBox;
    {
        DotsFrm form(std::move(in), this);
        if (!form.MakeDots(lines) || lines.empty()) return;
        if (!m_settings.SettingsPath.isEmpty()) DotsFrm::WriteChoices(m_settings.SettingsPath, form.Chosen());
        grid = form.MadeForGrid();
        pictureBox = form.PictureBox();
    }
    const AxisTexts before = m_document->Axis();
    const bool newAxis = grid && grid->Texts() != before;
    // The lines there keep their values, which the new grid may not show.
    if (newAxis && m_document->TotalPoints() > 0 &&
        MsgBox(this,
               tr("The new lines are made for the grid from %1 to %2, and the axis changes to it.\n"
                  "The lines the picture has keep their values, which may lie off that grid. Go on?")
                   .arg(grid->low)
                   .arg(grid->high),
               DotsFrm::Caption(), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;

    // The lines are the picture's as if plotted: plotting ends, and a picture
    // still on top of the grid is locked under it, as Start Plotting locks it,
    // so the lines show and the picture stays where they were traced from.
    if (m_document->Plotting()) Command4->PerformClick();

    // After the lines that have points; an empty line at the end (one that
    // Start Plotting opened) stays last, for the next Start Plotting to use.
    const LineList& existing = m_document->Lines();
    int k = m_document->LineCount();
    while (k >= 1 && existing[std::size_t(k)].Count() == 0) --k;
    m_document->SetChanged(true);
    PictureStep* step = nullptr;
    if (newAxis)
        step = new GridLinesStep(*m_document, tr("Make Dots from Picture"), before, grid->Texts(), k + 1, std::move(lines));
    else
        step = new InsertLinesStep(*m_document, tr("Make Dots from Picture"), PictureStep::Shown::Lines, k + 1,
                                   std::move(lines));
    m_history->Push(step);
    // The picture goes where its subject lies under the new lines.
    if (grid && !pictureBox.isEmpty()) PlacePicture(pictureBox.toRect());
    if (picture.Loaded && !picture.Locked) LockCommand();
    // Listed as after Open: the lists enabled and the first new line selected.
    Cbo->setEnabled(true);
    cl1->setEnabled(true);
    ShowStep(*step);
}
