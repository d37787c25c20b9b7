#pragma once
// The process-wide settings state, filled once at start-up and changed
// afterwards only by the settings window.

#include "model/PictureModel.h"

#include <QString>
#include <cstdint>

namespace CoordinatesMod {

// The folder the program keeps its settings in and starts its file dialogs
// from, always ending in "/".
extern QString AppDir;
// AppDir + "Dotwise.ini".
extern QString SettingsPath;
// Snapping mode: 0 one decimal place, 1 nearest half, 2 nearest whole number.
extern int16_t PointTolerance;
// The axis range put into the axis boxes when the main window opens.
extern AxisTexts DefaultAxis;

// Works out AppDir from the executable's folder and reads the settings file:
// the start-up steps before the main window is shown.
void StartUp(const QString& executableDir);

// The folder settings go into: the executable's folder when it is writable
// and the program is not an installed one, otherwise the user's application
// data folder (created when needed).
QString ChooseAppDir(const QString& executableDir);
// True for PREFIX/bin when PREFIX/share/applications holds the program's desktop entry.
bool IsInstalledLayout(const QString& executableDir);

}  // namespace CoordinatesMod
