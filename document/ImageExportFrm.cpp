/*
 * Builds the dialog that asks how a picture file should look, and turns its controls into a
 * Choice. The constructor creates the controls, fills them from the initial choice, and only then
 * connects their signals. A change of format runs cboFormat_Click, which calls cboScale_Click,
 * which calls ShowSize; a change of scale or width joins that chain further down. The choices are
 * stored nowhere but in the controls: Chosen reads them afresh at each call, and the size label is
 * worked out from its result.
 */
#include "document/ImageExportFrm.h"

#include "model/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The window's texts, in one place.
namespace Texts {
QString Caption() { return ImageExportFrm::tr("Save Picture as Image"); }
QString Format() { return ImageExportFrm::tr("Format:"); }
QString Png() { return ImageExportFrm::tr("PNG picture (*.png)"); }
QString Svg() { return ImageExportFrm::tr("SVG drawing (*.svg)"); }
QString Size() { return ImageExportFrm::tr("Size:"); }
QString Width() { return ImageExportFrm::tr("Width:"); }
QString Pixels() { return ImageExportFrm::tr(" pixels"); }
QString Grid() { return ImageExportFrm::tr("Grid lines and axes"); }
QString Numbers() { return ImageExportFrm::tr("Numbers on the axes"); }
QString Picture() { return ImageExportFrm::tr("Background picture"); }
QString Transparent() { return ImageExportFrm::tr("Transparent background"); }
QString Colours() { return ImageExportFrm::tr("Line colours"); }
QString OK() { return ImageExportFrm::tr("OK"); }
QString Cancel() { return ImageExportFrm::tr("Cancel"); }
QString SvgSize() { return ImageExportFrm::tr("A drawing of %1 x %2, to any size without loss"); }
QString PngSize() { return ImageExportFrm::tr("%1 x %2 pixels"); }
}  // namespace Texts

// The entries of cboScale, in order: a scale, or 0 for "a width in pixels".
constexpr double kScales[] = {1, 2, 4, 0};

// Hands the same pointer back with its own widget type, so that a control is created, named and
// assigned in one expression.
template <typename W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QString SizeText(int w, int h) { return NumberText(double(w)) + QStringLiteral(" x ") + NumberText(double(h)); }

}  // namespace

// The grid size is raised to at least 1 x 1, because Chosen divides by its width.
ImageExportFrm::ImageExportFrm(QSize gridSize, bool havePicture, const Choice& initial, QWidget* parent)
    : QDialog(parent), m_grid(gridSize.expandedTo(QSize(1, 1))), m_havePicture(havePicture) {
    setObjectName(QStringLiteral("ImageExportFrm"));
    setWindowTitle(Texts::Caption());
    setModal(true);

    cboFormat = Named(new QComboBox(this), "cboFormat");
    cboFormat->addItems({Texts::Png(), Texts::Svg()});
    cboScale = Named(new QComboBox(this), "cboScale");
    const QString w = SizeText(m_grid.width(), m_grid.height());
    // The order must match kScales, and the width entry must stay at index 3, which cboScale_Click
    // and Chosen test for.
    cboScale->addItems({tr("The grid's size (%1)").arg(w),
                        tr("2x (%1)").arg(SizeText(2 * m_grid.width(), 2 * m_grid.height())),
                        tr("4x (%1)").arg(SizeText(4 * m_grid.width(), 4 * m_grid.height())),
                        tr("A width in pixels")});
    spnWidth = Named(new QSpinBox(this), "spnWidth");
    // The spin box pulls values outside this range to its nearest end: a grid 10 pixels wide at 1x
    // starts at 16.
    spnWidth->setRange(16, ImageExport::MaxSide);
    spnWidth->setSuffix(Texts::Pixels());
    chkGrid = Named(new QCheckBox(Texts::Grid(), this), "chkGrid");
    chkNumbers = Named(new QCheckBox(Texts::Numbers(), this), "chkNumbers");
    chkPicture = Named(new QCheckBox(Texts::Picture(), this), "chkPicture");
    chkTransparent = Named(new QCheckBox(Texts::Transparent(), this), "chkTransparent");
    chkColours = Named(new QCheckBox(Texts::Colours(), this), "chkColours");
    lblSize = Named(new QLabel(this), "lblSize");
    cmdOK = Named(new QPushButton(Texts::OK(), this), "cmdOK");
    cmdCancel = Named(new QPushButton(Texts::Cancel(), this), "cmdCancel");
    cmdOK->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(Texts::Format(), cboFormat);
    form->addRow(Texts::Size(), cboScale);
    form->addRow(Texts::Width(), spnWidth);
    form->addRow(QString(), lblSize);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    for (QCheckBox* c : {chkGrid, chkNumbers, chkPicture, chkTransparent, chkColours}) layout->addWidget(c);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // The choices to start from.
    cboFormat->setCurrentIndex(initial.format == Format::Svg ? 1 : 0);
    const double scale = initial.options.scale;
    // A scale that is none of 1, 2 and 4 falls to the width entry: 3 on a grid 500 wide selects
    // it, with 1500 pixels. The loop leaves out the last element of kScales, whose 0 is a marker
    // and no scale.
    int entry = 3;
    for (int i = 0; i < 3; ++i)
        if (scale == kScales[i]) entry = i;
    cboScale->setCurrentIndex(entry);
    // Filled in for the fixed scales too, so that switching to the width entry starts from the
    // same size. A scale of 0 or less counts as 1.
    spnWidth->setValue(int(std::lround(m_grid.width() * (scale > 0 ? scale : 1))));
    chkGrid->setChecked(initial.options.grid);
    chkNumbers->setChecked(initial.options.numbers);
    chkPicture->setChecked(initial.options.picture && havePicture);
    chkTransparent->setChecked(initial.options.transparent);
    chkColours->setChecked(initial.options.colours);

    // Connected after the starting values are set, so setting them runs no handler; the call below
    // then sets the enabled states and the label once.
    connect(cboFormat, &QComboBox::currentIndexChanged, this, [this] { cboFormat_Click(); });
    connect(cboScale, &QComboBox::currentIndexChanged, this, [this] { cboScale_Click(); });
    connect(spnWidth, &QSpinBox::valueChanged, this, [this] { ShowSize(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    cboFormat_Click();
}

// Controls that don't apply to SVG are disabled but keep their values, so going back to PNG finds
// them as they were. Chosen therefore has to leave them out itself.
void ImageExportFrm::cboFormat_Click() {
    // A drawing has no pixels to count and keeps no picture.
    const bool png = cboFormat->currentIndex() == 0;
    cboScale->setEnabled(png);
    chkPicture->setEnabled(png && m_havePicture);
    cboScale_Click();
}

void ImageExportFrm::cboScale_Click() {
    spnWidth->setEnabled(cboFormat->currentIndex() == 0 && cboScale->currentIndex() == 3);
    ShowSize();
}

// Gives a consistent Choice whatever the disabled controls hold: SVG gets scale 1 and no picture,
// and PNG gets a picture only when there is one.
ImageExportFrm::Choice ImageExportFrm::Chosen() const {
    Choice c;
    c.format = cboFormat->currentIndex() == 1 ? Format::Svg : Format::Png;
    // A combo box without a selection reports -1, which would read before the start of kScales; it
    // counts as entry 0.
    const int entry = std::clamp(cboScale->currentIndex(), 0, 3);
    // The width entry becomes a scale, so the height follows in proportion: 1500 pixels on a grid
    // 500 wide gives 3.
    c.options.scale = c.format == Format::Svg ? 1.0
                      : entry < 3             ? kScales[entry]
                                              : double(spnWidth->value()) / m_grid.width();
    c.options.grid = chkGrid->isChecked();
    c.options.numbers = chkNumbers->isChecked();
    c.options.picture = c.format == Format::Png && m_havePicture && chkPicture->isChecked();
    c.options.transparent = chkTransparent->isChecked();
    c.options.colours = chkColours->isChecked();
    return c;
}

QSize ImageExportFrm::ChosenSize() const {
    const Choice c = Chosen();
    return c.format == Format::Svg ? m_grid : ImageExport::PngSize(m_grid, c.options.scale);
}

// Both numbers go into one arg call, which fills %1 and %2 together.
void ImageExportFrm::ShowSize() {
    const QSize size = ChosenSize();
    lblSize->setText((cboFormat->currentIndex() == 1 ? Texts::SvgSize() : Texts::PngSize())
                         .arg(NumberText(double(size.width())), NumberText(double(size.height()))));
}

// Closes with the Accepted result; the choices stay in the controls, where Chosen still finds
// them.
void ImageExportFrm::cmdOK_Click() { accept(); }

void ImageExportFrm::cmdCancel_Click() { reject(); }
