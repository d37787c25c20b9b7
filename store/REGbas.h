#pragma once
// The program's INI routines: the only way it reads and writes INI files
// (the settings file and, for reading, coordinate documents).

#include "store/IniFile.h"

#include <QList>
#include <QString>
#include <utility>
#include <cstdint>

namespace REGbas {

// The value of key in section of the INI file at path, or defaultText when
// the file, section or key is missing, cut to at most width - 1 characters.
QString ReadIniValue(const QString& section, const QString& key, const QString& defaultText, int width,
                     const QString& path);

// The same in a snapshot of the file, for a reader of many keys.
QString ReadIniValue(const QString& section, const QString& key, const QString& defaultText, int width,
                     const IniFile::Snapshot& file);

// Stores value under key in section of the file at path; "1" on success, "0" on failure.
QString WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& path);

// Stores several keys of one section with one replacement of the file (a
// list kept in the settings); "1" on success, "0" on failure.
QString WriteIniValues(const QString& section, const QList<std::pair<QString, QString>>& values, const QString& path);

}  // namespace REGbas
