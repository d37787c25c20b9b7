/*
 * Shows three of the worksheet's choices for editing and merges them back into the full set. The
 * constructor keeps a copy of the given choices, fills the two lists from a short-lived
 * WorksheetFrm and then selects the current values. Chosen() reads the controls, and
 * SheetChoices() lays that result over the kept copy. Entries are matched by their item data, not
 * by text or position, so the data must stay the numeric level and notation values.
 */
#include "document/ActivityFrm.h"

#include "document/WorksheetFrm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The same entries as the designer's list, so the two never differ.
void CopyItems(const QComboBox* from, QComboBox* to) {
    for (int i = 0; i < from->count(); ++i) to->addItem(from->itemText(i), from->itemData(i));
    to->setToolTip(from->toolTip());
}

// Selects the entry whose data equals value; findData() gives -1 for a value not in the list, and
// the first entry is taken then. The box must be filled before, or nothing can be found.
void Pick(QComboBox* box, int value) {
    const int i = box->findData(value);
    box->setCurrentIndex(i < 0 ? 0 : i);
}

}  // namespace

ActivityFrm::ActivityFrm(const Worksheet::Choices& sheet, QWidget* parent) : QDialog(parent), m_sheet(sheet) {
    setObjectName(QStringLiteral("ActivityFrm"));
    setWindowTitle(tr("Activity Page for Pupils"));

    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setMaxLength(Worksheet::MaxTitleLength);
    // Only a hint while the field is empty: Chosen() then gives an empty title, and
    // ActivityPage::ContentOf() puts the default in.
    txtTitle->setPlaceholderText(Worksheet::DefaultTitle());
    cboLevel = new QComboBox(this);
    cboLevel->setObjectName(QStringLiteral("cboLevel"));
    cboNotation = new QComboBox(this);
    cboNotation->setObjectName(QStringLiteral("cboNotation"));
    {
        // The designer's lists, taken from a designer of no picture (it
        // makes no preview of one).
        const WorksheetFrm designer(Worksheet::Picture{}, sheet);
        // Texts and data are copied out, so nothing here points into the designer, which is
        // destroyed at the end of this block.
        CopyItems(designer.cboLevel, cboLevel);
        CopyItems(designer.cboNotation, cboNotation);
        txtTitle->setToolTip(designer.txtTitle->toolTip());
    }
    txtTitle->setText(sheet.title);
    Pick(cboLevel, sheet.level);
    Pick(cboNotation, int(sheet.notation));

    lblAbout = new QLabel(tr("Where the pupils plot the picture in a browser, each point checked as they go. The page "
                             "works offline from any folder or USB stick."),
                          this);
    lblAbout->setObjectName(QStringLiteral("lblAbout"));
    lblAbout->setWordWrap(true);

    cmdOK = new QPushButton(tr("Save Page..."), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Title:"), txtTitle);
    form->addRow(tr("&Level:"), cboLevel);
    form->addRow(tr("&Notation:"), cboNotation);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(lblAbout);
    all->addLayout(form);
    all->addLayout(buttons);
    txtTitle->setMinimumWidth(300);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

ActivityPage::Choices ActivityFrm::Chosen() const {
    ActivityPage::Choices c;
    c.title = txtTitle->text().trimmed();
    c.level = cboLevel->currentData().toInt();
    c.notation = Worksheet::Notation(cboNotation->currentData().toInt());
    return c;
}

// Starts from the kept copy so that the choices without a control here come back unchanged.
Worksheet::Choices ActivityFrm::SheetChoices() const {
    Worksheet::Choices c = m_sheet;
    const ActivityPage::Choices page = Chosen();
    c.title = page.title;
    c.level = page.level;
    c.notation = page.notation;
    return c;
}
