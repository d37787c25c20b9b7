/*
 * Builds a modal form from a line's present style and turns its controls back into a LineStyle on
 * request. The constructor fills the controls before it connects their signals, then runs the
 * colour handler once by hand. OK and Cancel only end the dialog with a result; the style is put
 * together when Chosen is called.
 */
#include "core/LineFrm.h"

#include "model/LineStyles.h"
#include "platform/Accessibility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Hands the widget back with its own type, so creating, naming and storing it fit in one
// statement.
template <typename W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A small square of the colour beside its word; none has an empty frame.
QIcon Swatch(LineColour colour) {
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(QColor(90, 90, 90));
    const QColor c = LineStyles::Rgb(colour);
    // An invalid colour leaves the painter without a brush, so only the outline is drawn.
    if (c.isValid()) painter.setBrush(c);
    // The one-pixel pen adds to the size: 13 by 13 covers pixels 0 to 13, the whole 14-pixel
    // square.
    painter.drawRect(0, 0, 13, 13);
    return QIcon(p);
}

}  // namespace

LineFrm::LineFrm(int line, const LineStyle& style, bool closed, QWidget* parent)
    : QDialog(parent), m_closed(closed) {
    setObjectName(QStringLiteral("LineFrm"));
    setWindowTitle(tr("Line %1: Colour and Name").arg(line));
    setModal(true);

    txtName = Named(new QLineEdit(this), "txtName");
    txtName->setMaxLength(MaxLineNameLength);
    txtName->setMinimumWidth(240);  // room for a name of some words
    // A name is one line of text.
    txtName->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\r\\n\\t]*")), this));
    txtName->setPlaceholderText(tr("for example Left ear"));
    Accessibility::Describe(txtName, tr("Name"));
    cboColour = Named(new QComboBox(this), "cboColour");
    // An entry's index is its LineColour value; the constructor and Chosen cast between the two,
    // so entries must not be sorted or skipped.
    for (int i = 0; i < LineColourCount; ++i) cboColour->addItem(Swatch(LineColour(i)), LineStyles::DisplayName(LineColour(i)));
    Accessibility::Describe(cboColour, tr("Colour"));
    chkFill = Named(new QCheckBox(tr("Colour the inside"), this), "chkFill");
    cmdOK = Named(new QPushButton(tr("OK"), this), "cmdOK");
    cmdCancel = Named(new QPushButton(tr("Cancel"), this), "cmdCancel");
    cmdOK->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Name:"), txtName);
    form->addRow(tr("Colour:"), cboColour);
    form->addRow(QString(), chkFill);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    txtName->setText(LineStyles::CleanName(style.Name));
    cboColour->setCurrentIndex(int(style.Colour));
    chkFill->setChecked(closed && style.Fill);
    if (!closed) chkFill->setToolTip(tr("Only a line that ends where it starts has an inside to colour."));

    connect(cboColour, &QComboBox::currentIndexChanged, this, [this] { cboColour_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // The index was set before the connection, so the fill box has not yet been enabled or
    // disabled to match.
    cboColour_Click();
    txtName->setFocus();
    txtName->selectAll();
}

void LineFrm::cboColour_Click() {
    // An inside is coloured in the line's colour: a closed line with one.
    chkFill->setEnabled(m_closed && cboColour->currentIndex() > 0);
}

LineStyle LineFrm::Chosen() const {
    LineStyle s;
    const int entry = cboColour->currentIndex();
    // Entry 0 and the -1 of an empty selection both give None.
    s.Colour = entry > 0 && entry < LineColourCount ? LineColour(entry) : LineColour::None;
    // Disabling the box keeps its tick: with the tick set and the colour changed to entry 0,
    // isChecked is still true, so the conditions are tested again here.
    s.Fill = m_closed && s.Colour != LineColour::None && chkFill->isChecked();
    s.Name = LineStyles::CleanName(txtName->text());
    return s;
}

void LineFrm::cmdOK_Click() { accept(); }

void LineFrm::cmdCancel_Click() { reject(); }
