#pragma once
// "Save Picture as Image": the choices for the picture file, asked before
// the save dialog. PNG at the grid's size, twice or four times it, or a
// width in pixels; or SVG (vector lines, circles and text, at the grid's
// size). With or without the grid and axes, the axes' numbers, the
// background picture (PNG only), a background colour and the lines' colours. The window hands
// back what was chosen; it writes nothing itself.

#include "document/ImageExport.h"

#include <QDialog>
#include <QSize>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class ImageExportFrm : public QDialog {
    Q_OBJECT
public:
    enum class Format { Png, Svg };
    struct Choice {
        Format format = Format::Png;
        ImageExport::Options options;
    };

    // gridSize: the grid surface's picture at 1x; havePicture: a background
    // picture is there to be drawn; initial: the choices to start from.
    ImageExportFrm(QSize gridSize, bool havePicture, const Choice& initial, QWidget* parent = nullptr);

    // What the controls hold now.
    Choice Chosen() const;
    // The size of the file's picture for the choices now, in pixels.
    QSize ChosenSize() const;

    QComboBox* cboFormat = nullptr;
    QComboBox* cboScale = nullptr;
    QSpinBox* spnWidth = nullptr;
    QCheckBox* chkGrid = nullptr;
    QCheckBox* chkNumbers = nullptr;
    QCheckBox* chkPicture = nullptr;
    QCheckBox* chkTransparent = nullptr;
    QCheckBox* chkColours = nullptr;  // the lines in their colours, as View, Show Line Colours starts it
    QLabel* lblSize = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cboFormat_Click();
    void cboScale_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void ShowSize();

    QSize m_grid;
    bool m_havePicture = false;
};
