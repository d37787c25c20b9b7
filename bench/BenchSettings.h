#pragma once
// The settings a benchmark runs with. The run starts on the program's
// defaults; a case that needs other settings (or changes them, as start-up
// does) holds a BenchSettings for its run, which puts back what was there
// before when the case ends. So no case measures what an earlier one left
// behind, in whatever order the cases run.
#include "model/CoordinatesMod.h"
#include "model/PictureModel.h"

#include <QString>
#include <cstdint>

class BenchSettings {
public:
    // The program's defaults: tolerance 2 and the axis -50 to 50.
    static void UseDefaults() {
        CoordinatesMod::PointTolerance = 2;
        CoordinatesMod::DefaultAxis = AxisTexts{};
    }

    BenchSettings(int16_t tolerance, const AxisTexts& axis = AxisTexts{}) : BenchSettings() {
        CoordinatesMod::PointTolerance = tolerance;
        CoordinatesMod::DefaultAxis = axis;
    }
    // Keeps the present settings, to be put back at the end.
    BenchSettings()
        : m_appDir(CoordinatesMod::AppDir),
          m_settingsPath(CoordinatesMod::SettingsPath),
          m_tolerance(CoordinatesMod::PointTolerance),
          m_axis(CoordinatesMod::DefaultAxis) {}
    ~BenchSettings() {
        CoordinatesMod::AppDir = m_appDir;
        CoordinatesMod::SettingsPath = m_settingsPath;
        CoordinatesMod::PointTolerance = m_tolerance;
        CoordinatesMod::DefaultAxis = m_axis;
    }
    BenchSettings(const BenchSettings&) = delete;
    BenchSettings& operator=(const BenchSettings&) = delete;

private:
    QString m_appDir, m_settingsPath;
    int16_t m_tolerance;
    AxisTexts m_axis;
};
