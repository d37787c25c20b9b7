#pragma once
// The worksheet dialog: the sheet's title, paper, grid, level, notation, the pages to
// include and tick boxes, with a live preview of page 1. It takes the picture
// as plain values and hands back the choices; it writes no file.

#include "document/Worksheet.h"

#include <QDialog>
#include <QImage>
#include <QThreadPool>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class WorksheetFrm : public QDialog {
    Q_OBJECT
public:
    WorksheetFrm(const Worksheet::Picture& picture, const Worksheet::Choices& choices, QWidget* parent = nullptr);
    ~WorksheetFrm() override;  // waits for a preview still being made

    // The choices the controls show.
    Worksheet::Choices Chosen() const;

    // The choices remembered in the settings file (section "Worksheet"), or
    // the defaults for what is missing or not understood.
    static Worksheet::Choices ReadChoices(const QString& iniPath);
    // Remembers the choices; false when the settings file could not be written.
    static bool WriteChoices(const QString& iniPath, const Worksheet::Choices& choices);

    // The preview of page 1 as last made, and whether it shows the current choices.
    const QImage& PreviewImage() const { return m_preview; }
    bool PreviewUpToDate() const { return m_shown == m_generation; }
    // The page count with the current choices, as the preview found it.
    int PreviewPages() const { return m_pages; }

    QLineEdit* txtTitle = nullptr;
    QComboBox* cboPaper = nullptr;
    QComboBox* cboGrid = nullptr;
    QComboBox* cboLevel = nullptr;
    QComboBox* cboNotation = nullptr;  // how the pupils' pages write a point
    QCheckBox* chkWorksheet = nullptr;
    QCheckBox* chkKey = nullptr;
    QCheckBox* chkPuzzle = nullptr;
    QCheckBox* chkPuzzleKey = nullptr;
    QCheckBox* chkTicks = nullptr;
    QSpinBox* spnCheckpoints = nullptr;     // a check line after every N points; 0 for none
    QCheckBox* chkColouring = nullptr;      // "Colour the inside of Line 3: brown" after the rows
    QCheckBox* chkNamesOnSheet = nullptr;   // the lines' names on the pupils' pages too
    QCheckBox* chkKeyInColour = nullptr;    // the answer key's lines in their colours, with the fills
    QCheckBox* chkPuzzleColours = nullptr;  // the colour words on the puzzle
    QLabel* picPreview = nullptr;
    QLabel* lblPages = nullptr;
    QLabel* lblDifficulty = nullptr;  // how hard the sheet is and how long it takes
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

Q_SIGNALS:
    // A new preview is shown.
    void PreviewShown();

private:
    void Show(const Worksheet::Choices& choices);
    void ChoicesChanged();
    void StartPreview();
    void PreviewMade(quint64 generation, const QImage& image, int pages, int tiles, const QString& error,
                     const QString& note);

    std::shared_ptr<const Worksheet::Picture> m_picture;
    QThreadPool m_pool;        // one preview at a time, off the window's thread
    quint64 m_generation = 0;  // counts the changes of the choices
    quint64 m_shown = 0;       // the change the preview shows
    bool m_running = false;
    QImage m_preview;
    int m_pages = 0;
};
