/*
 * Shows two radio buttons, one for each kind of contents, and reports the choice as a
 * PrintOut::Contents value. The buttons themselves hold the state: Contents reads it and
 * SetContents writes it. A change by either a click or SetContents leads to ContentsChanged.
 */
#include "document/PrintOptionsFrm.h"

#include "platform/Accessibility.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QBoxLayout>

namespace {
namespace Texts {
const QString Caption = QStringLiteral("Dotwise");
QString Print() { return PrintOptionsFrm::tr("Print:"); }
QString Picture() { return PrintOptionsFrm::tr("The picture as drawn"); }
QString PictureTip() {
    return PrintOptionsFrm::tr("The grid, its numbers and the lines as the window shows them, fitted to the page");
}
QString Worksheet() { return PrintOptionsFrm::tr("The worksheet pages"); }
QString WorksheetTip() {
    return PrintOptionsFrm::tr("The pupils' pages with the points to plot, and the answer key");
}
}  // namespace Texts
}  // namespace

PrintOptionsFrm::PrintOptionsFrm(Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PrintOptionsFrm"));
    Accessibility::Describe(this, tr("What to print"));
    // The print dialog names its tab after the window title.
    setWindowTitle(Texts::Caption);
    // The casts give both branches one type, which the conditional operator needs.
    QBoxLayout* layout = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                                       : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    auto* label = new QLabel(Texts::Print(), this);
    label->setObjectName(QStringLiteral("lblPrint"));
    optPicture = new QRadioButton(Texts::Picture(), this);
    optPicture->setObjectName(QStringLiteral("optPicture"));
    optWorksheet = new QRadioButton(Texts::Worksheet(), this);
    optWorksheet->setObjectName(QStringLiteral("optWorksheet"));
    optPicture->setToolTip(Texts::PictureTip());
    optWorksheet->setToolTip(Texts::WorksheetTip());
    auto* group = new QButtonGroup(this);
    group->addButton(optPicture);
    group->addButton(optWorksheet);
    // Checked before the connection is made, so building the widget emits nothing.
    optPicture->setChecked(true);
    layout->addWidget(label);
    layout->addWidget(optPicture);
    layout->addWidget(optWorksheet);
    layout->addStretch(1);
    // The group keeps one button checked at a time, so optPicture toggles on a change in either
    // direction; listening to it alone gives one signal for each change instead of two.
    connect(optPicture, &QRadioButton::toggled, this, [this](bool) { Q_EMIT ContentsChanged(Contents()); });
}

PrintOut::Contents PrintOptionsFrm::Contents() const {
    return optWorksheet->isChecked() ? PrintOut::Contents::Worksheet : PrintOut::Contents::Picture;
}

// Checking one button unchecks the other through the group. Setting the choice already held
// toggles nothing and emits nothing.
void PrintOptionsFrm::SetContents(PrintOut::Contents contents) {
    (contents == PrintOut::Contents::Worksheet ? optWorksheet : optPicture)->setChecked(true);
}
