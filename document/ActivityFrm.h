#pragma once
// The activity page's dialog: the worksheet designer's Title, Level and
// Notation, with the designer's own lists, and a line on what the page is.
// It hands back the choices; it writes no file.

#include "document/ActivityPage.h"
#include "document/Worksheet.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ActivityFrm : public QDialog {
    Q_OBJECT
public:
    // Opens on the worksheet designer's choices.
    explicit ActivityFrm(const Worksheet::Choices& sheet, QWidget* parent = nullptr);

    // The page's choices the controls show.
    ActivityPage::Choices Chosen() const;
    // The worksheet designer's choices with this dialog's title, level and
    // notation, so that both dialogs open on them next time.
    Worksheet::Choices SheetChoices() const;

    QLineEdit* txtTitle = nullptr;
    QComboBox* cboLevel = nullptr;
    QComboBox* cboNotation = nullptr;
    QLabel* lblAbout = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    Worksheet::Choices m_sheet;
};
