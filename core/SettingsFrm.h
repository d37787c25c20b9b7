#pragma once
// The settings window: the snapping mode (PointTolerance) and storing the
// main window's current axis range as the default for later runs. Both go
// into the settings file and the settings state at the same moment.

#include "model/CoordinatesMod.h"
#include "model/PictureModel.h"

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class SettingsFrm : public QDialog {
    Q_OBJECT
public:
    // owner: the main window the settings window is centred over;
    // settings: the main window's settings, which the window changes;
    // currentAxis: reads the main window's four axis box texts as they stand.
    SettingsFrm(QWidget* owner, CoordinatesMod::Settings& settings, std::function<AxisTexts()> currentAxis);

    // The window's texts, kept in one place.
    static QString ExplanationText();

    QLabel* Lb = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1[3] = {};
    QPushButton* cmdDefault = nullptr;  // "Set current axis as the default"
    QPushButton* cmdApply = nullptr;    // "Apply" (acts on mouse-down)

    void cmdDefault_Click();
    void cmdApply_MouseDown(int button);

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load(QWidget* owner);

    CoordinatesMod::Settings& m_settings;
    std::function<AxisTexts()> m_currentAxis;
};
