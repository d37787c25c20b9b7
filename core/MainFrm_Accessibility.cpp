// What a screen reader finds in the main window: a name for every control,
// descriptions where a caption does not say what a control does, the grid
// described as the picture changes, and the selections of the line and point
// lists announced.
#include "core/MainFrm.h"

#include "model/PictureDocument.h"
#include "platform/Accessibility.h"
#include "platform/CollapsibleFrame.h"
#include "platform/GradientButton.h"
#include "platform/PercentProgressBar.h"
#include "platform/Surface.h"
#include "platform/TextBox.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

using Accessibility::Describe;

namespace {

QString Lines(int n) { return n == 1 ? MainFrm::tr("1 line") : MainFrm::tr("%1 lines").arg(n); }
QString Points(int n) { return n == 1 ? MainFrm::tr("1 point") : MainFrm::tr("%1 points").arg(n); }

}  // namespace

void MainFrm::BuildAccessibility() {
    // Every menu by its caption, the ones added later too (a submenu's own
    // caption is its item's).
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        if (menu->accessibleName().isEmpty()) menu->setAccessibleName(menu->menuAction()->text().remove(QLatin1Char('&')));

    Describe(Client, tr("Dotwise"));
    Describe(PBar, tr("Top bar"));
    Describe(Picture2, tr("Left panel"));
    Describe(xF1[0], tr("Axis"), tr("The grid's range. Click the caption to fold the frame away."));
    Describe(xF1[1], tr("Plotting"), tr("Start and stop plotting, the lines and their points. Click the caption to fold the frame away."));
    for (int i = 0; i < 4; ++i)
        Describe(Text1[i], Label1[i]->text(), i < 2 ? tr("A whole number from -100 to 0") : tr("A whole number from 0 to 100"));
    Describe(Command1, Command1->text(), tr("Opens the settings: the tolerance points are snapped to, and the default axis."));
    Describe(Command6, Command6->text(), tr("Moves every point onto its snapped value and draws the picture again."));
    Describe(Cbo, tr("Lines"), tr("The picture's lines: pick one to list its points."));
    Describe(cl1, tr("Points"), tr("The points of the chosen line: pick one to see it on the grid, double-click it to edit it."));
    Describe(P1, tr("Grid"));
    Describe(P2, tr("Background picture"),
             tr("The picture to trace: drag it to move it, click it once for handles to resize it."));
    Describe(XProg1, tr("Progress"));

    // The grid's description follows the picture and the axis.
    auto describeGrid = [this] { Accessibility::SetDescription(P1, GridDescription()); };
    connect(m_document, &PictureDocument::linesChanged, this, describeGrid);
    connect(m_document, &PictureDocument::axisChanged, this, describeGrid);
    connect(m_document, &PictureDocument::coordinateCountChanged, this, describeGrid);
    describeGrid();

    // A newly chosen line or point is announced, and read out with its place.
    connect(Cbo, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row < 0) return;
        const int k = row + 1;
        const int points = k <= m_document->LineCount() ? m_document->Lines()[k].Count() : 0;
        Accessibility::SetDescription(Cbo, tr("Line %1 of %2, %3").arg(k).arg(Cbo->count()).arg(Points(points)));
        Accessibility::AnnounceSelection(Cbo, row);
    });
    connect(cl1, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = cl1->selectedItems();
        if (selected.isEmpty()) return;
        const int row = cl1->row(selected.first());
        Accessibility::SetDescription(cl1, tr("Point %1 of %2 of Line %3: %4")
                                               .arg(row + 1)
                                               .arg(cl1->count())
                                               .arg(Cbo->currentIndex() + 1)
                                               .arg(selected.first()->text()));
        Accessibility::AnnounceSelection(cl1, row);
    });
}

QString MainFrm::GridDescription() const {
    // The count the window shows under the lists ("Total Coordinates"), so
    // that a click costs the same however many lines the picture has.
    const int points = m_document->CoordinateCount();
    const int lines = m_document->LineCount();
    const QString x0 = m_document->AxisText(0), y0 = m_document->AxisText(1), x1 = m_document->AxisText(2),
                  y1 = m_document->AxisText(3);
    const QString range = x0 == y0 && x1 == y1 ? tr("Grid from %1 to %2").arg(x0, x1)
                                                : tr("Grid x from %1 to %2, y from %3 to %4").arg(x0, x1, y0, y1);
    return tr("%1, %2, %3").arg(range, Lines(lines), Points(points));
}
