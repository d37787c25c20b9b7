#include "model/CoordinatesMod.h"

#include "store/REGbas.h"
#include "model/NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

namespace CoordinatesMod {

bool IsInstalledLayout(const QString& executableDir) {
    // cmake --install puts the program in PREFIX/bin and its desktop entry in
    // PREFIX/share/applications.
    const QDir bin(executableDir);
    return bin.dirName() == QLatin1String("bin") &&
           QFileInfo::exists(bin.absoluteFilePath(QStringLiteral("../share/applications/dotwise.desktop")));
}

QString ChooseAppDir(const QString& executableDir) {
    QString dir = executableDir;
    const QFileInfo info(dir);
    if (dir.isEmpty() || !info.isDir() || !info.isWritable() || IsInstalledLayout(dir)) {
        // An installed program keeps its settings in the user's data folder:
        // its own folder (/usr/bin) is shared and usually read-only.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!data.isEmpty()) {
            dir = data;
            QDir().mkpath(dir);
        }
    }
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

Settings StartUp(const QString& executableDir) {
    Settings s;
    s.AppDir = ChooseAppDir(executableDir);
    s.SettingsPath = s.AppDir + QStringLiteral("Dotwise.ini");
    const QString& SettingsPath = s.SettingsPath;
    AxisTexts& DefaultAxis = s.DefaultAxis;
    const QString settings = QStringLiteral("Settings");
    const QString tolerance =
        REGbas::ReadIniValue(settings, QStringLiteral("PointTolerance"), QStringLiteral("2"), 5, SettingsPath);
    DefaultAxis.Xmax = REGbas::ReadIniValue(settings, QStringLiteral("Xmax"), QStringLiteral("50"), 5, SettingsPath);
    DefaultAxis.Xmin = REGbas::ReadIniValue(settings, QStringLiteral("Xmin"), QStringLiteral("-50"), 5, SettingsPath);
    DefaultAxis.Ymax = REGbas::ReadIniValue(settings, QStringLiteral("Ymax"), QStringLiteral("50"), 5, SettingsPath);
    DefaultAxis.Ymin = REGbas::ReadIniValue(settings, QStringLiteral("Ymin"), QStringLiteral("-50"), 5, SettingsPath);
    // The settings window only ever stores 0, 1 or 2; anything else is taken as the default 2.
    double t = 0;
    const bool isNumber = ParseNumber(tolerance.trimmed(), t);
    const double rounded = isNumber ? std::round(t) : -1;
    s.PointTolerance = (rounded == 0 || rounded == 1 || rounded == 2) ? int16_t(rounded) : int16_t(2);
    return s;
}

}  // namespace CoordinatesMod
