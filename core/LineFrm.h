#pragma once
// "Line Colour and Name": a line's name (up to 40 characters), its colour
// and, for a closed line, whether its inside is coloured. The window hands
// back what was chosen; the caller makes the change.

#include "model/PictureModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class LineFrm : public QDialog {
    Q_OBJECT
public:
    // line: the line's number, for the caption; closed: the line ends where
    // it starts, so it has an inside to colour.
    LineFrm(int line, const LineStyle& style, bool closed, QWidget* parent = nullptr);

    // What the controls hold now (a fill only for a closed line).
    LineStyle Chosen() const;

    QLineEdit* txtName = nullptr;
    QComboBox* cboColour = nullptr;  // none, then the colours in LineColour's order
    QCheckBox* chkFill = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cboColour_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    bool m_closed = false;
};
