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

#include <QAbstractItemModel>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

using Accessibility::Describe;

namespace {

QString Lines(int n) { return MainFrm::tr("%n line(s)", nullptr, n); }
QString Points(int n) { return MainFrm::tr("%n point(s)", nullptr, n); }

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
    Describe(Cbo, tr("Lines"), LinesHint());
    Describe(cl1, tr("Points"), PointsHint());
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

    // A newly chosen line or point is announced, and read out with its
    // place. The lists are often filled and chosen in with their signals
    // blocked: their models' signals, the document's and the line selection
    // action (LineSelectionAction, FillLineList) renew the descriptions too.
    connect(Cbo, &QComboBox::currentIndexChanged, this, [this](int row) {
        DescribeLists();
        Accessibility::AnnounceSelection(Cbo, row);
    });
    connect(cl1, &QListWidget::itemSelectionChanged, this, [this] {
        DescribeLists();
        const QList<QListWidgetItem*> selected = cl1->selectedItems();
        if (!selected.isEmpty()) Accessibility::AnnounceSelection(cl1, cl1->row(selected.first()));
    });
    for (QAbstractItemModel* model : {Cbo->model(), cl1->model()}) {
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { DescribeLists(); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { DescribeLists(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { DescribeLists(); });
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { DescribeLists(); });
    }
    connect(cl1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { DescribeLists(); });
    connect(m_document, &PictureDocument::linesChanged, this, [this] { DescribeLists(); });
    DescribeLists();
}

QString MainFrm::LinesHint() { return tr("The picture's lines: pick one to list its points."); }

QString MainFrm::PointsHint() {
    return tr("The points of the chosen line: pick one to see it on the grid, double-click it to edit it.");
}

void MainFrm::DescribeLists() {
    // The chosen line with its place and the points the point list shows;
    // with none chosen, what the list is for.
    const int row = Cbo->currentIndex();
    const bool line = row >= 0 && row < Cbo->count();
    Accessibility::SetDescription(
        Cbo, line ? tr("Line %1 of %2, %3").arg(row + 1).arg(Cbo->count()).arg(Points(cl1->count())) : LinesHint());
    const QList<QListWidgetItem*> selected = cl1->selectedItems();
    if (!line || selected.isEmpty()) {
        Accessibility::SetDescription(cl1, PointsHint());
        return;
    }
    Accessibility::SetDescription(cl1, tr("Point %1 of %2 of Line %3: %4")
                                           .arg(cl1->row(selected.first()) + 1)
                                           .arg(cl1->count())
                                           .arg(row + 1)
                                           .arg(selected.first()->text()));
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
