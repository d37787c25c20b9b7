#pragma once
// The choice of what to print, shown among the print dialog's options and
// under the print preview's pages: the picture as drawn, or the worksheet
// pages.

#include "document/PrintOut.h"

#include <QWidget>

class QRadioButton;

class PrintOptionsFrm : public QWidget {
    Q_OBJECT
public:
    // Side by side (under the print preview's pages) or one below the other
    // (in the print dialog's options).
    explicit PrintOptionsFrm(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);

    PrintOut::Contents Contents() const;
    void SetContents(PrintOut::Contents contents);

    QRadioButton* optPicture = nullptr;
    QRadioButton* optWorksheet = nullptr;

Q_SIGNALS:
    void ContentsChanged(PrintOut::Contents contents);
};
