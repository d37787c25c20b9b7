#include "app/REGbas.h"

// Placeholder until the INI layer lands: every read gives the default.
namespace REGbas {
QString ReadIniValue(const QString&, const QString&, const QString& defaultText, int width, const QString&) {
    return defaultText.left(width > 0 ? width - 1 : 0);
}
QString WriteIniValue(const QString&, const QString&, const QString&, const QString&) { return QStringLiteral("0"); }
}  // namespace REGbas
