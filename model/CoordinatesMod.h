#pragma once
// The settings state: read once at start-up, kept by the main window for the
// run and handed on to the windows that need it; changed afterwards only by
// the settings window.

#include "model/PictureModel.h"

#include <QString>
#include <cstdint>

namespace CoordinatesMod {

struct Settings {
    // The folder the program keeps its settings in and starts its file
    // dialogs from, always ending in "/" (empty: the dialogs' own choice).
    QString AppDir;
    // AppDir + "Dotwise.ini" (empty: nothing is stored).
    QString SettingsPath;
    // Snapping mode: 0 one decimal place, 1 nearest half, 2 nearest whole number.
    int16_t PointTolerance = 2;
    // The axis range put into the axis boxes when the main window opens.
    AxisTexts DefaultAxis;
};

// Works out AppDir from the executable's folder and reads the settings file:
// the start-up steps before the main window is shown.
Settings StartUp(const QString& executableDir);

// The folder settings go into: the executable's folder when it is writable
// and the program is not an installed one, otherwise the user's application
// data folder (created when needed).
QString ChooseAppDir(const QString& executableDir);
// True for PREFIX/bin when PREFIX/share/applications holds the program's desktop entry.
bool IsInstalledLayout(const QString& executableDir);

}  // namespace CoordinatesMod
